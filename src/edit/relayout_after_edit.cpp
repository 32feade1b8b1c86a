/*
 * Redraws the edit view after a label's text was edited and the focus has left the label editors.
 * Gaining focus stores the text, losing it compares, and a difference schedules one deferred
 * relayout. Both editor arrays share the stored text and the two flags, and a finished drawing
 * clears the changed flag.
 */
#include "edit/relayout_after_edit.h"

#include "core/base/guarded.h"
#include "edit/edit_context.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "view/label_editor.h"

#include <QTimer>
#include <QWidget>

namespace zkr::edit {

RelayoutAfterEdit::RelayoutAfterEdit(EditContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    watch(context.capText());
    watch(context.probText());
    // Any drawing lays the labels out.
    connect(&context.canvas(), &DiagramCanvas::drawn, this, [this] { m_changed = false; });
}

void RelayoutAfterEdit::watch(ControlArray &editors)
{
    connect(&editors, &ControlArray::elementEvent, this, [this, &editors](int index, EditorEvent event) {
        if (event != EditorEvent::GotFocus && event != EditorEvent::LostFocus)
            return;
        QWidget *editor = nullptr;
        guarded([&] { editor = index > 0 ? editors.element(index) : nullptr; });
        if (!editor)
            return;
        QString text;
        guarded([&] { text = labelEditorText(editor); });
        if (event == EditorEvent::GotFocus) {
            m_textAtFocus = text;
            return;
        }
        // The flag is sticky: leaving a second editor untouched still schedules the layout that an
        // earlier edit is waiting for.
        m_changed = m_changed || text != m_textAtFocus;
        if (m_changed && !m_pending) {
            // After the focus has moved on and the handlers of this event have run.
            m_pending = true;
            QTimer::singleShot(0, this, &RelayoutAfterEdit::relayout);
        }
    });
}

void RelayoutAfterEdit::relayout()
{
    // Cleared before the early returns, since otherwise a skipped layout would block the
    // scheduling of every later one.
    m_pending = false;
    DiagramCanvas &canvas = m_context.canvas();
    if (canvas.inViewPrint() || canvas.isDrawing())
        return;
    if (EditContext::focusedElement(m_context.capText()) || EditContext::focusedElement(m_context.probText()))
        return;
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
}

}  // namespace zkr::edit
