/*
 * Checks how branch texts are read as numbers, how values are rounded to significant digits, and
 * how the factors from the root to a node combine into its path probability. Small tables of cases
 * fix the expected results. Long random or exhaustive runs then compare with an independent
 * reference: std::from_chars for reading, a plain transcription for rounding, and the single-node
 * calculation for the pass over the whole table. These runs compare bit patterns, because == takes
 * 0 and -0 as equal and never matches a NaN. The generators have fixed seeds.
 */
#include "model_testing.h"

#include "core/model/number_format.h"
#include "core/model/probability.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace zkr {
namespace {

using testing::table;

// ---- Leading number ----------------------------------------------------------------------

struct LeadingCase {
    std::string text;
    double expected;
};

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberTheTextStartsWith)
{
    // The comparison is exact, with no tolerance. The quotes in the message make an empty text or
    // surrounding blanks visible.
    EXPECT_EQ(leadingNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// A text with no digits before its first foreign character reads as 0. "/" ends the number like a
// letter does, so "1/2" gives 1 here and not 0.5; splitting a fraction at the slash is left to the
// caller.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    ::testing::Values(LeadingCase{"", 0}, LeadingCase{".5", 0.5}, LeadingCase{"1/2", 1},
                      LeadingCase{"abc", 0}, LeadingCase{"0.25", 0.25}, LeadingCase{"-0.5", -0.5},
                      LeadingCase{"+3", 3}, LeadingCase{"5.", 5}, LeadingCase{".", 0},
                      LeadingCase{"-", 0}, LeadingCase{"  7", 7}, LeadingCase{"1 5", 15},
                      LeadingCase{"\t2\n5", 25}, LeadingCase{"3.14abc", 3.14},
                      LeadingCase{"1.2.3", 1.2}, LeadingCase{"0x10", 0},
                      // "," is a decimal separator as "." is; the first one ends the number.
                      LeadingCase{"0,5", 0.5}, LeadingCase{"0,95", 0.95}, LeadingCase{",25", 0.25},
                      LeadingCase{"1,2.3", 1.2}, LeadingCase{"1.2,3", 1.2}, LeadingCase{"-0,5", -0.5},
                      // A letter ends the number: there is no exponent.
                      LeadingCase{"1e2", 1}, LeadingCase{"1E-1", 1}, LeadingCase{"1d2", 1},
                      LeadingCase{"2.5e-3", 2.5}, LeadingCase{"1e400", 1}, LeadingCase{"0.000e999", 0},
                      // Blanks are skipped inside the number too.
                      LeadingCase{"1 2", 12}, LeadingCase{"0. 5", 0.5}, LeadingCase{"- 0.5", -0.5},
                      // Beyond a double: an infinity, or 0 below the smallest.
                      LeadingCase{std::string(400, '9'), std::numeric_limits<double>::infinity()},
                      LeadingCase{"-" + std::string(400, '9'), -std::numeric_limits<double>::infinity()},
                      LeadingCase{"0." + std::string(400, '0') + "1", 0}));

