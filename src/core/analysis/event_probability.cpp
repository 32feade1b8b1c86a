/*
 * Turns an event, a list of leaf indices, into its probability together with the lines of working
 * that lead to it. eventWorking gathers a term per leaf, with its factor texts, product and the
 * running total, and workingText lays those terms out as text. A conditional probability runs
 * eventWorking twice, on the intersection and on the condition, and divides the two totals;
 * conditionalText then prints both workings and the division. Arithmetic stays in ExactValue
 * throughout, and decimals are produced only when text is written.
 */
#include "core/analysis/event_probability.h"

#include "core/model/branch_sums.h"
#include "core/model/tree_queries.h"

#include <algorithm>
#include <cctype>

namespace zkr {

namespace {

// The signs are spelled as UTF-8 bytes, so they do not depend on the encoding assumed for the
// source. These two carry their own blanks; kAbout has none, so its users add them.
constexpr const char *kTimes = " \xC3\x97 ";   // " × "
constexpr const char *kDivided = " \xC3\xB7 ";  // " ÷ "
constexpr const char *kAbout = "\xE2\x89\x88";  // "≈"

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // A blank text must leave here, since substr throws when it is given npos as its start.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool allDigits(std::string_view text)
{
    // An empty text does not count as digits. The cast matters because isdigit is undefined for a
    // negative char, which a non-ASCII byte can be.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string withoutLeadingZeros(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    // A text of zeros alone has no other digit to start from and becomes "0", so "007" gives "7"
    // and "000" gives "0".
    return first == std::string::npos ? "0" : digits.substr(first);
}

// "0.95" as "95/100", "3" as "3"; nothing for a text that is no plain decimal.
std::optional<std::string> decimalAsFraction(const std::string &text)
{
    const auto point = text.find_first_of(".,");  // a decimal comma reads as a point
    const std::string whole = text.substr(0, point);
    const std::string part = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Either side of the point may be missing (".5", "3.") but not both. A sign, an exponent or a
    // second point fails the digit test, and more than 30 decimals are refused to keep the power
    // of ten short.
    if ((!whole.empty() && !allDigits(whole)) || (!part.empty() && !allDigits(part)) ||
        (whole.empty() && part.empty()) || part.size() > 30)
        return std::nullopt;
    if (part.empty())
        return withoutLeadingZeros(whole);
    // For "0.95" the joined digits "095" become "95" and the two decimals give "/100"; ".5" gives
    // "5/10".
    return withoutLeadingZeros(whole + part) + "/1" + std::string(part.size(), '0');
}

// Whether the rounded decimal is the value itself (0.0585, 1E-05), not an approximation (0.333).
bool decimalIsExact(const ExactValue &value)
{
    // The rounded text is read back as an exact number and compared with the value, so the answer
    // follows whatever rounding decimalText does. The point is fixed here because the separator
    // has no bearing on exactness.
    const std::string decimal = value.decimalText(".");
    const auto e = decimal.find('E');
    mpq_class read = exactLeadingNumber(decimal.substr(0, e)).fraction();
    if (e != std::string::npos) {
        const int exponent = std::stoi(decimal.substr(e + 1));
        mpz_class power;
        // The power function takes an unsigned exponent, so the sign is handled by dividing or
        // multiplying: "1E-05" is read as 1 / 100000.
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
        read = exponent < 0 ? mpq_class(read / power) : mpq_class(read * power);
    }
    return ExactValue(read) == value;
}

}  // namespace

std::string factorText(const DiagramNode &node)
{
    const std::string value = trimmed(node.value);
    if (node.kind == ProbabilityKind::Fraction) {
        const std::string denominator = trimmed(node.denominator);
        // Only plain digits over a nonzero denominator are copied as typed; anything else falls
        // through to the computed factor at the end.
        if (allDigits(value) && allDigits(denominator) && withoutLeadingZeros(denominator) != "0")
            return withoutLeadingZeros(value) + "/" + withoutLeadingZeros(denominator);
    } else if (node.kind == ProbabilityKind::Decimal) {
        if (auto fraction = decimalAsFraction(value))
            return *fraction;
    }
    return valueText(exactBranchFactor(node));
}

EventWorking eventWorking(const DiagramDocument &document, const OutcomeEvent &event)
{
    const std::vector<ExactValue> products = exactPathProbabilities(document);
    const std::vector<int> parents = allParents(document);
    EventWorking working;
    for (int leaf : event) {
        // Index 0 is the root, which has no branch of its own, so it is skipped like an index
        // outside the tree. A leaf listed twice would be added twice: the event should hold each
        // one once.
        if (leaf < 1 || leaf > document.nodeCount())
            continue;
        PathTerm term;
        term.leaf = leaf;
        term.path = captionPath(document, leaf);
        // The climb goes from the leaf up to the root and so collects the factors backwards; the
        // reverse below puts them in reading order.
        for (int node = leaf; node != 0; node = parents[static_cast<std::size_t>(node)])
            term.factors.push_back(factorText(document.node(node)));
        std::reverse(term.factors.begin(), term.factors.end());
        term.product = products[static_cast<std::size_t>(leaf)];
        working.total += term.product;
        working.terms.push_back(std::move(term));
    }
    return working;
}

std::string valueText(const ExactValue &value, std::string_view decimalSeparator)
{
    return value.isExact() ? value.fractionText() : value.decimalText(decimalSeparator);
}

std::string valueWithDecimal(const ExactValue &value, std::string_view decimalSeparator)
{
    const std::string decimal = value.decimalText(decimalSeparator);
    if (!value.isExact())
        return std::string(kAbout) + " " + decimal;
    const std::string fraction = value.fractionText();
    // A whole number reads the same both ways, and this avoids "3 = 3".
    if (fraction == decimal)
        return fraction;
    return fraction + (decimalIsExact(value) ? " = " : std::string(" ") + kAbout + " ") + decimal;
}

std::string workingText(const EventWorking &working, std::string_view name, std::string_view decimalSeparator)
{
    std::string text;
    for (const PathTerm &term : working.terms) {
        std::string factors;
        for (const std::string &factor : term.factors)
            factors += (factors.empty() ? "" : kTimes) + factor;
        const std::string product = valueText(term.product, decimalSeparator);
        text += term.path + ": " + factors;
        // A path with one branch already in lowest terms would repeat itself: "4/7" stands alone,
        // while "95/100" goes on with "= 19/20".
        if (factors != product)
            text += " = " + product;
        text += '\n';
    }
    text += "P(" + std::string(name) + ") = ";
    // The sum is written only when there is something to add. With one term or none the line goes
    // straight to the total.
    if (working.terms.size() > 1) {
        std::string sum;
        for (const PathTerm &term : working.terms)
            sum += (sum.empty() ? "" : " + ") + valueText(term.product, decimalSeparator);
        text += sum + " = ";
    }
    text += valueWithDecimal(working.total, decimalSeparator) + '\n';
    return text;
}

std::optional<ExactValue> quotient(const ExactValue &dividend, const ExactValue &divisor)
{
    // Tested before either division, as GMP raises a division error on a zero divisor.
    if (divisor.sign() == 0)
        return std::nullopt;
    if (dividend.isExact() && divisor.isExact())
        return ExactValue(mpq_class(dividend.fraction() / divisor.fraction()));
    return ExactValue::inexact(dividend.toDouble() / divisor.toDouble());
}

ConditionalWorking conditionalWorking(const DiagramDocument &document, const OutcomeEvent &a,
                                      const OutcomeEvent &given)
{
    ConditionalWorking working;
    // The intersection is rebuilt from the real leaves, so its terms come in tree order whatever
    // the order of the two events.
    working.both = eventWorking(document, intersectionOf(document, a, given));
    working.given = eventWorking(document, given);
    working.conditional = quotient(working.both.total, working.given.total);
    return working;
}

std::string jointName(std::string_view nameA, std::string_view nameB)
{
    auto part = [](std::string_view name) {
        // A space alone does not make a name compound: "Test positive" stays bare, while "A or B"
        // joined with "C" gives "(A or B) and C".
        const bool compound = name.find(' ') != std::string_view::npos &&
                              (name.find(" or ") != std::string_view::npos ||
                               name.find(" and ") != std::string_view::npos || name.substr(0, 4) == "not ");
        return compound ? "(" + std::string(name) + ")" : std::string(name);
    };
    return part(nameA) + " and " + part(nameB);
}

std::string conditionalText(const ConditionalWorking &working, std::string_view nameA, std::string_view nameB,
                            std::string_view decimalSeparator)
{
    const std::string joint = jointName(nameA, nameB);
    // The three steps stand apart, as they are written down.
    std::string text = workingText(working.both, joint, decimalSeparator) + '\n';
    text += workingText(working.given, nameB, decimalSeparator) + '\n';
    text += "P(" + std::string(nameA) + " | " + std::string(nameB) + ") = ";
    if (!working.conditional)
        return text + kZeroCondition + '\n';
    // With totals 9/1000 and 117/2000 the line shows their division and ends in 2/13, the reduced
    // quotient, followed by its decimal.
    text += "P(" + joint + ") / P(" + std::string(nameB) + ") = " +
            valueText(working.both.total, decimalSeparator) + kDivided +
            valueText(working.given.total, decimalSeparator) + " = " +
            valueWithDecimal(*working.conditional, decimalSeparator) + '\n';
    return text;
}

}  // namespace zkr
