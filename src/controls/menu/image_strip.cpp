/*
 * Optionally clears one key colour in a copy of the strip, then cuts that copy into icons from
 * left to right.
 */
#include "image_strip.h"

#include <QImage>

namespace zkr {

QList<QIcon> iconsFromStrip(const QPixmap &strip, int iconSize, bool topLeftTransparent)
{
    QList<QIcon> icons;
    if (strip.isNull() || iconSize <= 0)
        return icons;
    // Gives every pixel an alpha channel and a 32-bit layout, which the QRgb access below relies
    // on.
    QImage image = strip.toImage().convertToFormat(QImage::Format_ARGB32);
    if (topLeftTransparent) {
        // Read before the loop, which clears this very pixel first.
        const QRgb key = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    // A strip 40 wide with size 16 gives icons at 0 and 16; a low strip gives lower icons.
    for (int x = 0; x + iconSize <= image.width(); x += iconSize)
        icons << QIcon(QPixmap::fromImage(image.copy(x, 0, iconSize, qMin(iconSize, image.height()))));
    return icons;
}

}  // namespace zkr
