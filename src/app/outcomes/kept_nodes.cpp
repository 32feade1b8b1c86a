#include "app/outcomes/kept_nodes.h"

#include <algorithm>
#include <utility>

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

namespace {

void listChildren(const ChildLists &lists, int parent, std::vector<int> &into)
{
    into.clear();
    for (int child = lists.first[static_cast<std::size_t>(parent)]; child != 0;
         child = lists.next[static_cast<std::size_t>(child)])
        into.push_back(child);
}

}  // namespace

std::vector<int> keptNodes(const ChildLists &before, const ChildLists &after,
                           const std::function<bool(int before, int after)> &same)
{
    std::vector<int> kept(after.size(), -1);
    if (before.size() == 0 || after.size() == 0)
        return kept;
    kept[0] = 0;
    // Pairs whose children are still to match; a tree may be thousands of levels deep, so no
    // recursion.
    std::vector<std::pair<int, int>> pending{{0, 0}};
    std::vector<int> was;
    std::vector<int> is;
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        listChildren(before, from, was);
        listChildren(after, to, is);
        const std::size_t both = std::min(was.size(), is.size());
        std::size_t front = 0;
        while (front < both && same(was[front], is[front]))
            ++front;
        std::size_t back = 0;
        while (back < both - front && same(was[was.size() - 1 - back], is[is.size() - 1 - back]))
            ++back;
        const auto match = [&](std::size_t w, std::size_t i) {
            kept[static_cast<std::size_t>(is[i])] = was[w];
            pending.emplace_back(was[w], is[i]);
        };
        for (std::size_t k = 0; k < front; ++k)
            match(k, k);
        for (std::size_t k = 1; k <= back; ++k)
            match(was.size() - k, is.size() - k);
    }
    return kept;
}

}  // namespace zkr
