/*
 * Links table rows and caption editors in both directions through signals. The link does not loop,
 * because selectLeaf does not emit leafChosen.
 */
#include "app/outcomes/caption_row_link.h"

#include "app/outcomes/outcome_panel.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QLineEdit>

namespace zkr {

CaptionRowLink::CaptionRowLink(OutcomePanel &panel, DiagramCanvas &canvas, QObject *parent)
    : QObject(parent), m_panel(panel), m_canvas(canvas)
{
    connect(&m_panel, &OutcomePanel::leafChosen, this, [this](int leaf) {
        // A leaf's caption tag is its number followed by S, so leaf 7 is looked up as "7S".
        const SlotRef slot = m_canvas.slotOfTag(m_canvas.capText(), QString::number(leaf) + 'S');
        if (QWidget *editor = m_canvas.focusSlot(slot, Qt::OtherFocusReason)) {
            if (auto *box = editor->findChild<QLineEdit *>())
                box->selectAll();
        }
    });
    ControlArray &captions = m_canvas.capText();
    connect(&captions, &ControlArray::elementEvent, this,
            [this, &captions](int index, EditorEvent event) {
                if (event != EditorEvent::GotFocus || index < 1 || index > captions.upperBound())
                    return;
                // Dropping the last character turns "7S" back into 7. Text that is no number gives
                // 0.
                m_panel.selectLeaf(captions.slot(index).tag.chopped(1).toInt());
            });
}

}  // namespace zkr
