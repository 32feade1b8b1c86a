/*
 * Pins down how the recent-files list is loaded, changed, saved and shown in the Open menu. The
 * fixture keeps a settings file in a temporary folder, so a test can write raw values, let a list
 * load and save, and read the raw values back. Storage and list run in opposite directions: value
 * 1 in the file is the oldest entry, while entry 1 of the list is the newest. The menu tests add a
 * built menu tree to the same fixture and check what one list puts there and what a later build
 * takes away.
 */
#include "app/shellui/recent_files.h"

#include "app/shellui/menu_tree.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace zkr;

namespace {

class Recent : public testing::Test {
protected:
    QString file() const { return dir.filePath("ZKR.conf"); }
    void store(const QMap<QString, QString> &values) const
    {
        // Clearing first leaves exactly the given values, so a test can call this twice without
        // leftovers. The QSettings object writes its changes out when it goes out of scope, before
        // a list opens the file.
        QSettings s(file(), QSettings::IniFormat);
        s.clear();
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue("MRUFiles/" + it.key(), it.value());
    }
    QMap<QString, QString> stored() const
    {
        QSettings s(file(), QSettings::IniFormat);
        s.beginGroup("MRUFiles");
        QMap<QString, QString> values;
        for (const QString &k : s.childKeys())
            values[k] = s.value(k).toString();
        return values;
    }
    RecentFiles loaded() const
    {
        RecentFiles list(file());
        // Construction alone does not read the file; without this call the list stays empty.
        list.loadRecentFiles();
        return list;
    }
    QTemporaryDir dir;
};

TEST_F(Recent, StoredOldestFirstLoadsNewestFirst)
{
    store({{"1", "/d/A.zkr"}, {"2", "/d/B.zkr"}, {"3", "/d/C.zkr"}});
    const RecentFiles list = loaded();
    EXPECT_EQ(list.recentFiles(), QStringList({"/d/C.zkr", "/d/B.zkr", "/d/A.zkr"}));
    // Positions count from 1, and one outside the list yields an empty string: with three entries,
    // both 0 and 4 are outside.
    EXPECT_EQ(list.readRecentFile(2), "/d/B.zkr");
    EXPECT_EQ(list.readRecentFile(4), "");
    EXPECT_EQ(list.entry(1), "/d/C.zkr");
    EXPECT_EQ(list.entry(0), "");
    EXPECT_EQ(list.entry(4), "");
}

TEST_F(Recent, LoadingStopsAtTheFirstGap)
{
    store({{"1", "/d/A.zkr"}, {"3", "/d/C.zkr"}});
    EXPECT_EQ(loaded().recentFiles(), QStringList({"/d/A.zkr"}));
    // An empty value ends the list just as a missing one does.
    store({{"1", "/d/A.zkr"}, {"2", ""}, {"3", "/d/C.zkr"}});
    EXPECT_EQ(loaded().recentFiles(), QStringList({"/d/A.zkr"}));
    store({});
    EXPECT_EQ(loaded().count(), 0);
}

TEST_F(Recent, AddingAKnownFileMovesItToTheTopInItsNewLetterCase)
{
    RecentFiles list(file());
    for (const char *p : {"/d/A.zkr", "/d/B.zkr", "/d/C.zkr"})
        list.addRecentFile(p);
    // The match ignores letter case and gives the position counted from the newest: the list is C,
    // B, A, so A is 3.
    EXPECT_EQ(list.findRecentFile("/D/a.ZKR"), 3);
    EXPECT_EQ(list.findRecentFile("/d/none.zkr"), -1);
    list.addRecentFile("/D/a.zkr");
    EXPECT_EQ(list.recentFiles(), QStringList({"/D/a.zkr", "/d/C.zkr", "/d/B.zkr"}));
    list.addRecentFile("/D/a.zkr");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(RecentFiles(file()).findRecentFile("/d/A.zkr"), -1) << "an empty list finds nothing";
}

TEST_F(Recent, AFullListDropsTheOldest)
{
    RecentFiles list(file());
    for (int i = 1; i <= 7; ++i)
        list.insertRecentFile(QString("/d/%1.zkr").arg(i));
    EXPECT_EQ(list.count(), 7);
    list.addRecentFile("/d/8.zkr");
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(list.entry(1), "/d/8.zkr");
    // Eight paths went in and seven stayed: 8 is on top, 1 fell off, and 2 is now the oldest.
    EXPECT_EQ(list.entry(7), "/d/2.zkr");
    EXPECT_EQ(list.findRecentFile("/d/1.zkr"), -1);
    list.addRecentFile("/d/9.zkr");
    EXPECT_EQ(list.count(), 7) << "the list stays at seven, it does not fall back to six";
}

TEST_F(Recent, SavingWritesOldestFirstAndDropsStaleValues)
{
    store({{"1", "/d/A.zkr"}, {"3", "/d/Stale.zkr"}});
    // Loading stops after A because value 2 is absent. The two additions then take numbers 2 and
    // 3, so C overwrites the stale path.
    RecentFiles list = loaded();
    list.addRecentFile("/d/B.zkr");
    list.addRecentFile("/d/C.zkr");
    list.saveRecentFiles();
    EXPECT_EQ(stored(), (QMap<QString, QString>{{"1", "/d/A.zkr"}, {"2", "/d/B.zkr"}, {"3", "/d/C.zkr"}}));

    // A value beyond the list would come back as the newest entry at the next start.
    store({{"1", "/d/A.zkr"}, {"3", "/d/Stale.zkr"}});
    // This list ends at 2, so nothing overwrites value 3 and saving has to remove it. Filling 2
    // closes the gap that kept it from being loaded.
    RecentFiles two = loaded();
    two.addRecentFile("/d/B.zkr");
    two.saveRecentFiles();
    EXPECT_EQ(stored(), (QMap<QString, QString>{{"1", "/d/A.zkr"}, {"2", "/d/B.zkr"}}));
    EXPECT_EQ(loaded().recentFiles(), QStringList({"/d/B.zkr", "/d/A.zkr"}));
}

TEST_F(Recent, ASettingsFileThatCannotBeReadIsNeverWrittenOver)
{
    // 3,000 random bytes, and a pipe that QSettings would wait on for ever.
    std::string noise;
    std::uint32_t seed = 18;
    for (int i = 0; i < 3000; ++i) {
        // The fixed seed gives the same bytes on every run; the unsigned arithmetic wraps at 32
        // bits and the top byte of each state is used.
        seed = seed * 1664525u + 1013904223u;
        noise += char(seed >> 24);
    }
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the list opens it.
        std::ofstream(QFile::encodeName(file()).toStdString(), std::ios::binary) << noise;
    }
    RecentFiles list(file());
    list.loadRecentFiles();
    list.addRecentFile("/d/new.zkr");
    list.saveRecentFiles();
    std::ifstream in(QFile::encodeName(file()).toStdString(), std::ios::binary);
    // istreambuf_iterator does not skip white space, so one changed byte is enough to fail the
    // comparison.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), noise);

