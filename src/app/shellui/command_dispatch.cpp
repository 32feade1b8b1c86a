/*
 * Turns a clicked menu item or toolbar position into a key and runs what is registered for it. The
 * menu path asks KeyedMenu for the key, the toolbar path uses the fixed table here, and both look
 * the key up in CommandRegistry. Only the menu path also tries the numbered recent files and the
 * examples. The two noexcept click functions wrap the others for the event loop.
 */
#include "app/shellui/command_dispatch.h"

#include "app/shellui/wildcard.h"

#include "controls/menu/keyed_menu.h"
#include "core/base/guarded.h"

#include <QHash>

namespace zkr {

namespace {

// Toolbar positions 0..9; separators (3, 6) have none.
const char *const toolbarKeys[] = {
    "mnuNew", "mnuOpenFile", "mnuSave", nullptr, "mnuUndo", "mnuRedo", nullptr, "mnuCopy", "mnuExport", "mnuPrint",
};

}  // namespace

void CommandRegistry::add(const QString &key, Command command)
{
    m_commands.insert(key, std::move(command));
}

void CommandRegistry::add(const CommandMap &commands)
{
    for (const auto &[key, command] : commands)
        add(QString::fromStdString(key), command);
}

bool CommandRegistry::run(const QString &key) const
{
    const auto found = m_commands.constFind(key);
    // An empty std::function would throw when called, so it counts as no command.
    if (found == m_commands.constEnd() || !found.value())
        return false;
    found.value()();
    return true;
}

bool dispatchCommand(const KeyedMenu &menu, int index, const CommandRegistry &commands)
{
    const QString key = menu.itemKey(index);
    if (key.isEmpty())
        return false;
    // A registered key wins over the patterns below, even if its command is empty and run()
    // returns false.
    if (commands.contains(key))
        return commands.run(key);

    if (wildcardMatch(key, QStringLiteral("mnuMRU.?"))) {
        bool number = false;
        // Skips the seven characters of "mnuMRU.": "mnuMRU.3" gives entry 3, while "mnuMRU.0" and
        // "mnuMRU.x" are refused.
        const int entry = key.mid(7).toInt(&number);
        if (!number || entry < 1 || !commands.openRecent)
            return false;
        commands.openRecent(entry);
        return true;
    }
    if (wildcardMatch(key, QStringLiteral("mnuExamples.*")) || wildcardMatch(key, QStringLiteral("mnuOpenExamples.*"))) {
        if (!commands.openExample)
            return false;
        commands.openExample(menu.caption(index));
        return true;
    }
    return false;
}

void dispatchMenuClick(const KeyedMenu &menu, int itemNumber, const CommandRegistry &commands) noexcept
{
    guarded([&] { dispatchCommand(menu, itemNumber, commands); });
}

QString toolbarKey(int position)
{
    if (position < 0 || position >= int(std::size(toolbarKeys)) || !toolbarKeys[position])
        return {};
    return QString::fromLatin1(toolbarKeys[position]);
}

bool dispatchToolbarButton(int position, const CommandRegistry &commands)
{
    const QString key = toolbarKey(position);
    return !key.isEmpty() && commands.run(key);
}

void toolbarButtonClick(int position, const CommandRegistry &commands) noexcept
{
    guarded([&] { dispatchToolbarButton(position, commands); });
}

}  // namespace zkr
