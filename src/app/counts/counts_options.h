#pragma once

#include "core/model/diagram_document.h"
#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>
#include <optional>
#include <string>

namespace zkr {

// Setting names of the counts below the nodes; only the text "1" counts as on.
namespace viewsetting {
inline constexpr const char *counts = "viewCounts";
inline constexpr const char *countsOutOf = "countsOutOf";
inline constexpr const char *typeCounts = "typeCounts";
}  // namespace viewsetting

// What the drawing is told to show.
struct CountsShown {
    long long outOf = 0;        // counts out of this N; 0 for none
    bool frequencyTree = false;  // the counts the tree holds, typed as counts
    bool operator==(const CountsShown &) const = default;
};

struct CountsOptionsServices {
    SettingsStore &settings;
    MenuItemStates &menu;
    const DiagramDocument &document;
    // Asks for N, starting from the current one; nothing on Cancel.
    std::function<std::optional<long long>(long long current)> askN;
    // The standard dialogs in use at the moment of the command.
    std::function<CommonDialogs *()> dialogs;
    std::function<void(CountsShown)> show;
    std::function<void()> redraw;
    std::function<void(const std::string &message)> status;
};

// View > Show Counts out of N, Set N..., Smallest Whole N and Type Counts: user preferences
// kept in the settings store, never in the document (off by default, N = 1,000). Each command
// writes its setting, sets the check marks, tells the drawing and draws again.
class CountsOptions {
public:
    explicit CountsOptions(CountsOptionsServices services);

    void viewCounts();
    // The N dialog; OK stores N and shows the counts.
    void setN();
    // The least N that makes every count whole, when it is at most 1,000,000,000; a message
    // says why there is none otherwise.
    void smallestWholeN();
    // The labels below the nodes become the counts of a frequency tree, typed by the user.
    void typeCounts();
    void restore();

    // What the settings ask for now.
    CountsShown shown();
    // The stored N (the default when the setting holds no valid N).
    long long n();

    // Menu key -> command: "mnuViewCounts", "mnuCountsN", "mnuSmallestWholeN", "mnuTypeCounts".
    CommandMap commandHandlers();

private:
    bool isOn(const char *setting);
    void apply();
    void applyAndRedraw();
    void message(const std::string &text);

    CountsOptionsServices m_services;
};

}  // namespace zkr
