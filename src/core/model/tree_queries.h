#pragma once

// Read-only structural queries of the node table.
//
// A file may hold any value in `parent`. Every query reads a parent that is not an earlier node
// of the table (the node itself, a later node, an index beyond the table, a negative value) as
// the root. So the table always reads as a tree in which every parent has a smaller index than
// its children: no walk can loop and nothing is read outside the table. Tables kept by the tree
// operations never hold such values, and for them this reading changes nothing. It extends the
// old guard against a node that names itself as parent, which also ends the walk up there.
//
// All indices are 1-based node indices, 0 is the root. The "k" convention: k = 0 asks for a
// count, k from 1 to the count for the index of the k-th match in table order, any other k
// gives 0.

#include "core/model/diagram_document.h"

namespace zkr {

// The parent that the queries read for node `index`: its `parent` when that is an earlier node
// or 0, else 0. Gives 0 for the root and for an index outside the table.
int parentOf(const DiagramDocument &document, int index);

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

// The depth of the last node of the table (0 for an empty table).
int deepestLevel(const DiagramDocument &document);

}  // namespace zkr
