#pragma once

namespace zkr {

// A main window's accessible children leave out its hidden docks: a closed panel is not read
// out, with whatever its widgets last showed, as if it were on screen. Installs itself once for
// every QMainWindow of the program.
void leaveHiddenDocksOutOfAccessibility();

}  // namespace zkr
