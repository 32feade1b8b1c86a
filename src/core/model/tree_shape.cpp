#include "core/model/tree_shape.h"

#include "core/model/tree_queries.h"

namespace zkr {

TreeShape::TreeShape(const DiagramDocument &document)
    : nodeCount(document.nodeCount())
{
    const auto size = static_cast<std::size_t>(nodeCount) + 1;
    parent.assign(size, 0);
    depth.assign(size, 0);
    childCount.assign(size, 0);
    firstChild.assign(size, 0);
    lastChild.assign(size, 0);
    nextSibling.assign(size, 0);
    levelPosition.assign(size, 0);
    levelSize.assign(1, 1);
    levelPosition[0] = 1;

    // Every parent has a smaller index than its children, so one pass in table order sees each
    // parent before its children.
    for (int i = 1; i <= nodeCount; ++i) {
        const int p = parentOf(document, i);
        parent[i] = p;
        depth[i] = depth[p] + 1;
        if (childCount[p]++ == 0)
            firstChild[p] = i;
        else
            nextSibling[lastChild[p]] = i;
        lastChild[p] = i;
        if (static_cast<std::size_t>(depth[i]) >= levelSize.size())
            levelSize.resize(static_cast<std::size_t>(depth[i]) + 1, 0);
        levelPosition[i] = ++levelSize[depth[i]];
    }
    deepest = depth[nodeCount];
}

}  // namespace zkr
