/*
 * Checks how the window's parts are stacked and how the surface scrolls inside the viewport. The
 * arithmetic is tested in twips, while the window tests fix 15 twips per pixel and compare
 * geometry in pixels. Their fixture puts bands, scroll area and status bar into one host, installs
 * the layout, shows the window and records the bar heights that the expected values are built
 * from. Wheel turns, slider actions and direct calls all end in the scroll bar's value, which
 * moves the canvas the opposite way. The last tests drive the scroll bars without a window layout.
 */
#include "app/shellui/window_layout.h"

#include "app/shellui/band_container.h"
#include "app/shellui/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace zkr;

namespace {

TEST(LayoutArithmetic, MinimumHeightAndViewport)
{
    using namespace windowlayout;
    // Bands of 40 pixels and a status bar of 22 pixels at 15 twips per pixel.
    EXPECT_EQ(minimumOuterHeight(600, 330, true), 2430);
    // A hidden status bar drops out of the sum: 1500 + 600 = 2100, against 1500 + 600 + 330 = 2430
    // with it.
    EXPECT_EQ(minimumOuterHeight(600, 330, false), 2100);
    EXPECT_EQ(viewportTop(600, true), 601);
    EXPECT_EQ(viewportTop(600, false), 1);
    EXPECT_EQ(viewportLeft(), 1);
    EXPECT_EQ(viewportWidth(12000), 11999);
    // The last term is 32 pixels in twips: 32 * 15 = 480 here, and 32 * 12 = 384 at 12 twips per
    // pixel.
    EXPECT_EQ(viewportHeight(7905, 601, 330, true, 15.0), 7905 - 601 - 330 - 480);
    EXPECT_EQ(viewportHeight(7905, 601, 330, false, 15.0), 7905 - 601 - 480);
    EXPECT_EQ(viewportHeight(7905, 1, 330, true, 12.0), 7905 - 1 - 330 - 384);
    // 1000 - 601 - 330 - 480 is -411, and the sign is dropped. A window too low for its parts
    // therefore gets a positive height, not zero.
    EXPECT_EQ(viewportHeight(1000, 601, 330, true, 15.0), 411) << "the height is taken as a distance";
}

TEST(TwipsPerPixel, FifteenAtNinetySixDotsPerInch)
{
    const TwipsPerPixel tpp = screenTwipsPerPixel();
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // An inch has 1440 twips, so 96 dots per inch give 15. The expected value is taken from the
    // screen, so the test also holds at other densities.
    EXPECT_DOUBLE_EQ(tpp.x, 1440.0 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(tpp.y, 1440.0 / screen->logicalDotsPerInchY());
}

// A window built the way the main window stacks its parts.
class Layout : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the layout is built, because the scroll bars take their wheel lines
        // from this setting when they are constructed.
        QApplication::setWheelScrollLines(3);
        bands = new BandContainer(&host);
        for (const char *key : {"MenuBar", "ToolBar"}) {
            auto *band = new QToolBar;
            band->addAction(QString::fromLatin1(key));
            bands->addBand(QString::fromLatin1(key), band);
        }
        picHandler = new QScrollArea(&host);
        status = new QStatusBar(&host);
        status->addWidget(new QLabel("OK"));
        // Created without a parent; the first layout moves it into the scroll area's viewport.
        canvas = new QWidget;
        layout = std::make_unique<WindowLayout>(
            WindowLayout::Parts{&host, bands, picHandler, status, canvas}, TwipsPerPixel{15.0, 15.0});
        layout->install();
        host.resize(800, 600);
        host.show();
        // Heights read before the window is laid out could be wrong. A failed assertion in SetUp
        // also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();
        bandPx = bands->bandsHeight();
        statusPx = status->sizeHint().height();
        ASSERT_GT(bandPx, 0);
        ASSERT_GT(statusPx, 0);
    }

    // The minimum height and the viewport height are reckoned from the window with its frame, so
    // host.height() would not do.
    int outerPx() const { return host.frameGeometry().height(); }
    int scrollValue() const { return picHandler->verticalScrollBar()->value(); }
    void wheel(int delta)
    {
        // A delta of 120 is one notch, positive when turned away from the user. sendEvent delivers
        // at once, so the result can be read right after the call.
        QWheelEvent event(QPointF(50, 50), picHandler->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picHandler->viewport(), &event);
    }

    QWidget host;
    BandContainer *bands = nullptr;
    QScrollArea *picHandler = nullptr;
    QStatusBar *status = nullptr;
    QWidget *canvas = nullptr;
    // Declared after the host, so it is destroyed first, while the widgets it was given still
    // exist.
    std::unique_ptr<WindowLayout> layout;
    int bandPx = 0;
    int statusPx = 0;
};

