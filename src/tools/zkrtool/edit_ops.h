#pragma once

#include "core/generate/probability_text.h"
#include "core/model/gap_marks.h"

#include <optional>
#include <string>
#include <vector>

namespace zkr::zkrtool {

// One operation of "zkrtool edit": add:N, remove:N, caption:N=TEXT, prob:N=TEXT, fit (the
// diagram's size fitted to its labels), fill-complements, or blank:RULE and unblank:RULE (the
// worksheet's gaps).
struct EditOp {
    enum class Kind { Add, Remove, Caption, Probability, Fit, FillComplements, Blank, Unblank };
    Kind kind = Kind::Add;
    int node = 0;
    std::string text;  // caption or probability text, as given
    std::string spelled;  // the argument as typed, for messages
    GapRule rule;         // Blank and Unblank
};

// The operation spelled by arg, or nothing after setting error to a message for the user.
std::optional<EditOp> parseEditOp(const std::string &arg, std::string &error);


}  // namespace zkr::zkrtool
