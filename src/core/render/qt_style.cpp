/*
 * Converts document colours and fonts to their Qt forms, and colours back again. Red is the lowest
 * byte, so 0x0000FF is pure red; alpha has no place in a colour reference and is dropped.
 */
#include "core/render/qt_style.h"

#include <QString>

namespace zkr {

QColor toQColor(ColourRef colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

ColourRef toColourRef(const QColor &colour)
{
    return ColourRef(colour.red()) | (ColourRef(colour.green()) << 8) | (ColourRef(colour.blue()) << 16);
}

QFont toQFont(const FontSpec &spec)
{
    QFont font(QString::fromStdString(spec.face));
    // Qt accepts only point sizes above zero.
    font.setPointSizeF(spec.size > 0 ? spec.size : 8.0);
    // The weight is authoritative when it disagrees with bold only in degree (600, 800...).
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    // Bold with weight 600 gives 600, but weight 600 without bold stays normal.
    if (spec.weight > 400 && spec.weight <= 1000 && spec.bold)
        font.setWeight(static_cast<QFont::Weight>(spec.weight));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    return font;
}

}  // namespace zkr
