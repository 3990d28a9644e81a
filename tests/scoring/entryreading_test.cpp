/*
 * Pins the readers of one entry text. checkEntry decides Accepted, Empty or OutOfRange;
 * checkMessage gives the prompt for each decision; rating rounds the leading number; and
 * wholeTextNumber reads a text only when all of it is one number. checkEntry accepts only a text
 * that, once surrounding blanks are trimmed, is wholly one decimal number from 0 to 5. Blank-only
 * text counts as Empty, and everything else is OutOfRange. rating instead skips blanks anywhere,
 * honours &H and &O prefixes, stops at the first character that does not fit, and reads 0 when
 * nothing fits. The LargeInput rows use megabyte texts, so a reader that rescans its input would
 * not finish.
 */
#include "scoring/entryreading.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using scoring::EntryCheck;
using scoring::Number;

namespace {

// A text of `count` copies of `fill` between `before` and `after`.
std::string run(std::string_view before, std::size_t count, char fill, std::string_view after = "")
{
    // For example, run("&H", 200, 'F') gives "&H" followed by two hundred F characters.
    return std::string(before).append(count, fill).append(after);
}

struct CheckRow {
    const char* name;
    std::string text;
    EntryCheck expected;
};

class CheckEntry : public testing::TestWithParam<CheckRow> {};

TEST_P(CheckEntry, DecidesAsTheUserExpects)
{
    // Each suite below instantiates this one comparison under its own prefix, and CaseName names
    // each case after its row.
    EXPECT_EQ(scoring::checkEntry(GetParam().text), GetParam().expected);
}

// The range is judged on the exact value, not the rounded one: "4.9" is accepted even though it
// rounds to 5. "1e-400" is accepted because it is a tiny value above zero, not a negative one.
INSTANTIATE_TEST_SUITE_P(Accepted, CheckEntry, testing::Values(
    CheckRow{"Zero", "0", EntryCheck::Accepted},
    CheckRow{"One", "1", EntryCheck::Accepted},
    CheckRow{"Five", "5", EntryCheck::Accepted},
    CheckRow{"LeadingZero", "05", EntryCheck::Accepted},
    CheckRow{"DoubleZero", "00", EntryCheck::Accepted},
    CheckRow{"FractionBelowFive", "4.9", EntryCheck::Accepted},
    CheckRow{"ExactHalf", "2.5", EntryCheck::Accepted},
    CheckRow{"FiveWithZeroFraction", "5.000", EntryCheck::Accepted},
    CheckRow{"TrailingPoint", "3.", EntryCheck::Accepted},
    CheckRow{"LeadingPoint", ".5", EntryCheck::Accepted},
    CheckRow{"PlusSign", "+3", EntryCheck::Accepted},
    CheckRow{"NegativeZero", "-0", EntryCheck::Accepted},
    CheckRow{"Exponent", "0.3e1", EntryCheck::Accepted},
    CheckRow{"TinyByExponent", "1e-400", EntryCheck::Accepted},
    CheckRow{"BlanksAround", "  3  ", EntryCheck::Accepted},
    CheckRow{"TabsAndLineBreaksAround", "\t3\r\n", EntryCheck::Accepted}),
    CaseName());

// Only whitespace counts as empty; any other character makes the text a candidate number.
INSTANTIATE_TEST_SUITE_P(Empty, CheckEntry, testing::Values(
    CheckRow{"NoCharacters", "", EntryCheck::Empty},
    CheckRow{"OneBlank", " ", EntryCheck::Empty},
    CheckRow{"BlanksTabsLineBreaks", " \t\r\n ", EntryCheck::Empty}),
    CaseName());

// "5.01" and "-0.0001" are refused although they round into range. The long "5.000…1" must be
// compared exactly, since as a double it would equal 5. "&HFFFF" is read as its full value, not
// wrapped to a negative one.
INSTANTIATE_TEST_SUITE_P(OutOfRange, CheckEntry, testing::Values(
    CheckRow{"Six", "6", EntryCheck::OutOfRange},
    CheckRow{"TypedTwelve", "12", EntryCheck::OutOfRange},
    CheckRow{"TypedFiftyFive", "55", EntryCheck::OutOfRange},
    CheckRow{"MinusOne", "-1", EntryCheck::OutOfRange},
    CheckRow{"JustAboveFive", "5.01", EntryCheck::OutOfRange},
    CheckRow{"FarBeyondDoublePrecision", "5.00000000000000000000001", EntryCheck::OutOfRange},
    CheckRow{"JustBelowZero", "-0.0001", EntryCheck::OutOfRange},
    CheckRow{"HugeExponent", "1e400", EntryCheck::OutOfRange},
    CheckRow{"HugeNegative", "-1e400", EntryCheck::OutOfRange},
    CheckRow{"ExponentBeyondAnyInteger", "1e99999999999999999999999999", EntryCheck::OutOfRange},
    CheckRow{"LongDigitRun", std::string(10000, '9'), EntryCheck::OutOfRange},
    CheckRow{"HexAboveFive", "&H6", EntryCheck::OutOfRange},
    CheckRow{"HexNotWrapped", "&HFFFF", EntryCheck::OutOfRange},
    CheckRow{"HexOverflowingAnyInteger", run("&H", 200, 'F'), EntryCheck::OutOfRange},
    CheckRow{"OctalAboveFive", "&O7", EntryCheck::OutOfRange},
    CheckRow{"BlanksInsideANumber", "1 2", EntryCheck::OutOfRange}),
    CaseName());

// In range by their leading number, but not wholly a number, so no symptom count could be
// formed from them.
INSTANTIATE_TEST_SUITE_P(NotWhollyANumber, CheckEntry, testing::Values(
    CheckRow{"DigitThenLetters", "3abc", EntryCheck::OutOfRange},
    CheckRow{"LettersOnly", "abc", EntryCheck::OutOfRange},
    CheckRow{"TwoNumbers", "0 3", EntryCheck::OutOfRange},
    CheckRow{"HexInRange", "&H3", EntryCheck::OutOfRange},
    CheckRow{"OctalInRange", "&O3", EntryCheck::OutOfRange},
    CheckRow{"PointOnly", ".", EntryCheck::OutOfRange},
    CheckRow{"SignOnly", "-", EntryCheck::OutOfRange},
    CheckRow{"TwoSigns", "--3", EntryCheck::OutOfRange},
    CheckRow{"TwoPoints", "3.0.0", EntryCheck::OutOfRange},
    CheckRow{"ExponentWithoutDigits", "3e", EntryCheck::OutOfRange},
    CheckRow{"FullWidthDigit", "\xef\xbc\x93", EntryCheck::OutOfRange},
    CheckRow{"NulAfterDigit", std::string("3\0", 2), EntryCheck::OutOfRange},
    CheckRow{"NonBreakingSpace", "\xc2\xa0" "3", EntryCheck::OutOfRange}),
    CaseName());

// Pasted text of any size: read in one pass, never too slow to finish.
INSTANTIATE_TEST_SUITE_P(LargeInput, CheckEntry, testing::Values(
    CheckRow{"MegabyteOfBlanksThenThree", run("", 1 << 20, ' ', "3"), EntryCheck::Accepted},
    CheckRow{"MegabyteOfLineBreaksThenThree", run("", 1 << 20, '\n', "3"), EntryCheck::Accepted},
    CheckRow{"MegabyteOfLeadingZeros", run("", 1 << 20, '0', "3"), EntryCheck::Accepted},
    CheckRow{"MegabyteOfFractionZeros", run("0.", 1 << 20, '0', "7"), EntryCheck::Accepted},
    CheckRow{"MegabyteOfDigits", std::string(1 << 20, '1'), EntryCheck::OutOfRange},
    CheckRow{"MegabyteOfExponentDigits", run("1e", 1 << 20, '9'), EntryCheck::OutOfRange},
    CheckRow{"MegabyteOfBlanksBetweenDigits", run("1", 1 << 20, ' ', "2"),
             EntryCheck::OutOfRange}),
    CaseName());

// The refusal prompts are fixed texts, and Accepted has no prompt, so it gives an empty string.
TEST(CheckMessage, GivesThePromptForEachRefusal)
{
    EXPECT_EQ(scoring::checkMessage(EntryCheck::Empty), "All boxes must contain data.");
    EXPECT_EQ(scoring::checkMessage(EntryCheck::OutOfRange),
              "Only scores between 0 and 5 are possible for any individual item.");
    EXPECT_EQ(scoring::checkMessage(EntryCheck::Accepted), "");
}

struct NumberRow {
    const char* name;
    std::string text;
    // nullopt means the rounded value does not fit a rating.
    std::optional<Number> expected;
};

class Rating : public testing::TestWithParam<NumberRow> {};

TEST_P(Rating, RoundsTheLeadingNumber)
{
    EXPECT_EQ(scoring::rating(GetParam().text), GetParam().expected);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The extra digits in "2.500…1" must
// still push the value up to 3. 32767.5 rounds to 32768, one past the largest rating, so it gives
// nullopt. -32768.5 rounds back to -32768, which still fits.
INSTANTIATE_TEST_SUITE_P(HalfToEven, Rating, testing::Values(
    NumberRow{"HalfBelowOne", "0.5", 0},
    NumberRow{"OneAndAHalf", "1.5", 2},
    NumberRow{"TwoAndAHalf", "2.5", 2},
    NumberRow{"ThreeAndAHalf", "3.5", 4},
    NumberRow{"FourAndAHalf", "4.5", 4},
    NumberRow{"JustAboveHalf", "2.500000000000000000001", 3},
    NumberRow{"JustBelowHalf", "2.499999999999999999999", 2},
    NumberRow{"NearlyFive", "4.9", 5},
    NumberRow{"NegativeHalf", "-2.5", -2},
    NumberRow{"NegativeThreeAndAHalf", "-3.5", -4},
    NumberRow{"HalfByExponent", "25e-1", 2},
    NumberRow{"LargestRating", "32767", 32767},
    NumberRow{"SmallestRating", "-32768", -32768},
    NumberRow{"HalfRoundsBeyondLargest", "32767.5", std::nullopt},
    NumberRow{"HalfRoundsBackToSmallest", "-32768.5", -32768},
    NumberRow{"BeyondARating", "32768", std::nullopt},
    NumberRow{"HugeExponent", "1e400", std::nullopt},
    NumberRow{"TinyExponent", "1e-400", 0}),
    CaseName());

// Blanks are skipped even inside a number, so " 1\t2\r\n3 " reads 123. The first misfit ends the
// number: "&O18" reads 1 because 8 is no octal digit, and "+-3" reads 0. A comma is no decimal
// point.
INSTANTIATE_TEST_SUITE_P(LeadingNumber, Rating, testing::Values(
    NumberRow{"DigitsOnly", "3", 3},
    NumberRow{"LeadingZeros", "0005", 5},
    NumberRow{"StopsAtALetter", "3abc", 3},
    NumberRow{"NoNumberReadsZero", "abc", 0},
    NumberRow{"NothingReadsZero", "", 0},
    NumberRow{"BlanksSkippedEverywhere", " 1\t2\r\n3 ", 123},
    NumberRow{"BlankAfterSign", "- 3", -3},
    NumberRow{"BlanksInExponent", "1 e 1", 10},
    NumberRow{"SecondPointStops", "1.2.9", 1},
    NumberRow{"SecondSignStops", "+-3", 0},
    NumberRow{"ExponentWithoutDigits", "3e", 3},
    NumberRow{"ExponentSignWithoutDigits", "3e+x", 3},
    NumberRow{"CapitalExponent", "2E1", 20},
    NumberRow{"CommaIsNoDecimalPoint", "2,9", 2},
    NumberRow{"Hexadecimal", "&H1F", 31},
    NumberRow{"LowerCaseHexadecimal", "&h1f", 31},
    NumberRow{"HexadecimalAfterBlanks", "  & H 1 0", 16},
    NumberRow{"HexadecimalStopsAtMisfit", "&H1G", 1},
    NumberRow{"HexadecimalWithoutDigits", "&H", 0},
    NumberRow{"Octal", "&O17", 15},
    NumberRow{"OctalStopsAtEight", "&O18", 1},
    NumberRow{"AmpersandAlone", "&5", 0},
    NumberRow{"HexadecimalNotWrapped", "&HFFFF", std::nullopt},
    NumberRow{"HexadecimalOverflow", run("&H", 40, 'F'), std::nullopt}),
    CaseName());

class WholeTextNumber : public testing::TestWithParam<NumberRow> {};

TEST_P(WholeTextNumber, ReadsOnlyATextThatIsOneNumber)
{
    EXPECT_EQ(scoring::wholeTextNumber(GetParam().text), GetParam().expected);
}

// Surrounding blanks are allowed and the value is rounded half to even like rating: ".6" gives 1
// and "0.4E1" gives 4. A value too large to fit gives nullopt.
INSTANTIATE_TEST_SUITE_P(Numbers, WholeTextNumber, testing::Values(
    NumberRow{"Digit", "3", 3},
    NumberRow{"LeadingZeros", "05", 5},
    NumberRow{"BlanksAround", " \t3 \r\n", 3},
    NumberRow{"Signed", "-3", -3},
    NumberRow{"Plus", "+3", 3},
    NumberRow{"HalfToEven", "2.5", 2},
    NumberRow{"HalfUpToEven", "3.5", 4},
    NumberRow{"TrailingPoint", "3.", 3},
    NumberRow{"LeadingPoint", ".6", 1},
    NumberRow{"Exponent", "0.4E1", 4},
    NumberRow{"Total", "51", 51},
    NumberRow{"TooLarge", "1e400", std::nullopt}),
    CaseName());

// Texts that rating reads, such as "- 3", "3abc" and "&H3", give nullopt here because they are not
// one whole decimal number.
INSTANTIATE_TEST_SUITE_P(NotNumbers, WholeTextNumber, testing::Values(
    NumberRow{"Empty", "", std::nullopt},
    NumberRow{"BlanksOnly", "   ", std::nullopt},
    NumberRow{"TrailingLetters", "3abc", std::nullopt},
    NumberRow{"BlankInside", "0 3", std::nullopt},
    NumberRow{"BlankAfterSign", "- 3", std::nullopt},
    NumberRow{"Hexadecimal", "&H3", std::nullopt},
    NumberRow{"PointOnly", ".", std::nullopt},
    NumberRow{"ExponentWithoutDigits", "3e", std::nullopt},
    NumberRow{"ExponentSignWithoutDigits", "3e-", std::nullopt},
    NumberRow{"TwoPoints", "3.0.0", std::nullopt}),
    CaseName());

} // namespace
