/*
 * Checks how an Edgeline splits its area between a one-pixel frame and the content widget inside
 * it. The tests set a size, style, colour or margin on the shared fixture's box, then read the
 * content's geometry and palette or grab a picture and look at single pixels. The fixture's ring
 * of edge points lets a test examine the frame apart from the text. Geometry is set in twips and
 * checked in pixels, so the numbers hold at 15 twips per pixel.
 */
#include "edgeline_fixture.h"

#include <QLineEdit>

namespace {
const QColor Black(0, 0, 0);
const QColor Silver(0xC0, 0xC0, 0xC0);
}  // namespace

TEST_F(EdgelineTest, ContentFillsEverythingInsideTheOnePixelRing)
{
    // The pixel numbers rest on this scale: 855 / 15 = 57 and 255 / 15 = 17. Taking one pixel off
    // each side leaves 55 x 15, which is 825 x 225 twips starting at (15, 15).
    ASSERT_EQ(tpp(), 15.0);
    EXPECT_EQ(box->size(), QSize(57, 17));
    const QRect c = content()->geometry();
    EXPECT_EQ(QRectF(c.x() * tpp(), c.y() * tpp(), c.width() * tpp(), c.height() * tpp()),
              QRectF(15, 15, 825, 225));

    // The rectangle runs from (0, 0) to (840, 240) twips: pixels 0..56 and 0..16.
    const QImage image = picture();
    for (QPoint p : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 16), QPoint(56, 16)})
        EXPECT_EQ(image.pixelColor(p), Black) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(1, 1), content()->palette().color(QPalette::Base));
}

struct FrameCase {
    const char *name;
    int style;
    bool marks;  // some ring pixels in the border colour
    bool gaps;   // some ring pixels showing the surface
};

// Adds a style parameter to the common fixture, so each case starts with a newly built box.
class EdgelineStyleTest : public EdgelineTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(EdgelineStyleTest, RingShowsTheLineStyleOverTheSurface)
{
    box->setBorderColor(0xC0C0C0);
    box->setBorderStyle(GetParam().style);
    const QImage image = picture();
    int marks = 0, gaps = 0;
    for (QPoint p : ring(image.size())) {
        const QColor c = image.pixelColor(p);
        // Each comparison adds 0 or 1. The surface must not itself be silver, or a pixel would
        // count twice and the sum would exceed the ring's 57 + 16 + 56 + 15 = 144 points.
        marks += c == Silver;
        gaps += c == surface();
    }
    EXPECT_EQ(marks > 0, GetParam().marks);
    EXPECT_EQ(gaps > 0, GetParam().gaps);
    EXPECT_EQ(marks + gaps, ring(image.size()).size()) << "ring holds only line and surface";
}

INSTANTIATE_TEST_SUITE_P(Styles, EdgelineStyleTest,
                         ::testing::Values(FrameCase{"Solid", 0, true, false},
                                           FrameCase{"Dash", 1, true, true},
                                           FrameCase{"Dot", 2, true, true},
                                           FrameCase{"DashDot", 3, true, true},
                                           FrameCase{"DashDotDot", 4, true, true},
                                           FrameCase{"Invisible", 5, false, true},
                                           FrameCase{"InsideSolid", 6, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EdgelineTest, DottedFrameAlternatesLineAndSurfaceAlongTheTopEdge)
{
    box->setBorderColor(0xC0C0C0);
    box->setBorderStyle(2);
    const QImage image = picture();
    int runs = 0;
    // Counts colour changes between neighbours, two for each dot with its gap, so more than 20
    // changes means at least ten dots. A solid line would give 0.
    for (int x = 1; x < image.width(); ++x)
        runs += image.pixelColor(x, 0) != image.pixelColor(x - 1, 0);
    EXPECT_GT(runs, 20);  // a dot every few pixels over 57 pixels
}

TEST_F(EdgelineTest, FontColorChangesTheTextAndBorderColorOnlyTheFrame)
{
    // Colours are given with red in the lowest byte: 0x0000FF turns into QColor(255, 0, 0).
    box->setFontColor(0x0000FF);
    EXPECT_EQ(picture().pixelColor(0, 0), Black);
    EXPECT_EQ(content()->palette().color(QPalette::Text), QColor(255, 0, 0));

    box->setBorderColor(0x00FF00);
    EXPECT_EQ(picture().pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(content()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(EdgelineTest, ResizeRedrawsTheFrameAtTheNewEdges)
{
    // 1500 x 300 twips is 100 x 20 pixels, so the last column is 99 and the last row 19. The point
    // (99, 10) shows that the right side is drawn between its corners too.
    box->resizeTwips(1500, 300);
    EXPECT_EQ(content()->geometry(), QRect(1, 1, 98, 18));
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(99, 19), Black);
    EXPECT_EQ(image.pixelColor(99, 10), Black);
}

TEST_F(EdgelineTest, BelowTwoByTwoPixelsTheContentShrinksToNothing)
{
    // Each side loses two pixels but stops at 0: a 1 x 5 box leaves a content of 0 x 3, never a
    // negative width.
    for (QSize size : {QSize(2, 2), QSize(1, 5), QSize(1, 1), QSize(0, 0)}) {
        box->resize(size);
        EXPECT_EQ(content()->width(), std::max(0, size.width() - 2));
        EXPECT_EQ(content()->height(), std::max(0, size.height() - 2));
        EXPECT_GE(content()->width(), 0);
    }
    // The content must also come back once there is room again.
    box->resize(57, 17);
    EXPECT_EQ(content()->geometry(), QRect(1, 1, 55, 15));
}

TEST_F(EdgelineTest, MarginScaleTakesBackTheBoxesOwnBlankButLeavesTheRing)
{
    box->setText("0.015625");
    const QRect inside = content()->geometry();
    const QImage before = picture();
    // A quarter of the two-pixel blank is kept. The 1.5 pixels to take back become 2 whole ones,
    // hence text margins of -2.
    box->setMarginScale(0.25);
    EXPECT_EQ(content()->geometry(), inside);
    EXPECT_EQ(box->findChild<QLineEdit *>("content")->textMargins(), QMargins(-2, 0, -2, 0));
    const QImage after = picture();
    for (QPoint p : ring(box->size()))
        ASSERT_EQ(after.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
    EXPECT_NE(after, before) << "the text moved towards the ring";
    // Goes through each stored property, as the scale must not turn up under any of them.
    for (const auto &[name, value] : box->writeProperties())
        EXPECT_NE(name, "MarginScale") << "not stored";
}
