#pragma once

#include <QColor>
#include <QLine>

#include <cstddef>
#include <vector>

class QImage;
class QPainter;

namespace zkr {

// Draws one-pixel lines of one opaque colour, smoothed, straight into the picture the painter
// paints on: each pixel along the longer axis shares the colour between the two pixels across
// it in proportion to where the line passes. Qt's smoothed lines cost several times more, and a
// diagram has a line per node. Lines are given by the centres of their end pixels
// (x + 0.5, y + 0.5). Draws nothing and returns false when the painter is not a plain one on a
// picture of its own (a transformation, a clip, a shared or unusual picture, a vector device):
// the caller then leaves the lines to the painter. Many lines are drawn in bands of rows, side by
// side on the machine's cores.
bool drawSmoothLines(QPainter &painter, const std::vector<QLineF> &lines, const QColor &colour);

// The same lines straight into a picture of format RGB32 or ARGB32_Premultiplied in an opaque
// colour, its rows split into bands drawn by at most `parts` threads side by side (0: as many as
// the work is worth on this machine). The pixels do not depend on the number of parts.
void drawSmoothLines(QImage &image, const std::vector<QLineF> &lines, const QColor &colour, std::size_t parts = 0);

}  // namespace zkr
