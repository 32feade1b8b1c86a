#pragma once

#include "edit/node_menu.h"
#include "services/app_state.h"
#include "core/model/document_writer.h"
#include "services/host_services.h"

#include <functional>
#include <string>

namespace zkr {
class DiagramCanvas;
}

namespace zkr::edit {

// What the editing in the picture works with. The document's writer, the state and the canvas
// are required and must outlive the editing; every other service may be left empty, which turns
// its calls into nothing. Every change of the document goes through the writer, which tells
// whatever is computed from it.
struct EditServices {
    DocumentWriter *writer = nullptr;
    AppState *state = nullptr;
    DiagramCanvas *canvas = nullptr;  // picCanvas with capText and probText; diagDraw
    StatusLine *status = nullptr;
    MenuItemStates *menu = nullptr;  // the menu bar's items ("mnuViewPrint")
    // Where the tree operations' notices (a message box) and refusals (the error report) show.
    CommonDialogs *dialogs = nullptr;
    ProblemReporter *problems = nullptr;
    std::function<void()> setUndoPoint{};
    // Marks the document unsaved: the document commands own that state.
    std::function<void()> markChanged{};
    std::function<void(const std::string &label)> setDebugPoint{};
    // Tree operations; when left empty, the model's addNode and removeNode on the document.
    // Each returns whether it changed the table.
    std::function<bool(int index)> addNode{};
    std::function<bool(int index)> removeNode{};
    // Whether "Grow to Fit" is on: after each tree operation that changed the table the
    // diagram grows until its labels fit (growToFit of size_fitting.h). Off when left empty.
    std::function<bool()> growToFit{};
    // How a node menu is shown; when left empty, the menu component's own popup.
    PopupMenu popup{};
};

}  // namespace zkr::edit
