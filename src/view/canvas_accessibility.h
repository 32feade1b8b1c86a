#pragma once

#include <functional>

namespace zkr {

class DiagramCanvas;

// Makes the edit view readable by screen readers: the canvas's accessible object gets one
// child per label slot, in the tab order, whether the label is painted or has a live editor,
// named from the node's place in the tree (label_speech.h), and one for the root dot, a button
// that runs `addBranch`. Names are read when asked for, so they follow every redraw; a redraw
// tells the assistive technology that the children changed. Live editors get the same names.
void installCanvasAccessibility(DiagramCanvas &canvas, std::function<void()> addBranch);

}  // namespace zkr
