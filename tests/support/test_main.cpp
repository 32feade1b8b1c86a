/*
 * Runs tests without creating a QApplication, isolating the environment before any test starts.
 */
#include "step_failures.h"
#include "test_env.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    zkr::test::isolateEnvironment();
    testing::InitGoogleTest(&argc, argv);
    zkr::test::failTestsOnStepFailures();
    return RUN_ALL_TESTS();
}
