#pragma once

// A tree whose real nodes form two levels, read as two events in turn: the first-level events
// (the top-level branches) and, under each, second-level events named by their captions, which
// recur from group to group ("Test positive" under "Disease" and under "No disease"). The
// reversed tree and the two-way table are both made from this reading.

#include "core/base/sentence.h"
#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"

#include <string>
#include <variant>
#include <vector>

namespace zkr {

struct TwoLevelTree {
    std::vector<int> firstNodes;                // the real top-level nodes, in order
    std::vector<std::string> firstCaptions;     // their captions
    std::vector<ExactValue> firstFactors;       // their branch probabilities
    std::vector<std::string> secondCaptions;    // distinct, in order of first appearance
    // joint[i][j]: the node of the path (first i, second j), 0 when there is none, and the
    // exact product along it (0 without a path).
    std::vector<std::vector<int>> pathNode;
    std::vector<std::vector<ExactValue>> joint;
};

// Why a tree cannot be read so, in a sentence that names the problem.
struct TwoLevelRefusal {
    Sentence message;
};

using TwoLevelReading = std::variant<TwoLevelTree, TwoLevelRefusal>;

// Refused: a tree with real nodes at another depth than 2 (a top-level branch without branches
// below it included), an empty or repeated first-level caption, an empty caption or one
// repeated within a group at the second level, and a probability that cannot be read exactly.
TwoLevelReading readTwoLevelTree(const DiagramDocument &document);

}  // namespace zkr
