#pragma once

// A branch as plain text, for the clipboard and for trees typed in a text editor: one line a
// node in pre-order, indented by its depth, holding the caption, a tab and the probability
// ("0.25" as a decimal, "1/4" as a fraction; nothing after the caption for none).
//
//   Ill<TAB>0.01
//     Positive<TAB>0.95
//     Negative<TAB>0.05
//
// Written with two spaces a level. Read with any consistent indentation of spaces and tabs (a
// tab reaches the next multiple of 8 columns): a line indented further than the one before is
// its child, one indented as an earlier line is that line's sibling. Blank lines are skipped;
// the caption loses its leading and trailing blanks; several lines at the top give several
// branches.

#include "core/model/branch.h"

#include <string>
#include <string_view>

namespace zkr {

std::string branchText(const Branch &branch);

struct BranchTextRead {
    Branch branch;       // empty when the text holds no node or does not read
    std::string error;   // why the text does not read, empty when it does
    int errorLine = 0;   // 1-based
    bool ok() const { return error.empty() && !branch.empty(); }
};

BranchTextRead readBranchText(std::string_view text);

}  // namespace zkr
