#include "render/diagram_renderer.h"

#include <cmath>

namespace zkr {

// One pass bottom-up over the level-ordered table: leaves share the height in equal bands,
// every other node sits at the whole-number mean of its children, summed in single precision
// in array order. Children come after their parent in level order, so walking the table
// backwards finds every child placed before its parent.
std::vector<NodePoint> diagramPositions(const DiagramDocument &doc)
{
    const int n = doc.nodeCount();
    const std::size_t size = std::size_t(n) + 1;
    const double w = doc.width, h = doc.height;
    const double left = w * 20 / 500;
    const double margins = left + w * 60 / 500;

    std::vector<int> depth(size, 0), levelPos(size, 0), levelSize(size + 1, 0);
    std::vector<int> childStart(size + 1, 0), children(size, 0);
    for (int i = 1; i <= n; ++i) {
        const int p = doc.node(i).parent;
        int d = 0;
        if (p >= 0 && p < i) {
            d = depth[std::size_t(p)] + 1;
        } else {
            for (int at = i; at > 0 && at <= n && d <= n;) {
                ++d;
                const int up = doc.node(at).parent;
                if (up == at)
                    break;
                at = up;
            }
        }
        depth[std::size_t(i)] = d;
        levelPos[std::size_t(i)] = ++levelSize[std::size_t(std::min(d, n + 1))];
        if (p >= 0 && p <= n)
            ++childStart[std::size_t(p) + 1];
    }
    for (std::size_t p = 1; p <= size; ++p)
        childStart[p] += childStart[p - 1];
    std::vector<int> fill(childStart.begin(), childStart.end() - 1);
    for (int i = 1; i <= n; ++i) {
        const int p = doc.node(i).parent;
        if (p >= 0 && p <= n)
            children[std::size_t(fill[std::size_t(p)]++)] = i;
    }

    const int deepest = n > 0 ? depth[std::size_t(n)] : 0;
    const double step = deepest > 0 ? std::floor((w - margins) / deepest) : 0;
    const bool flat = n == 0 || childStart[1] == childStart[0];  // no table or a childless root

    std::vector<NodePoint> points(size);
    for (int i = n; i >= 0; --i) {
        NodePoint &pt = points[std::size_t(i)];
        pt.x = i == 0 ? left : left + depth[std::size_t(i)] * step;
        if (doc.invertHorizontally)
            pt.x = w - pt.x;
        const int first = childStart[std::size_t(i)], last = childStart[std::size_t(i) + 1];
        if (flat) {
            pt.y = h / 2;
        } else if (first == last) {
            const int d = std::min(depth[std::size_t(i)], n + 1);
            pt.y = (levelPos[std::size_t(i)] - 0.5) * h / levelSize[std::size_t(d)];
        } else {
            float sum = 0.0f;
            for (int c = first; c < last; ++c)
                sum = float(sum + points[std::size_t(children[std::size_t(c)])].y);
            pt.y = std::floor(double(sum) / (last - first));
        }
    }
    return points;
}

}  // namespace zkr
