// New, Open, Save, Save As and close with the save-changes prompt.

#include "core/format/diagram_file.h"
#include "core/format/diagram_writer.h"
#include "core/format/mdl_crypt.h"
#include "document_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace zkr::test {
namespace {

namespace fs = std::filesystem;

using Commands = DocumentFixture;

// The reference for a fresh document. It also serves as the fallback argument whenever a test
// reads a file back.
const DiagramDocument kDefault = emptyDocument({});

TEST_F(Commands, NewOnAnUnchangedDocumentAsksNothing)
{
    commands->startDocument("");
    // Writing to doc directly bypasses the writer and leaves state.docSaved true, so this shows
    // that the prompt depends on the flag and not on comparing contents.
    doc.node(1).caption = "kept?";  // changed content but marked saved: nothing is asked
    commands->newDiag();
    EXPECT_TRUE(dialogs.messageRequests.empty());
    EXPECT_EQ(doc, kDefault);
    EXPECT_EQ(window.title, "Zelkora");
    EXPECT_EQ(commands->docFileName(), "");
    EXPECT_TRUE(state.docSaved);
    // The history starts over with the new document: one snapshot, numbered 1, and nothing to undo
    // or redo.
    EXPECT_EQ(snapshotNames(), std::vector<std::string>{"1.tmp"});
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    // One clear belongs to startDocument and one to newDiag.
    EXPECT_EQ(window.clears, 2);
    EXPECT_GT(window.draws, 0);
}

// Listeners registered with onSavedChanged hear transitions, not calls. Two markChanged calls give
// one false, the cancelled New gives nothing, and the New answered with No gives one true, hence
// {false, true}.
TEST_F(Commands, TheSavedStateFlipsOnlyThroughItsOwnerWhichSaysSo)
{
    std::vector<bool> heard;
    commands->onSavedChanged([&](bool saved) { heard.push_back(saved); });
    commands->markChanged();
    commands->markChanged();  // no flip, nothing to hear
    EXPECT_FALSE(commands->docSaved());
    EXPECT_FALSE(state.docSaved);
    // No answer is queued at this point, which the dialog fake treats as a cancelled prompt.
    commands->newDiag();      // the prompt, cancelled: still unsaved
    EXPECT_FALSE(commands->docSaved());
    dialogs.messageAnswers.push_back(MessageAnswer::No);
    commands->newDiag();
    EXPECT_TRUE(commands->docSaved());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The prompt on a changed document, for each command that replaces it.
enum class Command { New, Open, Close };
// One row of the prompt table: the starting situation, the user's answers and the expected result.
// goesOn and written are separate because answering No continues without writing.
struct PromptCase {
    const char *name;
    Command command;
    bool titled;                              // the document already has a file
    MessageAnswer answer;
    // Three states: no value means that no save dialog is expected, an empty string means the
    // dialog is shown and cancelled, and any other text is the file name chosen in docs.
    std::optional<std::string> saveDialogName;  // the save dialog's answer, when it is shown
    bool goesOn;                              // the command continues
    bool written;                             // the document reached a file
};

// Combines the document fixture with the table rows, so each row runs as a test of its own with a
// new sandbox and new commands.
class PromptPaths : public DocumentFixture, public ::testing::WithParamInterface<PromptCase> {};

// Runs one row in three stages: prepare a changed document, titled or not, and queue the answers;
// run the command; then check the prompt, the file and the final state. A row that must not go on
// returns early, once the document is shown to be untouched.
TEST_P(PromptPaths, AnswerDecidesWhetherTheCommandGoesOn)
{
    const PromptCase &c = GetParam();
    const std::string other = docPath("other.zkr");
    // saveDiagramFile returns a value that tests true on failure, so ASSERT_FALSE means the file
    // was written.
    ASSERT_FALSE(saveDiagramFile(other, kDefault, {}));
    std::string titledPath;
    if (c.titled)
        titledPath = saveAs("titled.zkr");
    // The edit has to follow saveAs, since a successful save would set the document back to saved
    // and no prompt would appear.
    edit("unsaved work");
    const DiagramDocument edited = doc;
    const std::string titleBefore = window.title;

    dialogs.messageAnswers.push_back(c.answer);
    // An empty name is queued as nullopt, which is how the dialog reports a cancel; other names
    // become a full path in docs.
    if (c.saveDialogName)
        dialogs.saveAnswers.push_back(c.saveDialogName->empty()
                                          ? std::nullopt
                                          : std::optional(FileDialogResult{docPath(*c.saveDialogName), 1}));
    // Queued for each row, though just the Open rows that get past the prompt use it. A New or
    // Close leaves it in the queue.
    dialogs.openAnswers.push_back(FileDialogResult{other, 1});
    // A titled row has already used one save dialog during its preparation, so the check below
    // counts the difference and not the total.
    const std::size_t saveDialogsBefore = dialogs.saveRequests.size();

    bool closed = false;
    switch (c.command) {
    case Command::New: commands->newDiag(); break;
    case Command::Open: commands->openDiag(); break;
    case Command::Close: closed = commands->closeDiag(); break;
    }

    // The save-changes prompt must be the first message box shown. Its wording differs for Close,
    // while New and Open share one text.
    ASSERT_FALSE(dialogs.messageRequests.empty());
    const MessageBoxRequest &prompt = dialogs.messageRequests.front();
    EXPECT_EQ(prompt.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompt.icon, MessageIcon::None);
    if (c.command == Command::Close) {
        EXPECT_EQ(prompt.text, "Do you wish to save the current diagram before closing?");
        EXPECT_EQ(prompt.title, "Closing...");
    } else {
        EXPECT_EQ(prompt.text, "Do you wish to save the current diagram?");
        EXPECT_EQ(prompt.title, "Save Current Diagram?");
    }
    // The save dialog appears just for Yes on an untitled document. A titled one is written to its
    // own file, and No or Cancel writes nothing.
    EXPECT_EQ(dialogs.saveRequests.size() - saveDialogsBefore,
              c.answer == MessageAnswer::Yes && !c.titled ? 1u : 0u);
    // A cancelled save dialog raises Flag2, as the Save As test shows. After New, Open or Close it
    // must be back at 0, including the rows where the dialog was cancelled.
    EXPECT_EQ(commands->Flag2, 0);

    // Compared with the copy taken before the command ran, because by now doc may already hold the
    // new or opened document.
    if (c.written) {
        const std::string target = c.titled ? titledPath : docPath(*c.saveDialogName);
        const ReadOutcome saved = readDiagramFile(target, kDefault, {});
        ASSERT_TRUE(saved.ok());
        EXPECT_EQ(saved.document, edited);
    }
    // A stopped command leaves the document, its unsaved mark, the title and the temporary folder
    // as they were, so that work and undo can continue.
    if (!c.goesOn) {
        EXPECT_EQ(doc, edited);
        EXPECT_FALSE(state.docSaved);
        EXPECT_EQ(window.title, titleBefore);
        EXPECT_TRUE(fs::exists(state.tempFolder));
        EXPECT_FALSE(closed);
        return;
    }
    switch (c.command) {
    case Command::New:
        EXPECT_EQ(doc, kDefault);
        EXPECT_EQ(window.title, "Zelkora");
        break;
    // other.zkr stores the default document, so the contents alone would look the same as after
    // New; the title proves that the file was opened.
    case Command::Open:
        EXPECT_EQ(doc, kDefault);
        EXPECT_EQ(window.title, "Zelkora - [" + other + "]");
        break;
    case Command::Close:
        EXPECT_TRUE(closed);
        EXPECT_FALSE(fs::exists(state.tempFolder));
        break;
    }
}

// In the fifth column {} stands for no save dialog and "" for a cancelled one. NewYesTitled, for
// example, expects the file written and the command to go on without any dialog.
const PromptCase kPromptCases[] = {
    {"NewCancel", Command::New, false, MessageAnswer::Cancel, {}, false, false},
    {"NewNo", Command::New, false, MessageAnswer::No, {}, true, false},
    {"NewYesUntitledSaved", Command::New, false, MessageAnswer::Yes, "saved.zkr", true, true},
    {"NewYesUntitledDialogCancelled", Command::New, false, MessageAnswer::Yes, "", false, false},
    {"NewYesTitled", Command::New, true, MessageAnswer::Yes, {}, true, true},
    {"OpenCancel", Command::Open, false, MessageAnswer::Cancel, {}, false, false},
    {"OpenNo", Command::Open, true, MessageAnswer::No, {}, true, false},
    {"OpenYesUntitledDialogCancelled", Command::Open, false, MessageAnswer::Yes, "", false, false},
    {"OpenYesTitled", Command::Open, true, MessageAnswer::Yes, {}, true, true},
    {"CloseCancel", Command::Close, true, MessageAnswer::Cancel, {}, false, false},
    {"CloseNo", Command::Close, false, MessageAnswer::No, {}, true, false},
    {"CloseYesUntitledDialogCancelled", Command::Close, false, MessageAnswer::Yes, "", false, false},
    {"CloseYesUntitledSaved", Command::Close, false, MessageAnswer::Yes, "closing.zkr", true, true},
};

// The name column becomes the test name suffix. GoogleTest requires these suffixes to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SaveChangesPrompt, PromptPaths, ::testing::ValuesIn(kPromptCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Follows one successful Open from the dialog request to every visible effect: document, file
// name, title, last folder, recent files, status line, history and wait pointer.
TEST_F(Commands, OpenShowsTheDialogAndTakesTheFile)
{
    DiagramDocument stored = kDefault;
    stored.node(2).caption = "Tails";
    const std::string path = docPath("coin.zkr");
    ASSERT_FALSE(saveDiagramFile(path, stored, {}));
    commands->startDocument("");
    // Drops what startDocument reported, so the exact comparison below covers the Open alone.
    status.calls.clear();

    dialogs.openAnswers.push_back(FileDialogResult{path, 1});
    commands->openDiag();

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const FileDialogRequest &request = dialogs.openRequests[0];
    EXPECT_EQ(request.title, "Open Tree Diagram");
    EXPECT_EQ(request.filter, "Zelkora files (*.zkr)|*.zkr");
    EXPECT_EQ(request.filterIndex, 1);
    // Nothing has been opened or saved yet, so the dialog starts in the program folder that SetUp
    // put in lastFolder. After the Open, lastFolder is the folder of the chosen file.
    EXPECT_EQ(request.initialFolder, "/opt/zelkora/bin/");
    EXPECT_EQ(request.defaultExtension, "zkr");
    EXPECT_TRUE(request.fileMustExist);

    EXPECT_EQ(doc, stored);
    EXPECT_EQ(commands->docFileName(), path);
    EXPECT_EQ(window.title, "Zelkora - [" + path + "]");
    EXPECT_EQ(state.lastFolder, docs);
    EXPECT_TRUE(state.docSaved);
    EXPECT_EQ(window.recentFiles, std::vector<std::string>{path});
    // The opening message is followed by an empty text, which clears the line once the file is
    // loaded.
    EXPECT_EQ(status.calls, (std::vector<RecordingStatusLine::Call>{{32, "Opening " + path}, {1, ""}}));
    // Opening restarts the history: the snapshot of the previous document is gone and the opened
    // one becomes number 1.
    EXPECT_EQ(snapshotNames(), std::vector<std::string>{"1.tmp"});
    EXPECT_FALSE(undoEnabled());
    // Depth 0 shows that each wait pointer switched on was switched off again, and the leading "+"
    // shows that it was switched on first.
    EXPECT_EQ(window.waitDepth, 0);
    EXPECT_EQ(window.waitChanges.substr(0, 1), "+");
}

TEST_F(Commands, CancelledOpenDialogChangesNothing)
{
    commands->startDocument("");
    edit("work");
    // No lets the command pass the prompt and reach the open dialog, for which no answer is
    // queued. The unsaved work must survive a cancel at this later step too.
    dialogs.messageAnswers.push_back(MessageAnswer::No);
    commands->openDiag();
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(doc.node(1).caption, "work");
}

// The existence check comes before the save-changes prompt, so the user isn't asked about saving
// for an Open that can't happen.
TEST_F(Commands, MissingFileShowsTheMessageAndChangesNothing)
{
    commands->startDocument("");
    edit("work");
    const std::string missing = docPath("gone.zkr");
    // The message must appear in silent mode as well. Nothing in the document changes, so the
    // second pass starts from the same state as the first.
    for (const bool silent : {false, true}) {
        dialogs.messageRequests.clear();
        EXPECT_FALSE(commands->openDiag2(missing, true, silent));
        ASSERT_EQ(dialogs.messageRequests.size(), 1u);  // no save-changes prompt either
        EXPECT_EQ(dialogs.messageRequests[0].text, "File " + missing + " does not exist.");
        EXPECT_EQ(dialogs.messageRequests[0].title, "Open Diagram");
        EXPECT_EQ(dialogs.messageRequests[0].icon, MessageIcon::Critical);
        EXPECT_EQ(doc.node(1).caption, "work");
        EXPECT_FALSE(state.docSaved);
        EXPECT_EQ(window.title, "Zelkora");
    }
    EXPECT_FALSE(commands->openDiag2(docs, false, false));  // a folder is no file
}

// A file that exists but can't be decoded must fail before the current document, its name, its
// title or its history is touched.
TEST_F(Commands, RejectedFileLeavesEverythingAsItWas)
{
    const std::string good = saveAs("good.zkr");
    edit("work in progress");
    // Adds a snapshot of the edited state, so a rejected Open that reset the history would show up
    // as a changed list of snapshot names.
    commands->history().setUndoPoint();
    const DiagramDocument before = doc;
    const auto snapshotsBefore = snapshotNames();

    // Two stages of rejection: the first content is decoded but not recognised as a diagram, the
    // second can't be decoded at all. Each has its own error number and text.
    const struct { const char *content; int number; const char *text; } cases[] = {
        {"141142143\r\n", 1, "Selected file was not created by the ZKR."},
        {"not octal at all\r\n", 2, "File format invalid."},
    };
    for (const auto &c : cases) {
        const std::string path = docPath("broken.zkr");
        writeBytes(path, c.content);
        problems.reports.clear();
        status.calls.clear();
        EXPECT_FALSE(commands->openDiag2(path, false, false));
        ASSERT_EQ(problems.reports.size(), 1u);
        EXPECT_EQ(problems.reports[0].kind, ProblemKind::Foreseen);
        EXPECT_EQ(problems.reports[0].number, c.number);
        EXPECT_EQ(problems.reports[0].description, c.text);
        EXPECT_EQ(problems.reports[0].source, "frmMain.openDiag2");
        // The status line shows the message without its final full stop, so "File format invalid."
        // becomes "File format invalid".
        const std::string statusText(c.text, std::strlen(c.text) - 1);
        EXPECT_EQ(status.calls, (std::vector<RecordingStatusLine::Call>{{32, "Opening " + path}, {2, statusText}}));
        EXPECT_EQ(doc, before);
        EXPECT_EQ(commands->docFileName(), good);
        EXPECT_FALSE(state.docSaved);
        EXPECT_EQ(window.title, "Zelkora - [" + good + "]");
        EXPECT_EQ(snapshotNames(), snapshotsBefore);
        EXPECT_EQ(window.waitDepth, 0);
    }
}

// Covers paths that exist but can't be read as diagram files. Each must give a report naming the
// path and the reason, leave the document alone and skip the save-changes prompt.
TEST_F(Commands, AFileThatCannotBeReadSaysWhy)
{
    const std::string good = saveAs("good.zkr");
    edit("work in progress");
    const DiagramDocument before = doc;
    const std::string fifo = docPath("fifo.zkr");
    // Opening a pipe for reading normally blocks until something opens it for writing. A check
    // that came too late would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = docPath("folder.zkr");
    fs::create_directory(folder);
    const std::string huge = docPath("huge.zkr");
    std::ofstream(huge).close();
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(huge, kMaxFileBytes + 1);  // sparse: nothing is written
    const struct { std::string path; std::string reason; } cases[] = {
        {fifo, "Not a regular file (a pipe, device or socket)"},  // never waits for a writer
        {folder, "Is a folder"},
        {huge, "File too large: a diagram file holds at most 128 MiB"},  // not "File format invalid."
    };
    for (const auto &c : cases) {
        problems.reports.clear();
        status.calls.clear();
        dialogs.messageRequests.clear();
        EXPECT_FALSE(commands->openDiag2(c.path, true, false));
        EXPECT_TRUE(dialogs.messageRequests.empty()) << "no prompt for a file that cannot be opened";
        const std::string description = c.path + ": " + c.reason;
        ASSERT_EQ(problems.reports.size(), 1u);
        // The error number is copied from the report itself, so this compares the other three
        // fields. The number need only be nonzero, which is checked next.
        EXPECT_EQ(problems.reports[0], (RecordingProblemReporter::Report{
                                           ProblemKind::Foreseen, problems.reports[0].number,
                                           description, "frmMain.openDiag2"}));
        EXPECT_NE(problems.reports[0].number, 0);
        EXPECT_EQ(status.calls.back(), (RecordingStatusLine::Call{2, "Error opening file: " + description}));
        EXPECT_EQ(doc, before);
        EXPECT_EQ(commands->docFileName(), good);
    }
}

// The byte 0xff can't occur in UTF-8, but it is legal in a Linux file name. The path must
// therefore pass through unchanged, both when the file is opened and when it is saved back.
TEST_F(Commands, ANameThatIsNotUtf8OpensAndSavesItsOwnFile)
{
    DiagramDocument stored = kDefault;
    stored.node(1).caption = "stored";
    const std::string name = docPath("bad\xff.zkr");
    ASSERT_FALSE(saveDiagramFile(name, stored, {}));
    commands->startDocument(name);
    EXPECT_EQ(doc, stored);
    EXPECT_EQ(commands->docFileName(), name);

    edit("saved back");
    ASSERT_TRUE(commands->saveDiag(false));
    EXPECT_EQ(readDiagramFile(name, kDefault, {}).document.node(1).caption, "saved back");
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(docs))
        names.push_back(entry.path().filename().string());
    // Exactly one entry means that the save went back to the same file and left neither a renamed
    // copy nor a temporary file beside it.
    EXPECT_EQ(names, std::vector<std::string>{"bad\xff.zkr"});
}

// saveDiag(false) asks for a name just while the document has none. The first save goes through
// the dialog and the second reuses the stored name, so the request count stays at 1.
TEST_F(Commands, SaveWritesToTheDocumentsFileWithoutADialog)
{
    commands->startDocument("");
    dialogs.saveAnswers.push_back(FileDialogResult{docPath("first.zkr"), 1});
    ASSERT_TRUE(commands->saveDiag(false));  // untitled: the dialog
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest &request = dialogs.saveRequests[0];
    EXPECT_EQ(request.title, "Save Tree Diagram");
    EXPECT_EQ(request.filter, "Zelkora files (*.zkr)|*.zkr");
    EXPECT_EQ(request.initialFolder, "/opt/zelkora/bin/");
    EXPECT_EQ(request.defaultExtension, "zkr");
    EXPECT_TRUE(request.confirmOverwrite);

    edit("second version");
    status.calls.clear();
    ASSERT_TRUE(commands->saveDiag(false));
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(readDiagramFile(docPath("first.zkr"), kDefault, {}).document, doc);
    EXPECT_TRUE(state.docSaved);
    const std::string path = docPath("first.zkr");
    EXPECT_EQ(status.calls, (std::vector<RecordingStatusLine::Call>{{64, "Saving to " + path + " ..."}, {1, ""}}));
    // The window is told of the file after each save, so the same path is recorded twice.
    EXPECT_EQ(window.recentFiles, (std::vector<std::string>{path, path}));
}

// An overlong line is a notice and not a failure: the save succeeds, the document counts as saved,
// no problem is reported and the status line tells of the cut.
TEST_F(Commands, SavingALineLongerThan1000CharactersCutsItAndSaysSo)
{
    commands->startDocument("");
    const std::string first = saveAs("long.zkr");
    edit(std::string(1200, 'c'));  // a hand-made file's caption
    status.calls.clear();
    ASSERT_TRUE(commands->saveDiag(false));
    EXPECT_TRUE(state.docSaved);
    EXPECT_TRUE(problems.reports.empty());
    ASSERT_FALSE(status.calls.empty());
    EXPECT_EQ(status.calls.back(),
              (RecordingStatusLine::Call{1, "Saved; 1 line(s) longer than 1000 characters stored cut to 1000, "
                                            "their longest text shortened"}));
    const ReadOutcome read = readDiagramFile(first, kDefault, {});
    ASSERT_TRUE(read.ok());
    // The limit applies to the whole stored line and not to the caption. Of its 1000 characters,
    // 990 are left for the caption and 10 go to the rest of the line.
    EXPECT_EQ(read.document.node(1).caption, std::string(990, 'c'));
    EXPECT_EQ(doc.node(1).caption.size(), 1200u) << "the document stays as typed";
}

// saveDiag(true) shows the dialog even when the document has a file, and the new path becomes the
// document's own.
TEST_F(Commands, SaveAsAlwaysAsksAndMovesTheTitle)
{
    commands->startDocument("");
    const std::string first = saveAs("first.zkr");
    edit("branch");
    const std::string second = saveAs("second.zkr");
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    // The first save moved lastFolder to docs, so the second dialog opens there and not in the
    // program folder.
    EXPECT_EQ(dialogs.saveRequests[1].initialFolder, docs);
    EXPECT_EQ(commands->docFileName(), second);
    EXPECT_EQ(window.title, "Zelkora - [" + second + "]");
    // The first file keeps the caption it had when it was saved, which was empty. The later edit
    // goes into the second file alone.
    EXPECT_EQ(readDiagramFile(first, kDefault, {}).document.node(1).caption, "");
    EXPECT_EQ(readDiagramFile(second, kDefault, {}).document.node(1).caption, "branch");

    // A cancelled Save As sets Flag2 and changes nothing else.
    dialogs.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(commands->saveDiag(true));
    EXPECT_EQ(commands->Flag2, 1);
    EXPECT_EQ(commands->docFileName(), second);
}

// With the silent argument set, saveDiag2 writes the contents but doesn't adopt the path. The
// name, title, saved state, last folder, recent files and status line all stay as they were.
TEST_F(Commands, SilentSaveOnlyWritesTheFile)
{
    commands->startDocument("");
    edit("snapshot");
    status.calls.clear();
    const std::string path = docPath("silent.zkr");
    ASSERT_TRUE(commands->saveDiag2(path, true));
    EXPECT_TRUE(status.calls.empty());
    EXPECT_EQ(window.title, "Zelkora");
    EXPECT_EQ(commands->docFileName(), "");
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(state.lastFolder, "/opt/zelkora/bin/");
    EXPECT_TRUE(window.recentFiles.empty());
    EXPECT_EQ(readDiagramFile(path, kDefault, {}).document, doc);
}

// A file that cannot be written: the failure is reported, nothing claims it was saved.
class FailingSave : public DocumentFixture {
protected:
    // Call it after exactly one failed save, with status.calls cleared just before that save. It
    // cuts the reason out of the box text, between the fixed opening and closing, and requires the
    // status line to give the same reason. A failed ASSERT here ends this helper but not the
    // calling test.
    void expectReportedFailure(const std::string &target)
    {
        ASSERT_EQ(problems.reports.size(), 1u);
        // A failed save is foreseen: the box names the file and the reason and says the
        // document is still open and unsaved; it does not advise a restart.
        EXPECT_EQ(problems.reports[0].kind, ProblemKind::Foreseen);
        EXPECT_NE(problems.reports[0].number, 0);
        EXPECT_EQ(problems.reports[0].source, "frmMain.saveDiag2");
        const std::string &box = problems.reports[0].description;
        const std::string opening = "The diagram could not be saved to " + target + ": ";
        const std::string closing = "\r\nIt is still open, with its changes unsaved.";
        // Strictly greater, so the reason can't be empty and the subtraction that measures it
        // can't wrap around.
        ASSERT_GT(box.size(), opening.size() + closing.size()) << box;
        EXPECT_EQ(box.substr(0, opening.size()), opening);
        EXPECT_EQ(box.substr(box.size() - closing.size()), closing);
        const std::string reason = box.substr(opening.size(), box.size() - opening.size() - closing.size());
        ASSERT_EQ(status.calls.size(), 2u);
        EXPECT_EQ(status.calls[0], (RecordingStatusLine::Call{64, "Saving to " + target + " ..."}));
        EXPECT_EQ(status.calls[1], (RecordingStatusLine::Call{2, "Error saving diagram: " + reason}));
        // The wait pointer must be switched off on the failure path too.
        EXPECT_EQ(window.waitDepth, 0);
    }
};

// The file on disk must keep its old bytes when the folder refuses new entries, and the document
// stays open, titled and unsaved.
TEST_F(FailingSave, ReadOnlyFolderKeepsTheOldFile)
{
    const std::string path = saveAs("kept.zkr");
    const std::string oldBytes = readBytes(path);
    edit("never stored");
    if (!makeReadOnly(docs))
        GTEST_SKIP() << "cannot make a folder read-only here";
    // The preparing saveAs also reported to the status line and the recent files. Both are emptied
    // so that what follows comes from the failed save alone.
    status.calls.clear();
    window.recentFiles.clear();

    EXPECT_FALSE(commands->saveDiag(false));
    expectReportedFailure(path);
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_EQ(fs::directory_iterator(docs)->path().filename(), "kept.zkr");  // no leftover
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(commands->docFileName(), path);
    EXPECT_EQ(window.title, "Zelkora - [" + path + "]");
    EXPECT_TRUE(window.recentFiles.empty());
}

// /dev/full accepts being opened but fails each write with "no space left", so the error arises
// while writing and not while opening.
TEST_F(FailingSave, FullDeviceIsNotASave)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    commands->startDocument("");
    edit("nowhere to go");
    status.calls.clear();
    dialogs.saveAnswers.push_back(FileDialogResult{"/dev/full", 1});
    EXPECT_FALSE(commands->saveDiag(true));
    expectReportedFailure("/dev/full");
    // The device must still be a device: a save that put a regular file in its place would have
    // replaced a system node.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(commands->docFileName(), "");
    EXPECT_EQ(window.title, "Zelkora");
    // A failed Save As must not adopt its target, so the last folder, the name and the title keep
    // their earlier values.
    EXPECT_EQ(state.lastFolder, "/opt/zelkora/bin/");
}

