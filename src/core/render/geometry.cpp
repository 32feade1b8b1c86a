#include "core/render/geometry.h"

#include "core/model/tree_queries.h"
#include "core/model/tree_shape.h"

#include <cmath>
#include <utility>

namespace zkr {

namespace {

bool inTable(const DiagramDocument &document, int index)
{
    return index >= 1 && index <= document.nodeCount();
}

double stepFor(const DiagramDocument &document, int deepest, double endRoom)
{
    if (deepest == 0)
        return 0;
    return std::floor((document.width - (leftMargin(document) + rightMargin(document)) - endRoom) /
                      deepest);
}

// nodeX from a node's depth; the root and an empty table give the left margin (`margin`, as
// leftMargin gives it: worked out once for a whole table).
double xAtDepth(const DiagramDocument &document, int depth, double step, double margin)
{
    double x = margin;
    if (depth > 0 && document.nodeCount() > 0)
        x = margin + depth * step;
    if (document.invertHorizontally)
        x = document.width - x;
    return x;
}

// The band position of a node without children.
double leafY(const DiagramDocument &document, const TreeShape &shape, int index)
{
    return (shape.levelPosition[index] - 0.5) * document.height / shape.levelSize[shape.depth[index]];
}

// The mean of the children's positions: a running sum kept in 32-bit floating point (each
// partial sum rounded to float), divided by their number, rounded towards minus infinity.
template <typename ChildY>
double meanOfChildren(const TreeShape &shape, int index, ChildY childY)
{
    float sum = 0;
    for (int child = shape.firstChild[index]; child != 0; child = shape.nextSibling[child])
        sum = static_cast<float>(static_cast<double>(sum) + childY(child));
    return std::floor(static_cast<double>(sum) / shape.childCount[index]);
}

bool allAtMiddle(const DiagramDocument &document, const TreeShape &shape)
{
    return document.nodeCount() == 0 || shape.childCount[0] == 0;
}

}  // namespace

double leftMargin(const DiagramDocument &document)
{
    return document.width * 20 / 500;
}

double rightMargin(const DiagramDocument &document)
{
    return document.width * 60 / 500;
}

double columnStep(const DiagramDocument &document, double endRoom)
{
    // The columns reach the deepest node, also when a hand-edited table does not end with it.
    return stepFor(document, TreeShape(document).maxDepth, endRoom);
}

double nodeX(const DiagramDocument &document, int index, double endRoom)
{
    if (!inTable(document, index))
        return xAtDepth(document, 0, 0, leftMargin(document));
    return xAtDepth(document, depthOf(document, index), columnStep(document, endRoom), leftMargin(document));
}

double nodeY(const DiagramDocument &document, int index)
{
    const TreeShape shape(document);
    if (allAtMiddle(document, shape))
        return document.height / 2;
    if (!inTable(document, index))
        index = 0;

    // Depth first through the node's subtree with an explicit stack: a node's value is known
    // once all its children's are.
    std::vector<double> y(static_cast<std::size_t>(shape.nodeCount) + 1, 0);
    std::vector<std::pair<int, bool>> stack{{index, false}};
    while (!stack.empty()) {
        const auto [node, childrenDone] = stack.back();
        stack.pop_back();
        if (shape.childCount[node] == 0) {
            y[node] = leafY(document, shape, node);
        } else if (childrenDone) {
            y[node] = meanOfChildren(shape, node, [&](int child) { return y[child]; });
        } else {
            stack.emplace_back(node, true);
            for (int child = shape.firstChild[node]; child != 0; child = shape.nextSibling[child])
                stack.emplace_back(child, false);
        }
    }
    return y[index];
}

std::vector<NodePoint> nodePositions(const DiagramDocument &document, double endRoom)
{
    const TreeShape shape(document);
    const double step = stepFor(document, shape.maxDepth, endRoom);
    std::vector<NodePoint> points(static_cast<std::size_t>(shape.nodeCount) + 1);
    // One x a level, worked out once.
    std::vector<double> columns(static_cast<std::size_t>(shape.maxDepth) + 1);
    const double margin = leftMargin(document);
    for (int depth = 0; depth <= shape.maxDepth; ++depth)
        columns[static_cast<std::size_t>(depth)] = xAtDepth(document, depth, step, margin);
    for (int i = 0; i <= shape.nodeCount; ++i)
        points[i].x = columns[static_cast<std::size_t>(shape.depth[i])];

    if (allAtMiddle(document, shape)) {
        for (auto &point : points)
            point.y = document.height / 2;
        return points;
    }
    // Backwards through the parent-first order meets every child before its parent.
    auto place = [&](int i) {
        points[i].y = shape.childCount[i] == 0
                          ? leafY(document, shape, i)
                          : meanOfChildren(shape, i, [&](int child) { return points[child].y; });
    };
    for (auto it = shape.order.rbegin(); it != shape.order.rend(); ++it)
        place(*it);
    place(0);
    return points;
}

int hitTest(const DiagramDocument &document, float x, float y)
{
    if (std::abs(document.width - x) < 40 && std::abs(document.height - y) < 40)
        return kHitGrip;
    if (std::abs(x - nodeX(document, 0)) < 70 && std::abs(y - nodeY(document, 0)) < 70)
        return kHitRoot;
    return kHitNothing;
}

}  // namespace zkr
