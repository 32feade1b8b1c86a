/*
 * Checks that branch groups which do not add up to 1 are found and described, and that the outcome
 * table multiplies and adds probabilities along the same tree. Small documents are built by
 * topLevel or from a list of parents, given captions and probabilities, and passed to the two
 * modules. Expected sums are exact fractions, except where a node's kind is set so that the sum is
 * made in doubles and compared within a tolerance. Nodes are numbered from 1 in document order,
 * and parent 0 is the root.
 */
#include "model_testing.h"

#include "core/model/branch_sums.h"
#include "core/model/outcome_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zkr {
namespace {

// A document whose top-level branches carry the given probabilities ("1/3" as a fraction),
// named A, B, C..., each with one dummy below to keep three levels.
DiagramDocument topLevel(const std::vector<std::string> &probabilities)
{
    DiagramDocument document;
    const int count = static_cast<int>(probabilities.size());
    for (int k = 0; k < count; ++k) {
        DiagramNode node;
        const std::string &text = probabilities[static_cast<std::size_t>(k)];
        // The text is split without being checked, so "1/" becomes a fraction with an empty
        // denominator and reaches the check as such.
        const std::size_t slash = text.find('/');
        if (slash != std::string::npos) {
            node.kind = ProbabilityKind::Fraction;
            node.value = text.substr(0, slash);
            node.denominator = text.substr(slash + 1);
        } else {
            node.value = text;
        }
        // Captions run from A to Z, which allows at most 26 probabilities.
        node.caption = std::string(1, static_cast<char>('A' + k));
        document.nodes.push_back(node);
    }
    // The first pass hangs a dummy below each branch, the second a dummy below each of those. With
    // two branches the parents are 1 and 2, then 3 and 4.
    for (int level = 0; level < 2; ++level) {
        for (int k = 1; k <= count; ++k) {
            DiagramNode dummy;
            dummy.parent = level * count + k;
            dummy.dummy = true;
            document.nodes.push_back(dummy);
        }
    }
    return document;
}

struct SumCase {
    std::vector<std::string> probabilities;
    std::string messages;  // empty: the group adds up
};

class BranchSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(BranchSums, FlagsTheGroupsThatAreOff)
{
    // All branches hang from the root, so there is one group and at most one problem, and joining
    // the messages without a separator loses nothing.
    const DiagramDocument document = topLevel(GetParam().probabilities);
    const std::vector<BranchGroupProblem> problems = branchSumProblems(document);
    std::string messages;
    for (const BranchGroupProblem &group : problems)
        messages += oneLine(document, group);
    EXPECT_EQ(messages, GetParam().messages);
}

// A wrong sum is named first, followed by the faults of single branches in branch order. Branches
// that cannot be read are left out of the sum: "abc" with "1" still makes 1, so only A is
// reported. Likewise -0.5 and 1.5 add up to 1 and are reported only for their ranges. A group is
// left alone when all its branches are empty, but a single empty branch beside a filled one is
// named.
INSTANTIATE_TEST_SUITE_P(
    Groups, BranchSums,
    ::testing::Values(
        SumCase{{"0.6", "0.3", "0.1"}, ""},  // 0.6 + 0.3 + 0.1 != 1 in doubles
        SumCase{{"1/3", "1/3", "1/3"}, ""},
        SumCase{{"0.25", "3/4"}, ""},
        SumCase{{"1"}, ""},
        SumCase{{"", ""}, ""},  // a blank worksheet is not a mistake
        SumCase{{"0.7"}, "Branches from the root add up to 7/10, not 1"},
        SumCase{{"0.5"}, "Branches from the root add up to 1/2, not 1"},
        SumCase{{"5/4"}, "Branches from the root add up to 5/4, not 1; The probability of A is above 1"},
        SumCase{{"0.5", ""}, "Branches from the root add up to 1/2, not 1; The probability of B is empty"},
        SumCase{{"1/2", "1/"}, "Branches from the root add up to 1/2, not 1; The probability of B is empty"},
        SumCase{{"abc", "1"}, "The probability of A does not start with a number"},
        SumCase{{"1/0", "1"}, "The probability of A has a denominator of 0 or less"},
        SumCase{{"-0.5", "1.5"}, "The probability of A is below 0; The probability of B is above 1"},
        SumCase{{"0", "1"}, ""},
        SumCase{{"0,95", "0.05"}, ""},  // the decimal comma of a German desktop
        SumCase{{"0,9", "1/20"}, "Branches from the root add up to 19/20, not 1"}));

TEST(BranchSumsMessages, NameTheParentByItsPathAndWorkBelowTheTopLevel)
{
    // Disease (0.01) with Test positive 0.9 and Test negative 0 (typed "0" by mistake).
    DiagramDocument document = testing::table("0 0 1 1 2 2");
    const char *captions[] = {"Disease", "No disease", "Test positive", "Test negative",
                              "Test positive", ""};
    const char *values[] = {"0.01", "0.99", "0.9", "0", "0.05", "0.9"};
    for (int i = 1; i <= 6; ++i) {
        document.node(i).caption = captions[i - 1];
        document.node(i).value = values[i - 1];
    }
    const std::vector<BranchGroupProblem> problems = branchSumProblems(document);
    // The top group, 0.01 + 0.99, is right, so only the groups below nodes 1 and 2 are reported,
    // in that order: 0.9 + 0 = 9/10 and 0.05 + 0.9 = 19/20.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].parent, 1);
    EXPECT_EQ(problems[0].branches, (std::vector<int>{3, 4}));
    EXPECT_EQ(problemMessages(document, problems[0]), std::vector<std::string>{"Branches from Disease add up to 9/10, not 1"});
    EXPECT_EQ(oneLine(document, problems[1]), "Branches from No disease add up to 19/20, not 1");
    // Node 6 has no caption, and the path shows a question mark in its place.
    EXPECT_EQ(captionPath(document, 6), "No disease, ?");
    EXPECT_EQ(captionPath(document, 0), "the root");

    // A chain of 5,000 levels: the path gives its last steps, not all 5,000.
    DiagramDocument chain;
    // Each node's parent is the one before it, so the last node's full path would have 5,000
    // captions and tens of thousands of characters.
    for (int level = 0; level < 5000; ++level) {
        DiagramNode node;
        node.parent = level;
        node.caption = "Step" + std::to_string(level + 1);
        chain.nodes.push_back(node);
    }
    const std::string deep = captionPath(chain, 5000);
    EXPECT_LT(deep.size(), 500u);
    EXPECT_EQ(deep.substr(0, 5), "..., ");
    // Two captions of eight characters and the separator between them make 18.
    EXPECT_EQ(deep.substr(deep.size() - 18), "Step4999, Step5000");
}

TEST(BranchSumsInexact, CompareInDoublesWithinATolerance)
{
    DiagramDocument document = topLevel({"0.6", "0.4"});
    // A kind set to this value makes its node inexact, and one such node is enough to make the
    // whole sum inexact.
    document.node(1).kind = static_cast<ProbabilityKind>(7);
    EXPECT_TRUE(branchSumProblems(document).empty());
    document.node(2).value = "0.3";
    const std::vector<BranchGroupProblem> problems = branchSumProblems(document);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_FALSE(problems[0].sum.isExact());
    // In doubles 0.6 + 0.3 falls just short of 0.9, so the message has to round the sum before
    // showing it.
    EXPECT_EQ(oneLine(document, problems[0]), "Branches from the root add up to 0.9, not 1");
}

TEST(BranchSumsInexact, NearOneCountsAsOneOnlyWithinRoundingError)
{
    // The rows put the tolerance between 1E-13, which passes, and 1E-9, which is reported. Every
    // row needs at least two values, since the failure text prints the first two.
    const struct {
        std::vector<std::string> values;
        bool off;
    } cases[] = {
        {{"0.1", "0.2", "0.7"}, false},        // 1.0000000000000002 in doubles
        {{"0.9999999999999", "0"}, false},     // 1E-13 short
        {{"0.3333333333333", "0.6666666666667"}, false},
        {{"0.999999999", "0"}, true},          // 1E-9 short is a real mistake
        {{"0.5", "0.500000001"}, true},
    };
    for (const auto &c : cases) {
        DiagramDocument document = topLevel(c.values);
        for (std::size_t k = 1; k <= c.values.size(); ++k)
            document.node(static_cast<int>(k)).kind = static_cast<ProbabilityKind>(7);  // read as doubles
        const std::vector<BranchGroupProblem> problems = branchSumProblems(document);
        EXPECT_EQ(!problems.empty(), c.off) << c.values[0] << " + " << c.values[1];
        if (!problems.empty())
            EXPECT_FALSE(problems[0].sum.isExact());
    }
}

// ---- Outcome table --------------------------------------------------------------------------

TEST(OutcomeTable, ListsRealLeavesInDrawingOrderEvenAboveTheDeepestLevel)
{
    // 1 and 2 at the top; 1 has children 3 and 4, 2 ends early (dummy 5); 3 and 4 each have one
    // child 6 and 7.
    DiagramDocument document = testing::table("0 0 1 1 2d 3 4 5d");
    const char *values[] = {"1/4", "3/4", "1/3", "2/3", "", "1", "1", ""};
    const char *captions[] = {"A", "B", "C", "", "", "E", "F", ""};
    for (int i = 1; i <= 8; ++i) {
        const std::string text = values[i - 1];
        const std::size_t slash = text.find('/');
        if (slash != std::string::npos) {
            document.node(i).kind = ProbabilityKind::Fraction;
            document.node(i).value = text.substr(0, slash);
            document.node(i).denominator = text.substr(slash + 1);
        } else {
            document.node(i).value = text;
        }
        document.node(i).caption = captions[i - 1];
    }
    // Leaves come depth first, not by number: everything below node 1 precedes node 2. Node 2
    // counts as a leaf because its only child is a dummy.
    EXPECT_EQ(realLeaves(document), (std::vector<int>{6, 7, 2}));
    const OutcomeTable table = outcomeTable(document);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].path, "A, C, E");
    EXPECT_EQ(table.rows[1].path, "A, ?, F");
    EXPECT_EQ(table.rows[2].path, "B");
    // Products along each path: 1/4 x 1/3 x 1 = 1/12 and 1/4 x 2/3 x 1 = 1/6. With the 3/4 of B
    // the total is 1.
    EXPECT_EQ(table.rows[0].probability.fractionText(), "1/12");
    EXPECT_EQ(table.rows[1].probability.fractionText(), "1/6");
    EXPECT_EQ(table.rows[2].probability.fractionText(), "3/4");
    EXPECT_TRUE(table.total.isOne());
    // Rows are picked by index from 0: 1/12 + 1/6 = 1/4. Picking none gives 0.
    EXPECT_EQ(sumOfRows(table, {0, 1}).fractionText(), "1/4");
    EXPECT_EQ(sumOfRows(table, {}).fractionText(), "0");
}

