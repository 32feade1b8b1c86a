/*
 * Describes the ready-made trees as Experiment values, either two stages of blank outcomes or one
 * pair of outcomes repeated over a number of trials.
 */
#include "core/generate/ready_made.h"

#include "core/base/sentence.h"

namespace zkr {

namespace {

std::vector<TrialOutcome> blanks(int count)
{
    return std::vector<TrialOutcome>(static_cast<std::size_t>(count));
}

Experiment grid(int first, int second)
{
    Experiment experiment;
    experiment.kind = ExperimentKind::Stages;
    experiment.stages = {blanks(first), blanks(second)};
    experiment.trials = 0;
    return experiment;
}

}  // namespace

const std::vector<ReadyMade> &readyMadeShapes()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<ReadyMade> shapes = {
        {ReadyMadeShape::TwoByTwo, "2 x 2"},
        {ReadyMadeShape::TwoByThree, "2 x 3"},
        {ReadyMadeShape::ThreeByTwo, "3 x 2"},
        {ReadyMadeShape::ThreeByThree, "3 x 3"},
        {ReadyMadeShape::Bernoulli, ZKR_TEXT("zkr::Sentence", "p and 1 - p")},
    };
    return shapes;
}

Experiment readyMadeExperiment(ReadyMadeShape shape, int stages)
{
    switch (shape) {
    case ReadyMadeShape::TwoByTwo: return grid(2, 2);
    case ReadyMadeShape::TwoByThree: return grid(2, 3);
    case ReadyMadeShape::ThreeByTwo: return grid(3, 2);
    case ReadyMadeShape::ThreeByThree: return grid(3, 3);
    // Leaves the switch for the code below, the only path that uses stages; the grids ignore it.
    case ReadyMadeShape::Bernoulli: break;
    }
    Experiment experiment;
    experiment.kind = ExperimentKind::RepeatedTrials;
    // Both texts are kept as decimals, though isDecimalText rejects them, so numberOf finds no
    // number in such a branch.
    experiment.outcomes = {{"", {false, "p", ""}}, {"", {false, "1-p", ""}}};
    experiment.trials = stages;
    return experiment;
}

}  // namespace zkr