// Generates decimals of many shapes and expects the same double that std::from_chars gives, down
// to the last bit.
TEST(LeadingNumberValues, AreTheNearestDoublesToTheDecimalsRead)
{
    std::mt19937 random(4);
    // Returns between 0 and `most` digits. The empty result matters: it produces forms such as
    // ".5", "5.", "-" and the empty text.
    auto digits = [&](int most) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, most)(random);
        for (int k = 0; k < count; ++k)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int round = 0; round < 300000; ++round) {
        // About a third of the parts may have up to 25 digits, more than the 17 that identify a
        // double, so the digits beyond its precision must still be taken into account when
        // rounding.
        std::string text = (random() % 4 == 0 ? "-" : "") + digits(random() % 3 == 0 ? 25 : 6);
        if (random() % 2)
            text += "." + digits(random() % 3 == 0 ? 25 : 6);
        double expected = 0;
        // std::from_chars ignores the locale and rounds to the nearest double. It must also
        // consume the whole text, or the round is skipped.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            continue;  // not a whole number (no digits at all) or out of range
        // Comparing bits also checks the sign of zero: "-0" has to read as -0.0, which == would
        // not tell from 0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(leadingNumber(text)),
                  std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

TEST(LeadingNumberLocale, ReadsBothSeparatorsWhateverTheLocale)
{
    // A null locale argument only queries the setting. The result is copied because a later
    // setlocale call may overwrite the string it points to.
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(leadingNumber("0.25"), 0.25);
    EXPECT_EQ(leadingNumber("0,25"), 0.25);
    EXPECT_EQ(leadingNumber("1.5"), 1.5);
    // The locale belongs to the whole process and would leak into later tests. The checks above
    // are EXPECT and not ASSERT so that a failure still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// ---- Rounding to significant digits ------------------------------------------------------

struct RoundCase {
    double x;
    int digits;
    double expected;
};

class RoundSignificant : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundSignificant, RoundsTiesToEvenAndGivesTheNearestDouble)
{
    const RoundCase &c = GetParam();
    EXPECT_EQ(roundSignificant(c.x, c.digits), c.expected) << c.x;
}

// Ties go to the even digit: 312.5 becomes 312 but 187.5 becomes 188, and 1/32 = 0.03125 becomes
// 0.0312. 0.9995 carries into a further digit and gives 1. The last two rows are subnormal
// doubles.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundSignificant,
    ::testing::Values(RoundCase{0.5, 3, 0.5}, RoundCase{1.0 / 3, 3, 0.333},
                      RoundCase{2.0 / 3, 3, 0.667}, RoundCase{1.0 / 32, 3, 0.0312},
                      RoundCase{3.0 / 16, 3, 0.188}, RoundCase{0.125, 3, 0.125},
                      RoundCase{312.5, 3, 312}, RoundCase{187.5, 3, 188}, RoundCase{1, 3, 1},
                      RoundCase{0.9995, 3, 1}, RoundCase{0.00123456, 2, 0.0012},
                      RoundCase{123456789, 4, 123500000}, RoundCase{1e-300 / 3, 3, 3.33e-301},
                      // Rounding the largest double to 3 digits passes the range of doubles.
                      RoundCase{DBL_MAX, 3, std::numeric_limits<double>::infinity()},
                      RoundCase{1e308, 3, 1e308},
                      RoundCase{5e-324, 3, 4.94e-324}, RoundCase{2.5e-320, 2, 2.5e-320}));

// Zero, negative numbers and infinity have to come back unchanged: -0.25 is not rounded at all.
TEST(RoundSignificantValues, OtherThanPositiveAreGivenBack)
{
    EXPECT_EQ(roundSignificant(0, 3), 0);
    EXPECT_EQ(roundSignificant(-0.25, 3), -0.25);
    EXPECT_EQ(roundSignificant(std::numeric_limits<double>::infinity(), 3),
              std::numeric_limits<double>::infinity());
}

