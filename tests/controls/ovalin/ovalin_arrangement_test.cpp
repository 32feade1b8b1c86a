/*
 * These tests drive one shown Ovalin through its setters and then compare its size in twips with
 * the places of its child parts, which the fixture converts from pixels back to twips. The width
 * checked throughout is a sum: 60 twips for each unit of border width, the text box's inner width,
 * and the button's width while the menu is shown and the text box is enabled. MenuShow, MenuHide,
 * the two width setters and a resize arrange the parts. Border width, enabled state, font and text
 * wait for the next arrangement, so the order of calls inside a test matters.
 */
#include "ovalin_fixture.h"

#include <QLineEdit>
#include <stdexcept>

TEST_F(OvalinTest, FreshInstanceIsTheFramedTextBoxWithTheButtonHidden)
{
    // The figures here presuppose 96 logical dots per inch: 1440 / 96 = 15 twips per pixel, so 81
    // by 25 pixels are 1215 by 375 twips. On a screen with another density this expectation fails
    // along with those that depend on it.
    EXPECT_EQ(tppX(), 15.0);
    EXPECT_EQ(box->widthTwips(), 1215);
    EXPECT_EQ(box->heightTwips(), 375);
    EXPECT_EQ(box->size(), QSize(81, 25));
    EXPECT_FALSE(box->isMenuShown());
    EXPECT_EQ(twips("Text1"), QRectF(30, 30, 1155, 315));
    EXPECT_EQ(twips("border"), QRectF(0, 0, 1215, 375));
    EXPECT_EQ(box->text(), "Text1");
}

TEST_F(OvalinTest, MenuShowAndHideChangeTheWidthByExactlyTheButtonWidth)
{
    const QRectF border = twips("border");
    box->MenuShow();
    EXPECT_TRUE(box->isMenuShown());
    EXPECT_EQ(box->widthTwips(), 1215 + 255);
    EXPECT_EQ(twips("border"), border);
    EXPECT_EQ(twips("Shape1"), QRectF(1215, 0, 255, 375));
    EXPECT_EQ(twips("Label1").left(), 1215);
    EXPECT_EQ(twips("Label1").top(), 60);
    // Qt reports a child as visible only while its ancestors are shown too, so this relies on the
    // fixture having shown the host.
    EXPECT_TRUE(part("Label1")->isVisible());

    box->MenuHide();
    EXPECT_FALSE(box->isMenuShown());
    EXPECT_FALSE(part("Label1")->isVisible());
    EXPECT_EQ(box->widthTwips(), 1215);
    EXPECT_EQ(twips("border"), border);
}

TEST_F(OvalinTest, DisabledTextBoxGetsNoRoomForTheButton)
{
    // The enabled state is read when the parts are arranged, so it has to be set before MenuShow.
    // Set afterwards, the width would stay at 1470.
    box->setTextEnabled(false);
    box->MenuShow();
    EXPECT_TRUE(box->isMenuShown());
    EXPECT_EQ(box->widthTwips(), 1215);
    // The button starts at the control's right edge, so none of it can be seen.
    EXPECT_EQ(twips("Shape1").left(), box->widthTwips());
}

TEST_F(OvalinTest, InnerWidthSetsTheTextBoxAndTheButtonStartsWhereTheFrameEnds)
{
    box->setInnerWidth(855);
    EXPECT_EQ(box->widthTwips(), 915);
    EXPECT_EQ(box->innerWidth(), 855);
    // 250 is not a multiple of 15, so the button's edge falls between pixels. The exact 1165 and
    // 250 expected below show that widths are held in twips and not recomputed from pixels. The
    // pixel places are compared at 915, which is exactly 61 pixels.
    box->setButtonWidth(250);
    box->MenuShow();
    EXPECT_EQ(box->widthTwips(), 1165);
    EXPECT_EQ(twips("Shape1").left(), 915);
    EXPECT_EQ(twips("border").width(), 915);
    EXPECT_EQ(box->buttonWidth(), 250);
}

// A plain function pointer is enough because the setters passed in are lambdas without captures.
struct NoRearrangeCase {
    const char *name;
    void (*set)(Ovalin &);
};

class OvalinNoRearrangeTest : public OvalinTest,
                              public ::testing::WithParamInterface<NoRearrangeCase> {};

