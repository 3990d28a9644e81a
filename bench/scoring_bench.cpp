// How many checklists the scoring can check and compute per second on one core: every entry
// checked in the program's check order, then the ratings and the scorecard formed, as one
// Compute press does.
#include "scoring/checklist.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<int, scoring::kItemCount> kCheckOrder{2, 3, 1, 4, 5, 6, 7, 8, 9,
                                                           10, 11, 12, 13, 14, 15, 16, 17};

void checkAndCompute(benchmark::State& state, const scoring::Entries& entries)
{
    for (auto _ : state) {
        const auto refusal = scoring::firstRefusal(entries, kCheckOrder);
        benchmark::DoNotOptimize(refusal);
        scoring::Scorecard card = scoring::scoreChecklist(scoring::ratingsOf(entries));
        benchmark::DoNotOptimize(card);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TypicalChecklist(benchmark::State& state)
{
    const scoring::Entries entries{"3", "1", "4", "1", "5", "2", "2", "3", "1", "4",
                                   "2", "1", "3", "2", "5", "1", "2"};
    checkAndCompute(state, entries);
}
BENCHMARK(BM_TypicalChecklist);

void BM_PastedChecklist(benchmark::State& state)
{
    scoring::Entries entries;
    entries.fill("  2.50e0 ");
    checkAndCompute(state, entries);
}
BENCHMARK(BM_PastedChecklist);

} // namespace

BENCHMARK_MAIN();
