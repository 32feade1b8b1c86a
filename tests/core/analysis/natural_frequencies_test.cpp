// Counts out of N and frequency trees, against counts worked out by hand and against a small
// exact computation of the test's own (64-bit fractions, the tree walked upwards per node).

#include "analysis_fixtures.h"
#include "core/analysis/event_expression.h"
#include "core/analysis/event_probability.h"
#include "core/analysis/natural_frequencies.h"
#include "core/model/document_writer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace zkr {
namespace {

using testing::example;

// A fraction of the test's own, kept reduced.
struct Ratio {
    long long num = 0, den = 1;
    Ratio(long long n = 0, long long d = 1) : num(n), den(d)
    {
        const long long g = std::gcd(num, den);
        if (g) {
            num /= g;
            den /= g;
        }
    }
    Ratio operator*(const Ratio &o) const { return {num * o.num, den * o.den}; }
};

// The branch texts these tests write: "a/b" or a plain decimal such as "0.05".
Ratio ratioOf(const DiagramNode &node)
{
    if (node.kind == ProbabilityKind::Fraction)
        return {std::stoll(node.value), std::stoll(node.denominator)};
    const auto dot = node.value.find('.');
    if (dot == std::string::npos)
        return {std::stoll(node.value), 1};
    long long den = 1;
    for (std::size_t i = dot + 1; i < node.value.size(); ++i)
        den *= 10;
    return {std::stoll(node.value.substr(0, dot) + node.value.substr(dot + 1)), den};
}

Ratio productByWalkingUp(const DiagramDocument &document, int index)
{
    Ratio r(1);
    for (int i = index; i > 0; i = document.node(i).parent)
        r = r * ratioOf(document.node(i));
    return r;
}

std::vector<std::string> shownCounts(const DiagramDocument &document, long long n)
{
    const std::vector<ExactValue> counts = expectedCounts(exactPathProbabilities(document), n);
    std::vector<std::string> texts;
    for (int i = 0; i <= document.nodeCount(); ++i) {
        if (i == 0 || !document.node(i).dummy)
            texts.push_back(countText(counts[std::size_t(i)]));
    }
    return texts;
}

TEST(NaturalFrequencies, CountsOfTheExamplesOutOfN)
{
    const DiagramDocument coin = example("Coin tossed three times");
    const std::vector<std::string> coinCounts = shownCounts(coin, 1000);
    ASSERT_EQ(coinCounts.size(), 15u);
    EXPECT_EQ(coinCounts[0], "1000");
    EXPECT_EQ(coinCounts[1], "500");
    EXPECT_EQ(coinCounts[3], "250");
    for (std::size_t i = 7; i < 15; ++i)
        EXPECT_EQ(coinCounts[i], "125") << i;

    const DiagramDocument medical = example("Medical test");
    // Disease, No disease, then positive and negative under each.
    EXPECT_EQ(shownCounts(medical, 10000),
              (std::vector<std::string>{"10000", "100", "9900", "90", "10", "495", "9405"}));
    // 1,000 people do not divide into 5% of 990: the mark shows it.
    EXPECT_EQ(shownCounts(medical, 1000),
              (std::vector<std::string>{"1000", "10", "990", "9", "1", "49.5*", "940.5*"}));
    const std::vector<ExactValue> counts = expectedCounts(exactPathProbabilities(medical), 1000);
    EXPECT_FALSE(isWholeCount(counts[5]));
    EXPECT_EQ(countFraction(counts[5]), "99/2");
}

TEST(NaturalFrequencies, ACountThatIsNotWholeIsRoundedAndMarked)
{
    const DiagramDocument thirds = testing::twoLevelTree(
        {{{"A", "1/3"}, {{"X", "1/3"}, {"Y", "2/3"}}}, {{"B", "2/3"}, {{"X", "1/7"}, {"Y", "6/7"}}}});
    const std::vector<std::string> texts = shownCounts(thirds, 100);
    EXPECT_EQ(texts[1], "33.33*");
    EXPECT_EQ(texts[2], "66.67*");
    EXPECT_EQ(texts[3], "11.11*");
    EXPECT_EQ(texts[5], "9.52*");  // 100 x 2/21 = 9.5238...
    EXPECT_EQ(shownCounts(thirds, 63)[5], "6");
}

TEST(NaturalFrequencies, SmallestWholeNOfTheExamples)
{
    const std::vector<std::pair<std::string, long long>> cases = {
        {"Coin tossed three times", 8},
        {"Medical test", 2000},
        {"Two draws without replacement", 56},
        {"Rain and a late bus", 100},
        {"Spinner spun twice", 36},
    };
    for (const auto &[name, least] : cases) {
        const DiagramDocument document = example(name);
        const std::vector<ExactValue> products = exactPathProbabilities(document);
        const auto n = smallestWholeN(document, products);
        ASSERT_TRUE(n) << name;
        EXPECT_EQ(*n, long(least)) << name;
        EXPECT_TRUE(isOfferedN(*n));
        const std::vector<ExactValue> counts = expectedCounts(products, n->get_si());
        for (int i = 1; i <= document.nodeCount(); ++i)
            EXPECT_TRUE(document.node(i).dummy || isWholeCount(counts[std::size_t(i)])) << name << " " << i;
        if (*n > 1) {
            const std::vector<ExactValue> fewer = expectedCounts(products, n->get_si() - 1);
            bool allWhole = true;
            for (int i = 1; i <= document.nodeCount(); ++i)
                allWhole = allWhole && (document.node(i).dummy || isWholeCount(fewer[std::size_t(i)]));
            EXPECT_FALSE(allWhole) << name;
        }
    }
    // Beyond a billion it is found but not offered.
    const DiagramDocument primes = testing::twoLevelTree(
        {{{"A", "1/1009"}, {{"X", "1/1013"}, {"Y", "1012/1013"}}}, {{"B", "1008/1009"}, {{"X", "1/1019"}, {"Y", "1018/1019"}}}});
    const auto big = smallestWholeN(primes, exactPathProbabilities(primes));
    ASSERT_TRUE(big);
    EXPECT_EQ(*big, mpz_class(1009) * 1013 * 1019);
    EXPECT_FALSE(isOfferedN(*big));  // 1,041,537,223
}

TEST(NaturalFrequencies, RandomTreesAgreeWithAnIndependentComputation)
{
    std::mt19937 random(26);
    std::uniform_int_distribution<int> den(1, 12);
    for (int round = 0; round < 200; ++round) {
        std::vector<testing::Group> groups;
        for (int g = 0; g < 2 + round % 2; ++g) {
            testing::Group group;
            const int d = den(random);
            group.first = {"F", round % 3 == 0 ? "0.25" : std::to_string(random() % (d + 1)) + "/" + std::to_string(d)};
            for (int k = 0; k < 2; ++k) {
                const int e = den(random);
                group.second.push_back({"S", k == 1 && round % 4 == 0 ? "0.05" : std::to_string(random() % (e + 1)) + "/" + std::to_string(e)});
            }
            groups.push_back(group);
        }
        const DiagramDocument document = testing::twoLevelTree(groups);
        const long long n = 1 + long(random() % 5000);
        const std::vector<ExactValue> products = exactPathProbabilities(document);
        const std::vector<ExactValue> counts = expectedCounts(products, n);
        long long least = 1;
        for (int i = 1; i <= document.nodeCount(); ++i) {
            if (document.node(i).dummy)
                continue;
            const Ratio p = productByWalkingUp(document, i);
            const Ratio expected = Ratio(n) * p;
            EXPECT_EQ(counts[std::size_t(i)].fraction(), mpq_class(long(expected.num), long(expected.den))) << round;
            if (p.num != 0)
                least = std::lcm(least, p.den);
        }
        EXPECT_EQ(*smallestWholeN(document, products), long(least)) << round;
    }
}

TEST(NaturalFrequencies, OutcomeCountColumnEndsWithTheTotal)
{
    const DiagramDocument medical = example("Medical test");
    EXPECT_EQ(outcomeCountColumn(outcomeTable(medical), 10000),
              (std::vector<std::string>{"90", "10", "495", "9405", "10000"}));
    EXPECT_EQ(outcomeCountColumn(outcomeTable(medical), 1000).back(), "1000");
}

OutcomeEvent eventOf(const DiagramDocument &document, const std::string &text)
{
    const ParsedExpression parsed = parseEventExpression(text);
    EXPECT_TRUE(parsed.expression) << parsed.error.english();
    return parsed.expression ? evaluate(document, *parsed.expression) : OutcomeEvent{};
}

std::vector<std::string> countsOf(const DiagramDocument &document)
{
    std::vector<std::string> texts;
    const std::vector<ExactValue> counts = frequencyCounts(document);
    for (int i = 0; i <= document.nodeCount(); ++i) {
        if (i == 0 || !document.node(i).dummy)
            texts.push_back(countText(counts[std::size_t(i)]));
    }
    return texts;
}

// The school exercise typed count by count into a tree of empty branches.
struct SchoolExercise : ::testing::Test {
    DiagramDocument document = testing::twoLevelTree({{{"Boy", ""}, {{"Passed", ""}, {"Failed", ""}}},
                                                      {{"Girl", ""}, {{"Passed", ""}, {"Failed", ""}}}});
    DocumentWriter writer{document};

