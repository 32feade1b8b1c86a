#pragma once

// Natural frequencies: a tree read as the number of cases out of N that reach each node, and a
// frequency tree (counts typed into the nodes) written back as the fractions count / parent's
// count.

#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"
#include "core/model/outcome_table.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

namespace zkr {

class DocumentWriter;

inline constexpr long long kLeastCasesN = 1;
inline constexpr long long kMostCasesN = 1000000000;
inline constexpr long long kDefaultCasesN = 1000;

// The N of "counts out of N" read from a text: a whole number from kLeastCasesN to
// kMostCasesN written in digits (blanks round it allowed); nothing otherwise.
std::optional<long long> readCasesN(const std::string &text);

// The tooltip of a count that is not whole.
inline constexpr const char *kNotWholeCount = "not a whole number of cases: choose another N";

// N times every node's path product, by node index; the root (index 0) holds N.
std::vector<ExactValue> expectedCounts(const std::vector<ExactValue> &products, long long n);

// Whether the count is an exact whole number.
bool isWholeCount(const ExactValue &count);

// A count as it is shown: "125" when whole; otherwise its decimal followed by "*" ("49.5*",
// "33.33*" rounded to two places), the mark telling that N does not fit the numbers.
std::string countText(const ExactValue &count);

// The reduced fraction of a count that is not whole ("99/2"); the whole number otherwise.
std::string countFraction(const ExactValue &count);

// The least N for which the count of every real node is whole: the least common multiple of the
// denominators of their path products. Nothing when a product is not exact.
std::optional<mpz_class> smallestWholeN(const DiagramDocument &document,
                                        const std::vector<ExactValue> &products);
// Whether such an N is offered to the user (from kLeastCasesN to kMostCasesN).
bool isOfferedN(const mpz_class &n);

// The counts of the outcome table's rows out of N, then that of the total.
std::vector<ExactValue> outcomeCounts(const OutcomeTable &table, long long n);
// The same as the texts of the count column (countText).
std::vector<std::string> outcomeCountColumn(const OutcomeTable &table, long long n);

// --- Frequency trees ---

// The counts a tree shows when it is read as a frequency tree, by node index, the root's at 0.
// The root's count is the denominator that every real top-level fraction shares; where the
// fractions do not say it, the smallest whole N (the default N when there is none to offer).
// A fraction whose denominator is its parent's count gives its numerator as the count, so a
// typed count reads back as typed even under a parent of 0; any other branch gives the parent's
// count times its probability.
std::vector<ExactValue> frequencyCounts(const DiagramDocument &document);

// The texts of a branch written as a share of counts: Fraction kind, count over parent's count,
// not reduced.
struct CountedBranch {
    int node = 0;
    std::string value;
    std::string denominator;
};

// The branches to write when the count of `index` (0: the root) is typed as `typed`: its own
// branch becomes typed / parent's count, and each of its real children's branches their count
// over typed, so that every other count stays as it was. A child whose count is not a whole
// number keeps its texts, and a parent's count that is not whole is written as its decimal (15
// significant digits). The typed text is trimmed of blanks and written as it stands.
std::vector<CountedBranch> branchesForTypedCount(const DiagramDocument &document,
                                                 const std::vector<ExactValue> &counts, int index,
                                                 const std::string &typed);

// Types the count of `index` as a user does in the counts mode: the branches of
// branchesForTypedCount written through the writer, each as a Fraction. Whether anything
// changed.
bool writeTypedCount(DocumentWriter &writer, int index, const std::string &typed);

// What is off in a frequency tree, by node index.
struct CountFlags {
    std::vector<char> aboveParent;   // the node's count is larger than its parent's
    std::vector<char> childrenOver;  // the node's children add up to more than its count
    std::vector<ExactValue> childSums;  // what the node's real children add up to
    bool any() const;
};
CountFlags countFlags(const DiagramDocument &document, const std::vector<ExactValue> &counts);

// The tooltip explaining a node's flags; empty when it has none.
std::string countFlagTip(const DiagramDocument &document, const std::vector<ExactValue> &counts,
                         const CountFlags &flags, int index);

}  // namespace zkr
