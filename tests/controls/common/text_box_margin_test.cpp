// A text box's blank left and right of its text shrinks by a share: the line edit's own two
// pixels taken back by negative text margins, so that a box as wide as its text shows it whole.
#include "text_box.h"

#include <QApplication>
#include <QMargins>
#include <gtest/gtest.h>
#include <utility>

using ControlKit::TextBox;

namespace {

struct MarginCase {
    double scale;
    double kept;  // the scale as the box keeps it
    int textMargin;
};

class TextBoxMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(TextBoxMarginTest, TheLineEditsOwnBlankIsTakenBackInWholePixels)
{
    TextBox box;
    box.setMarginScale(GetParam().scale);
    EXPECT_EQ(box.marginScale(), GetParam().kept);
    const int m = GetParam().textMargin;
    EXPECT_EQ(box.textMargins(), QMargins(m, 0, m, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, TextBoxMarginTest,
                         ::testing::Values(MarginCase{1.0, 1.0, 0}, MarginCase{0.9, 0.9, -1},
                                           MarginCase{0.5, 0.5, -1}, MarginCase{0.49, 0.49, -2},
                                           MarginCase{0.0, 0.0, -2}, MarginCase{2.0, 1.0, 0},
                                           MarginCase{-1.0, 0.0, -2}));

// The first and last columns that hold any pixel other than the box's background.
std::pair<int, int> inkedColumns(TextBox &box)
{
    const QImage picture = box.grab().toImage();
    const QRgb back = box.palette().color(QPalette::Base).rgb() & 0xFFFFFF;
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if ((picture.pixel(x, y) & 0xFFFFFF) != back) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

int inkWidth(TextBox &box)
{
    const auto [first, last] = inkedColumns(box);
    return last - first + 1;
}

TEST(TextBoxMargin, ABoxJustWideEnoughForItsTextWithoutTheBlankShowsItWhole)
{
    TextBox box;
    box.setWholeFont(QFont("DejaVu Sans", 10));
    box.setAlignmentCode(0);
    box.setTextFromHost("Green on the first spin");
    box.resize(400, 21);
    const int whole = inkWidth(box);
    ASSERT_GT(whole, 100);
    box.setMarginScale(0);
    const int end = inkedColumns(box).second;
    box.resize(end + 1, 21);
    EXPECT_EQ(inkWidth(box), whole);
    box.setMarginScale(0.5);
    EXPECT_EQ(inkWidth(box), whole - 1) << "a pixel of blank takes a column of the last letter";
    box.setMarginScale(1);
    EXPECT_EQ(inkWidth(box), whole - 2);
}

}  // namespace
