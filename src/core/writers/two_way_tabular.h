#pragma once

#include "core/analysis/two_way_table.h"

#include <string>

namespace zkr {

// The two-way table as a LaTeX tabular environment: the captions in text mode (escaped as
// texText escapes labels), the values as fractions in math mode ("$9/1000$"), rules under the
// header and above the totals, and a rule before the totals column.
std::string twoWayTabular(const TwoWayTable &table);

}  // namespace zkr
