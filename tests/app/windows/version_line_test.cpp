/*
 * Sets the switches in an AppState and compares the whole version line, spaces included.
 */
#include "app/windows/version_line.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

struct VersionCase {
    bool nodeIds, dummies, debug;
    const char *folder;
    const char *line;
};

class VersionLine : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionLine, ListsTheSwitchesInTheirFixedOrder)
{
    AppState state;
    state.showNodeIds = GetParam().nodeIds;
    state.showDummies = GetParam().dummies;
    state.debugMode = GetParam().debug;
    state.debugFolder = GetParam().folder;
    EXPECT_EQ(versionLine(QStringLiteral("1.0.159"), state).toStdString(), GetParam().line);
}

// The version is followed by a space even without switches, and each switch brings its own, so two
// spaces stand before the first one. A folder follows -debug after a colon, unquoted even with a
// space in it.
INSTANTIATE_TEST_SUITE_P(Cases, VersionLine, testing::Values(
    VersionCase{false, false, false, "", "v1.0.159 "},
    VersionCase{false, false, true, "/tmp/my trees", "v1.0.159  -debug:/tmp/my trees"},
    VersionCase{true, true, false, "", "v1.0.159  -nodeids -dummies"},
    VersionCase{true, true, true, "", "v1.0.159  -nodeids -dummies -debug"}));

}  // namespace
}  // namespace zkr
