// A text box shows its last picture again while nothing it depends on changes: every change
// must show at once, exactly as a box that never kept a picture shows it.
#include "text_box.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using ControlKit::TextBox;

namespace {

using Change = std::function<void(TextBox &)>;

void startState(TextBox &box)
{
    box.resize(81, 21);
    box.setWholeFont(QFont("DejaVu Sans", 10));
    box.setAlignmentCode(0);
    box.setTextFromHost("Heads");
}

// The box's pixels, whatever the format of the surface they were drawn on.
QImage shown(TextBox &box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a box that never showed on a screen paints in the state.
QImage freshPicture(const Change &change)
{
    TextBox box;
    startState(box);
    change(box);
    return shown(box);
}

class TextBoxPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(200, 100);
        box = new TextBox(host.get());
        box->move(10, 10);
        startState(*box);
        // The focus, with its caret, is elsewhere, as on a canvas of many editors.
        focusHolder = new TextBox(host.get());
        focusHolder->move(100, 70);
        focusHolder->setFocus();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        showOnScreen();
    }

    // Paints the box into the window's surface, where it keeps its picture.
    void showOnScreen()
    {
        box->repaint();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> host;
    TextBox *box = nullptr;
    TextBox *focusHolder = nullptr;
};

}  // namespace

TEST_F(TextBoxPictureTest, EveryChangeShowsAsOnAFreshBox)
{
    const std::vector<std::pair<const char *, Change>> changes = {
        {"text", [](TextBox &b) { b.setTextFromHost("Tails"); }},
        {"alignment", [](TextBox &b) { b.setAlignmentCode(1); }},
        {"font", [](TextBox &b) { b.setWholeFont(QFont("DejaVu Sans", 14, QFont::Bold)); }},
        {"fore colour", [](TextBox &b) { b.setForeColour(0x0000FF); }},
        {"back colour", [](TextBox &b) { b.setBackColour(0x00FFFF); }},
        {"selection", [](TextBox &b) { b.setSelStart16(1); b.setSelLength16(3); }},
        {"size", [](TextBox &b) { b.resize(60, 30); }},
        {"disabled", [](TextBox &b) { b.setEnabled(false); }},
        {"password", [](TextBox &b) { b.setPasswordChar("*"); }},
    };
    const QImage before = shown(*box);
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        startState(*box);
        box->setEnabled(true);
        box->setForeColour(0);
        box->setBackColour(0xFFFFFF);
        box->setPasswordChar("");
        showOnScreen();
        ASSERT_EQ(shown(*box), before);

        change(*box);
        const QImage expected = freshPicture(change);
        EXPECT_NE(expected, before);  // the change shows at all
        EXPECT_EQ(shown(*box), expected);
        // And on the screen, once painted there and shown again.
        showOnScreen();
        EXPECT_EQ(shown(*box), expected);
    }
}

TEST_F(TextBoxPictureTest, BoxesWithTheSameLookShowTheSamePicture)
{
    // A second box on the same surface takes the look the first one painted.
    auto *twin = new TextBox(host.get());
    twin->move(10, 40);
    startState(*twin);
    twin->show();
    twin->repaint();
    EXPECT_EQ(shown(*twin), shown(*box));
    EXPECT_EQ(shown(*twin), freshPicture([](TextBox &) {}));
}

TEST_F(TextBoxPictureTest, TheFocusedBoxShowsItsCaret)
{
    QApplication::setCursorFlashTime(0);  // a caret that does not blink
    const QImage unfocused = shown(*box);
    host->activateWindow();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    showOnScreen();
    EXPECT_NE(shown(*box), unfocused);

    box->clearFocus();
    showOnScreen();
    EXPECT_EQ(shown(*box), unfocused);
}
