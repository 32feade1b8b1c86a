#pragma once

#include <functional>

class QPainter;
class QRectF;

namespace zkr {

// Paints a tree diagram, the way the program outputs it, scaled into the target rectangle.
using DiagramPicturePainter = std::function<void(QPainter &painter, const QRectF &target)>;

// The diagram of the splash picture: two tosses of a coin, with fractions on the first level
// and decimals on the second.
DiagramPicturePainter exampleDiagramPainter();

}  // namespace zkr
