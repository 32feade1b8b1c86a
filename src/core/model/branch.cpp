/*
 * Lifts real nodes out of a document into a flat pre-order list in which the depths alone carry
 * the tree's shape. copyBranch and copyChildren check the index and then share collect, which
 * walks the tree with its own stack; isWellFormed and branchHeight work on the list without the
 * document.
 */
#include "core/model/branch.h"

#include "core/model/tree_queries.h"

#include <algorithm>

namespace zkr {

namespace {

BranchNode branchNode(const DiagramNode &node, int depth)
{
    return {depth, node.caption, node.value, node.denominator, node.kind};
}

// The real descendants of `top` in pre-order, `top` itself first when `withTop` is set; depths
// counted from `top` (0) or from its children (withTop unset).
Branch collect(const DiagramDocument &document, int top, bool withTop)
{
    const std::vector<int> parents = allParents(document);
    const int count = document.nodeCount();
    std::vector<std::vector<int>> kids(static_cast<std::size_t>(count) + 1);
    for (const int i : parentFirstOrder(parents))
        kids[static_cast<std::size_t>(parents[static_cast<std::size_t>(i)])].push_back(i);
    Branch branch;
    struct Step {
        int node;
        int depth;
    };
    std::vector<Step> stack;
    // Starting at -1 puts the children at depth 0 and keeps the top itself out of the result, so
    // node() is not called for the root.
    const int shift = withTop ? 0 : -1;
    stack.push_back({top, shift});
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (step.node != 0 && document.node(step.node).dummy)
            continue;  // a dummy's descendants are dummies too
        if (step.depth >= 0)
            branch.push_back(branchNode(document.node(step.node), step.depth));
        const std::vector<int> &below = kids[static_cast<std::size_t>(step.node)];
        // Pushed in reverse so that the first child is popped first, and its whole subtree comes
        // out before its next sibling.
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            stack.push_back({*it, step.depth + 1});
    }
    return branch;
}

}  // namespace

Branch copyBranch(const DiagramDocument &document, int index)
{
    if (index < 1 || index > document.nodeCount() || document.node(index).dummy)
        return {};
    return collect(document, index, true);
}

Branch copyChildren(const DiagramDocument &document, int index)
{
    if (index < 0 || index > document.nodeCount() || (index > 0 && document.node(index).dummy))
        return {};
    return collect(document, index, false);
}

bool isWellFormed(const Branch &branch)
{
    if (branch.empty() || branch.front().depth != 0)
        return false;
    // Depths may fall by any amount but rise only by one: 0, 1, 2, 0 is accepted, while 0, 2 is
    // refused because the second node would have no parent.
    for (std::size_t i = 1; i < branch.size(); ++i) {
        if (branch[i].depth < 0 || branch[i].depth > branch[i - 1].depth + 1)
            return false;
    }
    return true;
}

int branchHeight(const Branch &branch)
{
    // Starting at -1 makes the height of an empty branch 0.
    int deepest = -1;
    for (const BranchNode &node : branch)
        deepest = std::max(deepest, node.depth);
    return deepest + 1;
}

}  // namespace zkr