    const QString pipe = dir.filePath("pipe.conf");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    RecentFiles piped(pipe);
    piped.loadRecentFiles();
    piped.addRecentFile("/d/new.zkr");
    piped.saveRecentFiles();
    // A save that replaced the pipe would leave a regular file under the same name, so existing is
    // not enough.
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

TEST_F(Recent, TheDefaultStoreIsTheUsersZkrSettings)
{
    RecentFiles list;
    list.addRecentFile("/d/A.zkr");
    list.saveRecentFiles();
    QSettings zkr("ZKR", "ZKR");
    // The expected path is built from XDG_CONFIG_HOME, so that variable must be set for this to
    // hold.
    EXPECT_EQ(zkr.fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/ZKR/ZKR.conf");
    EXPECT_EQ(zkr.value("MRUFiles/1").toString(), "/d/A.zkr");
    RecentFiles again;
    again.loadRecentFiles();
    EXPECT_EQ(again.recentFiles(), QStringList{"/d/A.zkr"});
}

class RecentMenu : public Recent {
protected:
    void SetUp() override { buildMenuTree(menu, false); }
    QStringList openKeys()
    {
        // The object names are the item keys, and actions() returns them in menu order, so callers
        // check order as well as presence.
        QStringList keys;
        for (QAction *a : menu.action(menu.indexForKey("mnuOpen"))->menu()->actions())
            keys << a->objectName();
        return keys;
    }
    QString captionOf(const QString &key) { return menu.caption(menu.indexForKey(key)); }
    KeyedMenu menu;
    // Shortening depends on the width of the text, so building and measuring have to share one
    // font.
    QFont font = QApplication::font();
};

TEST_F(RecentMenu, EntriesFollowTheSeparatorNewestFirst)
{
    store({{"1", "/d/A.zkr"}, {"2", "/d/B.zkr"}, {"3", "/d/C.zkr"}});
    const RecentFiles list = loaded();
    list.buildRecentFilesMenu(menu, font);
    EXPECT_EQ(openKeys(), QStringList({"mnuOpenFile", "mnuOpenExamples", "mnuOpenSep1", "mnuMRU.1", "mnuMRU.2", "mnuMRU.3"}));
    EXPECT_EQ(captionOf("mnuMRU.1"), "&1 /d/C.zkr");
    EXPECT_EQ(captionOf("mnuMRU.3"), "&3 /d/A.zkr");
    EXPECT_EQ(menu.helpText(menu.indexForKey("mnuMRU.2")), "/d/B.zkr");
    const int mru = menu.indexForKey("mnuMRU.1");
    EXPECT_TRUE(menu.isEnabled(mru));
    EXPECT_FALSE(menu.isChecked(mru));
    EXPECT_EQ(menu.itemIcon(mru), -1);

    // Rebuilding after a change replaces the entries.
    RecentFiles shorter(file());
    // The three stored values were not loaded here, so Z is the only entry and mnuMRU.2 and
    // mnuMRU.3 have to go.
    shorter.addRecentFile("/d/Z.zkr");
    shorter.buildRecentFilesMenu(menu, font);
    EXPECT_EQ(openKeys(), QStringList({"mnuOpenFile", "mnuOpenExamples", "mnuOpenSep1", "mnuMRU.1"}));
    EXPECT_EQ(captionOf("mnuMRU.1"), "&1 /d/Z.zkr");

    // An empty list removes the last entry too, but the fixed items and the separator stay.
    RecentFiles(file()).buildRecentFilesMenu(menu, font);
    EXPECT_EQ(openKeys(), QStringList({"mnuOpenFile", "mnuOpenExamples", "mnuOpenSep1"}));
}

TEST_F(RecentMenu, LongPathsAreShortenedInTheMiddle)
{
    const QString path = "/home/teacher/" + QString("very long folder name/").repeated(12) + "final.zkr";
    RecentFiles list(file());
    list.addRecentFile(path);
    list.buildRecentFilesMenu(menu, font);
    const QString caption = captionOf("mnuMRU.1");
    ASSERT_TRUE(caption.startsWith("&1 "));
    // Cuts off "&1 ", so the 300 pixels below apply to the path alone.
    const QString shown = caption.mid(3);
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("final.zkr")) << shown.toStdString();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), 300);
    EXPECT_EQ(menu.helpText(menu.indexForKey("mnuMRU.1")), path);
    EXPECT_EQ(list.entry(1), path) << "opening the entry uses the full path";
}

TEST_F(RecentMenu, AnAmpersandInAPathIsShownAsItself)
{
    // Qt takes a single & as the mark of a shortcut key, here the digit 2; one that belongs to the
    // path must be doubled to be drawn.
    EXPECT_EQ(RecentFiles::captionFor(2, "/d/Tom & Jerry.zkr", font), "&2 /d/Tom && Jerry.zkr");
}

}  // namespace
