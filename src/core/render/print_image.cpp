/*
 * Draws a document through a painter, and builds the print view on that as a white picture of its
 * own. Path-end labels are measured first, because the room they need shifts the node positions.
 * The picture is painted in unscaled units and gets its finer resolution only afterwards.
 */
#include "core/render/print_image.h"

#include "core/render/picture_memory.h"

#include <QPainter>

#include <cmath>

namespace zkr {

void paintDiagram(QPainter &painter, const DiagramDocument &document, RenderMode mode,
                  RenderOptions options, TwipsPerPixel tpp, SurfaceState &state,
                  EditorLoader *editors)
{
    const PathEndLabels ends(document, options.pathEnds, tpp);
    const std::vector<NodePoint> positions = nodePositions(document, ends.room());
    // Lines held back reach the painter when this surface is destroyed on return, so the painter
    // must still be active then.
    PaintSurface surface(painter, state, tpp);
    DiagramRenderer(surface, document, positions, options, editors,
                    options.pathEnds == PathEnds::Off ? nullptr : &ends)
        .draw(mode);
}

QImage printViewImage(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options, int scale)
{
    const long long w = std::lround(document.width / tpp.x);
    const long long h = std::lround(document.height / tpp.y);
    if (w <= 0 || h <= 0 || scale < 1 || w * scale > 1000000 || h * scale > 1000000)
        return {};
    QImage image = blankPicture(int(w * scale), int(h * scale), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // The image's resolution follows the twips per pixel, so fonts measure as on the canvas;
    // a larger picture draws in the same units with more pixels to each.
    const int dpmX = int(std::lround(1440.0 / tpp.x / 0.0254));
    // At 15 twips per pixel: 96 dots per inch, 3780 per metre.
    const int dpmY = int(std::lround(1440.0 / tpp.y / 0.0254));
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SurfaceState state;
        options.guidelines = false;
        paintDiagram(painter, document, RenderMode::PrintView, options, tpp, state);
    }
    // With scale 2, 3780 dots per metre become 7560 at ratio 1, so twice the pixels keep the same
    // physical size.
    image.setDevicePixelRatio(1);
    image.setDotsPerMeterX(dpmX * scale);
    image.setDotsPerMeterY(dpmY * scale);
    return image;
}

}  // namespace zkr
