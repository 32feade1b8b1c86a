#pragma once

#include "output/output_canvas.h"

#include <QColor>
#include <QImage>

#include <vector>

namespace zkr::test {

// A 1200 x 1200 canvas that paints a recognisable picture for each view. The print view is a
// black square (10..59) with a blue pixel in the last corner of the diagram and red beyond the
// diagram's edges; the edit view adds a green editor at (100, 100) and a grey frame.
class FakeCanvas : public OutputCanvas {
public:
    FakeCanvas();

    void diagDraw(RenderMode mode) override;
    const QImage &canvasImage() const override { return m_image; }
    const DiagramDocument &document() const override { return doc; }
    TwipsPerPixel twipsPerPixel() const override { return {tppX, tppY}; }

    // The print view paints the whole diagram area black instead.
    bool solidPrintView = false;

    DiagramDocument doc;
    double tppX = 15;
    double tppY = 15;
    std::vector<RenderMode> modes;  // every diagDraw, in order

    int diagramWidthPx() const { return static_cast<int>(doc.width / tppX); }
    int diagramHeightPx() const { return static_cast<int>(doc.height / tppY); }

private:
    QImage m_image;
};

inline const QColor kSquare = Qt::black;
inline const QColor kCorner = Qt::blue;
inline const QColor kBeyond = Qt::red;
inline const QColor kEditor = Qt::green;

}  // namespace zkr::test
