/*
 * Scores seventeen ratings cluster by cluster. Each cluster row sums its items' ratings and counts
 * the items at or above each rule's threshold. The total row adds up those sums and counts, and
 * meets a rule only when every cluster does.
 */
#include "scoring/scorecard.h"

namespace scoring {
namespace {

constexpr std::array<Items, kClusterCount> kItems{{{1, 5}, {6, 12}, {13, 17}}};
constexpr std::array<int, kClusterCount> kMinimumSymptoms{1, 3, 2}; // under either rule

constexpr Number kWeathersFrom = 3;
constexpr Number kDsmIVFrom = 2;
constexpr int kCutOff = 50;

} // namespace

Items itemsOf(Cluster cluster)
{
    return kItems[static_cast<std::size_t>(cluster)];
}

Scorecard scoreChecklist(const Ratings& ratings)
{
    Scorecard card;
    // Starting true lets the running conjunction leave total met only if all three rows meet the
    // rule.
    card.total.weathers.met = true;
    card.total.dsmIV.met = true;
    for (std::size_t k = 0; k < kClusterCount; ++k) {
        Row& row = card.clusters[k];
        for (int item = kItems[k].first; item <= kItems[k].last; ++item) {
            const Number rating = ratings[static_cast<std::size_t>(item - 1)];
            row.score += rating;
            row.weathers.count += rating >= kWeathersFrom ? 1 : 0;
            row.dsmIV.count += rating >= kDsmIVFrom ? 1 : 0;
        }
        row.weathers.met = row.weathers.count >= kMinimumSymptoms[k];
        row.dsmIV.met = row.dsmIV.count >= kMinimumSymptoms[k];

        card.total.score += row.score;
        card.total.weathers.count += row.weathers.count;
        card.total.dsmIV.count += row.dsmIV.count;
        card.total.weathers.met = card.total.weathers.met && row.weathers.met;
        card.total.dsmIV.met = card.total.dsmIV.met && row.dsmIV.met;
    }
    // Ratings of 3 on every item give 51, which reaches the cut-off.
    card.cutOffReached = card.total.score >= kCutOff;
    return card;
}

} // namespace scoring
