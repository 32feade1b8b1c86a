#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace zkr {

// Draws a text of a picture in its box, in a smaller size of its font where a translation
// needs more room than the box gives (down to 8 pixels), so that nothing is cut off. A text
// that does not fit even so is added to `clipped` when given.
void drawFittedText(QPainter &painter, const QRectF &box, int flags, const QString &text, QFont font,
                    QStringList *clipped = nullptr);

// Whether the text, drawn with these flags, fits the box in this font.
bool textFits(const QRectF &box, int flags, const QString &text, const QFont &font);

}  // namespace zkr
