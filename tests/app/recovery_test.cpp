// The recovery copies of unsaved work: which entries a new start may take, the keeper that
// writes the copy after a change and removes it when the work is saved or closed, and the offer
// at the next start.

#include "app/recovery/recovery_keeper.h"
#include "app/recovery/recovery_offer.h"
#include "app/recovery/recovery_store.h"
#include "document/document_commands.h"
#include "main_window_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace zkr {
namespace {

namespace fs = std::filesystem;
using test::MainWindowFixture;

// Gives a recovery folder path of its own to each name, with nothing on disk there yet. The path
// ends in a slash, and callers pass it on as it is.
std::string freshFolder(const std::string &name)
{
    const std::string folder = test::sandboxFolder() + "/state-" + name + "/zelkora/recovery/";
    // Because of the trailing slash the first parent_path() strips just the slash, so the second
    // one reaches "zelkora". That whole level is removed, so a later open() has to make both
    // folders anew and their permissions can be checked.
    fs::remove_all(fs::path(folder).parent_path().parent_path());
    return folder;
}

// Counts the direct children of the folder. With the error code, a folder that cannot be opened
// gives an end iterator and so a count of 0 instead of an exception.
std::size_t entries(const std::string &folder)
{
    std::size_t count = 0;
    std::error_code ignored;
    for (fs::directory_iterator it(folder, ignored), end; it != end; ++it)
        ++count;
    return count;
}

// Several stores on one folder stand for several copies of the program, each with its own entry.
// Destroying a store plays the part of a killed process, while remove() is the clean exit.
TEST(RecoveryStore, ARunningCopysEntryIsNeverTakenAndAGoneOneIsOfferedNewestFirst)
{
    const std::string folder = freshFolder("store");
    auto older = std::make_unique<RecoveryStore>(folder);
    auto newer = std::make_unique<RecoveryStore>(folder);
    auto empty = std::make_unique<RecoveryStore>(folder);
    ASSERT_TRUE(older->open() && newer->open() && empty->open());
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(fs::path(folder).parent_path().parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    ASSERT_TRUE(older->write("older bytes", "/home/u/older.zkr"));
    ASSERT_TRUE(newer->write("newer bytes", ""));
    // Both copies were written moments apart, so one is set back five minutes to make the
    // newest-first order certain.
    fs::last_write_time(older->entryFolder() + "diagram.zkr",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));

    RecoveryStore start(folder);
    ASSERT_TRUE(start.open());
    EXPECT_TRUE(start.takeOrphans().empty()) << "the copies still run";

    // Gone as a kill leaves them: the locks drop, the files stay.
    older.reset();
    newer.reset();
    empty.reset();
    auto orphans = start.takeOrphans();
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0]->content(), "newer bytes");
    EXPECT_EQ(orphans[0]->documentName(), "");
    EXPECT_EQ(orphans[1]->content(), "older bytes");
    EXPECT_EQ(orphans[1]->documentName(), "/home/u/older.zkr");
    EXPECT_GT(orphans[0]->written(), orphans[1]->written());
    // Four entries existed: older, newer, empty and the one of start. Taking the orphans dropped
    // the empty one, which leaves 3.
    EXPECT_EQ(entries(folder), 3u) << "the entry that left no document is gone";

    // While this start holds them, another start sees none of them.
    RecoveryStore other(folder);
    ASSERT_TRUE(other.open());
    EXPECT_TRUE(other.takeOrphans().empty());
    orphans[0]->discard();
    // Destroying an orphan without discard() releases its lock but keeps its files, so the other
    // store can take it now.
    orphans.clear();  // the older one is not decided: it stays for the next start
    const auto left = other.takeOrphans();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->content(), "older bytes");

    // A clean close takes the copy's entry with it.
    start.remove();
    other.remove();
    // The one entry left is the older copy, still held by left and never discarded.
    EXPECT_EQ(entries(folder), 1u);
}

// Pairs a main window with an open store in a fresh folder. The keeper is not made here, so a test
// can work with the store alone.
class Recovery : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folder = freshFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        store = std::make_unique<RecoveryStore>(folder);
        ASSERT_TRUE(store->open());
        openWindow();
    }
    void TearDown() override
    {
        // The keeper was built on the window's DocumentCommands and on the store, so it goes
        // first, before the base class takes its part down.
        keeper.reset();
        MainWindowFixture::TearDown();
    }

    std::string storedCopy() const
    {
        return test::fileBytes(store->entryFolder() + "diagram.zkr");
    }
    // Runs the event loop, so that timers can fire, until done() holds or three keeper intervals
    // have passed. The last call to done() counts a condition that came true in the final pass. A
    // test that expects false spends the full three intervals here.
    bool waitFor(const std::function<bool()> &done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 3 * RecoveryKeeper::kIntervalMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    bool hasCopy() const { return fs::exists(store->entryFolder() + "diagram.zkr"); }

    std::string folder;
    std::unique_ptr<RecoveryStore> store;
    std::unique_ptr<RecoveryKeeper> keeper;
};

