#pragma once

#include "app/worksheet/blank_rules_command.h"
#include "app/worksheet/sheet_version_options.h"
#include "app/worksheet/worksheet_key_export.h"

#include <functional>

class QWidget;

namespace zkr {

class DiagramCanvas;

struct WorksheetServices {
    DocumentWriter &writer;
    DiagramCanvas &canvas;
    OutputCanvas &output;
    SettingsStore &settings;
    MenuItemStates &menu;
    StatusLine &status;
    ProblemReporter &reporter;
    CommonDialogs &dialogs;
    AppState &appState;
    std::function<void()> setUndoPoint;
    std::function<void()> redraw;
    std::function<void()> toggleFocusedGap;  // the focused label's gap
    QWidget *window = nullptr;               // owns the Blank... list
};

// The worksheet commands of the window: the Version choice that Export, Print and Copy draw,
// Leave Blank in Worksheet on the focused label, Blank... by rules, and Export Worksheet and Key.
class WorksheetParts {
public:
    explicit WorksheetParts(const WorksheetServices &services);

    // The Version choice as the settings keep it.
    void restore() { m_version.restore(); }
    // A version chosen elsewhere (the Export Options dialog), so that File > Version shows it.
    void chooseVersion(const SheetOptions &sheet) { m_version.choose(sheet.version, sheet.emptyTreeCaptions); }
    CommandMap commands();

private:
    SheetVersionOptions m_version;
    BlankRulesCommand m_blank;
    WorksheetKeyExport m_export;
    std::function<void()> m_toggleFocusedGap;
};

}  // namespace zkr
