// A libFuzzer target over the ways an entry text is read (scoring/entryreading.h).
//
// Every byte string is an entry text, since a paste can bring anything. Each text is read by
// checkEntry(), rating() and wholeTextNumber(), and the readings are held to what they promise
// one another; the same text with blanks around it, and with its blanks taken out, must read as
// the header says. A broken promise aborts through AGREE, so libFuzzer keeps the input.
// AddressSanitizer and UndefinedBehaviorSanitizer catch crashes and undefined behaviour, and
// libFuzzer's -timeout, over long inputs, catches a reading slower than linear.
#include "scoring/entryreading.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

using scoring::EntryCheck;
using scoring::Number;

namespace {

struct Readings {
    EntryCheck check;
    std::optional<Number> rating;
    std::optional<Number> whole;
};

Readings readAll(std::string_view text)
{
    return {scoring::checkEntry(text), scoring::rating(text), scoring::wholeTextNumber(text)};
}

const char* name(EntryCheck check)
{
    switch (check) {
    case EntryCheck::Accepted:
        return "Accepted";
    case EntryCheck::Empty:
        return "Empty";
    case EntryCheck::OutOfRange:
        return "OutOfRange";
    }
    return "?";
}

std::string show(std::optional<Number> number)
{
    return number ? std::to_string(*number) : "none";
}

// libFuzzer prints the input itself; this adds what the readings of it were.
[[noreturn]] void disagree(const char* promise, std::string_view text, int line)
{
    const Readings r = readAll(text);
    std::fprintf(stderr,
                 "entryreading_fuzz.cpp:%d: broken: %s\n"
                 "  the %zu-byte input reads as checkEntry=%s rating=%s wholeTextNumber=%s\n",
                 line, promise, text.size(), name(r.check), show(r.rating).c_str(),
                 show(r.whole).c_str());
    std::abort();
}

#define AGREE(promise)                                  \
    do {                                                \
        if (!(promise))                                 \
            disagree(#promise, text, __LINE__);         \
    } while (false)

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool inZeroToFive(std::optional<Number> n) { return n && *n >= 0 && *n <= 5; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Readings r = readAll(text);
    const bool blanksOnly = std::all_of(text.begin(), text.end(), isBlank);

    AGREE(scoring::checkMessage(r.check).empty() == (r.check == EntryCheck::Accepted));

    // A box left empty is the only Empty one; it holds no whole-text number and rates 0.
    AGREE((r.check == EntryCheck::Empty) == blanksOnly);
    if (blanksOnly)
        AGREE(!r.whole && r.rating == Number{0});

    // An accepted entry reads the same in all three ways.
    if (r.check == EntryCheck::Accepted)
        AGREE(inZeroToFive(r.whole) && r.rating == r.whole);

    // A text that is wholly a number also leads with that number.
    if (r.whole)
        AGREE(r.rating == r.whole);

    // Refusal and acceptance seen from the whole-text number alone: a text without one (not
    // wholly a number, or far too large) is refused, and one that rounds to 1 to 4 lies within
    // 0.5 to 4.5, so in range. (0 and 5 may come from just outside the range, -0.2 or 5.2.)
    if (!r.whole && !blanksOnly)
        AGREE(r.check == EntryCheck::OutOfRange);
    if (r.whole && *r.whole >= 1 && *r.whole <= 4)
        AGREE(r.check == EntryCheck::Accepted);

    // Blanks around a text, as a paste brings them, change none of its readings.
    const std::string padded = std::string(" \t").append(text).append("\r\n");
    const Readings p = readAll(padded);
    AGREE(p.check == r.check);
    AGREE(p.rating == r.rating);
    AGREE(p.whole == r.whole);

    // The leading number passes over blanks wherever they stand, so taking them all out leaves
    // the rating as it was. (Not so the other two: "0 3" is not wholly a number, "03" is.)
    std::string squeezed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(squeezed),
                 [](char c) { return !isBlank(c); });
    AGREE(scoring::rating(squeezed) == r.rating);

    return 0;
}
