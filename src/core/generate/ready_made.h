#pragma once

// The trees teachers start from, as experiments: two-stage grids with empty labels, and
// Bernoulli trees whose branches read "p" and "1-p".

#include "core/generate/experiment.h"

#include <string>
#include <vector>

namespace zkr {

enum class ReadyMadeShape { TwoByTwo, TwoByThree, ThreeByTwo, ThreeByThree, Bernoulli };

// The shapes in the order they are offered, with their names ("2 x 3": two branches, then three
// below each).
struct ReadyMade {
    ReadyMadeShape shape;
    std::string name;
};
const std::vector<ReadyMade> &readyMadeShapes();

// The shape as an experiment. The grids have empty captions and probabilities; the Bernoulli
// tree has `stages` stages (1 to the node limit), each with an upper branch "p" and a lower
// branch "1-p" (texts, not numbers) and empty captions.
Experiment readyMadeExperiment(ReadyMadeShape shape, int stages = 3);

}  // namespace zkr
