#pragma once

#include "core/render/sheet_version.h"
#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>

namespace zkr {

// Setting names of the version that Export, Print and Copy draw; remembered between runs.
namespace sheetsetting {
inline constexpr const char *version = "sheetVersion";  // key, worksheet, empty, empty-captions
inline constexpr const char *gapLines = "sheetGapLines";  // "1": gaps as dotted lines
}  // namespace sheetsetting

struct SheetVersionServices {
    SettingsStore &settings;
    MenuItemStates &menu;
    // Tells the drawing which version its print view is.
    std::function<void(const SheetOptions &)> show;
};

// File > Version: Answer Key (everything), Worksheet (gaps left blank), Empty Tree (lines only)
// or Empty Tree (lines and captions), and Gaps as Dotted Lines. One choice at a time, checked in
// the menu; the edit view keeps showing everything.
class SheetVersionOptions {
public:
    explicit SheetVersionOptions(SheetVersionServices services);

    // What the settings ask for now.
    SheetOptions chosen();
    void choose(SheetVersion version, bool captions = false);
    void toggleGapLines();
    // At load: the checks and the drawing as the settings say.
    void restore() { apply(); }

    // "mnuVersionKey", "mnuVersionWorksheet", "mnuVersionEmpty", "mnuVersionEmptyCaptions",
    // "mnuGapLines".
    CommandMap commandHandlers();

private:
    void apply();

    SheetVersionServices m_services;
};

}  // namespace zkr
