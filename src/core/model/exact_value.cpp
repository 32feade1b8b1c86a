/*
 * Reads probability texts digit by digit into GMP fractions, multiplies them along the paths of
 * the tree and writes the results as fractions or rounded decimals. A text is first scanned into
 * digits and a power of ten, which become a reduced fraction, or a double marked inexact when they
 * exceed the bounds. Branch factors are built from these numbers and path products from the
 * factors. Rounding to decimals works on the exact integers, so no double comes between an exact
 * value and its text.
 */
#include "core/model/exact_value.h"

#include "core/model/number_format.h"
#include "core/model/probability.h"
#include "core/model/tree_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace zkr {

namespace {

// Bounds that keep every value a few kilobytes at most, whatever a file holds.
constexpr std::size_t kMostDigits = 1000;
constexpr long kMostScale = 1000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Takes an int so that the -1 peek gives at the end of the text is simply no digit.
bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// The decimal the text starts with as its significant digits and the power of ten that
// scales them; false when the text starts with no number.
struct DecimalDigits {
    // The number is digits x 10^scale with the sign kept apart: "-0.350" is negative, "35" and -2.
    bool negative = false;
    std::string digits;  // without leading zeros; empty for zero
    long scale = 0;
};

// Appends to `out`, which must come in freshly constructed. For "0.350" the leading zero is
// dropped, the three decimals bring the scale to -3 with digits "350", and stripping the last zero
// leaves "35" and -2.
bool scanDecimal(std::string_view text, DecimalDigits &out)
{
    std::size_t i = 0;
    // Blanks are skipped before each character, also inside the number, so "1 000" reads as 1000.
    // Afterwards `i` stands on the character returned.
    auto peek = [&]() -> int {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    int c = peek();
    out.negative = c == '-';
    if (c == '+' || c == '-') {
        ++i;
        c = peek();
    }
    bool anyDigit = false;
    auto digit = [&](int d, bool fraction) {
        anyDigit = true;
        // A zero before the first significant digit is not stored but still lowers the scale after
        // the separator: "0.05" gives "5" and -2.
        if (!out.digits.empty() || d != '0')
            out.digits += static_cast<char>(d);
        if (fraction)
            --out.scale;
    };
    for (; isDigit(c); ++i, c = peek())
        digit(c, false);
    if (isDecimalSeparator(c)) {
        for (++i, c = peek(); isDigit(c); ++i, c = peek())
            digit(c, true);
    }
    if (!anyDigit)
        return false;
    // No exponent: a letter ends the number, so "1e2" is 1.
    while (!out.digits.empty() && out.digits.back() == '0') {
        // Moves trailing zeros into the scale, "1200" becoming "12" and 2, so they do not count
        // towards the limit on digits.
        out.digits.pop_back();
        ++out.scale;
    }
    // "0.00" arrives here without digits but with scale -2; zero is given the one form with scale
    // 0.
    if (out.digits.empty())
        out.scale = 0;
    return true;
}

// The general number format for whole x 10^(e - digits + 1), where `whole` has exactly
// `digits` digits: exponent form below 1E-4 and from 1E+15, as formatGeneralNumber does.
std::string generalFormat(bool negative, std::string whole, long e, std::string_view separator)
{
    // Zeros at the end carry no value here, since `e` alone fixes the place of the separator:
    // "500" with e = -1 becomes "5" and prints as "0.5".
    while (whole.size() > 1 && whole.back() == '0')
        whole.pop_back();
    std::string text = negative ? "-" : "";
    if (e < -4 || e >= 15) {
        text += whole[0];
        if (whole.size() > 1) {
            text += separator;
            text.append(whole, 1);
        }
        const std::string exponent = std::to_string(std::labs(e));
        text += e < 0 ? "E-" : "E+";
        text += exponent.size() < 2 ? "0" + exponent : exponent;
    } else if (e >= 0) {
        // With e = 1 there are two digits before the separator, so "357" gives "35.7"; with e = 2
        // a stripped "5" is filled up again to "500".
        const auto integerDigits = static_cast<std::size_t>(e) + 1;
        if (whole.size() <= integerDigits) {
            text += whole + std::string(integerDigits - whole.size(), '0');
        } else {
            text.append(whole, 0, integerDigits);
            text += separator;
            text.append(whole, integerDigits);
        }
    } else {
        text += "0";
        text += separator;
        // The first significant digit stands at place -e after the separator, so "312" with e = -2
        // needs one zero and gives "0.0312".
        text += std::string(static_cast<std::size_t>(-e - 1), '0') + whole;
    }
    return text;
}

constexpr int kDecimalDigits = 3;

// An exact 0 on a path makes the product 0 even beside an inexact infinity.
bool isExactZero(const ExactValue &value)
{
    return value.isExact() && value.fraction() == 0;
}

// |q| (not 0) rounded to kDecimalDigits significant digits with ties to even, in the general
// number format.
std::string roundedDecimal(const mpq_class &q, std::string_view separator)
{
    const mpz_class num = abs(q.get_num());
    const mpz_class &den = q.get_den();
    // e = floor(log10 |q|): start from the digit counts, which are off by at most one.
    long e = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 10));
    auto atLeastPower = [&](long k) {  // |q| >= 10^k
        // Compares by cross-multiplying integers, so the test is exact even right at a power of
        // ten.
        return k >= 0 ? num >= den * powerOfTen(static_cast<unsigned long>(k))
                      : num * powerOfTen(static_cast<unsigned long>(-k)) >= den;
    };
    // After both loops 10^e <= |q| < 10^(e + 1). For q = 0 this first loop would not end, which is
    // why decimalText answers 0 itself.
    while (!atLeastPower(e))
        --e;
    while (atLeastPower(e + 1))
        ++e;
    // m = |q| x 10^(digits - 1 - e) as whole part and remainder.
    const long shift = kDecimalDigits - 1 - e;
    // For 5/14, e is -1 and shift is 3: 5000 / 14 gives whole 357 and rest 2, so "0.357".
    mpz_class scaledNum = num;
    mpz_class scaledDen = den;
    if (shift >= 0)
        scaledNum *= powerOfTen(static_cast<unsigned long>(shift));
    else
        scaledDen *= powerOfTen(static_cast<unsigned long>(-shift));
    mpz_class whole;
    mpz_class rest;
    mpz_fdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), scaledNum.get_mpz_t(), scaledDen.get_mpz_t());
    // Twice the remainder against the divisor tells below, at or above one half without a
    // division. 1/32 gives 312 with rest 16 of 32, a tie, and stays at the even 312; 3/32 gives
    // 937 with the same rest and goes up to 938.
    const int half = cmp(mpz_class(rest * 2), scaledDen);
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    if (whole == powerOfTen(kDecimalDigits)) {  // 999.5 rounds up to the next power of ten
        // Restores the three digits generalFormat counts on: 0.9996 rounds to 1000, which becomes
        // 100 with e raised from -1 to 0, and prints as "1".
        whole = powerOfTen(kDecimalDigits - 1);
        ++e;
    }
    return generalFormat(q < 0, whole.get_str(), e, separator);
}

}  // namespace

