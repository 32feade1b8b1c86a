// The main window as a user meets it: opening a file, one Add Node or Remove Node through the
// node menu, Undo and Redo (Ctrl+Z, Ctrl+Y) of an Add Node, one typed character and one Tab, a
// tree made by New from Experiment, each timed until the window is idle again (its repaints
// done).
// Run it in a real window: bench/window_bench.sh starts Xvfb with a window manager and runs
// this on the xcb platform; offscreen it measures less than the screen costs.
//
// The trees are full binary trees written by zkr_write_tree (captions "Outcome", fractions
// 1/2). Counters: nodes, and the resident memory per node beyond the empty program.
#include "app/experiment/experiment_commands.h"
#include "app/frm_main.h"
#include "core/render/font_substitutes.h"
#include "document/document_commands.h"
#include "view/control_properties.h"
#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using namespace zkr;

double residentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Runs the event loop until it has nothing left to do, twice: the repaints that a change
// asks for are posted, and they post the flush of the window.
void untilIdle()
{
    for (int i = 0; i < 2; ++i) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// One main window for the whole run, shown as the program shows it, with the empty document.
struct Window {
    QTemporaryDir folder;
    AppState state;
    DiagramDocument document;
    std::unique_ptr<FrmMain> window;
    double emptyProgram = 0;

    Window()
    {
        state.tempFolder = (folder.path() + "/ZKR/").toStdString();
        state.docSaved = true;
        window = std::make_unique<FrmMain>(state, document);
        window->load();
        window->showMaximized();
        (void)QTest::qWaitForWindowExposed(window.get());
        window->startDocument("");
        untilIdle();
        emptyProgram = residentBytes();
    }

    // A tree written by zkr_write_tree: "binary" with `size` levels, "chain" or "broad" of
    // `size` nodes.
    std::string treeFile(const QString &shape, int size)
    {
        const QString path = folder.path() + QStringLiteral("/%1%2.zkr").arg(shape).arg(size);
        if (!QFile::exists(path))
            QProcess::execute(QStringLiteral(ZKR_WRITE_TREE), {shape, QString::number(size), path});
        return path.toStdString();
    }

    std::string treeFile(int levels) { return treeFile(QStringLiteral("binary"), levels); }

    bool open(const std::string &path)
    {
        state.docSaved = true;
        return window->documents().openDiag2(path, false, false);
    }

    bool open(int levels) { return open(treeFile(levels)); }
};

std::unique_ptr<Window> g_window;

Window &shownWindow()
{
    if (!g_window)
        g_window = std::make_unique<Window>();
    return *g_window;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void timeOpening(benchmark::State &state, const std::string &path)
{
    Window &w = shownWindow();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!w.open(path))
            state.SkipWithError("the file did not open");
        untilIdle();
        state.SetIterationTime(seconds(timer));
    }
    untilIdle();
    state.counters["nodes"] = w.document.nodeCount();
    state.counters["KB_per_node"] = (residentBytes() - w.emptyProgram) / 1024 / w.document.nodeCount();
}

void openFile(benchmark::State &state)
{
    timeOpening(state, shownWindow().treeFile(int(state.range(0))));
}

// The other shapes the format allows at its largest: one long chain, and every node a
// top-level branch with its caption and probability.
void openChain(benchmark::State &state)
{
    timeOpening(state, shownWindow().treeFile(QStringLiteral("chain"), int(state.range(0))));
}

void openBroad(benchmark::State &state)
{
    timeOpening(state, shownWindow().treeFile(QStringLiteral("broad"), int(state.range(0))));
}

// The caption editor of the first node whose children are leaves: Add Node gives it a third
// child on the deepest level, the one change that fits in a full tree of 32,766 nodes.
QWidget *captionOfLastParent(Window &w, int levels)
{
    const int index = (1 << (levels - 1)) - 1;
    return w.window->canvas().editorByTag(w.window->canvas().capText(),
                                           QString::number(index) + QLatin1Char('S'));
}

