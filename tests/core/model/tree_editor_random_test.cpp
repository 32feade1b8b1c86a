// Long random sequences of the tree operations, compared step by step with the literal
// step-by-step transcription, and the same operations on tables that a hand-edited file may hold.

#include "literal_tree.h"
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/probability.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace zkr {
namespace {

using testing::describe;
using testing::EditorRig;
using testing::invariantViolation;
using testing::LiteralTree;
using testing::table;

// Gives every real node without a caption a unique one, so that the comparisons also follow
// where each node's texts went.
void nameNewNodes(DiagramDocument &document, int &counter)
{
    for (DiagramNode &node : document.nodes) {
        if (!node.dummy && node.caption.empty())
            node.caption = "n" + std::to_string(++counter);
    }
}

std::vector<int> realNodes(const DiagramDocument &document)
{
    std::vector<int> nodes;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy)
            nodes.push_back(i);
    }
    return nodes;
}

// The user's two commands, on the root and on real nodes only, as the canvas offers them.
void runRandomSequence(unsigned seed, int steps, bool debugMode)
{
    std::mt19937 random(seed);
    EditorRig rig(defaultDocument(15, 15));
    rig.debugMode = debugMode;
    int names = 0;
    for (int step = 0; step < steps; ++step) {
        const std::vector<int> real = realNodes(rig.document);
        const int size = rig.document.nodeCount();
        const bool add = real.empty() || std::uniform_int_distribution<int>(0, 99)(random) <
                                             (size > 300 ? 30 : 60);
        int index = 0;
        if (add) {
            const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(real.size()))(random);
            index = pick == static_cast<int>(real.size()) ? 0 : real[static_cast<std::size_t>(pick)];
        } else {
            index = real[std::uniform_int_distribution<std::size_t>(0, real.size() - 1)(random)];
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) +
                     (add ? " addNode " : " removeNode ") + std::to_string(index) + " on " +
                     describe(rig.document));

        DiagramDocument expected = rig.document;
        LiteralTree literal(expected, debugMode);
        add ? literal.addNode(index) : literal.removeNode(index);

        rig.docSaved = true;
        rig.snapshots.points.clear();
        auto editor = rig.editor();
        EXPECT_TRUE(add ? editor.addNode(index) : editor.removeNode(index));

        ASSERT_EQ(describe(rig.document), describe(expected));
        ASSERT_EQ(rig.document, expected);
        ASSERT_EQ(rig.docSaved, literal.docSaved);
        ASSERT_EQ(invariantViolation(rig.document), "");
        ASSERT_EQ(rig.snapshots.points.size(), literal.debugPoints.size());
        for (std::size_t i = 0; i < literal.debugPoints.size(); ++i) {
            EXPECT_EQ(rig.snapshots.points[i].label, literal.debugPoints[i].first);
            EXPECT_EQ(rig.snapshots.points[i].table, literal.debugPoints[i].second);
        }
        nameNewNodes(rig.document, names);
    }
}

TEST(RandomSequences, KeepTheInvariantsAndMatchTheStepByStepOperations)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
        runRandomSequence(seed, 1500, false);
}

TEST(RandomSequences, MatchTheStepByStepOperationsInDebugModeSnapshotForSnapshot)
{
    for (unsigned seed = 101; seed <= 104; ++seed)
        runRandomSequence(seed, 600, true);
}

// ---- Tables a hand-edited file may hold --------------------------------------------------

DiagramDocument randomTable(std::mt19937 &random, int size, int lowestParent, int highestAbove,
                            bool levelOrder = false)
{
    DiagramDocument document = table("");
    for (int i = 1; i <= size; ++i) {
        DiagramNode node;
        node.parent = std::uniform_int_distribution<int>(lowestParent, i - 1 + highestAbove)(random);
        if (levelOrder && i > 1)
            node.parent = std::max(node.parent, document.node(i - 1).parent);
        node.dummy = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        document.nodes.push_back(node);
    }
    return document;
}

enum class Operation { Add, Remove, Insert, InsertDummy, Branch, Delete, Trim };
constexpr Operation kOperations[] = {Operation::Add,    Operation::Remove, Operation::Insert,
                                     Operation::InsertDummy, Operation::Branch, Operation::Delete,
                                     Operation::Trim};

