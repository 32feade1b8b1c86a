// Reading and writing the largest documents, and one undo snapshot of a large one.

#include "core/format/diagram_file.h"
#include "core/format/diagram_reader.h"
#include "core/format/diagram_writer.h"
#include "core/format/empty_document.h"
#include "document/undo_history.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

const TwipsPerPixel kTpp{15, 15};

// A level-ordered tree of n nodes, two children per node, with captions and probabilities.
DiagramDocument bigDocument(int n)
{
    DiagramDocument doc = emptyDocument(kTpp);
    // Drops whatever nodes the empty document brings, so that the first one pushed below is node 1
    // and the parent numbers hold.
    doc.nodes.clear();
    for (int i = 1; i <= n; ++i) {
        DiagramNode node;
        // Nodes 1 and 2 get parent 0, the root; 3 and 4 get 1; 5 and 6 get 2. A parent thus always
        // precedes its children.
        node.parent = (i - 1) / 2;
        node.caption = "Outcome " + std::to_string(i);
        if (i % 3 == 0) {
            node.kind = ProbabilityKind::Fraction;
            node.value = "1";
            node.denominator = "3";
        } else {
            node.value = "0.25";
        }
        doc.nodes.push_back(node);
    }
    return doc;
}

std::string scratchFolder()
{
    // An empty variable counts as unset. The process id in the name keeps benchmarks running at
    // the same time out of each other's folder, and the closing slash lets callers append a file
    // name directly.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const fs::path base = runtime && *runtime ? fs::path(runtime) : fs::temp_directory_path();
    const fs::path folder = base / ("zkr-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string() + "/";
}

void BM_WriteDiagram(benchmark::State &state)
{
    const DiagramDocument doc = bigDocument(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDiagram(doc, kTpp));
}
BENCHMARK(BM_WriteDiagram)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_ReadDiagram(benchmark::State &state)
{
    // Written once, off the clock; the empty document made for each read is part of the measured
    // time.
    const std::string bytes = writeDiagram(bigDocument(static_cast<int>(state.range(0))), kTpp).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(readDiagram(bytes, emptyDocument(kTpp), kTpp));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDiagram)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_SaveDiagramFile(benchmark::State &state)
{
    const DiagramDocument doc = bigDocument(static_cast<int>(state.range(0)));
    const std::string folder = scratchFolder();
    // Every pass after the first saves over the file the previous one left.
    for (auto _ : state)
        benchmark::DoNotOptimize(saveDiagramFile(folder + "big.zkr", doc, kTpp));
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveDiagramFile)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_ReadDiagramFile(benchmark::State &state)
{
    const std::string folder = scratchFolder();
    // A true result means failure. The loop below then runs no pass, and the folder is still
    // removed.
    if (saveDiagramFile(folder + "big.zkr", bigDocument(static_cast<int>(state.range(0))), kTpp))
        state.SkipWithError("the file could not be written");
    for (auto _ : state)
        benchmark::DoNotOptimize(readDiagramFile(folder + "big.zkr", emptyDocument(kTpp), kTpp));
    fs::remove_all(folder);
}
BENCHMARK(BM_ReadDiagramFile)->Arg(32767)->Unit(benchmark::kMillisecond);

class NoMenus : public MenuItemStates {
public:
    void menubarItemStateSet(const std::string &, bool) override {}
    bool menubarItemStateGet(const std::string &) override { return false; }
    void setItemEnabled(const std::string &key, bool on) override { enabled[key] = on; }
    // A key that was never set reads as false, and the lookup adds it to the map.
    bool itemEnabled(const std::string &key) override { return enabled[key]; }
    std::map<std::string, bool> enabled;
};

class NoWindow : public DocumentWindow {
public:
    void diagDraw() override {}
    void clearCanvas() override {}
    void setWindowTitle(const std::string &) override {}
    void setWaitPointer(bool) override {}
    void recentFileUsed(const std::string &) override {}
    void undoButtonsEnabled(bool, bool) override {}
    void notice(std::int32_t, const std::string &) override {}
};

class NoReports : public ProblemReporter {
public:
    std::int16_t reportError(ProblemKind, std::int32_t, const std::string &, const std::string &) override
    {
        return 0;
    }
};

// Keeps a reference, so the document must outlive it. Each snapshot serialises the whole document
// again, while opening one reports success without reading anything.
class FileSnapshots : public SnapshotIo {
public:
    explicit FileSnapshots(const DiagramDocument &doc) : m_doc(doc) {}
    SnapshotBytes snapshotBytes() override { return {writeDiagram(m_doc, kTpp).bytes, std::nullopt}; }
    bool openSnapshot(const std::string &) override { return true; }
    bool openSnapshotContent(const std::string &) override { return true; }

private:
    const DiagramDocument &m_doc;
};

// One change's snapshot, as in the editor: write the next file, drop those above, check states.
// The history is cleared now and then off the clock so the folder stays at a realistic size.
void BM_SetUndoPoint(benchmark::State &state)
{
    const DiagramDocument doc = bigDocument(static_cast<int>(state.range(0)));
    AppState app;
    app.tempFolder = scratchFolder();
    FileSnapshots io(doc);
    NoMenus menus;
    NoWindow window;
    NoReports reports;
    UndoHistory history(app, io, menus, window, reports);
    for (auto _ : state) {
        history.setUndoPoint();
        if (history.undoPosition() >= 200) {
            state.PauseTiming();
            history.clearHistory();
            state.ResumeTiming();
        }
    }
    // Must come before the folder is removed, since the history writes there; standing after the
    // loop, it is not timed.
    history.finishWriting();
    fs::remove_all(app.tempFolder);
}
BENCHMARK(BM_SetUndoPoint)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkr
