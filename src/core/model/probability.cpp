#include "core/model/probability.h"

#include "core/model/tree_queries.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace zkr {

namespace {

// ---- Leading number ------------------------------------------------------------------------

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// What a number that std::from_chars finds out of range stands for: an infinity when it has
// digits before the decimal point, else 0 (with the number's sign).
double outOfRange(const std::string &number)
{
    const bool negative = !number.empty() && number[0] == '-';
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::size_t first = number.find_first_of("123456789");
    const double magnitude = first < point ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

enum class ScanResult { None, Exact, Other };

// Reads the number that the text starts with. Gives its digits as a whole number and the power
// of ten that scales it when they fit (Exact: at most 19 significant digits, below 2^53), and
// appends the number as std::from_chars reads it to `number` when one is given.
ScanResult scanNumber(std::string_view text, std::string *number, std::uint64_t &mantissa,
                      int &scale, bool &negative)
{
    std::size_t i = 0;
    // The next character that is not a blank, or -1 at the end.
    auto peek = [&]() -> int {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    auto keep = [&](char c) {
        if (number)
            *number += c;
    };
    mantissa = 0;
    scale = 0;
    int significantDigits = 0;
    auto digit = [&](int c, bool fraction) {
        keep(static_cast<char>(c));
        if (mantissa == 0 && c == '0') {
            scale -= fraction ? 1 : 0;
        } else if (++significantDigits <= 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            scale -= fraction ? 1 : 0;
        }
    };

    int c = peek();
    negative = c == '-';
    if (c == '+' || c == '-') {
        if (negative)
            keep('-');
        ++i;
        c = peek();
    }
    bool digits = false;
    for (; isDigit(c); ++i, c = peek()) {
        digit(c, false);
        digits = true;
    }
    if (isDecimalSeparator(c)) {
        keep('.');
        for (++i, c = peek(); isDigit(c); ++i, c = peek()) {
            digit(c, true);
            digits = true;
        }
    }
    if (!digits)
        return ScanResult::None;
    // No exponent: a letter ends the number, so "1e2" is 1.
    return significantDigits <= 19 && mantissa < (std::uint64_t{1} << 53) ? ScanResult::Exact
                                                                          : ScanResult::Other;
}

// ---- Rounding to significant digits --------------------------------------------------------

constexpr double kExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr int kLargestExactPower = 22;

// 10 to the power j as std::pow gives it (which is exact up to 10^22).
double powerOfTen(int j)
{
    return j >= 0 && j <= kLargestExactPower ? kExactPowersOfTen[j] : std::pow(10.0, j);
}

// x times 10^j in one multiplication; in two when 10^j alone would overflow (only for x below
// about 1E-290, where one multiplication would give infinity).
double scaleByPowerOfTen(double x, int j)
{
    if (j > 300)
        return x * powerOfTen(j - 300) * 1e300;
    return x * powerOfTen(j);
}

double roundHalfEven(double m)
{
    const double below = std::floor(m);
    const double rest = m - below;
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// The double nearest to the decimal whole x 10^k, where `whole` is a whole number of at most
// `digits` digits (or 10^digits after rounding up). This is what whole x 10^k computed in double
// prints as with 15 significant digits and reads back as: for up to 15 digits the product is
// closer to whole x 10^k than half a unit of the 15th digit, so it prints as that decimal.
double decimalValue(double whole, int k, int digits)
{
    if (digits <= 15) {
        // Both operands exact, so one correctly rounded operation gives the nearest double.
        if (k >= 0 && k <= kLargestExactPower)
            return whole * kExactPowersOfTen[k];
        if (k < 0 && k >= -kLargestExactPower)
            return whole / kExactPowersOfTen[-k];
        char text[64];
        char *end = std::to_chars(text, text + 40, static_cast<long long>(whole)).ptr;
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, k).ptr;
        double value = 0;
        if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range)
            value = k > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }
    // More digits than the 15 that are printed: the product as it prints.
    const double product = whole * std::pow(10.0, k);
    char text[64];
    const char *end =
        std::to_chars(text, text + sizeof text, product, std::chars_format::general, 15).ptr;
    double value = product;
    std::from_chars(text, end, value);
    return value;
}

struct Rounded {
    double value;  // the rounded number
    double m;      // x scaled to `digits` digits before the whole-number rounding
};

// The whole-number part of the decimal logarithm of x (finite, above 0), from a table of the
// powers of ten rather than from log10. The two can differ only for an x within a few units in
// the last place of a power of ten, where log10 may round to the whole number; for such an x the
// rounding gives the same result with either exponent (m then rounds to 10^(digits - 1) with the
// one and to 10^digits with the other, both standing for that power of ten).
int decimalExponent(double x)
{
    static const auto powers = [] {
        std::vector<double> table;
        for (int k = -324; k <= 309; ++k) {
            const std::string text = "1e" + std::to_string(k);
            double value = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
                value = k > 0 ? std::numeric_limits<double>::infinity() : 0.0;
            table.push_back(value);  // 0 below the smallest double, infinity above the largest
        }
        return table;
    }();
    constexpr int kLowest = -324;
    int binaryExponent = 0;
    std::frexp(x, &binaryExponent);
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    while (e > kLowest && x < powers[static_cast<std::size_t>(e - kLowest)])
        --e;
    while (x >= powers[static_cast<std::size_t>(e + 1 - kLowest)])
        ++e;
    return e;
}

// roundSignificant for a finite x above 0.
Rounded roundPositive(double x, int digits)
{
    const int e = decimalExponent(x);
    const double m = scaleByPowerOfTen(x, digits - e - 1);
    return {decimalValue(roundHalfEven(m), e - digits + 1, digits), m};
}

constexpr int kPathDigits = 3;

double finishPath(double product)
{
    return product > 0 ? roundSignificant(product, kPathDigits) : 0.0;
}

}  // namespace

double leadingNumber(std::string_view text)
{
    std::uint64_t mantissa = 0;
    int scale = 0;
    bool negative = false;
    const ScanResult scan = scanNumber(text, nullptr, mantissa, scale, negative);
    if (scan == ScanResult::None)
        return 0;
    // Both operands exact, so one operation gives the nearest double, as std::from_chars does.
    if (scan == ScanResult::Exact && scale >= -kLargestExactPower && scale <= kLargestExactPower) {
        const auto whole = static_cast<double>(mantissa);
        const double value =
            scale >= 0 ? whole * kExactPowersOfTen[scale] : whole / kExactPowersOfTen[-scale];
        return negative ? -value : value;
    }
    std::string number;
    scanNumber(text, &number, mantissa, scale, negative);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return outOfRange(number);
    return value;
}

double branchFactor(const DiagramNode &node)
{
    const double numerator = leadingNumber(node.value);
    if (node.kind != ProbabilityKind::Fraction)
        return numerator;
    const double denominator = leadingNumber(node.denominator);
    return denominator > 0 ? numerator / denominator : 0.0;
}

double roundSignificant(double x, int n)
{
    if (!(x > 0) || !std::isfinite(x))
        return x;
    return roundPositive(x, std::clamp(n, -1000, 1000)).value;
}

double pathProbability(const DiagramDocument &document, int index)
{
    if (index < 0 || index > document.nodeCount())
        return 0;
    double product = 1;
    for (int current = index; current != 0; current = parentOf(document, current))
        product *= branchFactor(document.node(current));
    return finishPath(product);
}

// The pass multiplies from the root down, so each node costs one multiplication, while
// pathProbability multiplies from the node up. The two orders agree bit for bit when every
// partial product is exact, and after rounding to 3 digits whenever the product is not within
// its rounding error of a rounding boundary. The pass proves one of these for each node, and
// multiplies the path out from the node up when it cannot:
// - every factor a power of two of at most 1: every partial product in either order is an exact
//   power of two until it falls below the smallest double, after which both give 0;
// - the odd parts of all factors' significands multiply to less than 2^53 and every partial
//   product of either order lies in the normal range: every partial product is exact;
// - otherwise, in the normal range, each order is within (depth) units in the last place of the
//   true product, so the two differ by a relative 2 x depth x 2^-53 at most; when no rounding
//   boundary lies in that interval around the product, both round alike.
std::vector<double> pathProbabilities(const DiagramDocument &document)
{
    const int count = document.nodeCount();
    constexpr double kLowest = 4 * DBL_MIN;    // margins for the rounding of the checks
    constexpr double kHighest = DBL_MAX / 4;
    constexpr double kUnit = 0x1p-53;
    constexpr std::uint64_t kNoOddPart = 0;    // the odd parts' product has passed 2^53
    constexpr std::uint64_t kOddLimit = std::uint64_t{1} << 53;
    constexpr long long kExponentFloor = -2'000'000;

    struct Path {
        double product;   // from the root down
        double factor;
        double minMagnitude;  // smallest and largest |product| from the root (1) to here
        double maxMagnitude;
        std::uint64_t oddPart;
        long long exponent;   // sum of the factors' binary exponents, when all are powers of two
        int parent;
        int depth;
        bool zero;            // a factor on the path is 0
        bool irregular;       // a factor on the path is infinite or NaN
        bool smallPowersOfTwo;  // every factor on the path is a power of two of at most 1
        bool uniform;           // every factor on the path is this node's factor, bit for bit
    };
    std::vector<Path> path(static_cast<std::size_t>(count) + 1);
    path[0] = {1, 1, 1, 1, 1, 0, 0, 0, false, false, true, true};

    std::vector<double> result(static_cast<std::size_t>(count) + 1);
    result[0] = finishPath(1);

    auto multiplyUp = [&](int index) {
        double product = 1;
        for (int current = index; current != 0; current = path[current].parent) {
            product *= path[current].factor;
            if (product == 0)
                break;  // stays 0 (or becomes NaN), which finishes as 0 all the same
        }
        return finishPath(product);
    };

    const std::vector<int> parents = allParents(document);
    for (const int i : parentFirstOrder(parents)) {
        const int p = parents[static_cast<std::size_t>(i)];
        const Path &up = path[p];
        Path &here = path[i];
        const double f = branchFactor(document.node(i));
        here.factor = f;
        here.parent = p;
        here.depth = up.depth + 1;
        here.product = up.product * f;
        here.zero = up.zero || f == 0;
        here.irregular = up.irregular || !std::isfinite(f);
        const double magnitude = std::fabs(here.product);
        here.minMagnitude = std::min(up.minMagnitude, magnitude);
        here.maxMagnitude = std::max(up.maxMagnitude, magnitude);

        // f = odd x 2^exponent, read from its bits.
        std::uint64_t odd = kNoOddPart;
        long long exponent = 0;
        if (std::isfinite(f) && f != 0) {
            const auto bits = std::bit_cast<std::uint64_t>(f);
            const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
            std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
            if (biased != 0)
                significand |= std::uint64_t{1} << 52;
            const int zeros = std::countr_zero(significand);
            odd = significand >> zeros;
            exponent = static_cast<long long>(biased == 0 ? 1 : biased) - 1075 + zeros;
        }
        here.oddPart = up.oddPart != kNoOddPart && odd != kNoOddPart && up.oddPart < kOddLimit / odd
                           ? up.oddPart * odd
                           : kNoOddPart;
        here.smallPowersOfTwo = up.smallPowersOfTwo && odd == 1 && exponent <= 0;
        here.exponent = here.smallPowersOfTwo ? std::max(up.exponent + exponent, kExponentFloor) : 0;
        here.uniform = up.uniform &&
                       (p == 0 || std::bit_cast<std::uint64_t>(f) == std::bit_cast<std::uint64_t>(up.factor));

        if (here.zero) {
            result[i] = 0;
            continue;
        }
        if (here.uniform) {
            // The same factor all the way: both orders make the same products, in any range.
            result[i] = finishPath(here.product);
            continue;
        }
        if (here.irregular) {
            result[i] = multiplyUp(i);
            continue;
        }
        if (here.product < 0) {
            result[i] = 0;  // negative (or -0 after underflow) in the other order as well
            continue;
        }
        if (here.smallPowersOfTwo) {
            result[i] = here.exponent >= -1074 ? finishPath(here.product) : 0.0;
            continue;
        }
        // Every partial product from the root down, and every one from the node up (the
        // product divided by that of a proper ancestor), in the normal range.
        const bool normal = here.minMagnitude >= kLowest && here.maxMagnitude <= kHighest &&
                            magnitude >= kLowest * up.maxMagnitude &&
                            magnitude <= kHighest * up.minMagnitude;
        if (!normal) {
            result[i] = multiplyUp(i);
            continue;
        }
        if (here.oddPart != kNoOddPart) {
            result[i] = finishPath(here.product);  // exact in both orders
            continue;
        }
        const double spread = (2.0 * here.depth + 8) * kUnit;
        const Rounded rounded = roundPositive(here.product, kPathDigits);
        const double tolerance = rounded.m * (spread + 1e-12);
        const double tieDistance = std::fabs(rounded.m - std::floor(rounded.m) - 0.5);
        // m lies in [100, 1000) for 3 digits; near either end the decimal exponent may differ.
        if (tieDistance > tolerance && rounded.m - 100 > tolerance && 1000 - rounded.m > tolerance) {
            result[i] = rounded.value;
            continue;
        }
        // Near a boundary: the rounding is monotonic, so equal results at both ends of the
        // interval settle it.
        const double wider = spread + 4 * kUnit;
        const double low = roundPositive(here.product * (1 - wider), kPathDigits).value;
        const double high = roundPositive(here.product * (1 + wider), kPathDigits).value;
        result[i] = low == high ? low : multiplyUp(i);
    }
    return result;
}

}  // namespace zkr
