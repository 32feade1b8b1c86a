/*
 * Checks one dialog in its two modes: a splash that counts down and closes itself, and an About
 * box that waits for the user. Most splash tests slow the timer down and call the tick themselves,
 * or send keys, clicks and close requests, then look at visibility, the finished signal and the
 * countdown. The test of openSplash and whenSplashClosed also has to deliver deferred deletes and
 * posted events itself, because what follows the splash runs only after it has closed. The last
 * tests compare sizes and search the painted picture.
 */
#include "app/windows/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace zkr {
namespace {

// The label has to exist under this object name, since findChild gives null for an unknown one.
QString countdownText(FrmAbout &w)
{
    return w.findChild<QLabel *>(QStringLiteral("lblCountdown"))->text();
}

TEST(Splash, CountsDownFiveTicksAndThenClosesItself)
{
    AppState state;
    FrmAbout splash(state, AboutMode::Splash);
    splash.splashTimer()->setInterval(60 * 60 * 1000);  // the test drives the ticks
    QSignalSpy finished(&splash, &QDialog::finished);
    splash.show();
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("About Zelkora"));
    EXPECT_TRUE(splash.splashTimer()->isActive());
    EXPECT_FALSE(splash.findChild<QPushButton *>(QStringLiteral("cmdOK"))->isVisible());
    EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in 5 seconds..."));

    // Four ticks take the text from 5 down to 1 and leave the splash open; the fifth reaches 0 and
    // closes it.
    for (int seconds = 4; seconds >= 1; --seconds) {
        splash.splashTimerTick();
        EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in %1 seconds...").arg(seconds));
        EXPECT_TRUE(splash.isVisible()) << "closed with " << seconds << " seconds left";
    }
    splash.splashTimerTick();
    EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in 0 seconds..."));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    // A tick that arrives after closing must not emit finished a second time.
    splash.splashTimerTick();
    EXPECT_EQ(finished.count(), 1) << "a closed splash finished again";
}

// A point of the splash's own window, hit as the mouse hits it: the widget under it gets the click.
void clickAt(FrmAbout &splash, QPoint at)
{
    // The window handle exists once the splash has been shown, so show has to come before this
    // call.
    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, {}, at);
}

TEST(Splash, ClosesAtOnceOnAClickAnyKeyOrACloseRequest)
{
    AppState state;
    // A widget's geometry is relative to its parent, so this is a point in the window as long as
    // the label is a direct child.
    const auto centreOf = [](FrmAbout &w, const char *name) {
        return w.findChild<QWidget *>(QString::fromLatin1(name))->geometry().center();
    };
    const std::vector<std::pair<const char *, std::function<void(FrmAbout &)>>> ways = {
        {"close request (close box, Alt+F4)", [](FrmAbout &w) { w.close(); }},
        {"Escape", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Enter", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {"space", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_Space); }},
        {"a letter", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_Q); }},
        {"a function key", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_F5); }},
        {"Ctrl+letter", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier); }},
        {"click on the picture", [](FrmAbout &w) { clickAt(w, QPoint(500, 40)); }},
        {"click on the countdown", [&](FrmAbout &w) { clickAt(w, centreOf(w, "lblCountdown")); }},
        {"click on the version line", [&](FrmAbout &w) { clickAt(w, centreOf(w, "lblVersion")); }},
    };
    for (const auto &[how, act] : ways) {
        SCOPED_TRACE(how);
        FrmAbout splash(state, AboutMode::Splash);
        // An hour between ticks keeps the real timer out of the test, so the one tick made by hand
        // is the whole count.
        splash.splashTimer()->setInterval(60 * 60 * 1000);
        QSignalSpy finished(&splash, &QDialog::finished);
        splash.show();
        // Mouse events are sent to the window itself, so it has to be on screen before the click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
        splash.splashTimerTick();
        act(splash);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(splash.splashTimer()->isActive()) << "a closed splash still counts down";
        // The countdown number counts ticks upwards, not the seconds left: one tick gives 1.
        EXPECT_EQ(splash.countdown(), 1);
    }
}

TEST(Splash, AModifierAloneKeepsItSoThatAltF4ReachesTheWindowManager)
{
    AppState state;
    FrmAbout splash(state, AboutMode::Splash);
    splash.show();
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta, Qt::Key_AltGr}) {
        // Sends just the press, as when Alt goes down first and F4 has yet to follow.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&splash, &press);
        EXPECT_TRUE(splash.isVisible()) << "closed by modifier " << key;
    }
}

TEST(Splash, ClosesByItselfOnItsTimer)
{
    AppState state;
    FrmAbout splash(state, AboutMode::Splash);
    // Five ticks of 10 ms close the splash after about 50 ms, far ahead of the 5 second limit
    // below.
    splash.splashTimer()->setInterval(10);
    QTimer::singleShot(5000, &splash, [&] { splash.done(-1); });  // a stuck countdown fails, not hangs
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_EQ(splash.countdown(), 5);
}

