/*
 * Keeps the set of nodes on the paths of an event and draws a box around their labels. show()
 * builds the set and asks the canvas to repaint; the canvas then calls paint(), which looks the
 * labels up afresh, so the boxes follow labels that have moved.
 */
#include "app/questions/path_highlight.h"

#include "core/model/tree_queries.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QPainter>

namespace zkr {

namespace {
const QColor kFill(255, 196, 0, 70);
const QColor kFrame(230, 140, 0);

// "12M" gives 12. A tag needs at least one character; one without a number gives 0, the root,
// which show() does not put in the set.
int nodeOfTag(const QString &tag)
{
    return tag.chopped(1).toInt();
}
}  // namespace

PathHighlight::PathHighlight(const DiagramDocument &document, DiagramCanvas &canvas, QObject *parent)
    : QObject(parent), m_document(document), m_canvas(canvas)
{
    // The callback holds this object, which therefore has to live as long as the canvas paints.
    m_canvas.addDecorations([this](QPainter &painter) { paint(painter); });
}

void PathHighlight::show(const OutcomeEvent &event)
{
    const std::vector<int> parents = allParents(m_document);
    QSet<int> nodes;
    for (int leaf : event) {
        // A node already in the set ends the walk, since its ancestors went in with it: with
        // leaves 5 and 6 under 2, the second walk adds just 6.
        for (int node = leaf; node > 0 && node < static_cast<int>(parents.size()) && !nodes.contains(node);
             node = parents[static_cast<std::size_t>(node)])
            nodes.insert(node);
    }
    if (nodes == m_nodes)
        return;
    m_nodes = std::move(nodes);
    m_canvas.repaintDecorations();
}

std::vector<const LabelSlot *> PathHighlight::markedSlots() const
{
    std::vector<const LabelSlot *> marked;
    for (ControlArray *array : {&m_canvas.capText(), &m_canvas.probText()}) {
        // Slots count from 1 and upperBound() is itself a valid index.
        for (int index = 1; index <= array->upperBound(); ++index) {
            const LabelSlot &slot = array->slot(index);
            if (slot.visible && m_nodes.contains(nodeOfTag(slot.tag)))
                marked.push_back(&slot);
        }
    }
    return marked;
}

QStringList PathHighlight::markedTags() const
{
    QStringList tags;
    for (const LabelSlot *slot : markedSlots())
        tags << slot->tag;
    // Sorted as text, so "10S" comes before "2S".
    tags.sort();
    return tags;
}

void PathHighlight::paint(QPainter &painter) const
{
    if (m_nodes.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(kFill);
    for (const LabelSlot *slot : markedSlots())
        painter.drawRect(QRectF(slot->rect).adjusted(-2, -2, 2, 2));
    painter.restore();
}

}  // namespace zkr
