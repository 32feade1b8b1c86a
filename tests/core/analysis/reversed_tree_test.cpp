// The reversed tree and the two-way table of two-level trees: the examples worked by hand, the
// refusals, and reversing twice on random trees.

#include "analysis_fixtures.h"
#include "core/analysis/reversed_tree.h"
#include "core/analysis/two_way_table.h"
#include "core/model/outcome_table.h"
#include "model_testing.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace zkr {
namespace {

using testing::Branch;
using testing::example;
using testing::Group;
using testing::twoLevelTree;

// Each real node as "caption parent value[/denominator]", in table order.
std::vector<std::string> realNodes(const DiagramDocument &document)
{
    std::vector<std::string> lines;
    for (const DiagramNode &node : document.nodes) {
        if (node.dummy)
            continue;
        std::string line = node.caption + " " + std::to_string(node.parent) + " " + node.value;
        if (node.kind == ProbabilityKind::Fraction)
            line += "/" + node.denominator;
        lines.push_back(line);
    }
    return lines;
}

DiagramDocument reversed(const DiagramDocument &document)
{
    ReversedTree result = reverseTree(document);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&result)) {
        ADD_FAILURE() << refused->message.english();
        return {};
    }
    return std::get<DiagramDocument>(result);
}

TEST(ReversedTree, MedicalTestGivesThePositiveAndNegativeFirst)
{
    const DiagramDocument medical = example("Medical test");
    const DiagramDocument reverse = reversed(medical);
    // By hand: P(positive) = 117/2000, P(negative) = 1883/2000; P(disease | positive) =
    // (9/1000) / (117/2000) = 2/13, P(disease | negative) = (1/1000) / (1883/2000) = 2/1883.
    EXPECT_EQ(realNodes(reverse), (std::vector<std::string>{
                                      "Test positive 0 117/2000", "Test negative 0 1883/2000",
                                      "Disease 1 2/13", "No disease 1 11/13",
                                      "Disease 2 2/1883", "No disease 2 1881/1883"}));
    EXPECT_EQ(testing::invariantViolation(reverse), "");
    EXPECT_EQ(reverse.captionStyle, medical.captionStyle);
    EXPECT_EQ(reverse.probabilityStyle, medical.probabilityStyle);
    // The joint probabilities are the old ones, path by path.
    EXPECT_EQ(outcomeTable(reverse).rows[1].probability, outcomeTable(medical).rows[2].probability);
}

TEST(ReversedTree, TwoDrawsWithoutReplacementIsItsOwnMirror)
{
    // P(second red) = 5/8 × 4/7 + 3/8 × 5/7 = 35/56 = 5/8; P(first red | second red) = 20/35.
    EXPECT_EQ(realNodes(reversed(example("Two draws without replacement"))),
              (std::vector<std::string>{"Red 0 5/8", "Blue 0 3/8", "Red 1 4/7", "Blue 1 3/7",
                                        "Red 2 5/7", "Blue 2 2/7"}));
}

TEST(ReversedTree, KeepsOnlyThePathsTheTreeHasAndWholeNumbersAsDecimals)
{
    // A kind that ran out has no branch: after a blue first draw from 1 blue and 1 red, only red.
    const DiagramDocument draws = twoLevelTree(
        {{{"Red", "1/2"}, {{"Red", "0"}, {"Blue", "1"}}}, {{"Blue", "1/2"}, {{"Red", "1"}}}});
    EXPECT_EQ(realNodes(reversed(draws)),
              (std::vector<std::string>{"Red 0 1/2", "Blue 0 1/2", "Red 1 0", "Blue 1 1", "Red 2 1"}));
}

TEST(ReversedTree, RefusesWithAMessageThatNamesTheProblem)
{
    const Branch positive{"Positive", "1/2"};
    const Branch negative{"Negative", "1/2"};
    struct Case {
        DiagramDocument document;
        const char *message;
    };
    const std::vector<Case> cases{
        {example("Coin tossed three times"),
         "This needs a tree of exactly two levels of branches; this one has 3."},
        {twoLevelTree({{{"A", "1"}, {}}}), "This needs a tree of exactly two levels of branches; this one has 1."},
        {twoLevelTree({{{"", "1/2"}, {positive, negative}}, {{"B", "1/2"}, {positive, negative}}}),
         "A top-level branch has no caption; every event needs a name."},
        {twoLevelTree({{{"A", "1/2"}, {positive, negative}}, {{"A", "1/2"}, {positive, negative}}}),
         "The caption \"A\" stands twice on the first level."},
        {twoLevelTree({{{"A", "1/2"}, {positive, {" ", "1/2"}}}, {{"B", "1/2"}, {positive}}}),
         "A branch below \"A\" has no caption; every event needs a name."},
        {twoLevelTree({{{"A", "1/2"}, {positive, positive}}, {{"B", "1/2"}, {positive}}}),
         "The caption \"Positive\" stands twice below \"A\"."},
        {twoLevelTree({{{"A", "1/2"}, {positive, negative}}, {{"B", "1/2"}, {}}}),
         "\"B\" has no branches below it; every path needs two levels."},
    };
    for (const Case &c : cases) {
        const ReversedTree result = reverseTree(c.document);
        ASSERT_TRUE(std::holds_alternative<TwoLevelRefusal>(result)) << c.message;
        EXPECT_EQ(std::get<TwoLevelRefusal>(result).message.english(), c.message);
        const TwoWayReading table = twoWayTable(c.document);
        ASSERT_TRUE(std::holds_alternative<TwoLevelRefusal>(table)) << c.message;
        EXPECT_EQ(std::get<TwoLevelRefusal>(table).message.english(), c.message);
    }
    // Nobody is ever positive: the reverse would divide by 0, the table is fine.
    const DiagramDocument never = twoLevelTree(
        {{{"A", "1/2"}, {{"Positive", "0"}, negative}}, {{"B", "1/2"}, {{"Positive", "0"}, negative}}});
    const ReversedTree result = reverseTree(never);
    ASSERT_TRUE(std::holds_alternative<TwoLevelRefusal>(result));
    EXPECT_EQ(std::get<TwoLevelRefusal>(result).message.english(),
              "\"Positive\" has probability 0, so nothing can be given it: the tree cannot be reversed.");
    EXPECT_TRUE(std::holds_alternative<TwoWayTable>(twoWayTable(never)));
}

