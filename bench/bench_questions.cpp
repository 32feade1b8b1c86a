// The questions on large trees: an event chosen by captions with its working, and the reversed
// tree and two-way table of a wide two-level tree.
//
// Budgets: an event and its working on a 32,766-node tree within 100 ms; the reverse of a
// 100 x 100 two-level tree within 100 ms.

#include "bench_trees.h"

#include "core/analysis/event_expression.h"
#include "core/analysis/event_probability.h"
#include "core/analysis/reversed_tree.h"
#include "core/analysis/two_way_table.h"

#include <benchmark/benchmark.h>

namespace zkr::bench {
namespace {

// Coin tosses: Heads and Tails at every level.
DiagramDocument tosses(int levels)
{
    DiagramDocument document = binaryTree(levels, "1/2");
    for (int i = 1; i <= document.nodeCount(); ++i)
        document.node(i).caption = i % 2 == 1 ? "Heads" : "Tails";
    return document;
}

// first x second real nodes, the second-level captions shared between the groups.
DiagramDocument wideTwoLevel(int first, int second)
{
    DiagramDocument document = emptyDiagram();
    for (int i = 0; i < first; ++i) {
        document.nodes.push_back(node(0, false, "1/" + std::to_string(first)));
        document.nodes.back().caption = "E" + std::to_string(i);
    }
    for (int i = 0; i < first; ++i) {
        for (int j = 0; j < second; ++j) {
            document.nodes.push_back(node(i + 1, false, std::to_string(j % 7 + 1) + "/" + std::to_string(7 * second)));
            document.nodes.back().caption = "C" + std::to_string(j);
        }
    }
    const int last = document.nodeCount();
    for (int parent = first + 1; parent <= last; ++parent)
        document.nodes.push_back(node(parent, true));
    return document;
}

void EventWithWorking(benchmark::State &state)
{
    const DiagramDocument document = tosses(static_cast<int>(state.range(0)));
    const EventExpression expression = *parseEventExpression("Heads@1 and not Heads@2 or Tails@3").expression;
    for (auto _ : state) {
        const OutcomeEvent event = evaluate(document, expression);
        benchmark::DoNotOptimize(workingText(eventWorking(document, event), "A"));
    }
    state.counters["nodes"] = document.nodeCount();
}
BENCHMARK(EventWithWorking)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

void ReverseAndTable(benchmark::State &state)
{
    const DiagramDocument document = wideTwoLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(reverseTree(document));
        benchmark::DoNotOptimize(twoWayTable(document));
    }
    state.counters["nodes"] = document.nodeCount();
}
BENCHMARK(ReverseAndTable)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkr::bench
