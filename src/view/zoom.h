#pragma once

#include <QFont>
#include <QFontInfo>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace zkr {

// The edit view's zoom: the canvas shows the nominal picture (one pixel per pixel, which the
// outputs take) at this factor. Geometry on the screen is the nominal geometry times the factor.
struct ViewZoom {
    double factor = 1.0;

    int length(int nominal) const { return int(std::lround(nominal * factor)); }
    QPoint toScreen(QPoint nominal) const { return {length(nominal.x()), length(nominal.y())}; }
    QSize toScreen(QSize nominal) const { return {length(nominal.width()), length(nominal.height())}; }
    QRect toScreen(const QRect &nominal) const
    {
        if (factor == 1.0)
            return nominal;
        // Edges scaled, so that neighbouring rectangles stay neighbours.
        const QPoint a = toScreen(nominal.topLeft());
        const QPoint b = toScreen(nominal.topLeft() + QPoint(nominal.width(), nominal.height()));
        return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
    }
    // The screen area that shows a nominal area, whole pixels around it.
    QRect covering(const QRect &nominal) const
    {
        if (factor == 1.0)
            return nominal;
        const int l = int(std::floor(nominal.left() * factor)), t = int(std::floor(nominal.top() * factor));
        const int r = int(std::ceil((nominal.right() + 1) * factor)), b = int(std::ceil((nominal.bottom() + 1) * factor));
        return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    }
    QPoint toNominal(QPoint screen) const
    {
        if (factor == 1.0)
            return screen;
        return {int(std::floor(screen.x() / factor)), int(std::floor(screen.y() / factor))};
    }
    QRect toNominal(const QRect &screen) const
    {
        if (factor == 1.0)
            return screen;
        const auto n = [this](int v) { return int(std::lround(v / factor)); };
        const QPoint a(n(screen.left()), n(screen.top()));
        return QRect(a, QPoint(n(screen.left() + screen.width()), n(screen.top() + screen.height())) - QPoint(1, 1));
    }
    // The nominal font at the factor, in whole pixels rounded down: fonts are drawn at whole
    // pixel sizes, and one rounded up makes a long text wider than its box at the factor.
    QFont font(const QFont &nominal) const
    {
        if (factor == 1.0)
            return nominal;
        QFont f(nominal);
        const int pixels = nominal.pixelSize() > 0 ? nominal.pixelSize() : QFontInfo(nominal).pixelSize();
        f.setPixelSize(std::max(1, int(std::floor(pixels * factor + 1e-9))));
        return f;
    }
};

}  // namespace zkr
