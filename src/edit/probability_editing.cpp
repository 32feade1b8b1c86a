#include "edit/probability_editing.h"

#include "edit/edit_context.h"
#include "core/base/guarded.h"
#include "core/model/probability.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "view/label_editor.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace zkr::edit {

namespace {

bool decimalSeparator(QChar c)
{
    return isDecimalSeparator(c.unicode());
}

}  // namespace

ProbabilityEditing::ProbabilityEditing(EditContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    connect(&context.probText(), &ControlArray::elementEvent, this, &ProbabilityEditing::handle);
}

void ProbabilityEditing::handle(int index, EditorEvent event)
{
    QWidget *editor = nullptr;
    LabelSlot slot;
    guarded([&] {
        editor = index > 0 ? m_context.probText().element(index) : nullptr;
        if (editor)
            slot = m_context.probText().slot(index);
    });
    if (!editor)
        return;
    if (event == EditorEvent::Change)
        changed(editor, slot.node, slot.role);
    else if (event == EditorEvent::LostFocus)
        lostFocus();
}

QWidget *ProbabilityEditing::findProbEditor(int n, LabelRole role)
{
    // Only the slot found is given a live control.
    ControlArray &editors = m_context.probText();
    for (int i = 1; i <= editors.upperBound(); ++i) {
        const LabelSlot &slot = editors.slot(i);
        if (slot.node == n && slot.role == role)
            return m_context.canvas().liveEditor({&editors, i});
    }
    return nullptr;
}

void ProbabilityEditing::changed(QWidget *editor, int n, LabelRole role)
{
    // The renderer fills its editors while it draws (reused ones are already shown); that is
    // no edit.
    if (!editor->isVisible() || m_context.canvas().isDrawing())
        return;
    QString t;
    guarded([&] { t = labelEditorText(editor); });
    const DiagramNode *node = m_context.node(n);
    if (!node)
        return;
    const std::string text = t.toStdString();
    const bool numerator = role != LabelRole::Denominator;
    const std::string &field = numerator ? node->value : node->denominator;
    // A text the field already holds (a "0" shows as an empty editor) is the renderer's
    // filling, not an edit: it must not convert the node again or move the focus.
    if (field == text || (text.empty() && field == "0"))
        return;
    guarded([&] {
        if (numerator)
            m_context.writer().setValue(n, text);
        else
            m_context.writer().setDenominator(n, text);
    });
    m_changed = true;

    if (t.contains(QLatin1Char('/'))) {
        guarded([&] {
            if (node->kind == ProbabilityKind::Fraction)
                return;
            QString parts = t;
            parts.removeIf(decimalSeparator);
            const QStringList split = parts.split(QLatin1Char('/'));
            m_context.writer().setProbability(
                n, {split.value(0).toStdString(), split.value(1).toStdString(), ProbabilityKind::Fraction});
            m_context.diagDraw(RenderMode::EditView);  // replaces every editor, this one too
        });
        guarded([&] { focusEditor(findProbEditor(n, LabelRole::Denominator)); });
    } else if (std::any_of(t.begin(), t.end(), decimalSeparator)) {
        guarded([&] {
            if (node->kind == ProbabilityKind::Decimal)
                return;
            m_context.writer().setProbability(n, {text, {}, ProbabilityKind::Decimal});
            const int caret = labelEditorCaret(editor);
            m_context.diagDraw(RenderMode::EditView);  // replaces every editor, this one too
            if (QWidget *decimal = findProbEditor(n, LabelRole::Decimal))
                setLabelEditorCaret(decimal, caret);
        });
        guarded([&] { focusEditor(findProbEditor(n, LabelRole::Decimal)); });
    }
}

void ProbabilityEditing::endEdit()
{
    if (!EditContext::focusedElement(m_context.probText()))
        return;
    if (m_changed) {
        guarded([&] { m_context.setUndoPoint(); });
        guarded([&] { m_context.markChanged(); });
    }
    m_changed = false;
}

void ProbabilityEditing::lostFocus()
{
    // Only a change is recorded: tabbing through the labels leaves the history as it was.
    if (!std::exchange(m_changed, false))
        return;
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] { m_context.markChanged(); });
}

}  // namespace zkr::edit
