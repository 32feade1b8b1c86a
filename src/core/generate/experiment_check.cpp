/*
 * Looks for the first thing that keeps an experiment from becoming a tree and returns it as a
 * sentence, empty when nothing is wrong. experimentProblem checks the shape for the chosen kind,
 * then the captions, then the stop captions. Shape comes first, so that the stage count used for
 * the captions is already known to be at least 1.
 */
#include "core/generate/experiment_check.h"

#include "core/format/windows1252.h"
#include "core/generate/experiment_paths.h"

#include <algorithm>

namespace zkr {

namespace {

// Counts code points by skipping continuation bytes (10xxxxxx), so a two-byte accented letter
// counts once. This relies on valid UTF-8.
std::size_t characterCount(const std::string &utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Every caption the tree can show, as the outcomes and kinds name them.
std::vector<std::string> captions(const Experiment &experiment)
{
    // All three lists are read whatever the kind is, so a caption in a list the kind does not use
    // is checked too.
    std::vector<std::string> names;
    for (const TrialOutcome &outcome : experiment.outcomes)
        names.push_back(outcome.caption);
    for (const auto &stage : experiment.stages) {
        for (const TrialOutcome &outcome : stage)
            names.push_back(outcome.caption);
    }
    for (const BagKind &kind : experiment.bag)
        names.push_back(kind.caption);
    return names;
}

Sentence shapeProblem(const Experiment &experiment)
{
    switch (experiment.kind) {
    case ExperimentKind::RepeatedTrials:
        if (experiment.outcomes.empty())
            return {ZKR_TEXT("zkr::Sentence", "A trial needs at least one outcome.")};
        break;
    case ExperimentKind::Stages:
        if (experiment.stages.empty())
            return {ZKR_TEXT("zkr::Sentence", "There is no stage.")};
        for (std::size_t s = 0; s < experiment.stages.size(); ++s) {
            // Stages are counted from 0 here but from 1 in the sentence.
            if (experiment.stages[s].empty())
                return {ZKR_TEXT("zkr::Sentence", "Stage %1 has no outcome."), {std::to_string(s + 1)}};
        }
        break;
    case ExperimentKind::Bag: {
        int total = 0;
        for (const BagKind &kind : experiment.bag) {
            if (kind.count < 0)
                return {ZKR_TEXT("zkr::Sentence", "The bag cannot hold fewer than 0 of %1."), {kind.caption}};
            // Subtracting instead of adding avoids overflow, since total never passes the limit.
            // With 9000 already counted, 999 more are allowed and 1000 are refused.
            if (kind.count > kMaxBagTotal - total)
                return {ZKR_TEXT("zkr::Sentence", "The bag holds more than %1 things; a fraction keeps to four digits."),
                        {std::to_string(kMaxBagTotal)}};
            total += kind.count;
        }
        // Covers both a bag without kinds and one where every count is 0. A single kind with count
        // 0 is fine beside others.
        if (total == 0)
            return {ZKR_TEXT("zkr::Sentence", "The bag is empty.")};
        break;
    }
    }
    // For Stages, trials is only a cap, and 0 or less means all stages, so it has no range to
    // check.
    if (experiment.kind != ExperimentKind::Stages &&
        (experiment.trials < 1 || experiment.trials > kMaxNodes))
        return {experiment.kind == ExperimentKind::Bag
                    ? ZKR_TEXT("zkr::Sentence", "The number of draws must be from 1 to %1.")
                    : ZKR_TEXT("zkr::Sentence", "The number of trials must be from 1 to %1."),
                {std::to_string(kMaxNodes)}};
    return {};
}

}  // namespace

Sentence captionProblem(const std::string &caption)
{
    // This must come before the length check: it also refuses invalid UTF-8, on which
    // characterCount would miscount.
    if (!isStorableLabelText(caption))
        return {ZKR_TEXT("zkr::Sentence", "The caption \"%1\" holds \"|\", a control character or a character "
                         "diagram files cannot store."),
                {caption}};
    if (characterCount(caption) > kMaxCaptionChars)
        return {ZKR_TEXT("zkr::Sentence", "The caption \"%1\" is longer than %2 characters."),
                {caption, std::to_string(kMaxCaptionChars)}};
    return {};
}

Sentence experimentProblem(const Experiment &experiment)
{
    if (Sentence problem = shapeProblem(experiment); !problem.empty())
        return problem;
    const std::vector<std::string> names = captions(experiment);
    // The last stage has the longest number, so a caption that fits there fits at every stage.
    // With 12 stages, " 12" takes three characters and leaves 22 of the 25.
    const std::string lastStage =
        experiment.numbering == CaptionNumbering::PerStage ? " " + std::to_string(stageCount(experiment)) : "";
    for (const std::string &name : names) {
        // An empty caption gets no number, just as stageCaption leaves it empty in the tree.
        if (Sentence problem = captionProblem(name.empty() ? name : name + lastStage); !problem.empty())
            return problem;
    }
    // Stop captions are compared without a stage number, the same way stopsAt matches them.
    for (const std::string &stop : experiment.stopAt) {
        if (std::find(names.begin(), names.end(), stop) == names.end())
            return {ZKR_TEXT("zkr::Sentence", "No outcome is called \"%1\", so no path can stop there."), {stop}};
    }
    return {};
}

}  // namespace zkr
