#pragma once

#include "output/output_canvas.h"

namespace zkr {

class DiagramCanvas;

// The main window's canvas as the output commands see it.
class CanvasOutput : public OutputCanvas {
public:
    // Both must outlive this object; the document may be replaced in place.
    CanvasOutput(DiagramCanvas &canvas, const DiagramDocument &document);

    void diagDraw(RenderMode mode) override;
    const QImage &canvasImage() const override;
    const DiagramDocument &document() const override { return m_document; }
    TwipsPerPixel twipsPerPixel() const override;
    RenderOptions printViewOptions() const override;
    void beginRedraws() override;
    void endRedraws() override;

private:
    DiagramCanvas &m_canvas;
    const DiagramDocument &m_document;
};

}  // namespace zkr
