#include "app/windows/twips_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zkr {

TwipsScale TwipsScale::ofPrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInchX() <= 0 || screen->logicalDotsPerInchY() <= 0)
        return TwipsScale(15.0, 15.0);
    return TwipsScale(1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY());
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
    return QRect(QPoint(x(leftTwips), y(topTwips)), size(widthTwips, heightTwips));
}

}  // namespace zkr
