/*
 * Checks the path and folder helpers against the real file system: making paths absolute, finding
 * the documents and temporary folders, and creating, narrowing or refusing the private working
 * folder. The environment must already name a throwaway home, configuration and runtime folder,
 * because the tests delete and create entries there. ensurePrivateFolder answers with an empty
 * text on success and a non-empty one on refusal.
 */
#include "app/mdl_identifiers.h"

#include "test_env.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

TEST(LongPathName, MakesRelativePathsAbsoluteAndDropsQuotes)
{
    // Relative names are resolved against the current folder of the process, so the expected
    // values are built from it.
    const std::string cwd = QDir::currentPath().toStdString();
    EXPECT_EQ(longPathName("\"/tmp/a b/c.zkr\""), "/tmp/a b/c.zkr");
    EXPECT_EQ(longPathName("trees/coin.zkr"), cwd + "/trees/coin.zkr");
    EXPECT_EQ(longPathName("./a/../b.zkr"), cwd + "/b.zkr");
    // An empty name stays empty and does not turn into the current folder.
    EXPECT_EQ(longPathName(""), "");
    EXPECT_EQ(longPathName("/a//b/./c/../d.zkr"), "/a/b/d.zkr");
    // A ".." at the root has nowhere to go and is dropped.
    EXPECT_EQ(longPathName("/../x.zkr"), "/x.zkr");
    // The bytes of a name that is not UTF-8 are kept, so it still names its file.
    EXPECT_EQ(longPathName("bad\xff.zkr"), cwd + "/bad\xff.zkr");
}

TEST(DocumentsFolder, IsTheUsersDocumentsFolderElseHome)
{
    const fs::path home = QDir::homePath().toStdString();
    // The variable must be set, since a path cannot be built from a null pointer.
    const fs::path config = std::getenv("XDG_CONFIG_HOME");
    fs::remove_all(home / "Documents");
    fs::remove(config / "user-dirs.dirs");
    EXPECT_EQ(documentsFolder(), home.string() + "/") << "no documents folder yet";

    fs::create_directories(home / "Documents");
    EXPECT_EQ(documentsFolder(), (home / "Documents").string() + "/");

    // A documents folder named in the user's folders file, as a localised desktop sets it.
    fs::create_directories(home / "Dokumente");
    fs::create_directories(config);
    // $HOME is written literally, so the lookup has to expand it. The plain Documents folder still
    // exists, which shows that the file takes precedence.
    std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(documentsFolder(), (home / "Dokumente").string() + "/");
    fs::remove(config / "user-dirs.dirs");
}

TEST(TempFolder, LivesInTheUsersRuntimeFolder)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(tempPath(), runtime + "/");
    EXPECT_EQ(defaultTempFolder(), runtime + "/ZKR/");
}

// Gives each test an empty parent folder and removes it afterwards with whatever the test left
// inside.
class PrivateFolder : public testing::Test {
protected:
    fs::path base = fs::path(test::sandboxFolder()) / "private";
    void SetUp() override { fs::create_directories(base); }
    void TearDown() override { fs::remove_all(base); }
};

TEST_F(PrivateFolder, IsCreatedWithOwnerOnlyMode)
{
    const auto folder = base / "ZKR";
    EXPECT_EQ(ensurePrivateFolder(folder.string() + "/"), "");
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and leaves the permissions: 0700 is full access for the
    // owner and none for others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(PrivateFolder, AWideModeIsNarrowed)
{
    const auto folder = base / "wide";
    fs::create_directory(folder);
    // Set by chmod because the process's umask can narrow the mode of a newly created folder.
    chmod(folder.c_str(), 0777);
    EXPECT_EQ(ensurePrivateFolder(folder.string()), "");
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(PrivateFolder, ASymlinkIsRefusedAndNotFollowed)
{
    const auto target = base / "elsewhere";
    const auto link = base / "ZKR";
    fs::create_directory(target);
    // 0755 differs from the 0700 that the function sets, so a change made through the link would
    // show.
    chmod(target.c_str(), 0755);
    fs::create_directory_symlink(target, link);
    // The trailing slash matters: the system resolves a link named with one, so the check has to
    // look at the name without it.
    EXPECT_NE(ensurePrivateFolder(link.string() + "/"), "");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u) << "the link's target must be left alone";
}

TEST_F(PrivateFolder, AFileInItsPlaceIsRefused)
{
    const auto file = base / "ZKR";
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NE(ensurePrivateFolder(file.string()), "");
}

TEST_F(PrivateFolder, AFolderOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const auto folder = base / "theirs";
    fs::create_directory(folder);
    // Any owner other than the running user will do; the test runs as root here.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_NE(ensurePrivateFolder(folder.string()), "");
}

TEST_F(PrivateFolder, DeleteFilesInRemovesFilesButNotFolders)
{
    fs::create_directories(base / "sub");
    for (const char *name : {"1.tmp", "2.tmp", ".hidden"}) {
        QFile f(QString::fromStdString((base / name).string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Names that begin with a dot count as files too.
    deleteFilesIn(base.string() + "/");
    EXPECT_FALSE(fs::exists(base / "1.tmp"));
    EXPECT_FALSE(fs::exists(base / ".hidden"));
    EXPECT_TRUE(fs::exists(base / "sub"));
}

}  // namespace
}  // namespace zkr
