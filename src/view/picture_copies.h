#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class QPainter;

namespace zkr {

// An opaque picture and the point of the target where its top left corner goes.
struct PlacedPicture {
    QImage picture;
    QPoint at;
};

// The picture a painter paints on when painting an opaque picture there only copies its pixels:
// a detached RGB32 picture at one pixel per pixel, with no clip, no transform, the plain
// composition and full opacity. nullptr for any other painter.
QImage *plainCopyTarget(QPainter &painter);
// Whether a picture copies onto such a target pixel for pixel (RGB32, one pixel per pixel).
bool copiesPlainly(const QImage &picture);
// Copies one picture onto the target at a point, cut to the target.
void copyPicture(QImage &target, const QImage &picture, QPoint at);
// Copies the pictures onto the target in their order, later ones over earlier ones, as a painter
// painting them in turn would. The target's rows are shared out over the cores; each row takes
// the pictures in order, so the result does not depend on how many parts there are.
void copyInOrder(QImage &target, const std::vector<PlacedPicture> &pictures);

}  // namespace zkr
