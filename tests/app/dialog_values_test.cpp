/*
 * Checks the conversions between the document's colours and fonts and the Qt values that dialogs
 * work with. Colours go both ways through colourFromRef and refFromColour. Fonts go out through
 * fontFromSpec and come back through fontChoiceFromFont or fontChoiceFromDialog; the latter also
 * takes the font that was shown, so it can tell what the user changed.
 */
#include "app/dialog_values.h"
#include "core/render/font_substitutes.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(DialogValuesTest, ColourReferencesAreBlueGreenRed)
{
    const CustomColours system = defaultCustomColours();
    // Red sits in the lowest byte: 0x00332211 is red 0x11, green 0x22 and blue 0x33.
    EXPECT_EQ(colourFromRef(0x00332211u, system), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(refFromColour(QColor(0x11, 0x22, 0x33)), 0x00332211u);
    // A reference has no room for alpha, so it is dropped.
    EXPECT_EQ(refFromColour(QColor(0x11, 0x22, 0x33, 0x80)), 0x00332211u);
    // System-colour references resolve through the given table.
    EXPECT_EQ(colourFromRef(0x80000005u, system), QColor(255, 255, 255));
    // The low byte is the table index: 0x80000002 reads entry 2, whose value goes through the same
    // conversion.
    EXPECT_EQ(colourFromRef(0x80000002u, system), colourFromRef(system[2], system));
    EXPECT_EQ(colourFromRef(0x80000040u, system), QColor(0, 0, 0));
}

TEST(DialogValuesTest, FontChoiceGivesTenthsOfAPointAndTheWeight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    font.setItalic(true);
    const FontChoice choice = fontChoiceFromFont(font);
    EXPECT_EQ(choice.face, "DejaVu Sans");
    EXPECT_EQ(choice.sizeTenths, 105);
    EXPECT_TRUE(choice.bold);
    EXPECT_EQ(choice.weight, 700);
    EXPECT_TRUE(choice.italic);

    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPointSize(8);
    const FontChoice plain = fontChoiceFromFont(font);
    EXPECT_EQ(plain.sizeTenths, 80);
    EXPECT_FALSE(plain.bold);
    EXPECT_EQ(plain.weight, 400);
    EXPECT_FALSE(plain.italic);
}

TEST(DialogValuesTest, DialogStartsFromTheCurrentFontAsItIsDrawn)
{
    registerFontSubstitutes();
    FontSpec spec;
    spec.face = "Verdana";
    spec.size = 12.0;
    spec.bold = true;
    spec.italic = false;
    const QFont font = fontFromSpec(spec);
    // A face that is not installed shows as the family it is drawn with.
    EXPECT_EQ(font.family(), QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                 : QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
}

TEST(DialogValuesTest, WhatTheDialogLeftAloneKeepsTheDocumentsValue)
{
    // The document's Verdana at 8.25 points is shown as DejaVu Sans at 8, so the two differ before
    // the user touches anything. A field is taken from the selection only where it differs from
    // the font shown; comparing with the document would turn a plain OK into a change.
    FontSpec current;
    current.face = "Verdana";
    current.size = 8.25;
    current.bold = true;
    current.weight = 600;
    QFont shown(QStringLiteral("DejaVu Sans"));
    shown.setPointSize(8);
    shown.setBold(true);

    struct Case {
        const char *what;
        QString family;
        int points;
        bool bold;
        std::string face;
        int tenths;
        int weight;
    };
    // 8.25 points are 82.5 tenths, rounded to 83. Weight 600 survives while bold stays on,
    // although the selected font's own bold is 700; taking bold off gives 400.
    const Case cases[] = {
        {"nothing changed", "DejaVu Sans", 8, true, "Verdana", 83, 600},
        {"another face", "DejaVu Serif", 8, true, "DejaVu Serif", 83, 600},
        {"another size", "DejaVu Sans", 11, true, "Verdana", 110, 600},
        {"bold taken off", "DejaVu Sans", 8, false, "Verdana", 83, 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFont selected(c.family);
        selected.setPointSize(c.points);
        selected.setBold(c.bold);
        const FontChoice choice = fontChoiceFromDialog(current, shown, selected);
        EXPECT_EQ(choice.face, c.face);
        EXPECT_EQ(choice.sizeTenths, c.tenths);
        EXPECT_EQ(choice.bold, c.bold);
        EXPECT_EQ(choice.weight, c.weight);
    }
}

}  // namespace
}  // namespace zkr
