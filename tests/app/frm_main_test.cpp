/*
 * Starts the main window on a private working folder and checks what it looks like and what it
 * leaves on disk. Each test prepares the folder, the palette or the dialogs first, then builds a
 * window on the shared AppState and DiagramDocument and calls load(), since load() is what
 * creates, cleans or refuses the folder. A document named at start-up is opened afterwards through
 * startDocument(). The results are read back from the window's widgets, the shared state and the
 * file system.
 */
#include "app/frm_main.h"
#include "app/shellui/menu_tree.h"
#include "app/main_status_bar.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QApplication>
#include <QScrollArea>
#include <QSet>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

// State and document belong to the fixture and the window is a local of each test, so both outlive
// the window that writes to them.
class FrmMainLoad : public testing::Test {
protected:
    fs::path temp = fs::path(test::sandboxFolder()) / "ZKR";
    AppState state;
    DiagramDocument document;

    void SetUp() override
    {
        // The folder must be absent at the start, so that finding it later shows load() made it.
        // If a link was left here, remove_all takes away the link and not what it points to.
        fs::remove_all(temp);
        state.tempFolder = temp.string() + "/";
    }
};

TEST_F(FrmMainLoad, ShowsTheEmptyWindowReadyForWork)
{
    FrmMain window(state, document);
    window.load();
    EXPECT_EQ(window.windowTitle(), "Zelkora[*]");  // shown as "Zelkora" while saved
    const auto *viewport = window.findChild<QScrollArea *>(QStringLiteral("picHandler"))->viewport();
    EXPECT_EQ(viewport->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.statusBarPanels()->codePanelText(), "OK");
    EXPECT_EQ(window.statusBarPanels()->messagePanelText(), "");
    EXPECT_EQ(state.errorReportFlags, 15);
    EXPECT_TRUE(fs::is_directory(temp));
    // An empty text means the folder was accepted; the test with the link expects the opposite.
    EXPECT_EQ(window.workingFolderProblem(), "");
}

TEST_F(FrmMainLoad, EveryMenuItemHasItsCommandAndEveryCommandKeyIsAMenuItem)
{
    FrmMain window(state, document);
    window.load();
    QSet<QString> tableKeys;
    // A row counts as a menu when another row names it as parent, so all parents are gathered
    // before any row is judged.
    QSet<QString> parents;
    for (const MenuTreeRow &row : menuTreeRows()) {
        tableKeys.insert(QString::fromLatin1(row.key));
        // Top-level rows have no parent key; without this check they would put an empty key into
        // the set.
        if (row.parentKey)
            parents.insert(QString::fromLatin1(row.parentKey));
    }
    // First direction: a command whose key is missing from the table could not be reached from the
    // menu.
    for (const QString &key : window.commands().keys())
        EXPECT_TRUE(tableKeys.contains(key)) << key.toStdString() << " is no item of the menu table";
    for (const MenuTreeRow &row : menuTreeRows()) {
        const QString key = QString::fromLatin1(row.key);
        // Menus, separators and the lists filled at run time have no command of their own.
        if (parents.contains(key) || QString::fromLatin1(row.caption) == "-" || key == "mnuExamples" || key == "mnuOpenExamples")
            continue;
        EXPECT_TRUE(window.commands().contains(key)) << key.toStdString() << " has no command";
    }
}

TEST_F(FrmMainLoad, KeepsTheDiagramAreaPaperWhileTheRestFollowsADarkDesktop)
{
    // The application palette is shared by the whole process, so it is kept here and put back for
    // the tests that follow.
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    {
        // The inner block destroys the window before the desktop palette returns.
        FrmMain window(state, document);
        window.load();
        const auto *viewport = window.findChild<QScrollArea *>(QStringLiteral("picHandler"))->viewport();
        EXPECT_EQ(viewport->palette().color(QPalette::Window), QColor(Qt::white));
        // Text and base colours are fixed along with the background; light desktop text would
        // vanish on white paper.
        EXPECT_EQ(viewport->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(viewport->palette().color(QPalette::Base), QColor(Qt::white));
        for (const char *name : {"StatusBar", "MenuBar", "ToolBar"}) {
            const auto *part = window.findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_NE(part, nullptr) << name;
            EXPECT_EQ(part->palette().color(QPalette::Window), dark.color(QPalette::Window)) << name;
            EXPECT_EQ(part->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText)) << name;
        }
    }
    QApplication::setPalette(desktop);
}

TEST_F(FrmMainLoad, RemovesLeftoverSnapshotsOfAnEarlierRun)
{
    fs::create_directories(temp);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before load() looks for it.
    std::ofstream(temp / "3.tmp") << "old";
    FrmMain window(state, document);
    window.load();
    EXPECT_FALSE(fs::exists(temp / "3.tmp"));
    EXPECT_EQ(state.tempFolder, temp.string() + "/");
}

TEST_F(FrmMainLoad, RefusesAWorkingFolderThatIsALink)
{
    const auto elsewhere = fs::path(test::sandboxFolder()) / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "keep.txt") << "not ours";
    // SetUp has cleared this path, so the link can take the place of the working folder.
    fs::create_directory_symlink(elsewhere, temp);

    FrmMain window(state, document);
    window.load();
    EXPECT_TRUE(state.tempFolder.empty()) << "the history must not use the link";
    EXPECT_NE(window.workingFolderProblem(), "");
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt")) << "nothing behind the link is deleted";
    // Removes the link alone; the folder behind it stays.
    fs::remove(temp);
}

TEST_F(FrmMainLoad, AMissingFileOnTheCommandLineIsNamedOnTheStatusLine)
{
    FrmMain window(state, document);
    test::ScriptedDialogs dialogs;
    // Set before load() so that a message box at any point of the start-up would be recorded and
    // not block the test.
    window.setDialogs(&dialogs);
    window.load();
    const std::string missing = test::sandboxFolder() + "/no such.zkr";
    window.startDocument(missing);
    EXPECT_EQ(window.statusBarPanels()->codePanelText(), "ERR");
    EXPECT_EQ(window.statusBarPanels()->messagePanelText().toStdString(), "File " + missing + " does not exist.");
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "no modal box at start-up";
    EXPECT_EQ(window.windowTitle(), "Zelkora[*]");  // shown as "Zelkora" while saved
    EXPECT_EQ(document.nodeCount(), 6) << "the default diagram";
}

TEST_F(FrmMainLoad, MenuStatesIgnoreUnknownKeys)
{
    FrmMain window(state, document);
    window.load();
    // Setting an unknown key must leave no trace: reading it back gives false even though true was
    // set.
    window.menubarItemStateSet("mnuNoSuchItem", true);
    EXPECT_FALSE(window.menubarItemStateGet("mnuNoSuchItem"));
}

}  // namespace
}  // namespace zkr
