// How many checklists the scoring can check and compute per second on one core: every entry
// checked, then every result formed, as one Compute press does.
#include "scoring/checklist.h"
#include "scoring/entryreading.h"

#include <benchmark/benchmark.h>

namespace {

void checkAndCompute(benchmark::State& state, const scoring::Entries& entries)
{
    for (auto _ : state) {
        bool accepted = true;
        for (const std::string& text : entries)
            accepted = accepted && scoring::checkEntry(text) == scoring::EntryCheck::Accepted;
        benchmark::DoNotOptimize(accepted);
        scoring::Results results = scoring::results(entries);
        benchmark::DoNotOptimize(results);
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
