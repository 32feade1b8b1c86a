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

// The child and its later siblings.
void listFrom(const ChildLists &lists, int child, std::vector<int> &into)
{
    into.clear();
    for (; child != 0; child = lists.next[static_cast<std::size_t>(child)])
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
    const auto match = [&](int w, int i) {
        kept[static_cast<std::size_t>(i)] = w;
        pending.emplace_back(w, i);
    };
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        // Mostly every child is kept in its place: the lists are walked as they are.
        int w = before.first[static_cast<std::size_t>(from)];
        int i = after.first[static_cast<std::size_t>(to)];
        for (; w != 0 && i != 0 && same(w, i);
             w = before.next[static_cast<std::size_t>(w)], i = after.next[static_cast<std::size_t>(i)])
            match(w, i);
        if (w == 0 || i == 0)
            continue;
        listFrom(before, w, was);
        listFrom(after, i, is);
        for (std::size_t back = 1; back <= std::min(was.size(), is.size()); ++back) {
            if (!same(was[was.size() - back], is[is.size() - back]))
                break;
            match(was[was.size() - back], is[is.size() - back]);
        }
    }
    return kept;
}

}  // namespace zkr
