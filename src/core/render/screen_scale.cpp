/*
 * Derives the scale from a screen's logical resolution: 120 dots per inch give 1440 / 120 = 12
 * twips per pixel.
 */
#include "core/render/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>

namespace zkr {

TwipsPerPixel screenTwipsPerPixel(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    TwipsPerPixel tpp;
    // With no screen at all, the defaults of TwipsPerPixel stand.
    if (!screen)
        return tpp;
    const double dx = screen->logicalDotsPerInchX(), dy = screen->logicalDotsPerInchY();
    if (dx > 0)
        tpp.x = 1440.0 / dx;
    if (dy > 0)
        tpp.y = 1440.0 / dy;
    return tpp;
}

}  // namespace zkr
