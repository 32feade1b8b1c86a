#include "app/dialog_values.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(DialogValuesTest, ColourReferencesAreBlueGreenRed)
{
    const CustomColours system = defaultCustomColours();
    EXPECT_EQ(colourFromRef(0x00332211u, system), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(refFromColour(QColor(0x11, 0x22, 0x33)), 0x00332211u);
    EXPECT_EQ(refFromColour(QColor(0x11, 0x22, 0x33, 0x80)), 0x00332211u);
    // System-colour references resolve through the given table.
    EXPECT_EQ(colourFromRef(0x80000005u, system), QColor(255, 255, 255));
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

TEST(DialogValuesTest, DialogStartsFromTheCurrentFont)
{
    FontSpec spec;
    spec.face = "Verdana";
    spec.size = 12.0;
    spec.bold = true;
    spec.italic = false;
    const QFont font = fontFromSpec(spec);
    EXPECT_EQ(font.family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
}

}  // namespace
}  // namespace zkr
