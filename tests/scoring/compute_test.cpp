/*
 * Runs scoring::compute against TableWindow, a ComputeWindow kept in plain arrays, and records
 * every call compute makes on it. The expected behaviour is that a refusal shows exactly one
 * message and changes nothing else. A successful press writes every result box, colours txt50 and
 * swaps the panels. The Refusal rows fix which box is reported first under the window's control
 * order. The other tests cover a repeated press, a later failed press after good results, the red
 * or blue cut-off colour, and a write that throws partway through.
 */
#include "scoring/compute.h"
#include "support/casename.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using scoring::Panel;
using scoring::ResultBox;

namespace {

// txt50's colour before any press, so a test can tell whether setForeColor was ever called.
constexpr scoring::Colour kWindowText = 0x80000008;

// A plain table standing in for the main window: seventeen entry texts, twenty-one result
// texts, txt50's colour, the two panels and the messages shown.
class TableWindow : public scoring::ComputeWindow {
public:
    // The order holds seventeen item numbers followed by 59 zeros, seventy-six controls in all.
    TableWindow()
    {
        // The main window's control order: items 2, 3, 1, then 4 to 17, then its other controls.
        order_ = {2, 3, 1};
        for (int item = 4; item <= 17; ++item)
            order_.push_back(item);
        // Zero marks a control that is not an entry box.
        order_.insert(order_.end(), 59, 0);
    }

    // Takes a 1-based item; .at throws for item 0 or 18 instead of reading past the array.
    std::string& entry(int item) { return entries_.at(static_cast<std::size_t>(item - 1)); }
    void fill(const std::string& text) { entries_.fill(text); }

    std::vector<int> controlOrder() const override { return order_; }
    std::string entryText(int item) const override
    {
        return entries_.at(static_cast<std::size_t>(item - 1));
    }
    std::string text(ResultBox box) const override { return results_[index(box)]; }
    void setText(ResultBox box, std::string_view text) override
    {
        // The check comes before the write, so the box chosen to fail keeps its previous text.
        if (box == failOn_)
            throw std::runtime_error("the box cannot be written");
        results_[index(box)] = text;
    }
    void setForeColor(ResultBox box, scoring::Colour colour) override
    {
        // ASSERT_EQ inside a void override fails the test if compute colours any box other than
        // txt50.
        ASSERT_EQ(box, ResultBox::Txt50);
        cutOffColour = colour;
    }
    void setPanelVisible(Panel panel, bool visible) override
    {
        (panel == Panel::Results ? resultsShown : instructionsShown) = visible;
    }
    void showMessage(std::string_view prompt) override { messages.emplace_back(prompt); }

    void failWhenWriting(ResultBox box) { failOn_ = box; }
    const std::array<std::string, scoring::kResultBoxCount>& results() const { return results_; }

    // These start as a freshly opened window would: txt50 in kWindowText, instructions shown,
    // results hidden.
    scoring::Colour cutOffColour = kWindowText;
    bool resultsShown = false;
    bool instructionsShown = true;
    std::vector<std::string> messages;

private:
    static std::size_t index(ResultBox box) { return static_cast<std::size_t>(box); }

    std::vector<int> order_;
    scoring::Entries entries_;
    std::array<std::string, scoring::kResultBoxCount> results_;
    std::optional<ResultBox> failOn_;
};

constexpr const char* kEmpty = "All boxes must contain data.";
constexpr const char* kOutOfRange = "Only scores between 0 and 5 are possible for any individual item.";

struct RefusalRow {
    const char* name;
    std::map<int, std::string> badEntries; // every other item holds "3"
    const char* message;
};

class Refusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusal, ShowsTheFirstFailingBoxsMessageAndWritesNothing)
{
    TableWindow window;
    window.fill("3");
    for (const auto& [item, text] : GetParam().badEntries)
        window.entry(item) = text;

    scoring::compute(window);

    // Exactly one message, and it must be the first failing box's.
    EXPECT_EQ(window.messages, std::vector<std::string>{GetParam().message});
    for (const std::string& result : window.results())
        EXPECT_EQ(result, "");
    EXPECT_EQ(window.cutOffColour, kWindowText);
    EXPECT_FALSE(window.resultsShown);
    EXPECT_TRUE(window.instructionsShown);
}