// The rounding as written: x times a power of ten, rounded, times a power of ten, printed with
// 15 significant digits and read back.
double roundAsWritten(double x, int n)
{
    // The decimal exponent of x, which must be positive and finite for log10 to give a usable
    // value. For 0.03125 log10 is about -1.5, so e is -2.
    const int e = static_cast<int>(std::floor(std::log10(x)));
    // Scales x so that n digits stand before the point: with n = 3 and e = -2, 0.03125 times 10^4
    // is 312.5.
    const double m = x * std::pow(10.0, n - e - 1);
    double whole = std::floor(m);
    // Rounds up above a half, and on an exact half only if the whole part is odd: 312.5 keeps 312,
    // while 187.5 goes to 188.
    if (m - whole > 0.5 || (m - whole == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // Undoes the scaling: 312 times 10^-4. The power and the product are both inexact, so the last
    // bits may differ from the double nearest to 0.0312.
    const double product = whole * std::pow(10.0, e - n + 1);
    // Printing 15 digits and reading them back drops that error and yields the double nearest to
    // the short decimal. to_chars writes no terminating null, hence the `end` pointer.
    char text[64];
    const char *end =
        std::to_chars(text, text + sizeof text, product, std::chars_format::general, 15).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}

TEST(RoundSignificantValues, AgreeBitForBitWithTheRoundingAsWritten)
{
    // Every three-digit result at every decimal exponent from 1E-40 to 1E+40, and the values
    // either side of each.
    for (int whole = 100; whole <= 999; ++whole) {
        for (int exponent = -40; exponent <= 40; ++exponent) {
            double x = 0;
            // The exponent is lowered by 2 because `whole` has three digits: 123 with exponent 0
            // is written "123e-2", which is 1.23.
            const std::string text = std::to_string(whole) + "e" + std::to_string(exponent - 2);
            std::from_chars(text.data(), text.data() + text.size(), x);
            // The neighbours test both sides of a boundary: the double just below 1 belongs to the
            // next lower decimal exponent but must still round to 1.
            for (double probe : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)}) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(roundSignificant(probe, 3)),
                          std::bit_cast<std::uint64_t>(roundAsWritten(probe, 3)))
                    << probe;
            }
        }
    }
    std::mt19937_64 random(3);
    // The range of ±280 leaves room for the reference's scaling: with 15 digits its powers of ten
    // reach about 10^294, still within a double.
    std::uniform_real_distribution<double> exponent(-280, 280);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::pow(10.0, exponent(random));
        // From 1 to 15 digits; the reference prints only 15, so it could not serve for more.
        const int digits = 1 + static_cast<int>(random() % 15);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(roundSignificant(x, digits)),
                  std::bit_cast<std::uint64_t>(roundAsWritten(x, digits)))
            << x << " to " << digits;
    }
}

// ---- Path probability --------------------------------------------------------------------

// A chain of branches, each "value" or "numerator/denominator" (a fraction, even with an empty
// part); pathProbability of its last node.
double chainProbability(const std::vector<std::string> &branches)
{
    DiagramDocument document = table("");
    int parent = 0;
    for (const std::string &text : branches) {
        DiagramNode node;
        // The first branch hangs from the root, index 0, and each later one from the node before
        // it, so node i has parent i - 1.
        node.parent = parent++;
        const std::size_t slash = text.find('/');
        if (slash == std::string::npos) {
            node.value = text;
        } else {
            // The slash alone makes it a fraction: "1/" keeps an empty denominator.
            node.kind = ProbabilityKind::Fraction;
            node.value = text.substr(0, slash);
            node.denominator = text.substr(slash + 1);
        }
        document.nodes.push_back(node);
    }
    return pathProbability(document, document.nodeCount());
}

struct PathCase {
    const char *name;
    std::vector<std::string> branches;
    double expected;
    const char *shown;  // the node menu's "Probability: " text
};

class PathProbability : public ::testing::TestWithParam<PathCase> {};

// The exact comparison works because the rounded result is the double nearest to its decimal, the
// same one the literal in the table denotes.
TEST_P(PathProbability, MultipliesTheBranchesAndRoundsToThreeDigits)
{
    const PathCase &c = GetParam();
    const double probability = chainProbability(c.branches);
    EXPECT_EQ(probability, c.expected);
    EXPECT_EQ("Probability: " + formatGeneralNumber(probability, "."), std::string("Probability: ") + c.shown);
}

