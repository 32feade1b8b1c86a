// The pointer on the bare canvas: the root's marker and menu, the corner grip's resize drag
// and leaving the print view, driven with real mouse events.
#include "edit_fixture.h"

#include "edit/canvas_interaction.h"
#include "edit/node_menu.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"
#include "core/render/geometry.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace zkr::test {
namespace {

// Checks how the bare canvas answers the pointer: hovering marks the root or the corner grip, a
// press on the root opens its menu, and a press on the grip starts a resize. During a resize
// `flag3` is 1 and moves change the document's size at once, while the undo point and the full
// redraw wait for the release. Most tests send mouse events in pixels; some call the interaction
// directly in twips, 15 to the pixel, for positions finer than a pixel or without a redraw first.
// The `drawn` spy, emptied by the fixture's `redraw`, shows which drawings a gesture caused.
class CanvasPointerTest : public EditFixture {
protected:
    edit::CanvasInteraction &pointer() { return editing->canvasInteraction(); }
    QWidget *marker() { return pointer().selectionBox(); }
    // Worked out from `doc` at each call, so both points follow a change of the diagram's size.
    QPoint root() { return px(nodeX(doc, 0), nodeY(doc, 0)); }
    QPoint corner() { return px(doc.width, doc.height); }
    // Leaves the button down so that a test can look at the state in mid-drag; the release is up
    // to the caller.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, to);
    }
    int drawnInMode(RenderMode mode)
    {
        // The signal's first argument is the mode. Counting starts from the last `redraw()`, which
        // clears the spy.
        int count = 0;
        for (const QList<QVariant> &call : drawn)
            count += call.at(0).value<RenderMode>() == mode;
        return count;
    }
};

TEST_F(CanvasPointerTest, HoverMarksTheRootAndTheGripAndClearsOverNothing)
{
    QTest::mouseMove(canvas, root());
    ASSERT_TRUE(marker()->isVisible());
    EXPECT_EQ(marker()->size(), QSize(9, 9)) << "135 x 135 twips";
    EXPECT_EQ(marker()->geometry().center() + QPoint(1, 1), root() + QPoint(1, 1));
    EXPECT_EQ(status.panel1, "SEL");
    EXPECT_EQ(status.panel2, "Click here to add a node");
    // (4, 4) is the middle pixel of the 9 x 9 marker.
    EXPECT_EQ(marker()->grab().toImage().pixelColor(4, 4), QColor(0x80, 0, 0));

    QTest::mouseMove(canvas, corner());
    // The size is shown in pixels: 7500 twips / 15 = 500.
    EXPECT_EQ(status.panel2, "Diagram Size: 500x500");
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeFDiagCursor);

    // Outside the 500 x 500 diagram but still on the canvas, so neither the root nor the grip is
    // near.
    QTest::mouseMove(canvas, QPoint(900, 900));
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(status.panel1, "OK");
    EXPECT_EQ(status.panel2, "");
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(pointer().flag3(), 0);
}

TEST_F(CanvasPointerTest, AddNodeFromTheRootMenu)
{
    popupChoice = "AddNode";
    QTest::mouseMove(canvas, root());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, root());

    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(menus[0].items[1].key, "PasteBranch");
    EXPECT_EQ(menus[0].items[0].caption, "&Add Node");
    EXPECT_EQ(menus[0].items[0].key, "AddNode");
    EXPECT_EQ(menus[0].items[0].icon, edit::kAddPicture);
    EXPECT_TRUE(menus[0].items[0].enabled);
    // The menu's position is expected in the window's coordinates, hence the mapping from the
    // canvas.
    EXPECT_EQ(menus[0].ownerPoint, canvas->mapTo(&window, root()));

    EXPECT_EQ(children(doc, 0, 0), 3);
    EXPECT_EQ(undoPoints, 1);
    EXPECT_EQ(drawnInMode(RenderMode::EditView), 1);
    EXPECT_EQ(view.capText().upperBound(), 3);
    // Choosing an item clears the marker and the status, whereas a dismissed menu with the pointer
    // still on the root keeps them.
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(status.panel1, "OK");
    EXPECT_EQ(status.panel2, "");
}

