#pragma once

#include "edit/node_menu.h"
#include "services/app_state.h"
#include "core/model/diagram_document.h"
#include "services/host_services.h"

#include <functional>
#include <string>

namespace zkr {
class DiagramCanvas;
}

namespace zkr::edit {

// Which text of a node an editor changed.
enum class EditedText { Caption, Probability };

// What the editing in the picture works with. The document, the state and the canvas are
// required and must outlive the editing; every other service may be left empty, which turns
// its calls into nothing.
struct EditServices {
    DiagramDocument *document = nullptr;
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
    // Called after an editor has changed a text of the document without a redraw (each key
    // typed), with the node and which of its texts, so that what is computed from the texts can
    // follow that one change.
    std::function<void(int node, EditedText text)> textEdited{};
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
