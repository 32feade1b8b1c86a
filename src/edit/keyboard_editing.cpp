/*
 * Runs the node and size commands on the diagram from the keyboard. Focus reports from the caption
 * and probability editors leave the last focused node in m_node and its kind of label in
 * m_onCaption; node commands read the node back through currentNode and only show a hint when
 * there is none. A command that changes the document does so first, then records an undo point,
 * redraws, and last sets the focus or the status line. Undo point and redraw are guarded
 * separately, so a failure in one does not stop the other.
 */
#include "edit/keyboard_editing.h"

#include "core/model/gap_marks.h"
#include "core/model/number_format.h"
#include "core/model/tree_queries.h"
#include "edit/caption_editing.h"
#include "edit/edit_context.h"
#include "core/base/guarded.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zkr::edit {

namespace {

constexpr double kSmallestSidePixels = 50;  // as small as a drag of the corner can make it
constexpr double kLargestSidePixels = 20000;

}  // namespace

KeyboardEditing::KeyboardEditing(EditContext &context, CaptionEditing &captions, QObject *parent)
    : QObject(parent), m_context(context), m_captions(captions)
{
    connect(&context.capText(), &ControlArray::elementEvent, this,
            [this](int index, EditorEvent event) { remember(index, true, event); });
    connect(&context.probText(), &ControlArray::elementEvent, this,
            [this](int index, EditorEvent event) { remember(index, false, event); });
}

// Only GotFocus is taken in. The loss of focus is ignored, so the node stays current after the
// focus has left its editor. An index without an element leaves the remembered node as it was.
void KeyboardEditing::remember(int index, bool caption, EditorEvent event)
{
    if (event != EditorEvent::GotFocus)
        return;
    guarded([&] {
        ControlArray &array = caption ? m_context.capText() : m_context.probText();
        if (array.element(index)) {
            m_node = array.slot(index).node;
            m_onCaption = caption;
        }
    });
}

// m_node is not cleared when its node goes away; it is checked against the table on each call
// instead, and a dummy node counts as none.
int KeyboardEditing::currentNode()
{
    const DiagramNode *node = m_node > 0 ? m_context.node(m_node) : nullptr;
    return node && !node->dummy ? m_node : 0;
}

void KeyboardEditing::noNodeChosen()
{
    guarded([&] {
        m_context.status(StatusOk, QCoreApplication::translate("zkr::KeyboardEditing",
                                                               "Choose a caption first: press Tab to reach one.")
                                       .toStdString());
    });
}

void KeyboardEditing::openNodeMenu()
{
    const int n = currentNode();
    if (n == 0)
        return noNodeChosen();
    QWidget *editor = nullptr;
    guarded([&] { editor = m_context.canvas().editorByTag(m_context.capText(), captionTag(n)); });
    if (editor)
        m_captions.openNodeMenu(editor, n);
}

void KeyboardEditing::addChild()
{
    const int n = currentNode();
    if (n == 0)
        return noNodeChosen();
    guarded([&] {
        if (m_context.state().debugMode)
            m_context.setDebugPoint("original");
    });
    // Stays false when addNode throws, so a failed step is handled like a refused one and nothing
    // is redrawn.
    bool changed = false;
    guarded([&] { changed = m_context.addNode(n); });
    int child = 0;
    guarded([&] { child = changed ? lastChild(m_context.document(), n) : 0; });
    applyAndRedraw(changed, child);
}

void KeyboardEditing::removeNode()
{
    const int n = currentNode();
    if (n == 0)
        return noNodeChosen();
    // Read before the removal, while the table still holds the node and its link to the parent.
    int parent = 0;
    guarded([&] { parent = parentOf(m_context.document(), n); });
    guarded([&] {
        if (m_context.state().debugMode)
            m_context.setDebugPoint("original");
    });
    bool changed = false;
    guarded([&] { changed = m_context.removeNode(n); });
    // A parent of 0 means a top-level node was removed. The root has no caption to focus, so the
    // first top-level node left takes its place.
    int next = parent;
    guarded([&] {
        if (next == 0 && changed)
            next = zkr::children(m_context.document(), 0, 1);
    });
    applyAndRedraw(changed, next);
}

