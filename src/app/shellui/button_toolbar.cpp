/*
 * Builds the toolbar from one constant table and reports clicks as table positions, separators
 * included. The constructor adds one action per row, so a position is at once an index into the
 * table, into actions() and into the key list that command_dispatch.cpp uses. Buttons are found by
 * their untranslated key, kept as objectName. The Undo and Redo states come from outside, either
 * directly or copied from the menu items of the same purpose.
 */
#include "app/shellui/button_toolbar.h"

#include "app/shellui/icon_strip.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QCoreApplication>

#include <array>

namespace zkr {

namespace {
using S = IconStrip::Slot;

// Row order is what gives a button its position: Undo is 4 because the separator after Save takes
// 3. Moving, adding or removing a row means changing toolbarKeys in command_dispatch.cpp to match,
// or clicks run another button's command.
constexpr std::array buttonRows = std::to_array<ToolbarButtonRow>({
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "New"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "New Diagram"), S::New},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Open"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Open Diagram"), S::Open},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Save"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Save Diagram"), S::Save},
    {nullptr, nullptr, -1},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Undo"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Undo Last Change"),
     S::Undo},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Redo"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Redo Last Change"),
     S::Redo},
    {nullptr, nullptr, -1},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Copy"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Copy Diagram"), S::Copy},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Export"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Export Diagram"),
     S::Export},
    {QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Print"), QT_TRANSLATE_NOOP("zkr::ButtonToolbar", "Print Diagram"),
     S::Print},
});
// The constructor indexes the table up to PositionCount, so the two must agree.
static_assert(buttonRows.size() == ButtonToolbar::PositionCount);

void copyEnabled(const KeyedMenu &menu, const char *menuKey, QAction *button)
{
    if (!button)
        return;
    const int index = menu.indexForKey(QString::fromLatin1(menuKey));
    // A menu without the item gives no positive index, and the button is then disabled.
    button->setEnabled(index > 0 && menu.isEnabled(index));
}
}  // namespace

ButtonToolbar::ButtonToolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("ToolBar"));
    setWindowTitle(QCoreApplication::translate("zkr::ButtonToolbar", "Toolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(IconStrip::IconSize, IconStrip::IconSize));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    for (int position = 0; position < PositionCount; ++position) {
        const ToolbarButtonRow &row = buttonRows[size_t(position)];
        QAction *action = nullptr;
        if (!row.key) {
            action = addSeparator();
        } else {
            // The key is also the caption; only the shown caption and tooltip are translated.
            action = addAction(IconStrip::icon(row.icon), QCoreApplication::translate("zkr::ButtonToolbar", row.key));
            action->setObjectName(QString::fromLatin1(row.key));
            action->setToolTip(QCoreApplication::translate("zkr::ButtonToolbar", row.toolTip));
            // The position is captured by value, since the loop variable is gone by the time of a
            // click.
            connect(action, &QAction::triggered, this, [this, position] { emit buttonClicked(position); });
        }
    }
}

std::span<const ToolbarButtonRow> ButtonToolbar::buttons()
{
    return buttonRows;
}

QAction *ButtonToolbar::buttonAt(int position) const
{
    const QList<QAction *> all = actions();
    return position >= 0 && position < all.size() ? all[position] : nullptr;
}

int ButtonToolbar::positionOf(const QString &key) const
{
    const QList<QAction *> all = actions();
    for (int position = 0; position < all.size(); ++position) {
        // Comparing objectName and not the text lets the search work in any language, as the
        // caption is translated.
        if (!all[position]->isSeparator() && all[position]->objectName() == key)
            return position;
    }
    return -1;
}

void ButtonToolbar::setUndoRedoEnabled(bool undoEnabled, bool redoEnabled)
{
    // An unknown key gives -1, which buttonAt() turns into null, so a missing button is passed
    // over.
    if (QAction *undo = buttonAt(positionOf(QStringLiteral("Undo"))))
        undo->setEnabled(undoEnabled);
    if (QAction *redo = buttonAt(positionOf(QStringLiteral("Redo"))))
        redo->setEnabled(redoEnabled);
}

void ButtonToolbar::syncWithMenu(const KeyedMenu &menu)
{
    copyEnabled(menu, "mnuUndo", buttonAt(positionOf(QStringLiteral("Undo"))));
    copyEnabled(menu, "mnuRedo", buttonAt(positionOf(QStringLiteral("Redo"))));
}

void ButtonToolbar::followMenu(KeyedMenu &menu)
{
    // The first copy is needed because the signal below tells only of later changes. Each handler
    // keeps a reference to the menu, so the menu must live as long as its items can report
    // changes.
    syncWithMenu(menu);
    for (const char *key : {"mnuUndo", "mnuRedo"}) {
        if (QAction *item = menu.action(menu.indexForKey(QString::fromLatin1(key))))
            connect(item, &QAction::changed, this, [this, &menu] { syncWithMenu(menu); });
    }
}

}  // namespace zkr
