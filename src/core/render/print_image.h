#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/model/twips_per_pixel.h"

#include <QImage>

namespace zkr {

// Paints a document on any painter from scratch: white background over the diagram area is
// the caller's, then the drawing of the mode. Used wherever no canvas is involved.
void paintDiagram(QPainter &painter, const DiagramDocument &document, RenderMode mode,
                  RenderOptions options, TwipsPerPixel tpp, SurfaceState &state,
                  EditorLoader *editors = nullptr);

// The print view of a document in a white image of the document's own size in pixels, or of
// scale times that size: the same drawing in finer pixels, its resolution as many times
// higher. A size that cannot be allocated gives a null image.
QImage printViewImage(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options = {},
                      int scale = 1);

}  // namespace zkr
