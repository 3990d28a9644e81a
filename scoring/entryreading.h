// How an entry text becomes a number.
//
// An entry text is read in three ways. Its leading number is read from the first character for
// as long as a number goes on (blanks, tabs and line breaks are passed over wherever they
// stand, and "&H" or "&O" at the start begins a hexadecimal or octal whole number); it decides
// whether an entry lies in range, and rounded it is the entry's rating. Its whole-text number
// asks that the text be one decimal number and nothing else; it decides the symptom counts.
// checkEntry() accepts only a text that is wholly a number from 0 to 5, so every accepted
// entry reads the same in all three ways.
//
// Texts come from pasting as well as typing, so any byte string of any length may arrive: all
// readings are exact (no floating point, no locale) and take time linear in the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace scoring {

// An item's rating and every score or count: a signed 16-bit whole number.
using Number = std::int16_t;

enum class EntryCheck { Accepted, Empty, OutOfRange };

EntryCheck checkEntry(std::string_view text);

// The message that refuses an entry, as the user reads it; empty for an accepted one.
std::string_view checkMessage(EntryCheck check);

// The leading number rounded to a whole number, an exact half going to the even neighbour.
// None when that whole number does not fit a Number.
std::optional<Number> rating(std::string_view text);

// The text read as one decimal number, with blanks, tabs and line breaks allowed before and
// after it, rounded like the rating. None when the text is not wholly a number or when the
// whole number does not fit a Number.
std::optional<Number> wholeTextNumber(std::string_view text);

} // namespace scoring
