#pragma once

#include <string>

namespace zkr {

// Application-wide state, one instance owned by the start-up routine and shared by the parts
// of the program. Folders use "/" separators; lastFolder and tempFolder end in "/".
struct AppState {
    std::string programFolder;
    std::string lastFolder;
    bool docSaved = true;  // no unsaved changes; written only by DocumentCommands (markChanged)
    std::string tempFolder;  // private folder for undo snapshots; empty when refused
    bool showDummies = false;
    bool showNodeIds = false;
    bool debugMode = false;
    std::string debugFolder;
    int errorReportFlags = 0;  // 15 once the main window has loaded
};

}  // namespace zkr
