#pragma once

#include <cstdint>
#include <string>

namespace zkr {

// What the document commands ask of the main window. The window owns the canvas, the title,
// the pointer, the recent-files list and the toolbar; the commands only tell it what to do.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    // Draws the current document again in the edit view.
    virtual void diagDraw() = 0;
    virtual void clearCanvas() = 0;
    virtual void setWindowTitle(const std::string &title) = 0;
    // The wait pointer while a file is read or written. Calls nest (a silent snapshot inside an
    // open), each true matched by one false, as QGuiApplication::setOverrideCursor does.
    virtual void setWaitPointer(bool waiting) = 0;
    // A file was opened or saved under path: it goes to the top of the recent files.
    virtual void recentFileUsed(const std::string &path) = 0;
    // The toolbar's Undo and Redo buttons take the states the menu entries now have.
    virtual void undoButtonsEnabled(bool undoEnabled, bool redoEnabled) = 0;
    // A status line message that must outlast the redraw of the command now running: shown
    // once the command has ended (status code and text as for statusHandler).
    virtual void notice(std::int32_t code, const std::string &text) = 0;
};

}  // namespace zkr
