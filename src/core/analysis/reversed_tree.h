#pragma once

// The tree drawn the other way round (Bayes' tree): the second-level events first, each with
// the sum of the paths that end in it, and under each the first-level events with their
// probability given it.

#include "core/analysis/two_level_tree.h"
#include "core/model/diagram_document.h"

#include <variant>

namespace zkr {

using ReversedTree = std::variant<DiagramDocument, TwoLevelRefusal>;

// The reverse of a two-level tree as a new document: the first level holds the distinct
// second-level captions in order of first appearance, each with the exact sum of the products
// that end in it; under each, the old first-level events whose path reaches that caption, with
// P(first | second), exact, as fractions. The label styles, the mirroring and the size are the
// old document's; every path is continued by a dummy node, so the tree has its three levels.
// Refused as readTwoLevelTree refuses, and when a new first-level event has probability 0.
ReversedTree reverseTree(const DiagramDocument &document);

}  // namespace zkr
