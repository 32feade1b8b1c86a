/*
 * Shows the about window in its two modes and checks how it counts down, closes and is laid out.
 * As a splash, its timer ticks the label from 5 down to 0, and the window ignores attempts to
 * close it until the last tick accepts it. As an about box the timer stays idle, and Enter, the
 * picture, OK or the close box ends it at once. Child widgets are looked up by object name, so
 * renaming one in the window breaks these tests, and a QApplication must exist before they run.
 */
#include "app/windows/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace zkr {
namespace {

QString countdownText(FrmAbout &w)
{
    // findChild returns null when no label has this name, so a renamed label crashes here instead
    // of failing a check.
    return w.findChild<QLabel *>(QStringLiteral("lblCountdown"))->text();
}

TEST(Splash, CountsDownFiveTicksAndRefusesToCloseBefore)
{
    AppState state;
    FrmAbout splash(state, AboutMode::Splash);
    // With an hour between timeouts, no real tick can slip in while QTest handles events, so the
    // count moves only through the direct calls.
    splash.splashTimer()->setInterval(60 * 60 * 1000);  // the test drives the ticks
    splash.show();
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("About Zelkora"));
    EXPECT_TRUE(splash.splashTimer()->isActive());
    EXPECT_FALSE(splash.findChild<QPushButton *>(QStringLiteral("cmdOK"))->isVisible());
    EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in 5 seconds..."));

    for (int seconds = 4; seconds >= 1; --seconds) {
        splash.splashTimerTick();
        EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in %1 seconds...").arg(seconds));
        splash.close();  // the close box and Alt+F4
        QTest::keyClick(&splash, Qt::Key_Escape);
        QTest::keyClick(&splash, Qt::Key_Return);
        QTest::mouseClick(splash.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
        EXPECT_TRUE(splash.isVisible()) << "closed with " << seconds << " seconds left";
    }
    // The fifth tick: the loop made four, leaving the label at 1, and this one reaches 0 and
    // closes the window.
    splash.splashTimerTick();
    EXPECT_EQ(countdownText(splash), QStringLiteral("Window will close in 0 seconds..."));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, ClosesByItselfOnItsTimer)
{
    AppState state;
    FrmAbout splash(state, AboutMode::Splash);
    splash.splashTimer()->setInterval(10);
    // Five ticks of 10 ms end long before this fires. The splash is the context object, so the
    // call is dropped if the splash is destroyed first.
    QTimer::singleShot(5000, &splash, [&] { splash.done(-1); });  // a stuck countdown fails, not hangs
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    // This reads 5 after the countdown has finished, although the label runs down to 0.
    EXPECT_EQ(splash.countdown(), 5);
}

TEST(AboutBox, ShowsOkAndClosesWithEnterThePictureOrTheCloseBox)
{
    AppState state;
    state.debugMode = true;
    state.debugFolder = "/tmp/x";
    const auto closes = [&](const char *how, const std::function<void(FrmAbout &)> &act) {
        SCOPED_TRACE(how);
        // Each way of closing gets a new window, since the previous one has already been closed.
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

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 8250 x 4500 twips gives 550 x 300
// pixels.
TEST(AboutWindow, IsAFixedToolWindowOfTheGivenTwips)
{
    AppState state;
    FrmAbout about(state, AboutMode::About);
    // 8250 x 4500 twips at the offscreen platform's 96 dots per inch.
    EXPECT_EQ(about.size(), QSize(550, 300));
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
        // More than half the width is enough, over 275 of 550 pixels, so a rule partly covered by
        // a widget is still found.
        if (green > shown.width() / 2)
            ruleRows.push_back(y);
    }
    // Without this, a picture with no rule would leave the loop below nothing to compare and the
    // test would pass.
    ASSERT_FALSE(ruleRows.empty()) << "no rule drawn";
    for (const char *name : {"cmdOK", "lblVersion"}) {
        // QRect's bottom() is the last row inside the box. For cmdOK, at 232 and 23 high, that is
        // 254, so with one pixel of margin the rule must stay out of rows 231 to 255.
        const QRect box = about.findChild<QWidget *>(QString::fromLatin1(name))->geometry();
        for (const int y : ruleRows)
            EXPECT_FALSE(y >= box.top() - 1 && y <= box.bottom() + 1) << name << " on the rule at row " << y;
    }
}

}  // namespace
}  // namespace zkr
