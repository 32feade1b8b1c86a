#pragma once

#include <functional>
#include <map>
#include <string>

namespace zkr {

// The commands a part offers the menus and the toolbar, by the key of their menu item
// ("mnuNew"). Each owner gives its own; the main window puts them into one registry.
using CommandMap = std::map<std::string, std::function<void()>>;

}  // namespace zkr
