// Reading and replacing files by their names' bytes.

#include "core/format/file_access.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zkr {
namespace {

namespace fs = std::filesystem;

// Exercises reading, replacing and scratch writing on real files, then checks the bytes,
// permission bits and links left on disk. SetUp makes a folder named after the running test, write
// puts files into it, and TearDown removes it with whatever the test left. bytesOf and modeOf look
// at the result without going through the functions under test. The display name test stands
// outside the fixture because it works on strings alone.
class FileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash lets the tests form a path by appending a bare file name.
        folder = test::sandboxFolder() + "/file-access-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(folder + name, std::ios::binary) << bytes;
        return folder + name;
    }
    static std::string bytesOf(const std::string &path) { return test::fileBytes(path); }
    // Follows links, since it uses stat. The mask drops the file type and keeps the permission
    // bits along with setuid, setgid and sticky.
    static mode_t modeOf(const std::string &path)
    {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    std::string folder;
};

TEST_F(FileAccess, AReplacedFileKeepsItsPermissionBits)
{
    // Root is not held back by missing write permission, so the expected result of the 0444 case
    // depends on who runs the test.
    const bool root = geteuid() == 0;
    const struct { mode_t mode; bool replaced; } cases[] = {
        {0600, true},
        {0640, true},
        {0755, true},
        // Only root may write a read-only file; it stays read-only after the save.
        {0444, root},
    };
    for (const auto &c : cases) {
        const std::string path = write("m" + std::to_string(c.mode) + ".zkr", "old");
        // chmod sets the bits exactly, whereas the mode given at creation is narrowed by the
        // umask.
        chmod(path.c_str(), c.mode);
        const auto failure = replaceFileAtomically(path, "new");
        EXPECT_EQ(!failure, c.replaced) << std::oct << c.mode;
        EXPECT_EQ(bytesOf(path), c.replaced ? "new" : "old") << std::oct << c.mode;
        EXPECT_EQ(modeOf(path), c.mode) << std::oct << c.mode;
        if (failure)
            EXPECT_EQ(failure->description, "Permission denied");
    }
    // A new file gets the mode the user's umask leaves.
    const mode_t mask = umask(027);
    // The umask belongs to the whole process. EXPECT rather than ASSERT lets a failure run on to
    // the line that restores it.
    EXPECT_FALSE(replaceFileAtomically(folder + "fresh.zkr", "x"));
    umask(mask);
    // 0666 without the bits of 027 leaves 0640.
    EXPECT_EQ(modeOf(folder + "fresh.zkr"), 0640u);
}

TEST_F(FileAccess, ALinkStaysALinkToTheReplacedFile)
{
    const std::string target = write("target.zkr", "old");
    fs::create_symlink(target, folder + "link.zkr");
    // Renaming a new file onto the link's own name would put a regular file in its place and leave
    // target.zkr old; the two checks below would catch that.
    ASSERT_FALSE(replaceFileAtomically(folder + "link.zkr", "new"));
    EXPECT_TRUE(fs::is_symlink(folder + "link.zkr"));
    EXPECT_EQ(bytesOf(target), "new");
}

TEST_F(FileAccess, ReadsUpToTheLimitAndNoFurther)
{
    const std::string path = write("ten", "0123456789");
    EXPECT_EQ(readRegularFile(path, 10).bytes, "0123456789");
    // The limit is inclusive: ten bytes pass with 10. With 9 the read fails as a whole and hands
    // out no bytes, not the first nine.
    const FileBytes over = readRegularFile(path, 9);
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.failure->tooLarge);
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_EQ(readRegularFile(folder + "none", 10).failure->description, "No such file or directory");
}