TEST_F(CanvasPointerTest, DismissedRootMenuKeepsMarkerAndStatus)
{
    const DiagramDocument before = doc;
    QTest::mouseMove(canvas, root());
    // What remains after the menu closes depends on where the cursor then is, so it is placed
    // explicitly.
    QCursor::setPos(canvas->mapToGlobal(root()));  // Escape with the pointer still on the root
    QTest::mouseClick(canvas, Qt::LeftButton, {}, root());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(status.panel1, "SEL");
    EXPECT_EQ(status.panel2, "Click here to add a node");
    EXPECT_EQ(doc, before);
    EXPECT_EQ(undoPoints, 0);
    EXPECT_EQ(drawn.count(), 0);
}

TEST_F(CanvasPointerTest, TheMarkerGoesOnceThePointerHasLeftTheRoot)
{
    // The menu dismissed by a click elsewhere, or by Escape after the pointer moved on: the
    // canvas saw no move while the menu held the pointer.
    QPoint away;
    // `away` is captured by reference, so the one callback serves every pass of the loop. It runs
    // while the menu counts as open, and the empty `popupChoice` then dismisses the menu.
    whilePopupShows = [&] { QCursor::setPos(canvas->mapToGlobal(away)); };
    // In turn: the canvas outside the diagram, a spot over a caption editor, and a point to the
    // left of the canvas.
    for (const QPoint to : {QPoint(900, 900), caption("1S")->geometry().center(), QPoint(-50, 40)}) {
        SCOPED_TRACE(std::to_string(to.x()) + "," + std::to_string(to.y()));
        away = to;
        QTest::mouseMove(canvas, root());
        ASSERT_TRUE(marker()->isVisible());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, root());
        EXPECT_FALSE(marker()->isVisible());
        EXPECT_EQ(status.panel1, "OK");
    }

    // Leaving the canvas without a menu takes the marker away too.
    whilePopupShows = nullptr;
    QTest::mouseMove(canvas, root());
    ASSERT_TRUE(marker()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas, &leave);
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(status.panel1, "OK");
}

TEST_F(CanvasPointerTest, TheRealPopupAddsANode)
{
    // Makes the fixture run the menu's own popup instead of looking up `popupChoice`.
    realPopup = true;
    // The popup runs its own event loop; choose its item from a timer, and close it when the
    // deadline passes so that a broken test fails instead of hanging.
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    bool chose = false;
    // Runs inside the popup's event loop, while the mouseClick below has not yet returned. Until
    // the menu is up there is no active popup, and the tick does nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (popup && !popup->actions().isEmpty()) {
            EXPECT_FALSE(popup->actions().first()->icon().isNull()) << "the add picture";
            // Return triggers the active action, so the first one is made active before the key is
            // sent.
            popup->setActiveAction(popup->actions().first());
            QTest::keyClick(popup, Qt::Key_Return);
            chose = true;
        } else if (clock.elapsed() > 5000 && popup) {
            popup->close();
        }
    });
    // Must be started before the click, which blocks until the popup closes.
    poll.start(20);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, root());
    poll.stop();
    EXPECT_TRUE(chose);
    EXPECT_EQ(children(doc, 0, 0), 3);
    EXPECT_EQ(undoPoints, 1);
}

