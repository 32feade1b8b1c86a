// growFrontier against addNode called node by node, on trees grown at random by the user's two
// commands and on the trees a generator builds level by level.

#include "literal_tree.h"
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"
#include "core/model/tree_shape.h"

#include <gtest/gtest.h>

#include <random>

namespace zkr {
namespace {

using testing::describe;
using testing::invariantViolation;
using testing::LiteralTree;
using testing::table;

// The frontier's real nodes, found by the structural queries.
std::vector<int> frontier(const DiagramDocument &document)
{
    // First pass: the depth of the deepest real node. Real leaves on higher levels do not belong
    // to the frontier.
    int depth = 0;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy)
            depth = std::max(depth, depthOf(document, i));
    }
    // A table of dummies only, or an empty one, grows from the root.
    if (depth == 0)
        return {0};
    std::vector<int> nodes;
    // Rising index order matters, since counts[k] belongs to the k-th node of this list.
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy && depthOf(document, i) == depth)
            nodes.push_back(i);
    }
    return nodes;
}

// Names just the nodes that have no caption yet, dummies included. The counter runs on between
// calls, so a name is not given twice and the comparison notices a node that landed in the wrong
// place.
void label(DiagramDocument &document, int &counter)
{
    for (DiagramNode &node : document.nodes) {
        if (node.caption.empty())
            node.caption = "n" + std::to_string(++counter);
    }
}

// Grows `start` once with growFrontier and once with the literal addNode, node by node.
void expectSameAsAddNode(DiagramDocument start, const std::vector<int> &counts, bool debugMode)
{
    SCOPED_TRACE(describe(start));
    DiagramDocument expected = start;
    LiteralTree literal(expected);
    // The indices are taken once, before anything is added. They stay valid because new nodes go
    // on the level below, which is numbered after the whole frontier. The counts must have an
    // entry for each of these nodes.
    const std::vector<int> nodes = frontier(start);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        for (int n = 0; n < counts[k]; ++n)
            literal.addNode(nodes[k]);
    }
    testing::EditorRig rig(start);
    rig.debugMode = debugMode;
    auto editor = rig.editor();
    const TreeOutcome outcome = editor.growFrontier(counts);
    // Counts that are all 0 leave the tree as it was, and then the outcome must say so.
    EXPECT_EQ(outcome.changed, expected != start);
    ASSERT_EQ(describe(rig.document), describe(expected));
    ASSERT_EQ(rig.document, expected);
    EXPECT_EQ(invariantViolation(rig.document), "");
}

TEST(GrowFrontier, MatchesAddNodeOnTreesGrownAtRandom)
{
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        DiagramDocument document = defaultDocument(15, 15);
        int names = 0;
        label(document, names);
        // With no steps the default document itself is tested.
        const int steps = std::uniform_int_distribution<int>(0, 25)(random);
        for (int step = 0; step < steps; ++step) {
            std::vector<int> real;
            for (int i = 1; i <= document.nodeCount(); ++i) {
                if (!document.node(i).dummy)
                    real.push_back(i);
            }
            TreeEditor editor(document);
            // Two draws in three add a node and one removes one. Once the last real node is gone,
            // only adding to the root is left.
            if (real.empty() || std::uniform_int_distribution<int>(0, 2)(random) > 0) {
                const int pick = real.empty() ? 0 : real[std::uniform_int_distribution<std::size_t>(0, real.size() - 1)(random)];
                (void)editor.addNode(pick);
            } else {
                (void)editor.removeNode(real[std::uniform_int_distribution<std::size_t>(0, real.size() - 1)(random)]);
            }
            // Done after each step, so that later steps move nodes that already have names.
            label(document, names);
        }
        // The list fits the frontier by construction; a wrong length has its own test below.
        std::vector<int> counts(frontier(document).size());
        for (int &count : counts)
            count = std::uniform_int_distribution<int>(0, 3)(random);
        expectSameAsAddNode(document, counts, round % 5 == 0);
    }
}

TEST(GrowFrontier, BuildsAGeneratedTreeLevelByLevelFromTheRoot)
{
    // All dummy: the root is the frontier. Then a bag-like shape: some paths end early.
    DiagramDocument document = table("0d 1d 2d");
    // The helper works on a copy, so the document itself is grown by the same counts afterwards.
    expectSameAsAddNode(document, {2}, false);
    ASSERT_FALSE(TreeEditor(document).growFrontier({2}).refusal);
    expectSameAsAddNode(document, {2, 1}, false);
    ASSERT_TRUE(TreeEditor(document).growFrontier({2, 1}));
    // The frontier is now 3, 4 and 5. Node 3 gets no child and keeps a dummy, 4 gets three and 5
    // gets one, which is the row 3d 4 4 4 5 checked below.
    expectSameAsAddNode(document, {0, 3, 1}, false);
    ASSERT_TRUE(TreeEditor(document).growFrontier({0, 3, 1}));
    EXPECT_EQ(describe(document), "0 0 1 1 2 3d 4 4 4 5");
    // The frontier is 7 to 10. The dummy 6, on the same level, takes no count but still needs a
    // dummy of its own on the new level, as do 8 and 10.
    expectSameAsAddNode(document, {1, 0, 2, 0}, false);  // opens a fourth level
    ASSERT_TRUE(TreeEditor(document).growFrontier({1, 0, 2, 0}));
    EXPECT_EQ(describe(document), "0 0 1 1 2 3d 4 4 4 5 6d 7 8d 9 9 10d");
}

TEST(GrowFrontier, ChangesNothingForCountsThatDoNotFitTheFrontier)
{
    DiagramDocument document = defaultDocument(15, 15);
    const DiagramDocument before = document;
    // A list of the wrong length, one that adds nothing and one with a negative count are all
    // turned down, the last as a whole, so that its valid 1 is not applied either.
    EXPECT_FALSE(TreeEditor(document).growFrontier({1}));
    EXPECT_FALSE(TreeEditor(document).growFrontier({0, 0}));
    EXPECT_FALSE(TreeEditor(document).growFrontier({1, -1}));
    EXPECT_EQ(document, before);
}

TEST(GrowFrontier, RefusesATreeBeyondTheNodeLimitAndChangesNothing)
{
    DiagramDocument document = table("0d 1d 2d");
    const DiagramDocument before = document;
    // Each new top brings two dummies to fill the three levels, so it costs three nodes. A third
    // of the limit of 32,767 is 10,922; one more would need 32,769 nodes.
    const TreeOutcome outcome = TreeEditor(document).growFrontier({kMaxNodes / 3 + 1});
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->number, kNodeLimitProblem);
    EXPECT_EQ(document, before);
    // The largest count that fits: 10,922 tops take 32,766 nodes.
    EXPECT_TRUE(TreeEditor(document).growFrontier({kMaxNodes / 3}));
    EXPECT_EQ(document.nodeCount(), kMaxNodes / 3 * 3);
}

}  // namespace
}  // namespace zkr
