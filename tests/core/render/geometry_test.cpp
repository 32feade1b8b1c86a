/*
 * Checks where nodes are placed and what a point of the drawing hits, all in twips. A node's x
 * follows from its depth and the column step, a leaf's y from its share of the height of its
 * level, and the y of a node with children from the mean of theirs. Literal tables fix the
 * expected figures. Random trees then compare nodePositions, which measures the whole tree in one
 * pass, with nodeX and nodeY asked node by node and, for trees in level order, with a plain
 * recursive version.
 */
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace zkr {
namespace {

using testing::table;

// nodeY as written, recursively through the structural queries: the measure for small trees.
double nodeYAsWritten(const DiagramDocument &document, int index)
{
    // A root with nothing under it stands at half the height. Without this exit it would reach the
    // leaf formula below, which divides by the size of a level.
    if (document.nodeCount() == 0 || children(document, 0, 0) == 0)
        return document.height / 2;
    const int count = children(document, index, 0);
    // The nodes of a level share the height in equal bands and a leaf stands in the middle of its
    // own. Of two nodes in a height of 7500 the first is at 0.5 * 7500 / 2 = 1875 and the second
    // at 1.5 * 7500 / 2 = 5625.
    if (count == 0)
        return (levelPosition(document, index) - 0.5) * document.height /
               levelSize(document, depthOf(document, index));
    // Each addition is made in double and then cut to float, child by child in order. Summing in
    // double throughout would give other results for large heights, and the bit comparison further
    // down would fail.
    float sum = 0;
    for (int k = 1; k <= count; ++k)
        sum = static_cast<float>(sum + nodeYAsWritten(document, children(document, index, k)));
    // The rounding happens at each node with children, so a parent averages figures that are
    // already whole: children at 2500 and 6250 put it at 4375.
    return std::floor(sum / static_cast<double>(count));
}

// ---- Positions of particular tables ------------------------------------------------------

struct PositionCase {
    const char *name;
    const char *parents;
    double width;
    double height;
    bool mirrored;
    std::vector<double> x;  // nodeX of the root and every node, in order
    std::vector<double> y;  // nodeY likewise
};

class Positions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Positions, AreTheExpectedOnes)
{
    const PositionCase &c = GetParam();
    DiagramDocument document = table(c.parents, c.width, c.height);
    document.invertHorizontally = c.mirrored;
    const std::vector<NodePoint> all = nodePositions(document);
    // The loop below indexes both lists up to the node count, so a case with too few figures has
    // to stop here and not read past their end. Each list needs one entry more than there are
    // nodes, for the root.
    ASSERT_EQ(c.x.size(), all.size());
    ASSERT_EQ(c.y.size(), all.size());
    for (int i = 0; i <= document.nodeCount(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        EXPECT_EQ(nodeX(document, i), c.x[static_cast<std::size_t>(i)]);
        EXPECT_EQ(nodeY(document, i), c.y[static_cast<std::size_t>(i)]);
        EXPECT_EQ(all[static_cast<std::size_t>(i)].x, c.x[static_cast<std::size_t>(i)]);
        EXPECT_EQ(all[static_cast<std::size_t>(i)].y, c.y[static_cast<std::size_t>(i)]);
    }
}

// The figures are compared exactly, without a tolerance, so fractions are written in the order in
// which the leaf formula computes them, such as 0.5 * 7501 / 3. Mirroring takes x from the width,
// 7500 - 300 = 7200 for the root, and leaves y alone. The deepest column ends at the right margin:
// 300 + 3 * 2100 = 6600 = 7500 - 900.
INSTANTIATE_TEST_SUITE_P(
    Tables, Positions,
    ::testing::Values(
        // 500 x 500 pixels at 15 twips per pixel: margins 300 and 900, column step 2100.
        PositionCase{"DefaultDocument", "0 0 1d 2d 3d 4d", 7500, 7500, false,
                     {300, 2400, 2400, 4500, 4500, 6600, 6600},
                     {3750, 1875, 5625, 1875, 5625, 1875, 5625}},
        PositionCase{"DefaultDocumentMirrored", "0 0 1d 2d 3d 4d", 7500, 7500, true,
                     {7200, 5100, 5100, 3000, 3000, 900, 900},
                     {3750, 1875, 5625, 1875, 5625, 1875, 5625}},
        PositionCase{"ThreeNodeDeepestLevelIn900Twips", "0 0 0 1d 2d 3d 4d 5d 6d", 7500, 900, false,
                     {300, 2400, 2400, 2400, 4500, 4500, 4500, 6600, 6600, 6600},
                     {450, 150, 450, 750, 150, 450, 750, 150, 450, 750}},
        // In a height of 7501 node 3's children stand at 7501 / 6 and 7501 / 2 = 3750.5: their
        // mean, 2500.33, gives 2500.
        PositionCase{"NonWholeMeanIsRoundedDown", "0 0 1 2d 3 3 4d", 7500, 7501, false,
                     {300, 2400, 2400, 4500, 4500, 6600, 6600, 6600},
                     {4375, 2500, 6250, 2500, 6250, 0.5 * 7501 / 3, 1.5 * 7501 / 3, 2.5 * 7501 / 3}},
        // Doubled width: doubled margins, and a column step of (15000 - 2400) / 3 = 4200.
        PositionCase{"DoubleWidth", "0 0 1d 2d 3d 4d", 15000, 7500, false,
                     {600, 4800, 4800, 9000, 9000, 13200, 13200},
                     {3750, 1875, 5625, 1875, 5625, 1875, 5625}},
        // A width of 7001: margins of 280.04 and 840.12, which stay as they are, and a column
        // step of the whole-number part of (7001 - 1120.16) / 3 = 1960.28.
        PositionCase{"ColumnStepIsAWholeNumber", "0 0 1d 2d 3d 4d", 7001, 100, false,
                     {280.04, 2240.04, 2240.04, 4200.04, 4200.04, 6160.04, 6160.04},
                     {50, 25, 75, 25, 75, 25, 75}},
        PositionCase{"EmptyTableHasTheRootAtTheLeftMarginAndMidHeight", "", 7500, 7000, false,
                     {300}, {3500}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NodeY, KeepsTheRunningSumInThirtyTwoBitFloatingPoint)
{
    // A single chain in a height of 33554434 twips puts the leaf at 16777217, which a float
    // cannot hold: it becomes 16777216 in the sum, so every node above it stands at 16777216.
    const DiagramDocument document = table("0 1 2", 7500, 33554434);
    // The leaf's own y is never summed, so it keeps the odd value 2^24 + 1. The first loss comes
    // in its parent.
    EXPECT_EQ(nodeY(document, 3), 16777217);
    EXPECT_EQ(nodeY(document, 2), 16777216);
    EXPECT_EQ(nodeY(document, 0), 16777216);
    EXPECT_EQ(nodePositions(document)[1].y, 16777216);
}

TEST(NodeY, OfAnIndexOutsideTheTableIsTheRoots)
{
    const DiagramDocument document = table("0 0 0 1d 2d 3d 4d 5d 6d", 7500, 900);
    // An index outside the table gets the root's place and no error, so a caller that must tell
    // the two apart has to check the index first.
    EXPECT_EQ(nodeY(document, 99), nodeY(document, 0));
    EXPECT_EQ(nodeX(document, 99), nodeX(document, 0));
    EXPECT_EQ(nodeX(document, -1), 300);
}

// The step divides the width between the margins by the deepest level. A table without nodes has
// level 0 there, and the answer is 0 instead of a division by zero.
TEST(ColumnStep, IsZeroForAnEmptyTable)
{
    EXPECT_EQ(columnStep(table("")), 0);
    EXPECT_EQ(columnStep(table("0 0 1d 2d 3d 4d")), 2100);
}

// The margins are 4 and 12 hundredths of the width: 0.04 * 15000 = 600 on the left and 0.12 *
// 15000 = 1800 on the right.
TEST(Margins, ScaleWithTheWidth)
{
    const DiagramDocument document = table("0 0 1d 2d 3d 4d", 15000, 7500);
    EXPECT_EQ(leftMargin(document), 600);
    EXPECT_EQ(rightMargin(document), 1800);
}

// ---- Hit test ----------------------------------------------------------------------------

struct HitCase {
    const char *name;
    float x;
    float y;
    bool mirrored;
    int expected;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheGripOrTheRoot)
{
    DiagramDocument document = defaultDocument(15, 15);  // the root at (300, 3750)
    document.invertHorizontally = GetParam().mirrored;
    EXPECT_EQ(hitTest(document, GetParam().x, GetParam().y), GetParam().expected);
}

// Both targets are squares, measured on each axis by itself: less than 40 twips from the bottom
// right corner for the grip, less than 70 from the root. A point 39 away on both axes still hits
// the grip, though it lies about 55 away in a straight line. Mirroring moves the root to x = 7200
// but not the grip.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTest,
    ::testing::Values(HitCase{"GripFromOutsideTheArea", 7500 - 39, 7500 + 39, false, kHitGrip},
                      HitCase{"GripCorner", 7500, 7500, false, kHitGrip},
                      HitCase{"FortyTwipsAwayIsNotTheGrip", 7500 - 40, 7500, false, kHitNothing},
                      HitCase{"GripDoesNotMoveWhenMirrored", 7490, 7490, true, kHitGrip},
                      HitCase{"RootPlus69", 300 + 69, 3750, false, kHitRoot},
                      HitCase{"RootMinus69Vertically", 300, 3750 - 69, false, kHitRoot},
                      HitCase{"RootPlus70IsNothing", 300 + 70, 3750, false, kHitNothing},
                      HitCase{"MirroredRoot", 7500 - 300 - 69, 3750 + 69, true, kHitRoot},
                      HitCase{"ANonRootNodeIsNothing", 2400, 1875, false, kHitNothing}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The one-pass positions --------------------------------------------------------------

void expectPassMatchesEachNode(const DiagramDocument &document, bool checkWritten)
{
    // A failed ASSERT leaves only this function, so the calling test goes on with its next random
    // tree.
    const std::vector<NodePoint> all = nodePositions(document);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(document.nodeCount()) + 1);
    for (int i = 0; i <= document.nodeCount(); ++i) {
        const NodePoint &point = all[static_cast<std::size_t>(i)];
        // Comparing the bits is stricter than comparing the numbers, since 0.0 and -0.0 are equal
        // as doubles but differ here.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(nodeX(document, i)))
            << "node " << i;
        const double y = nodeY(document, i);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(point.y), std::bit_cast<std::uint64_t>(y)) << "node " << i;
        if (checkWritten) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(y),
                      std::bit_cast<std::uint64_t>(nodeYAsWritten(document, i)))
                << "node " << i;
        }
    }
}

TEST(NodePositions, AgreeBitForBitWithEachNodesPosition)
{
    // The fixed seed repeats the same trees from run to run with one standard library. Another
    // library may draw different ones, because the standard leaves the method of the distributions
    // open.
    std::mt19937 random(21);
    std::uniform_real_distribution<double> size(50, 40000);
    for (int round = 0; round < 300; ++round) {
        // Random trees in level order, with odd sizes so that the bands are not whole numbers.
        DiagramDocument document = table("", size(random), size(random));
        document.invertHorizontally = round % 3 == 0;
        const int count = std::uniform_int_distribution<int>(1, 120)(random);
        for (int i = 1; i <= count; ++i) {
            DiagramNode node;
            // Taking at least the previous node's parent keeps the parents from ever falling,
            // which numbers the nodes level by level: after a parent of 2, a draw of 1 still gives
            // 2. The draw ends at i - 1, so no node can name itself or a later one.
            node.parent = i == 1 ? 0
                                 : std::max(document.node(i - 1).parent,
                                            std::uniform_int_distribution<int>(0, i - 1)(random));
            document.nodes.push_back(node);
        }
        SCOPED_TRACE(testing::describe(document));
        expectPassMatchesEachNode(document, true);
    }
}

TEST(NodePositions, AgreeOnTablesWithAnyParents)
{
    std::mt19937 random(22);
    for (int round = 0; round < 300; ++round) {
        DiagramDocument document = table("", 7777, 3333.3);
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 1; i <= count; ++i) {
            DiagramNode node;
            // From -2 to two past the last node, so the draw can give parents outside the table,
            // self parents, later parents and circles. These tables are compared with nodeX and
            // nodeY only, not with the recursive version.
            node.parent = std::uniform_int_distribution<int>(-2, count + 2)(random);
            document.nodes.push_back(node);
        }
        SCOPED_TRACE(testing::describe(document));
        expectPassMatchesEachNode(document, false);
    }
}

TEST(NodePositions, OfALongChainAreMeasuredWithoutRecursion)
{
    DiagramDocument document = table("", 7500, 7500);
    // The node added in turn i gets number i + 1 and parent i, which makes one branch with a
    // single node on each level. The leaf stands at half the height, 7500 / 2 = 3750, and each
    // mean above it repeats that figure.
    for (int i = 0; i < kMaxNodes; ++i)
        document.nodes.push_back({i, "", "", ProbabilityKind::Decimal, "", false});
    const std::vector<NodePoint> all = nodePositions(document);
    EXPECT_EQ(nodeY(document, 0), 3750);
    EXPECT_EQ(all[0].y, 3750);
    EXPECT_EQ(all[kMaxNodes].y, 3750);
    // (7500 - 600) / 32767 = 0.21: the column step's whole-number part is 0.
    EXPECT_EQ(nodeX(document, kMaxNodes), 300);
    EXPECT_EQ(hitTest(document, 300, 3750), kHitRoot);
}

}  // namespace
}  // namespace zkr
