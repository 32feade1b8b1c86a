// Typing into the caption editors: the caption stored at once, the editor refitted, and one
// undo point when an editor is left after a real change.
#include "edit_fixture.h"

#include <QLineEdit>
#include "diagrams.h"

#include "view/control_array.h"

#include "core/render/geometry.h"

#include <QFontMetrics>

namespace zkr::test {
namespace {

using CaptionEditingTest = EditFixture;

// A spinner's first caption typed long: once the editor is left for the canvas the labels are
// laid out again, and the level branch's fraction stands clear of the caption.
TEST_F(CaptionEditingTest, ALongerCaptionMovesTheLabelsItWouldHideOnceTheEditorIsLeft)
{
    doc = test::spinnerTwice();
    redraw();
    const ControlArray &labels = view.probText();
    auto labelRect = [&](const char *tag) { return labels.slot(labels.slotOfTag(tag)).rect; };
    clickInto(caption("2S"));
    QTest::keyClicks(focusedBox(), " on the first spin");
    const QRect grown = caption("2S")->geometry();
    // Node 8 is the middle branch after Blue, the level branch.
    ASSERT_TRUE(grown.intersects(labelRect("8T").united(labelRect("8B")))) << "the long caption covers it now";
    QTest::keyClick(focusedBox(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawn.count(), 0) << "typing on in the next editor is not interrupted";

    clickBareCanvas();
    QCoreApplication::processEvents();
    EXPECT_EQ(drawn.count(), 1) << "laid out again";
    const QRect caption = view.capText().slot(view.capText().slotOfTag("2S")).rect;
    EXPECT_FALSE(caption.adjusted(-1, -1, 1, 1).intersects(labelRect("8T").united(labelRect("8B"))));
    EXPECT_EQ(doc.node(2).caption, "Blue on the first spin");
}

TEST_F(CaptionEditingTest, TypingStoresAtOnceAndRefitsAroundTheText)
{
    QWidget *editor = caption("1S");
    clickInto(editor);
    QTest::keyClicks(focusedBox(), "Heads");
    EXPECT_EQ(doc.node(1).caption, "Heads");
    EXPECT_EQ(undoPoints, 0);
    EXPECT_TRUE(state.docSaved);
    EXPECT_EQ(drawn.count(), 0) << "typing never redraws";

    const QFont font = controlProperty(editor, "Font").value<QFont>();
    QImage measure(1, 1, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(editor->width(), QFontMetrics(font, &measure).horizontalAdvance("HeadsM"))
        << "border and button included, as the redraw sizes it";
    const double centre = (editor->x() + editor->width() / 2.0) * 15;
    EXPECT_NEAR(centre, nodeX(doc, 1), 15) << "centred on its node";
    EXPECT_EQ(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()), true);

    clickBareCanvas();
    EXPECT_EQ(undoPoints, 1);
    EXPECT_FALSE(state.docSaved);
}

TEST_F(CaptionEditingTest, TheEditorStaysWhereTheNextRedrawPutsIt)
{
    for (const char *typed : {"Heads", "A much longer caption", "x"}) {
        SCOPED_TRACE(typed);
        doc.node(1).caption.clear();
        redraw();
        clickInto(caption("1S"));
        QTest::keyClicks(focusedBox(), typed);
        const QRect whileTyping = caption("1S")->geometry();
        redraw();
        EXPECT_EQ(caption("1S")->geometry(), whileTyping);
        clickBareCanvas();
    }
    // Erased to nothing, it is as wide as an empty editor again, which is wider than "x" is.
    doc.node(1).caption = "x";
    redraw();
    const int withX = caption("1S")->width();
    clickInto(caption("1S"));
    QTest::keyClick(focusedBox(), Qt::Key_End);
    QTest::keyClick(focusedBox(), Qt::Key_Backspace);
    ASSERT_EQ(doc.node(1).caption, "");
    const QRect whileTyping = caption("1S")->geometry();
    EXPECT_GT(whileTyping.width(), withX);
    redraw();
    EXPECT_EQ(caption("1S")->geometry(), whileTyping);
}

// Zoomed out, the editor a caption is typed into is as wide as the redraw makes it, and its
// font, smaller than the document's at the zoom, leaves the text whole, first letter to last.
TEST_F(CaptionEditingTest, ZoomedOutTheTypedCaptionStaysWholeAndInPlace)
{
    for (const double factor : {0.5, 0.67, 0.25}) {
        SCOPED_TRACE(factor);
        view.setZoom(ViewZoom{factor});
        doc.node(1).caption.clear();
        redraw();
        clickInto(caption("1S"));
        QTest::keyClicks(focusedBox(), "Green on the first spin");
        auto *box = qobject_cast<QLineEdit *>(focusedBox());
        ASSERT_TRUE(box);
        QCoreApplication::processEvents();
        box->repaint();
        EXPECT_EQ(box->cursorPositionAt(QPoint(0, box->height() / 2)), 0) << "not scrolled off its start";
        const QRect whileTyping = caption("1S")->geometry();
        redraw();
        EXPECT_EQ(caption("1S")->height(), whileTyping.height());
        EXPECT_NEAR(caption("1S")->width(), whileTyping.width(), 1) << "the redraw rounds the edges at the zoom";
        clickBareCanvas();
    }
}

TEST_F(CaptionEditingTest, The26thCharacterIsRefused)
{
    clickInto(caption("2S"));
    QTest::keyClicks(focusedBox(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(doc.node(2).caption, "abcdefghijklmnopqrstuvwxy");
}

TEST_F(CaptionEditingTest, LeavingWithoutARealChangeRecordsNothing)
{
    doc.node(1).caption = "A";
    redraw();
    clickInto(caption("1S"));
    clickBareCanvas();
    EXPECT_EQ(undoPoints, 0) << "in and out";

    clickInto(caption("1S"));
    // The click landed at the right end, so "x" goes after "A" and Backspace takes that same "x"
    // away.
    QTest::keyClicks(focusedBox(), "x");
    QTest::keyClick(focusedBox(), Qt::Key_Backspace);
    clickBareCanvas();
    EXPECT_EQ(undoPoints, 0) << "typed and restored";
    EXPECT_TRUE(state.docSaved);
    EXPECT_EQ(doc.node(1).caption, "A");

    clickInto(caption("1S"));
    QTest::keyClick(focusedBox(), Qt::Key_Backspace);
    QTest::keyClick(focusedBox(), Qt::Key_Tab);
    EXPECT_EQ(doc.node(1).caption, "");
    EXPECT_EQ(undoPoints, 1) << "emptied";
    EXPECT_FALSE(state.docSaved);
}

TEST_F(CaptionEditingTest, FillingTheEditorsIsNoEdit)
{
    // Node numbers shown in place of captions must not become the captions.
    state.showNodeIds = true;
    // The redraw puts "1" in the box; if that fill counted as typing, "Heads" would be
    // overwritten.
    doc.node(1).caption = "Heads";
    redraw();
    EXPECT_EQ(text(caption("1S")), "1");
    EXPECT_EQ(doc.node(1).caption, "Heads");
}

}  // namespace
}  // namespace zkr::test
