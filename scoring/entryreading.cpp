#include "scoring/entryreading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace scoring {
namespace {

// An exactly read number: sign × 0.d1 d2 d3 … × 10^exponent, d1 non-zero unless the number is
// zero. Nothing we decide (the range 0 to 5, rounding to a Number) looks past the first few
// digits, so only those are kept and the rest is summed up in one flag.
struct Decimal {
    static constexpr int kKept = 8;

    bool negative = false;
    std::array<std::uint8_t, kKept> digits{};
    int count = 0;                // digits kept, trailing zeros dropped
    bool nonZeroBeyond = false;   // a non-zero digit after the kept ones
    std::int64_t exponent = 0;

    bool isZero() const { return count == 0 && !nonZeroBeyond; }
    int digit(std::int64_t i) const { return i < count ? digits[static_cast<std::size_t>(i)] : 0; }
    bool anyNonZeroAfter(std::int64_t i) const { return count > i + 1 || nonZeroBeyond; }
};

// Collects the digits of a mantissa in reading order into a Decimal.
class DecimalBuilder {
public:
    void integerDigit(int d)
    {
        if (d == 0 && !significant_)
            return; // a leading zero
        keep(d);
        ++result_.exponent;
    }

    void fractionDigit(int d)
    {
        if (d == 0 && !significant_) {
            --result_.exponent;
            return;
        }
        keep(d);
    }

    Decimal finish(bool negative, std::int64_t exponent)
    {
        while (result_.count > 0 && result_.digits[static_cast<std::size_t>(result_.count - 1)] == 0)
            --result_.count;
        result_.negative = negative;
        if (result_.isZero())
            result_.exponent = 0;
        else
            result_.exponent += exponent;
        return result_;
    }

private:
    void keep(int d)
    {
        significant_ = true;
        if (result_.count < Decimal::kKept)
            result_.digits[static_cast<std::size_t>(result_.count++)] = static_cast<std::uint8_t>(d);
        else if (d != 0)
            result_.nonZeroBeyond = true;
    }

    Decimal result_;
    bool significant_ = false; // a non-zero digit has been read
};

// An exponent this large already puts any number far outside every range we test, while the
// position of the decimal point (bounded by the text's length) can never cancel it.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Blanks, tabs and line breaks: passed over inside a leading number, allowed around a whole-text
// number, and all that an entry left empty holds.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks a text. The leading-number reading passes over blanks wherever they stand; the
// whole-text reading passes over nothing.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    int peek()
    {
        if (skipBlanks_) {
            while (pos_ < text_.size() && isBlank(text_[pos_]))
                ++pos_;
        }
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    void advance() { ++pos_; }
    bool atEnd() { return peek() == -1; }

private:
    std::string_view text_;
    bool skipBlanks_;
    std::size_t pos_ = 0;
};

struct DecimalReading {
    Decimal value;
    bool hasDigits = false;      // the mantissa had at least one digit
    bool exponentWhole = true;   // an exponent letter, if any, was followed by digits
};

// Sign, digits with at most one ".", then "E" or "e", a sign and digits; stops at the first
// character that does not fit.
DecimalReading readDecimal(Cursor& in)
{
    DecimalReading reading;
    DecimalBuilder builder;

    bool negative = false;
    int c = in.peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        in.advance();
    }

