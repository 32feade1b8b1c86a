// Scratch files written on a thread of their own.

#include "core/format/file_access.h"
#include "document/scratch_file_writer.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sys/stat.h>

namespace zkr::test {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps runs at the same time apart. SetUp() removes the folder
// first, as an earlier process may have had the same id.
class ScratchWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("zkr-scratch-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto &entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        // The order of a directory iterator is unspecified, so the names are sorted to be
        // comparable with a list.
        std::sort(found.begin(), found.end());
        return found;
    }
    fs::path folder;
};

TEST_F(ScratchWrites, EachFileAppearsWholeForTheOwnerAloneInTheOrderStarted)
{
    ScratchFileWriter writer;
    std::atomic<int> ended = 0;
    const std::string big(3 * 1024 * 1024, 'z');
    const std::string first = (folder / "1.tmp").string();
    const std::string second = (folder / "2.tmp").string();
    // The first file is 3 MiB and the second five bytes, so if both were written side by side the
    // second could overtake the first. finish() waits for both and gives the outcome of the last.
    writer.start(first, std::make_shared<const std::string>(big), [&] { ++ended; });
    writer.start(second, std::make_shared<const std::string>("small"), [&] { ++ended; });
    const auto outcome = writer.finish();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->path, second);
    EXPECT_FALSE(outcome->failure);
    EXPECT_EQ(outcome->stamp, fileStamp(second));
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(writer.finish()) << "an outcome is given once";
    EXPECT_EQ(readRegularFile(first, big.size()).bytes, big);
    EXPECT_EQ(readRegularFile(second, 100).bytes, "small");
    EXPECT_EQ(fs::status(second).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names(), (std::vector<std::string>{"1.tmp", "2.tmp"}));
}

// The folder "gone" is never made, so the write fails with ENOENT. The outcome then carries a
// failure and no stamp, and the folder is not created on the way.
TEST_F(ScratchWrites, AFailedWriteSaysWhyAndLeavesNothing)
{
    ScratchFileWriter writer;
    const std::string inside = (folder / "gone" / "1.tmp").string();
    writer.start(inside, std::make_shared<const std::string>("bytes"));
    const auto outcome = writer.finish();
    ASSERT_TRUE(outcome && outcome->failure);
    EXPECT_EQ(outcome->failure->number, ENOENT);
    EXPECT_FALSE(outcome->stamp);
    EXPECT_TRUE(names().empty());
}

TEST_F(ScratchWrites, AStampTellsARewrittenOrRemovedFile)
{
    const std::string path = (folder / "1.tmp").string();
    ASSERT_FALSE(writeScratchFile(path, "first"));
    const auto stamp = fileStamp(path);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(fileStamp(path), stamp);
    // Six bytes after five, so the size differs even if both writes fall within one tick of the
    // file clock.
    ASSERT_FALSE(writeScratchFile(path, "longer"));  // in place
    EXPECT_NE(fileStamp(path), stamp);
    // Taken anew because "second" is as long as "longer": the size can't tell these two apart.
    const auto rewritten = fileStamp(path);
    ASSERT_FALSE(replaceFileAtomically(path, "second"));  // the same size, another file
    EXPECT_NE(fileStamp(path), rewritten);
    fs::remove(path);
    EXPECT_FALSE(fileStamp(path));
}

}  // namespace
}  // namespace zkr::test
