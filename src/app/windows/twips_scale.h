#pragma once

#include <QRect>
#include <QSize>

namespace zkr {

// Converts the twips of the window layouts into pixels of the primary screen, per axis
// (15 twips per pixel at 96 dots per inch).
class TwipsScale {
public:
    static TwipsScale ofPrimaryScreen();
    TwipsScale(double twipsPerPixelX, double twipsPerPixelY) : m_x(twipsPerPixelX), m_y(twipsPerPixelY) {}

    int x(int twips) const;
    int y(int twips) const;
    QSize size(int widthTwips, int heightTwips) const;
    QRect rect(int leftTwips, int topTwips, int widthTwips, int heightTwips) const;

private:
    double m_x;
    double m_y;
};

}  // namespace zkr
