/*
 * Builds an Experiment from the arguments that follow the output file of the generate command. A
 * first pass sorts them into options and plain items, which may be mixed in any order. Only then
 * is the form of the experiment known, and with it how the items are read: as outcomes, as kinds
 * with a count, or as whole stages. Each helper returns nothing after a failure, and the parser
 * stops at the first one with a message in error.
 */
#include "experiment_args.h"

#include "core/generate/ready_made.h"

#include <charconv>

namespace zkr::zkrtool {

namespace {

// The whole text must be a number that fits an int, so "3.5", "3 " and an empty text give nothing.
// A minus sign is accepted; the range is not checked here.
std::optional<int> wholeNumber(const std::string &text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// CAPTION=TEXT split at its last "=".
bool splitPair(const std::string &arg, std::string &caption, std::string &text, std::string &error)
{
    // The last "=" separates, so a caption may contain the sign: "A=B=1/2" gives the caption "A=B"
    // and the value "1/2".
    const std::size_t equals = arg.rfind('=');
    if (equals == std::string::npos) {
        error = "\"" + arg + "\" needs the form CAPTION=VALUE";
        return false;
    }
    caption = arg.substr(0, equals);
    text = arg.substr(equals + 1);
    return true;
}

// "Red=1/2" gives a caption with its probability. "Red=" is valid too and leaves the probability
// as TrialOutcome sets it up.
std::optional<TrialOutcome> outcome(const std::string &arg, std::string &error)
{
    TrialOutcome result;
    std::string text;
    if (!splitPair(arg, result.caption, text, error))
        return std::nullopt;
    if (text.empty())
        return result;  // a blank branch
    Sentence problem;
    const auto probability = parseProbability(text, problem);
    if (!probability) {
        error = problem.english();
        return std::nullopt;
    }
    result.probability = *probability;
    return result;
}

// One stage is a comma-separated list of outcomes. A comma always separates, so "A=0,5" is read as
// "A=0" and "5", and the second is refused for want of a "=".
std::optional<std::vector<TrialOutcome>> stage(const std::string &arg, std::string &error)
{
    std::vector<TrialOutcome> outcomes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = arg.find(',', start);
        // For "A=1/2,B=1/2" the first comma is at 5 and the next piece starts at 6. On the last
        // piece comma is npos, and substr cuts the oversized length to the end of the text.
        const auto one = outcome(arg.substr(start, comma - start), error);
        if (!one)
            return std::nullopt;
        outcomes.push_back(*one);
        if (comma == std::string::npos)
            return outcomes;
        start = comma + 1;
    }
}

std::optional<ReadyMadeShape> shapeNamed(const std::string &name)
{
    static const struct { const char *name; ReadyMadeShape shape; } shapes[] = {
        {"2x2", ReadyMadeShape::TwoByTwo}, {"2x3", ReadyMadeShape::TwoByThree},
        {"3x2", ReadyMadeShape::ThreeByTwo}, {"3x3", ReadyMadeShape::ThreeByThree},
        {"bernoulli", ReadyMadeShape::Bernoulli},
    };
    for (const auto &shape : shapes) {
        if (name == shape.name)
            return shape.shape;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Experiment> parseExperimentArgs(const std::vector<std::string> &args, std::string &error)
{
    Experiment experiment;
    // Optional, so that an option left out can be told from one given as 0.
    std::optional<int> trials;
    std::optional<int> draws;
    std::optional<ReadyMadeShape> shape;
    bool stages = false;
    bool replaced = true;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool takesValue = arg == "--trials" || arg == "--draws" || arg == "--stop-at" ||
                                arg == "--shape";
        // Checked once for all options with a value, so that each ++i below stays within the
        // arguments.
        if (takesValue && i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--trials" || arg == "--draws") {
            // From here args[i] is the value, while arg still refers to the option and can name it
            // in messages. If an option is repeated, the later number replaces the earlier one.
            const auto count = wholeNumber(args[++i]);
            if (!count) {
                error = arg + " needs a whole number, not \"" + args[i] + "\"";
                return std::nullopt;
            }
            (arg == "--trials" ? trials : draws) = *count;
        } else if (arg == "--stop-at") {
            // May be given several times; the captions add up.
            experiment.stopAt.push_back(args[++i]);
        } else if (arg == "--shape") {
            shape = shapeNamed(args[++i]);
            if (!shape) {
                error = "\"" + args[i] + "\" is not a shape (2x2, 2x3, 3x2, 3x3, bernoulli)";
                return std::nullopt;
            }
        } else if (arg == "--without-replacement" || arg == "--with-replacement") {
            replaced = arg == "--with-replacement";
        } else if (arg == "--stages") {
            // Only a switch: the stages themselves arrive as plain items.
            stages = true;
        } else if (arg == "--numbered") {
            experiment.numbering = CaptionNumbering::PerStage;
        } else if (arg.starts_with("--")) {
            // Anything else beginning with two dashes is taken for a mistyped option, so an item
            // cannot begin that way.
            error = "\"" + arg + "\" is not an option of generate";
            return std::nullopt;
        } else {
            items.push_back(arg);
        }
    }
    // --trials is not counted, because a shape or stages may be combined with it; its clash with
    // --draws is tested further down.
    if ((shape ? 1 : 0) + (stages ? 1 : 0) + (draws ? 1 : 0) > 1) {
        error = "choose one of --trials, --draws, --stages and --shape";
        return std::nullopt;
    }
    if (shape) {
        if (!items.empty()) {
            error = "a ready-made shape takes no outcomes";
            return std::nullopt;
        }
        // This is a new Experiment, so the numbering and stop captions gathered above must be
        // copied over. Without --trials the shape is asked for with 3.
        Experiment ready = readyMadeExperiment(*shape, trials.value_or(3));
        ready.numbering = experiment.numbering;
        ready.stopAt = experiment.stopAt;
        return ready;
    }
    if (items.empty()) {
        error = "name the outcomes, kinds or stages, for instance Heads=1/2 Tails=1/2";
        return std::nullopt;
    }
    if (draws) {
        if (trials) {
            error = "--draws counts the draws; --trials does not go with it";
            return std::nullopt;
        }
        experiment.kind = ExperimentKind::Bag;
        // The number of draws travels in the same field as the number of trials.
        experiment.trials = *draws;
        experiment.withReplacement = replaced;
        for (const std::string &item : items) {
            BagKind kind;
            std::string count;
            if (!splitPair(item, kind.caption, count, error))
                return std::nullopt;
            const auto number = wholeNumber(count);
            if (!number) {
                error = "\"" + item + "\": the count of a kind is a whole number";
                return std::nullopt;
            }
            kind.count = *number;
            experiment.bag.push_back(kind);
        }
        return experiment;
    }
    if (stages) {
        experiment.kind = ExperimentKind::Stages;
        // Stages need no --trials; 0 records that none was given.
        experiment.trials = trials.value_or(0);
        for (const std::string &item : items) {
            auto outcomes = stage(item, error);
            if (!outcomes)
                return std::nullopt;
            experiment.stages.push_back(std::move(*outcomes));
        }
        return experiment;
    }
    // What remains is the same trial repeated, which needs its number. The kind is not set on this
    // path and stays at the default of Experiment.
    if (!trials) {
        error = "say how many trials with --trials N";
        return std::nullopt;
    }
    experiment.trials = *trials;
    for (const std::string &item : items) {
        auto one = outcome(item, error);
        if (!one)
            return std::nullopt;
        experiment.outcomes.push_back(std::move(*one));
    }
    return experiment;
}

}  // namespace zkr::zkrtool