TEST_F(Layout, StacksBandsViewportAndStatusBar)
{
    // By the arithmetic above, the 800 pixels are 12000 twips and the viewport gets 11999, or
    // 799.93 pixels. The expected 800 therefore needs rounding to the nearest pixel, which also
    // turns the 1 twip at the left into 0.
    EXPECT_EQ(bands->geometry(), QRect(0, 0, 800, bandPx));
    EXPECT_EQ(status->geometry(), QRect(0, 600 - statusPx, 800, statusPx));
    // The outer height counts the frame, and 32 pixels of it are left for that.
    EXPECT_EQ(picHandler->geometry(), QRect(0, bandPx, 800, outerPx() - bandPx - statusPx - 32));
}

TEST_F(Layout, ViewportGrowsWhenTheStatusBarHides)
{
    const QRect before = picHandler->geometry();
    status->hide();
    // No events are processed in between, so the new geometry must be in place as soon as hide()
    // returns.
    EXPECT_EQ(picHandler->geometry().top(), before.top());
    EXPECT_EQ(picHandler->geometry().height(), before.height() + statusPx);
    status->show();
    EXPECT_EQ(picHandler->geometry(), before);
}

TEST_F(Layout, ViewportFollowsTheBands)
{
    const QRect before = picHandler->geometry();
    const int toolBarPx = bands->band("ToolBar")->sizeHint().height();
    bands->setBandVisible("ToolBar", false);
    // The top rises by as much as the height grows, so the bottom edge stays where it was.
    EXPECT_EQ(picHandler->geometry().top(), before.top() - toolBarPx);
    EXPECT_EQ(picHandler->geometry().height(), before.height() + toolBarPx);

    bands->setBandVisible("ToolBar", true);
    bands->hide();
    layout->layOut();
    EXPECT_EQ(picHandler->geometry().top(), 0) << "1 twip from the top is pixel 0";
    EXPECT_EQ(picHandler->geometry().height(), before.height() + bandPx);
    EXPECT_EQ(layout->viewportTwips().top(), 1);
}

TEST_F(Layout, ShrinkingBelowTheMinimumSnapsBack)
{
    host.resize(800, 50);
    QApplication::processEvents();
    // 1500 twips are 100 pixels at 15 twips per pixel.
    EXPECT_EQ(outerPx(), 100 + statusPx + bandPx);
    // At the minimum height, bands and status bar cancel out and leave 100 pixels less the 32 kept
    // for the frame: 68.
    EXPECT_EQ(picHandler->geometry().height(), 100 - 32);

    status->hide();
    host.resize(800, 50);
    QApplication::processEvents();
    EXPECT_EQ(outerPx(), 100 + bandPx) << "a hidden status bar does not count";
}

TEST_F(Layout, AMinimisedWindowIsLeftAlone)
{
    const QRect before = picHandler->geometry();
    // Minimising comes first, so that both the hidden status bar and the too small size, each of
    // which changes the layout of a normal window, arrive while minimised.
    host.setWindowState(Qt::WindowMinimized);
    status->hide();
    host.resize(400, 50);
    QApplication::processEvents();
    EXPECT_EQ(picHandler->geometry(), before);
    EXPECT_EQ(host.height(), 50) << "no snap while minimised";
}

TEST_F(Layout, FirstLayoutPlacesTheSurfaceAndSetsUpTheBars)
{
    EXPECT_TRUE(layout->surfacePlaced());
    EXPECT_EQ(canvas->parentWidget(), picHandler->viewport());
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1200, 1200));
    cScrollBars &bars = layout->scrollBars();
    // At 1080 the last 120 rows of the 1200 pixel surface are still in view. The horizontal
    // maximum, in contrast, depends on the viewport's width.
    EXPECT_EQ(bars.maximum(Qt::Vertical), 1080);
    EXPECT_EQ(bars.pageStep(Qt::Vertical), 32);
    EXPECT_EQ(bars.lineStep(Qt::Vertical), 8);
    EXPECT_TRUE(bars.isVisible(Qt::Vertical));
    EXPECT_EQ(picHandler->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(picHandler->verticalScrollBar()->maximum(), 1080);
}

