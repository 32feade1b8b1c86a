// zkrtool's questions: outcomes --event/--given, reverse and table, with their refusals.

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "test_env.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zkr {
namespace {

namespace fs = std::filesystem;
using test::ToolRun;
using test::zkrtool;

// Puts questions about events to zkrtool and checks the answers together with the printed working,
// the exit code and the stream each message goes to. The shipped examples are only read; trees
// that a test changes or has the tool write go to a folder of the sandbox. The Medical test
// numbers recur: 2/13 is found by conditioning on the example and again on its reversed tree, so
// the two commands check each other.
std::string exampleFile(const std::string &name)
{
    return std::string(ZKR_EXAMPLES_DIR) + "/" + name + ".zkr";
}

// The folder is made on every call, which does nothing when it exists. The tests of this file
// share it, so each needs file names of its own.
std::string sandboxFile(const std::string &name)
{
    const fs::path folder = fs::path(test::sandboxFolder()) / "questions";
    fs::create_directories(folder);
    return (folder / name).string();
}

TEST(ZkrtoolQuestions, EventAndConditionWithTheirWorking)
{
    const std::string medical = exampleFile("Medical test");
    const ToolRun positive = zkrtool({"outcomes", medical, "--event", "Test positive"});
    EXPECT_EQ(positive.code, 0) << positive.err;
    // The factors keep the denominators of the typed decimals, as in 5/100, while the products are
    // reduced. The sum is 18/2000 + 99/2000 = 117/2000.
    EXPECT_EQ(positive.out, "Disease, Test positive: 1/100 \u00d7 9/10 = 9/1000\n"
                            "No disease, Test positive: 99/100 \u00d7 5/100 = 99/2000\n"
                            "P(Test positive) = 9/1000 + 99/2000 = 117/2000 = 0.0585\n");
    const ToolRun given = zkrtool({"outcomes", medical, "--event", "Disease", "--given", "Test positive"});
    EXPECT_EQ(given.code, 0) << given.err;
    // 9/1000 ÷ 117/2000 is 18/117, or 2/13. Its decimal does not end, hence the ≈, where the 1/4
    // below gets a plain equals sign.
    EXPECT_NE(given.out.find("P(Disease | Test positive) = P(Disease and Test positive) / P(Test positive) = "
                             "9/1000 \u00f7 117/2000 = 2/13 \u2248 0.154\n"),
              std::string::npos)
        << given.out;
    // Either order of the options; "not" and a level.
    const ToolRun noHead = zkrtool({"outcomes", exampleFile("Coin tossed three times"), "--given", "Tails@1",
                                    "--event", "not (Heads@2 or Heads@3)"});
    EXPECT_EQ(noHead.code, 0) << noHead.err;
    EXPECT_NE(noHead.out.find("= 1/8 \u00f7 1/2 = 1/4 = 0.25\n"), std::string::npos) << noHead.out;
}

TEST(ZkrtoolQuestions, RefusesUnknownCaptionsBadExpressionsAndAConditionOfProbabilityZero)
{
    const std::string medical = exampleFile("Medical test");
    // A caption must match as a whole, so "Positive" does not find "Test positive". The refusal
    // comes before anything is printed to the output.
    const ToolRun unknown = zkrtool({"outcomes", medical, "--event", "Disease", "--given", "Positive"});
    EXPECT_EQ(unknown.code, zkrtool::ExitFailed);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "zkrtool: there is no caption \"Positive\" in the tree\n");
    EXPECT_EQ(zkrtool({"outcomes", medical, "--event", "Disease@2"}).err,
              "zkrtool: there is no caption \"Disease\" in the tree at level 2\n");
    // An expression that cannot be parsed is a usage error; one that parses but names an unknown
    // caption is a failure.
    const ToolRun unreadable = zkrtool({"outcomes", medical, "--event", "Disease and"});
    EXPECT_EQ(unreadable.code, zkrtool::ExitUsage);
    EXPECT_EQ(unreadable.err, "zkrtool: the event \"Disease and\" cannot be read: a caption is missing at the end\n");
    // A condition without an event, CSV together with an event, an option without its value and a
    // repeated event. The first list spells out its type because the loop deduces the element type
    // from it.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"outcomes", medical, "--given", "Disease"},
          {"outcomes", medical, "--csv", "--event", "Disease"},
          {"outcomes", medical, "--event"},
          {"outcomes", medical, "--event", "A", "--event", "B"}})
        EXPECT_EQ(zkrtool(args).code, zkrtool::ExitUsage) << args.back();

    ReadOutcome in = readDiagramFile(medical, emptyDocument({15, 15}), {15, 15});
    ASSERT_TRUE(in.ok());
    in.document.node(1).value = "0";  // nobody has the disease
    // The sibling is raised to 1 so that the first level still adds up to 1 and only the zero
    // condition is out of the ordinary.
    in.document.node(2).value = "1";
    const std::string healthy = sandboxFile("healthy.zkr");
    ASSERT_FALSE(saveDiagramFile(healthy, in.document, {15, 15}));
    const ToolRun zero = zkrtool({"outcomes", healthy, "--event", "Test positive", "--given", "Disease"});
    EXPECT_EQ(zero.code, zkrtool::ExitFailed);
    // Unlike an unknown caption, this refusal still prints its line of working to the output,
    // besides the message on the error stream.
    EXPECT_NE(zero.out.find("P(Test positive | Disease) = cannot condition on an event of probability 0\n"),
              std::string::npos)
        << zero.out;
    EXPECT_EQ(zero.err, "zkrtool: P(Disease) is 0: cannot condition on an event of probability 0\n");
}

