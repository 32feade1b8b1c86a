/*
 * Checks that whole branches can be copied out of a diagram, grafted under other nodes, and
 * written as indented text and read back. A Branch is a flat list in depth-first order whose depth
 * field alone carries the structure, so it is the common form between copyBranch, graftBranches,
 * branchText and readBranchText. The main graft test builds the expected table a second way, with
 * one addNode for each node, and compares the two documents. Other tests hold that a refused graft
 * leaves the document equal to its starting copy, and that unreadable text yields no nodes.
 */
#include "model_testing.h"

#include "core/model/branch.h"
#include "core/model/branch_text.h"
#include "core/model/document_writer.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"

#include <gtest/gtest.h>

#include <string>

namespace zkr {
namespace {

using testing::describe;
using testing::invariantViolation;
using testing::table;

// The table with every real node captioned "t<index>", so that nodes can be found again after
// the indices moved.
DiagramDocument captioned(const char *parents)
{
    DiagramDocument document = table(parents);
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy)
            document.node(i).caption = "t" + std::to_string(i);
    }
    return document;
}

// An empty caption stands for the root and gives 0, while -1 means not found. The first match
// wins, so a caption that is looked up must be unique among the real nodes.
int findCaption(const DiagramDocument &document, const std::string &caption)
{
    if (caption.empty())
        return 0;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy && document.node(i).caption == caption)
            return i;
    }
    return -1;
}

// The same graft made node by node with addNode, the operation a user would repeat by hand.
void graftByHand(DiagramDocument &document, const std::string &parentCaption, const Branch &branch)
{
    // above[d] holds the caption of the parent for a node of depth d. Captions are kept instead of
    // indices because an addNode can renumber the nodes.
    std::vector<std::string> above{parentCaption};
    for (const BranchNode &node : branch) {
        // Cutting the list to depth + 1 entries drops what the previous path left deeper down, so
        // the last entry is this node's parent. With depths 0 1 1 under t1, the third node cuts
        // {t1, first, second} back to {t1, first} and becomes another child of first.
        above.resize(static_cast<std::size_t>(node.depth) + 1);
        const int parent = findCaption(document, above.back());
        ASSERT_GE(parent, 0) << above.back();
        ASSERT_TRUE(TreeEditor(document).addNode(parent));
        // The inner call, with 0, gives the number of children; the outer call takes the child of
        // that number. That is the last child, which is where addNode puts the new node.
        const int child = children(document, parent, children(document, parent, 0));
        DiagramNode &made = document.node(child);
        made.caption = node.caption;
        made.value = node.value;
        made.denominator = node.denominator;
        made.kind = node.kind;
        above.push_back(node.caption);
    }
}

// Values run 0.1, 0.2 and so on, and the last node becomes the fraction 1/3, so a branch of two or
// more nodes carries both kinds. The depths must not be empty, since back() is used.
Branch sample(const std::string &prefix, std::vector<int> depths)
{
    Branch branch;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        branch.push_back({depths[i], prefix + std::to_string(i), "0." + std::to_string(i + 1), "",
                          ProbabilityKind::Decimal});
    }
    branch.back().kind = ProbabilityKind::Fraction;
    branch.back().value = "1";
    branch.back().denominator = "3";
    return branch;
}

struct GraftCase {
    const char *name;
    const char *start;
    std::vector<std::pair<int, std::vector<int>>> grafts;  // parent, branch depths
};

TEST(GraftBranches, MakesTheTableThatAddingTheNodesOneByOneMakes)
{
    // In the fourth case node 6 already lies on level 3, the deepest, so a branch of depths 0 to 2
    // has to open levels 4 to 6. The last case names its parents out of order, as 1, 3, 2.
    const GraftCase cases[] = {
        {"a leaf with its dummy chain", "0 0 1d 2d 3d 4d", {{1, {0, 1, 1}}}},
        {"a node with children", "0 0 1 1 2d 3d 4d 5d", {{1, {0, 1}}}},
        {"the root", "0 0 1 1 2d 3d 4d 5d", {{0, {0, 1, 2, 1}}}},
        {"a node of the deepest level opens levels", "0 0 1 1 2d 3 4d 5d", {{6, {0, 1, 2, 2}}}},
        {"several tops and several parents", "0 0 0 1d 2 3d 4d 5d 6d",
         {{1, {0, 1, 0}}, {3, {0, 1, 0}}, {2, {0}}}},
    };
    for (const GraftCase &c : cases) {
        SCOPED_TRACE(c.name);
        DiagramDocument grafted = captioned(c.start);
        DiagramDocument byHand = grafted;
        std::vector<Graft> grafts;
        int n = 0;
        for (const auto &[parent, depths] : c.grafts) {
            grafts.push_back({parent, sample("b" + std::to_string(n++) + "_", depths)});
            // Each parent is an index in the starting table. The copy made by hand is renumbered
            // after the first graft, but the caption t<parent> still finds the same node there.
            graftByHand(byHand, parent == 0 ? "" : "t" + std::to_string(parent), grafts.back().branch);
        }
        const TreeOutcome outcome = TreeEditor(grafted).graftBranches(grafts);
        EXPECT_TRUE(outcome.changed);
        EXPECT_TRUE(outcome.marksUnsaved);
        // The described shape is compared first because it shows a difference readably; the next
        // line compares the documents in full.
        EXPECT_EQ(describe(grafted), describe(byHand));
        EXPECT_EQ(grafted, byHand);
        EXPECT_EQ(invariantViolation(grafted), "");
    }
}

