#include "core/render/crowding_bound.h"

#include "core/render/label_layout.h"

#include <QString>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zkr {

namespace {

struct Standing {
    double y;
    int node;
    bool operator<(const Standing &other) const { return y < other.y || (y == other.y && node < other.node); }
};

bool overlapping(LabelMeasure &measure, const DiagramDocument &document, const std::vector<NodePoint> &positions,
                 RenderOptions options, int a, int b)
{
    QString textA, textB;
    if (!shownCaption(document, a, options, &textA) || !shownCaption(document, b, options, &textB))
        return false;
    const NodePoint atA = positions[std::size_t(a)], atB = positions[std::size_t(b)];
    return labelsOverlap(measure.caption(textA, atA.x, atA.y).area(), measure.caption(textB, atB.x, atB.y).area());
}

}  // namespace

bool captionsCollide(LabelMeasure &measure, const DiagramDocument &document,
                     const std::vector<NodePoint> &positions, RenderOptions options)
{
    const int n = document.nodeCount();
    if (positions.size() < std::size_t(n) + 1)
        return false;
    // The captions of a column stand on one vertical line, each centred on it, so any two of
    // them overlap across; every caption's box holds its editor, and every editor is as tall as
    // the empty one. Two captions closer than that height are measured to be sure.
    const double editorHeight = measure.caption(QString(), 0, 0).editor.height();

    // The shown captions by column (nodes of one level share their x), in two passes.
    std::unordered_map<double, int> columnOf;
    std::vector<int> column(std::size_t(n) + 1, -1);
    std::vector<int> starts;
    double lastX = 0;
    int last = -1;
    for (int i = 1; i <= n; ++i) {
        if (!countUnderCaption(document, i, options))
            continue;
        const double x = positions[std::size_t(i)].x;
        if (last < 0 || x != lastX) {
            last = columnOf.try_emplace(x, int(starts.size())).first->second;
            lastX = x;
            if (last == int(starts.size()))
                starts.push_back(0);
        }
        column[std::size_t(i)] = last;
        ++starts[std::size_t(last)];
    }
    int sum = 0;
    for (int &start : starts)
        sum += std::exchange(start, sum);
    starts.push_back(sum);
    std::vector<Standing> standing(static_cast<std::size_t>(sum));
    std::vector<int> filled(starts.begin(), starts.end() - 1);
    for (int i = 1; i <= n; ++i)
        if (const int c = column[std::size_t(i)]; c >= 0)
            standing[std::size_t(filled[std::size_t(c)]++)] = {positions[std::size_t(i)].y, i};

    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        const auto first = standing.begin() + starts[c], end = standing.begin() + starts[c + 1];
        if (!std::is_sorted(first, end))
            std::sort(first, end);
        for (auto at = first; at != end && at + 1 != end; ++at) {
            if ((at + 1)->y - at->y < editorHeight
                && overlapping(measure, document, positions, options, at->node, (at + 1)->node))
                return true;
        }
    }
    return false;
}

}  // namespace zkr