TEST_F(CanvasPointerTest, AddNodeOnAFullTableReportsAndChangesNothing)
{
    // Top-level nodes with their dummy chains up to the limit: one more top-level branch
    // (three nodes) does not fit.
    const int branches = (kMaxNodes - 1) / 3;
    // Nodes are stored level by level and numbered from 1, so the parent of branch b is 0 at the
    // top, b one level down and branches + b below that. With a limit of 32,767 there are 10,922
    // branches and 32,766 nodes, which leaves room for one node where three are needed.
    doc.nodes.clear();
    for (int level = 0; level < 3; ++level)
        for (int b = 1; b <= branches; ++b)
            doc.nodes.push_back({level == 0 ? 0 : (level - 1) * branches + b, "", "",
                                 ProbabilityKind::Decimal, "", level > 0});
    const DiagramDocument before = doc;
    popupChoice = "AddNode";
    // Called directly in twips, since the editors have not been redrawn for the replaced nodes.
    pointer().pointerPressed(QPointF(nodeX(doc, 0), nodeY(doc, 0)));

    ASSERT_EQ(problems.reports.size(), 1u);
    EXPECT_EQ(problems.reports[0].kind, ProblemKind::Foreseen);
    EXPECT_EQ(problems.reports[0].number, kNodeLimitProblem);
    EXPECT_EQ(problems.reports[0].source, "TreeEditor.addNode");
    EXPECT_EQ(doc, before);
    EXPECT_TRUE(state.docSaved);
    EXPECT_EQ(undoPoints, 0);
    EXPECT_EQ(drawn.count(), 0);
}

TEST_F(CanvasPointerTest, APressNearTheCornerDragsEvenWhereTheRootIsNear)
{
    // 70 x 70 twips: the root (2.8, 35) is within 70 twips of (45, 45), the corner within 40.
    // No labels, so no editor lies over the spot.
    doc.width = doc.height = 70;
    doc.captionStyle.hidden = doc.probabilityStyle.hidden = true;
    redraw();
    // Should the root's menu open after all, this choice would add a node; the empty `menus` below
    // shows that it did not.
    popupChoice = "AddNode";
    // Pixel 3 is 45 twips, which leaves about 43 to the root and 35 to the corner. Both are in
    // reach, and the corner has to win.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pointer().flag3(), 1);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pointer().flag3(), 0);
}

TEST_F(CanvasPointerTest, DragResizesWithPreviewsAndRecordsOnRelease)
{
    // From pixel 500 to 510 across and 505 down. The document takes the new size during the move,
    // before any release.
    drag(corner(), QPoint(510, 505));
    EXPECT_EQ(pointer().flag3(), 1);
    EXPECT_EQ(doc.width, 510 * 15);
    EXPECT_EQ(doc.height, 505 * 15);
    EXPECT_EQ(status.panel1, "SEL");
    EXPECT_EQ(status.panel2, "Diagram Size: 510x505");
    EXPECT_EQ(drawn.count(), 0) << "10 pixels are not yet worth a preview";

    QTest::mouseMove(canvas, QPoint(521, 505));  // 21 pixels in all
    EXPECT_EQ(drawnInMode(RenderMode::ResizePreview), 1);
    // Only 9 pixels on from the preview at 521, though 30 from where the drag began.
    QTest::mouseMove(canvas, QPoint(530, 505));  // counted afresh after the preview
    EXPECT_EQ(drawnInMode(RenderMode::ResizePreview), 1);
    EXPECT_EQ(undoPoints, 0);

    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(530, 505));
    EXPECT_EQ(pointer().flag3(), 0);
    EXPECT_EQ(undoPoints, 1);
    // The release ends with a full drawing, which also brings back the editors.
    EXPECT_EQ(drawn.last().at(0).value<RenderMode>(), RenderMode::EditView);
    EXPECT_EQ(doc.width, 530 * 15);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(view.capText().upperBound(), 2) << "editors back";
}

TEST_F(CanvasPointerTest, AResizeIsAnUnsavedChangeAndAClickOnTheGripIsNot)
{
    state.docSaved = true;
    // Press and release at one point: the size stays as it was, so the document must still count
    // as saved.
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner());
    EXPECT_TRUE(state.docSaved);

    drag(corner(), QPoint(540, 520));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(540, 520));
    EXPECT_FALSE(state.docSaved) << "closing now must ask before the new size is lost";
}

