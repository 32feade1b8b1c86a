#include "app/shellui/command_dispatch.h"

#include "app/shellui/wildcard.h"

#include "controls/menu/keyed_menu.h"
#include "core/base/guarded.h"

#include <QHash>

namespace zkr {

namespace {

using Handler = std::function<void()> CommandHandlers::*;

// The one table from key to command.
const QHash<QString, Handler> &commandTable()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("mnuNew"), &CommandHandlers::newDiagram},
        {QStringLiteral("mnuOpenFile"), &CommandHandlers::openFile},
        {QStringLiteral("mnuSave"), &CommandHandlers::save},
        {QStringLiteral("mnuSaveAs"), &CommandHandlers::saveAs},
        {QStringLiteral("mnuExport"), &CommandHandlers::exportDiagram},
        {QStringLiteral("mnuExportOutcomes"), &CommandHandlers::exportOutcomes},
        {QStringLiteral("mnuPrint"), &CommandHandlers::print},
        {QStringLiteral("mnuCaptionsFont"), &CommandHandlers::captionsFont},
        {QStringLiteral("mnuProbabilitiesFont"), &CommandHandlers::probabilitiesFont},
        {QStringLiteral("mnuCaptionsColour"), &CommandHandlers::captionsColour},
        {QStringLiteral("mnuProbabilitiesColour"), &CommandHandlers::probabilitiesColour},
        {QStringLiteral("mnuCaptionsHide"), &CommandHandlers::captionsHide},
        {QStringLiteral("mnuCaptionsBorder"), &CommandHandlers::captionsBorder},
        {QStringLiteral("mnuProbabilitiesHide"), &CommandHandlers::probabilitiesHide},
        {QStringLiteral("mnuProbabilitiesBorder"), &CommandHandlers::probabilitiesBorder},
        {QStringLiteral("mnuRTL"), &CommandHandlers::invertHorizontally},
        {QStringLiteral("mnuFitSize"), &CommandHandlers::fitSize},
        {QStringLiteral("mnuAssoc"), &CommandHandlers::associate},
        {QStringLiteral("mnuExit"), &CommandHandlers::exit},
        {QStringLiteral("mnuUndo"), &CommandHandlers::undo},
        {QStringLiteral("mnuRedo"), &CommandHandlers::redo},
        {QStringLiteral("mnuCopy"), &CommandHandlers::copy},
        {QStringLiteral("mnuRefresh"), &CommandHandlers::refresh},
        {QStringLiteral("mnuViewPrint"), &CommandHandlers::viewPrint},
        {QStringLiteral("mnuViewMenuBar"), &CommandHandlers::viewMenuBar},
        {QStringLiteral("mnuViewToolBar"), &CommandHandlers::viewToolBar},
        {QStringLiteral("mnuViewStatusBar"), &CommandHandlers::viewStatusBar},
        {QStringLiteral("mnuViewGuidelines"), &CommandHandlers::viewGuidelines},
        {QStringLiteral("mnuViewGetStart"), &CommandHandlers::viewGetStart},
        {QStringLiteral("mnuViewOutcomes"), &CommandHandlers::viewOutcomes},
        {QStringLiteral("mnuViewPathEnds"), &CommandHandlers::viewPathEnds},
        {QStringLiteral("mnuShowFractions"), &CommandHandlers::showFractions},
        {QStringLiteral("mnuShowDecimals"), &CommandHandlers::showDecimals},
        {QStringLiteral("mnuContents"), &CommandHandlers::contents},
        {QStringLiteral("mnuWebsite"), &CommandHandlers::website},
        {QStringLiteral("mnuAbout"), &CommandHandlers::about},
    };
    return table;
}

// Toolbar positions 0..9; separators (3, 6) have none.
constexpr Handler toolbarCommands[] = {
    &CommandHandlers::newDiagram, &CommandHandlers::openFile, &CommandHandlers::save, nullptr,
    &CommandHandlers::undo,       &CommandHandlers::redo,     nullptr,               &CommandHandlers::copy,
    &CommandHandlers::exportDiagram, &CommandHandlers::print,
};

bool run(const std::function<void()> &handler)
{
    if (!handler)
        return false;
    handler();
    return true;
}

}  // namespace

bool dispatchCommand(const KeyedMenu &menu, int index, const CommandHandlers &handlers)
{
    const QString key = menu.itemKey(index);
    if (key.isEmpty())
        return false;
    if (const auto found = commandTable().constFind(key); found != commandTable().constEnd())
        return run(handlers.*(found.value()));

    if (wildcardMatch(key, QStringLiteral("mnuMRU.?"))) {
        bool number = false;
        const int entry = key.mid(7).toInt(&number);
        if (!number || entry < 1 || !handlers.openRecent)
            return false;
        handlers.openRecent(entry);
        return true;
    }
    if (wildcardMatch(key, QStringLiteral("mnuExamples.*"))) {
        if (!handlers.openExample)
            return false;
        handlers.openExample(menu.caption(index));
        return true;
    }
    return false;
}

void dispatchMenuClick(const KeyedMenu &menu, int itemNumber, const CommandHandlers &handlers) noexcept
{
    guarded([&] { dispatchCommand(menu, itemNumber, handlers); });
}

bool dispatchToolbarButton(int position, const CommandHandlers &handlers)
{
    if (position < 0 || position >= int(std::size(toolbarCommands)) || !toolbarCommands[position])
        return false;
    return run(handlers.*toolbarCommands[position]);
}

void toolbarButtonClick(int position, const CommandHandlers &handlers) noexcept
{
    guarded([&] { dispatchToolbarButton(position, handlers); });
}

}  // namespace zkr
