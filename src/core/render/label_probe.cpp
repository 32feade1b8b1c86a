/*
 * Measures labels against a one-pixel image with the resolution of a real picture, since Qt takes
 * text widths from the paint device. Each layout builds a new surface and measure on that image,
 * while the width cache they fill stays with the probe.
 */
#include "core/render/label_probe.h"

#include <QPainter>

#include <cmath>

namespace zkr {

LabelProbe::LabelProbe(TwipsPerPixel tpp) : m_tpp(tpp), m_image(1, 1, QImage::Format_RGB32)
{
    // The resolution of printViewImage, so that fonts measure as in every picture.
    m_image.setDotsPerMeterX(int(std::lround(1440.0 / tpp.x / 0.0254)));
    m_image.setDotsPerMeterY(int(std::lround(1440.0 / tpp.y / 0.0254)));
}

LabelLayout LabelProbe::layOut(const DiagramDocument &document, RenderOptions options)
{
    QPainter painter(&m_image);
    SurfaceState state;
    PaintSurface surface(painter, state, m_tpp, &m_widths);
    LabelMeasure measure(surface, document);
    // The end labels come first: the room they need shifts the node positions given to the layout.
    const PathEndLabels ends(document, options.pathEnds, m_tpp);
    return LabelLayout(measure, document, nodePositions(document, ends.room()), options,
                       options.pathEnds == PathEnds::Off ? nullptr : &ends);
}

std::vector<PlacedLabel> LabelProbe::crowded(const DiagramDocument &document, RenderOptions options)
{
    return crowdedLabels(layOut(document, options), document);
}

}  // namespace zkr
