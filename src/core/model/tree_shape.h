#pragma once

// The structure of the whole node table, worked out in one pass over it for the operations and
// passes that need it for every node at once. It reads `parent` as the structural queries do
// (tree_queries.h) and gives the same answers. It is a snapshot: it is not updated when the
// table changes, so build a new one after every change.

#include "core/model/diagram_document.h"

#include <vector>

namespace zkr {

struct TreeShape {
    explicit TreeShape(const DiagramDocument &document);

    int nodeCount = 0;
    int deepest = 0;   // deepestLevel: the depth of the last node, 0 for an empty table
    int maxDepth = 0;  // the depth of the deepest node; deepest itself in a table in level order

    // Indexed by node, 0 being the root; each has nodeCount + 1 entries.
    std::vector<int> parent;       // the parent as read by the queries; 0 for the root itself
    std::vector<int> depth;
    std::vector<int> childCount;
    std::vector<int> firstChild;   // 0 when there is none
    std::vector<int> lastChild;    // 0 when there is none
    std::vector<int> nextSibling;  // the next node with the same parent, 0 after the last
    std::vector<int> levelPosition;  // 1-based position in the level; 1 for the root
    // The nodes 1 to N with every parent before its children (parentFirstOrder); the table order
    // for a table in level order.
    std::vector<int> order;

    // levelSize[d] is the number of nodes at depth d (levelSize[0] = 1, the root).
    std::vector<int> levelSize;
};

}  // namespace zkr
