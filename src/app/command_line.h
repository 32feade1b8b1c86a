#pragma once

#include "services/app_state.h"

#include <string>
#include <vector>

namespace zkr {

// Rebuilds the single command-line text the program reads from argv (without the program
// name): arguments joined by single spaces, an argument holding a space wrapped in double
// quotes, so that a desktop entry's file path with spaces arrives whole.
std::string joinCommandLine(const std::vector<std::string> &arguments);

// Sets the start-up switches of `state` from the command line and returns the file name it
// names first (empty when there is none).
std::string parseCommandLine(const std::string &commandLine, AppState &state);

}  // namespace zkr
