#include "app/outcomes/kept_nodes.h"

namespace zkr {

ChildLists::ChildLists(const std::vector<int> &parents) : first(parents.size(), 0), next(parents.size(), 0)
{
    // From the end, so that each list comes out in table order.
    for (std::size_t i = parents.size(); i-- > 1;) {
        const auto parent = static_cast<std::size_t>(parents[i]);
        next[i] = first[parent];
        first[parent] = static_cast<int>(i);
    }
}

}  // namespace zkr
