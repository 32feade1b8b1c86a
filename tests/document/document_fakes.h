/*
 * Stands in for the main window so that tests can check what the document commands asked of it.
 * Each override does no drawing; it counts the call or stores its arguments in public fields,
 * which the tests read and may clear between steps.
 */
#pragma once

// The main window as the document commands see it, recording what it was told.

#include "document/document_window.h"

#include <string>
#include <vector>

namespace zkr::test {

class RecordingDocumentWindow : public DocumentWindow {
public:
    void diagDraw() override { ++draws; }
    void clearCanvas() override { ++clears; }
    void setWindowTitle(const std::string &text) override { title = text; }
    void setWaitPointer(bool on) override
    {
        // The depth shows whether switching on and off balances, and the string keeps the order:
        // on then off gives 0 and "+-".
        waitDepth += on ? 1 : -1;
        waitChanges += on ? "+" : "-";
    }
    void recentFileUsed(const std::string &path) override { recentFiles.push_back(path); }
    void undoButtonsEnabled(bool undo, bool redo) override
    {
        undoButton = undo;
        redoButton = redo;
        ++buttonUpdates;
    }
    void notice(std::int32_t code, const std::string &text) override { notices.push_back({code, text}); }

    int draws = 0;
    int clears = 0;
    // Starts with the untitled caption, so a test that never sets a title still compares equal to
    // it.
    std::string title = "Zelkora";
    int waitDepth = 0;
    std::string waitChanges;
    std::vector<std::string> recentFiles;
    bool undoButton = false;
    bool redoButton = false;
    int buttonUpdates = 0;
    struct Notice {
        std::int32_t code;
        std::string text;
        bool operator==(const Notice &) const = default;
    };
    std::vector<Notice> notices;
};

}  // namespace zkr::test