// The node menu of the node whose caption editor is given, opened by a click on its button,
// and the item of `key` chosen: the time from the menu shown until the window is idle again,
// or a negative time when there was no menu.
double chooseFromNodeMenu(QWidget *editor, Qt::Key key)
{
    QWidget *button = editor ? editor->findChild<QWidget *>(QStringLiteral("Label1")) : nullptr;
    if (!button)
        return -1;
    invokeControlMethod(editor, "MenuShow");
    QElapsedTimer timer;
    // The menu is open once the click has shown it; choosing its item is the edit.
    QTimer::singleShot(0, [&timer, key] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            timer.start();
            QTest::keyClick(menu, key);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    untilIdle();
    return timer.isValid() ? seconds(timer) : -1;
}

// Add Node from the node menu of a caption, in the tree `open` opens anew before each time;
// `editorOf` finds the caption's editor from the node count.
template <class Open, class Editor>
void timeAddNode(benchmark::State &state, Window &w, Open open, Editor editorOf)
{
    for (auto _ : state) {
        open();
        untilIdle();
        const int before = w.document.nodeCount();
        const double time = chooseFromNodeMenu(editorOf(before), Qt::Key_A);
        if (time < 0) {
            state.SkipWithError("no node menu");
            break;
        }
        state.SetIterationTime(time);
        if (w.document.nodeCount() != before + 1)
            state.SkipWithError("Add Node did not add one node");
    }
    untilIdle();
    state.counters["nodes"] = w.document.nodeCount();
    // After edits too: what an edit keeps for the next one counts against the memory a node.
    state.counters["KB_per_node"] = (residentBytes() - w.emptyProgram) / 1024 / w.document.nodeCount();
}

void addNode(benchmark::State &state)
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    timeAddNode(state, w, [&] { w.open(levels); }, [&](int) { return captionOfLastParent(w, levels); });
}

// Remove Node on the first leaf of the deepest level: it has a sibling, so it goes alone.
void removeNode(benchmark::State &state)
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    const int leaf = (1 << levels) - 1;
    for (auto _ : state) {
        w.open(levels);
        untilIdle();
        const int before = w.document.nodeCount();
        QWidget *editor = w.window->canvas().editorByTag(w.window->canvas().capText(),
                                                         QString::number(leaf) + QLatin1Char('S'));
        const double time = chooseFromNodeMenu(editor, Qt::Key_R);
        if (time < 0) {
            state.SkipWithError("no node menu");
            break;
        }
        state.SetIterationTime(time);
        if (w.document.nodeCount() != before - 1)
            state.SkipWithError("Remove Node did not remove one node");
    }
    state.counters["nodes"] = w.document.nodeCount();
}

// Ctrl+Z or Ctrl+Y pressed where the focus is, as a user presses them after an edit, until
// the window is idle again: its time, and whether it left `nodes` nodes.
double pressShortcut(Window &w, Qt::Key key, int nodes, bool &asExpected)
{
    QWidget *focus = QApplication::focusWidget();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(focus ? focus : w.window.get(), key, Qt::ControlModifier);
    untilIdle();
    const double time = seconds(timer);
    asExpected = w.document.nodeCount() == nodes;
    return time;
}

// One Add Node after opening, then undone and redone in turn; `timeUndo` picks which of the
// two is timed. Each is checked by the number of nodes it leaves.
void undoOrRedo(benchmark::State &state, bool timeUndo)
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    w.open(levels);
    untilIdle();
    const int opened = w.document.nodeCount();
    if (chooseFromNodeMenu(captionOfLastParent(w, levels), Qt::Key_A) < 0 || w.document.nodeCount() != opened + 1) {
        state.SkipWithError("Add Node did not add one node");
        return;
    }
    for (auto _ : state) {
        bool undone = false, redone = false;
        const double undoTime = pressShortcut(w, Qt::Key_Z, opened, undone);
        const double redoTime = pressShortcut(w, Qt::Key_Y, opened + 1, redone);
        state.SetIterationTime(timeUndo ? undoTime : redoTime);
        if (!undone || !redone) {
            state.SkipWithError(undone ? "Redo did not give back the added node" : "Undo did not take back the added node");
            break;
        }
    }
    state.counters["nodes"] = w.document.nodeCount();
}

