#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>

class QPainter;

namespace zkr {

class DiagramCanvas;
class OutcomePanel;

// Keeps the outcome table and the picture pointing at the same outcomes: the leaves of the
// selected rows are highlighted in the picture (the keyboard focus stays in the table, and no
// caption text is selected), and a caption editor taking the focus selects its row.
class CaptionRowLink : public QObject {
    Q_OBJECT
public:
    CaptionRowLink(OutcomePanel &panel, DiagramCanvas &canvas, QObject *parent = nullptr);

    // The caption tags ("6S") of the highlighted leaves.
    const QSet<QString> &highlightedTags() const { return m_highlighted; }

private:
    void highlight(const QList<int> &leaves);
    void paint(QPainter &painter) const;
    QRect area(const QSet<QString> &tags) const;

    OutcomePanel &m_panel;
    DiagramCanvas &m_canvas;
    QSet<QString> m_highlighted;
};

}  // namespace zkr
