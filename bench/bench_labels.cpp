// Placing the labels of a redraw: every caption measured, every probability at its branch's
// middle or slid to the nearest free place. Budget: 2,000 real nodes within 10 ms.
#include "../tests/support/diagrams.h"
#include "bench_trees.h"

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
