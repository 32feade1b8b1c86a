#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zkr {

// The children of every node of a table (dummies included) as lists threaded through two
// arrays: first[parent], then next[child] until 0; each list in table order.
struct ChildLists {
    ChildLists() = default;
    // From the parent of every node, index 0 (the root) included, as allParents gives them.
    explicit ChildLists(const std::vector<int> &parents);

    std::size_t size() const { return first.size(); }

    std::vector<int> first;
    std::vector<int> next;
};

// Which nodes of a table a change of the tree kept: after Add Node, Remove Node, undo or redo
// most of the table is what it was, only at other indices. Nodes are matched from the root
// down, among the children of two matched nodes the longest run of `same` ones from the front
// and then from the back; what lies between is new. For each node of `after` (index 0, the
// root, matched to the root) the node of `before` it was, or -1.
//
// A matched node has matched ancestors that are all `same`, so whatever follows from a node's
// own texts and those above it (its branch factor, its path product, its caption path) is what
// it was; what also depends on its children has to compare them.
//
// `same(before, after)` is called about once a node: a template, so that it is inlined.
template <typename Same>
std::vector<int> keptNodes(const ChildLists &before, const ChildLists &after, Same &&same);

namespace detail {

// The child and its later siblings.
inline void listFrom(const ChildLists &lists, int child, std::vector<int> &into)
{
    into.clear();
    for (; child != 0; child = lists.next[static_cast<std::size_t>(child)])
        into.push_back(child);
}

}  // namespace detail

template <typename Same>
std::vector<int> keptNodes(const ChildLists &before, const ChildLists &after, Same &&same)
{
    std::vector<int> kept(after.size(), -1);
    if (before.size() == 0 || after.size() == 0)
        return kept;
    kept[0] = 0;
    // Pairs whose children are still to match, in the order they were matched: level by level,
    // which for a table in level order reads both tables from the front to the back. A tree
    // may be thousands of levels deep, so no recursion.
    std::vector<std::pair<int, int>> pending{{0, 0}};
    pending.reserve(after.size());
    std::vector<int> was;
    std::vector<int> is;
    const auto match = [&](int w, int i) {
        kept[static_cast<std::size_t>(i)] = w;
        pending.emplace_back(w, i);
    };
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const auto [from, to] = pending[next];
        // Mostly every child is kept in its place: the lists are walked as they are.
        int w = before.first[static_cast<std::size_t>(from)];
        int i = after.first[static_cast<std::size_t>(to)];
        for (; w != 0 && i != 0 && same(w, i);
             w = before.next[static_cast<std::size_t>(w)], i = after.next[static_cast<std::size_t>(i)])
            match(w, i);
        if (w == 0 || i == 0)
            continue;
        detail::listFrom(before, w, was);
        detail::listFrom(after, i, is);
        for (std::size_t back = 1; back <= std::min(was.size(), is.size()); ++back) {
            if (!same(was[was.size() - back], is[is.size() - back]))
                break;
            match(was[was.size() - back], is[is.size() - back]);
        }
    }
    return kept;
}

// Moves the values of the kept nodes (by index before, `kept` as keptNodes gives it) to their
// indices now; the values of the other nodes are left unspecified, for the caller to compute.
// Where the kept nodes are in the order they were (the tree operations keep the table in level
// order) the values move inside their own vector by move assignment, which for an exact value
// only swaps its limbs: nothing is allocated or freed for the nodes a change kept.
template <typename T>
void carryKept(std::vector<T> &values, const std::vector<int> &kept)
{
    const std::size_t size = kept.size();
    bool inOrder = true;
    for (std::size_t i = 0, last = 0, any = 0; i < size && inOrder; ++i) {
        if (kept[i] < 0)
            continue;
        const auto was = static_cast<std::size_t>(kept[i]);
        inOrder = was < values.size() && (!any || was > last);
        last = was;
        any = 1;
    }
    if (!inOrder) {
        std::vector<T> moved(size);
        for (std::size_t i = 0; i < size; ++i) {
            if (kept[i] >= 0 && static_cast<std::size_t>(kept[i]) < values.size())
                moved[i] = std::move(values[static_cast<std::size_t>(kept[i])]);
        }
        values.swap(moved);
        return;
    }
    if (values.size() < size) {
        // A tree that grows mostly grows again: room for more, so that each node more does not
        // move the whole vector into fresh memory.
        if (values.capacity() < size)
            values.reserve(size + size / 4);
        values.resize(size);
    }
    // In order, a value that moves down is never overwritten before it moves when those are
    // moved from the front, nor one that moves up when those are moved from the back.
    for (std::size_t i = 0; i < size; ++i) {
        if (kept[i] > static_cast<int>(i))
            values[i] = std::move(values[static_cast<std::size_t>(kept[i])]);
    }
    for (std::size_t i = size; i-- > 0;) {
        if (kept[i] >= 0 && kept[i] < static_cast<int>(i))
            values[i] = std::move(values[static_cast<std::size_t>(kept[i])]);
    }
    values.resize(size);
}

}  // namespace zkr
