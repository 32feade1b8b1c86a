/*
 * Works out, for a group of sibling branches with a single blank probability, what that blank must
 * hold for the group to add up to 1, using exact GMP rationals so that no rounding enters.
 * fillComplements goes parent by parent, gathers a Group from the real children with isEmpty and
 * numberOf, then skips the group, counts it as over 1, or has complementText word the result for
 * the writer. complementMessage turns the finished report into a sentence.
 */
#include "core/generate/fill_complements.h"

#include "core/generate/probability_text.h"
#include "core/model/real_children.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace zkr {

namespace {

std::string_view trimmed(std::string_view text)
{
    // The npos test has to come before the substr call, which throws when its start lies past the
    // end, as it would for a blank text.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A fraction is empty only when both of its texts are blank. A half-typed "1/" is therefore not a
// gap to fill; numberOf finds no number in it and the group is skipped.
bool isEmpty(const DiagramNode &node)
{
    return trimmed(node.value).empty() &&
           (node.kind != ProbabilityKind::Fraction || trimmed(node.denominator).empty());
}

// Expects a text that isDecimalText accepts, since mpz_class throws on a string that is no
// integer. "0,25" gives the digits 025 and 2 places, so 25/100, which canonicalize reduces to 1/4.
mpq_class decimalValue(std::string_view text)
{
    const std::size_t dot = text.find_first_of(".,");
    std::string digits(text.substr(0, dot));
    std::size_t places = 0;
    if (dot != std::string_view::npos) {
        digits += text.substr(dot + 1);
        places = text.size() - dot - 1;
    }
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    mpq_class value(mpz_class(digits.empty() ? "0" : digits, 10), scale);
    value.canonicalize();
    return value;
}

// The node's probability when its texts read wholly as a number (not below 0).
std::optional<mpq_class> numberOf(const DiagramNode &node)
{
    const std::string_view value = trimmed(node.value);
    if (node.kind == ProbabilityKind::Decimal && isDecimalText(value))
        return decimalValue(value);
    const std::string_view denominator = trimmed(node.denominator);
    // allDigits guards the conversions, which throw on other text, and the test above 0 keeps
    // canonicalize from meeting a zero denominator.
    if (node.kind == ProbabilityKind::Fraction && allDigits(value) && allDigits(denominator) &&
        mpz_class(std::string(denominator), 10) > 0)
        {
        mpq_class fraction(mpz_class(std::string(value), 10), mpz_class(std::string(denominator), 10));
        fraction.canonicalize();
        return fraction;
    }
    return std::nullopt;
}

// A decimal fraction's exact text: "0.7", "1", "0.125".
std::string decimalText(const mpq_class &value)
{
    mpq_class scaled = value;
    int places = 0;
    // Ends only for a denominator with no prime factors but 2 and 5, which holds for sums of
    // decimals; 1/3 would loop forever. 1/20 becomes 1/2, then 5, with 2 places.
    while (scaled.get_den() != 1) {
        scaled *= 10;
        ++places;
    }
    std::string digits = scaled.get_num().get_str();
    if (places == 0)
        return digits;
    // Pads with zeros so that a digit stands before the point: 5 with 2 places becomes 005, then
    // 0.05.
    if (digits.size() <= static_cast<std::size_t>(places))
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    return digits;
}

struct Group {
    int empty = 0;  // the one empty branch, 0 when there is none or more than one
    int empties = 0;
    bool numbers = true;  // every other branch reads as a number
    bool anyFraction = false;
    std::optional<mpz_class> sharedDenominator;  // of the fractions, while they all share one
    bool decimalsToo = false;
    mpq_class sum;
};

ProbabilityText complementText(const Group &group, const mpq_class &complement)
{
    if (!group.anyFraction)
        return {false, decimalText(complement), ""};
    if (group.sharedDenominator && !group.decimalsToo) {
        // After 2/6 and 1/6 the complement is 1/2; times 6 that is 3, so the text is 3/6. With a
        // decimal in the group, or differing denominators, the reduced form is used instead.
        const mpq_class over = complement * *group.sharedDenominator;
        if (over.get_den() == 1)
            return {true, over.get_num().get_str(), group.sharedDenominator->get_str()};
    }
    return {true, complement.get_num().get_str(), complement.get_den().get_str()};
}

}  // namespace

ComplementReport fillComplements(DocumentWriter &writer)
{
    const DiagramDocument &document = writer.document();
    ComplementReport report;
    const RealChildren children(document);
    for (int parent = 0; parent <= document.nodeCount(); ++parent) {
        if (parent > 0 && document.node(parent).dummy)
            continue;
        Group group;
        // Stays false once two denominators differ. sharedDenominator is overwritten by each
        // fraction, so after 1/2, 1/3, 1/3 the last comparison alone would find them equal.
        bool shared = true;
        for (int child = children.first(parent); child != 0; child = children.next(child)) {
            const DiagramNode &node = document.node(child);
            if (isEmpty(node)) {
                ++group.empties;
                group.empty = child;
                continue;
            }
            const std::optional<mpq_class> number = numberOf(node);
            if (!number) {
                group.numbers = false;
                break;
            }
            group.sum += *number;
            if (node.kind == ProbabilityKind::Fraction) {
                group.anyFraction = true;
                const mpz_class denominator(std::string(trimmed(node.denominator)), 10);
                if (group.sharedDenominator && *group.sharedDenominator != denominator)
                    shared = false;
                group.sharedDenominator = denominator;
            } else {
                group.decimalsToo = true;
            }
        }
        if (group.empties != 1 || !group.numbers)
            continue;
        if (!shared)
            group.sharedDenominator.reset();
        // A sum of exactly 1 passes and writes 0. A lone empty branch has the sum 0 and gets 1.
        if (group.sum > 1) {
            ++report.overOne;
            continue;
        }
        writer.setProbability(group.empty, storedTexts(complementText(group, 1 - group.sum)));
        ++report.filled;
    }
    return report;
}

Sentence complementMessage(const ComplementReport &report)
{
    // Whole sentences for each case, so a translation can word each one.
    static const char *const patterns[3][3] = {
        {ZKR_TEXT("zkr::Sentence", "No complement to fill"),
         ZKR_TEXT("zkr::Sentence", "No complement to fill; 1 group left empty: the other branches add up to more than 1"),
         ZKR_TEXT("zkr::Sentence", "No complement to fill; %2 groups left empty: the other branches add up to more than 1")},
        {ZKR_TEXT("zkr::Sentence", "Filled 1 complement"),
         ZKR_TEXT("zkr::Sentence", "Filled 1 complement; 1 group left empty: the other branches add up to more than 1"),
         ZKR_TEXT("zkr::Sentence", "Filled 1 complement; %2 groups left empty: the other branches add up to more than 1")},
        {ZKR_TEXT("zkr::Sentence", "Filled %1 complements"),
         ZKR_TEXT("zkr::Sentence", "Filled %1 complements; 1 group left empty: the other branches add up to more than 1"),
         ZKR_TEXT("zkr::Sentence", "Filled %1 complements; %2 groups left empty: the other branches add up to more than 1")}};
    // Maps a count to 0, 1 or "2 and more", the row by filled and the column by overOne: 5 filled
    // and 1 over use patterns[2][1].
    const auto kind = [](int count) { return std::min(count, 2); };
    return {patterns[kind(report.filled)][kind(report.overOne)],
            {std::to_string(report.filled), std::to_string(report.overOne)}};
}

}  // namespace zkr
