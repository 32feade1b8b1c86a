#pragma once

#include <QString>
#include <QToolBar>

#include <span>

namespace zkr {

class KeyedMenu;

// One position of the button toolbar; a null key is a separator (positions count separators).
struct ToolbarButtonRow {
    const char *key;  // also the caption
    const char *toolTip;
    int icon;  // slot of the icon strip
};

// The button toolbar of the band "ToolBar": New, Open, Save | Undo, Redo | Copy, Export, Print.
// Each button's action carries its key as objectName and the caption as text.
class ButtonToolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int PositionCount = 10;

    explicit ButtonToolbar(QWidget *parent = nullptr);

    static std::span<const ToolbarButtonRow> buttons();

    // The action at a position (separators included), or null outside 0..9.
    QAction *buttonAt(int position) const;
    // The position of the button with that key, or -1.
    int positionOf(const QString &key) const;

    // Sets the Undo and Redo buttons directly (the history tells both at once).
    void setUndoRedoEnabled(bool undoEnabled, bool redoEnabled);
    // Copies the enabled state of "mnuUndo" and "mnuRedo" to the Undo and Redo buttons.
    void syncWithMenu(const KeyedMenu &menu);
    // Keeps the Undo and Redo buttons following those menu items from now on.
    void followMenu(KeyedMenu &menu);

signals:
    // A button was clicked; its position from 0, separators counted.
    void buttonClicked(int position);
};

}  // namespace zkr
