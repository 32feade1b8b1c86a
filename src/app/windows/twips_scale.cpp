/*
 * Divides layout twips by the twips per pixel of their axis and rounds to the nearest pixel, so
 * 100 twips at 15 give 7. The factors must not be zero.
 */
#include "app/windows/twips_scale.h"

#include "core/render/screen_scale.h"

#include <cmath>

namespace zkr {

TwipsScale TwipsScale::ofPrimaryScreen()
{
    const TwipsPerPixel tpp = screenTwipsPerPixel();
    return TwipsScale(tpp.x, tpp.y);
}

int TwipsScale::x(int twips) const
{
    return static_cast<int>(std::lround(twips / m_x));
}

int TwipsScale::y(int twips) const
{
    return static_cast<int>(std::lround(twips / m_y));
}

QSize TwipsScale::size(int widthTwips, int heightTwips) const
{
    return QSize(x(widthTwips), y(heightTwips));
}

QRect TwipsScale::rect(int leftTwips, int topTwips, int widthTwips, int heightTwips) const
{
    // Position and size are rounded separately, not edge by edge.
    return QRect(QPoint(x(leftTwips), y(topTwips)), size(widthTwips, heightTwips));
}

}  // namespace zkr
