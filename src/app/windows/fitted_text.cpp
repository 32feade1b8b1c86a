/*
 * Measures a text against its box and lowers the font's pixel size one step at a time until it
 * fits or reaches the floor.
 */
#include "app/windows/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zkr {

namespace {
constexpr int kSmallestPixels = 8;
constexpr qreal kTolerance = 0.5;  // rounding of the metrics
}  // namespace

bool textFits(const QRectF &box, int flags, const QString &text, const QFont &font)
{
    const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
    return needed.width() <= box.width() + kTolerance && needed.height() <= box.height() + kTolerance;
}

void drawFittedText(QPainter &painter, const QRectF &box, int flags, const QString &text, QFont font,
                    QStringList *clipped)
{
    // Needs a font set in pixels: one set in points reports a pixelSize() of -1, which ends the
    // loop at once.
    while (!textFits(box, flags, text, font) && font.pixelSize() > kSmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    if (clipped && !textFits(box, flags, text, font))
        clipped->append(text);
    painter.setFont(font);
    painter.drawText(box, flags, text);
}

}  // namespace zkr
