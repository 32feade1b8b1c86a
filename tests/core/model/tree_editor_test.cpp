/*
 * Runs the tree editor on small node tables and compares the table left behind, written as text,
 * with the expected one. An EditorRig holds the document, the saved flag and the lists of notices,
 * refusals and snapshots; the editors it hands out work on that shared state, so a test acts
 * through an editor and then reads the rig. The parameterised sequences cover adding and removing
 * in successive steps, the TreeEditor tests cover edge cases and side effects, and the NodeLimit
 * tests build tables near 32767 nodes to check that a change is made whole or refused whole.
 */
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_shape.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using testing::describe;
using testing::EditorRig;
using testing::invariantViolation;
using testing::table;

// In this notation the n-th entry is node n, the number is its parent (0 for the root, which has
// no entry) and d marks a dummy. Here nodes 1 and 2 are top-level; 1 continues through dummies 3
// and 5, 2 through dummies 4 and 6, so both branches reach level three.
constexpr const char *kDefault = "0 0 1d 2d 3d 4d";

// One operation on a table and the table it leaves.
struct Step {
    enum Kind { Add, Remove } kind;
    // Counted in the table as the previous step left it, since nodes are renumbered by insertions
    // and removals.
    int index;
    const char *after;
};

// The steps run one after another on the same document, so each expected table is also the start
// of the next step.
struct Sequence {
    const char *name;
    const char *start;
    std::vector<Step> steps;
};

class WorkedSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(WorkedSequence, LeavesTheExpectedTables)
{
    const Sequence &sequence = GetParam();
    EditorRig rig(table(sequence.start));
    for (const Step &step : sequence.steps) {
        SCOPED_TRACE((step.kind == Step::Add ? "addNode " : "removeNode ") + std::to_string(step.index));
        // Set again before each step; otherwise the flag cleared by the first step would hide a
        // later one that fails to clear it.
        rig.docSaved = true;
        auto editor = rig.editor();
        EXPECT_TRUE(step.kind == Step::Add ? editor.addNode(step.index) : editor.removeNode(step.index));
        EXPECT_EQ(describe(rig.document), step.after);
        EXPECT_FALSE(rig.docSaved);
        EXPECT_EQ(invariantViolation(rig.document), "");
    }
    // These lists gather over the whole sequence, so one look after the last step covers all of
    // its steps.
    EXPECT_TRUE(rig.notices.empty());
    EXPECT_TRUE(rig.refusals.empty());
    EXPECT_TRUE(rig.snapshots.points.empty());
}

