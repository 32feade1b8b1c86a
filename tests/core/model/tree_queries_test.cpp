/*
 * Pins down how a tree stored as a table of parent numbers is read: who is whose child, how deep a
 * node lies and where it stands in its level. Trees are written as short texts that table() turns
 * into documents, one parent number per node, with nodes counted from 1 and 0 standing for the
 * root. The query functions are first checked against literals and then serve as the measure for
 * TreeShape, which holds the same facts computed for the whole tree. In between come the default
 * document and the reset to it.
 */
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/tree_queries.h"
#include "core/model/tree_shape.h"

#include <gtest/gtest.h>

#include <functional>

namespace zkr {
namespace {

using testing::table;

// One question put to one tree. The name becomes part of the test's name, so it must be unique in
// the suite and made of letters and digits. The query sees a const document and cannot change the
// tree.
struct QueryCase {
    const char *name;
    const char *parents;
    std::function<int(const DiagramDocument &)> query;
    int expected;
};

class StructuralQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(StructuralQuery, GivesTheExpectedAnswer)
{
    // The document is a temporary that lives only until the comparison is done, so a query must
    // not keep a reference to it.
    const QueryCase &c = GetParam();
    EXPECT_EQ(c.query(table(c.parents)), c.expected) << c.parents;
}

// Nodes 1 and 2 hang from the root and the dummies 3 to 6 lengthen both branches, 1-3-5 and 2-4-6,
// so levels 1, 2 and 3 hold two nodes each.
constexpr const char *kDefault = "0 0 1d 2d 3d 4d";

// In children, siblings and nodesAtDepth a last argument of 0 asks for the count, and k from 1 up
// asks for the number of the k-th match, with 0 for none. In "0 1 1 2 3" node 1 has the children 2
// and 3, so k = 2 gives 3 and k = 5 gives 0. A node that names itself as parent counts as standing
// on level 1: in "0 1 2 4 4" node 4 has depth 1 and node 5 depth 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, StructuralQuery,
    ::testing::Values(
        QueryCase{"DefaultDeepestLevelIsThree", kDefault, [](auto &d) { return deepestLevel(d); }, 3},
        QueryCase{"DefaultRootHasTwoChildren", kDefault, [](auto &d) { return children(d, 0, 0); }, 2},
        QueryCase{"DefaultThirdLevelHoldsTwo", kDefault, [](auto &d) { return levelSize(d, 3); }, 2},
        QueryCase{"DefaultNodeSixIsSecondInItsLevel", kDefault,
                  [](auto &d) { return levelPosition(d, 6); }, 2},
        QueryCase{"DefaultDummyIsAnOnlyChild", kDefault, [](auto &d) { return siblings(d, 3, 0); }, 1},
        QueryCase{"NodeWithoutChildrenCountsNone", kDefault,
                  [](auto &d) { return children(d, 6, 0); }, 0},
        QueryCase{"FifthOfTwoChildrenIsNone", "0 1 1 2 3", [](auto &d) { return children(d, 1, 5); }, 0},
        QueryCase{"SecondChildByArrayOrder", "0 1 1 2 3", [](auto &d) { return children(d, 1, 2); }, 3},
        QueryCase{"RootIsItsOwnOnlySibling", kDefault, [](auto &d) { return siblings(d, 0, 0); }, 1},
        QueryCase{"RootsFirstSiblingIsNone", kDefault, [](auto &d) { return siblings(d, 0, 1); }, 0},
        QueryCase{"SiblingsIncludeTheNodeItself", "0 0 0 1d 2d 3d",
                  [](auto &d) { return siblings(d, 2, 0); }, 3},
        QueryCase{"SecondNodeOfLevelTwo", kDefault, [](auto &d) { return nodesAtDepth(d, 2, 2); }, 4},
        QueryCase{"NoNodesAtDepthZero", kDefault, [](auto &d) { return nodesAtDepth(d, 0, 0); }, 0},
        QueryCase{"NegativeKGivesNone", kDefault, [](auto &d) { return nodesAtDepth(d, 1, -1); }, 0},
        QueryCase{"RootStandsFirstInItsLevel", kDefault, [](auto &d) { return levelPosition(d, 0); }, 1},
        QueryCase{"RootHasDepthZero", kDefault, [](auto &d) { return depthOf(d, 0); }, 0},
        QueryCase{"NegativeIndexHasDepthZero", kDefault, [](auto &d) { return depthOf(d, -3); }, 0},
        QueryCase{"NegativeIndexHasNoSiblings", kDefault, [](auto &d) { return siblings(d, -1, 0); }, 0},
        QueryCase{"SelfParentEndsTheWalk", "0 1 2 4 4", [](auto &d) { return depthOf(d, 5); }, 2},
        QueryCase{"SelfParentIsNotItsOwnChild", "0 2", [](auto &d) { return children(d, 2, 0); }, 0},
        QueryCase{"EmptyTableHasDeepestLevelZero", "", [](auto &d) { return deepestLevel(d); }, 0},
        // A later parent (a hand-edited file) is followed; a circle is broken at its later link.
        QueryCase{"LaterParentIsFollowed", "0 3 1", [](auto &d) { return depthOf(d, 2); }, 3},
        QueryCase{"LaterParentHasItsChild", "0 3 1", [](auto &d) { return children(d, 3, 1); }, 2},
        QueryCase{"LaterParentsChildIsInItsLevel", "0 3 1", [](auto &d) { return nodesAtDepth(d, 3, 1); }, 2},
        QueryCase{"CircleReadsFromItsLaterLink", "0 3 2", [](auto &d) { return depthOf(d, 2); }, 1},
        QueryCase{"CircleKeepsItsEarlierLink", "0 3 2", [](auto &d) { return depthOf(d, 3); }, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DefaultDocument, HasTwoEmptyBranchesAndTwoDummyLevels)
{
    const DiagramDocument document = defaultDocument(15, 15);
    EXPECT_EQ(testing::describe(document), "0 0 1d 2d 3d 4d");
    for (const DiagramNode &node : document.nodes) {
        EXPECT_EQ(node.kind, ProbabilityKind::Decimal);
        EXPECT_TRUE(node.value.empty() && node.denominator.empty() && node.caption.empty());
    }
    EXPECT_EQ(document.width, 7500);
    EXPECT_EQ(document.height, 7500);
    EXPECT_FALSE(document.invertHorizontally);
    EXPECT_EQ(document.captionStyle.font.face, "Verdana");
    EXPECT_EQ(document.captionStyle.font.size, 10);
    EXPECT_TRUE(document.captionStyle.font.bold);
    EXPECT_EQ(document.captionStyle.font.weight, 700);
    EXPECT_FALSE(document.captionStyle.font.italic);
    EXPECT_EQ(document.probabilityStyle.font.face, "Verdana");
    EXPECT_EQ(document.probabilityStyle.font.size, 8);
    EXPECT_TRUE(document.probabilityStyle.font.italic);
    EXPECT_FALSE(document.probabilityStyle.font.bold);
    EXPECT_EQ(document.probabilityStyle.font.weight, 400);
    for (const LabelStyle *style : {&document.captionStyle, &document.probabilityStyle}) {
        EXPECT_FALSE(style->hidden);
        EXPECT_FALSE(style->bordered);
        EXPECT_FALSE(style->font.underline);
        EXPECT_FALSE(style->font.strikethrough);
        EXPECT_EQ(style->colour, 0u);
    }
    EXPECT_EQ(testing::invariantViolation(document), "");
}

// The sides are 500 pixels each, so 500 * 12 = 6000 and 500 * 20 = 10000. Two different factors
// show up a swap of the axes, which 15 and 15 would hide.
TEST(DefaultDocument, SizeFollowsTheTwipsPerPixelOfEachAxis)
{
    const DiagramDocument document = defaultDocument(12, 20);
    EXPECT_EQ(document.width, 6000);
    EXPECT_EQ(document.height, 10000);
}

TEST(DefaultDocument, EmptyDSobjectLeavesNoTraceOfThePreviousDocument)
{
    // Nine nodes instead of six, and changes to texts, kind, styles, mirroring and size, so that a
    // reset which misses one of these fails the comparison of whole documents at the end.
    DiagramDocument document = table("0 0 0 1 2 3 4 5 6");
    document.node(2).caption = "Heads";
    document.node(2).value = "1";
    document.node(3).denominator = "2";
    document.node(3).kind = ProbabilityKind::Fraction;
    document.captionStyle.hidden = true;
    document.probabilityStyle.bordered = true;
    document.captionStyle.colour = 0xff;
    document.captionStyle.font.face = "Tahoma";
    document.invertHorizontally = true;
    document.width = 123;
    document.height = 456;
    emptyDSobject(document, 15, 15);
    EXPECT_EQ(document, defaultDocument(15, 15));
}

TEST(TreeShape, AgreesWithTheQueriesOnEveryNode)
{
    // Includes a self parent, a forward reference, a two-node cycle and out-of-range parents.
    const DiagramDocument document = table("0 0 1 2 3 3 7 99 -4 10 9 11 1 4d 6d");
    const TreeShape shape(document);
    EXPECT_EQ(shape.deepest, deepestLevel(document));
    for (int i = 0; i <= document.nodeCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shape.parent[i], parentOf(document, i));
        EXPECT_EQ(shape.depth[i], depthOf(document, i));
        EXPECT_EQ(shape.childCount[i], children(document, i, 0));
        EXPECT_EQ(shape.firstChild[i], children(document, i, 1));
        // The inner call gives the number of children, which is also the k of the last one. For a
        // leaf it is 0, the outer call then asks for the count, and the expected lastChild is 0 as
        // well.
        EXPECT_EQ(shape.lastChild[i], children(document, i, children(document, i, 0)));
        EXPECT_EQ(shape.levelPosition[i], levelPosition(document, i));
        // The shape counts the root as the one node of level 0, so that figure is given here as a
        // literal instead of being asked of levelSize.
        EXPECT_EQ(shape.levelSize[shape.depth[i]], i == 0 ? 1 : levelSize(document, shape.depth[i]));
    }
    // Every node comes after its parent in the order the one-pass walks take.
    std::vector<int> seenAt(std::size_t(document.nodeCount()) + 1, -1);
    // Places in the order are counted from 1, which leaves 0 for the root, ahead of its children,
    // and -1 for a node that the order never names.
    seenAt[0] = 0;
    for (std::size_t k = 0; k < shape.order.size(); ++k)
        seenAt[std::size_t(shape.order[k])] = int(k) + 1;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        // A missing node must stop the test here: its -1 would pass as "earlier" when it is
        // compared as the parent of another node.
        ASSERT_GE(seenAt[std::size_t(i)], 1) << i;
        EXPECT_LT(seenAt[std::size_t(shape.parent[i])], seenAt[std::size_t(i)]) << i;
    }
}

}  // namespace
}  // namespace zkr
