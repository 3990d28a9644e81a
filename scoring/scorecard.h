// The checklist's results for one set of ratings.
//
// Seventeen items fall into three clusters: Intrusions (items 1 to 5), Avoidance & Numbing (6 to
// 12) and Hyperarousal (13 to 17). A Scorecard holds, for each cluster and for the whole
// checklist, the score (the sum of the ratings) and, under each of the two symptom rules, how
// many items count as symptoms and whether the criterion is met. The Weathers rule (Weathers et
// al., 1991) counts an item from a rating of 3, the DSM-IV rule from 2; a cluster's criterion
// asks for at least 1, 3 and 2 symptom items, and the whole criterion for all three clusters.
// The cut-off is reached when the total score is 50 or more.
#pragma once

#include "scoring/entryreading.h"

#include <array>
#include <cstddef>

namespace scoring {

inline constexpr int kItemCount = 17;

// Accepted ratings in item order: element 0 is item 1.
using Ratings = std::array<Number, kItemCount>;

enum class Cluster { Intrusions, AvoidanceNumbing, Hyperarousal };
inline constexpr std::size_t kClusterCount = 3;

struct Items {
    int first;
    int last;
};
Items itemsOf(Cluster cluster);

// One symptom rule applied to one row.
struct RuleResult {
    int count = 0;
    bool met = false;

    friend bool operator==(const RuleResult&, const RuleResult&) = default;
};

// One row of results: a cluster's or the whole checklist's.
struct Row {
    int score = 0;
    RuleResult weathers;
    RuleResult dsmIV;

    friend bool operator==(const Row&, const Row&) = default;
};

struct Scorecard {
    std::array<Row, kClusterCount> clusters; // Intrusions, Avoidance & Numbing, Hyperarousal
    Row total;
    bool cutOffReached = false;

    const Row& row(Cluster cluster) const { return clusters[static_cast<std::size_t>(cluster)]; }

    friend bool operator==(const Scorecard&, const Scorecard&) = default;
};

Scorecard scoreChecklist(const Ratings& ratings);

} // namespace scoring
