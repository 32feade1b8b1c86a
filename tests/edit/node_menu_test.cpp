// The caption editor's "»" menu: its items, where it shows, and what its choices do.
#include "core/model/gap_marks.h"
#include "edit/keyboard_editing.h"
#include "edit_fixture.h"

#include "edit/edit_context.h"
#include "edit/node_menu.h"
#include "core/model/tree_queries.h"

#include <QLabel>

namespace zkr::test {
namespace {

using NodeMenuTest = EditFixture;

// The menu is only opened here and no choice is set, so the test can read the items as they were
// offered and expect neither an undo point nor a redraw from opening it.
TEST_F(NodeMenuTest, ItemsPicturesAndPlace)
{
    // The value and the caption go straight into the document, so redraw() has to follow before
    // the editors show them. The fixture's redraw() does not count in drawn, which is why
    // drawn.count() can still be 0 at the end.
    doc.node(1).value = "0.5";
    doc.node(1).caption = "Heads";
    redraw();
    QWidget *editor = caption("1S");
    QTest::mouseMove(box(editor), QPoint(2, 2));  // shows the button, which widens the editor
    // The corner has to be taken after the hover, when the editor already has the width it has
    // with its button. Taken before, it would lie left of the point the menu reports. The mapping
    // turns canvas coordinates into those of the window.
    const QPoint topRight = canvas->mapTo(&window, QPoint(editor->x() + editor->width(), editor->y()));
    clickMenuButton("1S");

    // Both size checks are assertions because the lines after them index into the lists.
    ASSERT_EQ(menus.size(), 1u);
    const auto &items = menus[0].items;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[5].caption, "Leave &Blank in Worksheet");
    EXPECT_EQ(items[5].key, "BlankNode");
    EXPECT_FALSE(items[5].checked);
    EXPECT_EQ(items[0].caption, "&Add Node");
    EXPECT_EQ(items[0].key, "AddNode");
    EXPECT_EQ(items[0].icon, edit::kAddPicture);
    EXPECT_EQ(items[1].caption, "&Remove Node");
    EXPECT_EQ(items[1].key, "RemoveNode");
    EXPECT_EQ(items[1].icon, edit::kRemovePicture);
    EXPECT_TRUE(items[0].enabled && items[1].enabled);
    EXPECT_EQ(items[2].caption, "&Copy Branch");
    EXPECT_EQ(items[3].caption, "&Paste Branch");
    EXPECT_EQ(items[4].caption, "Repeat C&hildren on Siblings");
    // Node 1 hangs directly below the root, so its path probability is its own value, 0.5. The
    // item only informs: it is disabled, yet it carries a key like the others.
    EXPECT_EQ(items[6].caption, "Probability: 0.5");
    EXPECT_EQ(items[6].key, "ProbNode");
    EXPECT_FALSE(items[6].enabled);
    EXPECT_EQ(menus[0].ownerPoint, topRight) << "the editor's top-right corner, button shown";
    EXPECT_EQ(undoPoints, 0);
    EXPECT_EQ(drawn.count(), 0);
}

TEST_F(NodeMenuTest, PathProbabilityOfADeeperNode)
{
    // Two levels of 0.5: the second node's path gives 0.25.
    doc.node(1).value = "0.5";
    // Node 3 starts as the dummy child of node 1. It needs the flag cleared to be drawn with a
    // caption editor "3S", whose button the test clicks.
    doc.node(3).dummy = false;
    doc.node(3).value = "0.5";
    redraw();
    clickMenuButton("3S");
    ASSERT_EQ(menus.size(), 1u);
    // The probability is the last item of the menu, and its figure is the product along the path:
    // 0.5 for node 1 times 0.5 for node 3 gives 0.25.
    EXPECT_EQ(menus[0].items.back().caption, "Probability: 0.25");
}

TEST_F(NodeMenuTest, AddAndRemoveRecordOneUndoPointAndRedraw)
{
    // popupChoice is the key the scripted menu answers with, so it must be set before the button
    // is clicked.
    popupChoice = "AddNode";
    clickMenuButton("1S");
    EXPECT_FALSE(doc.node(3).dummy) << "node 1's dummy child revived";
    EXPECT_EQ(undoPoints, 1);
    EXPECT_EQ(drawn.count(), 1);
    // The redraw that follows the addition has to create an editor for the revived node, not just
    // change the document.
    ASSERT_NE(caption("3S"), nullptr);

    popupChoice = "RemoveNode";
    clickMenuButton("2S");
    // The root starts with two branches, nodes 1 and 2, so removing node 2 leaves one. The
    // counters below run on from the addition: one undo point and one redraw for each command.
    EXPECT_EQ(children(doc, 0, 0), 1);
    EXPECT_EQ(undoPoints, 2);
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_TRUE(debugPoints.empty()) << "no -debug switch";
}

TEST_F(NodeMenuTest, LeaveBlankInWorksheetMarksEveryLabelOfTheNodeAndIsChecked)
{
    popupChoice = "BlankNode";
    clickMenuButton("1S");
    EXPECT_EQ(doc.node(1).gaps, kAllGaps) << "caption, probability and, at a leaf, the path product";
    EXPECT_EQ(doc.node(2).gaps, 0u);
    EXPECT_EQ(undoPoints, 1);
    EXPECT_EQ(drawn.count(), 1);

    // popupChoice is still "BlankNode", so this click chooses the same item again. menus[1] holds
    // the items as they were when the menu opened, before the choice took effect. That is why its
    // item is checked although the node's gaps are 0 afterwards.
    clickMenuButton("1S");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_TRUE(menus[1].items[5].checked);
    EXPECT_EQ(doc.node(1).gaps, 0u) << "the checked item takes the marks away";
    EXPECT_EQ(undoPoints, 2);
}

TEST_F(NodeMenuTest, TheGapKeyTogglesTheFocusedLabelOnly)
{
    // Searches all status calls instead of looking at the last one, so a message still counts when
    // others have followed it.
    auto said = [this](const std::string &message) {
        return std::any_of(status.calls.begin(), status.calls.end(),
                           [&](const auto &call) { return call.message == message; });
    };
    // toggleGap() takes no argument: the label that has the focus decides which mark changes, so
    // the click has to come first.
    clickInto(caption("1S"));
    editing->keyboardEditing().toggleGap();
    EXPECT_EQ(doc.node(1).gaps, unsigned(GapCaption));
    EXPECT_TRUE(said("Caption left blank in the worksheet."));
    EXPECT_EQ(undoPoints, 1);
    ASSERT_NE(focusedBox(), nullptr) << "the focus stays on the label";

    clickInto(probability("1M"));
    editing->keyboardEditing().toggleGap();
    // The marks are separate bits of one number. The probability's mark joins the caption's, and
    // the second toggle takes away only its own, leaving GapCaption set.
    EXPECT_EQ(doc.node(1).gaps, unsigned(GapCaption | GapProbability));
    editing->keyboardEditing().toggleGap();
    EXPECT_EQ(doc.node(1).gaps, unsigned(GapCaption));
    EXPECT_TRUE(said("Probability shown in the worksheet."));
    // Each toggle is an undo point of its own: one for the caption, then two for the probability.
    EXPECT_EQ(undoPoints, 3);
}

TEST_F(NodeMenuTest, TextTypedElsewhereIsItsOwnStepBeforeTheChange)
{
    // The typing is in node 1 while the menu belongs to node 2, so the pending caption has to be
    // recorded before the node is added. Otherwise a single undo would take back both.
    clickInto(caption("1S"));
    QTest::keyClicks(focusedBox(), "Heads");
    popupChoice = "AddNode";
    clickMenuButton("2S");
    EXPECT_EQ(undoPoints, 2) << "the typed caption, then the new node";
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(doc.node(1).caption, "Heads");
}

TEST_F(NodeMenuTest, TheNewNodesCaptionTakesTheFocusSoTypingNamesIt)
{
    clickInto(caption("1S"));
    QTest::keyClicks(focusedBox(), "Red");
    popupChoice = "AddNode";
    clickMenuButton("1S");
    ASSERT_NE(focusedBox(), nullptr);
    // Comparing with the box of "3S" shows that the focus went to the new node and not back to the
    // editor that had it before the redraw.
    EXPECT_EQ(focusedBox(), box(caption("3S"))) << "node 1's new child";
    QTest::keyClicks(focusedBox(), "Blue");
    EXPECT_EQ(doc.node(3).caption, "Blue");
    EXPECT_EQ(doc.node(1).caption, "Red") << "the old label keeps its text";

    // The root's menu does the same for the new top-level branch.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, px(300, 3750));
    // The index of the new branch is asked from the document, since its editor's tag is built from
    // it: index and "S". The root had two branches, so it now has three.
    const int branch = edit::lastChild(doc, 0);
    ASSERT_EQ(children(doc, 0, 0), 3);
    EXPECT_EQ(focusedBox(), box(caption(QString::number(branch) + "S")));
}

TEST_F(NodeMenuTest, TheModelsNoticeShowsInAMessageBoxAndTheAdditionGoesOn)
{
    // Node 3, a top-level node, stands after node 1's child (a hand-edited table): an insertion
    // below it lands on its own index, which the model notes and the editing shows.
    doc.nodes = {{0, "", "", ProbabilityKind::Decimal, "A", false}, {1, "", "", ProbabilityKind::Decimal, "B", false},
                 {0, "", "", ProbabilityKind::Decimal, "C", false}, {2, "", "", ProbabilityKind::Decimal, "D", false}};
    // The context is built by hand with just these services, so addNode() can be called directly,
    // without a menu in between.
    edit::EditContext context(edit::EditServices{.writer = &writer, .state = &state, .canvas = &view,
                                                 .dialogs = &dialogs, .problems = &problems,
                                                 .markChanged = [this] { state.docSaved = false; }});
    EXPECT_TRUE(context.addNode(3));
    ASSERT_EQ(dialogs.messageRequests.size(), 1u);
    // rfind with start position 0 finds the text only at the very beginning, so this tests the
    // prefix and leaves the rest of the message open.
    EXPECT_EQ(dialogs.messageRequests[0].text.rfind("ERROR! InsertPosition is same as index! ", 0), 0u);
    EXPECT_EQ(dialogs.messageRequests[0].title, "Zelkora");
    EXPECT_EQ(dialogs.messageRequests[0].icon, MessageIcon::None);
    EXPECT_EQ(dialogs.messageRequests[0].buttons, MessageButtons::Ok);
    EXPECT_GT(doc.nodeCount(), 4) << "the addition went on";
    EXPECT_FALSE(state.docSaved);
    EXPECT_TRUE(problems.reports.empty());
}

TEST_F(NodeMenuTest, DismissedOrDisabledChoiceChangesNothing)
{
    // A copy of the whole document, so the comparison below would notice a change in any compared
    // field, not only in node 1.
    const DiagramDocument before = doc;
    // The empty string stands for a menu closed without a choice, "ProbNode" for the disabled
    // probability item. Each round opens a menu of its own, hence two recorded menus.
    for (const char *choice : {"", "ProbNode"}) {
        popupChoice = choice;
        clickMenuButton("1S");
    }
    EXPECT_EQ(menus.size(), 2u);
    EXPECT_EQ(doc, before);
    EXPECT_EQ(undoPoints, 0);
    EXPECT_EQ(drawn.count(), 0);
}

TEST_F(NodeMenuTest, OriginalDebugSnapshotOnlyFromTheNodeMenu)
{
    // Without debugMode no debug points are written at all, as the add and remove test expects.
    state.debugMode = true;
    popupChoice = "AddNode";
    QTest::mouseClick(canvas, Qt::LeftButton, {}, px(300, 3750));  // the root
    ASSERT_EQ(children(doc, 0, 0), 3);
    EXPECT_TRUE(std::find(debugPoints.begin(), debugPoints.end(), "original") == debugPoints.end());

    for (const char *choice : {"AddNode", "RemoveNode"}) {
        // Emptied in each round, so front() is the first snapshot of this command and the count
        // covers this command alone.
        debugPoints.clear();
        popupChoice = choice;
        clickMenuButton("1S");
        ASSERT_FALSE(debugPoints.empty()) << choice;
        EXPECT_EQ(debugPoints.front(), "original") << "written before the change";
        EXPECT_EQ(std::count(debugPoints.begin(), debugPoints.end(), "original"), 1);
    }
}

TEST(NodeMenuImages, AddAndRemovePicturesAtFourAndFive)
{
    const QList<QIcon> icons = edit::nodeMenuImageList();
    // Position 5 has to exist for the remove picture. The loop then checks that an icon is empty
    // exactly when its position is neither of the two named ones.
    ASSERT_GE(icons.size(), 6);
    for (int i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i].isNull(), i != edit::kAddPicture && i != edit::kRemovePicture) << i;
    const QImage add = icons[edit::kAddPicture].pixmap(16, 16).toImage();
    const QImage remove = icons[edit::kRemovePicture].pixmap(16, 16).toImage();
    EXPECT_EQ(add.size(), QSize(16, 16));
    EXPECT_EQ(add.pixelColor(0, 0).alpha(), 0) << "masked corner";
    // The same pixel inside both pictures tells them apart by colour: more green than red in the
    // add picture, more red than green in the remove picture.
    EXPECT_GT(add.pixelColor(3, 8).green(), add.pixelColor(3, 8).red());
    EXPECT_GT(remove.pixelColor(3, 8).red(), remove.pixelColor(3, 8).green());
    EXPECT_NE(add, remove);
}

}  // namespace
}  // namespace zkr::test
