/*
 * Links the outcome table and the captions in the picture in both directions. A change of the
 * selected leaves becomes a set of caption tags, which a decoration then paints as translucent
 * frames; a caption that gets the focus goes back to the panel as a leaf number. That way back
 * ends in highlight too, which moves no focus, so the round stops there.
 */
#include "app/outcomes/caption_row_link.h"

#include "app/outcomes/outcome_panel.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QPainter>
#include <QPalette>

namespace zkr {

namespace {
constexpr int kMargin = 3;  // the highlight's frame stands this far outside the caption
}

CaptionRowLink::CaptionRowLink(OutcomePanel &panel, DiagramCanvas &canvas, QObject *parent)
    : QObject(parent), m_panel(panel), m_canvas(canvas)
{
    connect(&m_panel, &OutcomePanel::selectedLeavesChanged, this, &CaptionRowLink::highlight);
    m_canvas.addDecorations([this](QPainter &painter) { paint(painter); });
    ControlArray &captions = m_canvas.capText();
    connect(&captions, &ControlArray::elementEvent, this,
            [this, &captions](int index, EditorEvent event) {
                if (event != EditorEvent::GotFocus || index < 1 || index > captions.upperBound())
                    return;
                // A tag is the leaf number and one letter, so "6S" selects leaf 6.
                m_panel.selectLeaf(captions.slot(index).tag.chopped(1).toInt());
            });
}

void CaptionRowLink::highlight(const QList<int> &leaves)
{
    QSet<QString> tags;
    for (int leaf : leaves)
        tags.insert(QString::number(leaf) + QLatin1Char('S'));
    if (tags == m_highlighted)
        return;
    // The old area is measured before the tags are replaced; repainting only the new one would
    // leave stale frames.
    const QRect before = area(m_highlighted);
    m_highlighted = std::move(tags);
    m_canvas.repaintDecorations(before | area(m_highlighted));
}

QRect CaptionRowLink::area(const QSet<QString> &tags) const
{
    const ControlArray &captions = m_canvas.capText();
    QRect united;
    for (const QString &tag : tags) {
        const int index = captions.slotOfTag(tag);
        // One unit more than the frame needs: paint's rectangle lies 2 outside the caption and its
        // pen of 2 adds 1, so 3 in all against 4 here.
        if (index > 0)
            united |= captions.slot(index).rect.adjusted(-kMargin - 1, -kMargin - 1, kMargin + 1, kMargin + 1);
    }
    return united;
}

void CaptionRowLink::paint(QPainter &painter) const
{
    if (m_highlighted.isEmpty())
        return;
    const QColor colour = QPalette().color(QPalette::Active, QPalette::Highlight);
    QColor fill = colour;
    fill.setAlpha(60);
    painter.save();
    painter.setPen(QPen(colour, 2));
    painter.setBrush(fill);
    const ControlArray &captions = m_canvas.capText();
    for (int index = 1; index <= captions.upperBound(); ++index) {
        const LabelSlot &slot = captions.slot(index);
        if (slot.visible && m_highlighted.contains(slot.tag))
            painter.drawRect(QRectF(slot.rect).adjusted(-kMargin + 1, -kMargin + 1, kMargin - 1, kMargin - 1));
    }
    painter.restore();
}

}  // namespace zkr
