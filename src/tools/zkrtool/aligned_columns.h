#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zkr::zkrtool {

// Prints the lines as columns padded to their widest text (in characters, so that captions such
// as "Pâte" line up), two blanks apart; the last column is not padded.
void printColumns(const std::vector<std::vector<std::string>> &lines, std::ostream &out);

}  // namespace zkr::zkrtool
