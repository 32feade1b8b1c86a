// zkrtool generate and edit fill-complements through the dispatcher, on real files.

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/model/outcome_table.h"
#include "subcommand.h"
#include "test_env.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zkr {
namespace {

namespace fs = std::filesystem;

using test::ToolRun;
using test::zkrtool;

// Gives each test a folder named after it, so no test sees an out.zkr left by another.
class ZkrtoolGenerate : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::sandboxFolder() + "/generate-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Uses EXPECT_TRUE because the ASSERT macros cannot be used in a function that returns a
    // value; after a failed read the test goes on with whatever document came back.
    DiagramDocument read(const std::string &name)
    {
        ReadOutcome in = readDiagramFile(folder + name, emptyDocument({}), {15, 15});
        EXPECT_TRUE(in.ok());
        return std::move(in.document);
    }

    // The outcome table of the file as "path=fraction" lines.
    std::vector<std::string> outcomes(const std::string &name)
    {
        std::vector<std::string> rows;
        for (const Outcome &row : outcomeTable(read(name)).rows)
            rows.push_back(row.path + "=" + row.probability.fractionText());
        return rows;
    }

    // Puts the subcommand and the output path before the choices. Each run names the same out.zkr,
    // so read() after a successful run sees the newest tree.
    ToolRun generate(std::vector<std::string> choices)
    {
        choices.insert(choices.begin(), {"generate", folder + "out.zkr"});
        return zkrtool(choices);
    }

    std::string folder;
};

