// Undo and redo over numbered snapshots, and the debug snapshots.

#include "core/format/diagram_file.h"
#include "core/format/diagram_writer.h"
#include "core/format/file_access.h"
#include "core/format/mdl_crypt.h"
#include "core/model/gap_marks.h"
#include "document_fixture.h"
#include "small_file_system.h"
#include "test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace zkr::test {
namespace {

namespace fs = std::filesystem;

using History = DocumentFixture;

// Both ends are included and the order is numeric, as in snapshotNames(), so a whole folder
// listing can be compared in one go: numbered(1, 3) gives 1.tmp, 2.tmp, 3.tmp. With to below from
// the list is empty.
std::vector<std::string> numbered(int from, int to)
{
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(std::to_string(n) + ".tmp");
    return names;
}

// Start-up itself records the document, so position 1 is the floor of a history: undo needs a
// snapshot below the current one, and redo one above.
TEST_F(History, StartUpRecordsOneSnapshotWithNothingToUndo)
{
    commands->startDocument("");
    EXPECT_EQ(snapshotNames(), numbered(1, 1));
    EXPECT_EQ(commands->history().undoPosition(), 1);
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    // snapshotNames() above has waited for the write to end, so the file can be read here. The
    // whole document is compared, not just a caption.
    EXPECT_EQ(readDiagramFile(state.tempFolder + "1.tmp", emptyDocument({}), {}).document, doc);
}

// Three changes on top of the start-up snapshot give four states, so position 3 holds the second
// change, "two", and position 1 the empty caption.
TEST_F(History, UndoWalksBackAndRedoForward)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    for (const char *caption : {"one", "two", "three"})
        change(caption);
    EXPECT_EQ(snapshotNames(), numbered(1, 4));

    // A row holds a step and what must be true after it. The rows depend on their order, since a
    // step starts where the row before it ended; the null step checks the starting point.
    const struct { void (UndoHistory::*step)(); int position; const char *caption; bool undo, redo; } walk[] = {
        {nullptr, 4, "three", true, false},
        {&UndoHistory::undo, 3, "two", true, true},
        {&UndoHistory::undo, 2, "one", true, true},
        {&UndoHistory::undo, 1, "", false, true},
        {&UndoHistory::undo, 1, "", false, true},  // at position 1 only the states are checked
        {&UndoHistory::redo, 2, "one", true, true},
        {&UndoHistory::redo, 3, "two", true, true},
        {&UndoHistory::redo, 4, "three", true, false},
        {&UndoHistory::redo, 4, "three", true, false},  // nothing above: stays at the last
    };
    // Set by hand so that the check after the walk would show a step that marks the document as
    // saved.
    state.docSaved = false;
    for (const auto &step : walk) {
        if (step.step)
            (history.*step.step)();
        EXPECT_EQ(history.undoPosition(), step.position);
        EXPECT_EQ(doc.node(1).caption, step.caption) << step.position;
        EXPECT_EQ(undoEnabled(), step.undo) << step.position;
        EXPECT_EQ(redoEnabled(), step.redo) << step.position;
        EXPECT_EQ(window.undoButton, step.undo);
        EXPECT_EQ(window.redoButton, step.redo);
    }
    EXPECT_FALSE(state.docSaved);  // undo and redo leave the saved state alone
    EXPECT_EQ(window.title, "Zelkora");
    // Walking neither adds nor removes a file: the snapshots above the position have to stay, or
    // redo would have nothing to read.
    EXPECT_EQ(snapshotNames(), numbered(1, 4));
}

// The edits go through the writer and not through change(), so the test clears docSaved and
// records the snapshots itself. Position 2 then has node 1 marked, and position 3 has both nodes
// marked.
TEST_F(History, GapMarksAreUndoneAndRedoneWithTheirSnapshots)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    writer.setGaps(1, GapProbability);
    state.docSaved = false;
    history.setUndoPoint();
    writer.setGaps(2, GapCaption | GapProbability);
    history.setUndoPoint();

    history.undo();
    // The first undo takes back the marks of node 2 alone, because those of node 1 were already
    // there when snapshot 2 was recorded.
    EXPECT_EQ(doc.node(1).gaps, unsigned(GapProbability));
    EXPECT_EQ(doc.node(2).gaps, 0u);
    history.undo();
    EXPECT_EQ(doc.node(1).gaps, 0u);
    history.redo();
    history.redo();
    EXPECT_EQ(doc.node(1).gaps, unsigned(GapProbability));
    EXPECT_EQ(doc.node(2).gaps, unsigned(GapCaption | GapProbability));
}

