// Every window fits its screen. Run at a scale of 2 on the offscreen screen of 800 x 600
// pixels: 400 x 300 logical pixels, less than a 2x screen of 1280 x 1024 gives.
#include "app/windows/frm_get_start.h"
#include "app/windows/help_window.h"
#include "app/windows/screen_fit.h"
#include "fake_menu_item_states.h"
#include "memory_settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Each side is fitted on its own: a wanted size that goes into the room left is kept, otherwise it
// is cut to that room. A 640 x 512 screen leaves 624 x 472, 16 less across and 40 less down, so
// 690 x 454 loses width alone while 900 x 640 loses both. On a 10 x 10 screen the room would be
// negative, and the result stops at 1 x 1.
TEST(ScreenFit, AWindowKeepsItsSizeWhereTheScreenHasRoomAndShrinksWhereNot)
{
    struct Case {
        QSize wanted, available, fitted;
    } const cases[] = {
        {{690, 454}, {1280, 1024}, {690, 454}},
        {{690, 454}, {640, 512}, {624, 454}},
        {{900, 640}, {640, 512}, {624, 472}},
        {{100, 100}, {10, 10}, {1, 1}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(sizeWithin(k.wanted, k.available), k.fitted) << k.available.width() << "x" << k.available.height();
}

QSize screenRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

TEST(ScreenFit, GettingStartedScrollsToItsCloseButtonOnASmallScreen)
{
    // Qt reads the scale when the application starts, so it has to be in the environment already.
    // Without it the screen would count as 800 x 600 and the window might fit with no scrolling.
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    test::MemorySettingsStore settings;
    test::FakeMenuItemStates menu;
    menu.addItem("mnuViewGetStart", true);
    FrmGetStart w(settings, menu, {});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_LE(w.width(), screenRoom().width());
    EXPECT_LE(w.height(), screenRoom().height());
    auto *area = w.findChild<QScrollArea *>();
    auto *close = w.findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_TRUE(area && close);
    EXPECT_TRUE(w.findChild<QCheckBox *>(QStringLiteral("Check1"))->hasFocus()) << "the focus starts in the page";
    // Tab to the Close button scrolls it into view.
    while (!close->hasFocus() && QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The button's rectangle is put in the viewport's coordinates, so that being contained means
    // wholly visible at the present scroll position.
    const QRect shown(close->mapTo(area->viewport(), QPoint(0, 0)), close->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << "the Close button can be reached";
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(ScreenFit, ALaidOutWindowScrollsWhereTheScreenIsSmallAndStaysAsItIsWhereNot)
{
    QWidget small;
    auto *smallLayout = new QVBoxLayout(&small);
    smallLayout->addWidget(new QPushButton(QStringLiteral("OK")));
    scrollLayoutWhereTheScreenIsSmall(small);
    EXPECT_EQ(small.layout(), smallLayout) << "nothing moves where the screen has room";

    QWidget wide;
    auto *layout = new QHBoxLayout(&wide);
    auto *picture = new QWidget;
    // A fixed size above 400 x 300 both ways cannot be squeezed by the layout, so the window can
    // fit only by scrolling.
    picture->setFixedSize(700, 500);
    auto *button = new QPushButton(QStringLiteral("Cancel"));
    layout->addWidget(picture);
    layout->addWidget(button);
    // The layout is complete and the window still hidden at this call, which judges the screen by
    // what the layout needs.
    scrollLayoutWhereTheScreenIsSmall(wide);
    wide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
    EXPECT_LE(wide.width(), screenRoom().width());
    EXPECT_LE(wide.height(), screenRoom().height());
    auto *area = wide.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(button));
    // Margins of 0 scroll just far enough to bring the button in, with nothing to spare around it.
    area->ensureWidgetVisible(button, 0, 0);
    EXPECT_TRUE(area->viewport()->rect().contains(QRect(button->mapTo(area->viewport(), QPoint(0, 0)), button->size())));
}

TEST(ScreenFit, TheHelpWindowFitsTheScreen)
{
    // The window is never shown and its help file does not exist, so the size checked is the one
    // the constructor gives without any help content.
    HelpWindow help(QStringLiteral("/nonexistent/zkrhelp.qch"));
    EXPECT_LE(help.width(), screenRoom().width());
    EXPECT_LE(help.height(), screenRoom().height());
}

}  // namespace
}  // namespace zkr
