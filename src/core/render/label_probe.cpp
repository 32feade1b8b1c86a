#include "core/render/label_probe.h"

#include "core/render/crowding_bound.h"

#include <QPainter>

#include <cmath>

namespace zkr {

// What a layout of the document is made from: a measure on the probe's picture, the path ends
// and the places of the nodes, which make room for them.
class LabelProbe::Setting {
public:
    Setting(LabelProbe &probe, const DiagramDocument &document, RenderOptions options)
        : m_doc(document), m_options(options), m_painter(&probe.m_image),
          m_surface(m_painter, m_state, probe.m_tpp, &probe.m_widths), m_measure(m_surface, document),
          m_ends(document, options.pathEnds, probe.m_tpp), m_positions(nodePositions(document, m_ends.room()))
    {
    }

    LabelLayout layOut()
    {
        return LabelLayout(m_measure, m_doc, m_positions, m_options,
                           m_options.pathEnds == PathEnds::Off ? nullptr : &m_ends);
    }

    bool captionsCollide() { return zkr::captionsCollide(m_measure, m_doc, m_positions, m_options); }

private:
    const DiagramDocument &m_doc;
    RenderOptions m_options;
    QPainter m_painter;
    SurfaceState m_state;
    PaintSurface m_surface;
    LabelMeasure m_measure;
    const PathEndLabels m_ends;
    const std::vector<NodePoint> m_positions;
};

LabelProbe::LabelProbe(TwipsPerPixel tpp) : m_tpp(tpp), m_image(1, 1, QImage::Format_RGB32)
{
    // The resolution of printViewImage, so that fonts measure as in every picture.
    m_image.setDotsPerMeterX(int(std::lround(1440.0 / tpp.x / 0.0254)));
    m_image.setDotsPerMeterY(int(std::lround(1440.0 / tpp.y / 0.0254)));
}

LabelLayout LabelProbe::layOut(const DiagramDocument &document, RenderOptions options)
{
    return Setting(*this, document, options).layOut();
}

std::vector<PlacedLabel> LabelProbe::crowded(const DiagramDocument &document, RenderOptions options)
{
    return crowdedLabels(layOut(document, options), document);
}

bool LabelProbe::captionsCollide(const DiagramDocument &document, RenderOptions options)
{
    return Setting(*this, document, options).captionsCollide();
}

bool LabelProbe::labelsFree(const DiagramDocument &document, RenderOptions options)
{
    Setting setting(*this, document, options);
    // Most crowded sizes are told by their captions alone, without placing the probabilities.
    return !setting.captionsCollide() && crowdedLabels(setting.layOut(), document).empty();
}

}  // namespace zkr
