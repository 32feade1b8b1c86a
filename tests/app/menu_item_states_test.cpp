/*
 * Checks reading and writing the check marks and enabled states of menu items by key instead of by
 * index. The free functions work straight on a KeyedMenu, while KeyedMenuItemStates wraps one
 * behind the MenuItemStates interface, which FakeMenuItemStates also implements. Running the same
 * calls on both through that interface keeps the fake's answers in line with the menu's.
 */
#include "app/menu_item_states.h"
#include "controls/menu/keyed_menu.h"
#include "fake_menu_item_states.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(MenuItemStatesTest, CheckMarkSetByKeyReadsBackByKey)
{
    KeyedMenu menu;
    const int view = menu.addItem("&View", {}, 0, 0, -1, false, true, "mnuView");
    menu.addItem("Gui&delines\tF9", {}, 0, view, -1, false, true, "mnuViewGuidelines");
    menu.addItem("&Menubar\tF6", {}, 0, view, -1, true, true, "mnuViewMenuBar");

    EXPECT_TRUE(menubarItemStateGet(&menu, "mnuViewMenuBar"));
    menubarItemStateSet(&menu, "mnuViewGuidelines", true);
    EXPECT_TRUE(menubarItemStateGet(&menu, "mnuViewGuidelines"));
    menubarItemStateSet(&menu, "mnuViewGuidelines", false);
    EXPECT_FALSE(menubarItemStateGet(&menu, "mnuViewGuidelines"));
}

TEST(MenuItemStatesTest, UnknownKeysChangeNothingAndReadFalse)
{
    KeyedMenu menu;
    // The item starts checked, so a false written to it by mistake through the unknown key would
    // show.
    const int item = menu.addItem("&Hide", {}, 0, 0, -1, true, true, "mnuCaptionsHide");
    menubarItemStateSet(&menu, "mnuNoSuchItem", false);
    EXPECT_FALSE(menubarItemStateGet(&menu, "mnuNoSuchItem"));
    EXPECT_TRUE(menu.isChecked(item));
    menubarItemStateSet(nullptr, "mnuCaptionsHide", false);
    // A null menu reads as false even for a key whose item is checked in the menu above.
    EXPECT_FALSE(menubarItemStateGet(nullptr, "mnuCaptionsHide"));
}

// The adapter over the menu and the fake the other layers test with answer alike.
TEST(MenuItemStatesTest, AdapterAndFakeAgree)
{
    KeyedMenu menu;
    menu.addItem("&Undo\tCtrl+Z", {}, 0, 0, 8, false, false, "mnuUndo");
    KeyedMenuItemStates adapter(&menu);
    test::FakeMenuItemStates fake;
    fake.addItem("mnuUndo", false, false);

    for (MenuItemStates *states : {static_cast<MenuItemStates *>(&adapter), static_cast<MenuItemStates *>(&fake)}) {
        EXPECT_FALSE(states->itemEnabled("mnuUndo"));
        states->setItemEnabled("mnuUndo", true);
        EXPECT_TRUE(states->itemEnabled("mnuUndo"));
        states->menubarItemStateSet("mnuUndo", true);
        EXPECT_TRUE(states->menubarItemStateGet("mnuUndo"));
        states->setItemEnabled("mnuRedo", true);
        EXPECT_FALSE(states->itemEnabled("mnuRedo"));
        EXPECT_FALSE(states->menubarItemStateGet("mnuRedo"));
    }
    // Only the adapter is tied to this menu, so the check shows that its write reached the menu
    // itself.
    EXPECT_TRUE(menu.isEnabled(menu.indexForKey("mnuUndo")));
}

}  // namespace
}  // namespace zkr
