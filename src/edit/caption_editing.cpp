#include "edit/caption_editing.h"
#include "core/model/gap_marks.h"
#include "core/model/real_children.h"

#include "edit/edit_context.h"
#include "core/base/guarded.h"
#include "edit/node_menu.h"
#include "core/model/number_format.h"
#include "core/model/probability.h"
#include "view/control_array.h"
#include "view/label_editor.h"
#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"
#include "core/render/geometry.h"
#include "core/render/label_measure.h"
#include "core/render/qt_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <cmath>

namespace zkr::edit {

CaptionEditing::CaptionEditing(EditContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_picTemp(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    connect(&context.capText(), &ControlArray::elementEvent, this, &CaptionEditing::handle);
}

void CaptionEditing::handle(int index, EditorEvent event)
{
    QWidget *editor = nullptr;
    int n = 0;
    guarded([&] {
        editor = index > 0 ? m_context.capText().element(index) : nullptr;
        if (editor)
            n = m_context.capText().slot(index).node;
    });
    if (!editor)
        return;
    if (event == EditorEvent::Change)
        changed(editor, n);
    else if (event == EditorEvent::GotFocus) {
        guarded([&] { m_remembered = labelEditorText(editor); });
        // The "»" button shows for the editor being typed in, as for the one under the pointer.
        guarded([&] { showLabelMenuButton(editor, true); });
    }
    else if (event == EditorEvent::LostFocus) {
        lostFocus(editor);
        bool hidden = false;
        guarded([&] {
            hidden = !editor->underMouse();
            if (hidden)
                showLabelMenuButton(editor, false);
        });
        // Without its button the control is narrower than a drawing makes it: its painted
        // label takes the drawing's width again.
        if (hidden && !m_context.canvas().isDrawing())
            guarded([&] { fit(editor, n, labelEditorText(editor)); });
    }
    else if (event == EditorEvent::MouseOver)
        guarded([&] { showLabelMenuButton(editor, true); });
    else if (event == EditorEvent::MenuClick)
        openNodeMenu(editor, n);
}

void CaptionEditing::changed(QWidget *editor, int n)
{
    // The renderer fills its editors while it draws (reused ones are already shown); that is
    // no edit.
    if (!editor->isVisible() || m_context.canvas().isDrawing())
        return;
    QString s;
    guarded([&] { s = labelEditorText(editor); });
    bool changed = false;
    guarded([&] { changed = m_context.writer().setCaption(n, s.toStdString()); });
    if (!changed)
        return;
    fit(editor, n, s);
}

void CaptionEditing::fit(QWidget *editor, int n, const QString &text)
{
    guarded([&] {
        // The whole editor, border and button included, gets the width the next redraw gives
        // it, so that it does not jump when the diagram is drawn: measured in the document's
        // font, at the zoom. The editor's own font is smaller than that font at the zoom.
        const QFontMetrics metrics(toQFont(m_context.document().captionStyle.font), &m_picTemp);
        const int width = metrics.horizontalAdvance(captionEditorSample(text));
        editor->resize(m_context.canvas().zoom().length(width), editor->height());
    });
    guarded([&] {
        // Centred on the node again, as the redraw centres it; the top stays.
        const double tppX = m_context.screenTwipsPerPixel().x;
        const double left = nodeX(m_context.document(), n, m_context.canvas().endRoom()) -
                            editor->width() * tppX / 2;
        editor->move(int(std::lround(left / tppX)), editor->y());
    });
}

void CaptionEditing::lostFocus(QWidget *editor)
{
    bool same = true;
    guarded([&] { same = labelEditorText(editor) == m_remembered; });
    if (same)
        return;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.markChanged(); });
}

void CaptionEditing::endEdit()
{
    QWidget *editor = EditContext::focusedElement(m_context.capText());
    if (!editor)
        return;
    lostFocus(editor);
    // The focus stays: leaving the editor later records only what is typed from now on.
    guarded([&] { m_remembered = labelEditorText(editor); });
}

void CaptionEditing::leaveBlank(int n, bool blank)
{
    // The node's caption and probability, and its path product when it ends a path.
    bool changed = false;
    guarded([&] {
        const bool leaf = RealChildren(m_context.document()).first(n) == 0;
        const unsigned marks = GapCaption | GapProbability | (leaf ? GapProduct : 0u);
        changed = m_context.writer().setGaps(n, blank ? marks : 0u);
    });
    if (!changed)
        return;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
}

void CaptionEditing::openNodeMenu(QWidget *editor, int n)
{
    if (!m_context.node(n))
        return;

    QString probability;
    bool leftBlank = false;
    guarded([&] { leftBlank = m_context.node(n)->gaps != 0; });
    guarded([&] {
        probability = QString::fromStdString(
            formatGeneralNumber(pathProbability(m_context.document(), n)));
    });
    QPoint corner;
    guarded([&] {
        const TwipsPerPixel tpp = m_context.screenTwipsPerPixel();
        corner = QPoint(int(std::lround((editor->x() + editor->width()) * tpp.x)),
                        int(std::lround(editor->y() * tpp.y)));
    });
    // From here on the editor may be gone: the menu runs its own event loop, and the changes
    // below redraw.
    editor = nullptr;
    QString key;
    guarded([&] {
        key = showNodeMenu(m_context.picCanvas(), m_context.screenTwipsPerPixel(), corner,
                           nodeMenuItems(probability, leftBlank), m_context.services().popup);
    });
    if (key.isEmpty())
        return;

    if (key == QLatin1String("BlankNode"))
        return leaveBlank(n, !leftBlank);
    if (m_context.runMenuCommand(key, n))
        return;
    const bool add = key == QLatin1String("AddNode");
    if (!add && key != QLatin1String("RemoveNode"))
        return;
    guarded([&] {
        if (m_context.state().debugMode)
            m_context.setDebugPoint("original");
    });
    bool changed = false;
    guarded([&] { changed = add ? m_context.addNode(n) : m_context.removeNode(n); });
    // A refused operation (a full table) has changed nothing and has said why.
    if (!changed)
        return;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
    if (add)
        m_context.focusCaption(lastChild(m_context.document(), n));
}

}  // namespace zkr::edit