    void type(const std::vector<std::pair<int, std::string>> &typed)
    {
        for (const auto &[index, count] : typed)
            writeTypedCount(writer, index, count);
    }
};

TEST_F(SchoolExercise, TypedCountsBecomeUnreducedFractionsThatAnswerTheQuestions)
{
    type({{0, "80"}, {1, "35"}, {2, "45"}, {3, "12"}, {4, " 23 "}, {5, "38"}, {6, "7"}});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"35", "80"}, {"45", "80"}, {"12", "35"}, {"23", "35"}, {"38", "45"}, {"7", "45"}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(document.node(i).kind, ProbabilityKind::Fraction);
        EXPECT_EQ(std::make_pair(document.node(i).value, document.node(i).denominator), expected[std::size_t(i - 1)]) << i;
    }
    EXPECT_EQ(countsOf(document), (std::vector<std::string>{"80", "35", "45", "12", "23", "38", "7"}));
    EXPECT_FALSE(countFlags(document, frequencyCounts(document)).any());

    const EventWorking girlFailed = eventWorking(document, eventOf(document, "Girl and Failed"));
    EXPECT_EQ(girlFailed.total, ExactValue(mpq_class(7, 80)));
    const ConditionalWorking boyPassed =
        conditionalWorking(document, eventOf(document, "Boy"), eventOf(document, "Passed"));
    ASSERT_TRUE(boyPassed.conditional);
    EXPECT_EQ(*boyPassed.conditional, ExactValue(mpq_class(6, 25)));
}

