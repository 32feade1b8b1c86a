/*
 * Paints a fixed pattern sized from doc and the twips per pixel, clearing the whole image at each
 * diagDraw() so that nothing of the previous view remains.
 */
#include "fake_canvas.h"

#include <QPainter>

namespace zkr::test {

FakeCanvas::FakeCanvas() : m_image(1200, 1200, QImage::Format_RGB32)
{
    // 7500 twips at 15 per pixel give 500 pixels, leaving red visible beyond both edges.
    doc.width = 7500;
    doc.height = 7500;
    m_image.fill(Qt::white);
}

void FakeCanvas::diagDraw(RenderMode mode)
{
    modes.push_back(mode);
    m_image.fill(Qt::white);
    QPainter p(&m_image);
    const int w = diagramWidthPx();
    const int h = diagramHeightPx();
    p.fillRect(w, 0, 1200, 1200, kBeyond);
    p.fillRect(0, h, 1200, 1200, kBeyond);
    if (solidPrintView && mode == RenderMode::PrintView) {
        p.fillRect(0, 0, w, h, kSquare);
        return;
    }
    p.fillRect(10, 10, 50, 50, kSquare);
    p.fillRect(w - 1, h - 1, 1, 1, kCorner);
    if (mode == RenderMode::EditView) {
        p.fillRect(100, 100, 30, 10, kEditor);
        p.setPen(Qt::gray);
        p.drawRect(0, 0, w - 1, h - 1);
    }
}

}  // namespace zkr::test
