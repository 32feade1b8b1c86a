#pragma once

#include "core/render/path_ends.h"
#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>
#include <map>
#include <string>

namespace zkr {

// Setting names of the labels after the leaves; only the text "1" counts as on.
namespace viewsetting {
inline constexpr const char *pathEnds = "viewPathEnds";
inline constexpr const char *pathEndsAsDecimals = "pathEndsAsDecimals";
}  // namespace viewsetting

struct PathEndOptionsServices {
    SettingsStore &settings;
    MenuItemStates &menu;
    // Tells the drawing what to show after the leaves.
    std::function<void(PathEnds)> show;
    std::function<void()> redraw;
};

// View > Path Probabilities at the Ends (off by default) and Show as Fractions / Show as
// Decimals (fractions by default): user preferences kept in the settings store, never in the
// document. Each command writes its setting, sets the check marks, tells the drawing and draws
// again; restoring at load does the same without drawing.
class PathEndOptions {
public:
    explicit PathEndOptions(PathEndOptionsServices services);

    void viewPathEnds();
    void showFractions();
    void showDecimals();
    void restore();

    // What the settings ask for now.
    PathEnds shown();

    // Menu key -> command: "mnuViewPathEnds", "mnuShowFractions", "mnuShowDecimals".
    CommandMap commandHandlers();

private:
    void apply();

    PathEndOptionsServices m_services;
};

}  // namespace zkr
