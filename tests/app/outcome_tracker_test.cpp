// The outcome tracker computes again only what a change can alter: a caption typed changes no
// branch check, a key typed into one label only what depends on it.
#include "app/outcomes/outcome_table_model.h"
#include "app/outcomes/outcome_tracker.h"
#include "app/windows/readable_colour.h"

#include "core/format/empty_document.h"
#include "model_testing.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace zkr {
namespace {

TEST(OutcomeTracker, RecomputesForBranchesAlwaysAndForCaptionsOnlyWithTheTable)
{
    DiagramDocument doc = emptyDocument(TwipsPerPixel{});
    doc.node(1).value = "0.5";
    doc.node(2).value = "0.2";  // the two branches add up to 0.7: one group off
    OutcomeTracker tracker(doc);
    // The spy is connected before the first computation, so the counts below are running totals
    // from the very start.
    QSignalSpy changed(&tracker, &OutcomeTracker::changed);
    tracker.documentChanged();
    ASSERT_EQ(changed.count(), 1);
    // Problems are counted by group of siblings, not by branch: two branches with a wrong sum make
    // one entry.
    EXPECT_EQ(tracker.problems().size(), 1u);

    doc.node(1).caption = "Heads";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 1) << "a caption alters no branch check";

    doc.node(2).value = "0.5";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(tracker.problems().empty()) << "a probability does";

    // Asking for the table computes it and signals at once, without waiting for the next
    // documentChanged().
    tracker.setTableWanted(true);
    ASSERT_EQ(changed.count(), 3);
    ASSERT_FALSE(tracker.table().rows.empty());
    doc.node(2).caption = "Tails";
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 4) << "the table shows the captions";
    EXPECT_NE(tracker.table().rows.back().path.find("Tails"), std::string::npos);

    // Giving up the table empties it, so no outdated rows can be read while captions go
    // unfollowed.
    tracker.setTableWanted(false);
    EXPECT_TRUE(tracker.table().rows.empty());
}

TEST(OutcomeTracker, RecomputesForANodeUnderAnotherParentWithTheSameTexts)
{
    // The string lists the parents of nodes 1 to 6: 1 and 2 hang from the root, 3 and 4 from node
    // 1, 5 and 6 from node 2. With 0.5 everywhere, all three groups add up to 1.
    DiagramDocument doc = testing::table("0 0 1 1 2 2");
    for (int i = 1; i <= doc.nodeCount(); ++i)
        doc.node(i).value = "0.5";
    OutcomeTracker tracker(doc);
    tracker.documentChanged();
    ASSERT_TRUE(tracker.problems().empty());
    QSignalSpy changed(&tracker, &OutcomeTracker::changed);
    // No text changes here, so a tracker comparing values alone would miss it. Group 1 now adds up
    // to 1.5 and group 2 to 0.5, which makes the two problems expected below.
    doc.node(6).parent = 1;  // 1 has three halves now, 2 one
    tracker.documentChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tracker.problems().size(), branchSumProblems(doc).size());
    EXPECT_EQ(tracker.problems().size(), 2u);
}


// The node's kind is left as it is, so the caller has to choose texts that suit it; decimals are
// given an empty denominator.
void setProbability(DiagramNode &node, const std::string &value, const std::string &denominator)
{
    node.value = value;
    node.denominator = denominator;
}

// Three levels below the root with uneven groups, a leaf above the deepest level (node 3,
// continued by a dummy) and fractions beside decimals.
DiagramDocument sampleTree()
{
    // One parent per node, counted from 1, with "d" marking a dummy. Nodes 1 to 3 hang from the
    // root, 4 and 5 from node 1, 6 to 8 from node 2; node 3 goes on as the dummies 9 and 15.
    DiagramDocument document = testing::table("0 0 0 1 1 2 2 2 3d 4 5 6 7 8 9d");
    for (int i = 1; i <= document.nodeCount(); ++i) {
        DiagramNode &node = document.node(i);
        if (node.dummy)
            continue;
        node.caption = "N" + std::to_string(i);
        // Odd nodes get 1/3 and even ones 0.5, so the root's group adds up to 1/3 + 0.5 + 1/3 =
        // 7/6. The tree therefore has problems from the start, and edits can remove them as well
        // as add them.
        node.kind = i % 2 ? ProbabilityKind::Fraction : ProbabilityKind::Decimal;
        if (node.kind == ProbabilityKind::Fraction)
            setProbability(node, "1", "3");
        else
            setProbability(node, "0.5", "");
    }
    return document;
}