// Yes followed by a failed save has to act like Cancel, or New and Close would discard work that
// reached no file. Two answers of each kind are queued, one for each command, and each failure
// gives its own report.
TEST_F(FailingSave, FailedSaveInThePromptStopsTheCommand)
{
    commands->startDocument("");
    edit("precious");
    dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    dialogs.saveAnswers = {FileDialogResult{"/dev/full", 1}, FileDialogResult{"/dev/full", 1}};
    commands->newDiag();
    EXPECT_EQ(doc.node(1).caption, "precious");
    EXPECT_FALSE(commands->closeDiag());
    EXPECT_TRUE(fs::exists(state.tempFolder));
    EXPECT_EQ(problems.reports.size(), 2u);
}

// The bar is the separator in the stored text, so a caption containing it would be read back as
// different fields. The save is refused as a whole, and the earlier file stays byte for byte the
// same.
TEST_F(FailingSave, TextWithSeparatorIsRefusedNotWritten)
{
    const std::string path = saveAs("kept.zkr");
    const std::string oldBytes = readBytes(path);
    edit("a|b");
    status.calls.clear();
    EXPECT_FALSE(commands->saveDiag(false));
    expectReportedFailure(path);
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_FALSE(state.docSaved);
}

// A start-up file that can't be read is reported once and leaves a usable, untitled default
// document. Starting again with a readable file loads it and begins the history at 1 again.
TEST_F(Commands, StartUpFallsBackToTheDefaultDocument)
{
    const std::string broken = docPath("broken.zkr");
    writeBytes(broken, "zzz");
    commands->startDocument(broken);
    EXPECT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(doc, kDefault);
    EXPECT_EQ(window.title, "Zelkora");
    EXPECT_EQ(snapshotNames(), std::vector<std::string>{"1.tmp"});

    DiagramDocument stored = kDefault;
    // Differs from the default in one setting, so the comparison after the second start can't
    // succeed with a document that was merely reset.
    stored.invertHorizontally = true;
    const std::string good = docPath("good.zkr");
    ASSERT_FALSE(saveDiagramFile(good, stored, {}));
    commands->startDocument(good);
    EXPECT_EQ(doc, stored);
    EXPECT_EQ(commands->docFileName(), good);
    EXPECT_EQ(snapshotNames(), std::vector<std::string>{"1.tmp"});
}

TEST_F(Commands, CloseOnASavedDocumentRemovesTheTemporaryFolder)
{
    commands->startDocument("");
    edit("x");
    commands->history().setUndoPoint();
    // Set directly to stand for a saved document, so closing needs no prompt although an edit and
    // a snapshot exist.
    state.docSaved = true;
    EXPECT_TRUE(commands->closeDiag());
    EXPECT_TRUE(dialogs.messageRequests.empty());
    EXPECT_FALSE(fs::exists(state.tempFolder));

    // An editor that loses the focus as the window goes still calls for a snapshot: the folder
    // stays gone and nothing is reported.
    edit("y");
    commands->history().setUndoPoint();
    commands->history().undo();
    EXPECT_FALSE(fs::exists(state.tempFolder));
    EXPECT_TRUE(problems.reports.empty());
    // Undo has no effect after closing: the caption stays "y" instead of going back to "x".
    EXPECT_EQ(doc.node(1).caption, "y");
}

}  // namespace
}  // namespace zkr::test