const char *nameOf(Operation operation)
{
    switch (operation) {
    case Operation::Add: return "addNode";
    case Operation::Remove: return "removeNode";
    case Operation::Insert: return "insertChild";
    case Operation::InsertDummy: return "insertChild(dummy)";
    case Operation::Branch: return "removeBranch";
    case Operation::Delete: return "deleteNode";
    case Operation::Trim: return "trimDummyLevels";
    }
    return "";
}

void apply(EditorRig::Editor &editor, Operation operation, int index)
{
    switch (operation) {
    case Operation::Add: (void)editor.addNode(index); break;
    case Operation::Remove: (void)editor.removeNode(index); break;
    case Operation::Insert: (void)editor.insertChild(index, false); break;
    case Operation::InsertDummy: (void)editor.insertChild(index, true); break;
    case Operation::Branch: (void)editor.removeBranch(index); break;
    case Operation::Delete: (void)editor.deleteNode(index); break;
    case Operation::Trim: (void)editor.trimDummyLevels(); break;
    }
}

void apply(LiteralTree &tree, Operation operation, int index)
{
    switch (operation) {
    case Operation::Add: tree.addNode(index); break;
    case Operation::Remove: tree.removeNode(index); break;
    case Operation::Insert: tree.insertChild(index, false); break;
    case Operation::InsertDummy: tree.insertChild(index, true); break;
    case Operation::Branch: tree.removeBranch(index); break;
    case Operation::Delete: tree.deleteNode(index); break;
    case Operation::Trim: tree.trimDummyLevels(); break;
    }
}

bool hasLaterParent(const DiagramDocument &document)
{
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (document.node(i).parent >= i)
            return true;
    }
    return false;
}

