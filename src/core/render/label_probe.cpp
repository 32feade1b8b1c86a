#include "core/render/label_probe.h"

#include "core/render/crowding_bound.h"
#include "core/render/label_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zkr {

// What a layout of the document is made from: a measure on the probe's picture, the path ends
// and the places of the nodes, which make room for them; the last two worked out when needed.
class LabelProbe::Setting {
public:
    Setting(LabelProbe &probe, const DiagramDocument &document, RenderOptions options, PathEndsByWidth *kept)
        : m_tpp(probe.m_tpp), m_doc(document), m_options(options), m_painter(&probe.m_image),
          m_surface(m_painter, m_state, probe.m_tpp, &probe.m_widths), m_measure(m_surface, document), m_kept(kept)
    {
    }

    LabelLayout layOut()
    {
        const std::vector<NodePoint> &at = positions();
        return LabelLayout(m_measure, m_doc, at, m_options, m_options.pathEnds == PathEnds::Off ? nullptr : m_ends);
    }

    bool captionsCollide()
    {
        // The path ends' room moves the columns but none of the captions of one column apart:
        // the columns are checked without it, before the path probabilities are worked out.
        if (m_options.pathEnds != PathEnds::Off && !m_ends) {
            const std::vector<NodePoint> plain = nodePositions(m_doc);
            if (tableNeighboursCollide(plain, false) || captionColumnsCollide(m_measure, m_doc, plain, m_options))
                return true;
            return captionRowsCollide(m_measure, m_doc, positions(), m_options);
        }
        const std::vector<NodePoint> &at = positions();
        if (tableNeighboursCollide(at, true))
            return true;
        // The answer is the same in either order; the lines that hold more nodes are the more
        // likely to crowd, and a check stops at the first collision it meets.
        if (rowsHoldMore(at))
            return captionRowsCollide(m_measure, m_doc, at, m_options) ||
                   captionColumnsCollide(m_measure, m_doc, at, m_options);
        return captionColumnsCollide(m_measure, m_doc, at, m_options) ||
               captionRowsCollide(m_measure, m_doc, at, m_options);
    }

private:
    // Whether two nodes next to each other in the table, on one column (with rows, or one row)
    // and closer than an empty editor's height (width), show overlapping captions: a collision
    // the checks of whole lines would meet too, found without gathering and sorting the lines,
    // where the neighbours of a crowded tree mostly stand side by side in the table as well.
    bool tableNeighboursCollide(const std::vector<NodePoint> &at, bool rows)
    {
        const std::size_t end = std::min(at.size(), std::size_t(m_doc.nodeCount()) + 1);
        if (end < 3)
            return false;
        const LabelBox empty = m_measure.caption(QString(), 0, 0).editor;
        QString a, b;
        for (std::size_t i = 2; i < end; ++i) {
            const NodePoint p = at[i - 1], q = at[i];
            const bool column = p.x == q.x && std::abs(q.y - p.y) < empty.height();
            if (!column && !(rows && p.y == q.y && std::abs(q.x - p.x) < empty.width()))
                continue;
            if (shownCaption(m_doc, int(i - 1), m_options, &a) && shownCaption(m_doc, int(i), m_options, &b) &&
                labelsOverlap(m_measure.caption(a, p.x, p.y).area(), m_measure.caption(b, q.x, q.y).area()))
                return true;
        }
        return false;
    }

    // Whether more neighbours in the table share a row than a column: a long chain stands in
    // one row, the levels of a bushy tree in columns.
    static bool rowsHoldMore(const std::vector<NodePoint> &at)
    {
        std::size_t sameRow = 0, sameColumn = 0;
        for (std::size_t i = 2; i < at.size(); ++i) {
            sameRow += at[i].y == at[i - 1].y;
            sameColumn += at[i].x == at[i - 1].x;
        }
        return sameRow > sameColumn;
    }

    const std::vector<NodePoint> &positions()
    {
        if (!m_ends)
            m_ends = m_kept ? &m_kept->at(m_doc, m_options.pathEnds, m_tpp)
                            : &m_ownEnds.emplace(m_doc, m_options.pathEnds, m_tpp);
        if (!m_placed) {
            m_positions = nodePositions(m_doc, m_ends->room());
            m_placed = true;
        }
        return m_positions;
    }

    TwipsPerPixel m_tpp;
    const DiagramDocument &m_doc;
    RenderOptions m_options;
    QPainter m_painter;
    SurfaceState m_state;
    PaintSurface m_surface;
    LabelMeasure m_measure;
    PathEndsByWidth *m_kept;
    std::optional<PathEndLabels> m_ownEnds;
    const PathEndLabels *m_ends = nullptr;
    bool m_placed = false;
    std::vector<NodePoint> m_positions;
};

const PathEndLabels &PathEndsByWidth::at(const DiagramDocument &document, PathEnds shown, TwipsPerPixel tpp)
{
    if (document.width != m_width) {
        m_ends = PathEndLabels(document, shown, tpp);
        m_width = document.width;
    }
    return m_ends;
}

LabelProbe::LabelProbe(TwipsPerPixel tpp) : m_tpp(tpp), m_image(1, 1, QImage::Format_RGB32)
{
    // The resolution of printViewImage, so that fonts measure as in every picture.
    m_image.setDotsPerMeterX(int(std::lround(1440.0 / tpp.x / 0.0254)));
    m_image.setDotsPerMeterY(int(std::lround(1440.0 / tpp.y / 0.0254)));
}

LabelLayout LabelProbe::layOut(const DiagramDocument &document, RenderOptions options)
{
    return Setting(*this, document, options, nullptr).layOut();
}

std::vector<PlacedLabel> LabelProbe::crowded(const DiagramDocument &document, RenderOptions options)
{
    return crowdedLabels(layOut(document, options), document);
}

bool LabelProbe::captionsCollide(const DiagramDocument &document, RenderOptions options, PathEndsByWidth *ends)
{
    return Setting(*this, document, options, ends).captionsCollide();
}

bool LabelProbe::labelsFree(const DiagramDocument &document, RenderOptions options, PathEndsByWidth *ends)
{
    Setting setting(*this, document, options, ends);
    // Most crowded sizes are told by their captions alone, without placing the probabilities.
    return !setting.captionsCollide() && crowdedLabels(setting.layOut(), document).empty();
}

}  // namespace zkr
