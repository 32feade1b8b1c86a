/*
 * Runs the file association from end to end in a sandbox folder and reads back both sides of it:
 * the values in the registry store, and the icon files and xdg-mime answers of the desktop. The
 * fixture provides an empty program file and clears the store and the desktop before and after
 * each test. One test changes PATH and XDG_DATA_HOME for the whole process, so the fixture saves
 * and restores them.
 */
#include "app/association/desktop_registration.h"
#include "app/association/file_association.h"
#include "app/association/file_type_registration.h"
#include "app/mdl_registry.h"
#include "app/registry_settings.h"
#include "fake_menu_item_states.h"
#include "recording_status_line.h"
#include "test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zkr {
namespace {

constexpr RegistryRoot kRoot = RegistryRoot::ClassesRoot;

// Gives the trimmed standard output of a command, waiting at most 30 seconds. A tool that cannot
// be started gives empty text, not an error of its own.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Every test starts from an empty store and an empty desktop, with the program in a folder
// whose path holds spaces.
class FileAssociation : public testing::Test {
protected:
    void SetUp() override
    {
        root = QString::fromStdString(test::sandboxFolder());
        // A run that was cut off never reached its TearDown, so leftovers are cleared here as
        // well.
        removeEverything();
        const QString folder = root + QStringLiteral("/my programs");
        QDir().mkpath(folder);
        // An empty file is enough, but it has to exist: setting the association fails without it,
        // as the last failure case shows.
        QFile program(folder + QStringLiteral("/zkr"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        state.programFolder = folder.toStdString();
        programFile = folder + QStringLiteral("/zkr");
        savedPath = qgetenv("PATH");
        savedDataHome = qgetenv("XDG_DATA_HOME");
    }

    void TearDown() override
    {
        qputenv("PATH", savedPath);
        qputenv("XDG_DATA_HOME", savedDataHome);
        removeEverything();
    }

    // Deletes the store, the data folder and mimeapps.list, where xdg-mime records the chosen
    // defaults; a default left there could still be reported in the next test. The program file
    // stays, so the failure test can call this between its cases.
    void removeEverything()
    {
        QFile::remove(QString::fromStdString(registryStoreFile()));
        QDir(root + QStringLiteral("/home/.local/share")).removeRecursively();
        QFile::remove(root + QStringLiteral("/home/.config/mimeapps.list"));
    }

    // A missing value comes back as a text that starts with "Error", which is how the tests tell
    // that a key is gone.
    std::string classValue(const std::string &key) { return regReadString(kRoot, key, ""); }

    QString root;
    QString programFile;
    QByteArray savedPath;
    QByteArray savedDataHome;
    AppState state;
    test::FakeMenuItemStates menu;
    test::RecordingStatusLine status;
};

TEST_F(FileAssociation, SetWritesTheStoreAndTheDesktopAndRemoveUndoesBothKeepingSettings)
{
    RegistrySettings settings;
    // An unrelated setting, which has to be found unchanged after the removal at the end.
    settings.writeSetting("hideToolBar", "1");
    ASSERT_FALSE(isAssociated(state, "zkr"));

    setAssociation(state, "zkr");
    ASSERT_TRUE(isAssociated(state, "zkr"));
    const QString icon = desktopRegistration::documentIconFile();
    EXPECT_EQ(classValue(".zkr"), "ZKR.Document");
    EXPECT_EQ(classValue("ZKR.Document"), "Tree Diagram");
    // Path and %1 each have their own quotes, since the program's folder holds a space and so does
    // the path of the diagram below.
    EXPECT_EQ(classValue("ZKR.Document\\Shell\\Open\\Command"), "\"" + programFile.toStdString() + "\" \"%1\"");
    EXPECT_EQ(classValue("ZKR.Document\\DefaultIcon"), icon.toStdString() + ",0");
    EXPECT_TRUE(icon.startsWith(root + QStringLiteral("/home/.local/share/icons/hicolor/32x32/")));
    EXPECT_EQ(QImage(icon).size(), QSize(32, 32));
    EXPECT_EQ(run(QStringLiteral("xdg-mime"), {"query", "default", "application/x-zkr"}), QStringLiteral("zelkora.desktop"));

    const QString diagram = root + QStringLiteral("/my trees/two coins.zkr");
    QDir().mkpath(QFileInfo(diagram).path());
    QFile file(diagram);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These digits are not the signature tested further down, so here the extension has to give
    // the type.
    file.write("060061062\n");
    file.close();
    EXPECT_EQ(run(QStringLiteral("xdg-mime"), {"query", "filetype", diagram}), QStringLiteral("application/x-zkr"));
    // Without the extension the file's first bytes, "zkr.file_format:" in octal, name the type.
    const QString bare = root + QStringLiteral("/my trees/two coins");
    QFile bareFile(bare);
    ASSERT_TRUE(bareFile.open(QIODevice::WriteOnly));
    bareFile.write("172153162056146151154145137146157162155141164072061174061056060\r\n");
    bareFile.close();
    EXPECT_EQ(run(QStringLiteral("xdg-mime"), {"query", "filetype", bare}), QStringLiteral("application/x-zkr"));
    EXPECT_TRUE(QFileInfo::exists(desktopRegistration::applicationIconFile()));

    removeAssociation(state);
    EXPECT_FALSE(QFileInfo::exists(desktopRegistration::applicationIconFile()));
    EXPECT_FALSE(isAssociated(state, "zkr"));
    EXPECT_FALSE(QFileInfo::exists(icon));
    EXPECT_TRUE(classValue(".zkr").starts_with("Error"));
    EXPECT_TRUE(classValue("ZKR.Document\\Shell\\Open\\Command").starts_with("Error"));
    // No default at all passes here, and so does another program's entry.
    EXPECT_NE(run(QStringLiteral("xdg-mime"), {"query", "default", "application/x-zkr"}), QStringLiteral("zelkora.desktop"));
    EXPECT_EQ(settings.readSetting("hideToolBar", ""), "1");
}

TEST_F(FileAssociation, ToggleReplacesAnotherClassAndThenRemovesOurs)
{
    // Another class owns the extension first, so the first toggle has to set the association over
    // it and the second has to remove it.
    ASSERT_TRUE(regWriteString(kRoot, ".zkr", "", "Other.Class"));
    ASSERT_TRUE(regWriteString(kRoot, "Other.Class\\Shell\\Open\\Command", "", "\"/usr/bin/other\" \"%1\""));
    menu.addItem("mnuAssoc", isAssociated(state, "zkr"));
    EXPECT_FALSE(menu.items["mnuAssoc"].checked);

    toggleAssociation(menu, status, state, "zkr");
    EXPECT_TRUE(menu.items["mnuAssoc"].checked);
    EXPECT_EQ(classValue(".zkr"), "ZKR.Document");
    ASSERT_FALSE(status.calls.empty());
    EXPECT_EQ(status.calls.back(), (test::RecordingStatusLine::Call{StatusOk, "File association for .zkr files set."}));

    toggleAssociation(menu, status, state, "zkr");
    EXPECT_FALSE(menu.items["mnuAssoc"].checked);
    EXPECT_FALSE(isAssociated(state, "zkr"));
    EXPECT_EQ(status.calls.back(), (test::RecordingStatusLine::Call{StatusOk, "File association for .zkr files removed."}));
}

// The class name is compared with exact letter case: zkr.document in place of ZKR.Document counts
// as not associated, although the rest of the registration is untouched.
TEST_F(FileAssociation, ClassNameInOtherLetterCaseIsNotAssociated)
{
    setAssociation(state, "zkr");
    ASSERT_TRUE(isAssociated(state, "zkr"));
    ASSERT_TRUE(regWriteString(kRoot, ".zkr", "", "zkr.document"));
    EXPECT_FALSE(isAssociated(state, "zkr"));
}

TEST_F(FileAssociation, AnotherProgramsEntryIsNotThisProgramsAssociation)
{
    setAssociation(state, "zkr");
    // The copy differs in the program folder alone, so a false answer shows that the program's
    // path counts and not just the class name.
    AppState elsewhere = state;
    elsewhere.programFolder = "/opt/zelkora/bin";
    EXPECT_FALSE(isAssociated(elsewhere, "zkr"));
}

// A missing desktop tool, a data folder that cannot be written and a missing program file all
// leave the association unset and say so.
TEST_F(FileAssociation, FailingStepLeavesItUnsetWithTheErrorText)
{
    const auto expectFailure = [&](const char *what) {
        SCOPED_TRACE(what);
        // The item starts checked although nothing is associated. The toggle still tries to set,
        // so it goes by the real state and not by the check mark, and it must clear the mark when
        // it fails.
        menu.addItem("mnuAssoc", true);
        status.calls.clear();
        toggleAssociation(menu, status, state, "zkr");
        EXPECT_FALSE(menu.items["mnuAssoc"].checked);
        ASSERT_FALSE(status.calls.empty());
        EXPECT_EQ(status.calls.back(), (test::RecordingStatusLine::Call{StatusErr, "File association could not be set."}));
        // The normal environment comes back before the next check, so that isAssociated looks in
        // the usual places with working tools and would find an entry that the failed attempt left
        // behind.
        qputenv("PATH", savedPath);
        qputenv("XDG_DATA_HOME", savedDataHome);
        EXPECT_FALSE(isAssociated(state, "zkr"));
        removeEverything();
    };

    const QString emptyBin = root + QStringLiteral("/empty-bin");
    QDir().mkpath(emptyBin);
    qputenv("PATH", emptyBin.toUtf8());
    expectFailure("no desktop tools");

    // A plain file stands where the data folder should be. No folder can be made below it, even by
    // a user whose rights override permission bits.
    const QString notAFolder = root + QStringLiteral("/not-a-folder");
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", notAFolder.toUtf8());
    expectFailure("data folder cannot be written");

    // This case comes last because removeEverything does not bring the program file back; the next
    // SetUp does.
    QFile::remove(programFile);
    expectFailure("program file missing");
    EXPECT_TRUE(classValue(".zkr").starts_with("Error"));
}

// Without an icon file the icon value names the program with index 1, where setAssociation gives
// the icon file with index 0. The space in "ZKR Document" becomes a dot in the class key.
TEST_F(FileAssociation, WithoutAnIconFileTheProgramIsTheIcon)
{
    ASSERT_TRUE(registerFileType(".zkrx", "ZKR Document", "zkr", state.programFolder, "", "Tree Diagram"));
    EXPECT_EQ(classValue(".zkr"), "ZKR.Document");  // the extension keeps three letters
    EXPECT_EQ(classValue("ZKR.Document\\DefaultIcon"), programFile.toStdString() + ",1");
}

TEST_F(FileAssociation, UnregisterKeepsTheSettingsOfTheClassKey)
{
    RegistrySettings settings;
    settings.writeSetting("showGetStart", "0");
    ASSERT_TRUE(registerFileType(".zkr", "ZKR Document", "zkr", state.programFolder, "", "Tree Diagram"));
    unregisterFileType("zkr");
    EXPECT_TRUE(classValue(".zkr").starts_with("Error"));
    EXPECT_TRUE(classValue("ZKR.Document\\DefaultIcon").starts_with("Error"));
    // The fallback asked for is 1, so a lost setting cannot pass for the stored 0.
    EXPECT_EQ(settings.readSetting("showGetStart", "1"), "0");
}

}  // namespace
}  // namespace zkr