    bool seenPoint = false;
    for (c = in.peek();; c = in.peek()) {
        if (isDigit(c)) {
            reading.hasDigits = true;
            seenPoint ? builder.fractionDigit(c - '0') : builder.integerDigit(c - '0');
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        in.advance();
    }

    std::int64_t exponent = 0;
    if (c == 'E' || c == 'e') {
        in.advance();
        bool negativeExponent = false;
        c = in.peek();
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            in.advance();
        }
        reading.exponentWhole = false;
        for (c = in.peek(); isDigit(c); c = in.peek()) {
            reading.exponentWhole = true;
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
            in.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    reading.value = builder.finish(negative, exponent);
    return reading;
}

// Hexadecimal or octal digits after "&H" or "&O". A value too large for 64 bits stands in as
// one far beyond any range rather than wrapping round.
Decimal readRadixNumber(Cursor& in, unsigned radix)
{
    std::uint64_t value = 0;
    bool overflow = false;
    for (int c = in.peek();; c = in.peek()) {
        unsigned digit;
        if (isDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (digit >= radix)
            break;
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / radix)
            overflow = true;
        else
            value = value * radix + digit;
        in.advance();
    }

    DecimalBuilder builder;
    if (overflow) {
        builder.integerDigit(1);
        return builder.finish(false, kExponentCap);
    }
    std::array<char, 24> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    for (auto p = buffer.data(); p != end; ++p)
        builder.integerDigit(*p - '0');
    return builder.finish(false, 0);
}

Decimal leadingNumber(std::string_view text)
{
    Cursor in(text, true);
    if (in.peek() == '&') {
        in.advance();
        int c = in.peek();
        if (c == 'H' || c == 'h') {
            in.advance();
            return readRadixNumber(in, 16);
        }
        if (c == 'O' || c == 'o') {
            in.advance();
            return readRadixNumber(in, 8);
        }
        return {};
    }
    return readDecimal(in).value;
}

std::optional<Decimal> wholeNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    Cursor in(text, false);
    DecimalReading reading = readDecimal(in);
    if (!reading.hasDigits || !reading.exponentWhole || !in.atEnd())
        return std::nullopt;
    return reading.value;
}

bool inRatingRange(const Decimal& x)
{
    if (x.isZero())
        return true;
    if (x.negative)
        return false;
    if (x.exponent < 1)
        return true; // below 1
    if (x.exponent > 1)
        return false; // 10 or more
    return x.digit(0) < 5 || (x.digit(0) == 5 && !x.anyNonZeroAfter(0));
}

std::optional<Number> roundHalfEven(const Decimal& x)
{
    if (x.isZero() || x.exponent < 0)
        return Number{0}; // below 0.1 in size
    if (x.exponent > 5)
        return std::nullopt; // 100000 or more in size

    std::int32_t whole = 0;
    for (std::int64_t i = 0; i < x.exponent; ++i)
        whole = whole * 10 + x.digit(i);
    const int firstFraction = x.digit(x.exponent);
    const bool restNonZero = x.anyNonZeroAfter(x.exponent);
    if (firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1)))
        ++whole;

    const std::int32_t value = x.negative ? -whole : whole;
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return std::nullopt;
    return static_cast<Number>(value);
}

// Nearly every entry is a digit or two, picked from a list or typed through the key filter, and
// every reading of such a text is simply its value.
std::optional<int> shortDigits(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool onlyBlanks(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isBlank);
}

} // namespace

EntryCheck checkEntry(std::string_view text)
{
    if (text.empty())
        return EntryCheck::Empty;
    if (const auto value = shortDigits(text))
        return *value <= 5 ? EntryCheck::Accepted : EntryCheck::OutOfRange;
    // A symptom is counted from the whole text, so a text that is in range by its leading
    // number but is not wholly a number ("3abc", "&H3", "0 3") cannot be scored and is refused
    // as well; blanks alone are an entry that was left empty. A text that is wholly a number has
    // that number as its leading number too, and blanks alone read as 0, so one reading of the
    // whole text decides all three tests in their order.
    if (const auto whole = wholeNumber(text))
        return inRatingRange(*whole) ? EntryCheck::Accepted : EntryCheck::OutOfRange;
    if (!inRatingRange(leadingNumber(text)))
        return EntryCheck::OutOfRange;
    return onlyBlanks(text) ? EntryCheck::Empty : EntryCheck::OutOfRange;
}

std::string_view checkMessage(EntryCheck check)
{
    switch (check) {
    case EntryCheck::Empty:
        return "All boxes must contain data.";
    case EntryCheck::OutOfRange:
        return "Only scores between 0 and 5 are possible for any individual item.";
    case EntryCheck::Accepted:
        break;
    }
    return {};
}

std::optional<Number> rating(std::string_view text)
{
    if (const auto value = shortDigits(text))
        return static_cast<Number>(*value);
    return roundHalfEven(leadingNumber(text));
}

std::optional<Number> wholeTextNumber(std::string_view text)
{
    if (const auto value = shortDigits(text))
        return static_cast<Number>(*value);
    if (auto value = wholeNumber(text))
        return roundHalfEven(*value);
    return std::nullopt;
}

} // namespace scoring