// Compares position by position, so the tracker must also keep its groups, and the issues within
// them, in the order of a full computation. The sizes are asserted first because the loops index
// both lists by the same number.
void expectSameProblems(const std::vector<BranchGroupProblem> &kept,
                        const std::vector<BranchGroupProblem> &fresh, const std::string &step)
{
    ASSERT_EQ(kept.size(), fresh.size()) << step;
    for (std::size_t g = 0; g < kept.size(); ++g) {
        EXPECT_EQ(kept[g].parent, fresh[g].parent) << step;
        EXPECT_EQ(kept[g].branches, fresh[g].branches) << step;
        EXPECT_TRUE(kept[g].sum == fresh[g].sum) << step;
        EXPECT_EQ(kept[g].sumIsOne, fresh[g].sumIsOne) << step;
        ASSERT_EQ(kept[g].issues.size(), fresh[g].issues.size()) << step;
        for (std::size_t k = 0; k < kept[g].issues.size(); ++k) {
            EXPECT_EQ(kept[g].issues[k].node, fresh[g].issues[k].node) << step;
            EXPECT_EQ(kept[g].issues[k].problem, fresh[g].issues[k].problem) << step;
        }
    }
}

// Rows must agree in order as well as content, since the index of a row is what the tracker
// reports as changed.
void expectSameTable(const OutcomeTable &kept, const OutcomeTable &fresh, const std::string &step)
{
    ASSERT_EQ(kept.rows.size(), fresh.rows.size()) << step;
    for (std::size_t r = 0; r < kept.rows.size(); ++r) {
        EXPECT_EQ(kept.rows[r].leaf, fresh.rows[r].leaf) << step;
        EXPECT_EQ(kept.rows[r].path, fresh.rows[r].path) << step;
        EXPECT_TRUE(kept.rows[r].probability == fresh.rows[r].probability) << step;
    }
    EXPECT_TRUE(kept.total == fresh.total) << step;
}

// Keys typed one at a time into captions and probabilities, in a random order: after each the
// tracker, which follows only the one change, holds what a full computation gives, and it names
// every row that changed.
class TrackerFollowsKeys : public ::testing::TestWithParam<bool> {};

