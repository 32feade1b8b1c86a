#pragma once

// Where the nodes of a diagram stand, computed from the tree's structure and the diagram's size
// alone (captions, fonts and probabilities play no part). All positions are in twips within the
// diagram area, (0, 0) at its top-left corner. Nothing is stored: every call computes afresh
// from the document as it is.

#include "core/model/diagram_document.h"

#include <vector>

namespace zkr {

// The horizontal margins scale with the width: 20 and 60 of every 500 parts of it.
double leftMargin(const DiagramDocument &document);
double rightMargin(const DiagramDocument &document);

// The distance between two columns: the whole-number part of the width left between the
// margins divided by the deepest level. 0 for an empty table.
//
// endRoom (twips, 0 by default) is kept free beyond the deepest column, on the side the tree
// grows to, for the labels drawn after the leaves; the columns close up to leave it.
double columnStep(const DiagramDocument &document, double endRoom = 0);

// The node's horizontal position: the root at the left margin, each level one column step
// further, all mirrored (W - x) when invertHorizontally is set. An index outside the table is
// placed where the root is.
double nodeX(const DiagramDocument &document, int index, double endRoom = 0);

// The node's vertical position: the nodes without children share the height in equal bands of
// their level, each in the middle of its band; a node with children (the root included) sits at
// the whole-number part of the mean of its children's positions, summed in 32-bit floating point
// in table order. H / 2 for an empty table. An index outside the table is placed where the root
// is.
double nodeY(const DiagramDocument &document, int index);

struct NodePoint {
    double x = 0;
    double y = 0;
};

// nodeX and nodeY of every node, bit for bit, index 0 being the root: one pass over the table in
// time linear in its size, for the renderer's redraw. Keeps nothing between calls.
std::vector<NodePoint> nodePositions(const DiagramDocument &document, double endRoom = 0);

// What a canvas point (twips) hits: the resize grip (within 40 twips of the area's bottom-right
// corner in both directions, not mirrored), else the root (within 70 twips of it in both
// directions), else nothing. The other nodes are reached through their caption editors.
inline constexpr int kHitGrip = -1;
inline constexpr int kHitRoot = 0;
inline constexpr int kHitNothing = -2;
int hitTest(const DiagramDocument &document, float x, float y);

}  // namespace zkr
