// The tree operations and the path probabilities on large trees.
//
// Budgets: one addNode or removeNode anywhere in a 16,000-node tree within 20 ms, and so one
// paste of a branch; all path probabilities of a 32,767-node tree within 5 ms.

#include "bench_trees.h"

#include "core/model/branch.h"
#include "core/model/probability.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace zkr::bench {
namespace {

// The 16,000-node trees of the editing budget.
enum Shape { Random, Deep, Broad };

const DiagramDocument &editingTree(Shape shape)
{
    // The three trees are built together on the first call and then shared, because the library
    // may enter a benchmark function several times while it settles the iteration count. Callers
    // get a const reference and must copy a tree before editing it.
    static const DiagramDocument random = randomTree(16000, {"0.5", "1/3", "0.25"}, 31);
    static const DiagramDocument deep = [] {
        // Two chains of 8,000 levels.
        DiagramDocument document = emptyDiagram();
        document.nodes.push_back(node(0, false, "0.5"));
        document.nodes.push_back(node(0, false, "0.5"));
        // Level n adds nodes 2n + 1 and 2n + 2 below 2n - 1 and 2n: level 1 adds 3 and 4 below 1
        // and 2. The last pass, 7999, adds 15999 and 16000, which makes 16,000 nodes in all.
        for (int level = 1; level < 8000; ++level) {
            document.nodes.push_back(node(2 * level - 1, false, "1"));
            document.nodes.push_back(node(2 * level, false, "1"));
        }
        return document;
    }();
    // 5,333 branches of three nodes give 15,999 nodes, the nearest this shape comes to 16,000
    // without passing it.
    static const DiagramDocument broad = broadTree(5333, 3);
    return shape == Random ? random : shape == Deep ? deep : broad;
}

// Where in the tree: 0 the first top-level node, 1 a real node half way down the table, 2 the
// last real node (at the deepest level: addNode opens a new level), 3 the root.
int placeIn(const DiagramDocument &document, int place)
{
    switch (place) {
    case 0: return 1;
    case 1: {
        // Walks back from the middle until it meets a node that is not a dummy; in the deep tree
        // that is node 8000 at once.
        for (int i = document.nodeCount() / 2; i >= 1; --i) {
            if (!document.node(i).dummy)
                return i;
        }
        return 1;
    }
    case 2: {
        for (int i = document.nodeCount(); i >= 1; --i) {
            if (!document.node(i).dummy)
                return i;
        }
        return 1;
    }
    // Index 0 stands for the root, which has no entry in the node table.
    default: return 0;
    }
}

const char *placeName(int place)
{
    static const char *names[] = {"first", "middle", "last", "root"};
    return names[place];
}

const char *shapeName(int shape)
{
    static const char *names[] = {"random", "deep", "broad"};
    return names[shape];
}

template <bool Add>
void editOnce(benchmark::State &state)
{
    const DiagramDocument &base = editingTree(static_cast<Shape>(state.range(0)));
    // Found once on the base tree; it stays valid because each pass edits an identical copy.
    const int index = placeIn(base, static_cast<int>(state.range(1)));
    DiagramDocument document;
    for (auto _ : state) {
        state.PauseTiming();
        // An edit changes its document, so each pass needs a fresh copy. Without it the tree would
        // grow or shrink from pass to pass; the copying itself is kept off the clock.
        document = base;
        state.ResumeTiming();
        // Constructing the editor is inside the timed part, so its cost counts towards the edit.
        TreeEditor editor(document);
        benchmark::DoNotOptimize(Add ? editor.addNode(index) : editor.removeNode(index));
    }
    // After the loop the document still holds the last edit's result, so the label can show the
    // node count before and after.
    state.SetLabel(std::string(shapeName(static_cast<int>(state.range(0)))) + ", " +
                   placeName(static_cast<int>(state.range(1))) + ", " +
                   std::to_string(base.nodeCount()) + " -> " + std::to_string(document.nodeCount()) +
                   " nodes");
}

// Plain functions around the template, so that the results are listed under these two names.
void AddNode(benchmark::State &state) { editOnce<true>(state); }
void RemoveNode(benchmark::State &state) { editOnce<false>(state); }

void editingCases(benchmark::internal::Benchmark *benchmark, int places)
{
    // Registers each shape with each place, in the order in which editOnce reads range(0) and
    // range(1). Four places give 12 cases, three give 9.
    for (int shape = Random; shape <= Broad; ++shape) {
        for (int place = 0; place < places; ++place)
            benchmark->Args({shape, place});
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(AddNode)->Apply([](auto *b) { editingCases(b, 4); });
// Three places leave out the root, so only nodes with an entry in the table are removed.
BENCHMARK(RemoveNode)->Apply([](auto *b) { editingCases(b, 3); });

// Paste Branch: the first top-level node's branch copied and grafted below the root, up to the
// node limit (the deep tree's branch is half of it).
void PasteBranch(benchmark::State &state)
{
    const DiagramDocument &base = editingTree(static_cast<Shape>(state.range(0)));
    const Branch branch = copyBranch(base, 1);
    DiagramDocument document;
    for (auto _ : state) {
        state.PauseTiming();
        document = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(TreeEditor(document).graftBranches({{0, branch}}));
    }
    state.SetLabel(std::string(shapeName(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(branch.size()) + " nodes pasted, " + std::to_string(base.nodeCount()) +
                   " -> " + std::to_string(document.nodeCount()) + " nodes");
}
BENCHMARK(PasteBranch)->DenseRange(Random, Broad)->Unit(benchmark::kMillisecond);

// ---- Path probabilities --------------------------------------------------------------------

const DiagramDocument &probabilityTree(int which)
{
    static const DiagramDocument binary = binaryTree(14, "1/2");
    static const DiagramDocument random =
        randomTree(kMaxNodes, {"0.3", "1/3", "0.25", "2/7", "0.5", "1/6", "0.15"}, 31);
    static const DiagramDocument chainOfOnes = [] {
        DiagramDocument document = chainTree(kMaxNodes, "1");
        // The kind must change along with the two texts, since chainTree made this node a decimal.
        // With ones below it, the product stays 3/16 = 0.1875 at every depth.
        document.node(1).value = "3";  // 3/16 at the top: every path a tie to round
        document.node(1).denominator = "16";
        document.node(1).kind = ProbabilityKind::Fraction;
        return document;
    }();
    // The product halves at each level; by level 1075 it is too small for a double and rounds to
    // zero.
    static const DiagramDocument chainOfHalves = chainTree(kMaxNodes, "1/2");
    static const DiagramDocument chainOfThirds = chainTree(kMaxNodes, "1/3");
    // The product doubles at each level; at level 1024 it is beyond the largest double.
    static const DiagramDocument chainOfTwos = chainTree(kMaxNodes, "2");
    // The order must match probabilityTreeName and the ranges registered below; the index is not
    // checked.
    const DiagramDocument *trees[] = {&binary, &random, &chainOfOnes, &chainOfHalves, &chainOfThirds,
                                      &chainOfTwos};
    return *trees[which];
}

const char *probabilityTreeName(int which)
{
    static const char *names[] = {"binary tree of halves", "random tree of decimals and fractions",
                                  "chain of ones below 3/16", "chain of halves (underflows)",
                                  "chain of thirds (underflows)", "chain of twos (overflows)"};
    return names[which];
}

void PathProbabilities(benchmark::State &state)
{
    const DiagramDocument &document = probabilityTree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pathProbabilities(document));
    state.SetLabel(std::string(probabilityTreeName(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(document.nodeCount()) + " nodes");
}
BENCHMARK(PathProbabilities)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One node's path probability, as the node menu asks for it, at the deepest node.
void PathProbabilityOfOneNode(benchmark::State &state)
{
    const DiagramDocument &document = probabilityTree(static_cast<int>(state.range(0)));
    // Nodes are numbered from 1 in level order, so the count is also the index of a node on the
    // deepest level.
    for (auto _ : state)
        benchmark::DoNotOptimize(pathProbability(document, document.nodeCount()));
    state.SetLabel(probabilityTreeName(static_cast<int>(state.range(0))));
}
// Covers just the first three trees: the path is 14 nodes long in the binary tree and runs through
// every node in the chain.
BENCHMARK(PathProbabilityOfOneNode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zkr::bench
