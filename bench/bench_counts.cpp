// Counts out of N on a large tree, and the counts of a frequency tree read back from its
// fractions; then, in the main window, one count typed in the Type Counts mode at 254 real
// nodes until the window is idle again (the fractions written, the undo point, the redraw).
//
// Budgets: the products and the counts of a 32,766-node tree within 100 ms; a typed count
// within the edit view's frame of 16 ms.

#include "bench_trees.h"
#include "main_window_bench.h"

#include "app/counts/count_parts.h"
#include "app/frm_main.h"
#include "core/analysis/natural_frequencies.h"
#include "view/diagram_canvas.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace zkr::bench {
namespace {

// Thirds and decimals, so that the counts are fractions of every size.
DiagramDocument mixedTree(int levels)
{
    DiagramDocument document = binaryTree(levels, "1/3");
    for (int i = 2; i <= document.nodeCount(); i += 2) {
        document.node(i).kind = ProbabilityKind::Decimal;
        document.node(i).value = "0.35";
        document.node(i).denominator.clear();
    }
    return document;
}

void countsOutOfN(benchmark::State &state)
{
    const DiagramDocument document = mixedTree(14);
    for (auto _ : state) {
        const std::vector<ExactValue> counts = expectedCounts(exactPathProbabilities(document), 1000);
        std::size_t marked = 0;
        for (const ExactValue &count : counts)
            marked += countText(count).back() == '*';
        benchmark::DoNotOptimize(marked);
    }
    state.counters["nodes"] = document.nodeCount();
}
BENCHMARK(countsOutOfN)->Unit(benchmark::kMillisecond);

void smallestWholeNOfALargeTree(benchmark::State &state)
{
    const DiagramDocument document = mixedTree(14);
    for (auto _ : state)
        benchmark::DoNotOptimize(smallestWholeN(document, exactPathProbabilities(document)));
    state.counters["nodes"] = document.nodeCount();
}
BENCHMARK(smallestWholeNOfALargeTree)->Unit(benchmark::kMillisecond);

// A frequency tree of 32,766 nodes: every branch its count over its parent's count.
void frequencyCountsOfALargeTree(benchmark::State &state)
{
    DiagramDocument document = binaryTree(14, "");
    std::vector<long long> count(std::size_t(document.nodeCount()) + 1, 0);
    count[0] = 1LL << 20;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        const long long parent = count[std::size_t(document.node(i).parent)];
        count[std::size_t(i)] = i % 2 == 1 ? parent / 2 + 1 : parent / 2 - 1;
        document.node(i).kind = ProbabilityKind::Fraction;
        document.node(i).value = std::to_string(count[std::size_t(i)]);
        document.node(i).denominator = std::to_string(parent);
    }
    for (auto _ : state) {
        const std::vector<ExactValue> counts = frequencyCounts(document);
        benchmark::DoNotOptimize(countFlags(document, counts).any());
    }
    state.counters["nodes"] = document.nodeCount();
}
BENCHMARK(frequencyCountsOfALargeTree)->Unit(benchmark::kMillisecond);

void typedCountInTheWindow(benchmark::State &state)
{
    MainWindowBench bench;
    FrmMain &window = bench.window;
    DiagramDocument &document = bench.document;
    // 254 real nodes, typed as counts from a root of 1,000.
    document = binaryTree(7, "");
    if (!window.menubarItemStateGet("mnuTypeCounts"))
        window.commands().run("mnuTypeCounts");
    window.diagDraw(RenderMode::EditView);
    untilIdle();
    CountParts &counts = *window.countParts();
    counts.editCount(0);
    counts.countEditor()->setText("1000");
    counts.commitCount();
    untilIdle();
    int typed = 0;
    for (auto _ : state) {
        // A count in the middle of the tree: its own branch and its two children change.
        counts.editCount(5);
        counts.countEditor()->setText(QString::number(100 + typed++ % 50));
        QElapsedTimer timer;
        timer.start();
        counts.commitCount();
        untilIdle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["nodes"] = document.nodeCount();
    if (window.menubarItemStateGet("mnuTypeCounts"))
        window.commands().run("mnuTypeCounts");
}
BENCHMARK(typedCountInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkr::bench
