// Worked examples of the checklist, shared by the scoring tests and the main window's tests so
// that both hold the program to the same answers: seventeen entry texts with every result they
// come to, and entry texts that are refused, with the item whose text decides and its message.
// Standard C++ only: the Qt tests turn the numbers and truths into the texts a user reads.
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace examples {

// Entry texts in item order: element 0 is item 1.
using EntryTexts = std::array<std::string, 17>;

// Seventeen one-character entries written as digits; blanks between clusters are for the eye.
inline EntryTexts digits(std::string_view text)
{
    EntryTexts entries;
    std::size_t item = 0;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (item == entries.size())
            throw std::logic_error("more than 17 digits");
        entries[item++] = std::string(1, c);
    }
    if (item != entries.size())
        throw std::logic_error("fewer than 17 digits");
    return entries;
}

inline EntryTexts every(const std::string& text)
{
    EntryTexts entries;
    entries.fill(text);
    return entries;
}

// One symptom rule's results, rows Intrusions, Avoidance & Numbing, Hyperarousal and Total.
struct RuleColumns {
    std::array<int, 4> counts;
    std::array<bool, 4> met;
};

struct WorkedExample {
    const char* name;
    EntryTexts entries;
    std::array<int, 4> scores; // Intrusions, Avoidance & Numbing, Hyperarousal, Total
    RuleColumns weathers;
    RuleColumns dsmIV;
    bool cutOffReached;
};

inline constexpr RuleColumns kNoSymptoms{{0, 0, 0, 0}, {false, false, false, false}};
inline constexpr RuleColumns kAllSymptoms{{5, 7, 5, 17}, {true, true, true, true}};

inline const std::vector<WorkedExample> kWorkedExamples{
    {"AllOnes", every("1"), {5, 7, 5, 17}, kNoSymptoms, kNoSymptoms, false},
    {"AllTwos", every("2"), {10, 14, 10, 34}, kNoSymptoms, kAllSymptoms, false},
    {"AllThrees", every("3"), {15, 21, 15, 51}, kAllSymptoms, kAllSymptoms, true},
    {"AllFives", every("5"), {25, 35, 25, 85}, kAllSymptoms, kAllSymptoms, true},
    {"AllZeros", every("0"), {0, 0, 0, 0}, kNoSymptoms, kNoSymptoms, false},
    {"TotalFiftyReachesCutOff", digits("33333 3333333 33332"), {15, 21, 14, 50},
     {{5, 7, 4, 16}, {true, true, true, true}}, kAllSymptoms, true},
    {"TotalFortyNineFallsShort", digits("33333 3333333 33322"), {15, 21, 13, 49},
     {{5, 7, 3, 15}, {true, true, true, true}}, kAllSymptoms, false},
    {"RulesDisagree", digits("31111 3321111 32111"), {7, 12, 8, 27},
     {{1, 2, 1, 4}, {true, false, false, false}}, {{1, 3, 2, 6}, {true, true, true, true}}, false},
    {"OneClusterMetIsNotTheWhole", digits("31111 1111111 11111"), {7, 7, 5, 19},
     {{1, 0, 0, 1}, {true, false, false, false}}, {{1, 0, 0, 1}, {true, false, false, false}},
     false},
    {"MinimumsExactlyMet", digits("21111 2221111 22111"), {6, 10, 7, 23}, kNoSymptoms,
     {{1, 3, 2, 6}, {true, true, true, true}}, false},
    {"OneShortOfEachMinimum", digits("11111 2211111 21111"), {5, 9, 6, 20}, kNoSymptoms,
     {{0, 2, 1, 3}, {false, false, false, false}}, false},
    // Pasted texts that the check accepts: halves round to even for the scores, and the counts
    // take the same rounded number.
    {"PastedHalvesRoundDown", every("2.5"), {10, 14, 10, 34}, kNoSymptoms, kAllSymptoms, false},
    {"PastedHalvesRoundUp", every("3.5"), {20, 28, 20, 68}, kAllSymptoms, kAllSymptoms, true},
    {"PastedBlanksAndLeadingZeros", every(" 03 "), {15, 21, 15, 51}, kAllSymptoms, kAllSymptoms,
     true},
};

inline constexpr std::string_view kEmptyMessage = "All boxes must contain data.";
inline constexpr std::string_view kOutOfRangeMessage =
    "Only scores between 0 and 5 are possible for any individual item.";

// The order in which the program checks the items: 2, 3, 1, then 4 to 17.
inline constexpr std::array<int, 17> kCheckOrder{2, 3, 1, 4, 5, 6, 7, 8, 9,
                                                 10, 11, 12, 13, 14, 15, 16, 17};

struct RefusalExample {
    const char* name;
    std::map<int, std::string> badEntries; // by item; every other item holds "3"
    int item;                              // the one that decides, in kCheckOrder
    std::string_view message;

    EntryTexts entries() const
    {
        EntryTexts texts = every("3");
        for (const auto& [badItem, text] : badEntries)
            texts.at(static_cast<std::size_t>(badItem - 1)) = text;
        return texts;
    }
};

inline const std::vector<RefusalExample> kRefusalExamples{
    {"LastItemEmpty", {{17, ""}}, 17, kEmptyMessage},
    {"Item2IsCheckedBeforeItem1", {{1, ""}, {2, "55"}}, 2, kOutOfRangeMessage},
    {"Item3IsCheckedBeforeItem1", {{1, "55"}, {3, ""}}, 3, kEmptyMessage},
    {"Item4IsCheckedBeforeItem5", {{4, "55"}, {5, ""}}, 4, kOutOfRangeMessage},
    {"Item1IsCheckedBeforeItem4", {{1, "7"}, {4, ""}}, 1, kOutOfRangeMessage},
    {"LowerItemFirstFromItem4On", {{16, ""}, {10, "6"}}, 10, kOutOfRangeMessage},
    {"BlanksOnly", {{9, "   "}}, 9, kEmptyMessage},
    {"NotWhollyANumber", {{9, "3abc"}}, 9, kOutOfRangeMessage},
    {"Negative", {{12, "-1"}}, 12, kOutOfRangeMessage},
    {"SeveralEmpty", {{1, ""}, {2, ""}, {3, ""}, {17, ""}}, 2, kEmptyMessage},
};

} // namespace examples