TEST(ZkrtoolQuestions, ReverseWritesTheBayesTreeOrNothing)
{
    const std::string out = sandboxFile("reversed.zkr");
    const ToolRun run = zkrtool({"reverse", exampleFile("Medical test"), out});
    ASSERT_EQ(run.code, 0) << run.err;
    // Reversing swaps the levels but keeps each joint probability, so the same four fractions
    // appear, now grouped by the test result.
    EXPECT_EQ(zkrtool({"outcomes", out}).out, "Outcome                    Probability  Decimal\n"
                                              "Test positive, Disease     9/1000       0.009\n"
                                              "Test positive, No disease  99/2000      0.0495\n"
                                              "Test negative, Disease     1/1000       0.001\n"
                                              "Test negative, No disease  1881/2000    0.94\n"
                                              "Total                      1            1\n");
    const ToolRun back = zkrtool({"outcomes", out, "--event", "Disease", "--given", "Test positive"});
    EXPECT_NE(back.out.find("2/13"), std::string::npos) << back.out;

    const std::string refused = sandboxFile("not-written.zkr");
    const ToolRun coin = zkrtool({"reverse", exampleFile("Coin tossed three times"), refused});
    EXPECT_EQ(coin.code, zkrtool::ExitFailed);
    EXPECT_EQ(coin.err, "zkrtool: This needs a tree of exactly two levels of branches; this one has 3. "
                        "Nothing written.\n");
    // The refused command must not leave even an empty file behind.
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_EQ(zkrtool({"reverse", exampleFile("Medical test")}).code, zkrtool::ExitUsage);
}

TEST(ZkrtoolQuestions, TablePrintsAlignedCsvOrTex)
{
    const std::string draws = exampleFile("Two draws without replacement");
    const ToolRun plain = zkrtool({"table", draws});
    EXPECT_EQ(plain.code, 0) << plain.err;
    // The inner cells are joint probabilities and the margins their sums: 5/14 + 15/56 = 35/56 =
    // 5/8.
    EXPECT_EQ(plain.out, "       Red    Blue   Total\n"
                         "Red    5/14   15/56  5/8\n"
                         "Blue   15/56  3/28   3/8\n"
                         "Total  5/8    3/8    1\n");
    EXPECT_EQ(zkrtool({"table", draws, "--csv"}).out,
              ",Red,Blue,Total\r\nRed,5/14,15/56,5/8\r\nBlue,15/56,3/28,3/8\r\nTotal,5/8,3/8,1\r\n");
    // The first 24 characters are exactly the opening line with its newline: one r for each of the
    // two captions, and another for the total.
    EXPECT_EQ(zkrtool({"table", draws, "--tex"}).out.substr(0, 24), "\\begin{tabular}{l|rr|r}\n");
    const ToolRun coin = zkrtool({"table", exampleFile("Coin tossed three times")});
    EXPECT_EQ(coin.code, zkrtool::ExitFailed);
    EXPECT_EQ(coin.out, "");
    EXPECT_EQ(zkrtool({"table", draws, "--xml"}).code, zkrtool::ExitUsage);
}

}  // namespace
}  // namespace zkr
