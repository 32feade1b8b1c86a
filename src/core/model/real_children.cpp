#include "core/model/real_children.h"

#include "core/model/tree_queries.h"

namespace zkr {

RealChildren::RealChildren(const DiagramDocument &document)
    : m_first(static_cast<std::size_t>(document.nodeCount()) + 1, 0),
      m_next(static_cast<std::size_t>(document.nodeCount()) + 1, 0)
{
    // From the end, so that each list comes out in table order.
    for (int i = document.nodeCount(); i >= 1; --i) {
        if (document.node(i).dummy)
            continue;
        const auto parent = static_cast<std::size_t>(parentOf(document, i));
        m_next[static_cast<std::size_t>(i)] = m_first[parent];
        m_first[parent] = i;
    }
}

}  // namespace zkr