// What a kill in the middle of a save leaves beside its target goes at the next save into the
// folder, once it is over a minute old; nothing that is not ours is touched.
TEST_F(FileAccess, ASaveRemovesOldLeftoversOfInterruptedSaves)
{
    // Sets the modification time back, so the test need not wait for files to grow old.
    const auto age = [&](const std::string &name, std::chrono::seconds by) {
        fs::last_write_time(folder + name, fs::file_time_type::clock::now() - by);
    };
    // These lie on either side of the one-minute threshold.
    const std::chrono::seconds old(120), fresh(10);
    const struct { std::string name; std::chrono::seconds age; bool removed; } cases[] = {
        {".other.zkr.zkr-partial-a1B2c3", old, true},   // any target, named as ours
        {".doc.zkr.Qx7Lp0", old, true},                  // earlier name, the target being saved
        {".registry.zkr-partial-Zz9Yy8", old, true},
        {".doc.zkr.zkr-partial-Kk3Jj2", fresh, false},  // another save may still be writing it
        {".other.zkr.Qx7Lp0", old, false},               // earlier name of another target: too plain
        {".notes.txt", old, false},
        {"doc.zkr.zkr-partial-a1B2c3", old, false},      // not hidden: not ours
        {".x.zkr-partial-a1B2", old, false},             // not six characters
    };
    for (const auto &c : cases) {
        write(c.name, "partial");
        age(c.name, c.age);
    }
    fs::create_directory(folder + ".dir.zkr-partial-a1B2c3");
    fs::create_symlink(folder + ".notes.txt", folder + ".link.zkr-partial-a1B2c3");

    ASSERT_FALSE(replaceFileAtomically(folder + "doc.zkr", "new content"));
    EXPECT_EQ(bytesOf(folder + "doc.zkr"), "new content");
    for (const auto &c : cases)
        EXPECT_EQ(fs::exists(folder + c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder + ".dir.zkr-partial-a1B2c3"));
    EXPECT_TRUE(fs::is_symlink(folder + ".link.zkr-partial-a1B2c3"));
    // The save itself leaves nothing beside its target.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
        ++files;
    // doc.zkr itself, the five cases that are kept, and the directory and the link.
    EXPECT_EQ(files, 1u + 5u + 2u);
}

TEST_F(FileAccess, AScratchFileHoldsExactlyItsContentForItsOwnerAlone)
{
    const std::string fresh = folder + "1.tmp";
    // Much longer than the new content, so a write that did not shorten the file would leave a
    // tail of x.
    const std::string longer = write("2.tmp", std::string(5000, 'x'));
    for (const std::string &path : {fresh, longer}) {
        ASSERT_FALSE(writeScratchFile(path, "snapshot")) << path;
        EXPECT_EQ(bytesOf(path), "snapshot") << path;
    }
    EXPECT_EQ(modeOf(fresh), mode_t(0600));
}

TEST_F(FileAccess, AScratchFileIsNeverWrittenThroughALink)
{
    const std::string target = write("elsewhere.zkr", "keep");
    fs::create_symlink(target, folder + "3.tmp");
    const auto failure = writeScratchFile(folder + "3.tmp", "snapshot");
    ASSERT_TRUE(failure);
    // ELOOP is what an open with O_NOFOLLOW reports when the last part of the path is a symbolic
    // link.
    EXPECT_EQ(failure->number, ELOOP);
    EXPECT_EQ(bytesOf(target), "keep");
}

TEST(DisplayName, ShowsWhatIsNotUtf8AsReplacementCharacters)
{
    // EF BF BD is U+FFFD in UTF-8. A malformed sequence gives one for each of its bytes, so the
    // two-byte overlong form shows two and the three-byte surrogate three.
    const struct { std::string bytes; std::string shown; } cases[] = {
        {"/tmp/plain.zkr", "/tmp/plain.zkr"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB3", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB3"},
        {"bad\xff.zkr", "bad\xEF\xBF\xBD.zkr"},
        {"\xC3", "\xEF\xBF\xBD"},                                  // cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayName(c.bytes), c.shown) << c.bytes;
}

}  // namespace
}  // namespace zkr
