#include "core/base/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zkr {
namespace {

TEST(SideBySide, RunsEveryPartOnceAndRethrowsAFailure)
{
    std::vector<std::atomic<int>> runs(9);
    runSideBySide(runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (const std::atomic<int> &count : runs)
        EXPECT_EQ(count.load(), 1);

    std::atomic<int> ended{0};
    EXPECT_THROW(runSideBySide(4,
                               [&](std::size_t i) {
                                   ++ended;
                                   if (i == 2)
                                       throw std::runtime_error("part 2");
                               }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 4);  // the other parts still ran to their end
    runSideBySide(0, [](std::size_t) { FAIL() << "no part to run"; });
}

TEST(SideBySide, PartsThatSplitTheirOwnWorkAndCallersOnSeveralThreadsAllEnd)
{
    // Every thread of the pool busy with an outer part that waits for inner parts: the waiting
    // threads take inner parts themselves instead of waiting for a free thread.
    std::atomic<int> inner{0};
    const auto nested = [&] {
        runSideBySide(16, [&](std::size_t) { runSideBySide(16, [&](std::size_t) { ++inner; }); });
    };
    std::thread other(nested);
    nested();
    other.join();
    EXPECT_EQ(inner.load(), 2 * 16 * 16);
}

TEST(SideBySide, PartsCoverTheItemsInOrderWithoutGaps)
{
    EXPECT_EQ(partsFor(10, 1000), 1u);
    EXPECT_GE(partsFor(1'000'000, 1000), 1u);
    EXPECT_LE(partsFor(1'000'000, 1000), 8u);
    for (const std::size_t items : {0u, 1u, 7u, 1000u}) {
        for (const std::size_t parts : {1u, 3u, 8u}) {
            std::size_t next = 0;
            for (std::size_t p = 0; p < parts; ++p) {
                const PartRange range = partRange(items, parts, p);
                EXPECT_EQ(range.first, next);
                EXPECT_LE(range.first, range.end);
                next = range.end;
            }
            EXPECT_EQ(next, items);
        }
    }
}

}  // namespace
}  // namespace zkr