TEST(GraftBranches, CopiedBranchComesBackWithItsTextsAndWithoutDummies)
{
    // Node 1 has the children 3 and 4, and 7 hangs below 4, so its branch reads 1, 3, 4, 7 with
    // depths 0, 1, 1, 2.
    DiagramDocument document = captioned("0 0 1 1 2d 3d 4 5d 7d");
    document.node(3).kind = ProbabilityKind::Fraction;
    document.node(3).value = "2";
    document.node(3).denominator = "7";
    const Branch branch = copyBranch(document, 1);
    ASSERT_EQ(branch.size(), 4u);  // 1, 3, 4 and 7; the dummies 6 and 9 are left out
    EXPECT_EQ(branch[1], (BranchNode{1, "t3", "2", "7", ProbabilityKind::Fraction}));
    EXPECT_EQ(branch[3].caption, "t7");
    EXPECT_EQ(branch[3].depth, 2);
    // copyChildren leaves out the node itself, so its children become tops of depth 0.
    EXPECT_EQ(copyChildren(document, 1).front().caption, "t3");
    EXPECT_EQ(copyChildren(document, 1).front().depth, 0);
    EXPECT_TRUE(copyBranch(document, 5).empty());  // a dummy
    EXPECT_TRUE(copyBranch(document, 0).empty());
    EXPECT_TRUE(copyBranch(document, 99).empty());

    ASSERT_TRUE(TreeEditor(document).graftBranches({{2, branch}}));
    // The graft moved the indices, so t2 is looked up again. Its branch is now itself and the four
    // grafted nodes.
    EXPECT_EQ(copyBranch(document, findCaption(document, "t2")).size(), 5u);
    EXPECT_EQ(copyChildren(document, findCaption(document, "t2")), branch);
}

TEST(GraftBranches, BadGraftsChangeNothing)
{
    const DiagramDocument start = captioned("0 0 1d 2d 3d 4d");
    // The table holds six nodes, so 7 is the first index past its end.
    const std::vector<std::vector<Graft>> bad = {
        {},
        {{7, sample("x", {0})}},
        {{-1, sample("x", {0})}},
        {{3, sample("x", {0})}},      // a dummy
        {{1, sample("x", {1})}},      // not starting at the top
        {{1, sample("x", {0, 2})}},   // a level skipped
        {{1, {}}},
    };
    for (const std::vector<Graft> &grafts : bad) {
        DiagramDocument document = start;
        EXPECT_FALSE(TreeEditor(document).graftBranches(grafts));
        EXPECT_EQ(document, start);
    }
}

// Top-level nodes, each with a dummy chain down to level 3.
DiagramDocument wideTable(int topNodes)
{
    // Only the settings outside the node list are kept from this table.
    DiagramDocument document = table("0 0 1d 2d 3d 4d");
    document.nodes.clear();
    for (int level = 0; level < 3; ++level) {
        // Node i of a level hangs on node i of the level above. With 10922 tops, the first node of
        // the second level has parent 1 and the first of the third level has parent 10923.
        for (int i = 1; i <= topNodes; ++i)
            document.nodes.push_back({level == 0 ? 0 : (level - 1) * topNodes + i, "", "", ProbabilityKind::Decimal,
                                      level == 0 ? "top" : "", level > 0});
    }
    return document;
}

