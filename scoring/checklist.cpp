#include "checklist.h"

#include "entryreading.h"

#include <charconv>

namespace scoring {
namespace {

struct Cluster {
    int firstItem;
    int lastItem;
    int minimumSymptoms; // for the cluster's criterion, under either rule
    ResultBox score;
};

constexpr std::array<Cluster, 3> kClusters{{
    {1, 5, 1, ResultBox::I},
    {6, 12, 3, ResultBox::A},
    {13, 17, 2, ResultBox::H},
}};

// A symptom rule: the whole-text number from which an item counts, and its boxes for
// Intrusions, Avoidance & Numbing, Hyperarousal and the total.
struct Rule {
    Number threshold;
    std::array<ResultBox, 4> counts;
    std::array<ResultBox, 4> criteria;
};

constexpr Rule kWeathers{
    3,
    {ResultBox::ItemI, ResultBox::ItemA, ResultBox::ItemH, ResultBox::ItemTotal},
    {ResultBox::CriteriaI, ResultBox::CriteriaA, ResultBox::CriteriaH, ResultBox::CriteriaTotal},
};

constexpr Rule kDsmIV{
    2,
    {ResultBox::ItemIDSM, ResultBox::ItemADSM, ResultBox::ItemHDSM, ResultBox::ItemTotalDSM},
    {ResultBox::CriteriaIDSM, ResultBox::CriteriaADSM, ResultBox::CriteriaHDSM,
     ResultBox::CriteriaTotalDSM},
};

// A score or count as the user reads it: plain decimal digits.
class NumberText {
public:
    explicit NumberText(int value)
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr - digits_.data()))
    {
    }
    operator std::string_view() const { return {digits_.data(), size_}; }

private:
    std::array<char, 12> digits_;
    std::size_t size_;
};

constexpr std::string_view kYes = "YES";
constexpr std::string_view kNo = "NO";

// Each entry's rating and whole-text number, by item. Accepted entries always have both.
struct Readings {
    std::array<Number, kItemCount> ratings{};
    std::array<Number, kItemCount> wholeNumbers{};

    explicit Readings(const Entries& entries)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ratings[i] = scoring::rating(entries[i]).value_or(0);
            wholeNumbers[i] = scoring::wholeTextNumber(entries[i]).value_or(0);
        }
    }
    Number rating(int item) const { return ratings[static_cast<std::size_t>(item - 1)]; }
    Number wholeNumber(int item) const { return wholeNumbers[static_cast<std::size_t>(item - 1)]; }
};

void writeScores(const Readings& readings, ResultBoxes& boxes)
{
    int total = 0;
    for (const Cluster& cluster : kClusters) {
        int score = 0;
        for (int item = cluster.firstItem; item <= cluster.lastItem; ++item)
            score += readings.rating(item);
        boxes.setText(cluster.score, NumberText(score));
        total += score;
    }
    boxes.setText(ResultBox::Total, NumberText(total));
}

void writeRule(const Rule& rule, const Readings& readings, ResultBoxes& boxes)
{
    int total = 0;
    for (std::size_t k = 0; k < kClusters.size(); ++k) {
        const Cluster& cluster = kClusters[k];
        int count = 0;
        for (int item = cluster.firstItem; item <= cluster.lastItem; ++item) {
            if (readings.wholeNumber(item) >= rule.threshold)
                ++count;
        }
        boxes.setText(rule.counts[k], NumberText(count));
        boxes.setText(rule.criteria[k], count >= cluster.minimumSymptoms ? kYes : kNo);
        total += count;
    }
    boxes.setText(rule.counts[3], NumberText(total));

    bool allMet = true;
    for (std::size_t k = 0; k < kClusters.size(); ++k)
        allMet = allMet && boxes.text(rule.criteria[k]) == kYes;
    boxes.setText(rule.criteria[3], allMet ? kYes : kNo);
}

void writeCutOff(ResultBoxes& boxes)
{
    const bool reached = wholeTextNumber(boxes.text(ResultBox::Total)).value_or(0) > 49;
    boxes.setText(ResultBox::Txt50, reached ? kCutOffReached : kCutOffNotReached);
    boxes.setForeColor(ResultBox::Txt50, reached ? kRed : kBlue);
}

// results() writes into this plain table instead of a window.
class Table final : public ResultBoxes {
public:
    explicit Table(Results& results) : results_(results) {}

    std::string text(ResultBox box) const override { return results_.text(box); }
    void setText(ResultBox box, std::string_view text) override
    {
        results_.texts[static_cast<std::size_t>(box)] = text;
    }
    void setForeColor(ResultBox, Colour colour) override { results_.cutOffColour = colour; }

private:
    Results& results_;
};

} // namespace

std::string_view boxName(ResultBox box)
{
    static constexpr std::array<std::string_view, kResultBoxCount> kNames{
        "txtI", "txtA", "txtH", "txtTotal",
        "txtItemI", "txtItemA", "txtItemH", "txtItemTotal",
        "txtCriteriaI", "txtCriteriaA", "txtCriteriaH", "txtCriteriaTotal",
        "txtItemIDSM", "txtItemADSM", "txtItemHDSM", "txtItemTotalDSM",
        "txtCriteriaIDSM", "txtCriteriaADSM", "txtCriteriaHDSM", "txtCriteriaTotalDSM",
        "txt50",
    };
    return kNames[static_cast<std::size_t>(box)];
}

void writeResults(const Entries& entries, ResultBoxes& boxes)
{
    const Readings readings(entries);
    writeScores(readings, boxes);
    writeRule(kWeathers, readings, boxes);
    writeCutOff(boxes);
    writeRule(kDsmIV, readings, boxes);
}

Results results(const Entries& entries)
{
    Results out;
    Table table(out);
    writeResults(entries, table);
    return out;
}

} // namespace scoring
