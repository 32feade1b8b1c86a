#pragma once

// Read-only structural queries of the node table.
//
// A file may hold any value in `parent`. A parent inside the table is followed wherever it
// stands, also when it comes later in the table than its child (a hand-edited file; the tree
// operations always keep parents first). A value outside the table or the node's own index
// reads as the root, and so does a later parent whose links lead back to the node itself (a
// circle, which the reader refuses but a table in memory could hold): no walk can loop and
// nothing is read outside the table.
//
// All indices are 1-based node indices, 0 is the root. The "k" convention: k = 0 asks for a
// count, k from 1 to the count for the index of the k-th match in table order, any other k
// gives 0.

#include "core/model/diagram_document.h"

#include <vector>

namespace zkr {

// The parent that the queries read for node `index`, as above. Gives 0 for the root and for an
// index outside the table.
int parentOf(const DiagramDocument &document, int index);

// parentOf of every node, index 0 (the root) included, in one pass over the table.
std::vector<int> allParents(const DiagramDocument &document);

// The nodes 1 to N ordered so that every node comes after its parent (parents as allParents
// gives them): by depth, and within a depth in table order. For a table in level order, as the
// tree operations keep it, this is the table order.
std::vector<int> parentFirstOrder(const std::vector<int> &parents);

// The depth of every node under those parents (as allParents gives them: inside the table and
// without a circle), index 0 (the root, depth 0) included.
std::vector<int> depthsOf(const std::vector<int> &parents);

// Steps from the node up to the root: 0 for the root, 1 for a top-level node. 0 for an index
// outside the table.
int depthOf(const DiagramDocument &document, int index);

// The nodes whose parent is `parent` (the top-level nodes for 0), by the k convention.
int children(const DiagramDocument &document, int parent, int k);

// The nodes with the same parent as `index`, the node itself included, by the k convention.
// The root is its own only sibling (k = 0 gives 1, k = 1 gives 0); an index outside the table
// has none.
int siblings(const DiagramDocument &document, int index, int k);

// The nodes at `depth`, by the k convention; 0 for a depth of 0 or less.
int nodesAtDepth(const DiagramDocument &document, int depth, int k);

// The number of nodes at `depth`.
int levelSize(const DiagramDocument &document, int depth);

// The node's 1-based position in its level, in table order; 1 for the root, 0 for an index
// outside the table.
int levelPosition(const DiagramDocument &document, int index);

// The depth of the last node of the table (0 for an empty table); in a table in level order the
// deepest level.
int deepestLevel(const DiagramDocument &document);

}  // namespace zkr