// Two undos lead from position 4 to 2, so "other" becomes snapshot 3 and the old 4.tmp must go.
// Were it left, redo would jump to "three", a state that never followed from "other".
TEST_F(History, ChangeAfterUndoDropsTheRedoStates)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    for (const char *caption : {"one", "two", "three"})
        change(caption);
    history.undo();
    history.undo();
    change("other");
    EXPECT_EQ(history.undoPosition(), 3);
    EXPECT_EQ(snapshotNames(), numbered(1, 3));
    // A 3.tmp existed before the change too, so the listing alone can't tell whether it was
    // written again; its caption can.
    EXPECT_EQ(readDiagramFile(state.tempFolder + "3.tmp", emptyDocument({}), {}).document.node(1).caption,
              "other");
    EXPECT_TRUE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
}

// Twelve snapshots cross from one digit to two, where text order and number order part. After
// three undos the position is 9, the change becomes 10, and 11.tmp and 12.tmp have to go. Compared
// as text, "11.tmp" comes before "9.tmp", so they would not count as later ones.
TEST_F(History, LaterSnapshotsAreFoundByTheirNumbersNotAsText)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    for (int n = 2; n <= 12; ++n)
        change(std::to_string(n));
    for (int n = 0; n < 3; ++n)
        history.undo();
    ASSERT_EQ(history.undoPosition(), 9);
    change("ten");
    EXPECT_EQ(snapshotNames(), numbered(1, 10));
    EXPECT_FALSE(redoEnabled());
}

// New and Open both empty the folder and number from 1 again, whatever was there: three snapshots
// before the first, two before the second.
TEST_F(History, NewAndOpenStartAFreshHistory)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("a");
    change("b");
    // The file goes to the documents folder, so it outlives the clearing of the temporary one and
    // can be opened below.
    const std::string path = saveAs("doc.zkr");
    commands->newDiag();
    EXPECT_EQ(snapshotNames(), numbered(1, 1));
    change("c");
    // change() has left the document unsaved; it is marked as saved before the other file is
    // opened.
    state.docSaved = true;
    EXPECT_TRUE(commands->openDiag2(path, true, false));
    EXPECT_EQ(snapshotNames(), numbered(1, 1));
    EXPECT_EQ(history.undoPosition(), 1);
    EXPECT_FALSE(undoEnabled());
}

// A file as another program writes it: its size line "640.0|480.00|0" where this program
// writes "640|480|0". Its first snapshot is the file itself, and undo comes back to it.
TEST_F(History, AnOpenedFilesFirstSnapshotIsTheFileAsItWasRead)
{
    commands->startDocument("");
    std::string bytes = writeDiagram(doc, {}).bytes;
    // This is the offset just past the first line break. The span replaced next runs from here to
    // the following "\r\n", so the second line changes while its line break and the other lines
    // keep their bytes.
    const std::size_t second = bytes.find("\r\n") + 2;
    bytes.replace(second, bytes.find("\r\n", second) - second, mdlCrypt::octalEncode("640.0|480.00|0", 100));
    const std::string path = docPath("by hand.zkr");
    // The function returns its failure, so false means that the file was written.
    ASSERT_FALSE(replaceFileAtomically(path, bytes));
    ASSERT_TRUE(commands->openDiag2(path, false, false));
    const DiagramDocument opened = doc;
    // The width comes out as for a plain 640: the other notation changes the bytes of the file,
    // not the value read from them.
    EXPECT_EQ(opened.width, 640 * 15.0);
    commands->history().finishWriting();
    // Bytes are compared, not documents. Writing the opened document anew would give "640|480|0",
    // and a comparison of parsed documents would not notice.
    EXPECT_EQ(fileBytes(commands->history().snapshotPath(1)), bytes);
    change("changed");
    commands->history().undo();
    EXPECT_EQ(doc, opened);
    commands->history().redo();
    EXPECT_EQ(doc.node(1).caption, "changed");
}

