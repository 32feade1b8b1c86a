#pragma once

#include "services/command_map.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace zkr {

class KeyedMenu;

// The one registry from menu key to command. Each owner of commands adds its own; the menu
// table (menu_tree) stays the one list of the keys and their captions. A key with no command
// does nothing (for commands that later work fills in).
class CommandRegistry {
public:
    using Command = std::function<void()>;

    // Adds or replaces the command of a key.
    void add(const QString &key, Command command);
    void add(const CommandMap &commands);
    // "mnuMRU." + one character: the recent-files entry with that number (from 1).
    std::function<void(int entry)> openRecent;
    // "mnuExamples." or "mnuOpenExamples." + anything: the example whose menu caption this is
    // (exampleFileName in menu_tree.h gives its file).
    std::function<void(const QString &caption)> openExample;

    bool contains(const QString &key) const { return m_commands.contains(key); }
    QStringList keys() const { return m_commands.keys(); }
    // Runs the key's command; returns whether one ran. Failures propagate.
    bool run(const QString &key) const;

private:
    QHash<QString, Command> m_commands;
};

// Runs the command of the menu item with that index, found by its key. Titles, separators and
// unknown keys do nothing. Returns whether a command ran. Failures propagate to the caller.
bool dispatchCommand(const KeyedMenu &menu, int index, const CommandRegistry &commands);

// The menu's click, for frmMain::m_cMenu_Click to hand on to: dispatches and swallows any
// failure, since the command reports its own problems and nothing may escape into the event
// loop.
void dispatchMenuClick(const KeyedMenu &menu, int itemNumber, const CommandRegistry &commands) noexcept;

// The menu key of a button toolbar position, empty for the separators (3, 6) and outside 0..9.
QString toolbarKey(int position);

// Runs the command of a button toolbar position (separators do nothing); returns whether a
// command ran. Failures propagate.
bool dispatchToolbarButton(int position, const CommandRegistry &commands);

// The button toolbar's click: dispatches and swallows any failure.
void toolbarButtonClick(int position, const CommandRegistry &commands) noexcept;

}  // namespace zkr
