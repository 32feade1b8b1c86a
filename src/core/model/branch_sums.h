#pragma once

// The check that the branches from each node add up to 1. It only reports: a worksheet may
// leave blanks or odd values on purpose.

#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"
#include "core/model/real_children.h"

#include <optional>

#include <string>
#include <vector>

namespace zkr {

enum class BranchProblem {
    Empty,             // no text, or only blanks, where a number belongs
    NotANumber,        // a text that starts with no number ("abc")
    BadDenominator,    // a fraction whose denominator is 0 or less
    BelowZero,
    AboveOne,
};

struct BranchIssue {
    int node;  // the branch's node index
    BranchProblem problem;
};

// A group of sibling branches, the real children of `parent`, that is off.
struct BranchGroupProblem {
    int parent;               // 0 for the root
    std::vector<int> branches;  // the real children, in sibling order
    ExactValue sum;
    bool sumIsOne;
    std::vector<BranchIssue> issues;  // in sibling order
};

// Every group of real sibling branches that is off, in the order of their parents (the root
// first). A group is checked when at least one of its branches carries a probability text; a
// group left wholly blank is a blank worksheet, not a mistake. Values read as in
// exactBranchFactor; a group holding an inexact value is compared with 1 in doubles, to within
// a millionth of a millionth.
std::vector<BranchGroupProblem> branchSumProblems(const DiagramDocument &document);
// The same from the document's exactBranchFactors, when they are at hand.
std::vector<BranchGroupProblem> branchSumProblems(const DiagramDocument &document,
                                                  const std::vector<ExactValue> &factors);

// The same for one group, the real children of `parent` (0 for the root): nothing when that
// group is fine or wholly blank. Lets a change of one branch check only its own group.
std::optional<BranchGroupProblem> branchGroupProblem(const DiagramDocument &document,
                                                     const RealChildren &children,
                                                     const std::vector<ExactValue> &factors, int parent);

// What is wrong with the group, one sentence each: "Branches from Disease add up to 9/10,
// not 1", "The probability of Test positive is empty".
std::vector<std::string> problemMessages(const DiagramDocument &document,
                                         const BranchGroupProblem &group);

// The node's path as its captions from the top level down, joined by ", ", an empty caption
// as "?"; "the root" for index 0. A path longer than about 400 characters starts with "..."
// and its last captions.
std::string captionPath(const DiagramDocument &document, int index);

// The messages of a group in one line, joined by "; ".
std::string oneLine(const DiagramDocument &document, const BranchGroupProblem &group);

}  // namespace zkr