void undo(benchmark::State &state)
{
    undoOrRedo(state, true);
}

void redo(benchmark::State &state)
{
    undoOrRedo(state, false);
}

QLineEdit *focusedCaption(QWidget *editor)
{
    auto *box = editor ? editor->findChild<QLineEdit *>() : nullptr;
    if (box) {
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
    }
    untilIdle();
    return box;
}

QLineEdit *focusedCaption(Window &w, int levels)
{
    return focusedCaption(captionOfLastParent(w, levels));
}

// Typing one character and taking it back in a focused caption, the character timed.
void timeTyping(benchmark::State &state, Window &w, QLineEdit *box)
{
    if (!box) {
        state.SkipWithError("no caption editor");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_X);
        untilIdle();
        state.SetIterationTime(seconds(timer));
        QTest::keyClick(box, Qt::Key_Backspace);
        untilIdle();
    }
    state.counters["nodes"] = w.document.nodeCount();
}

void typeCharacter(benchmark::State &state)
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    w.open(levels);
    untilIdle();
    timeTyping(state, w, focusedCaption(w, levels));
}

QWidget *captionOf(Window &w, int node)
{
    return w.window->canvas().editorByTag(w.window->canvas().capText(), QString::number(node) + QLatin1Char('S'));
}

// The other shapes at their largest: a character typed into the middle branch of the fan of
// 32,767 top-level branches, and Add Node at the end of a chain, which makes it 32,767 long.
void typeCharacterInBroad(benchmark::State &state)
{
    Window &w = shownWindow();
    const int size = int(state.range(0));
    w.open(w.treeFile(QStringLiteral("broad"), size));
    untilIdle();
    timeTyping(state, w, focusedCaption(captionOf(w, size / 2)));
}

void addNodeToChain(benchmark::State &state)
{
    Window &w = shownWindow();
    const std::string path = w.treeFile(QStringLiteral("chain"), int(state.range(0)));
    timeAddNode(state, w, [&] { w.open(path); }, [&](int nodes) { return captionOf(w, nodes); });
}

// A key typed into a probability (the numerator of the same node's fraction): the branches
// from its parent no longer add up, so each key also marks or clears that group. With a view
// command (`shown`), the view option it turns on for the run.
void typeProbabilityKey(benchmark::State &state, const char *shown = nullptr)
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    if (shown && !w.window->menubarItemStateGet(shown))
        w.window->commands().run(shown);
    if (shown && !w.window->menubarItemStateGet(shown)) {
        state.SkipWithError("the view option did not turn on");
        return;
    }
    w.open(levels);
    untilIdle();
    const int index = (1 << (levels - 1)) - 1;
    QWidget *editor = w.window->canvas().editorByTag(w.window->canvas().probText(),
                                                     QString::number(index) + QLatin1Char('T'));
    auto *box = editor ? editor->findChild<QLineEdit *>() : nullptr;
    if (!box) {
        state.SkipWithError("no probability editor");
        return;
    }
    box->setFocus(Qt::MouseFocusReason);
    box->end(false);
    untilIdle();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_1);
        untilIdle();
        state.SetIterationTime(seconds(timer));
        QTest::keyClick(box, Qt::Key_Backspace);
        untilIdle();
    }
    state.counters["nodes"] = w.document.nodeCount();
    if (shown)
        w.window->commands().run(shown);
}

void typeProbability(benchmark::State &state)
{
    typeProbabilityKey(state);
}

