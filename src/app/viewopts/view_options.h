#pragma once

#include "services/app_state.h"
#include "core/model/document_writer.h"
#include "core/render/render_mode.h"
#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>
#include <map>
#include <string>

namespace zkr {

// What the view and style commands work on and talk through. The main window owns all of it;
// the document is changed through its writer, so New, Open, undo and redo may replace the
// document's contents at any time between commands. A callback left empty is skipped.
struct ViewOptionsServices {
    DocumentWriter &writer;
    AppState &state;
    SettingsStore &settings;
    MenuItemStates &menu;
    // The standard dialogs in use at the moment of the command (the window can swap them).
    std::function<CommonDialogs *()> dialogs;
    // Records the current document as the newest undo snapshot.
    std::function<void()> setUndoPoint;
    // Draws the document again in a render mode.
    std::function<void(RenderMode mode)> diagDraw;
    // Show or hide the "MenuBar" band, the "ToolBar" band and the status bar.
    std::function<void(bool visible)> showMenuBar;
    std::function<void(bool visible)> showToolBar;
    std::function<void(bool visible)> showStatusBar;
    // Lays the main window out again, so the viewport takes up or gives back the bars' space.
    std::function<void()> layOut;
    // Tells the drawing whether to draw the guidelines.
    std::function<void(bool shown)> showGuidelines;
    // Marks the document unsaved, through the document commands that own that state.
    std::function<void()> markChanged;
};

// Setting names and their defaults; only the text "1" counts as on.
namespace viewsetting {
inline constexpr const char *hideMenuBar = "hideMenuBar";
inline constexpr const char *hideToolBar = "hideToolBar";
inline constexpr const char *hideStatusBar = "hideStatusBar";
inline constexpr const char *viewGuidelines = "viewGuidelines";
inline constexpr const char *showGetStart = "showGetStart";
}  // namespace viewsetting

// The style commands of the Edit menu (they change the document and are saved with it) and the
// view toggles of the View menu (they change the user's settings), plus the restoring of the
// view options while the main window loads.
//
// Every style command that changes the document marks it unsaved, so closing the window or
// replacing the document asks to save the change first. View options never touch the document.
class ViewOptions {
public:
    explicit ViewOptions(ViewOptionsServices services);

    // Edit > Captions / Probabilities > Hide and Border, Edit > Invert Horizontally: invert
    // the flag, record an undo point, set the check mark, redraw.
    void captionsHide();
    void captionsBorder();
    void probabilitiesHide();
    void probabilitiesBorder();
    void invertHorizontally();

    // Font... and Colour...: the standard dialog on the style's current value. OK changes the
    // style, records an undo point and redraws; Cancel (or no dialog) changes nothing.
    void captionsFont();
    void probabilitiesFont();
    void captionsColour();
    void probabilitiesColour();

    // View > Menubar, Toolbar, Statusbar (F6 to F8): flip the "hide..." setting, check the item
    // when the bar is shown, show or hide the bar and lay the window out again.
    void viewMenuBar();
    void viewToolBar();
    void viewStatusBar();
    // View > Guidelines (F9): flip "viewGuidelines", check the item, tell the drawing, redraw.
    void viewGuidelines();
    // View > 'Getting Started' on launch: flip "showGetStart"; it takes effect at the next start.
    void viewGetStart();

    // Loading of the main window, right after the menus are built: bars hidden and items
    // unchecked for a "hide..." setting of "1", shown and checked otherwise; the Guidelines and
    // Getting Started items checked when their setting is "1", and the drawing told whether to
    // draw the guidelines.
    void restoreViewOptions();

    // After a drawing that ran to its end: the check marks of the Hide and Border items and of
    // Invert Horizontally follow the document, whichever command replaced or changed it.
    void drawingEnded();

    // Menu key -> command, for the dispatcher ("mnuCaptionsHide", ..., "mnuViewGetStart").
    CommandMap commandHandlers();

private:
    enum class Flag { Hidden, Bordered };
    void toggleStyleFlag(LabelStyle DiagramDocument::*style, Flag flag, const char *itemKey);
    void setStyle(LabelStyle DiagramDocument::*style, const LabelStyle &value);
    void chooseFont(LabelStyle DiagramDocument::*style);
    void chooseColour(LabelStyle DiagramDocument::*style);
    void toggleBar(const char *setting, const char *itemKey,
                   const std::function<void(bool)> &showBar);
    // Reads a preference and writes its opposite; returns the new state.
    bool flipSetting(const char *setting, const char *defaultValue);
    bool settingIsOn(const char *setting, const char *defaultValue);
    // After a style change: the document is unsaved when it really changed, and the undo point
    // is recorded after the change.
    void recordChange(bool changed);
    void redraw();
    void showGuidelines();
    void layOut();
    CommonDialogs *dialogs();

    ViewOptionsServices m_services;
};

}  // namespace zkr
