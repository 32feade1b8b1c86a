// All node positions of one redraw. Budget: a 32,767-node tree within 5 ms.

#include "bench_trees.h"

#include "core/render/geometry.h"

#include <benchmark/benchmark.h>

namespace zkr::bench {
namespace {

const DiagramDocument &positionTree(int which)
{
    static const DiagramDocument binary = binaryTree(14);
    static const DiagramDocument random = randomTree(kMaxNodes, {"0.5"}, 31);
    static const DiagramDocument chain = chainTree(kMaxNodes);
    static const DiagramDocument broad = broadTree(10922, 3);
    const DiagramDocument *trees[] = {&binary, &random, &chain, &broad};
    return *trees[which];
}

const char *positionTreeName(int which)
{
    static const char *names[] = {"binary tree", "random tree", "chain", "broad tree"};
    return names[which];
}

void NodePositions(benchmark::State &state)
{
    const DiagramDocument &document = positionTree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nodePositions(document));
    state.SetLabel(std::string(positionTreeName(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(document.nodeCount()) + " nodes");
}
BENCHMARK(NodePositions)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One position, as an editor asks for its node's place, of the root (its whole tree).
void NodeYOfTheRoot(benchmark::State &state)
{
    const DiagramDocument &document = positionTree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nodeY(document, 0));
    state.SetLabel(positionTreeName(static_cast<int>(state.range(0))));
}
BENCHMARK(NodeYOfTheRoot)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkr::bench
