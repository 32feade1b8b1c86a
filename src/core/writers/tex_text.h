#pragma once

#include <string>
#include <string_view>

namespace zkr {

// A label's text as LaTeX source in plain ASCII, to be set in text mode: every character that
// TeX treats specially is escaped, and every letter or sign of Windows-1252 becomes the command
// that prints it, so the result compiles with pdflatex in any input and font encoding. Spaces
// that TeX would drop (leading, trailing, repeated) are kept, and no two characters join into
// a ligature that the program's picture does not show ("--", "''"). Characters that Windows-1252
// cannot hold become "?"; control characters are left out.
std::string texText(std::string_view utf8);

}  // namespace zkr
