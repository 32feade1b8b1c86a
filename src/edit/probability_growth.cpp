/*
 * Resizes a probability editor on each text change so that its box fits what has been typed. The
 * handler first looks up the editor, its role and its slot's screen rectangle, then measures the
 * text in the editor's own font and sets a new geometry. Nothing is stored between changes: the
 * width comes from the current text and the centre from the slot, so repeated growth cannot drift.
 */
#include "edit/probability_growth.h"

#include "core/base/guarded.h"
#include "core/render/label_measure.h"
#include "edit/edit_context.h"
#include "view/control_array.h"
#include "view/label_editor.h"
#include "view/label_slot.h"
#include "view/diagram_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace zkr::edit {

ProbabilityGrowth::ProbabilityGrowth(EditContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    connect(&context.probText(), &ControlArray::elementEvent, this, &ProbabilityGrowth::handle);
}

void ProbabilityGrowth::handle(int index, EditorEvent event)
{
    if (event != EditorEvent::Change || m_context.canvas().isDrawing())
        return;
    QWidget *editor = nullptr;
    LabelRole role = LabelRole::Decimal;
    QRect place;  // the slot's, on the screen: the editor keeps its centre however often it grows
    guarded([&] {
        editor = index > 0 ? m_context.probText().element(index) : nullptr;
        if (!editor)
            return;
        const LabelSlot &slot = m_context.probText().slot(index);
        role = slot.role;
        place = m_context.canvas().zoom().toScreen(slot.rect);
    });
    // The pointer is still null when the index is zero or negative or the array has no such
    // element, so the later steps can rely on a live, visible editor.
    if (!editor || !editor->isVisible())
        return;
    guarded([&] {
        // Measured on an image, as the renderer measures on its picture.
        static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        const QFontMetricsF metrics(labelEditorFont(editor), &device);
        const QString text = labelEditorText(editor);
        const char letter = role == LabelRole::Numerator     ? 'T'
                            : role == LabelRole::Denominator ? 'B'
                                                             : 'M';
        const double width = LabelMeasure::probabilityEditorWidth(letter,
            metrics.horizontalAdvance(QStringLiteral("0")),
            text.isEmpty() ? 0 : metrics.horizontalAdvance(text), 1);
        const int pixels = int(std::lround(width));
        if (pixels == editor->width())
            return;
        // With a slot at x 100 and 40 wide, the doubled centre is 240; an editor of 51 pixels then
        // starts at (240 - 51) / 2 = 94.
        const int centre2 = 2 * place.x() + place.width();  // twice the centre: no rounding
        const int left = pixels == place.width() ? place.x() : (centre2 - pixels) / 2;
        editor->setGeometry(left, editor->y(), pixels, editor->height());
    });
}

}  // namespace zkr::edit