TEST_F(CanvasPointerTest, DragIgnoresTheDeadZoneAndTheCanvasRightEdge)
{
    drag(corner(), QPoint(600, 600));
    ASSERT_EQ(doc.width, 9000);
    // An ignored move must leave the status line alone too, so the number of calls is compared as
    // well as the size.
    const std::size_t calls = status.calls.size();

    // The drag stands at 9000 x 9000, so this is 1.5 twips off across and 2 off down.
    pointer().pointerMoved(QPointF(9001.5, 8998));  // within 2 twips both ways
    const double canvasWidth = PicCanvas::kSize * 15;
    // 19 twips from the canvas's right edge is ignored, and so is a point beyond it; the move to
    // exactly 20 twips further down is taken.
    pointer().pointerMoved(QPointF(canvasWidth - 19, 7000));
    pointer().pointerMoved(QPointF(canvasWidth + 300, 7000));
    EXPECT_EQ(doc.width, 9000);
    EXPECT_EQ(doc.height, 9000);
    EXPECT_EQ(status.calls.size(), calls);

    pointer().pointerMoved(QPointF(canvasWidth - 20, 7000));
    EXPECT_EQ(doc.width, canvasWidth - 20);
    EXPECT_EQ(doc.height, 7000);
}

TEST_F(CanvasPointerTest, DragBelowTheFloorKeepsTheSizeButShowsThePointer)
{
    drag(corner(), QPoint(100, 100));
    // 30 pixels are 450 twips, too small to be taken, so the 1500 reached at 100 pixels stays
    // while the status line reports the pointer's 30x30.
    QTest::mouseMove(canvas, QPoint(30, 30));

    EXPECT_EQ(doc.width, 1500);
    EXPECT_EQ(doc.height, 1500);
    EXPECT_EQ(status.panel2, "Diagram Size: 30x30");
    // Width and height are judged separately: 200 pixels give a height of 3000 although the width
    // is still refused.
    QTest::mouseMove(canvas, QPoint(30, 200));
    EXPECT_EQ(doc.width, 1500);
    EXPECT_EQ(doc.height, 3000);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(30, 200));
}

TEST_F(CanvasPointerTest, APressInPrintViewOnlyLeavesIt)
{
    for (const QPoint at : {root(), corner(), QPoint(900, 900)}) {
        // The drawing and the menu item's tick are separate states, so both are set; the press has
        // to undo both.
        redraw(RenderMode::PrintView);
        menu.menubarItemStateSet("mnuViewPrint", true);
        ASSERT_TRUE(view.inViewPrint());
        popupChoice = "AddNode";
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        EXPECT_FALSE(view.inViewPrint());
        EXPECT_FALSE(menu.menubarItemStateGet("mnuViewPrint"));
        // That single redraw is all the press may do: no menu at the root, no drag at the corner,
        // and no undo point at the release.
        EXPECT_EQ(drawn.count(), 1);
        EXPECT_EQ(pointer().flag3(), 0);
        EXPECT_TRUE(menus.empty());
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        EXPECT_EQ(undoPoints, 0);
    }
}

TEST_F(CanvasPointerTest, MenuButtonShowsOverAnEditorAndHidesOverTheBareCanvas)
{
    QWidget *editor = caption("1S");
    ASSERT_NE(editor, nullptr);
    auto *button = editor->findChild<QLabel *>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    // Sent to the editor's text box, as the canvas gets no moves of its own under an editor.
    QTest::mouseMove(box(editor), QPoint(3, 3));
    EXPECT_TRUE(button->isVisible()) << "MouseOver shows it, and the canvas does not hide it again";
    // The button has to outlast the move from the text box onto it, or it could not be clicked.
    QTest::mouseMove(button, QPoint(2, 2));
    EXPECT_TRUE(button->isVisible());
    QTest::mouseMove(canvas, QPoint(900, 900));
    EXPECT_FALSE(button->isVisible());
}

TEST_F(CanvasPointerTest, NoNodesNoReaction)
{
    doc.nodes.clear();
    // Drops what SetUp's own moves and drawing may have reported, so that any entry left comes
    // from the move below.
    status.calls.clear();
    // The same spot shows the marker when the diagram has nodes.
    pointer().pointerMoved(QPointF(nodeX(doc, 0), nodeY(doc, 0)));
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_TRUE(status.calls.empty());
}

}  // namespace
}  // namespace zkr::test
