/*
 * Checks the exact arithmetic on probabilities: reading a typed text as a reduced fraction,
 * printing it as a decimal, and multiplying fractions along a path to the root. The expected
 * results come from fixed tables or from GMP numbers built separately from the reader. Where a
 * double version of the same query exists, it is set beside the exact one. An ExactValue can also
 * be inexact; it then carries only a double, and the limits test shows when that happens and how
 * it spreads through sums and products.
 */
#include "model_testing.h"

#include "core/model/exact_value.h"
#include "core/model/probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zkr {
namespace {

// Fills only the probability fields; the parent is left for the caller to set.
DiagramNode branch(ProbabilityKind kind, std::string value, std::string denominator = "")
{
    DiagramNode node;
    node.kind = kind;
    node.value = std::move(value);
    node.denominator = std::move(denominator);
    return node;
}

// ---- Reading texts ---------------------------------------------------------------------------

struct ReadCase {
    ProbabilityKind kind;
    const char *value;
    const char *denominator;
    const char *expected;  // the reduced fraction
};

class ExactReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ExactReading, GivesTheReducedFractionOfTheTextAsTyped)
{
    const ReadCase &c = GetParam();
    const ExactValue value = exactBranchFactor(branch(c.kind, c.value, c.denominator));
    // Text that cannot be read still gives an exact value, namely 0, so inexact never means
    // unreadable.
    EXPECT_TRUE(value.isExact());
    EXPECT_EQ(value.fractionText(), c.expected) << '"' << c.value << "\" / \"" << c.denominator << '"';
}

constexpr auto D = ProbabilityKind::Decimal;
constexpr auto F = ProbabilityKind::Fraction;

// Reading stops at the first character that cannot continue the number, and spaces inside are
// skipped: 1d2 gives 1, but "1 5" gives 15. Either a comma or a point separates decimals, and a
// second separator ends the number, so 0,2.5 is 1/5. Exponents are ignored, which makes 1E-3 equal
// to 1 and 2.5 over 1e1 equal to 5/2. A fraction whose denominator is empty, zero or negative is
// 0, even for -1 over -2.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExactReading,
    ::testing::Values(
        ReadCase{D, "0.35", "", "7/20"}, ReadCase{D, ".5", "", "1/2"}, ReadCase{F, "1", "3", "1/3"},
        ReadCase{F, "0.5", "2", "1/4"}, ReadCase{D, "abc", "", "0"}, ReadCase{D, "", "", "0"},
        ReadCase{F, "1", "0", "0"}, ReadCase{F, "1", "-2", "0"}, ReadCase{F, "-1", "-2", "0"}, ReadCase{F, "1", "", "0"},
        ReadCase{D, "-0.5", "", "-1/2"}, ReadCase{D, "1E-3", "", "1"},
        ReadCase{D, "2.50", "", "5/2"}, ReadCase{D, "1 5", "", "15"}, ReadCase{D, "0. 5", "", "1/2"},
        ReadCase{D, "1d2", "", "1"}, ReadCase{D, "1/2", "", "1"}, ReadCase{D, "007.10", "", "71/10"},
        ReadCase{D, "0.000e999", "", "0"}, ReadCase{F, "6", "8", "3/4"},
        ReadCase{D, "0,95", "", "19/20"}, ReadCase{D, ",5", "", "1/2"}, ReadCase{F, "0,5", "2", "1/4"},
        ReadCase{F, "3", "1,5", "2"}, ReadCase{D, "0,2.5", "", "1/5"},
        ReadCase{F, "2.5", "1e1", "5/2"}, ReadCase{D, "0.1234567890123456789012345", "",
                                                   "246913578024691357802469/2000000000000000000000000"}));

