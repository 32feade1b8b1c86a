#pragma once

// Probabilities as exact fractions: the branch texts read by their digits, and path products
// and sums without any rounding.

#include "core/model/diagram_document.h"

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

namespace zkr {

// A probability held as a reduced fraction; or, where the texts cannot give one (a node of an
// unknown kind, a number too long to hold exactly), as a double marked inexact. Arithmetic with
// an inexact operand is done in doubles and stays inexact.
class ExactValue {
public:
    ExactValue() = default;  // exactly 0
    explicit ExactValue(mpq_class fraction);
    static ExactValue inexact(double approximation);

    bool isExact() const { return m_exact; }
    // The reduced fraction; meaningful only when isExact().
    const mpq_class &fraction() const { return m_fraction; }
    double toDouble() const;
    // -1, 0 or 1.
    int sign() const;
    bool isOne() const;

    ExactValue &operator+=(const ExactValue &other);
    ExactValue &operator*=(const ExactValue &other);
    friend ExactValue operator+(ExactValue a, const ExactValue &b) { return a += b; }
    friend ExactValue operator*(ExactValue a, const ExactValue &b) { return a *= b; }
    friend bool operator==(const ExactValue &a, const ExactValue &b);

    // The reduced fraction as "5/14", "-1/4", "1" or "0"; empty for an inexact value.
    std::string fractionText() const;
    // The value rounded to 3 significant digits (ties to even, from the exact fraction) in the
    // general number format: "0.357", "0.0312", "1", "1E-05". Inexact values round their double.
    std::string decimalText(std::string_view decimalSeparator = ".") const;

private:
    mpq_class m_fraction;
    double m_approximation = 0;
    bool m_exact = true;
};

// The number the text starts with, read exactly by the same rule as leadingNumber: "0.35" and
// "0,35" are 7/20, ".5" is 1/2, "1/2" and "1E-3" are 1, "abc" and "" are 0. A number that needs more than a
// thousand digits or a power of ten beyond a thousand is given as leadingNumber reads it,
// marked inexact, so that a hand-made file cannot make the arithmetic unbounded.
ExactValue exactLeadingNumber(std::string_view text);

// True when the text starts with a number by the leading-number rule ("abc", "" and "." do not).
bool startsWithNumber(std::string_view text);

// The exact probability of the branch that leads to the node: the leading number of `value`,
// or for a fraction that of `value` divided by that of `denominator` (0 when the denominator is
// not above 0). A node of another kind than Decimal or Fraction gives branchFactor, inexact.
ExactValue exactBranchFactor(const DiagramNode &node);

// exactBranchFactor of every node, 1 for the root at index 0.
std::vector<ExactValue> exactBranchFactors(const DiagramDocument &document);

// The unrounded product of the branch probabilities from the root to every node, the root (1)
// at index 0, in one pass over the table.
std::vector<ExactValue> exactPathProbabilities(const DiagramDocument &document);
// The same from the document's exactBranchFactors, when they are at hand.
std::vector<ExactValue> exactPathProbabilities(const DiagramDocument &document,
                                               const std::vector<ExactValue> &factors);

// The product of a path one branch further down: `above` times the branch's factor, where an
// exact 0 on either side stays 0 whatever the other is.
ExactValue pathStep(const ExactValue &above, const ExactValue &factor);

// The same for one node; 1 for the root, 0 for an index outside the table.
ExactValue exactPathProbability(const DiagramDocument &document, int index);

}  // namespace zkr