TEST_F(Layout, TheHorizontalBarReachesTheSurfacesRightEdgeWhileTheViewportIsNarrower)
{
    cScrollBars &bars = layout->scrollBars();
    // 800 pixels wide, less the vertical bar: the rest of the 1200 pixels lies to the right.
    const int shown = picHandler->viewport()->width();
    ASSERT_LT(shown, 1200);
    EXPECT_TRUE(bars.isVisible(Qt::Horizontal));
    EXPECT_EQ(picHandler->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(bars.maximum(Qt::Horizontal), 1200 - shown);
    // 5000 is cut to the maximum, 1200 - shown, which puts the canvas at x = shown - 1200.
    bars.setValue(Qt::Horizontal, 5000);
    EXPECT_EQ(canvas->x() + canvas->width(), shown) << "the right edge in view";

    // Narrower, as with a dock beside the viewport: the bar reaches further.
    host.resize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(bars.maximum(Qt::Horizontal), 1200 - picHandler->viewport()->width());
    bars.setValue(Qt::Horizontal, 5000);
    EXPECT_EQ(canvas->x() + canvas->width(), picHandler->viewport()->width());

    // Wider than the surface: nothing to scroll, no bar, the surface back at the left.
    host.resize(1300, 600);
    QApplication::processEvents();
    EXPECT_FALSE(bars.isVisible(Qt::Horizontal));
    EXPECT_EQ(picHandler->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(canvas->x(), 0);
}

TEST_F(Layout, ScrollingMovesTheSurfaceAndSurvivesResizes)
{
    layout->scrollBars().setValue(Qt::Vertical, 5000);
    EXPECT_EQ(scrollValue(), 1080);
    EXPECT_EQ(canvas->geometry(), QRect(0, -1080, 1200, 1200));

    host.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(picHandler->geometry().width(), 700);
    // The scroll position must outlive the new layout; placing the surface afresh would put it
    // back at 0.
    EXPECT_EQ(canvas->geometry(), QRect(0, -1080, 1200, 1200));

    // Keys go through the same bar: a page up is 32 pixels.
    picHandler->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    // 1080 - 32 = 1048, and one line of 8 down from there is 1056.
    EXPECT_EQ(canvas->y(), -1048);
    picHandler->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(canvas->y(), -1056);
}

TEST_F(Layout, OneWheelNotchMovesThreeLinesOfEightPixels)
{
    // Attached after the setup, so only changes made by the wheel are counted.
    QSignalSpy reports(&layout->scrollBars(), &cScrollBars::changed);
    wheel(-120);  // one notch towards the user scrolls down
    EXPECT_EQ(scrollValue(), 24);
    EXPECT_EQ(canvas->y(), -24);
    EXPECT_EQ(reports.size(), 1);

    wheel(-240);
    // Two notches add 2 * 3 * 8 = 48 to the 24 already scrolled; the three notches back then take
    // off all 72.
    EXPECT_EQ(canvas->y(), -72);
    wheel(360);
    EXPECT_EQ(canvas->y(), 0);
    wheel(120);  // already at the top: nothing changes, nothing is reported
    EXPECT_EQ(reports.size(), 3);
}

TEST_F(Layout, LessThanANotchScrollsNothingUntilANotchIsMade)
{
    wheel(-60);
    EXPECT_EQ(scrollValue(), 0);
    wheel(40);  // the other way: what was counted is dropped
    wheel(-60);
    EXPECT_EQ(scrollValue(), 0);
    // With the count started afresh by the turn the other way, the last two halves make exactly
    // -120, one notch or 24 pixels.
    wheel(-60);
    EXPECT_EQ(scrollValue(), 24);
}

TEST(ScrollBars, WheelLinesComeFromTheSystemWithThreeAsFallback)
{
    QAbstractScrollArea area;
    QApplication::setWheelScrollLines(5);
    EXPECT_EQ(cScrollBars(&area).wheelLines(), 5);
    QApplication::setWheelScrollLines(0);
    EXPECT_EQ(cScrollBars(&area).wheelLines(), 3);
    // The setting belongs to the whole application, so it is put back to 3 for the tests that
    // follow.
    QApplication::setWheelScrollLines(3);
}

TEST(ScrollBars, MaximumPageAndLineStepDriveTheBar)
{
    QAbstractScrollArea area;
    cScrollBars bars(&area);
    EXPECT_EQ(bars.lineStep(Qt::Vertical), 1);
    bars.setMaximum(Qt::Vertical, 100);
    bars.setPageStep(Qt::Vertical, 20);
    bars.setLineStep(Qt::Vertical, 5);
    bars.setWheelLines(2);
    // The bar's values run over 0..m with a page of p: the full length is m + p.
    EXPECT_EQ(area.verticalScrollBar()->minimum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 100);
    EXPECT_EQ(area.verticalScrollBar()->pageStep(), 20);
    // One notch is 2 lines of 5, so three notches give 30. Fifty more would reach 530.
    bars.wheel(-120 * 3);
    EXPECT_EQ(bars.value(Qt::Vertical), 30);
    bars.wheel(-120 * 50);
    EXPECT_EQ(bars.value(Qt::Vertical), 100) << "clamped to the maximum";
    bars.setVisible(Qt::Horizontal, false);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    bars.setVisible(Qt::Horizontal, true);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