// An empty, zero or negative part makes the whole path 0, and "-1/-2" does so although its
// quotient is positive. The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathProbability,
    ::testing::Values(
        PathCase{"TwoHalves", {"0.5", "0.5"}, 0.25, "0.25"},
        PathCase{"ThirdUnderAThird", {"1/3", "1/3"}, 0.111, "0.111"},
        PathCase{"FiveHalvesTieToEven", {"0.5", "0.5", "0.5", "0.5", "0.5"}, 0.0312, "0.0312"},
        PathCase{"FiveFractionHalves", {"1/2", "1/2", "1/2", "1/2", "1/2"}, 0.0312, "0.0312"},
        PathCase{"DenominatorZero", {"0.5", "1/0"}, 0, "0"},
        PathCase{"DenominatorEmpty", {"0.5", "1/"}, 0, "0"},
        PathCase{"NegativeDecimal", {"0.5", "-0.5"}, 0, "0"},
        PathCase{"OwnProbabilityEmpty", {"0.5", "0.5", ""}, 0, "0"},
        PathCase{"TopLevelNodeIsItsOwnFactor", {"2/3"}, 0.667, "0.667"},
        PathCase{"ThreeSixteenthsRoundsUp", {"3/16"}, 0.188, "0.188"},
        PathCase{"WholeProbability", {"1", "1/1"}, 1, "1"},
        PathCase{"LeadingNumbersOfTexts", {"1/2abc", ".5x"}, 0.25, "0.25"},
        PathCase{"DecimalCommas", {"0,95", "0,5"}, 0.475, "0.475"},
        PathCase{"NegativeOverNegativeIsZero", {"0.5", "-1/-2"}, 0, "0"},
        PathCase{"TinyProbabilityInExponentForm", {"0.001", "0.01", "0.005"}, 5e-8, "5E-08"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PathProbabilityOf, TheRootIsOneAndIndicesOutsideTheTableAreZero)
{
    // Six nodes, so 7 is the first index past the table.
    const DiagramDocument document = table("0 0 1d 2d 3d 4d");
    EXPECT_EQ(pathProbability(document, 0), 1);
    EXPECT_EQ(pathProbability(document, 7), 0);
    EXPECT_EQ(pathProbability(document, -1), 0);
}

TEST(PathProbabilityOf, ANodeOfAnUnknownKindReadsAsADecimal)
{
    DiagramDocument document = table("0");
    document.node(1).kind = static_cast<ProbabilityKind>(7);
    // Read as a fraction the node would give 0.5 / 4 = 0.125, so the expected 0.5 shows that the
    // denominator is ignored.
    document.node(1).value = "0.5";
    document.node(1).denominator = "4";
    EXPECT_EQ(pathProbability(document, 1), 0.5);
}

// ---- All path probabilities in one pass --------------------------------------------------

void expectPassMatchesEachNode(const DiagramDocument &document)
{
    const std::vector<double> all = pathProbabilities(document);
    // Entry 0 is the root, so entry i belongs to node i. Checking the size first keeps the loop
    // inside the vector.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(document.nodeCount()) + 1);
    for (int i = 0; i <= document.nodeCount(); ++i) {
        const double single = pathProbability(document, i);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(all[static_cast<std::size_t>(i)]),
                  std::bit_cast<std::uint64_t>(single))
            << "node " << i << ": " << all[static_cast<std::size_t>(i)] << " against " << single;
    }
}

// Writes all three fields, so a node can be given a new branch without keeping an old denominator.
// Without a slash, substr(0, npos) takes the whole text.
void setBranch(DiagramNode &node, const std::string &text)
{
    const std::size_t slash = text.find('/');
    node.kind = slash == std::string::npos ? ProbabilityKind::Decimal : ProbabilityKind::Fraction;
    node.value = text.substr(0, slash);
    node.denominator = slash == std::string::npos ? "" : text.substr(slash + 1);
}

// Each parent lies one to four places before its node, with 0 as the floor: node 5 gets a parent
// from 1 to 4, and node 2 with a draw of 3 gets the root. Parents therefore come before their
// children, but the table need not be in level order.
DiagramDocument randomTree(std::mt19937 &random, int size, const std::vector<std::string> &branches)
{
    DiagramDocument document = table("");
    for (int i = 1; i <= size; ++i) {
        DiagramNode node;
        // Mostly deep: a parent among the last few nodes.
        node.parent = std::max(0, i - 1 - std::uniform_int_distribution<int>(0, 3)(random));
        setBranch(node, branches[random() % branches.size()]);
        document.nodes.push_back(node);
    }
    return document;
}

