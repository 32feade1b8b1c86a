#pragma once

// A branch lifted out of a tree: the real nodes of one or more subtrees with their texts, in
// pre-order, each with its depth below the branch's top (0 for a top node). Dummy nodes are not
// part of a branch: they only stretch paths to the deepest level and are made again wherever the
// branch goes.

#include "core/model/diagram_document.h"

#include <string>
#include <vector>

namespace zkr {

struct BranchNode {
    int depth = 0;
    std::string caption;
    std::string value;
    std::string denominator;
    ProbabilityKind kind = ProbabilityKind::Decimal;

    bool operator==(const BranchNode &) const = default;
};

using Branch = std::vector<BranchNode>;

// The node (not the root) with its real descendants; empty for a dummy node or an index outside
// the table.
Branch copyBranch(const DiagramDocument &document, int index);

// The real descendants of the node (0 = the root), its children at depth 0.
Branch copyChildren(const DiagramDocument &document, int index);

// Whether the branch can be grafted: not empty, starting at depth 0, and no node deeper than
// one below the node before it.
bool isWellFormed(const Branch &branch);

// The depth of the branch's deepest node plus one: the levels it needs below its parent.
int branchHeight(const Branch &branch);

}  // namespace zkr
