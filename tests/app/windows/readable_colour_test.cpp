/*
 * Checks the contrast ratio of two colours against known figures, then the colour adjustment that
 * relies on it. The adjusted colour must reach 4.5 against its background, stay unchanged if it
 * already did, and otherwise not move much further than needed.
 */
#include "app/windows/readable_colour.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(ContrastRatio, MatchesTheKnownFigures)
{
    // The order of the two colours must not matter. The ratio runs from 1 for equal colours to 21
    // for black and white.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0, 1e-9);
}

struct ReadableCase {
    QColor wanted;
    QColor background;
    bool keptAsItIs;
};

class ReadableColour : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableColour, StandsOutByAtLeastFourAndAHalf)
{
    const auto [wanted, background, kept] = GetParam();
    const QColor got = readableColour(wanted, background);
    EXPECT_GE(contrastRatio(got, background), 4.5);
    EXPECT_EQ(got == wanted, kept) << got.name().toStdString();
    if (!kept)  // no further from the wanted colour than needed: one step back fails
        EXPECT_LT(contrastRatio(QColor((got.red() + wanted.red()) / 2, (got.green() + wanted.green()) / 2,
                                       (got.blue() + wanted.blue()) / 2),
                                background),
                  4.5);
}

// Mid grey on itself starts at ratio 1 and has one way out: white reaches just 4.48 against it,
// while black reaches about 21 / 4.48 = 4.69.
INSTANTIATE_TEST_SUITE_P(Cases, ReadableColour, testing::Values(
    ReadableCase{QColor(0, 0, 255), QColor(0xef, 0xef, 0xef), true},    // blue link, light window
    ReadableCase{QColor(0, 0, 255), QColor(0x22, 0x20, 0x20), false},   // blue link, dark window
    ReadableCase{QColor(0xcc, 0xcc, 0xcc), Qt::white, false},            // light grey on white
    ReadableCase{QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), false},  // mid grey on itself
    ReadableCase{Qt::white, QColor(0x22, 0x20, 0x20), true}));

}  // namespace
}  // namespace zkr