// Texts built from random parts, read against the fraction GMP parses from the same parts, and
// against leadingNumber's double.
TEST(ExactReadingRandom, AgreesWithTheDigitsAndWithTheDoubleReader)
{
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    std::mt19937 random(19);
    // The count may be 0, so either part of the number can come out empty.
    auto digits = [&](int most) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, most)(random);
        for (int k = 0; k < count; ++k)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const bool negative = random() % 4 == 0;
        // Leading zeros are possible here, which is why the numerator below is parsed with base 10
        // spelled out: GMP's default base would take 017 as octal.
        std::string whole = digits(8);
        std::string fraction = digits(8);
        if (whole.empty() && fraction.empty())
            whole = "0";
        const int exponent = random() % 3 == 0 ? std::uniform_int_distribution<int>(-30, 30)(random) : 0;
        std::string text = (negative ? "-" : "") + whole;
        // Half of the texts without decimals still get the point, as in "12.", which must read as
        // 12.
        if (!fraction.empty() || random() % 2)
            text += "." + fraction;
        if (exponent != 0)
            text += "e" + std::to_string(exponent);
        // A tail that must end the number without changing its value.
        if (random() % 3 == 0)
            text += random() % 2 ? "/7" : "abc";

        // An exponent is not read: whole.fraction = (whole fraction) / 10^|fraction|
        mpz_class numerator((whole + fraction).empty() ? "0" : whole + fraction, 10);
        const long shift = static_cast<long>(fraction.size());
        // The power of ten is written as a 1 followed by shift zeros. A whole part 12 with the
        // decimals 50 gives 1250/100, which canonicalize reduces to 25/2.
        mpq_class expected = shift >= 0 ? mpq_class(numerator, mpz_class("1" + std::string(static_cast<std::size_t>(shift), '0')))
                                        : mpq_class(numerator * mpz_class("1" + std::string(static_cast<std::size_t>(-shift), '0')));
        // GMP compares fractions correctly only in lowest terms.
        expected.canonicalize();
        if (negative)
            expected = -expected;

        const ExactValue read = exactLeadingNumber(text);
        ASSERT_TRUE(read.isExact()) << text;
        ASSERT_EQ(read.fraction(), expected) << text;
        const double nearest = leadingNumber(text);
        // The margin is between one and two steps of a double at this size. For a text worth 0 it
        // shrinks to 0, so both readers must then give 0 exactly.
        ASSERT_LE(std::fabs(read.toDouble() - nearest), std::fabs(nearest) * 0x1p-52) << text;
    }
}

TEST(ExactReadingLimits, UnknownKindsAndOversizedNumbersAreInexactDecimals)
{
    // The value 3 is neither Decimal nor Fraction. Such a node takes its number from branchFactor,
    // here 0.25 with the 4 left out, and has no fraction text.
    DiagramNode odd = branch(static_cast<ProbabilityKind>(3), "0.25", "4");
    const ExactValue factor = exactBranchFactor(odd);
    EXPECT_FALSE(factor.isExact());
    EXPECT_EQ(factor.toDouble(), branchFactor(odd));
    EXPECT_EQ(factor.fractionText(), "");
    EXPECT_EQ(factor.decimalText(), "0.25");

    // A number of 5001 digits is past the size that is kept exact, so the value falls back to the
    // double leadingNumber gives. The next case passes the limit on the small side, with 2001
    // decimals.
    const std::string hugeText = "1" + std::string(5000, '0');
    const ExactValue huge = exactLeadingNumber(hugeText);
    EXPECT_FALSE(huge.isExact());
    EXPECT_EQ(huge.toDouble(), leadingNumber(hugeText));
    EXPECT_FALSE(exactLeadingNumber("0." + std::string(2000, '0') + "1").isExact());
    // Trailing zeros cost nothing, so a long but small number stays exact.
    EXPECT_TRUE(exactLeadingNumber("0.5" + std::string(3000, '0')).isExact());

    // Inexact spreads through products and sums; an exact 0 on a path still wins.
    const ExactValue half = exactLeadingNumber("0.5");
    // One inexact operand is enough to make the result inexact, but the double is still computed:
    // 0.5 times 0.25 is 0.125.
    EXPECT_FALSE((half * factor).isExact());
    EXPECT_FALSE((half + factor).isExact());
    EXPECT_DOUBLE_EQ((half * factor).toDouble(), 0.125);
}

// ---- Decimal text ---------------------------------------------------------------------------

struct DecimalCase {
    const char *fraction;
    const char *expected;
};

class ExactDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ExactDecimal, RoundsToThreeSignificantDigitsWithTiesToEven)
{
    const ExactValue value{mpq_class(GetParam().fraction)};
    EXPECT_EQ(value.decimalText(), GetParam().expected) << GetParam().fraction;
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, ExactDecimal,
    ::testing::Values(DecimalCase{"5/14", "0.357"}, DecimalCase{"1/32", "0.0312"},
                      DecimalCase{"3/16", "0.188"}, DecimalCase{"1881/2000", "0.94"},
                      DecimalCase{"1", "1"}, DecimalCase{"0", "0"}, DecimalCase{"9995/10000", "1"},
                      DecimalCase{"1/100000", "1E-05"}, DecimalCase{"1/10000", "0.0001"},
                      DecimalCase{"-1/4", "-0.25"}, DecimalCase{"2/3", "0.667"},
                      DecimalCase{"12345", "12300"}, DecimalCase{"1/3000", "0.000333"},
                      DecimalCase{"10000000000000000/3", "3.33E+15"},
                      // Far below the smallest double, which would print 0.
                      DecimalCase{"1/3" "000000000000000000000000000000000000000000000000000000000000"
                                  "000000000000000000000000000000000000000000000000000000000000"
                                  "000000000000000000000000000000000000000000000000000000000000"
                                  "000000000000000000000000000000000000000000000000000000000000"
                                  "000000000000000000000000000000000000000000000000000000000000"
                                  "000000000000000000000000000000000000000000000000000000000000",
                                  "3.33E-361"}));

