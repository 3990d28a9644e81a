#include "scoring/checklist.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <string>

using scoring::Entries;
using scoring::ResultBox;

namespace {

// Seventeen one-character entries written as digits; blanks between clusters are for the eye.
Entries digits(std::string_view text)
{
    Entries entries;
    std::size_t item = 0;
    for (char c : text) {
        if (c != ' ')
            entries.at(item++) = std::string(1, c);
    }
    EXPECT_EQ(item, entries.size());
    return entries;
}

Entries filled(const std::string& text)
{
    Entries entries;
    entries.fill(text);
    return entries;
}

// One rule's column pair, rows Intrusions, Avoidance & Numbing, Hyperarousal, Total.
struct RuleColumns {
    std::array<const char*, 4> counts;
    std::array<const char*, 4> criteria;
};

struct ResultsRow {
    const char* name;
    Entries entries;
    std::array<const char*, 4> scores;
    RuleColumns weathers;
    RuleColumns dsmIV;
    bool cutOffReached;
};

constexpr RuleColumns kNoSymptoms{{"0", "0", "0", "0"}, {"NO", "NO", "NO", "NO"}};
constexpr RuleColumns kAllSymptoms{{"5", "7", "5", "17"}, {"YES", "YES", "YES", "YES"}};

class Results : public testing::TestWithParam<ResultsRow> {};

TEST_P(Results, FillEveryBox)
{
    const ResultsRow& row = GetParam();
    const scoring::Results results = scoring::results(row.entries);

    const std::array<ResultBox, 4> scores{ResultBox::I, ResultBox::A, ResultBox::H, ResultBox::Total};
    const std::array<ResultBox, 4> weathersCounts{ResultBox::ItemI, ResultBox::ItemA,
                                                   ResultBox::ItemH, ResultBox::ItemTotal};
    const std::array<ResultBox, 4> weathersCriteria{ResultBox::CriteriaI, ResultBox::CriteriaA,
                                                     ResultBox::CriteriaH, ResultBox::CriteriaTotal};
    const std::array<ResultBox, 4> dsmCounts{ResultBox::ItemIDSM, ResultBox::ItemADSM,
                                              ResultBox::ItemHDSM, ResultBox::ItemTotalDSM};
    const std::array<ResultBox, 4> dsmCriteria{ResultBox::CriteriaIDSM, ResultBox::CriteriaADSM,
                                                ResultBox::CriteriaHDSM, ResultBox::CriteriaTotalDSM};
    for (std::size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(results.text(scores[r]), row.scores[r]);
        EXPECT_EQ(results.text(weathersCounts[r]), row.weathers.counts[r]);
        EXPECT_EQ(results.text(weathersCriteria[r]), row.weathers.criteria[r]);
        EXPECT_EQ(results.text(dsmCounts[r]), row.dsmIV.counts[r]);
        EXPECT_EQ(results.text(dsmCriteria[r]), row.dsmIV.criteria[r]);
    }
    if (row.cutOffReached) {
        EXPECT_EQ(results.text(ResultBox::Txt50),
                  "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached.");
        EXPECT_EQ(results.cutOffColour, 0x0000FFu);
    } else {
        EXPECT_EQ(results.text(ResultBox::Txt50),
                  "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT "
                  "been reached.");
        EXPECT_EQ(results.cutOffColour, 0xFF0000u);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Results, testing::Values(
    ResultsRow{"AllOnes", filled("1"), {"5", "7", "5", "17"}, kNoSymptoms, kNoSymptoms, false},
    ResultsRow{"AllTwos", filled("2"), {"10", "14", "10", "34"}, kNoSymptoms, kAllSymptoms, false},
    ResultsRow{"AllThrees", filled("3"), {"15", "21", "15", "51"}, kAllSymptoms, kAllSymptoms, true},
    ResultsRow{"AllFives", filled("5"), {"25", "35", "25", "85"}, kAllSymptoms, kAllSymptoms, true},
    ResultsRow{"AllZeros", filled("0"), {"0", "0", "0", "0"}, kNoSymptoms, kNoSymptoms, false},
    ResultsRow{"TotalFiftyReachesCutOff", digits("33333 3333333 33332"), {"15", "21", "14", "50"},
               {{"5", "7", "4", "16"}, {"YES", "YES", "YES", "YES"}}, kAllSymptoms, true},
    ResultsRow{"TotalFortyNineFallsShort", digits("33333 3333333 33322"), {"15", "21", "13", "49"},
               {{"5", "7", "3", "15"}, {"YES", "YES", "YES", "YES"}}, kAllSymptoms, false},
    ResultsRow{"RulesDisagree", digits("31111 3321111 32111"), {"7", "12", "8", "27"},
               {{"1", "2", "1", "4"}, {"YES", "NO", "NO", "NO"}},
               {{"1", "3", "2", "6"}, {"YES", "YES", "YES", "YES"}}, false},
    ResultsRow{"OneClusterMetIsNotTheWhole", digits("31111 1111111 11111"), {"7", "7", "5", "19"},
               {{"1", "0", "0", "1"}, {"YES", "NO", "NO", "NO"}},
               {{"1", "0", "0", "1"}, {"YES", "NO", "NO", "NO"}}, false},
    ResultsRow{"MinimumsExactlyMet", digits("21111 2221111 22111"), {"6", "10", "7", "23"},
               kNoSymptoms, {{"1", "3", "2", "6"}, {"YES", "YES", "YES", "YES"}}, false},
    ResultsRow{"OneShortOfEachMinimum", digits("11111 2211111 21111"), {"5", "9", "6", "20"},
               kNoSymptoms, {{"0", "2", "1", "3"}, {"NO", "NO", "NO", "NO"}}, false}),
    CaseName());

// Pasted texts that the check accepts: halves round to even for the scores, and the counts
// take the same rounded number.
INSTANTIATE_TEST_SUITE_P(PastedTexts, Results, testing::Values(
    ResultsRow{"HalvesRoundDown", filled("2.5"), {"10", "14", "10", "34"}, kNoSymptoms,
               kAllSymptoms, false},
    ResultsRow{"HalvesRoundUp", filled("3.5"), {"20", "28", "20", "68"}, kAllSymptoms,
               kAllSymptoms, true},
    ResultsRow{"BlanksAndLeadingZeros", filled(" 03 "), {"15", "21", "15", "51"}, kAllSymptoms,
               kAllSymptoms, true}),
    CaseName());

} // namespace