TEST_P(TrackerFollowsKeys, AsAFullComputationWould)
{
    const bool withTable = GetParam();
    DiagramDocument document = sampleTree();
    OutcomeTracker tracker(document);
    tracker.setTableWanted(withTable);
    // A first full computation gives the tracker something to start from; after it, each step
    // reports a single node.
    tracker.documentChanged();

    std::vector<int> reported;
    bool whole = false;
    std::set<int> groupsTold;
    QObject::connect(&tracker, &OutcomeTracker::changed, [&] {
        // A null changedRows() stands for the whole table. The rows are copied inside the signal,
        // while they still describe this change.
        whole = !tracker.changedRows();
        reported = tracker.changedRows() ? *tracker.changedRows() : std::vector<int>{};
    });
    QObject::connect(&tracker, &OutcomeTracker::problemsChanged, [&](int parent) { groupsTold.insert(parent); });

    // Empty, unreadable, negative and too large texts are mixed with good ones, so nodes go in and
    // out of error and sums in and out of 1.
    const std::vector<std::string> values = {"", "0.25", "1", "abc", "-0.5", "2", "1E-3", ".5", "0.1"};
    const std::vector<std::string> denominators = {"3", "4", "0", "", "2.5", "7"};
    // The fixed seed repeats the same steps on each run, so the step named in a failure can be
    // reached again.
    std::mt19937 random(20261225);
    // Collected once, as no step in this test adds, removes or moves a node.
    std::vector<int> real;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (!document.node(i).dummy)
            real.push_back(i);
    }
    for (int step = 0; step < 400; ++step) {
        const int node = real[random() % real.size()];
        DiagramNode &n = document.node(node);
        // Table and problems are copied, because the tracker's own are updated by the edit and the
        // old state is needed for comparison afterwards.
        const OutcomeTable before = tracker.table();
        const auto offBefore = tracker.problems();
        groupsTold.clear();
        const std::string where = "step " + std::to_string(step) + " node " + std::to_string(node);
        if (random() % 3 == 0) {
            // About one caption edit in four clears the text; the others add a letter, as a key
            // press would.
            n.caption = random() % 4 ? n.caption + char('a' + random() % 26) : std::string();
            tracker.captionEdited(node);
        } else {
            // A denominator is changed on fraction nodes only; decimals always get a new value.
            if (n.kind == ProbabilityKind::Fraction && random() % 2)
                n.denominator = denominators[random() % denominators.size()];
            else
                n.value = values[random() % values.size()];
            tracker.probabilityEdited(node);
        }
        expectSameProblems(tracker.problems(), branchSumProblems(document), where);
        // A group whose state changed was told.
        const std::vector<BranchGroupProblem> &after = tracker.problems();
        for (int parent = 0; parent <= document.nodeCount(); ++parent) {
            auto has = [parent](const std::vector<BranchGroupProblem> &groups) {
                return std::any_of(groups.begin(), groups.end(),
                                   [parent](const BranchGroupProblem &g) { return g.parent == parent; });
            };
            // A group counts as changed here when it enters or leaves the list of problems. The
            // signal may name its parent or give -1, which is accepted for any group.
            if (has(offBefore) != has(after))
                EXPECT_TRUE(groupsTold.count(parent) || groupsTold.count(-1)) << where;
        }
        if (!withTable) {
            EXPECT_TRUE(tracker.table().rows.empty()) << where;
            continue;
        }
        expectSameTable(tracker.table(), outcomeTable(document), where);
        // A key in one label must be reported as particular rows; falling back to the whole table
        // would hide that the change was not followed.
        ASSERT_FALSE(whole) << where;
        // The old row count is valid for the new table too, since typing leaves the leaves as they
        // were.
        for (std::size_t r = 0; r < before.rows.size(); ++r) {
            const bool same = before.rows[r].path == tracker.table().rows[r].path &&
                              before.rows[r].probability == tracker.table().rows[r].probability;
            // The check runs one way: a reported row may turn out unchanged, but a changed row
            // must not go unreported.
            if (!same)
                EXPECT_NE(std::find(reported.begin(), reported.end(), int(r)), reported.end())
                    << where << " row " << r;
        }
    }
}

// Runs the test with and without the table, because the tracker has less to keep up to date when
// no table is wanted.
INSTANTIATE_TEST_SUITE_P(TableShownOrNot, TrackerFollowsKeys, ::testing::Bool());

TEST(Tracker, AKeyAfterAChangeOfTheTreeItWasNotToldOfComputesEverything)
{
    DiagramDocument document = sampleTree();
    OutcomeTracker tracker(document);
    tracker.setTableWanted(true);
    // A node more under N6 than the tracker last saw: the key must not be followed from stale
    // lists.
    DiagramNode extra;
    extra.parent = 6;
    extra.caption = "X";
    setProbability(extra, "0.5", "");
    // Position 12 in the list is node 13, right after node 12, the other child of node 6.
    document.nodes.insert(document.nodes.begin() + 12, extra);
    // Nodes from the old 13 on have moved up by one, so parents pointing there must follow. In
    // this sample the highest parent is 9 and nothing changes.
    for (DiagramNode &node : document.nodes) {
        if (node.parent > 12)
            ++node.parent;
    }
    document.node(13).value = "0.2";
    // The tracker hears of a probability edit and not of the insert. It has to notice that its
    // lists no longer fit and compute everything again.
    tracker.probabilityEdited(13);
    expectSameProblems(tracker.problems(), branchSumProblems(document), "after the insert");
    expectSameTable(tracker.table(), outcomeTable(document), "after the insert");
    // Confirms that the insert made by hand above left a well-formed document, so the comparisons
    // mean something.
    ASSERT_TRUE(testing::invariantViolation(document).empty()) << testing::describe(document);
}

// Tree operations, typed texts and whole documents put back (as undo and redo put them back)
// in a random order, each through the writer the tracker follows: after every step the tracker,
// which keeps what each change left as it was, holds what a full computation gives.
class TrackerFollowsTreeChanges : public ::testing::TestWithParam<bool> {};

