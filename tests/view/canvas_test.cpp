// Widget tests of the edit view: diagDraw on picCanvas, the painted label slots and the live
// editor controls.
#include "diagrams.h"

#include "view/control_properties.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "core/render/diagram_renderer.h"
#include "core/render/qt_style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <map>
#include <utility>
#include <vector>

namespace zkr {
namespace {

// Plays both parts of the canvas's host and keeps what it is told in order of arrival, so a test
// can compare whole sequences of statuses and errors.
struct Recorder : StatusLine, ProblemReporter {
    std::vector<std::pair<int, std::string>> statuses;
    std::vector<std::pair<int, std::string>> errors;  // number, source
    void statusHandler(std::int32_t code, const std::string &m) override { statuses.emplace_back(code, m); }
    std::int16_t reportError(ProblemKind kind, std::int32_t n, const std::string &, const std::string &src) override
    {
        // Checked in the recorder itself, so a report of another kind fails whichever test is
        // running.
        EXPECT_EQ(kind, ProblemKind::Unexpected);
        errors.emplace_back(n, src);
        return 0;
    }
};

// The view keeps pointers to doc, state and host, so a test edits doc directly and calls diagDraw
// to see the effect. Member order matters: the view is declared last, so it is built after what it
// points to and destroyed before it.
class CanvasTest : public ::testing::Test {
protected:
    DiagramDocument doc = test::defaultDiagram();
    AppState state;
    Recorder host;
    QWidget window;
    // Owned by window as its Qt parent and deleted with it, so no test may delete it.
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{&host, &host},
                       captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window, and the tests that type or press Tab depend on
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString tag(QWidget *w) const { return controlProperty(w, "Tag").toString(); }
    QString text(QWidget *w) const { return controlProperty(w, "Text").toString(); }
};

TEST_F(CanvasTest, TemplatesCarryTheirSettingsAndStayHidden)
{
    // Element 0 of each array is the template; the labels of a drawing use indexes from 1.
    QWidget *cap = view.capText().element(0), *prob = view.probText().element(0);
    ASSERT_TRUE(cap && prob);
    EXPECT_FALSE(cap->isVisible());
    // At 15 twips per pixel, 915 / 15 = 61 and 255 / 15 = 17.
    EXPECT_EQ(cap->size(), QSize(61, 17)) << "915 x 255 twips";
    EXPECT_EQ(controlProperty(cap, "MaxLength").toInt(), 25);
    EXPECT_EQ(controlProperty(cap, "ButtonWidth").toInt(), 250);
    EXPECT_EQ(controlProperty(cap, "InnerWidth").toInt(), 855);
    EXPECT_EQ(controlProperty(cap, "BorderStyle").toInt(), 3);
    EXPECT_EQ(controlProperty(cap, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(controlProperty(prob, "MaxLength").toInt(), 12);
    EXPECT_EQ(controlProperty(prob, "BorderStyle").toInt(), 2);
    EXPECT_EQ(controlProperty(prob, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(prob->size(), QSize(57, 17)) << "855 x 255 twips";
}

TEST_F(CanvasTest, EditViewOfTheDefaultDocument)
{
    doc.captionStyle.bordered = true;
    doc.invertHorizontally = true;
    view.diagDraw(RenderMode::EditView);
    // The default document has two real nodes, so the slots run from 1 to 2. A tag is the node's
    // number and a letter: S for the caption, M for a decimal probability, T and B for the two
    // labels of a fraction.
    ASSERT_EQ(view.capText().upperBound(), 2);
    ASSERT_EQ(view.probText().upperBound(), 2);
    EXPECT_TRUE(view.slotOfTag(view.capText(), "1S"));
    EXPECT_TRUE(view.slotOfTag(view.capText(), "2S"));
    EXPECT_TRUE(view.slotOfTag(view.probText(), "1M"));
    EXPECT_FALSE(view.slotOfTag(view.capText(), "3S")) << "no labels for dummies";
    for (int i = 1; i <= 2; ++i) {
        const LabelSlot &s = view.capText().slot(i);
        EXPECT_TRUE(s.visible);
        EXPECT_EQ(s.text, "");
        EXPECT_EQ(s.alignment, 2);
        EXPECT_EQ(view.capText().property(i, "MaxLength").toInt(), 25) << "inherited from the template";
        EXPECT_EQ(view.capText().element(i), nullptr) << "painted, no control";
    }
    // Mirrored: node 1 at x = 7500 - 2400 = 5100 twips = 340 px, centred on it.
    QWidget *e1 = view.editorByTag(view.capText(), "1S");
    // The same slot had no control a moment ago; asking for its editor by tag is what brings one
    // to life.
    ASSERT_TRUE(e1);
    EXPECT_TRUE(e1->isVisible());
    EXPECT_EQ(tag(e1), "1S");
    EXPECT_EQ(controlProperty(e1, "Alignment").toInt(), 2);
    // Half the width is added as a real number and one pixel is allowed, because a label of odd
    // width can't be centred exactly.
    EXPECT_NEAR(e1->x() + e1->width() / 2.0, 340, 1);
    // The editor covers exactly the rectangle of the painted slot, found again through indexOf.
    EXPECT_EQ(e1->geometry(), view.capText().slot(view.capText().indexOf(e1)).rect);

    const std::vector<std::pair<int, std::string>> expected = {
        {StatusClr, "Clearing canvas..."}, {StatusDrw, "Rendering tree diagram. Please wait..."}, {StatusOk, ""}};
    EXPECT_EQ(host.statuses, expected);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(view.drawingCompleted());
    // The mask drops the alpha byte of pixel(), leaving black as 0. The picture is 7500 / 15 = 500
    // px wide, so mirroring puts the root 20 px from its right edge.
    EXPECT_EQ(canvas->image().pixel(480, 250) & 0xFFFFFF, 0u) << "root dot, mirrored";
}

TEST_F(CanvasTest, InViewPrintFollowsTheMode)
{
    EXPECT_FALSE(view.inViewPrint());
    view.diagDraw(RenderMode::PrintView);
    EXPECT_TRUE(view.inViewPrint());
    // An upper bound of 0 means that only the template is left.
    EXPECT_EQ(view.capText().upperBound(), 0) << "print view has no editors";
    EXPECT_EQ(view.probText().upperBound(), 0);
    view.diagDraw(RenderMode::EditView);
    EXPECT_FALSE(view.inViewPrint());
    // Print view is drawn once more so that the flag is set again; otherwise the check after
    // ResizePreview would pass on the value left by the edit view.
    view.diagDraw(RenderMode::PrintView);
    view.diagDraw(RenderMode::ResizePreview);
    EXPECT_FALSE(view.inViewPrint());
}

TEST_F(CanvasTest, GuidelinesFollowTheSetting)
{
    // Each setting is followed by a redraw before the pixel is read. The chosen point is grey with
    // the guideline on it and plain white without.
    view.setGuidelines(true);
    view.diagDraw(RenderMode::EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(194, 194, 194));
    view.setGuidelines(false);
    view.diagDraw(RenderMode::EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(255, 255, 255));
}

// The line edit inside an editor is what takes keys and focus, not the editor itself. The result
// is null if there is no editor or no line edit in it.
QWidget *box(QWidget *editor)
{
    return editor ? editor->findChild<QLineEdit *>() : nullptr;
}

int liveCount(DiagramCanvas &view)
{
    return int(view.capText().liveIndexes().size() + view.probText().liveIndexes().size());
}

// What the canvas shows at a rectangle of picCanvas, as the screen has it.
QImage shown(QWidget &window, PicCanvas *canvas, const QRect &rect)
{
    // Pending paints are let through first, or the grab could show an outdated picture. The
    // rectangle is then moved from canvas to window coordinates, as grabWindow counts from the
    // window's corner, and the format is fixed so that two grabs can be compared.
    QApplication::processEvents();
    const QPoint at = canvas->mapTo(&window, rect.topLeft());
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(CanvasTest, LiveEditorsExistOnlyWhereAsked)
{
    doc = test::binaryTree(5);
    view.diagDraw(RenderMode::EditView);
    // Five levels hold 2 + 4 + 8 + 16 + 32 = 62 nodes. Each has one caption and a fraction of two
    // labels, hence 124.
    EXPECT_EQ(view.capText().upperBound(), 62);
    EXPECT_EQ(view.probText().upperBound(), 124) << "fractions have two labels";
    EXPECT_EQ(liveCount(view), 0);
    // Direct children only, so the parts inside an editor don't count. What exists already is in
    // this number, and the bound further down is that plus four controls for each array.
    const int controlsBefore = int(canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());

    // Asking for editor after editor keeps a few controls, whatever the number of labels.
    for (int i = 1; i <= view.capText().upperBound(); ++i)
        ASSERT_TRUE(view.liveEditor({&view.capText(), i}));
    for (int i = 1; i <= view.probText().upperBound(); ++i)
        ASSERT_TRUE(view.liveEditor({&view.probText(), i}));
    EXPECT_LE(view.capText().liveIndexes().size(), 4u);
    EXPECT_LE(view.probText().liveIndexes().size(), 4u);
    EXPECT_LE(canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), std::size_t(controlsBefore + 8));
    // The editor asked for last must still be live and carry its own slot's tag, although its
    // control may have served other slots before.
    QWidget *last = view.probText().element(view.probText().upperBound());
    ASSERT_TRUE(last);
    EXPECT_EQ(tag(last), view.probText().slot(view.probText().upperBound()).tag);

    view.diagDraw(RenderMode::EditView);
    EXPECT_EQ(liveCount(view), 0) << "a redraw ends every live editor";
    // The control is hidden by the redraw but not deleted, so the pointer may still be used here.
    EXPECT_FALSE(last->isVisible());
}

TEST_F(CanvasTest, EventsComeOnlyFromEditorsBoundToASlot)
{
    doc = test::coinToss();
    view.diagDraw(RenderMode::EditView);
    // The spy starts before the editor is made, so it would also catch an event raised while the
    // slot's text is being filled in.
    QSignalSpy events(&view.capText(), &ControlArray::elementEvent);
    QWidget *heads = view.editorByTag(view.capText(), "3S");
    ASSERT_TRUE(heads);
    EXPECT_EQ(text(heads), "Heads");
    EXPECT_EQ(events.count(), 0) << "filling a live editor is no event";
    setControlProperty(heads, "Text", "x");
    ASSERT_EQ(events.count(), 1);
    // The first argument of the event is the slot's index, the second the kind of event.
    EXPECT_EQ(events.last().at(0).toInt(), view.capText().slotOfTag("3S"));
    EXPECT_EQ(events.last().at(1).value<EditorEvent>(), EditorEvent::Change);

    // Handing back stores the editor's text in the slot and unbinds the control. The control lives
    // on as a spare, so the text set on it below must reach no handler.
    view.capText().handBack(view.capText().indexOf(heads));
    EXPECT_EQ(view.capText().slot(view.capText().slotOfTag("3S")).text, "x") << "the slot keeps the text";
    events.clear();
    setControlProperty(heads, "Text", "spare");
    EXPECT_EQ(events.count(), 0) << "a handed-back control raises nothing";
}

// The looks a label can have: every label of each is painted exactly as its live editor
// shows it, so nothing moves when the editor takes its place.
struct LookCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::function<void(DiagramDocument &, AppState &)> set;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in LookCase's namespace.
// Without it a failing case is printed as raw bytes.
void PrintTo(const LookCase &look, std::ostream *out)
{
    *out << look.name;
}

class PaintedLabelTest : public CanvasTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PaintedLabelTest, IsPixelIdenticalToItsLiveEditor)
{
    doc = test::coinToss();
    // A fraction with numerator 0 is put in so that this kind of label is compared too. The look
    // is applied after it and can change both document and state.
    test::setFraction(doc.node(8), "0", "3");
    GetParam().set(doc, state);
    // The comparison is made on screen grabs, so the window must be large enough to show the
    // labels.
    window.resize(560, 560);
    window.show();
    view.diagDraw(RenderMode::EditView);
    // With no slots the loop would compare nothing and the test would pass.
    ASSERT_GT(view.slotOrder().size(), 0u);
    for (const SlotRef &ref : view.slotOrder()) {
        // A copy, not a reference: the rectangle has to stay the one first painted while the slot
        // goes live, is widened and is handed back.
        const LabelSlot s = ref.array->slot(ref.index);
        SCOPED_TRACE(s.tag.toStdString());
        const QImage painted = shown(window, canvas, s.rect);
        QWidget *editor = view.liveEditor(ref);
        ASSERT_TRUE(editor);
        ASSERT_EQ(editor->geometry(), s.rect);
        EXPECT_EQ(shown(window, canvas, s.rect), painted) << "live";
        // Only captions have the menu button. It makes the editor wider, so the grab is still
        // limited to the label's own rectangle.
        if (ref.array == &view.capText()) {
            // Hovered: the menu button widens the editor; the label's own part stays.
            invokeControlMethod(editor, "MenuShow");
            EXPECT_GT(editor->width(), s.rect.width());
            EXPECT_EQ(shown(window, canvas, s.rect), painted) << "with the menu button";
        }
        // Each editor is handed back before the next label is grabbed, so a live neighbour can't
        // affect the next comparison.
        ref.array->handBack(ref.index);
        EXPECT_EQ(shown(window, canvas, s.rect), painted) << "handed back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PaintedLabelTest,
    ::testing::Values(
        LookCase{"Plain", [](DiagramDocument &, AppState &) {}},
        LookCase{"BorderedAndBold",
                 [](DiagramDocument &d, AppState &) {
                     d.captionStyle.bordered = true;
                     d.probabilityStyle.bordered = true;
                     d.captionStyle.font.bold = true;
                     d.probabilityStyle.font.italic = true;
                 }},
        LookCase{"ColouredLargeFonts",
                 [](DiagramDocument &d, AppState &) {
                     d.captionStyle.font.size = 14;
                     d.captionStyle.colour = 0x0000FF;
                     d.probabilityStyle.font.size = 11;
                     d.probabilityStyle.colour = 0x008000;
                 }},
        LookCase{"Mirrored", [](DiagramDocument &d, AppState &) { d.invertHorizontally = true; }},
        LookCase{"NodeNumbers", [](DiagramDocument &, AppState &s) { s.showNodeIds = true; }}),
    [](const ::testing::TestParamInfo<LookCase> &info) { return std::string(info.param.name); });

// The captions and the probabilities are loaded in turn; each slot keeps its own style's font.
TEST_F(CanvasTest, EverySlotHasTheFontOfItsLabelsStyle)
{
    doc = test::binaryTree(3);
    // The two fonts differ in family, size, weight and slant, so a slot that kept the font of the
    // label loaded before it can't pass.
    doc.captionStyle.font = {"Verdana", 14, true, false, false, false, 700};
    doc.probabilityStyle.font = {"Times New Roman", 11, false, true, false, false, 400};
    window.resize(560, 560);
    view.diagDraw(RenderMode::EditView);
    const QFont caption = toQFont(doc.captionStyle.font);
    const QFont probability = toQFont(doc.probabilityStyle.font);
    int captions = 0, probabilities = 0;
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot &s = ref.array->slot(ref.index);
        const bool isCaption = ref.array == &view.capText();
        EXPECT_EQ(s.font, isCaption ? caption : probability) << s.tag.toStdString();
        ++(isCaption ? captions : probabilities);
    }
    // One caption for each node, but at least one probability label, since a fraction has two.
    EXPECT_EQ(captions, doc.nodeCount());
    EXPECT_GE(probabilities, doc.nodeCount());
}

TEST_F(CanvasTest, TextTypedIntoALiveEditorStaysPaintedWhenItIsHandedBack)
{
    doc = test::coinToss();
    window.resize(560, 560);
    view.diagDraw(RenderMode::EditView);
    QWidget *editor = view.focusSlot(view.slotOfTag(view.capText(), "4S"));
    ASSERT_TRUE(editor);
    // End puts the caret behind "Tails", so the typed character gives "Tails!" and not a change
    // elsewhere in the word.
    QTest::keyClick(box(editor), Qt::Key_End);
    QTest::keyClicks(box(editor), "!");
    editor->resize(editor->width() + 12, editor->height());  // as a handler refits it
    box(editor)->clearFocus();
    // Taken while the widened editor is still there. The slot has to take over this rectangle, not
    // return to the one it was drawn with.
    const QRect place = editor->geometry();
    // Twelve pixels more on either side are compared, so remains of the editor or a caption
    // painted in another place would show.
    const QImage live = shown(window, canvas, place.adjusted(-12, 0, 12, 0));
    QApplication::processEvents();  // the editor is handed back once it has no focus
    EXPECT_EQ(liveCount(view), 0);
    const LabelSlot &s = view.capText().slot(view.capText().slotOfTag("4S"));
    EXPECT_EQ(s.text, "Tails!");
    EXPECT_EQ(s.rect, place);
    EXPECT_EQ(shown(window, canvas, place.adjusted(-12, 0, 12, 0)), live);
}

TEST_F(CanvasTest, TabGoesThroughEveryLabelInTheOrderTheTreeIsRead)
{
    // Nodes 1 and 2 with two children each (3, 4 under 1); node 3 a fraction. The renderer
    // draws from the last node of the deepest level upwards; Tab reads from the top branch
    // down, each probability before its caption, depth first.
    doc = test::binaryTree(2);
    // The tree comes with fractions, so all six nodes are made decimals first. Only node 3 then
    // has the labels T and B; the others have M.
    for (int i = 1; i <= 6; ++i) {
        doc.node(i).kind = ProbabilityKind::Decimal;
        doc.node(i).value = "0.5";
        doc.node(i).denominator.clear();
    }
    test::setFraction(doc.node(3), "1", "3");
    window.resize(560, 560);
    view.diagDraw(RenderMode::EditView);
    // Thirteen stops: six captions, five decimals and the two labels of node 3's fraction.
    const QStringList order = {"1M", "1S", "3T", "3B", "3S", "4M", "4S",
                               "2M", "2S", "5M", "5S", "6M", "6S"};
    // Focus is in the line edit, whose parent is the editor that carries the tag. Without a
    // focused widget the answer is empty, which fails the comparison instead of crashing.
    auto focusedTag = [] {
        QWidget *w = QApplication::focusWidget();
        return w ? controlProperty(w->parentWidget(), "Tag").toString() : QString();
    };
    ASSERT_TRUE(view.focusSlot(view.readingOrder().front()));
    QStringList forward{focusedTag()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedTag();
    }
    EXPECT_EQ(forward, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedTag(), "1M") << "round to the first";
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, so both forms are
    // tried, one step each.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedTag(), "6S") << "Shift+Tab goes back";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedTag(), "6M");
    // Editors that lost the focus are handed back when events are processed, so the count is taken
    // after that.
    QApplication::processEvents();
    EXPECT_LE(liveCount(view), 2) << "the editors left behind are handed back";
}

TEST_F(CanvasTest, HoverGivesAPaintedCaptionItsMenuButton)
{
    doc = test::coinToss();
    window.resize(560, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view.diagDraw(RenderMode::EditView);
    const int heads = view.capText().slotOfTag("1S");
    const QRect place = view.capText().slot(heads).rect;
    // The pointer is first put well away from the label, so the next move really enters it.
    QTest::mouseMove(canvas, QPoint(400, 540));
    QTest::mouseMove(canvas, place.center());
    // element() only looks up and creates nothing, so a control here was made by the mouse move.
    QWidget *editor = view.capText().element(heads);
    ASSERT_TRUE(editor) << "the label under the pointer is live";
    // MouseOver reaches a handler only through the array; this one shows the button as the
    // caption handler does.
    auto *label = editor->findChild<QWidget *>("Label1");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->isVisible()) << "shown by the handler, not by the canvas";
    // The spy is set up once the label is live; the further moves, one of them onto the line edit
    // itself, have to raise MouseOver.
    QSignalSpy events(&view.capText(), &ControlArray::elementEvent);
    QTest::mouseMove(canvas, place.center() + QPoint(1, 0));
    QTest::mouseMove(box(editor), box(editor)->rect().center());
    ASSERT_GE(events.count(), 1);
    EXPECT_EQ(events.last().at(1).value<EditorEvent>(), EditorEvent::MouseOver);
    invokeControlMethod(editor, "MenuShow");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(static_cast<QLabel *>(label)->text(), QString::fromUtf8("\u00bb"));

    // Leaving the label doesn't remove the editor on the spot; events are processed before the
    // slot is checked for having no control.
    QTest::mouseMove(canvas, QPoint(400, 540));
    QApplication::processEvents();
    EXPECT_EQ(view.capText().element(heads), nullptr) << "handed back once the pointer left";
}

// The "»" of a hovered caption lies over no other label, the path probability after it included.
TEST_F(CanvasTest, AHoveredCaptionsMenuButtonCoversNoLabel)
{
    doc = test::coinToss();  // leaves 7 to 14
    window.resize(560, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Set before drawing, because the boxes read below come from the render.
    view.setPathEnds(PathEnds::Fractions);
    view.diagDraw(RenderMode::EditView);
    const TwipsPerPixel tpp = view.twipsPerPixel();
    for (int leaf = 7; leaf <= 14; ++leaf) {
        const std::string tag = std::to_string(leaf) + "S";
        const int index = view.capText().slotOfTag(QString::fromStdString(tag));
        QWidget *editor = view.liveEditor({&view.capText(), index});
        ASSERT_TRUE(editor) << tag;
        invokeControlMethod(editor, "MenuShow");
        auto *button = editor->findChild<QWidget *>("Label1");
        ASSERT_TRUE(button && button->isVisible()) << tag;
        // Mapped to canvas coordinates, the ones the slot rectangles use.
        const QRect covered(button->mapTo(canvas, QPoint(0, 0)), button->size());
        const int node = view.capText().slot(index).node;
        const LabelBox end = view.pathEndBoxes().at(std::size_t(node));
        // An empty box intersects nothing, so without this guard a path probability that was not
        // drawn would count as not covered.
        ASSERT_GT(end.width(), 0) << tag;
        // The boxes are in twips and are divided into pixels without rounding, so even an overlap
        // of part of a pixel is found.
        const QRectF label(end.left / tpp.x, end.top / tpp.y, end.width() / tpp.x, end.height() / tpp.y);
        EXPECT_FALSE(QRectF(covered).intersects(label)) << tag << " covers its path probability";
        for (const SlotRef &other : view.slotOrder())
            if (!(other == SlotRef{&view.capText(), index}) && other.array->slot(other.index).visible) {
                // The caption's own slot is left out, and so are invisible ones, which the button
                // may cover.
                EXPECT_FALSE(covered.intersects(other.array->slot(other.index).rect))
                    << tag << " covers " << other.array->slot(other.index).tag.toStdString();
            }
    }
}

TEST_F(CanvasTest, APressOnAPaintedLabelPutsTheCaretWhereItWas)
{
    doc = test::coinToss();
    window.resize(560, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view.diagDraw(RenderMode::EditView);
    const int tails = view.capText().slotOfTag("2S");
    const QRect place = view.capText().slot(tails).rect;
    // A press with no move before it, as a touch or a tablet gives.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, place.center());
    QWidget *editor = view.capText().element(tails);
    ASSERT_TRUE(editor);
    auto *line = qobject_cast<QLineEdit *>(box(editor));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->hasFocus());
    // The line edit is asked which position lies under the pressed point, so the test needs no
    // font widths. The point is converted from canvas to line edit coordinates first.
    EXPECT_EQ(line->cursorPosition(), line->cursorPositionAt(line->mapFrom(canvas, place.center())));
    // "Tails" has five characters. A caret at 0 or 5 would be at an end, where it could have
    // landed without regard to the point.
    EXPECT_GT(line->cursorPosition(), 0);
    EXPECT_LT(line->cursorPosition(), 5) << "within Tails";
}

// Everything of the label slots that a handler or the user can see, in load order across both
// arrays.
std::vector<std::string> slotState(DiagramCanvas &view)
{
    // One line of text for each slot, so that a mismatch shows in the failure message which label
    // and which setting differ.
    std::vector<std::string> lines;
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot &s = ref.array->slot(ref.index);
        std::ostringstream out;
        out << ref.array->name().toStdString() << '(' << ref.index << ") " << s.tag.toStdString()
            << " '" << s.text.toStdString() << "' " << s.rect.x() << ',' << s.rect.y() << ' '
            << s.rect.width() << 'x' << s.rect.height() << ' ' << s.font.toString().toStdString()
            << ' ' << s.foreColor << ' ' << s.backColor << ' ' << s.alignment << ' ' << s.visible;
        for (const auto &[name, value] : s.extra)
            out << ' ' << name.toStdString() << '=' << value.toString().toStdString();
        lines.push_back(out.str());
    }
    return lines;
}

// The canvas under test goes through all steps, while a new one is built after each step from the
// same document and state. Anything carried over from an earlier redraw or from the user's actions
// makes the two differ.
TEST_F(CanvasTest, AReusedCanvasMatchesANewOneAfterEveryRedraw)
{
    doc = test::coinToss();
    window.resize(560, 560);
    view.diagDraw(RenderMode::EditView);

    // A null function means that the part is skipped. The last member picks what happens before
    // the edit view is drawn: nothing, a print view that reaches the screen, or a print view drawn
    // while screen updates are held.
    struct Step {
        const char *what;
        std::function<void(DiagramDocument &)> document;
        std::function<void(DiagramCanvas &)> user;  // what users and handlers did to the editors
        enum { Redraw, PrintViewFirst, HeldCopy } how = Redraw;
    };
    // The steps build on each other, as doc and view are never reset between them. Moving or
    // removing one changes the starting point of those after it; the step that brings the captions
    // back, for example, relies on the one that hid them.
    const std::vector<Step> steps = {
        {"the same document again", nullptr, nullptr},
        {"typing into live editors, one left focused", nullptr,
         [](DiagramCanvas &v) {
             QTest::keyClicks(box(v.focusSlot(v.slotOfTag(v.capText(), "3S"))), "xy");
             QTest::keyClicks(box(v.focusSlot(v.slotOfTag(v.probText(), "3T"))), "7");
         }},
        {"handlers' settings on slots and editors",
         nullptr,
         [](DiagramCanvas &v) {
             QWidget *e = v.editorByTag(v.capText(), "4S");
             setControlProperty(e, "InnerWidth", 3000);
             invokeControlMethod(e, "MenuShow");
             v.capText().setProperty(v.capText().slotOfTag("5S"), "ToolTipText", "tip");
             v.probText().setProperty(v.probText().slotOfTag("1M"), "Locked", true);
             v.editorByTag(v.probText(), "2M")->move(3, 4);
         }},
        {"a caption changed", [](DiagramDocument &d) { d.node(3).caption = "Edge"; }, nullptr},
        {"a decimal becomes a fraction: more labels, in another order",
         [](DiagramDocument &d) { test::setFraction(d.node(1), "1", "3"); }, nullptr},
        {"a numerator 0 and a long caption",
         [](DiagramDocument &d) {
             d.node(4).value = "0";
             d.node(5).caption = std::string(30, 'w');
         },
         nullptr},
        {"style: fonts, colours, borders",
         [](DiagramDocument &d) {
             d.captionStyle.font.size = 12;
             d.captionStyle.colour = 0x0000FF;
             d.probabilityStyle.font.bold = true;
             d.probabilityStyle.colour = 0x00FF00;
             d.captionStyle.bordered = true;
         },
         nullptr},
        {"mirrored and resized", [](DiagramDocument &d) {
             d.invertHorizontally = true;
             d.width = 400 * 15;
         }, nullptr},
        {"captions hidden", [](DiagramDocument &d) { d.captionStyle.hidden = true; }, nullptr},
        {"captions back, probabilities hidden",
         [](DiagramDocument &d) {
             d.captionStyle.hidden = false;
             d.probabilityStyle.hidden = true;
         },
         nullptr},
        {"a smaller tree", [](DiagramDocument &d) { d = test::defaultDiagram(); }, nullptr},
        {"a bigger tree again", [](DiagramDocument &d) { d = test::binaryTree(4); }, nullptr},
        {"the print view shown, then the edit view again", nullptr, nullptr, Step::PrintViewFirst},
        {"a copy: print view and edit view held between",
         [](DiagramDocument &d) { d.node(7).caption = "Held"; }, nullptr, Step::HeldCopy},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // The user's actions come first, on the labels of the previous drawing. The document
        // changes after that, and only the redraw brings the two together.
        if (step.user)
            step.user(view);
        if (step.document)
            step.document(doc);
        if (step.how == Step::PrintViewFirst) {
            view.diagDraw(RenderMode::PrintView);
            // Lets the print view be painted on the screen, so the edit view has to replace a
            // picture that was really shown.
            QApplication::processEvents();
        }
        if (step.how == Step::HeldCopy) {
            // The hold covers both renders and is released only after the edit view is drawn,
            // before the screen is compared.
            view.holdScreenUpdates(true);
            view.diagDraw(RenderMode::PrintView);
        }
        // Created anew in each step and after the user's actions, so typing doesn't count and only
        // events raised by the redraw are seen.
        QSignalSpy capEvents(&view.capText(), &ControlArray::elementEvent);
        QSignalSpy probEvents(&view.probText(), &ControlArray::elementEvent);
        view.diagDraw(RenderMode::EditView);
        EXPECT_EQ(capEvents.count() + probEvents.count(), 0) << "a redraw raises no events";
        if (step.how == Step::HeldCopy)
            view.holdScreenUpdates(false);
        EXPECT_EQ(liveCount(view), 0);
        // What the screen shows after the partial repaints is a complete picture.
        EXPECT_EQ(shown(window, canvas, canvas->rect().intersected(QRect(0, 0, 560, 560))),
                  canvas->image().copy(0, 0, 560, 560))
            << "the screen is up to date";

        // The window is declared before the view that draws in it, so the view is destroyed first.
        // This canvas gets empty services, which keeps its statuses out of host.
        QWidget freshWindow;
        freshWindow.resize(window.size());
        auto *freshCanvas = new PicCanvas(&freshWindow);
        DiagramCanvas fresh(freshCanvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                            probabilityEditorFactory(), TwipsPerPixel{});
        freshWindow.show();
        fresh.diagDraw(RenderMode::EditView);
        const std::vector<std::string> expected = slotState(fresh), actual = slotState(view);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(expected[i], actual[i]);
        EXPECT_EQ(freshCanvas->image(), canvas->image()) << "the same pixels";
    }
}

TEST_F(CanvasTest, AFailingStepEndsTheRenderWithAReportAndNoThrow)
{
    // The default document has six nodes, so 99 is the number of none and the render fails when it
    // needs that parent.
    doc.node(6).parent = 99;
    EXPECT_NO_THROW(view.diagDraw(RenderMode::EditView));
    // The failure has to arrive as exactly one report to the host instead of an exception leaving
    // diagDraw.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].first, 9);
    ASSERT_FALSE(host.statuses.empty());
    // A complete render ends with StatusOk; here the sequence stops at the drawing message.
    EXPECT_EQ(host.statuses.back().first, StatusDrw) << "no OK after a failure";
    EXPECT_FALSE(view.drawingCompleted()) << "the render ended before the check marks";
}

}  // namespace
}  // namespace zkr
