/*
 * Checks, one parent at a time, whether the probabilities of sibling branches add up to 1, and
 * words what is off. branchSumProblems hands each parent index to branchGroupProblem, which skips
 * blank groups, sums the factors and tests the text of a branch before its range. A result holds
 * node indices and no captions, so problemMessages must be given the document with the same
 * numbering that the check saw.
 */
#include "core/model/branch_sums.h"

#include "core/model/real_children.h"
#include "core/model/tree_queries.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace zkr {

namespace {

bool isBlankText(std::string_view text)
{
    // An empty text counts as blank too, because the search finds no character in it.
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

// What is wrong with the text of one branch, before its value is looked at.
std::optional<BranchProblem> textProblem(const DiagramNode &node, const ExactValue &value)
{
    // The denominator matters only for fractions; text left in that field of a decimal branch is
    // ignored.
    const bool fraction = node.kind == ProbabilityKind::Fraction;
    if (isBlankText(node.value) || (fraction && isBlankText(node.denominator)))
        return BranchProblem::Empty;
    if (!startsWithNumber(node.value) || (fraction && !startsWithNumber(node.denominator)))
        return BranchProblem::NotANumber;
    // A fraction reads as 0 when its denominator is not above 0; only then is it looked at.
    if (fraction && value.sign() == 0 && exactLeadingNumber(node.denominator).sign() <= 0)
        return BranchProblem::BadDenominator;
    return std::nullopt;
}

std::optional<BranchProblem> rangeProblem(const ExactValue &value)
{
    if (value.sign() < 0)
        return BranchProblem::BelowZero;
    // An exact value is compared as a fraction, so even the smallest excess over 1 is caught.
    const bool aboveOne = value.isExact() ? value.fraction() > 1 : value.toDouble() > 1;
    if (aboveOne)
        return BranchProblem::AboveOne;
    return std::nullopt;
}

bool carriesText(const DiagramNode &node)
{
    return !isBlankText(node.value) ||
           (node.kind == ProbabilityKind::Fraction && !isBlankText(node.denominator));
}

std::string branchName(const DiagramDocument &document, int index)
{
    const std::string &caption = document.node(index).caption;
    return caption.empty() ? "an unnamed branch" : caption;
}

std::string issueMessage(const DiagramDocument &document, const BranchIssue &issue)
{
    const std::string probability = "The probability of " + branchName(document, issue.node);
    switch (issue.problem) {
    case BranchProblem::Empty: return probability + " is empty";
    case BranchProblem::NotANumber: return probability + " does not start with a number";
    case BranchProblem::BadDenominator: return probability + " has a denominator of 0 or less";
    case BranchProblem::BelowZero: return probability + " is below 0";
    case BranchProblem::AboveOne: return probability + " is above 1";
    }
    return probability + " is wrong";
}

bool addsUpToOne(const ExactValue &sum)
{
    // Exact sums get no tolerance: 1/3 taken three times is 1, but 0.33 taken three times is
    // 99/100 and is reported.
    if (sum.isExact())
        return sum.fraction() == 1;
    return std::fabs(sum.toDouble() - 1) <= 1e-12;
}

}  // namespace

std::string captionPath(const DiagramDocument &document, int index)
{
    // An index outside the table is named like the root, so it never reaches document.node().
    if (index <= 0 || index > document.nodeCount())
        return "the root";
    // From the node up, so that a path thousands of levels deep gives its last steps only and
    // a table of every outcome stays linear in size.
    constexpr std::size_t kMostChars = 400;
    std::vector<int> path;
    std::size_t length = 0;
    int current = index;
    // The length is tested before each step, so the caption that passes the limit is still kept
    // whole. Counting 2 for the separator also ends a chain of empty captions: 201 of them make
    // 402.
    for (; current != 0 && length <= kMostChars; current = parentOf(document, current)) {
        path.push_back(current);
        length += document.node(current).caption.size() + 2;
    }
    // A node other than the root is left in current only when the walk stopped early. The text
    // then starts with "..." and the loop below, which reads the path backwards, puts ", " after
    // it.
    std::string text = current != 0 ? "..." : "";
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        const std::string &caption = document.node(*at).caption;
        if (!text.empty())
            text += ", ";
        text += caption.empty() ? "?" : caption;
    }
    return text;
}

std::vector<BranchGroupProblem> branchSumProblems(const DiagramDocument &document)
{
    return branchSumProblems(document, exactBranchFactors(document));
}

std::vector<BranchGroupProblem> branchSumProblems(const DiagramDocument &document,
                                                  const std::vector<ExactValue> &factors)
{
    const RealChildren children(document);
    std::vector<BranchGroupProblem> problems;
    // Parent 0 is included because the top-level branches are the children of the implicit root.
    for (int parent = 0; parent <= document.nodeCount(); ++parent) {
        if (std::optional<BranchGroupProblem> group = branchGroupProblem(document, children, factors, parent))
            problems.push_back(std::move(*group));
    }
    return problems;
}

std::optional<BranchGroupProblem> branchGroupProblem(const DiagramDocument &document,
                                                     const RealChildren &children,
                                                     const std::vector<ExactValue> &factors, int parent)
{
    bool carried = false;
    for (int child = children.first(parent); child != 0 && !carried; child = children.next(child))
        carried = carriesText(document.node(child));
    if (!carried)
        return std::nullopt;
    ExactValue sum;
    std::vector<BranchIssue> issues;
    for (int child = children.first(parent); child != 0; child = children.next(child)) {
        // The factors are indexed by node number, with entry 0 for the root, so the vector needs
        // nodeCount() + 1 entries.
        const ExactValue &value = factors[static_cast<std::size_t>(child)];
        // A branch with a faulty text is summed as well: 0.5 beside "abc" adds up to 1/2, and the
        // group reports both that sum and the NotANumber issue.
        sum += value;
        std::optional<BranchProblem> problem = textProblem(document.node(child), value);
        // A branch gets one issue at most; its range is looked at only when its text is in order.
        if (!problem)
            problem = rangeProblem(value);
        if (problem)
            issues.push_back({child, *problem});
    }
    const bool sumIsOne = addsUpToOne(sum);
    // A sum of 1 alone does not clear the group: 1.5 and -0.5 add up to 1, yet one is above 1 and
    // the other below 0.
    if (sumIsOne && issues.empty())
        return std::nullopt;
    std::vector<int> branches;
    for (int child = children.first(parent); child != 0; child = children.next(child))
        branches.push_back(child);
    return BranchGroupProblem{parent, std::move(branches), std::move(sum), sumIsOne, std::move(issues)};
}

std::vector<std::string> problemMessages(const DiagramDocument &document,
                                         const BranchGroupProblem &group)
{
    std::vector<std::string> messages;
    if (!group.sumIsOne) {
        // An inexact sum has no fraction to show, so it is given as a rounded decimal.
        const std::string sum =
            group.sum.isExact() ? group.sum.fractionText() : group.sum.decimalText();
        messages.push_back("Branches from " + captionPath(document, group.parent) + " add up to " +
                           sum + ", not 1");
    }
    for (const BranchIssue &issue : group.issues)
        messages.push_back(issueMessage(document, issue));
    return messages;
}

std::string oneLine(const DiagramDocument &document, const BranchGroupProblem &group)
{
    std::string line;
    for (const std::string &message : problemMessages(document, group)) {
        if (!line.empty())
            line += "; ";
        line += message;
    }
    return line;
}

}  // namespace zkr
