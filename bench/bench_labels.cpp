// Placing the labels of a redraw: every caption measured, every probability at its branch's
// middle or slid to the nearest free place. Budget: 2,000 real nodes within 10 ms.
#include "../tests/support/diagrams.h"
#include "bench_trees.h"

#include "core/render/fit_size.h"
#include "core/render/label_probe.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zkr;

constexpr TwipsPerPixel kTpp{15, 15};

// A full binary tree of 2,046 real nodes with captions and fractions, at a size: the default
// 500 x 500 (nearly every label collides and searches its whole branch), and the largest
// canvas 1198 x 1200 (many collide, most find a place).
DiagramDocument crowdedTree(int pixels)
{
    DiagramDocument doc = test::binaryTree(10);
    doc.width = pixels * 15;
    doc.height = pixels * 15;
    return doc;
}

// One layout an iteration; the number of labels it holds.
std::size_t layOutEach(benchmark::State &state, const DiagramDocument &doc)
{
    LabelProbe probe(kTpp);
    std::size_t labels = 0;
    for (auto _ : state) {
        const LabelLayout layout = probe.layOut(doc);
        labels = layout.labels().size();
        benchmark::DoNotOptimize(layout.probabilityCentre(1));
    }
    return labels;
}

void PlaceLabels(benchmark::State &state)
{
    const DiagramDocument doc = crowdedTree(int(state.range(0)));
    const std::size_t labels = layOutEach(state, doc);
    state.SetLabel(std::to_string(doc.nodeCount()) + " nodes, " + std::to_string(labels) + " labels at " +
                   std::to_string(state.range(0)) + " px");
}
BENCHMARK(PlaceLabels)->Arg(500)->Arg(1198)->Unit(benchmark::kMillisecond);

// The check behind the fit command and the tests: placement, then every label against the
// others and the edges.
void CrowdedLabels(benchmark::State &state)
{
    const DiagramDocument doc = crowdedTree(int(state.range(0)));
    LabelProbe probe(kTpp);
    for (auto _ : state)
        benchmark::DoNotOptimize(probe.crowded(doc));
}
BENCHMARK(CrowdedLabels)->Arg(500)->Arg(1198)->Unit(benchmark::kMillisecond);

void fitSize(benchmark::State &state, const DiagramDocument &doc, RenderOptions options = {})
{
    std::optional<PixelSize> size;
    for (auto _ : state) {
        size = fitSizeToLabels(doc, kTpp, {1198, 1200}, options);
        benchmark::DoNotOptimize(size);
    }
    state.SetLabel(std::to_string(doc.nodeCount()) + " nodes: "
                   + (size ? std::to_string(size->width) + " x " + std::to_string(size->height) : "no size fits"));
}

// "Fit Size to Labels" on full binary trees of a depth: a search over sizes from 500 x 500 to the
// largest canvas, each size checked as CrowdedLabels checks it. 62 nodes fit after some 200
// checks; 126 and 2,046 fit nowhere, which Grow to Fit meets after every edit of a large tree.
void FitSize(benchmark::State &state)
{
    fitSize(state, test::binaryTree(int(state.range(0))));
}
BENCHMARK(FitSize)->Arg(5)->Arg(6)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// The same with the path probabilities after the leaves, which take room of their own.
void FitSizeWithPathEnds(benchmark::State &state)
{
    RenderOptions options;
    options.pathEnds = PathEnds::Fractions;
    fitSize(state, test::binaryTree(int(state.range(0))), options);
}
BENCHMARK(FitSizeWithPathEnds)->Arg(5)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// A chain of nodes, each the only child of the one before.
DiagramDocument chainOf(int length)
{
    DiagramDocument doc = test::binaryTree(1);
    doc.nodes.resize(std::size_t(length), doc.nodes[0]);
    for (int i = 1; i <= doc.nodeCount(); ++i)
        doc.node(i).parent = i - 1;
    return doc;
}

// The same on a chain.
void FitSizeChain(benchmark::State &state)
{
    fitSize(state, chainOf(int(state.range(0))));
}
BENCHMARK(FitSizeChain)->Arg(2047)->Arg(32767)->Unit(benchmark::kMillisecond);

// "Grow to Fit" as it follows every tree operation, from the size the tree has: on the trees that
// fit nowhere it answers from the captions at the largest size alone.
void growToFit(benchmark::State &state, const DiagramDocument &doc)
{
    const PixelSize now{int(doc.width / kTpp.x), int(doc.height / kTpp.y)};
    std::optional<PixelSize> size;
    for (auto _ : state) {
        size = grownSize(doc, kTpp, {1198, 1200}, {}, now);
        benchmark::DoNotOptimize(size);
    }
    state.SetLabel(std::to_string(doc.nodeCount()) + " nodes: "
                   + (size ? std::to_string(size->width) + " x " + std::to_string(size->height) : "stays"));
}

void GrowToFit(benchmark::State &state)
{
    growToFit(state, test::binaryTree(int(state.range(0))));
}
BENCHMARK(GrowToFit)->Arg(5)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

void GrowToFitChain(benchmark::State &state)
{
    growToFit(state, chainOf(int(state.range(0))));
}
BENCHMARK(GrowToFitChain)->Arg(2047)->Arg(32767)->Unit(benchmark::kMillisecond);

// The trees of the window benchmarks, 32,766 or 32,767 nodes on the 1180 x 1180 pixels they
// open at: 0 a full binary tree of 14 levels, 1 a fan of top-level branches, 2 a chain.
DiagramDocument largeTree(int shape)
{
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes = (shape == 0 ? bench::binaryTree(14) : shape == 1 ? bench::broadTree(32767, 1)
                                                                 : bench::chainTree(32767, "1/2"))
                    .nodes;
    for (DiagramNode &n : doc.nodes) {
        n.caption = "Outcome";
        n.kind = ProbabilityKind::Fraction;
        n.value = "1";
        n.denominator = "2";
    }
    doc.width = 1180 * 15;
    doc.height = 1180 * 15;
    return doc;
}

const char *const kShapes[] = {"binary", "fan", "chain"};

// Every redraw of either view lays out all labels once.
void LayOutLarge(benchmark::State &state)
{
    const DiagramDocument doc = largeTree(int(state.range(0)));
    const std::size_t labels = layOutEach(state, doc);
    state.SetLabel(std::string(kShapes[state.range(0)]) + ", " + std::to_string(doc.nodeCount()) + " nodes, " +
                   std::to_string(labels) + " labels");
}
BENCHMARK(LayOutLarge)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The check alone, on a layout made once.
void CrowdedLarge(benchmark::State &state)
{
    const DiagramDocument doc = largeTree(int(state.range(0)));
    LabelProbe probe(kTpp);
    const LabelLayout layout = probe.layOut(doc);
    std::size_t crowded = 0;
    for (auto _ : state)
        crowded = crowdedLabels(layout, doc).size();
    state.SetLabel(std::string(kShapes[state.range(0)]) + ", " + std::to_string(crowded) + " of " +
                   std::to_string(layout.labels().size()) + " labels crowded");
}
BENCHMARK(CrowdedLarge)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
