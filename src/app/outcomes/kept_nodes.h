#pragma once

#include <cstddef>
#include <functional>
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
std::vector<int> keptNodes(const ChildLists &before, const ChildLists &after,
                           const std::function<bool(int before, int after)> &same);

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
    if (values.size() < size)
        values.resize(size);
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
