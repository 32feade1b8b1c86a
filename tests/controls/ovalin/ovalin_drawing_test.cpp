/*
 * Renders Ovalin to images and compares single pixels to check its outline. The draw helper sets
 * colour, style and width, then arranges the control before grabbing it. Most tests look at such a
 * grab, while the last one compares what the window displays with a fresh rendering, to show that
 * each change schedules its own repaint.
 */
#include "ovalin_fixture.h"

#include <QApplication>
#include <QImage>
#include <QScreen>

namespace {
const QColor Red(255, 0, 0);
// Red sits in the low byte of the control's colour numbers, the reverse of the QColor argument
// order.
constexpr quint32 RedRef = 0x0000FF;
}  // namespace

class OvalinDrawingTest : public OvalinTest {
protected:
    // MenuHide must follow the width setter, which does not arrange anything itself. The button is
    // hidden in the result, so the image ends at the frame.
    QImage draw(int style, int width)
    {
        box->setBorderColor(RedRef);
        box->setBorderStyle(style);
        box->setBorderWidth(width);
        box->MenuHide();  // arranges with the new width
        return box->grab().toImage();
    }
    // The control's own background, which shows wherever nothing is drawn.
    QColor surface() const { return box->palette().color(QPalette::Window); }
};

TEST_F(OvalinDrawingTest, SolidOutlineRunsAlongTheOutermostPixels)
{
    const QImage image = draw(1, 1);
    ASSERT_EQ(image.size(), QSize(81, 25));
    for (QPoint p : {QPoint(0, 0), QPoint(80, 0), QPoint(0, 24), QPoint(80, 24), QPoint(40, 0),
                     QPoint(40, 24), QPoint(0, 12), QPoint(80, 12)})
        EXPECT_EQ(image.pixelColor(p), Red) << p.x() << "," << p.y();
    // The one-pixel margin between outline and text box is the surface.
    EXPECT_EQ(image.pixelColor(1, 1), surface());
}

TEST_F(OvalinDrawingTest, TransparentStyleDrawsNoOutline)
{
    const QImage image = draw(0, 1);
    for (QPoint p : {QPoint(0, 0), QPoint(40, 0), QPoint(80, 24)})
        EXPECT_EQ(image.pixelColor(p), surface()) << p.x() << "," << p.y();
}

TEST_F(OvalinDrawingTest, DottedOutlineLeavesTheSurfaceBetweenDots)
{
    const QImage image = draw(3, 1);
    int marked = 0, gaps = 0;
    for (int x = 0; x < 81; ++x) {
        const QColor c = image.pixelColor(x, 0);
        marked += c == Red;
        gaps += c == surface();
    }
    // Loose lower bounds leave the exact dot pattern open while ruling out a solid or an absent
    // line.
    EXPECT_GT(marked, 10);
    EXPECT_GT(gaps, 10);
    // Each of the 81 pixels is either red or surface, so no blended colours may occur along the
    // edge.
    EXPECT_EQ(marked + gaps, 81);
}

TEST_F(OvalinDrawingTest, WideSolidIsCentredOnTheEdgeAndInsideSolidStaysWithin)
{
    // BorderWidth 3: the border part is 180 + 1155 twips = 89 pixels wide.
    const QImage solid = draw(1, 3);
    ASSERT_EQ(solid.width(), 89);
    // A centred line three pixels wide has its outer pixel beyond the image, which leaves columns
    // 87 and 88.
    EXPECT_EQ(solid.pixelColor(88, 12), Red);
    EXPECT_EQ(solid.pixelColor(87, 12), Red);
    EXPECT_EQ(solid.pixelColor(86, 12), surface());

    const QImage inside = draw(6, 3);
    EXPECT_EQ(inside.pixelColor(88, 12), Red);
    // Inside solid moves the line inwards, so all three columns from 86 to 88 are red.
    EXPECT_EQ(inside.pixelColor(86, 12), Red);
    EXPECT_EQ(inside.pixelColor(85, 12), surface());
}

TEST_F(OvalinDrawingTest, OutlineAndSurfaceFollowTheirSettingsAfterADraw)
{
    ASSERT_EQ(draw(1, 1).pixelColor(0, 0), Red);
    box->setBorderColor(0xFF0000);  // blue
    EXPECT_EQ(box->grab().toImage().pixelColor(0, 0), QColor(0, 0, 255));

    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 0));
    box->setPalette(colours);
    EXPECT_EQ(box->grab().toImage().pixelColor(1, 1), QColor(0, 128, 0));
    box->setBorderStyle(0);
    EXPECT_EQ(box->grab().toImage().pixelColor(0, 0), QColor(0, 128, 0));
}

TEST_F(OvalinDrawingTest, TheScreenFollowsOutlineChanges)
{
    // What the window shows, without painting it again for the look.
    auto screen = [this] {
        // Lets a pending repaint run; without it the window would still show the old outline.
        QApplication::processEvents();
        // Both pictures are brought to the same format so that comparing them depends on colours
        // alone.
        return host->screen()->grabWindow(host->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto painted = [this] { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    draw(1, 1);
    // Brings the window up to date first, so that later differences come from the setters under
    // test.
    screen();
    box->setBorderColor(0xFF0000);
    EXPECT_EQ(screen(), painted()) << "colour";
    box->setBorderStyle(3);
    EXPECT_EQ(screen(), painted()) << "style";
    box->setBorderWidth(3);
    // The new width changes the size only once the parts are arranged.
    box->MenuHide();
    EXPECT_EQ(screen(), painted()) << "width";
}
