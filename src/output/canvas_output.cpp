/*
 * Passes each request on to the main window's canvas and stores no picture or scale itself, so a
 * caller gets what the canvas holds at that moment.
 */
#include "output/canvas_output.h"

#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"

namespace zkr {

CanvasOutput::CanvasOutput(DiagramCanvas &canvas, const DiagramDocument &document)
    : m_canvas(canvas), m_document(document)
{
}

void CanvasOutput::diagDraw(RenderMode mode)
{
    m_canvas.diagDraw(mode);
}

void CanvasOutput::beginRedraws()
{
    // The hold lasts until endRedraws, so a caller must reach that call even when a redraw in
    // between fails.
    m_canvas.holdScreenUpdates(true);
}

void CanvasOutput::endRedraws()
{
    m_canvas.holdScreenUpdates(false);
}

const QImage &CanvasOutput::canvasImage() const
{
    return m_canvas.picCanvas()->image();
}

RenderOptions CanvasOutput::printViewOptions() const
{
    return m_canvas.printViewOptions();
}

TwipsPerPixel CanvasOutput::twipsPerPixel() const
{
    return m_canvas.twipsPerPixel();
}

}  // namespace zkr
