#pragma once

#include "core/analysis/outcome_event.h"
#include "core/model/diagram_document.h"

#include <QObject>
#include <QSet>

class QPainter;

namespace zkr {

class DiagramCanvas;
struct LabelSlot;

// Marks the paths of an event in the edit view (never in the print view or any output): every
// caption and probability label along a chosen path gets a soft fill and a frame.
class PathHighlight : public QObject {
    Q_OBJECT
public:
    PathHighlight(const DiagramDocument &document, DiagramCanvas &canvas, QObject *parent = nullptr);

    // The outcomes whose paths are marked; an empty event marks nothing.
    void show(const OutcomeEvent &event);
    // The Tags of the labels marked ("3S", "3M"), for tests and tooltips.
    QStringList markedTags() const;

    void paint(QPainter &painter) const;

private:
    std::vector<const LabelSlot *> markedSlots() const;

    const DiagramDocument &m_document;
    DiagramCanvas &m_canvas;
    QSet<int> m_nodes;  // the nodes on the marked paths
};

}  // namespace zkr