TEST_F(ZkrtoolGenerate, WritesTheTreesOfTheExperiments)
{
    // The fractions multiply along a path and are reduced: Red, Red without replacement is 4/7 *
    // 3/6 = 2/7, and with replacement 3/11 * 3/11 = 9/121. The node counts include dummies that
    // fill a tree up to three levels: two draws of two kinds give 2 + 4 real nodes and 4 dummies,
    // 10 in all. Stopping at Six gives 2 + 3 + 4 = 9, since a finished branch is carried on by
    // dummies.
    const struct {
        std::vector<std::string> choices;
        std::string printed;
        std::vector<std::string> outcomes;
    } cases[] = {
        {{"--draws", "2", "--without-replacement", "Red=4", "Blue=3"}, "10 nodes\n",
         {"Red, Red=2/7", "Red, Blue=2/7", "Blue, Red=2/7", "Blue, Blue=1/7"}},
        {{"--draws", "2", "Red=3", "Blue=8"}, "10 nodes\n",
         {"Red, Red=9/121", "Red, Blue=24/121", "Blue, Red=24/121", "Blue, Blue=64/121"}},
        {{"--stop-at", "Six", "--trials", "3", "Six=1/6", "Not six=5/6"}, "9 nodes\n",
         {"Six=1/6", "Not six, Six=5/36", "Not six, Not six, Six=25/216",
          "Not six, Not six, Not six=125/216"}},
        {{"--stages", "Heads=1/2,Tails=0.5", "One=1/3,Two=2/3"}, "10 nodes\n",
         {"Heads, One=1/6", "Heads, Two=1/3", "Tails, One=1/6", "Tails, Two=1/3"}},
        {{"--numbered", "--draws", "2", "--without-replacement", "Red=1", "Blue=1"}, "6 nodes\n",
         {"Red 1, Blue 2=1/2", "Blue 1, Red 2=1/2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.choices));
        const ToolRun run = generate(c.choices);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.printed);
        EXPECT_EQ(outcomes("out.zkr"), c.outcomes);
    }
    // Laid out with the labels free: larger than the default 500 x 500 pixels.
    ASSERT_EQ(generate({"--trials", "6", "Heads=1/2", "Tails=1/2"}).code, 0);
    // Six trials with two outcomes make 2 + 4 + 8 + 16 + 32 + 64 = 126 nodes, with no dummies
    // needed. Heights are stored at 15 units to a pixel, so the default is 7500.
    const DiagramDocument coins = read("out.zkr");
    EXPECT_EQ(coins.nodeCount(), 126);
    EXPECT_GT(coins.height, 500 * 15);
}

TEST_F(ZkrtoolGenerate, ReadyMadeShapes)
{
    ASSERT_EQ(generate({"--shape", "2x3"}).code, 0);
    EXPECT_EQ(read("out.zkr").nodeCount(), 14);
    ASSERT_EQ(generate({"--shape", "bernoulli", "--trials", "2"}).code, 0);
    const DiagramDocument bernoulli = read("out.zkr");
    // Nodes are numbered from 1 in level order: 1 and 2 are the first trial, 3 to 6 the second.
    // Node 1 is thus the first success and node 6 the last failure; their values stay as letters,
    // not numbers.
    EXPECT_EQ(bernoulli.node(1).value, "p");
    EXPECT_EQ(bernoulli.node(6).value, "1-p");
}

TEST_F(ZkrtoolGenerate, RefusesBadChoicesWithAMessageAndWritesNothing)
{
    // Fifteen trials need 2 + 4 + ... + 2^15 = 65,534 nodes; fourteen would need 32,766 and still
    // fit. Captions are matched by case, so "six" does not find "Six".
    const struct { std::vector<std::string> choices; std::string message; } cases[] = {
        {{"--draws", "2", "Red=0", "Blue=0"}, "The bag is empty."},
        {{"--trials", "2", "H=abc", "T=1/2"}, "\"abc\" is not a probability"},
        {{"--trials", "15", "H=1/2", "T=1/2"},
         "The tree would need 65,534 nodes; a diagram holds at most 32,767."},
        {{"--trials", "2", "H"}, "\"H\" needs the form CAPTION=VALUE"},
        {{"--trials", "two", "H=1"}, "--trials needs a whole number"},
        {{"H=1/2"}, "say how many trials with --trials N"},
        {{"--draws", "2", "Red=lots"}, "the count of a kind is a whole number"},
        {{"--shape", "4x4"}, "is not a shape"},
        {{"--trials", "3", "--stop-at", "six", "Six=1/6", "Not six=5/6"}, "No outcome is called \"six\""},
        {{"--stages", "A=1/2,B=1/2", "--draws", "2", "Red=1"}, "choose one of"},
        {{"--bogus"}, "\"--bogus\" is not an option of generate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.choices));
        const ToolRun run = generate(c.choices);
        EXPECT_EQ(run.code, zkrtool::ExitFailed);
        // Looks for the message anywhere in the error output, so text around it does not matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Proves that nothing was written because the folder starts empty and no case before this
        // one may leave a file either.
        EXPECT_FALSE(fs::exists(folder + "out.zkr"));
    }
    // A call without any arguments is a usage error, with an exit code of its own.
    EXPECT_EQ(zkrtool({"generate"}).code, zkrtool::ExitUsage);
}

TEST_F(ZkrtoolGenerate, FillComplementsWritesTheMissingBranchesAndReports)
{
    // Makes nodes 1 and 2 with 4/7 and 3/7, nodes 3 and 4 under Red with 3/6 each, and nodes 5 and
    // 6 under Blue with 4/6 and 2/6.
    ASSERT_EQ(generate({"--draws", "2", "--without-replacement", "Red=4", "Blue=3"}).code, 0);
    // Blank the lower branch of every group, and make one group too large to complete.
    DiagramDocument document = read("out.zkr");
    for (const int blank : {2, 4, 6}) {
        document.node(blank).value.clear();
        document.node(blank).denominator.clear();
    }
    // Only the numerator changes, so 4/6 becomes 7/6 and no probability is left for node 6.
    document.node(5).value = "7";
    // A successful save returns an empty result, hence ASSERT_FALSE.
    ASSERT_FALSE(saveDiagramFile(folder + "blank.zkr", document, {15, 15}));

    const ToolRun run = zkrtool({"edit", folder + "blank.zkr", folder + "filled.zkr", "fill-complements"});
    // A group that cannot be completed is reported but does not make the command fail.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "Filled 2 complements; 1 group left empty: the other branches add up to more than 1\n");
    const DiagramDocument filled = read("filled.zkr");
    // The complement keeps its sibling's denominator and is not reduced: 1 - 4/7 is 3/7, and 1 -
    // 3/6 stays 3/6 rather than 1/2.
    EXPECT_EQ(filled.node(2).value + "/" + filled.node(2).denominator, "3/7");
    EXPECT_EQ(filled.node(4).value + "/" + filled.node(4).denominator, "3/6");
    EXPECT_EQ(filled.node(6).value, "");  // beside 7/6
}

}  // namespace
}  // namespace zkr
