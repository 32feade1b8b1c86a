#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

// True when the arguments ask for "--help" or "--version".
bool wantsInformation(const std::vector<std::string> &arguments);

// "--help" and "--version" anywhere among the arguments: the answer is printed on `out` and the
// exit status returned, before the editor's own command line is read or any window is made.
// Nothing when neither is given, so the arguments go on to the normal start-up.
std::optional<int> answerInformationRequest(const std::vector<std::string> &arguments, std::ostream &out);

}  // namespace zkr
