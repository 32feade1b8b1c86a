// Generated trees against an enumeration of the experiments' paths written out here with exact
// fractions, read back through the program's outcome table; node counts against the tables made.

#include "model_testing.h"

#include "core/generate/node_count.h"
#include "core/generate/ready_made.h"
#include "core/generate/tree_generator.h"
#include "core/model/outcome_table.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <map>
#include <random>

namespace zkr {
namespace {

using testing::describe;
using testing::invariantViolation;

using Paths = std::map<std::string, mpq_class>;

// Reads "1/6", "0.25" or "3" as an exact fraction, without going through a double, so that the
// oracle can be compared with ==.
mpq_class readFraction(const std::string &text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        const std::size_t dot = text.find('.');
        if (dot == std::string::npos)
            return mpq_class(text, 10);
        // The digits are joined without the point and divided by ten once per decimal: "0.25"
        // becomes 025, then 25/100. Base 10 is passed explicitly because GMP would otherwise take
        // the leading 0 as the mark of an octal number.
        mpq_class value(text.substr(0, dot) + text.substr(dot + 1), 10);
        for (std::size_t i = dot + 1; i < text.size(); ++i)
            value /= 10;
        return value;
    }
    mpq_class value(text, 10);
    // GMP expects fractions in lowest terms for arithmetic and comparison, and reading a text does
    // not reduce it: "3/12" has to become 1/4 here.
    value.canonicalize();
    return value;
}

// The experiment's outcomes, path by path: the oracle. A path's name is its captions joined by
// ", " as the outcome table writes them.
void enumerate(const Experiment &e, int stage, std::vector<int> left, const std::string &path,
               const std::string &last, const mpq_class &p, Paths &paths,
               const std::vector<std::string> &typed)
{
    const int stages = e.kind == ExperimentKind::Stages ? static_cast<int>(e.stages.size()) : e.trials;
    // At stage 0 nothing has been drawn and last is empty, so the check starts after the first
    // outcome. It compares the bare caption, without a stage number.
    const bool stopped =
        stage > 0 && std::find(e.stopAt.begin(), e.stopAt.end(), last) != e.stopAt.end();
    std::vector<std::pair<std::string, mpq_class>> options;
    if (e.kind == ExperimentKind::Bag) {
        int total = 0;
        for (const int n : left)
            total += n;
        // A kind with none left gives no option, so k in options can differ from the kind's index
        // in the bag.
        for (std::size_t k = 0; k < left.size(); ++k) {
            if (left[k] > 0) {
                mpq_class share(left[k], total);
                share.canonicalize();
                options.push_back({e.bag[k].caption, share});
            }
        }
    } else {
        // Once every stage is done there is no stage entry left to read, so the index is guarded.
        // The probabilities come from typed, which needs one text per outcome in the same order.
        const auto &outcomes = e.kind == ExperimentKind::Stages && stage < stages
                                   ? e.stages[static_cast<std::size_t>(stage)]
                                   : e.outcomes;
        for (std::size_t k = 0; k < outcomes.size(); ++k)
            options.push_back({outcomes[k].caption, readFraction(typed[k])});
    }
    // A path ends after the last stage, at a stopping outcome, or when the bag has run empty
    // before all draws are made. Adding instead of assigning merges paths that have the same
    // captions, as generatedPaths does with the table's rows.
    if (stage == stages || stopped || options.empty()) {
        paths[path] += p;
        return;
    }
    for (std::size_t k = 0; k < options.size(); ++k) {
        std::vector<int> after = left;
        if (e.kind == ExperimentKind::Bag && !e.withReplacement) {
            // Finds the kind behind option k by counting only kinds that still have something
            // left. With left = {0, 2, 1} and k = 1, kind 0 is skipped, kind 1 is counted as
            // option 0, and the loop stops at kind 2. This must use the counts from before the
            // draw, which after still equals here.
            std::size_t kind = 0;
            for (std::size_t seen = 0; kind < left.size(); ++kind) {
                if (left[kind] > 0 && seen++ == k)
                    break;
            }
            --after[kind];
        }
        // The number goes into the path only. The recursive call gets the plain caption as last,
        // so a stop at "Six" also works when the path says "Six 1".
        std::string caption = options[k].first;
        if (e.numbering == CaptionNumbering::PerStage)
            caption += " " + std::to_string(stage + 1);
        enumerate(e, stage + 1, after, path.empty() ? caption : path + ", " + caption,
                  options[k].first, p * options[k].second, paths, typed);
    }
}

// For a bag, typed can stay empty since the shares come from the counts. For repeated trials it
// must hold the probability texts in the order of the outcomes.
Paths expectedPaths(const Experiment &e, const std::vector<std::string> &typed = {})
{
    std::vector<int> left;
    for (const BagKind &kind : e.bag)
        left.push_back(kind.count);
    Paths paths;
    enumerate(e, 0, left, "", "", 1, paths, typed);
    return paths;
}

// Rows with equal paths are added up, so the map compares directly with the oracle's. Each
// probability must be exact, or its fraction could not be compared with ==.
Paths generatedPaths(const DiagramDocument &document)
{
    Paths paths;
    for (const Outcome &row : outcomeTable(document).rows) {
        EXPECT_TRUE(row.probability.isExact());
        paths[row.path] += row.probability.fraction();
    }
    return paths;
}

// Every tree built through here is also checked for a valid structure and for its size, which the
// generator's own count, countNodes and the finished document must agree on.
DiagramDocument made(const Experiment &experiment)
{
    GeneratedTree tree = generateTree(experiment, {15, 15});
    EXPECT_TRUE(tree.made()) << tree.problem.english();
    EXPECT_EQ(invariantViolation(tree.document), "") << describe(tree.document);
    EXPECT_EQ(tree.nodeCount, tree.document.nodeCount());
    EXPECT_EQ(countNodes(experiment).nodes, tree.document.nodeCount());
    // The document is a member of a local, which a plain return would copy, so it is moved out
    // explicitly.
    return std::move(tree.document);
}

Experiment bag(std::vector<BagKind> kinds, int draws, bool replaced)
{
    Experiment e;
    e.kind = ExperimentKind::Bag;
    e.bag = std::move(kinds);
    e.trials = draws;
    e.withReplacement = replaced;
    return e;
}

// A function that returns a value cannot use ASSERT, so a text that fails to parse is reported
// here and replaced by an empty probability instead of being dereferenced.
ProbabilityText typed(const std::string &text)
{
    Sentence error;
    const auto probability = parseProbability(text, error);
    EXPECT_TRUE(probability) << error.english();
    return probability.value_or(ProbabilityText{});
}

// Leaves kind at its default, which the repeated-trial tests rely on.
Experiment trials(int count, const std::vector<std::pair<std::string, std::string>> &outcomes)
{
    Experiment e;
    e.trials = count;
    for (const auto &[caption, probability] : outcomes)
        e.outcomes.push_back({caption, typed(probability)});
    return e;
}

// Gives the text as stored, unreduced, so a test can tell 3/6 from 1/2.
std::string probabilityOf(const DiagramNode &node)
{
    return node.kind == ProbabilityKind::Fraction ? node.value + "/" + node.denominator : node.value;
}

TEST(BagDraws, WithoutReplacementGiveTheClassroomFractionsAndKnownPaths)
{
    const Experiment e = bag({{"Red", 4}, {"Blue", 3}}, 2, false);
    const DiagramDocument document = made(e);
    // Each entry is a node's parent, with 0 for the root and d for a dummy. Nodes 3 to 6 are the
    // second draw, and one dummy below each fills the third level.
    EXPECT_EQ(describe(document), "0 0 1 1 2 2 3d 4d 5d 6d");
    std::vector<std::string> labels;
    for (int i = 1; i <= 6; ++i)
        labels.push_back(document.node(i).caption + " " + probabilityOf(document.node(i)));
    // The denominator is what the bag still holds, 7 and then 6, and the fractions stay unreduced.
    // Red then Red is 4/7 x 3/6 = 2/7, Blue then Blue is 3/7 x 2/6 = 1/7.
    EXPECT_EQ(labels, (std::vector<std::string>{"Red 4/7", "Blue 3/7", "Red 3/6", "Blue 3/6",
                                                "Red 4/6", "Blue 2/6"}));
    const Paths paths = generatedPaths(document);
    EXPECT_EQ(paths, (Paths{{"Red, Red", mpq_class(2, 7)}, {"Red, Blue", mpq_class(2, 7)},
                            {"Blue, Red", mpq_class(2, 7)}, {"Blue, Blue", mpq_class(1, 7)}}));
}

// After Red the bag holds only Blue, so that path goes on with single branches: 1/3 x 1 x 1. Blue,
// Red, Blue is 2/3 x 1/2 x 1, again 1/3.
TEST(BagDraws, AKindThatRunsOutGetsNoBranch)
{
    const DiagramDocument document = made(bag({{"Red", 1}, {"Blue", 2}}, 3, false));
    const Paths paths = generatedPaths(document);
    EXPECT_EQ(paths, (Paths{{"Red, Blue, Blue", mpq_class(1, 3)},
                            {"Blue, Red, Blue", mpq_class(1, 3)},
                            {"Blue, Blue, Red", mpq_class(1, 3)}}));
    EXPECT_EQ(paths, expectedPaths(bag({{"Red", 1}, {"Blue", 2}}, 3, false)));
    // More draws than the bag holds: the paths end when it is empty.
    EXPECT_EQ(generatedPaths(made(bag({{"Red", 1}, {"Blue", 2}}, 5, false))), paths);
}

TEST(BagDraws, WithReplacementKeepTheFirstFractions)
{
    const Experiment e = bag({{"Red", 3}, {"Blue", 8}}, 3, true);
    const DiagramDocument document = made(e);
    const Paths paths = generatedPaths(document);
    EXPECT_EQ(paths.size(), 8u);
    // With 11 things in the bag at every draw, three Reds give 3 x 3 x 3 over 11 x 11 x 11, and
    // Blue, Red, Blue gives 8 x 3 x 8 = 192 over the same 1331.
    EXPECT_EQ(paths.at("Red, Red, Red"), mpq_class(27, 1331));
    EXPECT_EQ(paths.at("Blue, Red, Blue"), mpq_class(192, 1331));
    EXPECT_EQ(paths, expectedPaths(e));
    for (const DiagramNode &node : document.nodes)
        EXPECT_EQ(node.denominator, node.dummy ? "" : "11");
}

TEST(RepeatedTrials, ThreeCoins)
{
    const Experiment e = trials(3, {{"Heads", "1/2"}, {"Tails", "1/2"}});
    const DiagramDocument document = made(e);
    // 2 + 4 + 8 nodes: three trials already fill three levels, so no dummies are added.
    EXPECT_EQ(document.nodeCount(), 14);
    const Paths paths = generatedPaths(document);
    EXPECT_EQ(paths.size(), 8u);
    for (const auto &[path, p] : paths)
        EXPECT_EQ(p, mpq_class(1, 8)) << path;
    EXPECT_EQ(paths, expectedPaths(e, {"1/2", "1/2"}));
}

TEST(StoppingRules, UntilTheFirstSixInAtMostThreeThrows)
{
    Experiment e = trials(3, {{"Six", "1/6"}, {"Not six", "5/6"}});
    e.stopAt = {"Six"};
    const DiagramDocument document = made(e);
    // Six at the first throw ends there, continued by dummy nodes to the third level.
    EXPECT_EQ(describe(document), "0 0 1d 2 2 3d 4d 5 5");
    // The four paths are 36, 30, 25 and 125 parts of 216, which make up exactly 1.
    EXPECT_EQ(generatedPaths(document),
              (Paths{{"Six", mpq_class(1, 6)}, {"Not six, Six", mpq_class(5, 36)},
                     {"Not six, Not six, Six", mpq_class(25, 216)},
                     {"Not six, Not six, Not six", mpq_class(125, 216)}}));
    EXPECT_EQ(outcomeTable(document).total.fraction(), 1);
}

TEST(Captions, NumberedPerStage)
{
    Experiment e = bag({{"Red", 2}, {"Blue", 1}}, 2, false);
    e.numbering = CaptionNumbering::PerStage;
    const Paths paths = generatedPaths(made(e));
    // The number is the stage, not a count of that colour: the first Blue drawn is "Blue 2"
    // because it comes second. Its path has 2/3 x 1/2 = 1/3.
    EXPECT_EQ(paths.at("Red 1, Blue 2"), mpq_class(1, 3));
    EXPECT_EQ(paths, expectedPaths(e));
}

TEST(Stages, ACoinThenADie)
{
    Experiment e;
    e.kind = ExperimentKind::Stages;
    // With stages given, their number sets the depth, so a trial count of 0 must not be refused.
    e.trials = 0;
    e.stages = {{{"H", typed("1/2")}, {"T", typed("0.5")}},
                {{"1", typed("1/6")}, {"2", typed("1/6")}, {"3", typed("1/6")},
                 {"4", typed("1/6")}, {"5", typed("1/6")}, {"6", typed("1/6")}}};
    const DiagramDocument document = made(e);
    // Two coin branches, six die branches below each, and a dummy below each of those twelve for
    // the third level.
    EXPECT_EQ(document.nodeCount(), 2 + 12 + 12);
    const Paths paths = generatedPaths(document);
    EXPECT_EQ(paths.size(), 12u);
    EXPECT_EQ(paths.at("T, 6"), mpq_class(1, 12));
}

TEST(ReadyMade, GridsHaveEmptyLabelsAndBernoulliTreesReadPAndOneMinusP)
{
    // The last term of each sum is the dummies: a grid has two stages, and every second-stage
    // branch gets one dummy.
    const struct { ReadyMadeShape shape; int nodes; } grids[] = {
        {ReadyMadeShape::TwoByTwo, 2 + 4 + 4}, {ReadyMadeShape::TwoByThree, 2 + 6 + 6},
        {ReadyMadeShape::ThreeByTwo, 3 + 6 + 6}, {ReadyMadeShape::ThreeByThree, 3 + 9 + 9}};
    for (const auto &grid : grids) {
        const DiagramDocument document = made(readyMadeExperiment(grid.shape));
        EXPECT_EQ(document.nodeCount(), grid.nodes);
        for (const DiagramNode &node : document.nodes)
            EXPECT_TRUE(node.caption.empty() && node.value.empty() && node.denominator.empty());
    }
    const DiagramDocument bernoulli = made(readyMadeExperiment(ReadyMadeShape::Bernoulli, 4));
    EXPECT_EQ(bernoulli.nodeCount(), 2 + 4 + 8 + 16);
    // Node numbers run level by level from 1 and branches come in pairs, so the first of each pair
    // is odd: "p" on odd nodes, "1-p" on even ones.
    for (int i = 1; i <= bernoulli.nodeCount(); ++i)
        EXPECT_EQ(bernoulli.node(i).value, i % 2 == 1 ? "p" : "1-p");
}

TEST(NodeLimit, ATreeBeyondItIsRefusedWithItsCountBeforeAnythingIsMade)
{
    const Experiment fits = trials(14, {{"H", "1/2"}, {"T", "1/2"}});
    // A binary tree of n levels has 2^(n+1) - 2 nodes. Fourteen levels give 32,766, just within
    // the limit of 32,767, and fifteen give 65,534.
    EXPECT_EQ(countNodes(fits).nodes, 32766);
    EXPECT_EQ(made(fits).nodeCount(), 32766);

    const GeneratedTree refused = generateTree(trials(15, {{"H", "1/2"}, {"T", "1/2"}}), {15, 15});
    EXPECT_FALSE(refused.made());
    EXPECT_EQ(refused.problem.english(), "The tree would need 65,534 nodes; a diagram holds at most 32,767.");
    EXPECT_TRUE(refused.document.nodes.empty());

    // Counted without being made, however large.
    const GeneratedTree huge = generateTree(trials(100, {{"H", "1/2"}, {"T", "1/2"}}), {15, 15});
    EXPECT_EQ(huge.problem.english(),
              "The tree would need about 2.53 x 10^30 nodes; a diagram holds at most 32,767.");
}

TEST(Problems, AreSentencesAndMakeNothing)
{
    // The caption alone has exactly 25 characters, so only the number added per stage pushes it
    // over the limit.
    Experiment longCaption = bag({{"Very very long caption 12", 1}, {"B", 1}}, 2, false);
    longCaption.numbering = CaptionNumbering::PerStage;
    Experiment unknownStop = trials(3, {{"Six", "1/6"}, {"Not six", "5/6"}});
    // Differs from the outcome "Six" only in case, so stop captions are matched case by case.
    unknownStop.stopAt = {"six"};
    const struct { Experiment experiment; std::string problem; } cases[] = {
        {bag({{"Red", 0}, {"Blue", 0}}, 2, false), "The bag is empty."},
        {bag({}, 2, true), "The bag is empty."},
        {bag({{"Red", -1}, {"Blue", 3}}, 2, false), "The bag cannot hold fewer than 0 of Red."},
        {bag({{"Red", 9000}, {"Blue", 1000}}, 1, false),
         "The bag holds more than 9999 things; a fraction keeps to four digits."},
        {trials(0, {{"H", "1/2"}}), "The number of trials must be from 1 to 32767."},
        {trials(2, {}), "A trial needs at least one outcome."},
        {longCaption, "The caption \"Very very long caption 12 2\" is longer than 25 characters."},
        {trials(2, {{"A|B", "1/2"}}), "The caption \"A|B\" holds \"|\", a control character or a character diagram files cannot store."},
        {unknownStop, "No outcome is called \"six\", so no path can stop there."},
    };
    for (const auto &c : cases) {
        const GeneratedTree tree = generateTree(c.experiment, {15, 15});
        EXPECT_EQ(tree.problem.english(), c.problem);
        EXPECT_TRUE(tree.document.nodes.empty());
    }
}

TEST(RandomExperiments, MatchTheEnumerationAndTheirCounts)
{
    // The fixed seed makes a run repeatable, so a round named in a failure can be run again.
    std::mt19937 random(5);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        Experiment e;
        std::vector<std::string> texts;
        if (round % 2 == 0) {
            const int kinds = pick(1, 4);
            // The first kind gets at least one thing, so the bag is never empty at the start and
            // made() never meets a refused experiment. Other kinds may have none, and the draws
            // may exceed the contents.
            for (int k = 0; k < kinds; ++k)
                e.bag.push_back({"K" + std::to_string(k), pick(k == 0 ? 1 : 0, 4)});
            e.kind = ExperimentKind::Bag;
            e.withReplacement = round % 4 == 0;
            e.trials = pick(1, 4);
            if (pick(0, 2) == 0)
                e.stopAt = {"K0"};  // draw until the first K0
        } else {
            const int outcomes = pick(1, 4);
            int left = 12;
            // Shares out twelve twelfths, with the last outcome taking the rest, so the
            // probabilities add up to exactly 1. A share of 0 is possible, and its branch must
            // still appear, as the oracle lists paths of probability 0 too.
            for (int k = 0; k < outcomes; ++k) {
                const int share = k + 1 == outcomes ? left : pick(0, left);
                left -= share;
                texts.push_back(std::to_string(share) + "/12");
                e.outcomes.push_back({"O" + std::to_string(k), typed(texts.back())});
            }
            e.trials = pick(1, 5);
            if (pick(0, 1) == 1)
                e.stopAt = {"O0"};
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const DiagramDocument document = made(e);
        // For a bag texts is still empty, which the oracle never reads in that case.
        EXPECT_EQ(generatedPaths(document), expectedPaths(e, texts));
    }
}

}  // namespace
}  // namespace zkr