TEST_F(SchoolExercise, RetypingACountKeepsTheOthersAndTheRootMovesWithItsChildren)
{
    type({{0, "80"}, {1, "35"}, {2, "45"}, {3, "12"}, {4, "23"}, {5, "38"}, {6, "7"}});
    type({{1, "40"}});
    // The boys' branch and both branches below it follow the new count; the girls' do not.
    EXPECT_EQ(document.node(1).value + "/" + document.node(1).denominator, "40/80");
    EXPECT_EQ(document.node(3).value + "/" + document.node(3).denominator, "12/40");
    EXPECT_EQ(document.node(5).value + "/" + document.node(5).denominator, "38/45");
    EXPECT_EQ(countsOf(document), (std::vector<std::string>{"80", "40", "45", "12", "23", "38", "7"}));
    type({{0, "100"}});
    EXPECT_EQ(document.node(2).value + "/" + document.node(2).denominator, "45/100");
    EXPECT_EQ(countsOf(document)[0], "100");
}

TEST_F(SchoolExercise, CountsAboveTheParentAreFlaggedNotRefused)
{
    type({{0, "80"}, {1, "35"}, {2, "50"}, {3, "40"}, {4, "3"}});
    const std::vector<ExactValue> counts = frequencyCounts(document);
    EXPECT_EQ(countsOf(document), (std::vector<std::string>{"80", "35", "50", "40", "3", "0", "0"}));
    const CountFlags flags = countFlags(document, counts);
    EXPECT_TRUE(flags.childrenOver[0]);  // 35 + 50 > 80
    EXPECT_TRUE(flags.aboveParent[3]);   // 40 > 35
    EXPECT_TRUE(flags.childrenOver[1]);  // 40 + 3 > 35
    EXPECT_FALSE(flags.aboveParent[4] || flags.childrenOver[2] || flags.aboveParent[2]);
    EXPECT_EQ(countFlagTip(document, counts, flags, 3), "this count (40) is larger than its parent's (35)");
    EXPECT_EQ(countFlagTip(document, counts, flags, 0), "the counts below add up to 85, more than this count (80)");
    EXPECT_EQ(countFlagTip(document, counts, flags, 4), "");
}

TEST(FrequencyCounts, WithoutAnOfferedNTheDefaultNIsTheRootAndADecimalTheParentsCount)
{
    // No shared denominator at the top, and the least whole N is above a billion.
    const DiagramDocument primes = testing::twoLevelTree(
        {{{"A", "1/1009"}, {{"X", "1/1019"}, {"Y", "1018/1019"}}}, {{"B", "1012/1013"}, {{"X", "1/1021"}, {"Y", "1020/1021"}}}});
    const std::vector<ExactValue> counts = frequencyCounts(primes);
    EXPECT_EQ(countText(counts[0]), "1000");
    const std::vector<CountedBranch> branches = branchesForTypedCount(primes, counts, 3, "1");
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_EQ(branches[0].value, "1");
    EXPECT_EQ(branches[0].denominator, "0.991080277502478") << "1000/1009, no mark in a stored text";
}

TEST(FrequencyCounts, TreesWithoutASharedDenominatorTakeTheSmallestWholeN)
{
    EXPECT_EQ(countsOf(example("Medical test")),
              (std::vector<std::string>{"2000", "20", "1980", "18", "2", "99", "1881"}));
    // A typed count under a parent of 0 reads back as typed.
    const DiagramDocument zero = testing::twoLevelTree(
        {{{"A", "0/10"}, {{"X", "3/0"}, {"Y", "0/0"}}}, {{"B", "10/10"}, {{"X", "4/10"}, {"Y", "6/10"}}}});
    EXPECT_EQ(countsOf(zero), (std::vector<std::string>{"10", "0", "10", "3", "0", "4", "6"}));
}

}  // namespace
}  // namespace zkr
