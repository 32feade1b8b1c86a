/*
 * Converts twips to pixels with the primary screen's logical resolution, asked afresh on each
 * call: 96 dots per inch give 1440 / 96 = 15 twips per pixel, 120 give 12. Without a screen or a
 * positive resolution, 15 is used.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ControlKit {

namespace {
constexpr double TwipsPerInch = 1440.0;

double perPixel(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 15.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? TwipsPerInch / dpi : 15.0;
}
}  // namespace

double twipsPerPixelX()
{
    return perPixel(true);
}

double twipsPerPixelY()
{
    return perPixel(false);
}

int toPixelsX(double twips)
{
    return int(std::lround(twips / twipsPerPixelX()));
}

int toPixelsY(double twips)
{
    return int(std::lround(twips / twipsPerPixelY()));
}

QRect toPixels(const QRectF &twips)
{
    const int left = toPixelsX(twips.left());
    const int top = toPixelsY(twips.top());
    // Edges are rounded rather than the width, so rectangles that touch in twips also touch in
    // pixels. At 15, left 10 and width 10 give edges 1 and 1, hence width 0.
    const int right = toPixelsX(twips.left() + twips.width());
    const int bottom = toPixelsY(twips.top() + twips.height());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

}  // namespace ControlKit
