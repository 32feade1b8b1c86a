// Exact path products, branch sums and the outcome table on large trees with mixed fraction
// and decimal labels.
//
// Budgets: the exact products and sums of a 2,000-node tree within 5 ms, of a 32,767-node tree
// within 100 ms.

#include "bench_trees.h"

#include "core/model/branch_sums.h"
#include "core/model/exact_value.h"
#include "core/model/outcome_table.h"

#include <benchmark/benchmark.h>

namespace zkr::bench {
namespace {

const std::vector<std::string> kLabels = {"1/3", "2/7", "0.35", "5/12", "0.125", "3/8",
                                          "0.6", "1/9999", "0.05", "4/9", "11/13", "0.999"};

const DiagramDocument &tree(int size)
{
    static const DiagramDocument small = randomTree(2000, kLabels, 38);
    static const DiagramDocument large = randomTree(32767, kLabels, 38);
    return size == 0 ? small : large;
}

void counters(benchmark::State &state, const DiagramDocument &document)
{
    state.counters["nodes"] = document.nodeCount();
}

void ExactProducts(benchmark::State &state)
{
    const DiagramDocument &document = tree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(exactPathProbabilities(document));
    counters(state, document);
}
BENCHMARK(ExactProducts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What an edit costs the table and the marks: products, group sums, the table with its total.
void ProductsSumsAndTable(benchmark::State &state)
{
    const DiagramDocument &document = tree(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<ExactValue> factors = exactBranchFactors(document);
        benchmark::DoNotOptimize(branchSumProblems(document, factors));
        benchmark::DoNotOptimize(outcomeTable(document, exactPathProbabilities(document, factors)));
    }
    counters(state, document);
}
BENCHMARK(ProductsSumsAndTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkr::bench
