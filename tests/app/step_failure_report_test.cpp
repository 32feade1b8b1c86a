/*
 * Exercises what StepFailureReport does with the exceptions that guarded() catches. Each test puts
 * an ExpectedStepFailures sink in place first and the report over it, then throws inside
 * guarded(). A ForeseenProblem waits for the event loop before it reaches the reporter, while any
 * other exception stops at standard error and the earlier sink.
 */
#include "app/step_failure_report.h"
#include "core/base/guarded.h"
#include "recording_problem_reporter.h"
#include "step_failures.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace zkr {
namespace {

using Report = test::RecordingProblemReporter::Report;

// A step fails inside a handler; the window's report shows the foreseen problem once the event
// loop is back, and the failure still reaches the sink that was there before.
TEST(StepFailureReport, AForeseenProblemReachesTheErrorReportAfterTheHandler)
{
    // Stands outside the inner block, so it is in place before the report takes over and still
    // there to be read after the report is gone.
    test::ExpectedStepFailures earlier;
    test::RecordingProblemReporter reporter;
    {
        StepFailureReport report(reporter);
        testing::internal::CaptureStderr();
        guarded([] { throw ForeseenProblem(2, "File format invalid.", "frmMain.openDiag2"); });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("File format invalid."), std::string::npos) << err;
        EXPECT_TRUE(reporter.reports.empty());  // not inside the handler
        QCoreApplication::processEvents();
        EXPECT_EQ(reporter.reports,
                  (std::vector<Report>{{ProblemKind::Foreseen, 2, "File format invalid.", "frmMain.openDiag2"}}));
    }
    ASSERT_EQ(earlier.seen.size(), 1u);
    EXPECT_TRUE(earlier.seen[0].foreseen);
}

TEST(StepFailureReport, OtherFailuresStayOnStandardErrorOnly)
{
    test::ExpectedStepFailures earlier;
    test::RecordingProblemReporter reporter;
    StepFailureReport report(reporter);
    testing::internal::CaptureStderr();
    guarded([] { throw std::out_of_range("Control array index out of range"); });
    // Standard error is taken back before the checks, so their own output is not swallowed by the
    // capture.
    const std::string err = testing::internal::GetCapturedStderr();
    QCoreApplication::processEvents();
    EXPECT_NE(err.find("Control array index out of range"), std::string::npos) << err;
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(earlier.seen.size(), 1u);
}

TEST(StepFailureReport, AReportQueuedWhenTheWindowGoesShowsNothing)
{
    test::ExpectedStepFailures earlier;
    test::RecordingProblemReporter reporter;
    {
        StepFailureReport report(reporter);
        testing::internal::CaptureStderr();
        guarded([] { throw ForeseenProblem(1, "late", "frmMain.x"); });
        testing::internal::GetCapturedStderr();
    }
    // The reporter outlives the report, so a queued call that still ran here would leave an entry
    // in it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reporter.reports.empty());
    // the earlier sink is back
    testing::internal::CaptureStderr();
    guarded([] { throw std::runtime_error("after"); });
    testing::internal::GetCapturedStderr();
    // The earlier sink saw both failures: "late", passed on while the report stood, and "after",
    // received directly.
    ASSERT_EQ(earlier.seen.size(), 2u);
    EXPECT_EQ(earlier.seen[1].text, "after");
}

}  // namespace
}  // namespace zkr