TEST(TwoWayTable, MedicalTestJointProbabilitiesWithTheirMargins)
{
    const TwoWayReading reading = twoWayTable(example("Medical test"));
    ASSERT_TRUE(std::holds_alternative<TwoWayTable>(reading));
    const TwoWayTable &table = std::get<TwoWayTable>(reading);
    EXPECT_EQ(twoWayRows(table),
              (std::vector<std::vector<std::string>>{
                  {"", "Test positive", "Test negative", "Total"},
                  {"Disease", "9/1000", "1/1000", "1/100"},
                  {"No disease", "99/2000", "1881/2000", "99/100"},
                  {"Total", "117/2000", "1883/2000", "1"}}));
    EXPECT_EQ(twoWayCsv(table), ",Test positive,Test negative,Total\r\n"
                                "Disease,9/1000,1/1000,1/100\r\n"
                                "No disease,99/2000,1881/2000,99/100\r\n"
                                "Total,117/2000,1883/2000,1\r\n");
}

// A random two-level tree: up to four first-level events, each with up to four of six second
// captions in a shuffled order, fractions with denominators up to 12 and no zero.
DiagramDocument randomTree(std::mt19937 &random)
{
    const std::vector<std::string> pool{"P", "Q", "R", "S", "T", "U"};
    std::uniform_int_distribution<int> count(1, 4);
    std::uniform_int_distribution<int> denominator(1, 12);
    auto probability = [&] {
        const int d = denominator(random);
        return std::to_string(std::uniform_int_distribution<int>(1, d)(random)) + "/" + std::to_string(d);
    };
    std::vector<Group> groups;
    const int firsts = count(random);
    for (int i = 0; i < firsts; ++i) {
        Group group{{"E" + std::to_string(i), probability()}, {}};
        std::vector<std::string> captions = pool;
        std::shuffle(captions.begin(), captions.end(), random);
        const int seconds = count(random);
        for (int j = 0; j < seconds; ++j)
            group.second.push_back({captions[static_cast<std::size_t>(j)], probability()});
        groups.push_back(std::move(group));
    }
    return twoLevelTree(groups);
}

// A branch probability read from its texts directly rather than by the model's reading.
mpq_class textFactor(const DiagramNode &node)
{
    mpq_class q(node.kind == ProbabilityKind::Decimal ? node.value : node.value + "/" + node.denominator);
    q.canonicalize();
    return q;
}

// The product of every path by its captions (first, second).
std::map<std::pair<std::string, std::string>, mpq_class> pathProducts(const DiagramDocument &document,
                                                                       bool reversedOrder)
{
    std::map<std::pair<std::string, std::string>, mpq_class> products;
    for (const DiagramNode &node : document.nodes) {
        if (node.dummy || node.parent == 0)
            continue;
        const DiagramNode &top = document.node(node.parent);
        const auto key = reversedOrder ? std::make_pair(node.caption, top.caption)
                                       : std::make_pair(top.caption, node.caption);
        products[key] = textFactor(top) * textFactor(node);
    }
    return products;
}

TEST(ReversedTree, ReversingTwiceGivesBackThePathProducts)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const DiagramDocument tree = randomTree(random);
        const DiagramDocument once = reversed(tree);
        const DiagramDocument twice = reversed(once);
        ASSERT_EQ(testing::invariantViolation(once), "") << seed;
        const auto original = pathProducts(tree, false);
        EXPECT_EQ(pathProducts(once, true), original) << "seed " << seed;
        EXPECT_EQ(pathProducts(twice, false), original) << "seed " << seed;
        // The new first level adds up to what the old tree adds up to.
        mpq_class oldTotal, newTotal;
        for (const auto &[path, product] : original)
            oldTotal += product;
        for (const DiagramNode &node : once.nodes) {
            if (!node.dummy && node.parent == 0)
                newTotal += textFactor(node);
        }
        EXPECT_EQ(newTotal, oldTotal) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zkr
