/*
 * Translates colours and fonts between the document's own values and Qt's types, in both
 * directions. A packed colour has red in its lowest byte, and one with the high bit set is an
 * index into a colour table instead. For fonts the round trip loses detail, so the answer of a
 * dialog is compared with the font it was opened with before the document's values are replaced.
 */
#include "dialog_values.h"

#include "core/render/font_substitutes.h"

#include <cmath>

namespace zkr {

namespace {

constexpr ColourRef rgb(int r, int g, int b)
{
    return ColourRef(r) | (ColourRef(g) << 8) | (ColourRef(b) << 16);
}

constexpr ColourRef kSystemColourFlag = 0x80000000u;

}  // namespace

CustomColours defaultCustomColours()
{
    return {
        rgb(212, 208, 200),  // 0 scroll bar
        rgb(58, 110, 165),   // 1 desktop
        rgb(10, 36, 106),    // 2 active caption
        rgb(128, 128, 128),  // 3 inactive caption
        rgb(212, 208, 200),  // 4 menu
        rgb(255, 255, 255),  // 5 window
        rgb(0, 0, 0),        // 6 window frame
        rgb(0, 0, 0),        // 7 menu text
        rgb(0, 0, 0),        // 8 window text
        rgb(255, 255, 255),  // 9 caption text
        rgb(212, 208, 200),  // 10 active border
        rgb(212, 208, 200),  // 11 inactive border
        rgb(128, 128, 128),  // 12 application workspace
        rgb(10, 36, 106),    // 13 highlight
        rgb(255, 255, 255),  // 14 highlighted text
        rgb(212, 208, 200),  // 15 button face
    };
}

QColor colourFromRef(ColourRef ref, const CustomColours &systemColours)
{
    if (ref & kSystemColourFlag) {
        // With the default table 0x80000005 gives entry 5, white; 0x80000010 gives index 16, past
        // the end, and so black.
        const ColourRef index = ref & 0xFFFFFFu;
        ref = index < systemColours.size() ? systemColours[index] : 0;
    }
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

ColourRef refFromColour(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

QFont fontFromSpec(const FontSpec &spec)
{
    QFont font(drawnFamily(QString::fromStdString(spec.face)));
    // QFont accepts positive sizes here; for zero or less the font keeps its default size.
    if (spec.size > 0)
        font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

FontChoice fontChoiceFromFont(const QFont &font)
{
    FontChoice choice;
    choice.face = font.family().toStdString();
    const double points = font.pointSizeF();
    // A font sized in pixels reports -1 points and gives 0. A half is rounded away from zero, so
    // 8.25 points become 83 tenths.
    choice.sizeTenths = points > 0 ? int(std::lround(points * 10)) : 0;
    choice.weight = font.weight();
    choice.bold = font.weight() >= QFont::DemiBold;
    choice.italic = font.italic();
    return choice;
}

FontChoice fontChoiceFromDialog(const FontSpec &current, const QFont &shown, const QFont &selected)
{
    FontChoice choice = fontChoiceFromFont(selected);
    if (selected.family() == shown.family())
        choice.face = current.face;
    // pointSize() is a whole number: 8.25 shown as 8 and returned as 8 counts as untouched and
    // gives 83 tenths, not 80.
    if (selected.pointSize() == shown.pointSize() && current.size > 0)
        choice.sizeTenths = int(std::lround(current.size * 10));
    // The shown font was given bold or not bold, never a weight, so the document's weight returns
    // while that flag is unchanged.
    if (choice.bold == current.bold)
        choice.weight = current.weight;
    return choice;
}

}  // namespace zkr