TEST_F(Recovery, TheKeeperStoresEveryUnsavedChangeAndNothingOnceItIsSaved)
{
    DocumentCommands &documents = window->documents();
    keeper = std::make_unique<RecoveryKeeper>(documents, *store);
    keeper->start();
    EXPECT_FALSE(waitFor([&] { return hasCopy(); })) << "an untouched document needs no copy";

    // Typing still under way: the document has the text, the saved state does not know yet.
    document.node(1).caption = "typing";
    ASSERT_TRUE(waitFor([&] { return hasCopy(); }));
    EXPECT_EQ(storedCopy(), documents.currentContent());
    // The document has not been saved under a name yet, so the stored name is empty.
    EXPECT_EQ(test::fileBytes(store->entryFolder() + "name"), "");

    const std::string file = test::sandboxFolder() + "/recovery-saved.zkr";
    ASSERT_TRUE(documents.saveDiag2(file, false));
    // Checked without waitFor, so the copy must be gone by the time saveDiag2 returns, not at the
    // next interval.
    EXPECT_FALSE(hasCopy()) << "saved work needs no copy";

    document.node(2).caption = "more";
    documents.markChanged();
    keeper->writeNow();  // as a SIGTERM or the session manager asks, without waiting
    EXPECT_EQ(storedCopy(), documents.currentContent());
    EXPECT_EQ(test::fileBytes(store->entryFolder() + "name"), file);

    dialogs.messageAnswers.push_back(MessageAnswer::No);  // close without saving
    // The path is read before closing, since the close removes the entry it names.
    const std::string entry = store->entryFolder();
    ASSERT_TRUE(documents.closeDiag());
    EXPECT_FALSE(fs::exists(entry)) << "a clean close leaves nothing to recover";
}

// Both answers run against the same recovered work. No comes first because it must leave the
// document as it was, which gives the Yes round a clean start; the checks after the loop look at
// the result of Yes.
TEST_F(Recovery, RecoverOpensTheWorkUnsavedUnderItsOldNameAndNoDiscardsIt)
{
    DocumentCommands &documents = window->documents();
    const std::string pristine = documents.currentContent();
    document.node(1).caption = "lost work";
    const std::string work = documents.currentContent();
    // The caption was set just to get the bytes of the lost work. Emptying it again brings the
    // document back to the content held in pristine.
    document.node(1).caption = "";
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        {
            // The store lives only in this block. Its end drops the lock and leaves the files, so
            // the entry looks like that of a crashed copy when offerRecovery runs.
            RecoveryStore crashed(folder);
            ASSERT_TRUE(crashed.open());
            ASSERT_TRUE(crashed.write(work, "/home/u/old name.zkr"));
        }
        dialogs.messageRequests.clear();
        dialogs.messageAnswers.push_back(answer);
        offerRecovery(*store, documents, dialogs);
        ASSERT_EQ(dialogs.messageRequests.size(), 1u);
        const MessageBoxRequest &asked = dialogs.messageRequests[0];
        // Searching back from position 0 can match at the start alone, so this is a prefix test.
        // What stands between the prefix and the question mark is not compared.
        EXPECT_EQ(asked.text.rfind("Recover the unsaved diagram from ", 0), 0u) << asked.text;
        EXPECT_NE(asked.text.find("?\r\n\r\n/home/u/old name.zkr"), std::string::npos) << asked.text;
        EXPECT_EQ(asked.title, "Recover Diagram");
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.yesCaption, "&Recover");
        // The orphan is gone after either answer: No discards it, and Yes has moved its content
        // into the document.
        EXPECT_EQ(entries(folder), 1u) << "only this copy's own entry is left";
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(documents.currentContent(), pristine);
            EXPECT_TRUE(state.docSaved);
        }
    }
    EXPECT_EQ(document.node(1).caption, "lost work");
    EXPECT_EQ(documents.docFileName(), "/home/u/old name.zkr");
    EXPECT_FALSE(state.docSaved);
    // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it unreplaced.
    EXPECT_EQ(window->windowTitle().toStdString(), "Zelkora - [/home/u/old name.zkr][*]");
    EXPECT_EQ(window->menuStates().itemEnabled("mnuUndo"), false) << "a fresh history";
    dialogs.messageRequests.clear();
    // No answer is queued this time, as nothing is left to ask about.
    offerRecovery(*store, documents, dialogs);
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "asked once";
}

}  // namespace
}  // namespace zkr