// The order begins 2, 3, 1, so item 2's "55" is reported before item 1's empty box. From item 4 on
// the lower item comes first, so item 10's "6" beats item 16's empty box.
INSTANTIATE_TEST_SUITE_P(ControlOrder, Refusal, testing::Values(
    RefusalRow{"LastBoxEmpty", {{17, ""}}, kEmpty},
    RefusalRow{"Item2IsCheckedBeforeItem1", {{1, ""}, {2, "55"}}, kOutOfRange},
    RefusalRow{"Item3IsCheckedBeforeItem1", {{1, "55"}, {3, ""}}, kEmpty},
    RefusalRow{"Item4IsCheckedBeforeItem5", {{4, "55"}, {5, ""}}, kOutOfRange},
    RefusalRow{"Item1IsCheckedBeforeItem4", {{1, "7"}, {4, ""}}, kOutOfRange},
    RefusalRow{"LowerItemFirstFromItem4On", {{16, ""}, {10, "6"}}, kOutOfRange},
    RefusalRow{"BlanksOnly", {{9, "   "}}, kEmpty},
    RefusalRow{"NotWhollyANumber", {{9, "3abc"}}, kOutOfRange},
    RefusalRow{"Negative", {{12, "-1"}}, kOutOfRange},
    RefusalRow{"EveryBoxEmpty", {{1, ""}, {2, ""}, {3, ""}, {17, ""}}, kEmpty}),
    CaseName());

// Builds the entries scoring::results needs to compute the expected texts independently of the
// window.
scoring::Entries filled(const std::string& text)
{
    scoring::Entries entries;
    entries.fill(text);
    return entries;
}

TEST(Compute, FillsEveryResultAndSwapsThePanels)
{
    TableWindow window;
    window.fill("3");

    scoring::compute(window);

    EXPECT_TRUE(window.messages.empty());
    // Seventeen entries of 3 give a total of 17 × 3 = 51.
    EXPECT_EQ(window.text(ResultBox::Total), "51");
    EXPECT_EQ(window.text(ResultBox::CriteriaTotalDSM), "YES");
    // Every one of the kResultBoxCount texts must match what scoring::results gives for the same
    // entries.
    EXPECT_EQ(window.results(), scoring::results(filled("3")).texts);
    EXPECT_EQ(window.cutOffColour, scoring::kRed);
    EXPECT_TRUE(window.resultsShown);
    EXPECT_FALSE(window.instructionsShown);
}

TEST(Compute, AFailedPressLeavesEarlierResultsOnView)
{
    TableWindow window;
    window.fill("3");
    scoring::compute(window);
    const auto before = window.results();

    // Emptying one box after a good press must leave the earlier texts, colour and panels exactly
    // as they were.
    window.entry(7) = "";
    scoring::compute(window);

    EXPECT_EQ(window.messages, std::vector<std::string>{kEmpty});
    EXPECT_EQ(window.results(), before);
    EXPECT_EQ(window.cutOffColour, scoring::kRed);
    EXPECT_TRUE(window.resultsShown);
    EXPECT_FALSE(window.instructionsShown);
}

TEST(Compute, CutOffSentenceTurnsFromRedToBlue)
{
    TableWindow window;
    window.fill("3");
    scoring::compute(window);
    EXPECT_EQ(window.text(ResultBox::Txt50), scoring::kCutOffReached);
    EXPECT_EQ(window.cutOffColour, scoring::kRed);

    window.fill("1");
    scoring::compute(window);
    // Seventeen entries of 1 give 17, which must fall short of the cut-off and turn the sentence
    // blue.
    EXPECT_EQ(window.text(ResultBox::Total), "17");
    EXPECT_EQ(window.text(ResultBox::Txt50), scoring::kCutOffNotReached);
    EXPECT_EQ(window.cutOffColour, scoring::kBlue);
}

TEST(Compute, PressingTwiceGivesTheSameState)
{
    TableWindow window;
    // A second press over the same entries must reproduce the first state exactly and show no
    // message.
    window.fill("4");
    scoring::compute(window);
    const auto first = window.results();

    scoring::compute(window);

    EXPECT_EQ(window.results(), first);
    EXPECT_EQ(window.cutOffColour, scoring::kRed);
    EXPECT_TRUE(window.resultsShown);
    EXPECT_FALSE(window.instructionsShown);
    EXPECT_TRUE(window.messages.empty());
}

TEST(Compute, AFailingWriteStopsTheCommandAndKeepsWhatWasWritten)
{
    TableWindow window;
    window.fill("3");
    window.failWhenWriting(ResultBox::Txt50);

    // The exception from setText must pass out of compute rather than being caught and shown.
    EXPECT_THROW(scoring::compute(window), std::runtime_error);

    // These expectations fix an order: CriteriaTotal is written before Txt50, ItemIDSM after it,
    // and colour and panels only after all writes.
    EXPECT_EQ(window.text(ResultBox::CriteriaTotal), "YES");
    EXPECT_EQ(window.text(ResultBox::ItemIDSM), "");
    EXPECT_EQ(window.cutOffColour, kWindowText);
    EXPECT_FALSE(window.resultsShown);
    EXPECT_TRUE(window.instructionsShown);
}

} // namespace
