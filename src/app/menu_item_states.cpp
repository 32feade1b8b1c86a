/*
 * Reads and sets the check mark and enabled state of menu items by key. Every access first turns
 * the key into an index, and the class forwards its check mark calls to the free functions, so
 * both treat unknown keys alike.
 */
#include "menu_item_states.h"

#include "controls/menu/keyed_menu.h"

namespace zkr {

namespace {
// Gives 0 for a null menu, so an index above 0 also proves that the menu may be dereferenced.
int indexOf(KeyedMenu *menu, const std::string &key)
{
    return menu ? menu->indexForKey(QString::fromStdString(key)) : 0;
}
}  // namespace

void menubarItemStateSet(KeyedMenu *menu, const std::string &itemName, bool state)
{
    if (const int index = indexOf(menu, itemName); index > 0)
        menu->setChecked(index, state);
}

bool menubarItemStateGet(KeyedMenu *menu, const std::string &itemName)
{
    const int index = indexOf(menu, itemName);
    return index > 0 && menu->isChecked(index);
}

void KeyedMenuItemStates::menubarItemStateSet(const std::string &key, bool checked)
{
    // The zkr:: is needed: the unqualified name would find this two-argument member instead.
    zkr::menubarItemStateSet(menu_, key, checked);
}

bool KeyedMenuItemStates::menubarItemStateGet(const std::string &key)
{
    return zkr::menubarItemStateGet(menu_, key);
}

void KeyedMenuItemStates::setItemEnabled(const std::string &key, bool enabled)
{
    if (const int index = indexOf(menu_, key); index > 0)
        menu_->setEnabled(index, enabled);
}

bool KeyedMenuItemStates::itemEnabled(const std::string &key)
{
    const int index = indexOf(menu_, key);
    return index > 0 && menu_->isEnabled(index);
}

}  // namespace zkr
