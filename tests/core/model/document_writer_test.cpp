/*
 * Checks that DocumentWriter changes the document it refers to and tells its listeners once for
 * each call that changed something. WriterRig ties a small document, a writer on it and a list of
 * the reports heard, so a test can compare the document and the reports after each call. The scope
 * of a report says what kind of change it was: texts, layout, shape or everything. A call that
 * repeats the present state or names a node outside the table returns no change and adds no
 * report.
 */
#include "model_testing.h"

#include "core/model/default_document.h"
#include "core/model/document_writer.h"
#include "core/model/tree_editor.h"

#include <gtest/gtest.h>

#include <functional>

namespace zkr {
namespace {

using testing::table;

// A writer on a small tree with a listener that keeps every report.
struct WriterRig {
    // The document must be declared before the writer, which is initialised from it and goes on
    // working on it. The table has nodes 1 and 2 on top, 3 and 4 below 1, and 5 and 6 below 2.
    DiagramDocument document = table("0 0 1 1 2 2");
    DocumentWriter writer{document};
    std::vector<DocumentChange> heard;
    WriterRig()
    {
        // The listener holds the address of this rig, so a rig must stay where it was built and
        // not be copied or moved.
        writer.listen([this](const DocumentChange &change) { heard.push_back(change); });
    }
};

struct TextCase {
    const char *name;
    // Must act on node 3, since the test expects that index in the report, and must return false
    // when it is run a second time.
    std::function<bool(DocumentWriter &)> change;
    std::function<bool(const DiagramDocument &)> holds;
    ChangedText text;
};

TEST(DocumentWriter, EachTextChangeIsMadeAndReportedForItsNode)
{
    const TextCase cases[] = {
        {"caption", [](DocumentWriter &w) { return w.setCaption(3, "Ill"); },
         [](const DiagramDocument &d) { return d.node(3).caption == "Ill"; }, ChangedText::Caption},
        {"value", [](DocumentWriter &w) { return w.setValue(3, "0.7"); },
         [](const DiagramDocument &d) { return d.node(3).value == "0.7"; }, ChangedText::Probability},
        {"denominator", [](DocumentWriter &w) { return w.setDenominator(3, "8"); },
         [](const DiagramDocument &d) { return d.node(3).denominator == "8"; }, ChangedText::Probability},
        {"kind", [](DocumentWriter &w) { return w.setProbability(3, {"1", "3", ProbabilityKind::Fraction}); },
         [](const DiagramDocument &d) {
             return d.node(3).kind == ProbabilityKind::Fraction && d.node(3).value == "1" && d.node(3).denominator == "3";
         },
         ChangedText::Probability},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps the count of reports at one.
        WriterRig rig;
        EXPECT_TRUE(c.change(rig.writer));
        EXPECT_TRUE(c.holds(rig.document));
        ASSERT_EQ(rig.heard.size(), 1u);
        EXPECT_EQ(rig.heard[0].scope, ChangeScope::Texts);
        EXPECT_EQ(rig.heard[0].nodes, std::vector<int>{3});
        // Value, denominator and kind share the one tag Probability; only the caption has its own.
        EXPECT_EQ(rig.heard[0].text, c.text);
        // The same text again, and a node the table does not hold, change and report nothing.
        EXPECT_FALSE(c.change(rig.writer));
        EXPECT_EQ(rig.heard.size(), 1u);
    }
    WriterRig rig;
    const DiagramDocument before = rig.document;
    // The root, 0, has no texts of its own to set, and 7 is one past the six nodes.
    EXPECT_FALSE(rig.writer.setCaption(0, "root"));
    EXPECT_FALSE(rig.writer.setValue(7, "1"));
    EXPECT_FALSE(rig.writer.setProbability(-1, {"1", "2", ProbabilityKind::Fraction}));
    EXPECT_EQ(rig.document, before);
    EXPECT_TRUE(rig.heard.empty());
}

TEST(DocumentWriter, LayoutChangesReportLayoutOnlyWhenSomethingChanged)
{
    WriterRig rig;
    LabelStyle bold = rig.document.captionStyle;
    bold.font.bold = true;
    EXPECT_TRUE(rig.writer.setSize(9000, 8000));
    EXPECT_FALSE(rig.writer.setSize(9000, 8000));
    // Setting the opposite of the present state makes this a change whatever the table starts
    // with.
    EXPECT_TRUE(rig.writer.setMirrored(!rig.document.invertHorizontally));
    EXPECT_TRUE(rig.writer.setCaptionStyle(bold));
    EXPECT_FALSE(rig.writer.setCaptionStyle(bold));
    EXPECT_TRUE(rig.writer.setProbabilityStyle(bold));
    EXPECT_EQ(rig.document.width, 9000);
    EXPECT_EQ(rig.document.height, 8000);
    EXPECT_TRUE(rig.document.captionStyle.font.bold);
    // Six calls, of which the two repeats are silent, leave four reports.
    ASSERT_EQ(rig.heard.size(), 4u);
    for (const DocumentChange &change : rig.heard)
        EXPECT_EQ(change.scope, ChangeScope::Layout);
}

TEST(DocumentWriter, TreeOperationsReportTheShapeAndRefusalsNothing)
{
    WriterRig rig;
    // The same operations run on a copy through TreeEditor alone give the expected document. Both
    // sides need the same order, because the second call uses the indices the first one left.
    DiagramDocument expected = rig.document;
    (void)TreeEditor(expected).addNode(1);
    EXPECT_TRUE(rig.writer.addNode(1).changed);
    EXPECT_EQ(rig.document, expected);
    (void)TreeEditor(expected).removeNode(2);
    EXPECT_TRUE(rig.writer.removeNode(2).changed);
    EXPECT_EQ(rig.document, expected);
    ASSERT_EQ(rig.heard.size(), 2u);
    EXPECT_EQ(rig.heard[0].scope, ChangeScope::Shape);
    EXPECT_EQ(rig.heard[1].scope, ChangeScope::Shape);

    EXPECT_FALSE(rig.writer.removeNode(99).changed);
    EXPECT_EQ(rig.heard.size(), 2u);
}

TEST(DocumentWriter, ReplaceReportsEverythingAndListenersCanLeave)
{
    WriterRig rig;
    int second = 0;
    const int id = rig.writer.listen([&](const DocumentChange &) { ++second; });
    // Listeners outlive the replacement, and the writer still works on the same document object,
    // so the caption below is set in the new table.
    rig.writer.replace(table("0 1 2"));
    EXPECT_EQ(rig.document, table("0 1 2"));
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].scope, ChangeScope::Everything);
    rig.writer.stopListening(id);
    EXPECT_TRUE(rig.writer.setCaption(1, "A"));
    // The second listener heard the replacement but not the caption set after it left, while the
    // rig's own listener heard both.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(rig.heard.size(), 2u);
}

}  // namespace
}  // namespace zkr