void KeyboardEditing::addTopLevelBranch()
{
    bool changed = false;
    guarded([&] { changed = m_context.addNode(0); });
    int branch = 0;
    guarded([&] { branch = changed ? lastChild(m_context.document(), 0) : 0; });
    applyAndRedraw(changed, branch);
}

// The undo point comes after the change and so holds the new state. The focus is set last because
// drawing replaces the editors; a focusNode of 0 leaves it alone.
bool KeyboardEditing::applyAndRedraw(bool changed, int focusNode)
{
    // A refused operation (a full table) has changed nothing and has said why.
    if (!changed)
        return false;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
    m_context.focusCaption(focusNode);
    return true;
}

void KeyboardEditing::toggleGap()
{
    const int n = currentNode();
    if (n == 0)
        return noNodeChosen();
    // Copied because the redraw and the focus change below can bring new focus reports, which
    // overwrite m_onCaption.
    const bool caption = m_onCaption;
    const GapMark mark = caption ? GapCaption : GapProbability;
    bool changed = false;
    bool blank = false;
    guarded([&] {
        // The two marks are separate bits: with both set, toggling the caption clears its bit and
        // keeps the probability's.
        const unsigned gaps = m_context.document().node(n).gaps;
        blank = (gaps & mark) == 0;
        changed = m_context.writer().setGaps(n, blank ? gaps | mark : gaps & ~mark);
    });
    if (!changed)
        return;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
    if (caption)
        m_context.focusCaption(n);
    else
        focusProbability(n);
    // After the focus moved: the editors' own reports would cover it.
    guarded([&] {
        const char *what = caption ? (blank ? QT_TRANSLATE_NOOP("zkr::KeyboardEditing", "Caption left blank in the worksheet.")
                                            : QT_TRANSLATE_NOOP("zkr::KeyboardEditing", "Caption shown in the worksheet."))
                                   : (blank ? QT_TRANSLATE_NOOP("zkr::KeyboardEditing", "Probability left blank in the worksheet.")
                                            : QT_TRANSLATE_NOOP("zkr::KeyboardEditing", "Probability shown in the worksheet."));
        m_context.status(StatusOk, QCoreApplication::translate("zkr::KeyboardEditing", what).toStdString());
    });
}

// A fraction gets the focus on its numerator ("12T"), even if the denominator had it before; any
// other kind on its decimal editor ("12M").
void KeyboardEditing::focusProbability(int n)
{
    guarded([&] {
        const bool fraction = m_context.document().node(n).kind == ProbabilityKind::Fraction;
        DiagramCanvas &canvas = m_context.canvas();
        const QString tag = QString::number(n) + QLatin1Char(fraction ? 'T' : 'M');
        if (const SlotRef slot = canvas.slotOfTag(m_context.probText(), tag))
            canvas.focusSlot(slot, Qt::OtherFocusReason);
    });
}

void KeyboardEditing::resizeBy(int dxPixels, int dyPixels)
{
    // The nominal scale, not the zoomed one, so a step changes the diagram by the same amount at
    // any zoom.
    const TwipsPerPixel tpp = m_context.twipsPerPixel();
    const DiagramDocument &doc = m_context.document();
    // Rounds to whole pixels before adding the step. At 15 twips per pixel, 3007 twips is 200.47
    // pixels, so a step of 1 gives 201 pixels or 3015 twips. A step of -10 from 55 pixels stops at
    // 50.
    const auto side = [](double twips, double perPixel, int delta) {
        const double pixels = std::round(twips / perPixel) + delta;
        return std::clamp(pixels, kSmallestSidePixels, kLargestSidePixels) * perPixel;
    };
    const double width = side(doc.width, tpp.x, dxPixels);
    const double height = side(doc.height, tpp.y, dyPixels);
    // When the writer reports no change, as for a side already at its limit, no undo point is
    // recorded and nothing is redrawn.
    if (!m_context.writer().setSize(width, height))
        return;
    guarded([&] { m_context.markChanged(); });
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
    // After the drawing, which ends with "OK", so that the size stays on the line.
    guarded([&] {
        m_context.status(StatusSel,
                         QCoreApplication::translate("zkr::CanvasInteraction", "Diagram Size: ").toStdString()
                             + formatGeneralNumber(width / tpp.x) + "x" + formatGeneralNumber(height / tpp.y));
    });
}

}  // namespace zkr::edit
