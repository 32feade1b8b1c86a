#include "app/windows/frm_get_start.h"
#include "fake_menu_item_states.h"
#include "memory_settings_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zkr {
namespace {

class GetStart : public testing::Test {
protected:
    // The item starts out as true, so a false read later shows that the window changed it.
    void SetUp() override { menu.addItem("mnuViewGetStart", true); }

    QCheckBox *check1(FrmGetStart &w) { return w.findChild<QCheckBox *>(QStringLiteral("Check1")); }

    test::MemorySettingsStore settings;
    test::FakeMenuItemStates menu;
    int helpOpened = 0;
};

TEST_F(GetStart, CheckBoxFollowsTheSettingWithDefaultOn)
{
    {
        FrmGetStart w(settings, menu, {});
        EXPECT_TRUE(check1(w)->isChecked());
    }
    // Just the exact text "1" may turn the box on: "yes" and " 1" with its leading space both
    // leave it off, while a setting that was never stored leaves it on.
    for (const char *stored : {"0", "yes", " 1"}) {
        settings.set("showGetStart", stored);
        FrmGetStart w(settings, menu, {});
        EXPECT_FALSE(check1(w)->isChecked()) << stored;
    }
    EXPECT_TRUE(settings.writes.empty());  // loading writes nothing
}

TEST_F(GetStart, UncheckingWritesTheSettingAndUnchecksTheMenuAtOnce)
{
    FrmGetStart w(settings, menu, {});
    w.show();
    // The click lands near the left edge, on the box itself, because a QCheckBox can ignore clicks
    // to the right of its text.
    QTest::mouseClick(check1(w), Qt::LeftButton, {}, QPoint(5, check1(w)->height() / 2));
    EXPECT_FALSE(check1(w)->isChecked());
    // The fallback "1" differs from the expected "0", so the check fails if nothing was written.
    EXPECT_EQ(settings.readSetting("showGetStart", "1"), "0");
    EXPECT_FALSE(menu.items["mnuViewGetStart"].checked);

    // setChecked emits toggled but not clicked, so the window has to follow the state itself and
    // not just the mouse.
    check1(w)->setChecked(true);
    EXPECT_EQ(settings.readSetting("showGetStart", "1"), "1");
    EXPECT_TRUE(menu.items["mnuViewGetStart"].checked);
}

TEST_F(GetStart, MenuFollowsEvenWhenTheSettingCannotBeWritten)
{
    // With the store refusing writes, the menu must still change.
    settings.writable = false;
    FrmGetStart w(settings, menu, {});
    check1(w)->setChecked(false);
    EXPECT_FALSE(menu.items["mnuViewGetStart"].checked);
}

TEST_F(GetStart, LinkOpensTheHelpAndCloseClosesTheWindow)
{
    FrmGetStart w(settings, menu, [this] { ++helpOpened; });
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Getting Started"));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    auto *label2 = w.findChild<QLabel *>(QStringLiteral("Label2"));
    ASSERT_NE(label2, nullptr);
    EXPECT_TRUE(label2->text().contains(QStringLiteral("Zelkora helpfile")));
    // Emitting the signal by hand stands for a click on the link, whose position in the text would
    // depend on the font.
    emit label2->linkActivated(QStringLiteral("help"));
    EXPECT_EQ(helpOpened, 1);

    auto *close = w.findChild<QPushButton *>(QStringLiteral("Command1"));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    close->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(GetStart, TextsFitTheirControls)
{
    // The stand-in face for Tahoma is wider; nothing may be cut off.
    FrmGetStart w(settings, menu, {});
    auto *label1 = w.findChild<QLabel *>(QStringLiteral("Label1"));
    const QString firstLine = label1->text().section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(firstLine, QStringLiteral("The information on this page is also available in the"));
    EXPECT_LE(QFontMetrics(label1->font()).horizontalAdvance(firstLine), label1->width());
    EXPECT_TRUE(label1->text().endsWith(QLatin1Char('.')));
    EXPECT_LE(QFontMetrics(check1(w)->font()).horizontalAdvance(check1(w)->text()), check1(w)->width());
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Picture1"))->size(), QSize(689, 416));
}

}  // namespace
}  // namespace zkr
