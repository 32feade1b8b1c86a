#include "core/render/crowding_bound.h"

#include "core/render/label_layout.h"

#include <QString>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zkr {

namespace {

struct Standing {
    double along;  // the place on its line
    int node;
    bool operator<(const Standing &other) const
    {
        return along < other.along || (along == other.along && node < other.node);
    }
};

// The given nodes on lines of one coordinate (a column of one x, a row of one y), each line in
// the order of the other coordinate: line k is standing[starts[k]] to standing[starts[k + 1]].
struct Lines {
    std::vector<int> starts;
    std::vector<Standing> standing;
};

Lines linesOf(const std::vector<int> &nodes, const std::vector<NodePoint> &positions, double NodePoint::*across,
              double NodePoint::*along)
{
    // Two passes: the size of every line, then its nodes.
    std::unordered_map<double, int> lineOf;
    std::vector<int> line(nodes.size());
    Lines lines;
    double lastKey = 0;
    int last = -1;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const double key = positions[std::size_t(nodes[k])].*across;
        if (last < 0 || key != lastKey) {  // neighbours in the table often share a line
            last = lineOf.try_emplace(key, int(lines.starts.size())).first->second;
            lastKey = key;
            if (last == int(lines.starts.size()))
                lines.starts.push_back(0);
        }
        line[k] = last;
        ++lines.starts[std::size_t(last)];
    }
    int sum = 0;
    for (int &start : lines.starts)
        sum += std::exchange(start, sum);
    std::vector<int> filled = lines.starts;
    lines.starts.push_back(sum);
    lines.standing.resize(std::size_t(sum));
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const int node = nodes[k];
        lines.standing[std::size_t(filled[std::size_t(line[k])]++)] = {positions[std::size_t(node)].*along, node};
    }
    for (std::size_t k = 0; k + 1 < lines.starts.size(); ++k) {
        const auto first = lines.standing.begin() + lines.starts[k], end = lines.standing.begin() + lines.starts[k + 1];
        if (!std::is_sorted(first, end))
            std::sort(first, end);
    }
    return lines;
}

class CaptionCheck {
public:
    CaptionCheck(LabelMeasure &measure, const DiagramDocument &document, const std::vector<NodePoint> &positions,
                 RenderOptions options)
        : m_measure(measure), m_doc(document), m_positions(positions), m_options(options)
    {
    }

    // Whether two neighbours on a line, closer than `near`, have overlapping captions.
    bool anyOverlap(const Lines &lines, double near)
    {
        for (std::size_t k = 0; k + 1 < lines.starts.size(); ++k) {
            const auto first = lines.standing.begin() + lines.starts[k], end = lines.standing.begin() + lines.starts[k + 1];
            for (auto at = first; at != end && at + 1 != end; ++at)
                if ((at + 1)->along - at->along < near && overlap(at->node, (at + 1)->node))
                    return true;
        }
        return false;
    }

private:
    bool overlap(int a, int b)
    {
        if (!shownCaption(m_doc, a, m_options, &m_a) || !shownCaption(m_doc, b, m_options, &m_b))
            return false;
        const NodePoint atA = m_positions[std::size_t(a)], atB = m_positions[std::size_t(b)];
        return labelsOverlap(m_measure.caption(m_a, atA.x, atA.y).area(), m_measure.caption(m_b, atB.x, atB.y).area());
    }

    LabelMeasure &m_measure;
    const DiagramDocument &m_doc;
    const std::vector<NodePoint> &m_positions;
    RenderOptions m_options;
    QString m_a, m_b;
};

// The nodes whose caption shows.
std::vector<int> captioned(const DiagramDocument &document, const std::vector<NodePoint> &positions,
                           RenderOptions options)
{
    const int n = document.nodeCount();
    std::vector<int> shown;
    if (positions.size() < std::size_t(n) + 1)
        return shown;
    shown.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i)
        if (countUnderCaption(document, i, options))
            shown.push_back(i);
    return shown;
}

// Whether two neighbours on a line of the captioned nodes (across: the coordinate the line
// shares), closer along it than `near`, have overlapping captions. Every caption is centred on
// its node and its box holds its editor: every editor is as tall as the empty one and nearly
// every one as wide, which tells the neighbours worth measuring.
bool neighboursCollide(LabelMeasure &measure, const DiagramDocument &document, const std::vector<NodePoint> &positions,
                       RenderOptions options, double NodePoint::*across, double NodePoint::*along, double near)
{
    const Lines lines = linesOf(captioned(document, positions, options), positions, across, along);
    return CaptionCheck(measure, document, positions, options).anyOverlap(lines, near);
}

}  // namespace

bool captionColumnsCollide(LabelMeasure &measure, const DiagramDocument &document,
                           const std::vector<NodePoint> &positions, RenderOptions options)
{
    // Captions centred on one vertical line overlap across whatever their widths.
    return neighboursCollide(measure, document, positions, options, &NodePoint::x, &NodePoint::y,
                             measure.caption(QString(), 0, 0).editor.height());
}

bool captionRowsCollide(LabelMeasure &measure, const DiagramDocument &document,
                        const std::vector<NodePoint> &positions, RenderOptions options)
{
    return neighboursCollide(measure, document, positions, options, &NodePoint::y, &NodePoint::x,
                             measure.caption(QString(), 0, 0).editor.width());
}

}  // namespace zkr
