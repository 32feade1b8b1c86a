#pragma once

#include <QString>

#include <functional>

namespace zkr {

class KeyedMenu;

// The commands the menus and the toolbar reach, supplied by the main window. A handler left
// empty makes its command do nothing (for commands that later work fills in).
struct CommandHandlers {
    std::function<void()> newDiagram;          // mnuNew
    std::function<void()> openFile;            // mnuOpenFile: prompt, then the Open dialog
    std::function<void()> save;                // mnuSave
    std::function<void()> saveAs;              // mnuSaveAs
    std::function<void()> exportDiagram;       // mnuExport
    std::function<void()> exportOutcomes;      // mnuExportOutcomes
    std::function<void()> print;               // mnuPrint
    std::function<void()> captionsFont;        // mnuCaptionsFont
    std::function<void()> probabilitiesFont;   // mnuProbabilitiesFont
    std::function<void()> captionsColour;      // mnuCaptionsColour
    std::function<void()> probabilitiesColour; // mnuProbabilitiesColour
    std::function<void()> captionsHide;        // mnuCaptionsHide
    std::function<void()> captionsBorder;      // mnuCaptionsBorder
    std::function<void()> probabilitiesHide;   // mnuProbabilitiesHide
    std::function<void()> probabilitiesBorder; // mnuProbabilitiesBorder
    std::function<void()> invertHorizontally;  // mnuRTL
    std::function<void()> fitSize;             // mnuFitSize: the diagram's size to its labels
    std::function<void()> associate;           // mnuAssoc
    std::function<void()> exit;                // mnuExit: close the window, with its prompt
    std::function<void()> undo;                // mnuUndo
    std::function<void()> redo;                // mnuRedo
    std::function<void()> copy;                // mnuCopy
    std::function<void()> refresh;             // mnuRefresh
    std::function<void()> viewPrint;           // mnuViewPrint
    std::function<void()> viewMenuBar;         // mnuViewMenuBar
    std::function<void()> viewToolBar;         // mnuViewToolBar
    std::function<void()> viewStatusBar;       // mnuViewStatusBar
    std::function<void()> viewGuidelines;      // mnuViewGuidelines
    std::function<void()> viewGetStart;        // mnuViewGetStart
    std::function<void()> viewOutcomes;        // mnuViewOutcomes: the outcome table dock
    std::function<void()> viewPathEnds;        // mnuViewPathEnds
    std::function<void()> showFractions;       // mnuShowFractions
    std::function<void()> showDecimals;        // mnuShowDecimals
    std::function<void()> contents;            // mnuContents
    std::function<void()> website;             // mnuWebsite
    std::function<void()> about;               // mnuAbout
    // "mnuMRU." + one character: the recent-files entry with that number (from 1).
    std::function<void(int entry)> openRecent;
    // "mnuExamples." + anything: the example file whose name is the item's caption.
    std::function<void(const QString &fileName)> openExample;
};


// Runs the command of the menu item with that index, found by its key. Titles, separators and
// unknown keys do nothing. Returns whether a handler ran. Failures propagate to the caller.
bool dispatchCommand(const KeyedMenu &menu, int index, const CommandHandlers &handlers);

// The menu's click, for frmMain::m_cMenu_Click to hand on to: dispatches and swallows any
// failure, since the command reports its own problems and nothing may escape into the event
// loop.
void dispatchMenuClick(const KeyedMenu &menu, int itemNumber, const CommandHandlers &handlers) noexcept;

// Runs the command of a button toolbar position (separators do nothing); returns whether a
// handler ran. Failures propagate.
bool dispatchToolbarButton(int position, const CommandHandlers &handlers);

// The button toolbar's click: dispatches and swallows any failure.
void toolbarButtonClick(int position, const CommandHandlers &handlers) noexcept;

}  // namespace zkr
