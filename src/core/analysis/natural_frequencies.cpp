/*
 * Converts between branch probabilities and counts of cases, in both directions. One way
 * multiplies path products or outcome probabilities by a given N; the other derives the counts
 * from the fractions in the tree itself, in frequencyCounts. The resulting vector, indexed by node
 * with the root at 0, is what branchesForTypedCount, countFlags and countFlagTip work on, so it
 * must belong to the document in its present state. After writeTypedCount has changed a branch,
 * the counts have to be computed again. Counts stay exact where the probabilities are, and
 * rounding happens only in the texts.
 */
#include "core/analysis/natural_frequencies.h"

#include "core/model/document_writer.h"
#include "core/model/number_format.h"
#include "core/model/real_children.h"
#include "core/model/tree_queries.h"

#include <cmath>

namespace zkr {

namespace {

ExactValue casesN(long long n)
{
    // The number goes through text because mpz_class has no constructor for long long.
    return ExactValue(mpq_class(mpz_class(std::to_string(n))));
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole number of a count that is exact and whole, as text; nothing otherwise.
std::optional<std::string> wholeText(const ExactValue &count)
{
    if (!isWholeCount(count))
        return std::nullopt;
    return count.fraction().get_num().get_str();
}

// The denominator's exact whole value when the node is a fraction whose denominator reads as a
// positive whole number (or 0).
std::optional<mpq_class> wholeDenominator(const DiagramNode &node)
{
    if (node.kind != ProbabilityKind::Fraction)
        return std::nullopt;
    const ExactValue d = exactLeadingNumber(node.denominator);
    // The whole-number test comes first because it also establishes that the value is exact, which
    // fraction() is used for below. Zero is let through: frequencyCounts refuses it for the root
    // but needs it for a branch under a parent of 0.
    if (!isWholeCount(d) || d.sign() < 0)
        return std::nullopt;
    return d.fraction();
}

}  // namespace

std::optional<long long> readCasesN(const std::string &text)
{
    const std::string digits = trimmed(text);
    // Ten digits are enough for kMostCasesN and always fit a long long, so stoll cannot overflow.
    // A sign or a point fails the digit test, and leading zeros count towards the ten.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long n = std::stoll(digits);
    if (n < kLeastCasesN || n > kMostCasesN)
        return std::nullopt;
    return n;
}

std::vector<ExactValue> expectedCounts(const std::vector<ExactValue> &products, long long n)
{
    const ExactValue cases = casesN(n);
    std::vector<ExactValue> counts;
    counts.reserve(products.size());
    for (const ExactValue &p : products)
        counts.push_back(p * cases);
    // The root is set to N itself, whatever product stands at index 0; an empty input stays empty.
    if (!counts.empty())
        counts[0] = cases;
    return counts;
}

bool isWholeCount(const ExactValue &count)
{
    return count.isExact() && count.fraction().get_den() == 1;
}

std::string countText(const ExactValue &count)
{
    if (const auto whole = wholeText(count))
        return *whole;
    double value = count.toDouble();
    if (count.isExact()) {
        // Two places are enough to tell the teacher how far off the count is; a terminating
        // decimal of one or two places is written in full.
        const mpq_class hundredths = count.fraction() * 100;
        mpz_class rounded;
        // Rounds to the nearest whole hundredth in integers, halves upwards, as floor((2a + b) /
        // 2b). For 100/3 the hundredths are 10000/3, so 20003 / 6 gives 3333 and the text
        // "33.33*". The mark stays even when rounding lands on a whole number: 99.999 shows as
        // "100*".
        mpz_class twice = 2 * hundredths.get_num() + hundredths.get_den();
        mpz_fdiv_q(rounded.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * hundredths.get_den()).get_mpz_t());
        value = rounded.get_d() / 100;
    } else {
        value = std::round(value * 100) / 100;
    }
    return formatGeneralNumber(value, ".") + "*";
}

std::string countFraction(const ExactValue &count)
{
    if (!count.isExact())
        return formatGeneralNumber(count.toDouble(), ".");
    return count.fractionText();
}

std::optional<mpz_class> smallestWholeN(const DiagramDocument &document,
                                        const std::vector<ExactValue> &products)
{
    // Starting from 1 leaves the multiple unchanged by whole products and gives 1 for a tree
    // without real nodes. Products 3/4, 1/4 and 1/6 give 12. The result has no upper bound, so
    // callers check it with isOfferedN before using it as a long long.
    mpz_class n = 1;
    for (int i = 1; i <= document.nodeCount() && std::size_t(i) < products.size(); ++i) {
        if (document.node(i).dummy)
            continue;
        const ExactValue &p = products[std::size_t(i)];
        if (!p.isExact())
            return std::nullopt;
        mpz_lcm(n.get_mpz_t(), n.get_mpz_t(), p.fraction().get_den_mpz_t());
    }
    return n;
}

bool isOfferedN(const mpz_class &n)
{
    // The bounds are cast because mpz_class compares with long but not with long long; both fit a
    // 32-bit long.
    return n >= long(kLeastCasesN) && n <= long(kMostCasesN);
}

std::vector<ExactValue> outcomeCounts(const OutcomeTable &table, long long n)
{
    const ExactValue cases = casesN(n);
    std::vector<ExactValue> counts;
    counts.reserve(table.rows.size() + 1);
    for (const Outcome &row : table.rows)
        counts.push_back(row.probability * cases);
    // The total comes last and is scaled from the table's own total, not added up from the row
    // counts, so the result has one entry more than the table has rows.
    counts.push_back(table.total * cases);
    return counts;
}

std::vector<std::string> outcomeCountColumn(const OutcomeTable &table, long long n)
{
    std::vector<std::string> column;
    for (const ExactValue &count : outcomeCounts(table, n))
        column.push_back(countText(count));
    return column;
}

std::vector<ExactValue> frequencyCounts(const DiagramDocument &document)
{
    const int n = document.nodeCount();
    const std::vector<int> parents = allParents(document);
    std::optional<mpq_class> shared;
    bool agree = false;
    for (int i = 1; i <= n; ++i) {
        if (parents[std::size_t(i)] != 0 || document.node(i).dummy)
            continue;
        const auto d = wholeDenominator(document.node(i));
        // One top-level branch that is no whole-denominator fraction, has denominator 0 or differs
        // from the others is enough to give up. 30/100 and 70/100 agree on 100; 30/100 beside 7/10
        // does not.
        if (!d || *d == 0 || (shared && *shared != *d)) {
            agree = false;
            break;
        }
        shared = d;
        agree = true;
    }
    const std::vector<ExactValue> factors = exactBranchFactors(document);
    ExactValue root;
    if (agree) {
        root = ExactValue(*shared);
    } else {
        const std::vector<ExactValue> products = exactPathProbabilities(document, factors);
        const auto least = smallestWholeN(document, products);
        // A least N of 1 says nothing useful, as it arises when the products are all whole, so the
        // default is taken then too. For 30/100 beside 7/10 as the only branches, the products
        // 3/10 and 7/10 give a root of 10.
        root = least && isOfferedN(*least) && *least > 1 ? ExactValue(mpq_class(*least)) : casesN(kDefaultCasesN);
    }
    std::vector<ExactValue> counts(std::size_t(n) + 1);
    counts[0] = root;
    // Parents must come first, because each step reads the count already stored for the node
    // above.
    for (const int i : parentFirstOrder(parents)) {
        const DiagramNode &node = document.node(i);
        const ExactValue &above = counts[std::size_t(parents[std::size_t(i)])];
        const auto d = wholeDenominator(node);
        // Taking the numerator directly avoids the division: 5/0 under a parent of 0 still gives
        // 5, where multiplying by a probability could not recover it.
        if (d && above.isExact() && above.fraction() == *d)
            counts[std::size_t(i)] = exactLeadingNumber(node.value);
        else
            counts[std::size_t(i)] = pathStep(above, factors[std::size_t(i)]);
    }
    return counts;
}

std::vector<CountedBranch> branchesForTypedCount(const DiagramDocument &document,
                                                 const std::vector<ExactValue> &counts, int index,
                                                 const std::string &typed)
{
    std::vector<CountedBranch> branches;
    // Only the typed index is checked against the counts; the children are looked up unchecked, so
    // the vector should cover the whole document, as that of frequencyCounts does.
    if (index < 0 || index > document.nodeCount() || std::size_t(index) >= counts.size())
        return branches;
    const std::string text = trimmed(typed);
    // The root has no branch above it, so typing its count rewrites only its children.
    if (index > 0) {
        const ExactValue &above = counts[std::size_t(parentOf(document, index))];
        branches.push_back({index, text, wholeText(above).value_or(formatGeneralNumber(above.toDouble(), "."))});
    }
    const RealChildren children(document);
    for (int c = children.first(index); c != 0; c = children.next(c)) {
        // The children keep their old counts over the new text. If a node of 40 under 100 has
        // children 30 and 10, typing 50 gives 50/100, 30/50 and 10/50.
        if (const auto count = wholeText(counts[std::size_t(c)]))
            branches.push_back({c, *count, text});
    }
    return branches;
}

bool writeTypedCount(DocumentWriter &writer, int index, const std::string &typed)
{
    const DiagramDocument &document = writer.document();
    bool changed = false;
    // The list of branches is complete before the first write, so the counts are those from before
    // the edit. The call stands left of the "or" so that it runs for each branch even once
    // something has changed.
    for (const CountedBranch &b : branchesForTypedCount(document, frequencyCounts(document), index, typed))
        changed = writer.setProbability(b.node, {b.value, b.denominator, ProbabilityKind::Fraction}) || changed;
    return changed;
}

bool CountFlags::any() const
{
    for (std::size_t i = 0; i < aboveParent.size(); ++i) {
        if (aboveParent[i] || childrenOver[i])
            return true;
    }
    return false;
}

CountFlags countFlags(const DiagramDocument &document, const std::vector<ExactValue> &counts)
{
    const std::size_t size = std::size_t(document.nodeCount()) + 1;
    CountFlags flags{std::vector<char>(size, 0), std::vector<char>(size, 0), std::vector<ExactValue>(size)};
    // Counts that do not cover the document give flags of full size with nothing set.
    if (counts.size() < size)
        return flags;
    std::vector<ExactValue> &sums = flags.childSums;
    const std::vector<int> parents = allParents(document);
    for (int i = 1; i <= document.nodeCount(); ++i) {
        if (document.node(i).dummy)
            continue;
        const auto p = std::size_t(parents[std::size_t(i)]);
        const ExactValue &count = counts[std::size_t(i)];
        // The difference is formed by adding the negated parent count, and only a positive sign
        // raises the flag, so a child equal to its parent is accepted.
        const ExactValue difference = count + counts[p] * ExactValue(mpq_class(-1));
        flags.aboveParent[std::size_t(i)] = difference.sign() > 0;
        sums[p] += count;
    }
    // This needs a loop of its own, since a sum is complete only after all nodes have been
    // visited. Children of 30 and 15 under a count of 40 add up to 45 and set the flag.
    for (std::size_t i = 0; i < size; ++i)
        flags.childrenOver[i] = (sums[i] + counts[i] * ExactValue(mpq_class(-1))).sign() > 0;
    return flags;
}

std::string countFlagTip(const DiagramDocument &document, const std::vector<ExactValue> &counts,
                         const CountFlags &flags, int index)
{
    if (index < 0 || std::size_t(index) >= flags.aboveParent.size() || std::size_t(index) >= counts.size())
        return {};
    std::string tip;
    // countFlags never sets this flag for the root, so the parent is looked up only for a node
    // that has one. The texts use countFraction because counts rounded to two places could look
    // equal.
    if (flags.aboveParent[std::size_t(index)]) {
        tip = "this count (" + countFraction(counts[std::size_t(index)]) + ") is larger than its parent's ("
              + countFraction(counts[std::size_t(parentOf(document, index))]) + ")";
    }
    if (flags.childrenOver[std::size_t(index)]) {
        if (!tip.empty())
            tip += "; ";
        tip += "the counts below add up to " + countFraction(flags.childSums[std::size_t(index)]) + ", more than this count ("
               + countFraction(counts[std::size_t(index)]) + ")";
    }
    return tip;
}

}  // namespace zkr
