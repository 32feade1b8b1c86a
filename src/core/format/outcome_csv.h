#pragma once

// The outcome table as comma-separated values (RFC 4180): UTF-8, a header row, one outcome a
// row, then the total; lines end with CR LF. An outcome that begins with =, +, - or @ is written
// with a leading apostrophe, so that a spreadsheet shows it as text instead of running it.

#include "core/model/outcome_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace zkr {

// Columns "Outcome", "Probability" (the reduced fraction, empty when inexact) and "Decimal"
// (3 significant digits, "." as the separator). The last row is "Total".
std::string outcomeCsv(const OutcomeTable &table);
// The same with a last column "Count": one text a row, then the total's.
std::string outcomeCsv(const OutcomeTable &table, const std::vector<std::string> &counts);

// One field, quoted when it holds a comma, a double quote, a line break or edge blanks.
std::string csvField(std::string_view text);

// A field of text from the user: csvField, after an apostrophe when the text begins with =, +, -
// or @.
std::string csvTextField(std::string_view text);

}  // namespace zkr
