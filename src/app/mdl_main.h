#pragma once

namespace zkr {

// The program's start-up routine: one running copy, the application state, the command line,
// the main window and the first document. Returns the process exit status.
int runProgram(int argc, char **argv);

}  // namespace zkr
