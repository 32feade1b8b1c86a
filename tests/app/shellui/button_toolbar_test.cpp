/*
 * Checks a toolbar of ten fixed positions in which separators are counted, so the number sent with
 * a click is the same one that buttonAt takes. Buttons are known by key, tip and icon slot, and
 * the undo and redo buttons take their enabled state from the menu once followMenu has been
 * called.
 */
#include "app/shellui/button_toolbar.h"

#include "app/shellui/icon_strip.h"
#include "app/shellui/menu_tree.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zkr;

namespace {

TEST(ButtonToolbar, TenPositionsWithSeparatorsCounted)
{
    ButtonToolbar bar;
    EXPECT_EQ(bar.objectName(), QStringLiteral("ToolBar"));
    ASSERT_EQ(bar.actions().size(), 10);
    const struct {
        const char *key;
        const char *tip;
        int icon;
    } expected[] = {
        {"New", "New Diagram", 11},   {"Open", "Open Diagram", 12},      {"Save", "Save Diagram", 13},
        {nullptr, nullptr, -1},       {"Undo", "Undo Last Change", 8},   {"Redo", "Redo Last Change", 9},
        {nullptr, nullptr, -1},       {"Copy", "Copy Diagram", 6},       {"Export", "Export Diagram", 41},
        {"Print", "Print Diagram", 19},
    };
    // Rows with a null key mark the separators, at positions 3 and 6; they have no name to look
    // up, so the remaining checks are skipped for them.
    for (int position = 0; position < 10; ++position) {
        QAction *a = bar.buttonAt(position);
        const auto &e = expected[position];
        if (!e.key) {
            EXPECT_TRUE(a->isSeparator()) << position;
            continue;
        }
        EXPECT_EQ(a->objectName(), e.key);
        EXPECT_EQ(a->text(), e.key);
        EXPECT_EQ(a->toolTip(), e.tip);
        // Both images must be in the same pixel format, or the comparison fails even for equal
        // pictures.
        EXPECT_EQ(a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  IconStrip::slotImage(e.icon))
            << e.key;
        EXPECT_EQ(bar.positionOf(e.key), position);
    }
    EXPECT_EQ(bar.buttonAt(10), nullptr);
    EXPECT_EQ(bar.positionOf("Separator"), -1);
}

// Clicking the tool button itself and triggering the action behind it must both report the
// position, here 7 for Copy and 0 for New.
TEST(ButtonToolbar, ClickReportsThePosition)
{
    ButtonToolbar bar;
    bar.show();
    QSignalSpy clicks(&bar, &ButtonToolbar::buttonClicked);
    auto *copy = qobject_cast<QToolButton *>(bar.widgetForAction(bar.buttonAt(7)));
    ASSERT_NE(copy, nullptr);
    copy->click();
    bar.buttonAt(0)->trigger();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 7);
    EXPECT_EQ(clicks[1][0].toInt(), 0);
}

TEST(ButtonToolbar, UndoAndRedoFollowTheMenu)
{
    KeyedMenu menu;
    buildMenuTree(menu, false);
    ButtonToolbar bar;
    QAction *undo = bar.buttonAt(4);
    QAction *redo = bar.buttonAt(5);

    // Copies the menu's present state at once and then keeps following it, as the later menu
    // changes show without a second call.
    bar.followMenu(menu);
    EXPECT_FALSE(undo->isEnabled());  // both menu items start disabled
    EXPECT_FALSE(redo->isEnabled());

    menu.setEnabled(menu.indexForKey("mnuUndo"), true);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    menu.setEnabled(menu.indexForKey("mnuRedo"), true);
    menu.setEnabled(menu.indexForKey("mnuUndo"), false);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_TRUE(bar.buttonAt(0)->isEnabled()) << "other buttons are left alone";

    // Undo is off and Redo on at this point, so the direct call has to flip both.
    bar.setUndoRedoEnabled(true, false);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

}  // namespace