// Parents all earlier nodes, but no level order, childless nodes above the deepest level, dummy
// nodes anywhere: every reading of `parent` agrees, so the literal operations are the measure
// wherever they are defined.
TEST(IrregularTables, MatchTheStepByStepOperationsWhereverTheseAreDefined)
{
    std::mt19937 random(7);
    int compared = 0;
    int landedBeforeParent = 0;
    int followedMovedNode = 0;
    int staleIndex = 0;
    for (int round = 0; round < 6000; ++round) {
        // Half of them in level order, but with childless nodes above the deepest level,
        // trailing levels of dummy nodes and dummy nodes with siblings.
        DiagramDocument start = randomTable(random, std::uniform_int_distribution<int>(1, 30)(random),
                                            0, 0, round % 2 == 0);
        for (int i = 1; i <= start.nodeCount(); ++i)
            start.node(i).caption = "c" + std::to_string(i);
        const Operation operation = kOperations[round % std::size(kOperations)];
        const int index = std::uniform_int_distribution<int>(1, start.nodeCount())(random) *
                          (round % 11 == 0 ? 0 : 1);
        SCOPED_TRACE(std::string(nameOf(operation)) + " " + std::to_string(index) + " on " +
                     describe(start));

        DiagramDocument expected = start;
        LiteralTree literal(expected);
        try {
            apply(literal, operation, index);
        } catch (const LiteralTree::Undefined &) {
            continue;
        }
        EditorRig rig(start);
        auto editor = rig.editor();
        apply(editor, operation, index);
        if (operation == Operation::Remove && index <= 0) {
            // The literal removal tops a shallow table up even when it removes nothing; removing
            // the root changes nothing at all (tree_editor_test).
            continue;
        }
        if (literal.usedStaleIndex) {
            // A trim inside the literal recursive removal deleted levels holding the node being
            // removed, which it then went on to treat by its old index; the model trims once,
            // at the end.
            ++staleIndex;
            continue;
        }
        if (literal.comparedMovedIndex) {
            // The literal addNode looked for the node by its old index after an insertion had
            // moved it; the model follows the node and gives it its real child.
            ++followedMovedNode;
            continue;
        }
        if (hasLaterParent(expected) || hasLaterParent(rig.document)) {
            // An insertion landed before its parent, so a new node names a later node as its
            // parent. Both follow it, but the literal deepest level is the depth of the last
            // node and the model's that of the deepest node, so the dummy chains differ.
            ++landedBeforeParent;
            continue;
        }
        ASSERT_EQ(describe(rig.document), describe(expected));
        ASSERT_EQ(rig.document, expected);
        ASSERT_EQ(rig.docSaved, literal.docSaved);
        ASSERT_EQ(rig.notices.size(), literal.messages.size());
        for (std::size_t i = 0; i < literal.messages.size(); ++i)
            EXPECT_EQ(rig.notices[i], literal.messages[i]);
        ++compared;
    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(landedBeforeParent, 0);
    EXPECT_GT(followedMovedNode, 0);
    std::printf("compared %d, landed before parent %d, moved node %d, stale index %d\n", compared,
                landedBeforeParent, followedMovedNode, staleIndex);
}

// Any parent values at all: cycles, self parents, forward references, indices beyond the table
// and negative ones. Nothing may hang, crash or read outside the table, and whatever the
// operations write stays readable.
TEST(IrregularTables, AnyParentValuesAreHandledWithoutFault)
{
    std::mt19937 random(11);
    for (int round = 0; round < 4000; ++round) {
        EditorRig rig(randomTable(random, std::uniform_int_distribution<int>(0, 25)(random), -3, 6));
        const int size = rig.document.nodeCount();
        for (int k = 0; k < 4; ++k) {
            const Operation operation =
                kOperations[std::uniform_int_distribution<std::size_t>(0, std::size(kOperations) - 1)(random)];
            const int index = std::uniform_int_distribution<int>(-1, rig.document.nodeCount() + 1)(random);
            auto editor = rig.editor();
            apply(editor, operation, index);
        }
        ASSERT_LE(rig.document.nodeCount(), size + 4 * 40);
        for (int i = -1; i <= rig.document.nodeCount() + 1; ++i) {
            ASSERT_GE(depthOf(rig.document, i), 0);
            ASSERT_LE(depthOf(rig.document, i), rig.document.nodeCount());
            pathProbability(rig.document, i);
            levelPosition(rig.document, i);
            siblings(rig.document, i, 1);
        }
    }
}

TEST(IrregularTables, ACycleOfTwoNodesReadsAsATopLevelNodeAndItsChild)
{
    // Node 1 names node 2 as parent and node 2 names node 1.
    EditorRig rig(table("2 1 1 2"));
    EXPECT_EQ(depthOf(rig.document, 1), 1);
    EXPECT_EQ(depthOf(rig.document, 2), 2);
    EXPECT_EQ(children(rig.document, 0, 0), 1);
    EXPECT_TRUE(rig.editor().addNode(2));
    EXPECT_EQ(describe(rig.document), "2 1 1 2 2");
    // Node 1 is the only top-level node, so it becomes a dummy node with the chain of its last
    // children; the tree is topped up to three levels. Its own parent value stays as it was.
    EXPECT_TRUE(rig.editor().removeNode(1));
    EXPECT_EQ(describe(rig.document), "2d 1d 2d");
    EXPECT_EQ(deepestLevel(rig.document), 3);
}

// ---- Depth does not become call-stack depth ----------------------------------------------

DiagramDocument chain(int length)
{
    DiagramDocument document = table("");
    for (int i = 0; i < length; ++i)
        document.nodes.push_back({i, "", "", ProbabilityKind::Decimal, "", false});
    return document;
}

TEST(LongChain, IsMeasuredAndEditedLikeAnyTree)
{
    EditorRig rig(chain(kMaxNodes));
    EXPECT_EQ(deepestLevel(rig.document), kMaxNodes);
    EXPECT_EQ(levelPosition(rig.document, kMaxNodes), 1);
    EXPECT_EQ(nodesAtDepth(rig.document, kMaxNodes, 1), kMaxNodes);

    // A second branch below the root would need a chain as long as the tree.
    EXPECT_FALSE(rig.editor().addNode(0));
    EXPECT_EQ(rig.refusals.size(), 1u);

    // Removing a node half way down turns the chain below it into dummy levels, which go.
    EXPECT_TRUE(rig.editor().removeNode(16000));
    EXPECT_EQ(rig.document, chain(15999));

    // Removing the top-level node makes the whole chain a dummy chain, trimmed to three levels.
    EXPECT_TRUE(rig.editor().removeNode(1));
    EXPECT_EQ(describe(rig.document), "0d 1d 2d");
}

TEST(LongChain, GrowsASecondBranchAsLongAsItself)
{
    EditorRig rig(chain(16000));
    EXPECT_TRUE(rig.editor().addNode(0));
    EXPECT_EQ(rig.document.nodeCount(), 32000);
    EXPECT_EQ(invariantViolation(rig.document), "");
    EXPECT_TRUE(rig.editor().removeNode(2));
    EXPECT_EQ(rig.document.nodeCount(), 16000);
    EXPECT_EQ(rig.document, chain(16000));
}

}  // namespace
}  // namespace zkr
