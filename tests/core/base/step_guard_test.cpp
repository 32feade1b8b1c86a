#include "core/base/guarded.h"
#include "step_failures.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace zkr {
namespace {

TEST(StepGuard, AFailingStepIsSkippedAndReportedWithItsText)
{
    test::ExpectedStepFailures failures;
    std::vector<int> ran;
    testing::internal::CaptureStderr();
    const int line = __LINE__ + 1;
    const bool first = guarded([&] { ran.push_back(1); throw std::runtime_error("no such node 7"); ran.push_back(2); });
    const bool second = guarded([&] { ran.push_back(3); });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    const std::string where = "tests/core/base/step_guard_test.cpp:" + std::to_string(line);
    EXPECT_EQ(err, "zkr: a step failed and was skipped (" + where + "): no such node 7\n");
    ASSERT_EQ(failures.seen.size(), 1u);
    EXPECT_EQ(failures.seen[0].text, "no such node 7");
    EXPECT_EQ(failures.seen[0].where, where);
    EXPECT_FALSE(failures.seen[0].foreseen);
}

TEST(StepGuard, TheSinkLearnsWhatKindOfFailureItWas)
{
    const struct {
        std::function<void()> step;
        std::string text;
        bool foreseen;
        int number;
        std::string source;
    } cases[] = {
        {[] { throw ForeseenProblem(75, "Path/File access error", "frmMain.saveDiag2"); },
         "Path/File access error", true, 75, "frmMain.saveDiag2"},
        {[] { throw std::out_of_range("Control array index out of range"); },
         "Control array index out of range", false, 0, ""},
        {[] { throw 42; }, "an exception that carries no text", false, 0, ""},
    };
    for (const auto &c : cases) {
        test::ExpectedStepFailures failures;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(guarded(c.step));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(": " + c.text + "\n"), std::string::npos) << c.text;
        ASSERT_EQ(failures.seen.size(), 1u) << c.text;
        EXPECT_EQ(failures.seen[0].text, c.text);
        EXPECT_EQ(failures.seen[0].foreseen, c.foreseen) << c.text;
        EXPECT_EQ(failures.seen[0].number, c.number) << c.text;
        EXPECT_EQ(failures.seen[0].source, c.source) << c.text;
    }
}

TEST(StepGuard, ASinkThatThrowsLeavesTheGuardQuiet)
{
    test::ExpectedStepFailures outer;
    const StepFailureSink previous = setStepFailureSink([](const StepFailure &) { throw std::logic_error("sink"); });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(guarded([] { throw std::runtime_error("step"); }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("step"), std::string::npos);
    setStepFailureSink(previous);
    EXPECT_TRUE(outer.seen.empty());
}

// Outside ExpectedStepFailures a failed step fails the running test: that is what keeps a
// failure in any test from passing unseen.
TEST(StepGuard, AnUnexpectedFailureFailsTheTest)
{
    testing::internal::CaptureStderr();
    EXPECT_NONFATAL_FAILURE(guarded([] { throw std::runtime_error("planted"); }),
                            "a guarded step failed at tests/core/base/step_guard_test.cpp:");
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace zkr