// Thirteen states, the empty caption and "1" to "12", are checked at each stop in both directions.
// The test looks at captions alone and not at where a state was loaded from, so it holds for
// either source.
TEST_F(History, ManyStepsWalkBackAndForwardWhetherKeptInMemoryOrNot)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    for (int n = 1; n <= 12; ++n)
        change(std::to_string(n));
    // Here n is the caption expected after the undo: the first one leads from "12" to "11", and
    // the last, with n at 0, to the empty start-up caption.
    for (int n = 11; n >= 0; --n) {
        history.undo();
        EXPECT_EQ(doc.node(1).caption, n == 0 ? "" : std::to_string(n));
    }
    for (int n = 1; n <= 12; ++n) {
        history.redo();
        EXPECT_EQ(doc.node(1).caption, std::to_string(n));
    }
    EXPECT_FALSE(redoEnabled());
}

// A snapshot whose file was replaced since it was written is read from the file, as it stands.
TEST_F(History, UndoReadsASnapshotFileThatChangedSinceItWasWritten)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("one");
    change("two");
    // The writes run on another thread, so they must have ended before snapshot 2 is replaced; a
    // late one could otherwise land after the replacement.
    history.finishWriting();
    // A copy is changed, so the current document still says "two" and the caption "replaced" can
    // come from the file alone.
    DiagramDocument other = doc;
    other.node(1).caption = "replaced";
    ASSERT_FALSE(saveDiagramFile(history.snapshotPath(2), other, {}));
    history.undo();
    EXPECT_EQ(doc.node(1).caption, "replaced");
    history.redo();
    EXPECT_EQ(doc.node(1).caption, "two");
}

// The position goes from 3 to 2 although there is nothing to load. The caption therefore stays at
// "two", and one message gives the path of the absent file.
TEST_F(History, MissingSnapshotLeavesTheDocumentAndMovesThePosition)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("one");
    change("two");
    fs::remove(state.tempFolder + "2.tmp");
    history.undo();
    EXPECT_EQ(history.undoPosition(), 2);
    EXPECT_EQ(doc.node(1).caption, "two");
    ASSERT_EQ(dialogs.messageRequests.size(), 1u);
    EXPECT_EQ(dialogs.messageRequests[0].text, "File " + state.tempFolder + "2.tmp does not exist.");
}

// The limits are five snapshots, with two dropped when a sixth would not fit. The sixth step thus
// leaves 5 - 2 + 1 = 4, at position 4.
TEST_F(History, FullHistoryDropsTheOldestAndKeepsTheNewest)
{
    makeCommands(HistoryLimits{5, 2});
    UndoHistory &history = commands->history();
    commands->startDocument("");  // snapshot 1 holds ""
    for (int n = 2; n <= 5; ++n)
        change(std::to_string(n));
    ASSERT_EQ(snapshotNames(), numbered(1, 5));
    change("6");  // drops "" and "2"
    EXPECT_EQ(history.undoPosition(), 4);
    EXPECT_EQ(snapshotNames(), numbered(1, 4));
    // The survivors are renumbered from 1, so a number is a place in the history and not a lasting
    // name: "3" was in 3.tmp and is now in 1.tmp, "6" is in 4.tmp.
    for (const auto &[n, caption] : {std::pair{1, "3"}, {3, "5"}, {4, "6"}})
        EXPECT_EQ(readDiagramFile(history.snapshotPath(n), emptyDocument({}), {}).document.node(1).caption,
                  caption);
    // These steps meet the limit again and again: "7" fills the history to five, "8" drops two and
    // leaves four, and so on. The position must never pass five on the way.
    for (int n = 7; n <= 20; ++n) {
        change(std::to_string(n));
        EXPECT_LE(history.undoPosition(), 5);
    }
    EXPECT_EQ(doc.node(1).caption, "20");
    history.undo();
    EXPECT_EQ(doc.node(1).caption, "19");
    history.redo();
    EXPECT_EQ(doc.node(1).caption, "20");
}

// The snapshot folder on a small memory file system, which disk.fill() fills up.
class FullFolder : public DocumentFixture {
protected:
    // The base class comes first because the disk is placed under its root. The temporary folder
    // is redirected before a test calls startDocument(), so that the first snapshot already lands
    // on the small disk.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        disk.emplace(root + "/small-disk");
        // Where such a file system can't be mounted, the test is skipped with the reason.
        // GTEST_SKIP returns from here, so the lines below can rely on a mounted disk.
        if (!disk->mounted())
            GTEST_SKIP() << disk->whyNot();
        state.tempFolder = disk->folder() + "ZKR/";
        fs::create_directory(state.tempFolder);
    }
    // The reverse order of SetUp(): the disk lies under root, so it is released while the base
    // fixture still stands. Googletest calls this after a skip as well.
    void TearDown() override
    {
        disk.reset();
        DocumentFixture::TearDown();
    }
    // Optional because the disk can't be made with the fixture: its path needs root, which is
    // ready once the base class's SetUp() has run.
    std::optional<SmallFileSystem> disk;
};

