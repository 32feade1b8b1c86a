#pragma once

#include <QObject>
#include <QString>

namespace zkr {

class DiagramCanvas;

// The tooltip of a count below a node: why it is marked (not a whole number of cases, or a
// typed count that exceeds its parent's). Watches the canvas's picture.
class CountTips : public QObject {
    Q_OBJECT
public:
    CountTips(DiagramCanvas &canvas, QObject *parent = nullptr);

    // The tooltip at a point of the picture (pixels); empty where no marked count is.
    QString tipAt(QPoint pixels) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DiagramCanvas &m_canvas;
};

}  // namespace zkr
