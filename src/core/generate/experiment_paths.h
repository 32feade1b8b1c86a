#pragma once

// The branches of an experiment's tree, worked out from where a path stands.

#include "core/generate/experiment.h"

#include <string>
#include <vector>

namespace zkr {

// Where a path stands: how many stages it has gone through, what is left in the bag (for draws
// without replacement), and whether a stopping outcome has ended it.
struct PathState {
    int stage = 0;
    std::vector<int> remaining;
    bool ended = false;

    auto operator<=>(const PathState &) const = default;
};

// One branch out of a path, and where the path stands after it.
struct ExperimentBranch {
    std::string caption;
    ProbabilityText probability;
    PathState next;
};

// The number of stages the paths go through at most.
int stageCount(const Experiment &experiment);

// The root's state: nothing drawn yet.
PathState startState(const Experiment &experiment);

// The branches that leave a path standing at `state`, top to bottom; none once the path has
// ended or gone through every stage. A kind of the bag that has run out gets no branch; without
// replacement each probability is the fraction remaining / remaining total, unreduced.
std::vector<ExperimentBranch> branchesAt(const Experiment &experiment, const PathState &state);

}  // namespace zkr