TEST_F(FullFolder, AnUnrecordedStepIsSaidAndKeptSoUndoAndRedoStayTrue)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("a");
    // Snapshot 2 has to be on disk before the space runs out. If it were still being written, it
    // could fail too, and the single report expected below would not be about "b".
    history.finishWriting();
    disk->fill();
    ASSERT_TRUE(problems.reports.empty());
    change("b");
    // The write ends on a thread of its own; the event loop would take its outcome.
    history.finishWriting();
    const std::string said = "The undo step could not be recorded: No space left on device";
    // The failure is told twice with the same text, once to the problem reporter with the system's
    // error number and once as an error in the status line.
    ASSERT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(problems.reports[0], (RecordingProblemReporter::Report{ProblemKind::Unexpected, ENOSPC,
                                                                     said, "frmMain.setUndoPoint"}));
    EXPECT_EQ(window.notices.back(), (RecordingDocumentWindow::Notice{StatusErr, said}));
    EXPECT_EQ(doc.node(1).caption, "b");
    EXPECT_TRUE(fs::exists(history.snapshotPath(2)));
    EXPECT_FALSE(fs::exists(history.snapshotPath(3)));  // nothing half-written

    // The step lives in memory: undo and redo walk over it like any other.
    const struct { void (UndoHistory::*step)(); const char *caption; bool undo, redo; } walk[] = {
        {nullptr, "b", true, false},
        {&UndoHistory::undo, "a", true, true},
        {&UndoHistory::undo, "", false, true},
        {&UndoHistory::redo, "a", true, true},
        {&UndoHistory::redo, "b", true, false},
    };
    // Position 3 has no file, so "b" can be reached again by redo just if the history kept it
    // itself.
    for (const auto &step : walk) {
        if (step.step)
            (history.*step.step)();
        EXPECT_EQ(doc.node(1).caption, step.caption);
        EXPECT_EQ(undoEnabled(), step.undo) << step.caption;
        EXPECT_EQ(redoEnabled(), step.redo) << step.caption;
    }

    // Still full: the next step takes the unrecorded one's place; the box is not shown again.
    change("c");
    // The second failed step brings no second report, while the notices stand at two: the status
    // line goes on telling what the box no longer does.
    EXPECT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(window.notices.size(), 2u);
    // One undo from "c" leads to "a" and not to "b", which shows that "c" replaced the held step
    // and did not pile up on it.
    history.undo();
    EXPECT_EQ(doc.node(1).caption, "a");
    history.redo();
    EXPECT_EQ(doc.node(1).caption, "c");
    // After an undo, a new step drops the one in memory, as it drops every redo state.
    history.undo();
    // The undo led to position 2, so "d" takes position 3 from "c" and nothing is left above it.
    change("d");
    EXPECT_EQ(history.undoPosition(), 3);
    EXPECT_EQ(doc.node(1).caption, "d");
    EXPECT_FALSE(redoEnabled());
    history.undo();
    EXPECT_EQ(doc.node(1).caption, "a");
}

