// The seventeen entry texts of one checklist, and what they come to.
//
// A caller hands over the texts in item order together with the order in which they are to be
// checked. firstRefusal() walks that order and stops at the first text that checkEntry()
// refuses; when none is refused, ratingsOf() gives the ratings that scoreChecklist() turns into
// a Scorecard. Texts that checkEntry() accepts are wholly one number from 0 to 5, so an item's
// rating is also the number that the symptom rules compare.
#pragma once

#include "scoring/entryreading.h"
#include "scoring/scorecard.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scoring {

// Entry texts in item order: element 0 is item 1.
using Entries = std::array<std::string, kItemCount>;

struct Refusal {
    int item = 0;
    EntryCheck check = EntryCheck::Empty;

    std::string_view message() const { return checkMessage(check); }

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The first entry in checkOrder that is not accepted; none when all are. checkOrder names each
// item from 1 to 17 exactly once, or std::invalid_argument is thrown before anything is checked.
std::optional<Refusal> firstRefusal(const Entries& entries, std::span<const int> checkOrder);

// The ratings of entries that firstRefusal() has let through.
Ratings ratingsOf(const Entries& entries);

} // namespace scoring
