// What one edit costs the outcome table, the branch-check panel and the marks in the main
// window, at 250 real nodes: the exact values computed again, the table model reset, the marks
// found and the labels with their marks painted again, until the window is idle.
//
// Budget: within the edit view's frame of 16 ms.
#include "bench_trees.h"
#include "main_window_bench.h"

#include "app/frm_main.h"
#include "app/outcomes/outcome_panel.h"
#include "app/outcomes/outcome_tracker.h"
#include "core/model/document_writer.h"
#include "view/diagram_canvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace zkr;
using bench::untilIdle;

void outcomesAfterAnEdit(benchmark::State &state)
{
    bench::MainWindowBench bench;
    FrmMain &window = bench.window;
    DiagramDocument &document = bench.document;
    if (window.outcomePanel()->isHidden())
        window.commands().run("mnuViewOutcomes");
    // 254 real nodes; a third of the groups do not add up, so there are marks to place.
    document = bench::binaryTree(7, "1/3");
    for (int i = 1; i <= document.nodeCount(); i += 2)
        document.node(i).denominator = i % 3 == 0 ? "3" : "2";
    for (int i = 2; i <= document.nodeCount(); i += 2)
        document.node(i).value = "0.5";
    for (DiagramNode &node : document.nodes) {
        if (node.kind == ProbabilityKind::Decimal)
            node.denominator.clear();
    }
    window.diagDraw(RenderMode::EditView);
    untilIdle();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        window.outcomes().documentChanged();
        untilIdle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["nodes"] = document.nodeCount();
    state.counters["groups_off"] = double(window.outcomes().problems().size());
}
BENCHMARK(outcomesAfterAnEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

// The tracker alone following Add Node and Remove Node of one leaf, in turn, through the
// writer; with the outcome table (second argument 1) or without (0). Budget: a small part of
// the edit's frame (16 ms at 2,046 nodes, 33 ms at 32,766).
// `newNode` is where the added node stands.
void timeTreeOperations(benchmark::State &state, DiagramDocument document, int parent, int newNode)
{
    DocumentWriter writer(document);
    OutcomeTracker tracker(document);
    tracker.setTableWanted(state.range(1) != 0);
    tracker.follow(writer);
    for (auto _ : state) {
        const bool added = writer.addNode(parent).changed;
        const bool removed = writer.removeNode(newNode).changed;
        if (!added || !removed)
            state.SkipWithError("the tree did not change");
    }
    state.counters["nodes"] = document.nodeCount();
    state.counters["groups_off"] = double(tracker.problems().size());
    state.counters["rows"] = double(tracker.table().rows.size());
}

// A leaf more below the last parent of a full binary tree of 2 + 4 + ... + 2^levels nodes.
void outcomesAfterATreeOperation(benchmark::State &state)
{
    DiagramDocument document = bench::binaryTree(int(state.range(0)));
    const int parent = document.nodes.back().parent;
    const int added = document.nodeCount() + 1;
    timeTreeOperations(state, std::move(document), parent, added);
}
BENCHMARK(outcomesAfterATreeOperation)->ArgsProduct({{10, 14}, {0, 1}})->Unit(benchmark::kMillisecond);

// A top-level branch more beside as many as the argument, each with a chain of two below it, all
// 0.5: one group off with every top-level branch in it.
void outcomesAfterATreeOperationBroad(benchmark::State &state)
{
    const int branches = int(state.range(0));
    timeTreeOperations(state, bench::broadTree(branches, 3), 0, branches + 1);
}
BENCHMARK(outcomesAfterATreeOperationBroad)->ArgsProduct({{682, 10921}, {0, 1}})->Unit(benchmark::kMillisecond);

// A node more at the end of a chain of as many nodes as the argument, all 1/2 as the window's
// benchmark has it: a level more, and every group off.
void outcomesAfterATreeOperationChain(benchmark::State &state)
{
    const int length = int(state.range(0));
    timeTreeOperations(state, bench::chainTree(length, "1/2"), length, length + 1);
}
BENCHMARK(outcomesAfterATreeOperationChain)->ArgsProduct({{2046, 32766}, {0, 1}})->Unit(benchmark::kMillisecond);

// The tracker, with the outcome table (second argument 1) or without (0), following whole
// documents put back in turn, `first` and then `second`, each copied before the clock runs.
void timeReplacing(benchmark::State &state, const DiagramDocument &first, const DiagramDocument &second)
{
    DiagramDocument document = second;
    DocumentWriter writer(document);
    OutcomeTracker tracker(document);
    tracker.setTableWanted(state.range(1) != 0);
    tracker.follow(writer);
    bool atFirst = false;
    for (auto _ : state) {
        state.PauseTiming();
        DiagramDocument next = atFirst ? second : first;
        state.ResumeTiming();
        writer.replace(std::move(next));
        atFirst = !atFirst;
    }
    state.counters["nodes"] = document.nodeCount();
    state.counters["groups_off"] = double(tracker.problems().size());
    state.counters["rows"] = double(tracker.table().rows.size());
}

// Undo and redo of an Add Node as the window gives them: the whole document without the added
// leaf and with it.
void outcomesAfterUndoAndRedo(benchmark::State &state)
{
    const DiagramDocument before = bench::binaryTree(int(state.range(0)));
    DiagramDocument after = before;
    DocumentWriter writer(after);
    if (!writer.addNode(after.nodes.back().parent).changed)
        state.SkipWithError("the tree did not change");
    timeReplacing(state, before, after);
}
BENCHMARK(outcomesAfterUndoAndRedo)->ArgsProduct({{10, 14}, {0, 1}})->Unit(benchmark::kMillisecond);

// A new document of the same shape with other texts (New from Experiment, Open), in turn: no
// node is kept, every factor and group is worked out.
void outcomesOfANewDocument(benchmark::State &state)
{
    const int levels = int(state.range(0));
    timeReplacing(state, bench::binaryTree(levels, "1/3"), bench::binaryTree(levels));
}
BENCHMARK(outcomesOfANewDocument)->ArgsProduct({{10, 14}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