// Nothing else need happen to the history: the event loop hears that the write has ended.
TEST_F(FullFolder, AFailedWriteIsSaidFromTheEventLoop)
{
    int argc = 1;
    char name[] = "history_test";
    char *argv[] = {name, nullptr};
    // Qt keeps references to argc and argv, so both are declared before the application and
    // outlive it. Without an application object no event would be delivered.
    QCoreApplication application(argc, argv);
    commands->startDocument("");
    // The start-up snapshot is written while there is room, so the one failure reported below
    // belongs to "b".
    commands->history().finishWriting();
    disk->fill();
    change("b");
    QDeadlineTimer deadline(10000);
    // finishWriting() is not called here, since it would collect the outcome itself and bypass the
    // event loop. The ten seconds keep an outcome that never arrives from hanging the run: the
    // loop ends and the check below fails.
    while (problems.reports.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(problems.reports[0].number, ENOSPC);
    EXPECT_EQ(window.notices.back().code, StatusErr);
    EXPECT_FALSE(fs::exists(commands->history().snapshotPath(2)));
}

// Step "b" is held in memory as position 3. Once the space is free, the next change also writes
// "b" to 3.tmp, and "c" follows as position 4, so no step is lost.
TEST_F(FullFolder, AHeldStepGoesToDiskAsItWasOnceThereIsRoom)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("a");
    history.finishWriting();
    disk->fill();
    change("b");
    history.finishWriting();
    ASSERT_EQ(problems.reports.size(), 1u);
    fs::remove(disk->folder() + "filler");
    change("c");
    // The file is read without waiting, so the held step must be on disk by the time change()
    // returns. Its content is "b", although the document already says "c".
    EXPECT_EQ(readDiagramFile(history.snapshotPath(3), emptyDocument({}), {}).document.node(1).caption, "b");
    const std::vector<const char *> back = {"b", "a", ""};
    for (const char *caption : back) {
        history.undo();
        EXPECT_EQ(doc.node(1).caption, caption);
    }
    EXPECT_EQ(problems.reports.size(), 1u);
}

// The budget is a quarter of free plus used space, but at most the cap: 400 MiB free gives 100,
// and 300 free with 100 used gives 100 as well. If used space were not added, a growing history
// would shrink its own budget.
TEST(SnapshotBudget, IsTheCapOrAQuarterOfWhatTheFolderLeaves)
{
    constexpr std::uint64_t MiB = 1024 * 1024;
    const struct { std::uint64_t free, used, budget; } cases[] = {
        {100000 * MiB, 0, 256 * MiB},   // a large disk: the cap
        {400 * MiB, 0, 100 * MiB},      // a small memory file system: a quarter
        {300 * MiB, 100 * MiB, 100 * MiB},  // what the history uses counts as its own
        {0, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(snapshotBudget(256 * MiB, c.free, c.used), c.budget) << c.free << " " << c.used;
}

TEST_F(History, SnapshotsPastTheirBudgetDropTheOldestAndKeepTheNewest)
{
    DiagramDocument sample = emptyDocument({15, 15});
    // Two digits, like the captions "10" to "40" below, so that the measured size fits the
    // snapshots those steps make.
    sample.node(1).caption = "10";
    const std::uint64_t snapshot = writeDiagram(sample, {15, 15}).bytes.size();
    // The count limit is far above the 32 snapshots made here, so the byte budget decides.
    // Multiplying before dividing keeps the half: 11 / 2 taken first would be 5.
    makeCommands(HistoryLimits{32767, 1024, snapshot * 11 / 2});  // room for five and a half
    UndoHistory &history = commands->history();
    commands->startDocument("");
    // A drop keeps three quarters of the budget: with room for five and a half, the history
    // grows to five steps and a sixth drops it back to four, never fewer.
    std::vector<std::size_t> counts;
    for (int n = 10; n <= 40; ++n) {
        change(std::to_string(n));
        counts.push_back(snapshotNames().size());
    }
    // The first change makes the second snapshot, so counts[0] is 2, counts[3] is 5 and counts[4]
    // belongs to the sixth step. Three quarters of 5.5 is 4.125, room for four. The minimum starts
    // at counts[4], as the counts before it are still growing.
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 5u);
    EXPECT_EQ(*std::min_element(counts.begin() + 4, counts.end()), 4u);
    EXPECT_EQ(counts[4], 4u) << "the first drop, at the sixth step, keeps four";

    std::uint64_t used = 0;
    for (const auto &name : snapshotNames())
        used += fs::file_size(state.tempFolder + name);
    EXPECT_LE(used, snapshot * 11 / 2);
    EXPECT_EQ(doc.node(1).caption, "40");
    ASSERT_EQ(window.notices.size(), 1u);  // said once
    EXPECT_EQ(window.notices[0].code, StatusOk);
    EXPECT_NE(window.notices[0].text.find("the oldest steps were dropped"), std::string::npos);

    // Every kept step is there in order, back from the newest.
    int expected = 40;
    while (undoEnabled()) {
        history.undo();
        EXPECT_EQ(doc.node(1).caption, std::to_string(--expected));
    }
    // After the walk expected is the oldest caption kept. Both ends count, hence the 1: if the
    // oldest were "37", that would be 40 - 37 + 1 = 4 steps, and it must match the files counted
    // last.
    EXPECT_EQ(40 - expected + 1, static_cast<int>(counts.back()));
    EXPECT_EQ(history.undoPosition(), 1);
}

// makeCommands() without an argument takes these defaults; 32767 is the largest signed sixteen-bit
// number.
TEST_F(History, DefaultLimitIsTheSixteenBitRange)
{
    EXPECT_EQ(HistoryLimits{}.maxSnapshots, 32767);
}

// With no folder in front of it, a name such as "1.tmp" would be relative and land in the working
// directory. The test therefore works from inside the empty documents folder, where such a file
// would show up.
TEST_F(History, WithoutAPrivateFolderThereIsNoHistory)
{
    state.tempFolder.clear();
    const fs::path cwd = fs::current_path();
    fs::current_path(docs);
    commands->startDocument("");
    change("x");
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_empty(docs));
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
}

