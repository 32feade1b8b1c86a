#pragma once

#include "services/command_map.h"
#include "services/host_services.h"

namespace zkr {

// Edit > Grow to Fit: a user preference kept in the settings store (on unless the setting is
// "0"), never in the document. The command turns it over and sets the check mark; restoring
// at load sets the mark.
class GrowToFitOption {
public:
    GrowToFitOption(SettingsStore &settings, MenuItemStates &menu) : m_settings(settings), m_menu(menu) {}

    bool on();
    void toggle();
    void restore();

    // Menu key -> command: "mnuGrowToFit".
    CommandMap commandHandlers();

private:
    SettingsStore &m_settings;
    MenuItemStates &m_menu;
};

}  // namespace zkr