// The names become test names, so they must be unique and fit for an identifier. Removal has two
// forms. A node with siblings goes with its subtree: removing 1 from the default table drops 1, 3
// and 5, and the rest is renumbered to "0 1d 2d". An only child stays as a dummy: removing 1 again
// gives "0d 1d 2d", which a later add to the root revives.
INSTANTIATE_TEST_SUITE_P(
    Tables, WorkedSequence,
    ::testing::Values(
        Sequence{"AddingRevivesTheDummyChildThenInsertsAfterIt", kDefault,
                 {{Step::Add, 1, "0 0 1 2d 3d 4d"},
                  // The former nodes 4 to 6 move to 5 to 7, their parents renumbered; the new
                  // node's dummy child goes directly after node 3's.
                  {Step::Add, 1, "0 0 1 1 2d 3d 4d 5d"}}},
        Sequence{"AddingAtTheDeepestLevelOpensANewLevel", kDefault,
                 {{Step::Add, 1, "0 0 1 2d 3d 4d"},
                  {Step::Add, 3, "0 0 1 2d 3 4d"},
                  {Step::Add, 5, "0 0 1 2d 3 4d 5 6d"}}},
        Sequence{"AddingToTheRootAppendsATopLevelBranch", kDefault,
                 {{Step::Add, 0, "0 0 0 1d 2d 3d 4d 5d 6d"}}},
        Sequence{"RemovingANodeWithSiblingsDeletesItsSubtree", "0 0 1 1 2d 3d 4d 5d",
                 {{Step::Remove, 4, "0 0 1 2d 3d 4d"}}},
        Sequence{"RemovingTheDeepestRealNodeDeletesItsLevel", "0 0 1 2d 3 4d 5 6d",
                 {{Step::Remove, 7, "0 0 1 2d 3 4d"},
                  // Never fewer than three levels.
                  {Step::Remove, 5, "0 0 1 2d 3d 4d"}}},
        Sequence{"RemovingAnOnlyChildTrimsEveryDummyLevelDownToThree", "0 0 1 2d 3 4d 5 6d 7 8d",
                 {{Step::Remove, 3, "0 0 1d 2d 3d 4d"}}},
        Sequence{"RemovingBothTopLevelNodesLeavesOneDummyChain", kDefault,
                 {{Step::Remove, 1, "0 1d 2d"}, {Step::Remove, 1, "0d 1d 2d"}, {Step::Add, 0, "0 1d 2d"}}},
        Sequence{"RemovingFromAShallowTableTopsItUpToThreeLevels", "0 0 1",
                 {{Step::Remove, 1, "0 1d 2d"}}},
        Sequence{"RemovingAnOnlyChildKeepsItsLastChildrensChain", "0 1 1 2 3 3 3",
                 {{Step::Remove, 1, "0d 1d 2d"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Hand-edited tables may store a child before its parent: the removal still takes the node with
// every descendant, and nothing is left hanging from an unrelated node.
TEST(TreeEditor, RemovingTakesEveryDescendantWhateverTheTableOrder)
{
    // In the third case removing 5 takes its child 4 as well. Node 6 becomes 4, so node 3 must
    // name 4 as its parent; the fourth level then holds just the dummy 9 and is trimmed.
    const struct {
        const char *start;
        int remove;
        const char *after;
    } cases[] = {
        {"0 0 4 1 2d 5d", 1, "0 1d 2d"},            // node 3 is the child of node 4, stored before it
        {"4 0 0 3 2d 5d 1d", 3, "0 1d 2d"},         // a grandchild and its child stored first
        {"0 0 6 5 1 1 2d 7d 8d", 5, "0 0 4 1 2d 5d"},  // two levels stored upside down
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        EditorRig rig(table(c.start));
        EXPECT_TRUE(rig.editor().removeNode(c.remove));
        EXPECT_EQ(describe(rig.document), c.after);
        for (int i = 1; i <= rig.document.nodeCount(); ++i) {
            const int parent = rig.document.node(i).parent;
            // Parent 0 is the root. A number left from before the renumbering could point past the
            // end of the shortened table.
            EXPECT_TRUE(parent >= 0 && parent <= rig.document.nodeCount()) << "node " << i;
        }
    }
}

TEST(TreeEditor, RevivedDummyKeepsItsCaptionAndProbability)
{
    EditorRig rig(table("0 0 1 2d 3d 4d"));
    rig.document.node(3).caption = "Heads";
    rig.document.node(3).value = "1";
    rig.document.node(3).denominator = "2";
    rig.document.node(3).kind = ProbabilityKind::Fraction;
    // A copy, because the node in the table is changed by the two operations that follow.
    const DiagramNode before = rig.document.node(3);

    // Node 3 is the only child of node 1, so it turns into a dummy in place and keeps its number,
    // which lets the add below find it again.
    rig.editor().removeNode(3);
    EXPECT_EQ(describe(rig.document), "0 0 1d 2d 3d 4d");
    EXPECT_EQ(rig.document.node(3).caption, "Heads");

    rig.editor().addNode(1);
    EXPECT_EQ(rig.document.node(3), before);
}

TEST(TreeEditor, RemovingBothTopLevelNodesKeepsTheLastOnesCaptionForItsRevival)
{
    EditorRig rig(defaultDocument(15, 15));
    rig.document.node(1).caption = "Heads";
    rig.document.node(2).caption = "Tails";
    rig.editor().removeNode(1);
    // The first removal shifts "Tails" from node 2 to node 1. Now without a sibling, it is turned
    // into a dummy rather than deleted, and its caption survives.
    rig.editor().removeNode(1);
    ASSERT_EQ(rig.document.nodeCount(), 3);
    rig.editor().addNode(0);
    EXPECT_EQ(rig.document.node(1).caption, "Tails");
    EXPECT_FALSE(rig.document.node(1).dummy);
}

TEST(TreeEditor, RemovingTheRootChangesNothing)
{
    // 0 is the root itself and -1 lies before it; neither has an entry in the table.
    for (int index : {0, -1}) {
        EditorRig rig(defaultDocument(15, 15));
        EXPECT_FALSE(rig.editor().removeNode(index));
        EXPECT_EQ(rig.document, defaultDocument(15, 15));
        EXPECT_TRUE(rig.docSaved);
    }
}

TEST(TreeEditor, RemovingTheRootOfAShallowTableChangesNothingEither)
{
    // With a single level, this table would be topped up to three by a successful removal. A
    // rejected one must not do even that.
    EditorRig rig(table("0 0"));
    EXPECT_FALSE(rig.editor().removeNode(0));
    EXPECT_EQ(describe(rig.document), "0 0");
    EXPECT_TRUE(rig.docSaved);
}

TEST(TreeEditor, AddingToTheRootOfAnEmptyTableChangesNothing)
{
    // There is no dummy to revive here, unlike the table left after removing both top-level nodes,
    // which still holds node 1.
    EditorRig rig(table(""));
    EXPECT_FALSE(rig.editor().addNode(0));
    EXPECT_EQ(rig.document.nodeCount(), 0);
    EXPECT_TRUE(rig.docSaved);
}

TEST(TreeEditor, IndicesOutsideTheTableChangeNothing)
{
    // The table has six nodes, so 7 is the first index past its end. One editor takes all the
    // calls, and the table is compared once at the end, so a change by any of them would show.
    EditorRig rig(table(kDefault));
    auto editor = rig.editor();
    EXPECT_FALSE(editor.addNode(7));
    EXPECT_FALSE(editor.addNode(-1));
    EXPECT_FALSE(editor.removeNode(7));
    EXPECT_FALSE(editor.insertChild(7, false));
    EXPECT_FALSE(editor.insertChild(-2, true));
    EXPECT_FALSE(editor.removeBranch(9));
    EXPECT_FALSE(editor.deleteNode(0));
    EXPECT_FALSE(editor.deleteNode(70));
    EXPECT_EQ(describe(rig.document), kDefault);
    EXPECT_TRUE(rig.docSaved);
}

TEST(TreeEditor, EveryOperationMarksTheDocumentUnsaved)
{
    struct Case {
        const char *name;
        const char *start;
        std::function<TreeOutcome(EditorRig::Editor &)> operation;
    };
    // Each start table gives its operation something to do. Trimming needs a fourth level made of
    // dummies alone, which the default table lacks.
    const Case cases[] = {
        {"addNode", kDefault, [](EditorRig::Editor &e) { return e.addNode(1); }},
        {"removeNode", kDefault, [](EditorRig::Editor &e) { return e.removeNode(1); }},
        {"insertChild", kDefault, [](EditorRig::Editor &e) { return e.insertChild(0, true); }},
        {"removeBranch", kDefault, [](EditorRig::Editor &e) { return e.removeBranch(2); }},
        {"deleteNode", kDefault, [](EditorRig::Editor &e) { return e.deleteNode(6); }},
        {"trimDummyLevels", "0 0 1 2 3d 4d 5d 6d", [](EditorRig::Editor &e) { return e.trimDummyLevels(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig(table(c.start));
        auto editor = rig.editor();
        EXPECT_TRUE(c.operation(editor));
        EXPECT_FALSE(rig.docSaved);
    }
}

TEST(TreeEditor, TrimStoppedByARealDeepestLevelChangesNothing)
{
    // The deepest level holds real node 7 beside dummy 8; one real node is enough to keep the
    // whole level.
    EditorRig rig(table("0 0 1 2d 3 4d 5 6d"));
    EXPECT_FALSE(rig.editor().trimDummyLevels());
    EXPECT_EQ(describe(rig.document), "0 0 1 2d 3 4d 5 6d");
    EXPECT_TRUE(rig.docSaved);
}

TEST(TreeEditor, DeletingTheLastSubtreeKeepsNodeOneAsADummy)
{
    EditorRig rig(table("0 1 2"));
    rig.document.node(1).caption = "Only";
    EXPECT_TRUE(rig.editor().deleteNode(1));
    // Node 1 stays so that the table does not become empty. Unlike removeNode, deleteNode adds no
    // levels, so a single dummy remains instead of "0d 1d 2d".
    EXPECT_EQ(describe(rig.document), "0d");
    EXPECT_EQ(rig.document.node(1).caption, "Only");
}

TEST(TreeEditor, InsertChildBelowADeepestNodeAppendsIt)
{
    EditorRig rig(table(kDefault));
    // The second argument makes the new node a dummy. Just one node is added: the other branch is
    // not lengthened to match, as addNode would do when opening a level.
    EXPECT_TRUE(rig.editor().insertChild(6, true));
    EXPECT_EQ(describe(rig.document), "0 0 1d 2d 3d 4d 6d");
}

TEST(TreeEditor, DebugModeSnapshotsEveryNodeItCreatesOrRevives)
{
    EditorRig rig(table(kDefault));
    rig.debugMode = true;
    rig.editor().addNode(1);
    rig.editor().addNode(1);
    EXPECT_EQ(describe(rig.document), "0 0 1 1 2d 3d 4d 5d");
    // The first add revives node 3 and gives one snapshot. The second inserts node 4 and then its
    // dummy child 7, giving two more.
    ASSERT_EQ(rig.snapshots.points.size(), 3u);
    EXPECT_EQ(rig.snapshots.points[0].label, "AddAt.3");
    EXPECT_EQ(rig.snapshots.points[0].table, "0 0 1 2d 3d 4d");
    EXPECT_EQ(rig.snapshots.points[1].label, "AddAt.4");
    // Taken between the two insertions: the old nodes are already renumbered, with the last one
    // now naming 5 as its parent, but node 4 has no child yet.
    EXPECT_EQ(rig.snapshots.points[1].table, "0 0 1 1 2d 3d 5d");
    EXPECT_EQ(rig.snapshots.points[2].label, "AddAt.7");
    EXPECT_EQ(rig.snapshots.points[2].table, "0 0 1 1 2d 3d 4d 5d");
}

TEST(TreeEditor, DebugModeSnapshotsTheTopUpOfARemoval)
{
    EditorRig rig(table("0 0 1"));
    rig.debugMode = true;
    rig.editor().removeNode(1);
    // Deleting nodes 1 and 3 leaves "0" and records nothing itself; the two snapshots come from
    // the dummies added for levels two and three.
    ASSERT_EQ(rig.snapshots.points.size(), 2u);
    EXPECT_EQ(rig.snapshots.points[0].label, "AddAt.2");
    EXPECT_EQ(rig.snapshots.points[0].table, "0 1d");
    EXPECT_EQ(rig.snapshots.points[1].label, "AddAt.3");
}

TEST(TreeEditor, NoSnapshotsWithoutDebugMode)
{
    // The same adds as in the debug test, followed by a removal, so that creating, reviving and
    // deleting are all covered.
    EditorRig rig(table(kDefault));
    rig.editor().addNode(1);
    rig.editor().addNode(1);
    rig.editor().removeNode(4);
    EXPECT_TRUE(rig.snapshots.points.empty());
}

TEST(TreeEditor, InsertPositionEqualToTheParentIsReportedAndTheInsertionGoesOn)
{
    // Node 3, a top-level node, stands after node 1's child: an insertion below it lands on
    // its own index. The new node then names the moved node 4 as parent, a later node, which
    // is followed: the new node stands at depth 2, and a dummy carries it to the deepest level.
    EditorRig rig(table("0 1 0 2"));
    // The result is true although a notice is raised: a notice reports an oddity, while a refusal
    // leaves the document as it was.
    EXPECT_TRUE(rig.editor().insertChild(3, false));
    ASSERT_EQ(rig.notices.size(), 1u);
    EXPECT_EQ(rig.notices[0], "ERROR! InsertPosition is same as index! 3");
    EXPECT_EQ(describe(rig.document), "0 1 4 0 2 3d");
    EXPECT_FALSE(rig.docSaved);
}

// ---- The node limit ------------------------------------------------------------------------

// A regular three-level table of `branches` top-level nodes, each with a dummy chain.
DiagramDocument broad(int branches)
{
    // Nodes are appended directly, three for each branch. With two branches the dummies get
    // parents 1, 2, 3 and 4, the layout of the default table.
    DiagramDocument document = table("");
    for (int i = 0; i < branches; ++i)
        document.nodes.push_back(DiagramNode{0, "", "", ProbabilityKind::Decimal, "", false});
    // Level 0 hangs a dummy below each top-level node; level 1 hangs one below each of those,
    // whose numbers start at branches + 1.
    for (int level = 0; level < 2; ++level) {
        for (int i = 0; i < branches; ++i)
            document.nodes.push_back(
                DiagramNode{level * branches + i + 1, "", "", ProbabilityKind::Decimal, "", true});
    }
    return document;
}

// Checks that a refused change left no trace but one report: same document, still saved, and a
// problem naming the operation that was called.
void expectRefusal(EditorRig &rig, const DiagramDocument &before, const std::string &source)
{
    EXPECT_EQ(rig.document, before);
    EXPECT_TRUE(rig.docSaved);
    // Stops here if the count is wrong, since the lines below read the first entry.
    ASSERT_EQ(rig.refusals.size(), 1u);
    EXPECT_EQ(rig.refusals[0].number, kNodeLimitProblem);
    EXPECT_EQ(rig.refusals[0].description,
              "The diagram was not changed: it can hold at most 32767 nodes, and this change would "
              "need more.");
    EXPECT_EQ(rig.refusals[0].source, source);
}

TEST(NodeLimit, AddingANewLevelPastTheLimitChangesNothing)
{
    const DiagramDocument before = broad(10922);  // 32766 nodes
    EditorRig rig(before);
    // The last node is on the deepest level, so a child below it opens a fourth level, with one
    // node for each of the 10922 on the third: far more than the single place left.
    EXPECT_FALSE(rig.editor().addNode(before.nodeCount()));
    expectRefusal(rig, before, "TreeEditor.addNode");
}

TEST(NodeLimit, AddingABranchWithItsChainPastTheLimitChangesNothing)
{
    const DiagramDocument before = broad(10922);
    EditorRig rig(before);
    EXPECT_FALSE(rig.editor().addNode(0));  // would need 3 more
    expectRefusal(rig, before, "TreeEditor.addNode");
}

TEST(NodeLimit, AddingUpToTheLimitItselfIsAllowed)
{
    EditorRig rig(broad(10922));
    ASSERT_EQ(rig.document.nodeCount(), 32766);
    // insertChild adds one node without completing the level, so it fills exactly the last place;
    // the limit itself is still allowed.
    EXPECT_TRUE(rig.editor().insertChild(rig.document.nodeCount(), true));
    EXPECT_EQ(rig.document.nodeCount(), kMaxNodes);
    EXPECT_TRUE(rig.refusals.empty());
}

// A regular table of one top-level node with `seconds` children and `third` nodes at the third
// level, all but one per second-level node under the first of them: a new level below a
// third-level node adds `third` nodes.
DiagramDocument threeLevels(int seconds, int third)
{
    // For example, 2 and 5 give "0 1 1 2 2 2 2 3". The number of third-level nodes must be at
    // least that of second-level ones, or some of the latter stay childless.
    std::string parents = "0 ";
    for (int i = 0; i < seconds; ++i)
        parents += "1 ";
    for (int i = 0; i < third - seconds + 1; ++i)
        parents += "2 ";
    // Second-level nodes are numbered 2 to seconds + 1; the first already has its children, so
    // this starts at 3.
    for (int i = 3; i <= seconds + 1; ++i)
        parents += std::to_string(i) + " ";
    return table(parents);
}

TEST(NodeLimit, ANewLevelMayLandOnTheLimitButNotOnePast)
{
    // The size after the add is 1 + seconds + 2 * 16382, which is 32767 for two second-level nodes
    // and 32768 for three.
    for (const auto &[seconds, total] : {std::pair{2, 32767}, std::pair{3, 32768}}) {
        SCOPED_TRACE(total);
        const DiagramDocument before = threeLevels(seconds, 16382);
        // Confirms that the built table has the shape the sums rely on before the editor is tried
        // on it.
        const TreeShape shape(before);
        ASSERT_EQ(shape.deepest, 3);
        ASSERT_EQ(before.nodeCount() + shape.levelSize[3], total);
        EditorRig rig(before);
        const bool added = rig.editor().addNode(before.nodeCount()).changed;  // a childless leaf
        if (total == kMaxNodes) {
            EXPECT_TRUE(added);
            EXPECT_EQ(rig.document.nodeCount(), kMaxNodes);
            EXPECT_TRUE(rig.refusals.empty());
            EXPECT_EQ(invariantViolation(rig.document), "");
        } else {
            EXPECT_FALSE(added);
            expectRefusal(rig, before, "TreeEditor.addNode");
        }
    }
}

// A full table gets no room back from a removal when it ends with fewer than three levels:
// the top-up would pass the limit. A regular table of three levels or more keeps them, and
// its removals go through.
TEST(NodeLimit, RemovingFromAFullTableIsRefusedOnlyWhenTheTopUpWouldPassIt)
{
    DiagramDocument flat = table("");
    // All nodes are top-level, so removing one leaves a single level of 32766, and even one
    // further level would need as many nodes again.
    flat.nodes.assign(kMaxNodes, DiagramNode{0, "", "", ProbabilityKind::Decimal, "", false});
    EditorRig refused(flat);
    EXPECT_FALSE(refused.editor().removeNode(1));
    expectRefusal(refused, flat, "TreeEditor.removeNode");

    DiagramDocument binary = table("");
    // Node i hangs below (i - 1) / 2, so 1 and 2 are top-level and each level doubles: 2 + 4 + ...
    // + 16384 = 32766 nodes on 14 levels.
    for (int i = 1; i <= 32766; ++i)
        binary.nodes.push_back(DiagramNode{(i - 1) / 2, "", "", ProbabilityKind::Decimal, "", false});
    binary.node(32766).caption = "last";
    EditorRig removed(binary);
    // Nodes 32765 and 32766 are both children of 16382. The first is deleted outright, and the
    // second moves down one number with its parent unchanged.
    EXPECT_TRUE(removed.editor().removeNode(32765));
    EXPECT_TRUE(removed.refusals.empty());
    EXPECT_EQ(removed.document.nodeCount(), 32765);
    EXPECT_EQ(removed.document.node(32765).caption, "last");
    EXPECT_EQ(removed.document.node(32765).parent, 16382);
    EXPECT_EQ(invariantViolation(removed.document), "");
}

TEST(NodeLimit, StepByStepAddingPastTheLimitChangesNothing)
{
    DiagramDocument before = broad(10922);
    // Being real, this child cannot be revived, so a new node and its dummy are needed: 32768 in
    // all. The first alone would still fit, so the whole need has to be counted before anything is
    // inserted.
    before.node(10923).dummy = false;  // node 1's child: a new child of node 1 needs a chain of 2
    EditorRig rig(before);
    rig.debugMode = true;
    EXPECT_FALSE(rig.editor().addNode(1));
    expectRefusal(rig, before, "TreeEditor.addNode");
    // With debug mode on, a node inserted and then taken back would have left a snapshot, which
    // comparing the documents could not reveal.
    EXPECT_TRUE(rig.snapshots.points.empty());
}

}  // namespace
}  // namespace zkr