// The same with the path probabilities shown after the leaves: each key renews the ends of
// the paths below the label.
void typeProbabilityWithPathEnds(benchmark::State &state)
{
    typeProbabilityKey(state, "mnuViewPathEnds");
}

// The same with the counts out of N below the nodes: each key renews the counts below the
// label.
void typeProbabilityWithCounts(benchmark::State &state)
{
    typeProbabilityKey(state, "mnuViewCounts");
}

// Tab from a focused editor of one array (captions or probabilities) into the next label's
// editor: Tab until the focus is in that array, then time one more Tab.
void tabOutOf(benchmark::State &state, ControlArray &(DiagramCanvas::*array)())
{
    Window &w = shownWindow();
    const int levels = int(state.range(0));
    w.open(levels);
    untilIdle();
    if (!focusedCaption(w, levels)) {
        state.SkipWithError("no caption editor");
        return;
    }
    ControlArray &from = (w.window->canvas().*array)();
    for (auto _ : state) {
        QWidget *focus = QApplication::focusWidget();
        while (focus && from.indexOf(focus->parentWidget()) <= 0) {
            QTest::keyClick(focus, Qt::Key_Tab);
            untilIdle();
            focus = QApplication::focusWidget();
        }
        if (!focus) {
            state.SkipWithError("no focus");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(focus, Qt::Key_Tab);
        untilIdle();
        state.SetIterationTime(seconds(timer));
    }
    state.counters["nodes"] = w.document.nodeCount();
}

// Tab out of a caption editor into the next label's editor. (Leaving a probability editor
// that holds a value records an undo point, a snapshot of the whole document: that is
// measured apart, as leaveProbability.)
void tabToNextEditor(benchmark::State &state)
{
    tabOutOf(state, &DiagramCanvas::capText);
}

// Tab out of a probability editor holding a value: the move and the undo point it records.
void leaveProbability(benchmark::State &state)
{
    tabOutOf(state, &DiagramCanvas::probText);
}

// New from Experiment from OK on: a coin thrown `levels` times made, fitted to its labels, drawn
// and recorded as the first undo point, until the window is idle again.
void newFromExperiment(benchmark::State &state)
{
    Window &w = shownWindow();
    Experiment coins;
    coins.trials = int(state.range(0));
    coins.outcomes = {{"Heads", {true, "1", "2"}}, {"Tails", {true, "1", "2"}}};
    for (auto _ : state) {
        w.state.docSaved = true;
        QElapsedTimer timer;
        timer.start();
        if (!w.window->experiments().makeDocument(coins))
            state.SkipWithError("no tree was made");
        untilIdle();
        state.SetIterationTime(seconds(timer));
    }
    state.counters["nodes"] = w.document.nodeCount();
}

// 2 + 4 + ... nodes: 7 levels = 254, 10 = 2,046, 12 = 8,190, 13 = 16,382, 14 = 32,766.
#define TREES ->Arg(7)->Arg(10)->Arg(12)->Arg(13)->Arg(14)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(openFile) TREES->Iterations(5);
BENCHMARK(openChain)->Arg(2047)->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(openBroad)->Arg(2047)->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(addNode) TREES->Iterations(5);
BENCHMARK(removeNode) TREES->Iterations(5);
BENCHMARK(undo) TREES->Iterations(5);
BENCHMARK(redo) TREES->Iterations(5);
BENCHMARK(typeCharacter) TREES->Iterations(20);
BENCHMARK(typeCharacterInBroad)->Arg(2047)->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(addNodeToChain)->Arg(2046)->Arg(32766)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(typeProbability) TREES->Iterations(20);
BENCHMARK(typeProbabilityWithPathEnds) TREES->Iterations(20);
BENCHMARK(typeProbabilityWithCounts) TREES->Iterations(20);
BENCHMARK(tabToNextEditor) TREES->Iterations(20);
BENCHMARK(leaveProbability) TREES->Iterations(10);
BENCHMARK(newFromExperiment) TREES->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    registerFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();  // the window goes before the application
    return 0;
}
