/*
 * Keeps the item states in a map that, of these methods, addItem alone extends. The others look a
 * key up with find and not with operator[], so asking about an unknown key cannot create it.
 */
#include "fake_menu_item_states.h"

namespace zkr::test {

void FakeMenuItemStates::addItem(const std::string &key, bool checked, bool enabled)
{
    // Adding a key again replaces both flags.
    items[key] = State{checked, enabled};
}

void FakeMenuItemStates::menubarItemStateSet(const std::string &key, bool checked)
{
    if (const auto it = items.find(key); it != items.end())
        it->second.checked = checked;
}

bool FakeMenuItemStates::menubarItemStateGet(const std::string &key)
{
    const auto it = items.find(key);
    return it != items.end() && it->second.checked;
}

void FakeMenuItemStates::setItemEnabled(const std::string &key, bool enabled)
{
    if (const auto it = items.find(key); it != items.end())
        it->second.enabled = enabled;
}

bool FakeMenuItemStates::itemEnabled(const std::string &key)
{
    const auto it = items.find(key);
    return it != items.end() && it->second.enabled;
}

}  // namespace zkr::test