TEST(ExactDecimalSeparator, IsTheOneGiven)
{
    EXPECT_EQ(ExactValue(mpq_class(5, 14)).decimalText(","), "0,357");
}

// ---- Paths ----------------------------------------------------------------------------------

TEST(ExactPaths, FifteenBranchesOfOneIn9999AreExact)
{
    DiagramDocument document;
    for (int level = 0; level < 15; ++level) {
        DiagramNode node = branch(F, "1", "9999");
        // The node added in this round gets the index level + 1, so level is the index of the one
        // before it, or the root in the first round. This makes a single chain.
        node.parent = level;
        document.nodes.push_back(node);
    }
    mpz_class power;
    // The power has 60 digits, far more than a double can hold, so a single rounded step on the
    // way would show in the text.
    mpz_ui_pow_ui(power.get_mpz_t(), 9999, 15);
    const std::string expected = "1/" + power.get_str();
    EXPECT_EQ(exactPathProbability(document, 15).fractionText(), expected);
    // The list is indexed by node, so entry 15 is the end of the chain.
    EXPECT_EQ(exactPathProbabilities(document)[15].fractionText(), expected);
    EXPECT_GT(pathProbability(document, 15), 0);  // the rounded query beside it is untouched
}

// Random trees whose groups each add up to 1, with the fraction each label was made from kept
// aside: every path against the product of those, walked up independently.
TEST(ExactPaths, RandomTreesMatchTheFractionsTheLabelsWereMadeFrom)
{
    std::mt19937 random(1919);
    for (int round = 0; round < 40; ++round) {
        DiagramDocument document;
        // made[i] must stay the fraction of node i, so each node pushed below is followed at once
        // by one entry here.
        std::vector<mpq_class> made{mpq_class(1)};  // index 0 unused
        std::vector<int> open{0};
        // The size is checked once for each group of children, so a tree can end with up to 402
        // nodes, or sooner when no node is left open.
        while (!open.empty() && document.nodeCount() < 400) {
            const int parent = open.front();
            open.erase(open.begin());
            const int count = 1 + static_cast<int>(random() % 4);
            std::vector<int> weights;
            int total = 0;
            for (int k = 0; k < count; ++k) {
                weights.push_back(1 + static_cast<int>(random() % 9));
                total += weights.back();
            }
            // Decimals are used only when the total divides 1000, because three places then hold
            // each share exactly: 3 of 8 is 375 thousandths.
            const bool decimal = 1000 % total == 0 && random() % 2;
            for (int weight : weights) {
                DiagramNode node;
                node.parent = parent;
                if (decimal) {
                    const std::string thousandths = std::to_string(weight * 1000 / total);
                    // The digits are padded to three places, so 1 of 20 gives 50 and is written
                    // 0.050. A lone child has 1000 thousandths, four digits, for which 3 minus the
                    // length would wrap around, so it is written as 1.
                    node.value = weight == total
                                     ? "1"
                                     : "0." + std::string(3 - thousandths.size(), '0') + thousandths;
                } else {
                    node.kind = F;
                    node.value = std::to_string(weight);
                    node.denominator = std::to_string(total);
                }
                document.nodes.push_back(node);
                made.emplace_back(weight, total);
                // The weights can share a factor with the total, as in 2 of 4, and the comparison
                // below needs lowest terms.
                made.back().canonicalize();
                // The node count is the index of the node just added. About a third of the nodes
                // stay leaves, so the paths differ in length.
                if (random() % 3)
                    open.push_back(document.nodeCount());
            }
        }
        const std::vector<ExactValue> pass = exactPathProbabilities(document);
        for (int i = 1; i <= document.nodeCount(); ++i) {
            mpq_class expected = 1;
            // The walk ends at the root, 0, whose entry in made is never multiplied in.
            for (int at = i; at != 0; at = document.node(at).parent)
                expected *= made[static_cast<std::size_t>(at)];
            ASSERT_EQ(pass[static_cast<std::size_t>(i)].fraction(), expected) << "node " << i;
            ASSERT_EQ(exactPathProbability(document, i).fraction(), expected) << "node " << i;
        }
    }
}

}  // namespace
}  // namespace zkr
