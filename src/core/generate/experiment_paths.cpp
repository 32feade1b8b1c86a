/*
 * Unfolds the tree one level at a time: startState gives the root's state, and branchesAt turns a
 * state into branches that each carry the state for the next call. Nothing is remembered between
 * calls, so a path's whole history is its PathState. branchesAt indexes the stages and the bag by
 * that state, so it must come from these functions and the same experiment.
 */
#include "core/generate/experiment_paths.h"

#include <algorithm>
#include <numeric>

namespace zkr {

namespace {

// stage counts from 0 and the shown number from 1: "Red" at stage 0 becomes "Red 1". An empty
// caption stays empty rather than turning into a bare number.
std::string stageCaption(const Experiment &experiment, const std::string &caption, int stage)
{
    if (experiment.numbering == CaptionNumbering::Plain || caption.empty())
        return caption;
    return caption + " " + std::to_string(stage + 1);
}

// Expects the caption without its number, so "Six" also ends a path where the branch shows "Six
// 2".
bool stopsAt(const Experiment &experiment, const std::string &caption)
{
    return std::find(experiment.stopAt.begin(), experiment.stopAt.end(), caption) !=
           experiment.stopAt.end();
}

// next comes in as the parent's state, with any drawn thing already taken out, and is moved on one
// stage here.
ExperimentBranch branch(const Experiment &experiment, const std::string &caption,
                        ProbabilityText probability, PathState next)
{
    next.ended = stopsAt(experiment, caption);
    ++next.stage;
    return {stageCaption(experiment, caption, next.stage - 1), std::move(probability), std::move(next)};
}

}  // namespace

int stageCount(const Experiment &experiment)
{
    if (experiment.kind != ExperimentKind::Stages)
        return experiment.trials;
    const int stages = static_cast<int>(experiment.stages.size());
    // With 5 stages, trials 3 gives 3, trials 8 gives 5, and 0 gives 5.
    return experiment.trials > 0 ? std::min(experiment.trials, stages) : stages;
}

PathState startState(const Experiment &experiment)
{
    PathState state;
    // With replacement, remaining stays empty, so paths at the same stage compare equal whatever
    // they drew, unless one has ended.
    if (experiment.kind == ExperimentKind::Bag && !experiment.withReplacement) {
        for (const BagKind &kind : experiment.bag)
            state.remaining.push_back(kind.count);
    }
    return state;
}

std::vector<ExperimentBranch> branchesAt(const Experiment &experiment, const PathState &state)
{
    std::vector<ExperimentBranch> branches;
    if (state.ended || state.stage >= stageCount(experiment))
        return branches;
    switch (experiment.kind) {
    case ExperimentKind::RepeatedTrials:
    case ExperimentKind::Stages: {
        const auto &outcomes = experiment.kind == ExperimentKind::Stages
                                   ? experiment.stages[static_cast<std::size_t>(state.stage)]
                                   : experiment.outcomes;
        for (const TrialOutcome &outcome : outcomes)
            branches.push_back(branch(experiment, outcome.caption, outcome.probability, state));
        break;
    }
    case ExperimentKind::Bag: {
        const bool replaced = experiment.withReplacement;
        std::vector<int> counts = state.remaining;
        if (replaced) {
            for (const BagKind &kind : experiment.bag)
                counts.push_back(kind.count);
        }
        // Summed once before the draw, so all branches share the denominator. With 3 and 2 left
        // they get 3/5 and 2/5; after drawing the first kind, the next level gets 2/4 and 2/4.
        const int total = std::accumulate(counts.begin(), counts.end(), 0);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] <= 0)
                continue;  // run out: no branch
            PathState next = state;
            // A kind that reaches 0 keeps its entry, so that k means the same kind in remaining
            // and in experiment.bag.
            if (!replaced)
                --next.remaining[k];
            branches.push_back(branch(experiment, experiment.bag[k].caption,
                                      {true, std::to_string(counts[k]), std::to_string(total)},
                                      std::move(next)));
        }
        break;
    }
    }
    return branches;
}

}  // namespace zkr
