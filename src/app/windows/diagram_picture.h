#pragma once

#include <functional>

class QPainter;
class QRectF;

namespace zkr {

// Paints a tree diagram, the way the program outputs it, scaled into the target rectangle.
using DiagramPicturePainter = std::function<void(QPainter &painter, const QRectF &target)>;

// The diagram of the splash picture: the two-draws example in its print view, drawn by the
// program's renderer. Empty when the example cannot be read.
DiagramPicturePainter exampleDiagramPainter();

}  // namespace zkr
