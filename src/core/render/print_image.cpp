#include "core/render/print_image.h"

#include <QPainter>

#include <cmath>

namespace zkr {

void paintDiagram(QPainter &painter, const DiagramDocument &document, RenderMode mode,
                  RenderOptions options, TwipsPerPixel tpp, SurfaceState &state,
                  EditorLoader *editors)
{
    const PathEndLabels ends(document, options.pathEnds, tpp);
    const std::vector<NodePoint> positions = nodePositions(document, ends.room());
    PaintSurface surface(painter, state, tpp);
    DiagramRenderer(surface, document, positions, options, editors,
                    options.pathEnds == PathEnds::Off ? nullptr : &ends)
        .draw(mode);
}

QImage printViewImage(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options)
{
    const int w = int(std::lround(document.width / tpp.x));
    const int h = int(std::lround(document.height / tpp.y));
    if (w <= 0 || h <= 0)
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // The image's resolution follows the twips per pixel, so fonts measure as on the canvas.
    image.setDotsPerMeterX(int(std::lround(1440.0 / tpp.x / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(1440.0 / tpp.y / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    SurfaceState state;
    options.guidelines = false;
    paintDiagram(painter, document, RenderMode::PrintView, options, tpp, state);
    return image;
}

}  // namespace zkr
