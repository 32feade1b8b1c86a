#pragma once

// An experiment that a tree is generated from: repeated trials of one kind, draws from a bag,
// or stages each with outcomes of their own; with an optional rule that ends a path early.

#include "core/generate/probability_text.h"

#include <string>
#include <vector>

namespace zkr {

// One outcome of a trial: its caption and its probability, as the branch will show them.
struct TrialOutcome {
    std::string caption;
    ProbabilityText probability;
};

// One kind of thing in a bag and how many of it the bag holds at the start.
struct BagKind {
    std::string caption;
    int count = 0;
};

enum class ExperimentKind {
    RepeatedTrials,  // `outcomes` at every stage, `trials` times
    Bag,             // `draws` from `bag`, with or without replacement
    Stages,          // the stages in order, each with its own outcomes
};

// How the captions are written: the outcome's caption at every stage, or followed by the number
// of the stage ("Red 1", "Red 2").
enum class CaptionNumbering { Plain, PerStage };

struct Experiment {
    ExperimentKind kind = ExperimentKind::RepeatedTrials;
    std::vector<TrialOutcome> outcomes;             // RepeatedTrials
    std::vector<std::vector<TrialOutcome>> stages;  // Stages
    std::vector<BagKind> bag;                       // Bag
    bool withReplacement = false;                   // Bag
    // The most stages a path has: the number of trials or draws. For Stages it can stop the
    // paths before the last stage; 0 means all of them.
    int trials = 1;
    // A path ends after the first outcome with one of these captions ("until the first Six").
    std::vector<std::string> stopAt;
    CaptionNumbering numbering = CaptionNumbering::Plain;
};

}  // namespace zkr