// When the folder can't be listed, checkUndoPoints() turns both menu items off but does not touch
// the toolbar. The updates are counted because a call that set the same button state again would
// otherwise go unseen.
TEST_F(History, UnreadableFolderDisablesTheMenuAndLeavesTheToolbar)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("x");
    ASSERT_TRUE(window.undoButton);
    const int updates = window.buttonUpdates;
    // A write still under way could collide with the removal of the folder.
    history.finishWriting();
    fs::remove_all(state.tempFolder);
    history.checkUndoPoints();
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_EQ(window.buttonUpdates, updates);
}

// Snapshots 1 and 2 are deleted although another entry can't be, and the position falls to 0,
// below the 1 of a history that has started.
TEST_F(History, ClearHistoryIgnoresWhatItCannotDelete)
{
    UndoHistory &history = commands->history();
    commands->startDocument("");
    change("x");
    fs::create_directory(state.tempFolder + "stray");
    // The inner folder makes "stray" non-empty, so a plain remove fails on it; an empty folder
    // could be deleted like a file.
    fs::create_directory(state.tempFolder + "stray/inner");
    history.clearHistory();
    EXPECT_EQ(history.undoPosition(), 0);
    EXPECT_EQ(snapshotNames(), std::vector<std::string>{"stray"});
    EXPECT_FALSE(undoEnabled());
}

// A name is the folder text, a number padded to three digits, ".zkr.." and the label. The numbers
// run on from call to call, so equal labels do not collide.
TEST_F(History, DebugSnapshotWriterAreNumberedInTheirFolder)
{
    DebugSnapshotWriter &debug = commands->debugSnapshots();
    EXPECT_EQ(debug.debugFolder(), "/ZKRtest/");
    const std::string folder = root + "/debug/";
    fs::create_directories(folder);
    state.debugFolder = folder;
    commands->startDocument("");
    debug.setDebugPoint("original");
    // The document is changed directly, with no undo step, so 002 must hold the document as it is
    // at the call and not the latest snapshot.
    doc.node(1).caption = "added";
    debug.setDebugPoint("AddAt.7");
    EXPECT_TRUE(fs::exists(folder + "001.zkr..original"));
    EXPECT_EQ(readDiagramFile(folder + "002.zkr..AddAt.7", emptyDocument({}), {}).document, doc);
    for (int n = 3; n <= 42; ++n)
        debug.setDebugPoint("x");
    EXPECT_TRUE(fs::exists(folder + "042.zkr..x"));
    // The test for an empty list comes first, since back() on an empty vector is undefined.
    EXPECT_TRUE(status.calls.empty() || status.calls.back().code != StatusErr);

    // The folder text is a prefix as it stands.
    state.debugFolder = root + "/debug";
    // The count goes on at 43 in spite of the new text, and without a final slash the file lands
    // beside the debug folder, not in it.
    debug.setDebugPoint("original");
    EXPECT_TRUE(fs::exists(root + "/debug043.zkr..original"));
}

// The missing folder is not created; the status line names it instead. No startDocument() is
// needed, as debug snapshots do not depend on a history.
TEST_F(History, DebugSnapshotIntoAMissingFolderIsReported)
{
    state.debugFolder = root + "/nowhere/";
    commands->debugSnapshots().setDebugPoint("original");
    ASSERT_FALSE(status.calls.empty());
    EXPECT_EQ(status.calls.back(),
              (RecordingStatusLine::Call{2, "Unable to set debug point, specified folder invalid: " + root + "/nowhere/"}));
    EXPECT_FALSE(fs::exists(root + "/nowhere"));
}

}  // namespace
}  // namespace zkr::test
