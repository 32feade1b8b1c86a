#include "core/model/real_children.h"

#include "core/model/tree_queries.h"

namespace zkr {

RealChildren::RealChildren(const DiagramDocument &document) : RealChildren(document, allParents(document))
{
}

RealChildren::RealChildren(const DiagramDocument &document, const std::vector<int> &parents)
    : m_first(static_cast<std::size_t>(document.nodeCount()) + 1, 0),
      m_next(static_cast<std::size_t>(document.nodeCount()) + 1, 0)
{
    // A real node below a dummy one (a hand-edited table) ends no outcome of the tree: it and
    // its descendants are left out, of the outcome table and of the branch checks alike.
    std::vector<char> onTree(parents.size(), 0);
    onTree[0] = 1;
    for (const int i : parentFirstOrder(parents)) {
        const auto at = static_cast<std::size_t>(i);
        onTree[at] = onTree[static_cast<std::size_t>(parents[at])] && !document.node(i).dummy;
    }
    // From the end, so that each list comes out in table order.
    for (int i = document.nodeCount(); i >= 1; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (!onTree[at])
            continue;
        const auto parent = static_cast<std::size_t>(parents[at]);
        m_next[at] = m_first[parent];
        m_first[parent] = i;
    }
}

}  // namespace zkr
