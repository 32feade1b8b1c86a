#include "core/model/tree_shape.h"

#include "core/model/tree_queries.h"

namespace zkr {

TreeShape::TreeShape(const DiagramDocument &document)
    : nodeCount(document.nodeCount())
{
    const auto size = static_cast<std::size_t>(nodeCount) + 1;
    depth.assign(size, 0);
    childCount.assign(size, 0);
    firstChild.assign(size, 0);
    lastChild.assign(size, 0);
    nextSibling.assign(size, 0);
    levelPosition.assign(size, 0);
    levelSize.assign(1, 1);
    levelPosition[0] = 1;

    parent = allParents(document);
    order = parentFirstOrder(parent);
    // In parent-first order every parent is met before its children, and the children of one
    // parent (and the nodes of one level) in table order.
    for (const int i : order) {
        const int p = parent[i];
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
    maxDepth = static_cast<int>(levelSize.size()) - 1;
}

}  // namespace zkr
