/*
 * Checks entry texts in a caller's order and turns accepted ones into ratings. firstRefusal()
 * validates the order first, then returns the first item that checkEntry() refuses; ratingsOf()
 * reads each entry's rating, using 0 where rating() gives none.
 */
#include "scoring/checklist.h"

#include <stdexcept>
#include <utility>

namespace scoring {
namespace {

// An order that skipped or repeated an item would let an unchecked text reach the scores.
void requireEveryItemOnce(std::span<const int> checkOrder)
{
    std::array<bool, kItemCount> named{};
    bool valid = checkOrder.size() == named.size();
    for (auto it = checkOrder.begin(); valid && it != checkOrder.end(); ++it) {
        const int item = *it;
        // The range test runs first so the index stays inside named; std::exchange marks the item
        // and yields its earlier mark, so a repeated item fails.
        valid = item >= 1 && item <= kItemCount
            && !std::exchange(named[static_cast<std::size_t>(item - 1)], true);
    }
    if (!valid)
        throw std::invalid_argument("a check order must name each of the 17 items once");
}

} // namespace

std::optional<Refusal> firstRefusal(const Entries& entries, std::span<const int> checkOrder)
{
    requireEveryItemOnce(checkOrder);
    for (const int item : checkOrder) {
        const EntryCheck check = checkEntry(entries[static_cast<std::size_t>(item - 1)]);
        if (check != EntryCheck::Accepted)
            return Refusal{item, check};
    }
    return std::nullopt;
}

Ratings ratingsOf(const Entries& entries)
{
    Ratings ratings{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        ratings[i] = rating(entries[i]).value_or(0);
    return ratings;
}

} // namespace scoring
