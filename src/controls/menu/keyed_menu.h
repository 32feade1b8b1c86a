#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;

namespace zkr {

// A tree of menu items addressed by text keys. The same tree shows as a menu bar inside a
// toolbar band or as a popup. Items are numbered from 1 in the order they were added; a
// removed item's number is never given to another item, so a number read once names that
// item or nothing.
//
// A caption marks its access letter with "&" and may carry a shortcut after a tab
// ("&New\tCtrl+N"); the caption "-" makes a separator. Shortcuts act anywhere in the owner
// window, also while the menu bar band is hidden, and they win over a text box's own keys
// (Ctrl+X, Ctrl+A, Ctrl+Z, ...).
//
// Check marks and enabled states change only when the program sets them: choosing an item
// raises clicked() and leaves its check mark as it was.
class KeyedMenu : public QObject {
    Q_OBJECT
public:
    // Give the owner window as parent to have the menu destroyed with it.
    explicit KeyedMenu(QObject *parent = nullptr);
    ~KeyedMenu() override;

    // The window whose shortcuts and popups the menu serves.
    void attach(QWidget *owner);
    QWidget *owner() const { return owner_; }

    // Icons by image-list index; an item's icon -1 (or any index not in the list) shows none.
    void setImageList(const QList<QIcon> &icons);
    const QList<QIcon> &imageList() const { return icons_; }

    // Appends an item under parent (0 = top level) and returns its number, or 0 when the
    // parent names no item or a separator.
    int addItem(const QString &caption, const QString &helpText = {}, int itemData = 0,
                int parent = 0, int icon = -1, bool checked = false, bool enabled = true,
                const QString &key = {});
    // Removes the item with that key and every item below it; false when no item has the key.
    bool removeItem(const QString &key);

    // The number of the item with that key, or 0 when none has it.
    int indexForKey(const QString &key) const;
    bool isValidIndex(int index) const;
    // Texts of a number that names no item are empty, numbers 0 and flags false.
    QString itemKey(int index) const;
    QString caption(int index) const;
    QString helpText(int index) const;
    int itemData(int index) const;
    int itemParent(int index) const;
    int itemIcon(int index) const;

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    bool isEnabled(int index) const;
    void setEnabled(int index, bool enabled);

    // The band "MenuBar" that shows the top-level items as a menu bar, made on first use as a
    // child of the owner window; add it to the window with QMainWindow::addToolBar.
    QToolBar *menuBarBand();
    QMenuBar *menuBar() const { return menuBar_; }

    // Shows the whole tree as a popup at a point of the owner window (screen coordinates when
    // there is no owner) and waits; the number of the chosen item, or 0 when dismissed.
    // clicked() is not raised for a popup choice.
    int popup(const QPoint &ownerPoint);

    // The item's action (objectName = key), for tests and toolbars; null for no item.
    QAction *action(int index) const;

    // Keys that a text box with the keyboard focus keeps for its own editing (cut, copy, paste,
    // select all) although an item has them as its shortcut; everywhere else the item's
    // shortcut acts, and the menus go on showing it. None unless set.
    void leaveToTextBoxes(const QList<QKeySequence> &keys) { textBoxKeys_ = keys; }

signals:
    // An item was chosen from the menu bar or by its shortcut. Never raised for separators
    // or submenu titles.
    void clicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QString caption;
        QString helpText;
        QString key;
        int data = 0;
        int parent = 0;
        int icon = -1;
        bool checked = false;
        bool separator = false;
        QAction *action = nullptr;  // null once removed
        QMenu *submenu = nullptr;   // made when the first child is added
    };

    Item *item(int index);
    const Item *item(int index) const;
    QMenu *submenuOf(int index);
    void applyIcon(Item &entry);
    void onTriggered(int index);
    bool isOwnShortcut(const QKeyEvent &event) const;
    bool isTextBoxKey(const QObject *watched, const QKeyEvent &event) const;
    void destroyItem(int index);

    std::vector<Item> items_;
    QList<QKeySequence> textBoxKeys_;
    QList<QIcon> icons_;
    QPointer<QWidget> owner_;
    QMenu *rootMenu_;
    QPointer<QToolBar> band_;
    QPointer<QMenuBar> menuBar_;
    bool inPopup_ = false;
};

}  // namespace zkr
