#pragma once

#include "services/host_services.h"

#include <map>
#include <string>

namespace zkr::test {

// Menu item states by key. Only items added with addItem exist: a key that no item has
// changes nothing and reads as false, as in the real menu.
class FakeMenuItemStates : public MenuItemStates {
public:
    struct State {
        bool checked = false;
        bool enabled = true;
    };

    void addItem(const std::string &key, bool checked = false, bool enabled = true);
    bool hasItem(const std::string &key) const { return items.count(key) != 0; }

    void menubarItemStateSet(const std::string &key, bool checked) override;
    bool menubarItemStateGet(const std::string &key) override;
    void setItemEnabled(const std::string &key, bool enabled) override;
    bool itemEnabled(const std::string &key) override;

    std::map<std::string, State> items;
};

}  // namespace zkr::test