ExactValue::ExactValue(mpq_class fraction) : m_fraction(std::move(fraction))
{
    // GMP's arithmetic and comparisons expect reduced fractions with a positive denominator, and
    // callers here pass unreduced ones such as 35/100. The denominator must not be 0.
    m_fraction.canonicalize();
}

ExactValue ExactValue::inexact(double approximation)
{
    ExactValue value;
    // The fraction stays at 0 from the default constructor, so it says nothing about this value.
    value.m_exact = false;
    value.m_approximation = approximation;
    return value;
}

double ExactValue::toDouble() const
{
    return m_exact ? m_fraction.get_d() : m_approximation;
}

int ExactValue::sign() const
{
    if (m_exact)
        return sgn(m_fraction);
    // A NaN fails both comparisons and gives 0, so exactBranchFactor treats such a denominator as
    // not above 0.
    return m_approximation > 0 ? 1 : m_approximation < 0 ? -1 : 0;
}

bool ExactValue::isOne() const
{
    return m_exact && m_fraction == 1;
}

ExactValue &ExactValue::operator+=(const ExactValue &other)
{
    if (m_exact && other.m_exact) {
        m_fraction += other.m_fraction;
    } else {
        m_approximation = toDouble() + other.toDouble();
        m_exact = false;
    }
    return *this;
}

ExactValue &ExactValue::operator*=(const ExactValue &other)
{
    if (m_exact && other.m_exact) {
        m_fraction *= other.m_fraction;
    } else {
        // Computed before the flag changes, as in the sum. An exact 0 times an inexact infinity
        // would give NaN here, so path products test for exact zeros beforehand.
        m_approximation = toDouble() * other.toDouble();
        m_exact = false;
    }
    return *this;
}

bool operator==(const ExactValue &a, const ExactValue &b)
{
    // An exact 1/2 and an inexact 0.5 are unequal, though their doubles agree.
    if (a.m_exact != b.m_exact)
        return false;
    return a.m_exact ? a.m_fraction == b.m_fraction : a.m_approximation == b.m_approximation;
}

std::string ExactValue::fractionText() const
{
    return m_exact ? m_fraction.get_str() : std::string();
}

std::string ExactValue::decimalText(std::string_view decimalSeparator) const
{
    if (!m_exact) {
        const double x = m_approximation;
        // The magnitude is rounded and the sign put back, so a value and its negative round alike.
        const double rounded = x < 0 ? -roundSignificant(-x, kDecimalDigits)
                                     : roundSignificant(x, kDecimalDigits);
        return formatGeneralNumber(rounded, decimalSeparator);
    }
    if (m_fraction == 0)
        return "0";
    return roundedDecimal(m_fraction, decimalSeparator);
}

