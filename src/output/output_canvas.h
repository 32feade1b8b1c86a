#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"
#include "core/render/render_mode.h"

class QImage;

namespace zkr {

// What the output commands need of the main window's drawing surface `picCanvas`: a redraw in
// a render mode, the persistent image it leaves, and the document with the display's scale.
class OutputCanvas {
public:
    virtual ~OutputCanvas() = default;
    // Redraws the whole diagram on the canvas (edit view or print view).
    virtual void diagDraw(RenderMode mode) = 0;
    // The canvas image as the last drawing left it.
    virtual const QImage &canvasImage() const = 0;
    virtual const DiagramDocument &document() const = 0;
    // The display's twips per pixel on each axis (15 at 96 dots per inch).
    virtual TwipsPerPixel twipsPerPixel() const = 0;
    // The debug displays that the canvas's print view shows (dummy branches, node numbers), for
    // outputs drawn straight from the document.
    virtual RenderOptions printViewOptions() const { return {}; }
    // Brackets redraws that follow each other with nothing shown in between: the canvas may
    // keep what the later ones take over.
    virtual void beginRedraws() {}
    virtual void endRedraws() {}
};

}  // namespace zkr