TEST(GraftBranches, ThePastLimitGraftIsRefusedBeforeAnythingChanges)
{
    // 32,766 nodes; a branch of three nodes in place of a dummy chain of two adds one.
    const DiagramDocument start = wideTable(10922);
    ASSERT_EQ(start.nodeCount(), kMaxNodes - 1);
    DiagramDocument document = start;
    DocumentWriter writer(document);
    int reports = 0;
    writer.listen([&](const DocumentChange &) { ++reports; });
    const TreeOutcome fits = writer.graftBranches({{1, sample("x", {0, 1, 1})}});
    EXPECT_TRUE(fits.changed);
    EXPECT_EQ(document.nodeCount(), kMaxNodes);
    EXPECT_EQ(reports, 1);

    // Both branches go over the limit, for different reasons. Four nodes in place of two dummies
    // make 32,768. Depths 0 1 2 reach a fourth level, where the other 10,921 paths would each need
    // one more dummy.
    for (const Branch &branch : {sample("x", {0, 1, 1, 1}), sample("x", {0, 1, 2})}) {
        // The assignment bypasses the writer, which keeps referring to the same object, so
        // resetting the document is not reported.
        document = start;
        const TreeOutcome refused = writer.graftBranches({{1, branch}});
        EXPECT_FALSE(refused.changed);
        ASSERT_TRUE(refused.refusal);
        EXPECT_EQ(refused.refusal->number, kNodeLimitProblem);
        EXPECT_NE(refused.refusal->description.find("32767"), std::string::npos);
        EXPECT_EQ(document, start);
    }
    EXPECT_EQ(reports, 1);
}

TEST(BranchText, WritesOneIndentedLineANode)
{
    Branch branch = {{0, "Ill", "0.01", "", ProbabilityKind::Decimal},
                     {1, "Positive", "95", "100", ProbabilityKind::Fraction},
                     {1, "Negative", "", "", ProbabilityKind::Decimal}};
    // Two spaces stand for one depth, and a tab parts the caption from the probability. The tab is
    // written even when the value is empty.
    EXPECT_EQ(branchText(branch), "Ill\t0.01\n  Positive\t95/100\n  Negative\t\n");
    const BranchTextRead read = readBranchText(branchText(branch));
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.branch, branch);
}

TEST(BranchText, ReadsWhatATextEditorMakes)
{
    struct Case {
        const char *name;
        const char *text;
        std::vector<std::pair<int, std::string>> nodes;  // depth, caption
    };
    // Depth comes from comparing indents, not from a fixed width: in the second case indents of 2,
    // 5, 7 and 2 give depths 0, 1, 2 and 0. A leading tab reaches the same column as eight spaces.
    const Case cases[] = {
        {"tabs", "A\t1/2\n\tB\t1/4\n\t\tC\n\tD\nE\t0.5", {{0, "A"}, {1, "B"}, {2, "C"}, {1, "D"}, {0, "E"}}},
        {"spaces, CRLF and blank lines", "  A\r\n\r\n     B\r\n       C\r\n  D\r\n",
         {{0, "A"}, {1, "B"}, {2, "C"}, {0, "D"}}},
        {"a tab after eight spaces' worth", "A\n        B\n\tC\n", {{0, "A"}, {1, "B"}, {1, "C"}}},
        {"captions keep inner spaces", "Red ball \t 0.3 \n", {{0, "Red ball"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BranchTextRead read = readBranchText(c.text);
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(read.branch.size(), c.nodes.size());
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_EQ(read.branch[i].depth, c.nodes[i].first);
            EXPECT_EQ(read.branch[i].caption, c.nodes[i].second);
        }
        EXPECT_TRUE(isWellFormed(read.branch));
    }
    const BranchTextRead fraction = readBranchText("A\t 3 / 8");
    EXPECT_EQ(fraction.branch.front(), (BranchNode{0, "A", "3", "8", ProbabilityKind::Fraction}));
    EXPECT_EQ(readBranchText("Red ball \t 0.3").branch.front().value, "0.3");
}

TEST(BranchText, UnreadableTextSaysWhere)
{
    // C is indented by 2, which matches neither A at 0 nor B at 4. The nodes read before the error
    // are not handed out.
    const BranchTextRead uneven = readBranchText("A\n    B\n  C\n");
    EXPECT_FALSE(uneven.ok());
    EXPECT_EQ(uneven.errorLine, 3);
    EXPECT_NE(uneven.error.find("line 3"), std::string::npos);
    EXPECT_TRUE(uneven.branch.empty());
    EXPECT_EQ(readBranchText("  A\nB\n").errorLine, 2);  // left of the first line
    EXPECT_FALSE(readBranchText("\n \t \n").ok());        // no node
    // Text without nodes is not ok, yet it has no error message, so a caller has to treat the two
    // apart.
    EXPECT_TRUE(readBranchText("\n \t \n").error.empty());
}

}  // namespace
}  // namespace zkr