TEST_P(TrackerFollowsTreeChanges, AsAFullComputationWould)
{
    const bool withTable = GetParam();
    DiagramDocument document = sampleTree();
    DocumentWriter writer(document);
    OutcomeTracker tracker(document);
    tracker.setTableWanted(withTable);
    // From here on the writer's changes reach the tracker by themselves; the loop never calls
    // documentChanged().
    tracker.follow(writer);

    const std::vector<std::string> values = {"", "0.25", "1", "abc", "0.5", "2", "1/3"};
    std::vector<DiagramDocument> history{document};
    std::mt19937 random(20270103);
    // A real node, as only those have a menu and labels; or the root.
    const auto anyNode = [&](int from) {
        // The list is built anew on each call because the tree changes between steps. The root is
        // admitted by its index before node() is asked, and only when from is 0: it can be added
        // to, but not removed or edited.
        std::vector<int> real;
        for (int i = from; i <= document.nodeCount(); ++i) {
            if (i == 0 || !document.node(i).dummy)
                real.push_back(i);
        }
        return real.empty() ? from : real[random() % real.size()];
    };
    for (int step = 0; step < 300; ++step) {
        const unsigned what = random() % 10;
        std::string where = "step " + std::to_string(step) + " ";
        // Of ten draws, three add, two remove, three edit texts and two go back. Below 8 nodes
        // every step adds; above 120 a draw that would edit or go back removes instead, which
        // keeps full computations quick.
        if (what < 3 || document.nodeCount() < 8) {
            const int node = anyNode(0);
            where += "add below " + std::to_string(node);
            (void)writer.addNode(node);
        } else if (what < 5 || document.nodeCount() > 120) {
            const int node = anyNode(1);
            where += "remove " + std::to_string(node);
            (void)writer.removeNode(node);
        } else if (what < 8) {
            const int node = anyNode(1);
            where += "texts of " + std::to_string(node);
            // Half of these steps set a caption, a third a value and a sixth the whole probability
            // with its kind.
            if (random() % 2)
                writer.setCaption(node, "C" + std::to_string(random() % 5));
            else if (random() % 3)
                writer.setValue(node, values[random() % values.size()]);
            else
                writer.setProbability(node, {"1", std::to_string(1 + random() % 3),
                                             random() % 2 ? ProbabilityKind::Fraction : ProbabilityKind::Decimal});
        } else {
            const std::size_t back = random() % history.size();
            where += "back to " + std::to_string(back);
            // A whole document arrives at once, possibly much like the current one or quite
            // different, and the tracker must find out for itself which parts stayed.
            writer.replace(history[back]);
        }
        // Every state is kept, including those reached by going back, so a later step can return
        // to an older tree or to a newer one.
        history.push_back(document);
        // Checked before the tracker, so that a fault in the tree operation is not taken for one
        // in the tracking.
        ASSERT_EQ(testing::invariantViolation(document), "") << where << " " << testing::describe(document);
        expectSameProblems(tracker.problems(), branchSumProblems(document), where);
        if (withTable)
            expectSameTable(tracker.table(), outcomeTable(document), where);
        else
            EXPECT_TRUE(tracker.table().rows.empty()) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(TableShownOrNot, TrackerFollowsTreeChanges, ::testing::Bool());

// The total of a tree whose branches do not add up is marked in red that stays readable on the
// table's own colour, light or dark.
TEST(OutcomeTableModelColours, TheOffTotalIsReadableOnLightAndDarkTables)
{
    const QPalette desktop = QApplication::palette();
    for (const QColor base : {QColor(Qt::white), QColor(0x30, 0x2f, 0x2e)}) {
        QPalette palette = desktop;
        palette.setColor(QPalette::Base, base);
        // The palette is set before the model is asked for a colour, since the model is handed
        // none here and its red has to suit this base.
        QApplication::setPalette(palette);
        OutcomeTableModel model;
        // With no outcome rows, row 0 is the total, the cell whose colour is wanted.
        model.setTable(OutcomeTable{}, 1, QString());
        const QColor red = model.data(model.index(0, 0), Qt::ForegroundRole).value<QBrush>().color();
        // Contrast alone could be met by plain black or white; the margin of 60 over green makes
        // sure the colour still looks red.
        EXPECT_GT(red.red(), red.green() + 60) << base.name().toStdString();
        EXPECT_GE(contrastRatio(red, base), 4.5) << base.name().toStdString();
    }
    QApplication::setPalette(desktop);
}

}  // namespace
}  // namespace zkr
