#pragma once

// How many nodes the tree of an experiment needs, worked out before anything is made, without
// making it: paths that stand at the same place are counted together.

#include "core/base/sentence.h"
#include "core/generate/experiment.h"

#include <gmpxx.h>

#include <string>

namespace zkr {

struct NodeCount {
    mpz_class nodes;      // real and dummy nodes of the table
    bool atLeast = false;  // counting stopped early: the tree needs at least `nodes`

    bool fits() const { return !atLeast && nodes <= kMaxNodes; }
};

// The node count of the experiment's tree (which experimentProblem accepts): the real nodes,
// the dummy nodes that carry paths ending early down to the deepest level, and the dummy levels
// that keep a tree of fewer than 3 stages at 3 levels.
NodeCount countNodes(const Experiment &experiment);

// The count for people: "65,534", or for a huge one "about 1.27 x 10^30"; the digits grouped in
// threes with the separator of the reader's language.
Sentence nodeCountText(const NodeCount &count, const std::string &groupSeparator = ",");

// The refusal of a tree that does not fit, given nodeCountText in the reader's words: "The tree
// would need 65,534 nodes; a diagram holds at most 32,767."
Sentence tooManyNodesMessage(const std::string &countText, const std::string &groupSeparator = ",");

}  // namespace zkr
