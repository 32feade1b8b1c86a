#pragma once

#include <functional>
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

}  // namespace zkr