TEST(Splash, OpensWithoutWaitingAndWhatFollowsRunsOnceItHasClosed)
{
    AppState state;
    QWidget owner;
    owner.show();
    // The guarded pointer turns null once the splash is deleted, which the test uses to see that
    // it is gone.
    QPointer<FrmAbout> splash = openSplash(&owner, state);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowModality(), Qt::WindowModal);
    EXPECT_EQ(splash->parentWidget(), &owner);

    int followed = 0;
    whenSplashClosed(splash, &owner, [&] { ++followed; });
    QCoreApplication::processEvents();
    EXPECT_EQ(followed, 0) << "ran while the splash was up";

    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(followed, 0) << "ran inside the key that closed the splash";
    // A plain processEvents does not carry out deferred deletes outside a running event loop, so
    // they are sent here by name first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(splash) << "a closed splash stays behind";

    // A splash already gone, or none at all: what follows runs all the same.
    for (FrmAbout *gone : {static_cast<FrmAbout *>(nullptr), openSplash(&owner, state)}) {
        if (gone)
            gone->close();
        // The closed splash can still be passed on here because its deletion is deferred until
        // events are delivered.
        whenSplashClosed(gone, &owner, [&] { ++followed; });
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(followed, 3);
}

TEST(AboutBox, ShowsOkAndClosesWithEnterThePictureOrTheCloseBox)
{
    AppState state;
    // Debug mode makes the version line end in the debug folder, which is checked for each box
    // below.
    state.debugMode = true;
    state.debugFolder = "/tmp/x";
    // Builds a new box for each way of closing, checks how it looks when open, and then expects
    // the action to close it.
    const auto closes = [&](const char *how, const std::function<void(FrmAbout &)> &act) {
        SCOPED_TRACE(how);
        FrmAbout about(state, AboutMode::About);
        about.show();
        auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(about.findChild<QLabel *>(QStringLiteral("lblCountdown"))->isVisible());
        EXPECT_FALSE(about.splashTimer()->isActive());
        EXPECT_TRUE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text().endsWith(QStringLiteral(" -debug:/tmp/x")));
        act(about);
        EXPECT_FALSE(about.isVisible());
    };
    closes("Enter", [](FrmAbout &w) { QTest::keyClick(&w, Qt::Key_Return); });
    closes("picture", [](FrmAbout &w) { QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton); });
    closes("OK", [](FrmAbout &w) { w.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); });
    closes("close box", [](FrmAbout &w) { w.close(); });
}

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 8250 x 4500 twips make 550 x 300 pixels.
TEST(AboutWindow, IsAFixedToolWindowOfTheGivenTwips)
{
    AppState state;
    FrmAbout about(state, AboutMode::About);
    // 8250 x 4500 twips at the offscreen platform's 96 dots per inch.
    EXPECT_EQ(about.size(), QSize(550, 300));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(about.findChild<QPushButton *>(QStringLiteral("cmdOK"))->geometry(), QRect(8, 232, 71, 23));
    EXPECT_EQ(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->geometry(), QRect(148, 256, 399, 15));
}

TEST(AboutWindow, TheOKButtonAndTheVersionLineStandClearOfTheRule)
{
    AppState state;
    FrmAbout about(state, AboutMode::About);
    about.show();
    const QImage shown = about.grab().toImage();
    // The rule is the one row of the picture that is leaf green all the way across.
    auto isRuleGreen = [](QRgb c) { return qAbs(qRed(c) - 0x2e) < 24 && qAbs(qGreen(c) - 0x6b) < 24 && qAbs(qBlue(c) - 0x3f) < 24; };
    std::vector<int> ruleRows;
    for (int y = 0; y < shown.height(); ++y) {
        int green = 0;
        for (int x = 0; x < shown.width(); ++x)
            green += isRuleGreen(shown.pixel(x, y)) ? 1 : 0;
        // More than half the row has to match, so scattered green pixels in the picture do not
        // make it a rule.
        if (green > shown.width() / 2)
            ruleRows.push_back(y);
    }
    // Without any rule rows the loop below would compare nothing and pass.
    ASSERT_FALSE(ruleRows.empty()) << "no rule drawn";
    for (const char *name : {"cmdOK", "lblVersion"}) {
        // Rows are counted in image pixels and the box in widget coordinates, which agree at a
        // device pixel ratio of 1.
        const QRect box = about.findChild<QWidget *>(QString::fromLatin1(name))->geometry();
        // One pixel of space is required on both sides: cmdOK covers rows 232 to 254, so the rule
        // may not touch 231 to 255.
        for (const int y : ruleRows)
            EXPECT_FALSE(y >= box.top() - 1 && y <= box.bottom() + 1) << name << " on the rule at row " << y;
    }
}

}  // namespace
}  // namespace zkr
