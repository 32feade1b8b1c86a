// Placing the labels of a redraw: every caption measured, every probability at its branch's
// middle or slid to the nearest free place. Budget: 2,000 real nodes within 10 ms.
#include "../tests/support/diagrams.h"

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

void PlaceLabels(benchmark::State &state)
{
    const DiagramDocument doc = crowdedTree(int(state.range(0)));
    LabelProbe probe(kTpp);
    std::size_t labels = 0;
    for (auto _ : state) {
        const LabelLayout layout = probe.layOut(doc);
        labels = layout.labels().size();
        benchmark::DoNotOptimize(layout.probabilityCentre(1));
    }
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

// The same on a chain of nodes, each the only child of the one before.
void FitSizeChain(benchmark::State &state)
{
    DiagramDocument doc = test::binaryTree(1);
    doc.nodes.resize(std::size_t(state.range(0)), doc.nodes[0]);
    for (int i = 1; i <= doc.nodeCount(); ++i)
        doc.node(i).parent = i - 1;
    fitSize(state, doc);
}
BENCHMARK(FitSizeChain)->Arg(2047)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
