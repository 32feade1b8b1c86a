#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"
#include "services/host_services.h"

#include <functional>

namespace zkr {

// Reverse Tree: the reversed (Bayes) tree of the current two-level tree as a new untitled
// document, behind the save-changes prompt. A tree that cannot be reversed is refused with a
// message box that names the problem, and nothing changes.
struct ReverseTreeServices {
    const DiagramDocument &document;
    CommonDialogs &dialogs;
    TwipsPerPixel twipsPerPixel;
    RenderOptions labels;  // the labels as the views show them, for fitting the size
    // Puts the new document in place (the prompt, the drawing, the first undo point); false
    // when the prompt stopped it.
    std::function<bool(DiagramDocument)> newDocument;
};

// True when a new document was made.
bool reverseTreeCommand(const ReverseTreeServices &services);

// The reversed tree's size: its own when every label is free there, else the smallest that
// frees them, as Fit Size to Labels finds it (the size stays when none up to most does).
void freeTheLabels(DiagramDocument &document, TwipsPerPixel tpp, RenderOptions labels);

}  // namespace zkr
