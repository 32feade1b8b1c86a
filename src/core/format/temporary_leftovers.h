#pragma once

#include <string>

namespace zkr {

// The temporary file that replaces target (see replaceFileAtomically) is made from this
// mkostemp pattern: hidden, beside the target, and marked as ours.
std::string temporaryPattern(const std::string &folder, const std::string &base);

// Removes, from folder (ending in "/", or empty for the working folder), the temporary files
// that an interrupted replace (a kill, a power cut) left behind: regular files of this user,
// named by temporaryPattern (or, as earlier versions named them, "." + base + "." and six
// characters for the target base being saved now), untouched for more than a minute so that a
// write still going on elsewhere keeps its file. Failures are ignored.
void removeTemporaryLeftovers(const std::string &folder, const std::string &base);

}  // namespace zkr