ExactValue exactLeadingNumber(std::string_view text)
{
    DecimalDigits parts;
    // Zero and a text without a number both end as an exact 0; startsWithNumber tells them apart.
    if (!scanDecimal(text, parts) || parts.digits.empty())
        return ExactValue();
    // Tested before a power of ten is built, since the scale sets how large that power gets.
    if (parts.digits.size() > kMostDigits || std::labs(parts.scale) > kMostScale)
        return ExactValue::inexact(leadingNumber(text));
    // Labels as typed ("0.35", "5/12") fit a machine word: no text parsing, no powers.
    if (parts.digits.size() <= 18 && std::labs(parts.scale) <= 18) {
        // With at most 18 digits `whole` stays below 10^18 and `power` reaches at most 10^18, both
        // within 64 unsigned bits.
        std::uint64_t whole = 0;
        for (char d : parts.digits)
            whole = whole * 10 + static_cast<std::uint64_t>(d - '0');
        std::uint64_t power = 1;
        for (long k = 0; k < std::labs(parts.scale); ++k)
            power *= 10;
        // "0.35" comes here as 35 with scale -2 and is set to 35/100; the ExactValue constructor
        // reduces it to 7/20.
        mpq_class value;
        if (parts.scale >= 0)
            value = mpq_class(mpz_class(static_cast<unsigned long>(whole)) * static_cast<unsigned long>(power));
        else
            mpq_set_ui(value.get_mpq_t(), static_cast<unsigned long>(whole), static_cast<unsigned long>(power));
        if (parts.negative)
            value = -value;
        return ExactValue(std::move(value));
    }
    mpz_class digits(parts.digits, 10);
    if (parts.negative)
        digits = -digits;
    if (parts.scale >= 0)
        return ExactValue(mpq_class(digits * powerOfTen(static_cast<unsigned long>(parts.scale))));
    return ExactValue(mpq_class(digits, powerOfTen(static_cast<unsigned long>(-parts.scale))));
}

bool startsWithNumber(std::string_view text)
{
    DecimalDigits parts;
    return scanDecimal(text, parts);
}

ExactValue exactBranchFactor(const DiagramNode &node)
{
    switch (node.kind) {
    case ProbabilityKind::Decimal:
        return exactLeadingNumber(node.value);
    case ProbabilityKind::Fraction: {
        const ExactValue denominator = exactLeadingNumber(node.denominator);
        // A blank denominator reads as 0 and leaves here, ahead of the division below, which GMP
        // does not allow by zero.
        if (denominator.sign() <= 0)
            return ExactValue();
        ExactValue numerator = exactLeadingNumber(node.value);
        if (numerator.isExact() && denominator.isExact())
            return ExactValue(numerator.fraction() / denominator.fraction());
        return ExactValue::inexact(numerator.toDouble() / denominator.toDouble());
    }
    }
    return ExactValue::inexact(branchFactor(node));
}

std::vector<ExactValue> exactBranchFactors(const DiagramDocument &document)
{
    // One entry more than there are nodes, so a node's index is its place in the vector and 0 is
    // the root.
    std::vector<ExactValue> factors(static_cast<std::size_t>(document.nodeCount()) + 1);
    factors[0] = ExactValue(mpq_class(1));
    for (int i = 1; i <= document.nodeCount(); ++i)
        factors[static_cast<std::size_t>(i)] = exactBranchFactor(document.node(i));
    return factors;
}

std::vector<ExactValue> exactPathProbabilities(const DiagramDocument &document)
{
    return exactPathProbabilities(document, exactBranchFactors(document));
}

std::vector<ExactValue> exactPathProbabilities(const DiagramDocument &document,
                                               const std::vector<ExactValue> &factors)
{
    std::vector<ExactValue> products(static_cast<std::size_t>(document.nodeCount()) + 1);
    products[0] = ExactValue(mpq_class(1));
    const std::vector<int> parents = allParents(document);
    // A node's product is its parent's times its own factor, so the parent's entry must be filled
    // first. Under a 0.5 branch, a 1/4 branch gets 1/8.
    for (const int i : parentFirstOrder(parents)) {
        const ExactValue &above = products[static_cast<std::size_t>(parents[static_cast<std::size_t>(i)])];
        products[static_cast<std::size_t>(i)] = pathStep(above, factors[static_cast<std::size_t>(i)]);
    }
    return products;
}

ExactValue pathStep(const ExactValue &above, const ExactValue &factor)
{
    // An exact 0 stays 0 whatever else the path holds (dummy chains, blank worksheets).
    if (isExactZero(above) || isExactZero(factor))
        return ExactValue();
    // An inexact 0.0 is not caught above and follows the rules of double multiplication.
    return above * factor;
}

ExactValue exactPathProbability(const DiagramDocument &document, int index)
{
    if (index < 0 || index > document.nodeCount())
        return ExactValue();
    ExactValue product(mpq_class(1));
    // Climbs from the node to the root, multiplying on the way; index 0 skips the loop and keeps
    // the 1. The first exact 0 settles the result, whatever stands above it.
    for (int current = index; current != 0; current = parentOf(document, current)) {
        const ExactValue factor = exactBranchFactor(document.node(current));
        if (isExactZero(factor))
            return ExactValue();
        product *= factor;
    }
    return product;
}

}  // namespace zkr