// 10^k and 10^-k written out in digits.
std::string big(int k) { return "1" + std::string(std::size_t(k), '0'); }
// k must be at least 1, since k - 1 is the number of zeros: small(3) is "0.001".
std::string small(int k) { return "0." + std::string(std::size_t(k - 1), '0') + "1"; }

// Floating-point multiplication is not associative, so the order of the factors can change the
// last bit, and near a tie that bit can decide the third digit. The sets cover exact ties, inexact
// factors and products beyond the range of a double.
TEST(PathProbabilities, AgreeBitForBitWithEachNodesPathProbability)
{
    const std::vector<std::vector<std::string>> sets = {
        {"1/2", "0.5", "1/4", "1", "3/16", "0.25"},          // exact: many ties
        {"1/3", "2/3", "0.1", "0.3", "0.7", "1/7", "0.9"},   // inexact
        {"0.2", "0.5", "1/5", "3/4", "0.125", "5/8", "1/2"}, // mixed
        {"1/2", "-0.5", "", "1/0", "abc", "0.75", "2", "10/3"},
        {big(99), small(99), "0.5", big(300), small(300), "1/3"},  // out of the normal range
        {big(400), "1/2", big(400) + "/" + big(400), "0.6"},        // infinities and NaN
    };
    std::mt19937 random(5);
    for (const auto &set : sets) {
        for (int round = 0; round < 20; ++round)
            expectPassMatchesEachNode(randomTree(random, 300, set));
    }
}

// Chains of 3000 nodes are long enough for halves to pass through the subnormals to 0, as 2^-1075
// is below the smallest double. A chain of ones stays at 1 throughout.
TEST(PathProbabilities, AgreeOnLongChains)
{
    for (const char *branch : {"1/2", "1", "0.6", "1/3"}) {
        SCOPED_TRACE(branch);
        DiagramDocument document = table("");
        for (int i = 0; i < 3000; ++i) {
            DiagramNode node;
            node.parent = i;
            setBranch(node, branch);
            document.nodes.push_back(node);
        }
        expectPassMatchesEachNode(document);
        setBranch(document.node(1), "3/16");  // every node a tie below a chain of ones
        expectPassMatchesEachNode(document);
    }
}

TEST(PathProbabilities, AgreeOnChainsOfOneFactorThatLeaveTheNormalRange)
{
    // Products that overflow, underflow through the subnormals, alternate in sign or are not
    // numbers at all, with the same factor on every branch.
    for (const char *branch : {"2", "3", "1/3", "0.1", "-0.5", "-3", "1e-5", "1e400", "abc"}) {
        SCOPED_TRACE(branch);
        DiagramDocument document = table("");
        for (int i = 0; i < 3000; ++i) {
            DiagramNode node;
            node.parent = i;
            setBranch(node, branch);
            document.nodes.push_back(node);
        }
        expectPassMatchesEachNode(document);
    }
}

// Only agreement is checked here, not particular values, on tables whose parent links may form no
// tree at all.
TEST(PathProbabilities, AgreeOnTablesWithAnyParents)
{
    std::mt19937 random(9);
    for (int round = 0; round < 200; ++round) {
        DiagramDocument document = table("");
        for (int i = 1; i <= 40; ++i) {
            DiagramNode node;
            // With 40 nodes, -2 to 45 includes negative parents, nodes that are their own parent,
            // later nodes, cycles and indices past the end.
            node.parent = std::uniform_int_distribution<int>(-2, 45)(random);
            // Both factors are nonzero and below 1, so one factor too many or too few changes the
            // product.
            setBranch(node, random() % 2 ? "1/3" : "0.5");
            document.nodes.push_back(node);
        }
        expectPassMatchesEachNode(document);
    }
}

}  // namespace
}  // namespace zkr
