/*
 * Runs the GUI tests, with the private environment and the platform set before QApplication, which
 * reads them as it starts.
 */
#include "step_failures.h"
#include "test_env.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    zkr::test::isolateEnvironment();
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    zkr::test::failTestsOnStepFailures();
    return RUN_ALL_TESTS();
}
