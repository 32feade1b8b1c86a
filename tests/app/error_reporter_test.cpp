/*
 * Checks what a reported error puts on screen, by recording the message boxes requested from
 * scripted dialogs. The problem kind picks the title, icon and wording, and the flag bits in the
 * shared AppState decide whether a box appears at all.
 */
#include "app/error_reporter.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

class ErrorReporterTest : public testing::Test {
protected:
    // This body runs after reporter_ has been built, so the reporter has to read the flags when it
    // reports, not when it is constructed.
    ErrorReporterTest() { state_.errorReportFlags = 15; }

    AppState state_;
    test::ScriptedDialogs dialogs_;
    // Declared last because it is built from the two members above.
    ErrorReporter reporter_{dialogs_, state_};
};

TEST_F(ErrorReporterTest, UnexpectedFailureShowsTheStopBox)
{
    EXPECT_EQ(reporter_.reportError(ProblemKind::Unexpected, 53, "File not found", "frmMain.saveDiag2"), 0);
    ASSERT_EQ(dialogs_.messageRequests.size(), 1u);
    const MessageBoxRequest &box = dialogs_.messageRequests[0];
    EXPECT_EQ(box.title, "Error Encountered");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.text,
              "The program has encountered an error.\r\n"
              "You should attempt to save your work and restart the program.\r\n"
              "\r\n"
              "[frmMain.saveDiag2] File not found (53)");
}

TEST_F(ErrorReporterTest, ForeseenProblemShowsTheWarningBox)
{
    EXPECT_EQ(reporter_.reportError(ProblemKind::Foreseen, 2, "File format invalid.", "frmMain.openDiag2"), 0);
    ASSERT_EQ(dialogs_.messageRequests.size(), 1u);
    const MessageBoxRequest &box = dialogs_.messageRequests[0];
    EXPECT_EQ(box.title, "Problem Encountered");
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.text, "File format invalid.\r\n\r\nError Number: 2 [frmMain.openDiag2]");
}

TEST_F(ErrorReporterTest, NegativeNumbersAreWrittenPlainly)
{
    reporter_.reportError(ProblemKind::Foreseen, -2147467259, "x", "s");
    ASSERT_EQ(dialogs_.messageRequests.size(), 1u);
    EXPECT_EQ(dialogs_.messageRequests[0].text, "x\r\n\r\nError Number: -2147467259 [s]");
}

TEST_F(ErrorReporterTest, OtherKindsShowNothing)
{
    // The flags are 15 here, so a number mistaken for either known kind would show a box.
    for (int kind : {2, 5, -1})
        EXPECT_EQ(reporter_.reportError(static_cast<ProblemKind>(kind), 1, "d", "s"), 0);
    EXPECT_TRUE(dialogs_.messageRequests.empty());
}

TEST_F(ErrorReporterTest, FlagBitsDecideWhichKindsShow)
{
    // The table fits one rule: a foreseen problem needs bit 4, an unexpected one needs bits 4 and
    // 2. So 6 shows both, 4 shows the foreseen one and 2 shows neither. 9 is made of bits 8 and 1,
    // which show nothing by themselves.
    const struct { int flags; bool unexpectedShows; bool foreseenShows; } cases[] = {
        {15, true, true}, {6, true, true}, {4, false, true}, {2, false, false}, {0, false, false},
        {9, false, false},
    };
    for (const auto &c : cases) {
        state_.errorReportFlags = c.flags;
        // Cleared before each report, so that the count covers that one call.
        dialogs_.messageRequests.clear();
        reporter_.reportError(ProblemKind::Unexpected, 1, "d", "s");
        EXPECT_EQ(dialogs_.messageRequests.size(), c.unexpectedShows ? 1u : 0u) << "flags " << c.flags;
        dialogs_.messageRequests.clear();
        reporter_.reportError(ProblemKind::Foreseen, 1, "d", "s");
        EXPECT_EQ(dialogs_.messageRequests.size(), c.foreseenShows ? 1u : 0u) << "flags " << c.flags;
    }
}

}  // namespace
}  // namespace zkr
