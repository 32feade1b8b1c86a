#pragma once

#include "services/host_services.h"

#include <string>

namespace zkr {

class KeyedMenu;

// The check mark of the item with that key. A key that no item has (or no menu) changes
// nothing and reads as false.
void menubarItemStateSet(KeyedMenu *menu, const std::string &itemName, bool state);
bool menubarItemStateGet(KeyedMenu *menu, const std::string &itemName);

// The item states of a menu, by key, for the layers that know only MenuItemStates.
class KeyedMenuItemStates : public MenuItemStates {
public:
    explicit KeyedMenuItemStates(KeyedMenu *menu) : menu_(menu) {}

    void menubarItemStateSet(const std::string &key, bool checked) override;
    bool menubarItemStateGet(const std::string &key) override;
    void setItemEnabled(const std::string &key, bool enabled) override;
    bool itemEnabled(const std::string &key) override;

private:
    KeyedMenu *menu_;
};

}  // namespace zkr
