/*
 * Checks scoring::firstRefusal and scoring::scoreChecklist against the tables in examples. Each
 * worked example must pass the check in kCheckOrder and score to the card that expectedCard builds
 * from its arrays. Each refusal example must name its item and its message. CheckOrder rows show
 * that the caller's order alone decides which bad entry is reported. BadCheckOrder rows expect
 * std::invalid_argument for orders that are empty, miss an item, repeat one, hold 0 or 18, or run
 * to eighteen entries. PrintTo lets GoogleTest print a Scorecard readably when a comparison fails.
 */
#include "scoring/checklist.h"
#include "tests/support/casename.h"
#include "tests/support/workedexamples.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace scoring {

// Failures show the card row by row rather than as bytes.
void PrintTo(const Scorecard& card, std::ostream* out)
{
    // For each row, writes the score and then count and met flag for weathers and for dsmIV,
    // separated by slashes.
    const auto print = [out](const char* name, const Row& row) {
        *out << name << ' ' << row.score << " / " << row.weathers.count
             << (row.weathers.met ? " met" : " unmet") << " / " << row.dsmIV.count
             << (row.dsmIV.met ? " met" : " unmet") << "; ";
    };
    print("I", card.row(Cluster::Intrusions));
    print("A", card.row(Cluster::AvoidanceNumbing));
    print("H", card.row(Cluster::Hyperarousal));
    print("Total", card.total);
    *out << (card.cutOffReached ? "cut-off reached" : "cut-off not reached");
}

} // namespace scoring

namespace {

using examples::kCheckOrder;

// Index r of each example array fills the r-th cluster row, and the first index past the last
// cluster fills total; with the three clusters printed above, r equals 3 goes to total.
scoring::Scorecard expectedCard(const examples::WorkedExample& example)
{
    scoring::Scorecard card;
    for (std::size_t r = 0; r < 4; ++r) {
        scoring::Row& row = r < card.clusters.size() ? card.clusters[r] : card.total;
        row.score = example.scores[r];
        row.weathers = {example.weathers.counts[r], example.weathers.met[r]};
        row.dsmIV = {example.dsmIV.counts[r], example.dsmIV.met[r]};
    }
    card.cutOffReached = example.cutOffReached;
    return card;
}

class WorkedExamples : public testing::TestWithParam<examples::WorkedExample> {};

TEST_P(WorkedExamples, AreAcceptedAndScored)
{
    const scoring::Entries& entries = GetParam().entries;

    // nullopt means no entry was refused, so the ratings below are all read from accepted texts.
    EXPECT_EQ(scoring::firstRefusal(entries, kCheckOrder), std::nullopt);
    // Converts the entry texts to ratings and compares the whole card at once, so any differing
    // row or flag fails.
    EXPECT_EQ(scoring::scoreChecklist(scoring::ratingsOf(entries)), expectedCard(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Checklist, WorkedExamples, testing::ValuesIn(examples::kWorkedExamples),
                         CaseName());

class Refusals : public testing::TestWithParam<examples::RefusalExample> {};

TEST_P(Refusals, NameTheFirstRefusedItemInCheckOrder)
{
    // ASSERT_TRUE stops the test before refusal is dereferenced when no refusal was found.
    const auto refusal = scoring::firstRefusal(GetParam().entries(), kCheckOrder);

    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->item, GetParam().item);
    EXPECT_EQ(refusal->message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Checklist, Refusals, testing::ValuesIn(examples::kRefusalExamples),
                         CaseName());

// Inclusive in both directions: itemsFrom(1, 3) stops when item reaches 4 and gives 1, 2, 3;
// itemsFrom(17, 1) runs down to 1; equal bounds give one item.
std::vector<int> itemsFrom(int first, int last)
{
    std::vector<int> items;
    const int step = first <= last ? 1 : -1;
    for (int item = first; item != last + step; item += step)
        items.push_back(item);
    return items;
}

// front is taken by value, so the caller's vector is untouched and the appended copy is returned.
std::vector<int> joined(std::vector<int> front, const std::vector<int>& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The same texts checked in another order: the caller's order alone decides.
struct OrderRow {
    const char* name;
    std::map<int, std::string> badEntries; // every other item holds "3"
    std::vector<int> order;
    scoring::Refusal expected;
};

class CheckOrder : public testing::TestWithParam<OrderRow> {};

TEST_P(CheckOrder, DecidesWhichRefusalIsFirst)
{
    // Items are 1-based, so item n lives at index n - 1.
    scoring::Entries entries = examples::every("3");
    for (const auto& [item, text] : GetParam().badEntries)
        entries[static_cast<std::size_t>(item - 1)] = text;

    EXPECT_EQ(scoring::firstRefusal(entries, GetParam().order), GetParam().expected);
}

// In the first row, item 1 (empty) is checked before item 2 ("55"), so Empty wins. In the last two
// rows, moving item 17 first turns the answer from item 1's OutOfRange into item 17's Empty.
INSTANTIATE_TEST_SUITE_P(Checklist, CheckOrder, testing::Values(
    OrderRow{"ItemOrderPutsItem1First", {{1, ""}, {2, "55"}}, itemsFrom(1, 17),
             {1, scoring::EntryCheck::Empty}},
    OrderRow{"ReverseOrder", {{10, "6"}, {16, ""}}, itemsFrom(17, 1),
             {16, scoring::EntryCheck::Empty}},
    OrderRow{"LastItemFirst", {{1, "9"}, {17, ""}}, joined({17}, itemsFrom(1, 16)),
             {17, scoring::EntryCheck::Empty}},
    OrderRow{"LastItemLast", {{1, "9"}, {17, ""}}, itemsFrom(1, 17),
             {1, scoring::EntryCheck::OutOfRange}}),
    CaseName());

struct BadOrderRow {
    const char* name;
    std::vector<int> order;
};

class BadCheckOrder : public testing::TestWithParam<BadOrderRow> {};

// Every entry is empty, so an order that went unchallenged would give a refusal instead.
TEST_P(BadCheckOrder, IsRefusedBeforeAnythingIsChecked)
{
    EXPECT_THROW(scoring::firstRefusal(examples::every(""), GetParam().order), std::invalid_argument);
}

// itemsFrom(2, 18) has seventeen entries, yet it lacks item 1 and holds 18, so the length alone
// does not make it valid.
INSTANTIATE_TEST_SUITE_P(Checklist, BadCheckOrder, testing::Values(
    BadOrderRow{"NoItems", {}},
    BadOrderRow{"Item17Missing", itemsFrom(1, 16)},
    BadOrderRow{"ItemRepeated", joined(itemsFrom(1, 16), {16})},
    BadOrderRow{"ItemZero", itemsFrom(0, 16)},
    BadOrderRow{"Item18", itemsFrom(2, 18)},
    BadOrderRow{"EighteenItems", joined(itemsFrom(1, 17), {1})}),
    CaseName());

} // namespace