// A hand-edited table with real nodes below a dummy: they belong to no outcome, and their
// groups are not checked either, so the table, the check and the marks agree.
TEST(RealNodesBelowADummy, AreLeftOutOfTheOutcomesAndOfTheChecksAlike)
{
    // 1 and 2 at the top, 2 ends early (dummy 4); 5 and 6 are real below dummy 4, 7 below 5.
    DiagramDocument document = testing::table("0 0 1 2d 4 4 5 3d");
    const char *values[] = {"1/2", "1/2", "1", "", "0.3", "0.3", "0.5", ""};
    for (int i = 1; i <= 8; ++i)
        document.node(i).value = values[i - 1];
    // Replaces the "1/2" that the loop stored whole as a value with a real numerator and
    // denominator.
    for (int i : {1, 2})
        document.node(i).kind = ProbabilityKind::Fraction, document.node(i).value = "1",
        document.node(i).denominator = "2";
    // Node 3 has only dummy 8 below it, and the walk stops at dummy 4, so node 2 is the other
    // leaf. The total is 1/2 x 1 + 1/2.
    EXPECT_EQ(realLeaves(document), (std::vector<int>{3, 2}));
    EXPECT_TRUE(outcomeTable(document).total.isOne());
    EXPECT_TRUE(branchSumProblems(document).empty()) << "0.3 + 0.3 below the dummy is not checked";

    document.node(4).dummy = false;  // made real, the same nodes are outcomes and are checked
    // Node 2 now leads on through 4 to 5 and 6, and 5 to 7, so the leaves below it are 7 and 6.
    // Node 4 itself has no probability, and being alone in its group it counts as blank and adds
    // no third problem.
    EXPECT_EQ(realLeaves(document), (std::vector<int>{3, 7, 6}));
    EXPECT_EQ(branchSumProblems(document).size(), 2u) << "0.3 + 0.3 below 4, and 0.5 below 5";
}

TEST(OutcomeTable, OfTheDefaultDiagramHasTwoEmptyOutcomesAndTotalZero)
{
    // Two top-level branches with nothing filled in: an empty probability counts as 0 in the
    // total, and an empty caption shows as a question mark.
    const OutcomeTable table = outcomeTable(testing::table("0 0 1d 2d 3d 4d"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].path, "?");
    EXPECT_EQ(table.total.fractionText(), "0");
}

}  // namespace
}  // namespace zkr
