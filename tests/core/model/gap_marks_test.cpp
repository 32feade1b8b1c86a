// Gap marks: the rules that choose them and the writer that sets them.

#include "model_testing.h"

#include "core/model/document_writer.h"
#include "core/model/gap_marks.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using testing::table;

// Two levels of real nodes (1, 2 top; 3 4 5 below 1; 6 below 2) and a third of dummies; node 6
// is an only child, so its group has no complement.
DiagramDocument sample()
{
    return table("0 0 1 1 1 2 3d 4d 5d 6d");
}

// Keeps the order and any repeats, so the comparisons below also hold the changes to rising index
// order, with one entry for each node.
std::vector<int> nodesOf(const std::vector<NodeGaps> &changes)
{
    std::vector<int> nodes;
    for (const NodeGaps &change : changes)
        nodes.push_back(change.node);
    return nodes;
}

TEST(GapRules, EachRuleMarksItsLabels)
{
    // A number after the colon limits a rule to that level, counted from 1 at the top. The
    // complement is the last child of its group: 2 among the tops and 5 among 3, 4, 5. Products
    // belong to real nodes without real children, which here are 3 to 6.
    const struct {
        const char *rule;
        std::vector<int> nodes;
        unsigned mark;
    } cases[] = {
        {"probabilities", {1, 2, 3, 4, 5, 6}, GapProbability},
        {"probabilities:2", {3, 4, 5, 6}, GapProbability},
        {"probabilities:3", {}, GapProbability},  // a level of dummies only
        {"captions:1", {1, 2}, GapCaption},
        {"captions", {1, 2, 3, 4, 5, 6}, GapCaption},
        {"complements", {2, 5}, GapProbability},
        {"products", {3, 4, 5, 6}, GapProduct},
    };
    // No label is marked yet, so the gaps reported for a node are the rule's own mark and nothing
    // else.
    const DiagramDocument doc = sample();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        std::string error;
        const std::optional<GapRule> rule = parseGapRule(c.rule, error);
        // Must stop the test here, because the rule is dereferenced in the next step.
        ASSERT_TRUE(rule) << error;
        const std::vector<NodeGaps> changes = gapsAfterRule(doc, *rule, true);
        EXPECT_EQ(nodesOf(changes), c.nodes);
        for (const NodeGaps &change : changes)
            EXPECT_EQ(change.gaps, c.mark);
    }
}

TEST(GapRules, NodeRuleMarksEveryLabelOfThatNodeAndProductOnlyAtALeaf)
{
    const DiagramDocument doc = sample();
    std::string error;
    // A bare number names a node. Node 1 has children and so gets no product mark, while the leaf
    // 4 gets all the marks.
    EXPECT_EQ(gapsAfterRule(doc, *parseGapRule("1", error), true)[0].gaps, unsigned(GapCaption | GapProbability));
    EXPECT_EQ(gapsAfterRule(doc, *parseGapRule("4", error), true)[0].gaps, kAllGaps);
    EXPECT_TRUE(gapsAfterRule(doc, *parseGapRule("7", error), true).empty());  // a dummy
}

TEST(GapRules, UnblankTakesOnlyTheRulesMarksAway)
{
    DiagramDocument doc = sample();
    doc.node(3).gaps = GapCaption | GapProbability;
    doc.node(4).gaps = GapCaption;
    std::string error;
    // Each change carries the marks that remain, not the ones taken away. Node 4 has no
    // probability mark to lose and is left out. The document itself is not altered, so the checks
    // below start from the same marks.
    const std::vector<NodeGaps> changes = gapsAfterRule(doc, *parseGapRule("probabilities", error), false);
    ASSERT_EQ(nodesOf(changes), std::vector<int>{3});
    EXPECT_EQ(changes[0].gaps, unsigned(GapCaption));
    // Marks already there change nothing.
    EXPECT_EQ(nodesOf(gapsAfterRule(doc, *parseGapRule("4", error), false)), std::vector<int>{4});
    // Nodes 3 and 4 have their caption marks already, so only the rest of level 2 is listed.
    EXPECT_EQ(nodesOf(gapsAfterRule(doc, *parseGapRule("captions:2", error), true)), (std::vector<int>{5, 6}));
}

TEST(GapRules, BadRulesAreRefusedWithTheList)
{
    // Complements and products take no level, levels start at 1, and a node number must be above 0
    // and within the node limit.
    for (const char *bad : {"", "probability", "probabilities:", "probabilities:0", "captions:x", "complements:2",
                            "0", "-3", "40000", "products:1"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(parseGapRule(bad, error));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the quoted rule.
        EXPECT_EQ(error.rfind("\"" + std::string(bad) + "\"", 0), 0u) << error;  // names what was given
    }
}

TEST(DocumentWriterGaps, MarksAreSetInOneReportAndDummiesStayUnmarked)
{
    DiagramDocument doc = sample();
    DocumentWriter writer(doc);
    std::vector<DocumentChange> heard;
    writer.listen([&](const DocumentChange &change) { heard.push_back(change); });

    // Of the five entries only 3 and 5 change something: 7 is a dummy, 4 has no marks already, and
    // 99 is not in the table.
    EXPECT_TRUE(writer.setGaps({{3, GapProbability}, {7, GapCaption}, {4, 0}, {5, 0xFF}, {99, 1}}));
    EXPECT_EQ(doc.node(3).gaps, unsigned(GapProbability));
    EXPECT_EQ(doc.node(5).gaps, kAllGaps);  // bits beyond the known marks are dropped
    EXPECT_EQ(doc.node(7).gaps, 0u);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].scope, ChangeScope::Marks);
    EXPECT_EQ(heard[0].nodes, (std::vector<int>{3, 5}));
    // A change of marks must not pass for a change of texts, even though it lists nodes in the
    // same way.
    EXPECT_FALSE(heard[0].textsOnly());

    EXPECT_FALSE(writer.setGaps(3, GapProbability));  // already so: no report
    EXPECT_TRUE(writer.setGaps(3, 0));
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(doc.node(3).gaps, 0u);
}

}  // namespace
}  // namespace zkr
