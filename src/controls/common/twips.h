#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

namespace ControlKit {

// Twips per screen pixel (1440 / logical dots per inch), per axis; 15 when no screen is known.
double twipsPerPixelX();
double twipsPerPixelY();

int toPixelsX(double twips);
int toPixelsY(double twips);

// Rounds the edges rather than the size, so neighbouring parts meet without gaps.
QRect toPixels(const QRectF &twips);

}  // namespace ControlKit