TEST_P(OvalinNoRearrangeTest, SettingLeavesEveryPartInPlace)
{
    // With the menu shown, all four parts take part in the comparison, and a disabled text box
    // would lose the button's 255 twips if the setter arranged anything.
    box->MenuShow();
    const QSizeF size(box->widthTwips(), box->heightTwips());
    const QRectF places[] = {twips("Text1"), twips("border"), twips("Shape1"), twips("Label1")};
    GetParam().set(*box);
    EXPECT_EQ(QSizeF(box->widthTwips(), box->heightTwips()), size);
    const QRectF after[] = {twips("Text1"), twips("border"), twips("Shape1"), twips("Label1")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], places[i]) << "part " << i;
}

// The values are far enough from the defaults to show up if an arrangement ran: a border width of
// 4 would need 240 twips instead of 60. GoogleTest builds test names from the last argument, so
// the case names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Properties, OvalinNoRearrangeTest,
    ::testing::Values(NoRearrangeCase{"Enabled", [](Ovalin &o) { o.setTextEnabled(false); }},
                      NoRearrangeCase{"BorderWidth", [](Ovalin &o) { o.setBorderWidth(4); }},
                      NoRearrangeCase{"BorderStyle", [](Ovalin &o) { o.setBorderStyle(3); }},
                      NoRearrangeCase{"Font", [](Ovalin &o) { o.setTextFont(QFont("DejaVu Sans", 20)); }},
                      NoRearrangeCase{"Text", [](Ovalin &o) { o.setText(QString(80, 'w')); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OvalinTest, ChangedBorderWidthAndEnabledTakeEffectAtTheNextArrangement)
{
    box->setBorderWidth(3);
    // Three units of border width take 3 × 60 = 180 twips in each direction, giving 1590 by 495.
    box->MenuShow();
    EXPECT_EQ(box->widthTwips(), 180 + 1155 + 255);
    EXPECT_EQ(box->heightTwips(), 180 + 315);
    box->setTextEnabled(false);
    box->MenuHide();
    box->MenuShow();
    EXPECT_EQ(box->widthTwips(), 180 + 1155);
}

TEST_F(OvalinTest, ResizeFitsTheTextBoxToTheNewSize)
{
    box->MenuShow();
    box->resizeTwips(1800, 450);
    EXPECT_EQ(box->widthTwips(), 1800);
    EXPECT_EQ(box->heightTwips(), 450);
    EXPECT_EQ(twips("Text1"), QRectF(30, 30, 1800 - 60 - 255, 450 - 60));
    EXPECT_EQ(twips("Shape1").left(), 1800 - 255);

    // Resized by pixels, as a layout would do it.
    box->resize(130, 32);
    // 130 × 15 = 1950 and 32 × 15 = 480, so a pixel resize ends in the same sums as resizeTwips.
    EXPECT_EQ(box->widthTwips(), 1950);
    EXPECT_EQ(twips("Text1"), QRectF(30, 30, 1950 - 60 - 255, 480 - 60));
}

TEST_F(OvalinTest, ResizeBelowTheAllowancesGivesTheTextBoxTheAbsoluteDifference)
{
    box->MenuShow();
    box->resizeTwips(30, 45);
    // The allowances of 315 exceed the requested width of 30, and the text box gets |30 - 315| =
    // 285. The height works alike: |45 - 60| = 15. The control then takes its size from these
    // parts and ends at 600 by 75, larger than requested.
    EXPECT_EQ(box->innerWidth(), 60 + 255 - 30);
    EXPECT_EQ(twips("Text1").height(), 15);
    EXPECT_EQ(box->widthTwips(), 60 + 285 + 255);
    EXPECT_EQ(box->heightTwips(), 75);
}

TEST_F(OvalinTest, LargestBorderWidthThatFitsStillArranges)
{
    // The border allowance is 546 × 60 = 32760, which a signed 16-bit number can hold, while 547 ×
    // 60 = 32820 is beyond it. The whole width of 34170 is beyond it as well and still passes, so
    // the limit applies to the allowance and not to the sum.
    box->setBorderWidth(546);
    box->MenuShow();
    EXPECT_EQ(box->widthTwips(), 546 * 60 + 1155 + 255);
}

TEST_F(OvalinTest, OverflowingBorderAllowanceFailsEveryArrangingCallAndChangesNothing)
{
    // The setter itself accepts the value; the exception comes from the calls that arrange. Each
    // one must leave its own property at the old value too, hence the checks of the menu state and
    // both widths.
    box->setBorderWidth(547);
    const QSizeF size(box->widthTwips(), box->heightTwips());
    const QRectF text1 = twips("Text1");

    EXPECT_THROW(box->MenuShow(), std::overflow_error);
    EXPECT_FALSE(box->isMenuShown());
    EXPECT_THROW(box->setInnerWidth(2000), std::overflow_error);
    EXPECT_EQ(box->innerWidth(), 1155);
    EXPECT_THROW(box->setButtonWidth(400), std::overflow_error);
    EXPECT_EQ(box->buttonWidth(), 255);
    EXPECT_THROW(box->resizeTwips(3000, 600), std::overflow_error);
    EXPECT_EQ(QSizeF(box->widthTwips(), box->heightTwips()), size);
    EXPECT_EQ(twips("Text1"), text1);

    box->resize(200, 40);  // cannot throw through the event loop; must not crash
    // The control's pixel size has changed by now, so only the text box is compared.
    EXPECT_EQ(twips("Text1"), text1);

    // A failed arrangement leaves nothing behind that blocks a later one once the border width
    // fits again.
    box->setBorderWidth(1);
    box->MenuShow();
    EXPECT_TRUE(box->isMenuShown());
}

struct MarginScaleCase {
    int borderWidth;
    double scale;
    int growth;      // pixels the text box reaches beyond its place on each side
    int textMargin;  // the line edit's own blank taken back, as a negative margin
};

class OvalinMarginScaleTest : public OvalinTest, public ::testing::WithParamInterface<MarginScaleCase> {};

// The blank between the outline and the text shrinks: first the line edit's own, then the
// pixel between the outline and the text box, never the outline or the control's size.
TEST_P(OvalinMarginScaleTest, TheTextBoxReachesTowardsTheOutline)
{
    const MarginScaleCase c = GetParam();
    box->setBorderWidth(c.borderWidth);
    // This arranges with the new border width while keeping the outer size, so the inner width
    // absorbs the difference: 1095 for a border width of 2 and 1215 for 0. The places read next
    // are the baseline for the growth.
    box->resizeTwips(1215, 375);
    const QRect place = part("Text1")->geometry();
    const QRect outline = part("border")->geometry();
    const QSize size = box->size();

    box->setMarginScale(c.scale);
    EXPECT_EQ(part("Text1")->geometry(), place.adjusted(-c.growth, -c.growth, c.growth, c.growth));
    EXPECT_EQ(box->findChild<QLineEdit *>("Text1")->textMargins(), QMargins(c.textMargin, 0, c.textMargin, 0));
    EXPECT_EQ(part("border")->geometry(), outline);
    EXPECT_EQ(box->size(), size);
    EXPECT_EQ(box->innerWidth(), 1155 - 60 * (c.borderWidth - 1)) << "the place in twips stays";

    // A new size keeps the reach; the full scale gives the place back.
    box->resizeTwips(1515, 375);
    // This place already includes the growth, so going back to full scale must move every edge
    // inwards by the same number of pixels.
    const QRect wider = part("Text1")->geometry();
    box->setMarginScale(1);
    EXPECT_EQ(part("Text1")->geometry(), wider.adjusted(c.growth, c.growth, -c.growth, -c.growth));
    EXPECT_EQ(box->findChild<QLineEdit *>("Text1")->textMargins(), QMargins());
}

INSTANTIATE_TEST_SUITE_P(Cases, OvalinMarginScaleTest,
                         ::testing::Values(MarginScaleCase{1, 1.0, 0, 0}, MarginScaleCase{1, 0.75, 1, -1},
                                           MarginScaleCase{1, 0.5, 1, -1}, MarginScaleCase{1, 0.25, 1, -2},
                                           MarginScaleCase{2, 0.5, 0, -1}, MarginScaleCase{0, 0.5, 1, -1}));

TEST_F(OvalinTest, MarginScaleIsNotStored)
{
    box->setMarginScale(0.5);
    for (const auto &[name, value] : box->writeProperties())
        EXPECT_NE(name, "MarginScale");
    // Reading through the Qt property system proves that the name is registered: an unknown
    // property would give an invalid QVariant, which converts to 0.
    EXPECT_EQ(box->property("MarginScale").toDouble(), 0.5) << "published for the hosts";
}
