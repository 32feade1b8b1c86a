#include "app/command_line.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

struct CommandLineCase {
    const char *line;
    const char *fileName;
    bool dummies;
    bool nodeIds;
    bool debug;
    const char *debugFolder;
};

class ParseCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLine, SetsSwitchesAndReturnsFirstToken)
{
    const auto &c = GetParam();
    AppState state;
    state.debugFolder = "left over";
    EXPECT_EQ(parseCommandLine(c.line, state), c.fileName);
    EXPECT_EQ(state.showDummies, c.dummies);
    EXPECT_EQ(state.showNodeIds, c.nodeIds);
    EXPECT_EQ(state.debugMode, c.debug);
    EXPECT_EQ(state.debugFolder, c.debugFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    testing::Values(
        CommandLineCase{"", "", false, false, false, ""},
        CommandLineCase{"\"/home/a b/coin toss.zkr\" -nodeids", "/home/a b/coin toss.zkr", false, true, false, ""},
        // The first token is the file, even when it is a switch.
        CommandLineCase{"-nodeids /home/x.zkr", "-nodeids", false, true, false, ""},
        CommandLineCase{"x.zkr -DuMmIeS -NODEIDS", "x.zkr", true, true, false, ""},
        // -dummies and -nodeids count only before a space or the end of the line.
        CommandLineCase{"x.zkr -dummiesX -nodeidsY", "x.zkr", false, false, false, ""},
        CommandLineCase{"x.zkr -nodeids", "x.zkr", false, true, false, ""},
        // -debug counts anywhere, even at the start of a longer word.
        CommandLineCase{"x.zkr -debugger", "x.zkr", false, false, true, "ger"},
        CommandLineCase{"x.zkr -debug \"/tmp/my snaps\" -nodeids", "x.zkr", false, true, true, "/tmp/my snaps"},
        CommandLineCase{"x.zkr -debug /tmp/snaps -dummies", "x.zkr", true, false, true, "/tmp/snaps"},
        CommandLineCase{"x.zkr -DEBUG", "x.zkr", false, false, true, ""},
        CommandLineCase{"   x.zkr", "x.zkr", false, false, false, ""},
        // A quoted file name without its closing quote names no file.
        CommandLineCase{"\"/home/a b.zkr -nodeids", "", false, true, false, ""}));

TEST(JoinCommandLine, QuotesArgumentsThatHoldSpaces)
{
    EXPECT_EQ(joinCommandLine({}), "");
    EXPECT_EQ(joinCommandLine({"/home/a b/c.zkr", "-nodeids"}), "\"/home/a b/c.zkr\" -nodeids");
    EXPECT_EQ(joinCommandLine({"a.zkr", "-debug", "/x y"}), "a.zkr -debug \"/x y\"");
}

TEST(JoinCommandLine, ADesktopPathWithSpacesArrivesWhole)
{
    AppState state;
    EXPECT_EQ(parseCommandLine(joinCommandLine({"/home/t/My Trees/rain.zkr", "-debug", "/d e"}), state),
              "/home/t/My Trees/rain.zkr");
    EXPECT_EQ(state.debugFolder, "/d e");
}

}  // namespace
}  // namespace zkr
