/*
 * Keeps a tree of menu items and shows it through one set of QAction objects, shared by the root
 * popup menu, the menu bar in its band and, where an item has a shortcut, the owner window. Item
 * number n sits in slot n - 1 of items_, and removal empties the slot without erasing it, so
 * numbers stay fixed. A choice arrives as QAction::triggered, passes through onTriggered() and
 * leaves as clicked(), except during popup(), which returns the number itself. attach() also puts
 * an event filter on the application, which lets menu shortcuts win over a text box's own keys.
 */
#include "keyed_menu.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWidget>

namespace zkr {

namespace {

// Reads what follows the first tab as portable key text: "&New\tCtrl+N" gives Ctrl+N, a caption
// without a tab gives an empty sequence.
QKeySequence shortcutOfCaption(const QString &caption)
{
    const qsizetype tab = caption.indexOf(u'\t');
    if (tab < 0)
        return {};
    return QKeySequence::fromString(caption.mid(tab + 1).trimmed(), QKeySequence::PortableText);
}

// The caption as the menu shows it: its key in the desktop's own words ("Strg+N" in German),
// while the caption keeps the key as written, which is the key that acts.
QString shownCaption(const QString &caption, const QKeySequence &shortcut)
{
    if (shortcut.isEmpty())
        return caption;
    return caption.section(u'\t', 0, 0) + u'\t' + shortcut.toString(QKeySequence::NativeText);
}

}  // namespace

// The root menu has no QObject parent, so the destructor has to delete it.
KeyedMenu::KeyedMenu(QObject *parent) : QObject(parent), rootMenu_(new QMenu) {}

KeyedMenu::~KeyedMenu()
{
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
    // band_ is a QPointer: if the owner window has already destroyed the band, this deletes null,
    // which does nothing. The menu bar goes with the band as its child.
    delete band_.data();
    for (auto &entry : items_) {
        // The action lets go of its submenu before the submenu is deleted. Submenus are made
        // without a parent, so nothing else frees them.
        if (entry.submenu && entry.action)
            entry.action->setMenu(static_cast<QMenu *>(nullptr));
        delete entry.submenu;
        delete entry.action;
    }
    delete rootMenu_;
}

// Moves the shortcut actions from the old owner window to the new one. With a null owner the menu
// holds no window, and eventFilter() then passes everything on.
void KeyedMenu::attach(QWidget *owner)
{
    if (owner_ == owner)
        return;
    if (owner_) {
        for (auto &entry : items_) {
            if (entry.action)
                owner_->removeAction(entry.action);
        }
    }
    owner_ = owner;
    if (!owner_)
        return;
    // The owner window holds every shortcut, so they act while the menu bar is hidden.
    for (auto &entry : items_) {
        if (entry.action && !entry.action->shortcut().isEmpty())
            owner_->addAction(entry.action);
    }
    if (qApp) {
        // Qt runs the filter installed last first, so installing it again puts this one back in
        // front.
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
}

void KeyedMenu::setImageList(const QList<QIcon> &icons)
{
    icons_ = icons;
    for (auto &entry : items_) {
        if (entry.action)
            applyIcon(entry);
    }
}

// The lookup behind the other methods: null for 0, negative, too large and removed numbers. The
// pointer goes into items_ and holds only until the next addItem(), which may move the entries.
KeyedMenu::Item *KeyedMenu::item(int index)
{
    if (index < 1 || index > int(items_.size()) || !items_[size_t(index - 1)].action)
        return nullptr;
    return &items_[size_t(index - 1)];
}

const KeyedMenu::Item *KeyedMenu::item(int index) const
{
    if (index < 1 || index > int(items_.size()) || !items_[size_t(index - 1)].action)
        return nullptr;
    return &items_[size_t(index - 1)];
}

bool KeyedMenu::isValidIndex(int index) const
{
    return item(index) != nullptr;
}

// The entry must still have its action. An index outside the list, such as -1, clears the icon.
void KeyedMenu::applyIcon(Item &entry)
{
    const bool known = entry.icon >= 0 && entry.icon < icons_.size();
    entry.action->setIcon(known ? icons_[entry.icon] : QIcon());
}

// Makes the submenu when the first child asks for it; setMenu() then turns the parent's action
// into a submenu title. Gives null for a separator or a number that names no item.
QMenu *KeyedMenu::submenuOf(int index)
{
    Item *parent = item(index);
    if (!parent || parent->separator)
        return nullptr;
    if (!parent->submenu) {
        parent->submenu = new QMenu;
        parent->submenu->setTitle(parent->caption.section(u'\t', 0, 0));
        parent->action->setMenu(parent->submenu);
    }
    return parent->submenu;
}

int KeyedMenu::addItem(const QString &caption, const QString &helpText, int itemData, int parent,
                       int icon, bool checked, bool enabled, const QString &key)
{
    QMenu *container = nullptr;
    // The parent is settled before anything is stored, so a refused parent uses up no number.
    if (parent != 0) {
        container = submenuOf(parent);
        if (!container)
            return 0;
    }

    Item entry;
    entry.caption = caption;
    entry.helpText = helpText;
    entry.key = key;
    entry.data = itemData;
    entry.parent = parent;
    entry.icon = icon;
    entry.checked = checked;
    entry.separator = caption == QLatin1String("-");

    auto *action = new QAction(this);
    action->setObjectName(key);
    entry.action = action;
    if (entry.separator) {
        action->setSeparator(true);
    } else {
        const QKeySequence shortcut = shortcutOfCaption(caption);
        action->setText(shownCaption(caption, shortcut));
        action->setCheckable(checked);
        action->setChecked(checked);
        action->setEnabled(enabled);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        applyIcon(entry);
    }

    items_.push_back(entry);
    // Removed slots still count: after adding three items and removing number 2, the next item is
    // number 4.
    const int index = int(items_.size());
    // Captures the number and not a pointer to the entry, because items_ may move its entries when
    // it grows.
    connect(action, &QAction::triggered, this, [this, index] { onTriggered(index); });

    if (container) {
        container->addAction(action);
    } else {
        rootMenu_->addAction(action);
        // Before the band exists there is no menu bar; menuBarBand() then picks up the top-level
        // items added so far.
        if (menuBar_)
            menuBar_->addAction(action);
    }
    if (owner_ && !action->shortcut().isEmpty())
        owner_->addAction(action);
    return index;
}

// Removes the children first, depth first: with 2 under 1 and 3 under 2, removing 1 deletes 3,
// then 2, then 1. The index must name a living item. Emptied slots keep their parent number, so
// item(child) is needed to pass over them.
void KeyedMenu::destroyItem(int index)
{
    for (int child = 1; child <= int(items_.size()); ++child) {
        if (child != index && items_[size_t(child - 1)].parent == index && item(child))
            destroyItem(child);
    }
    Item &entry = items_[size_t(index - 1)];
    if (entry.submenu)
        entry.action->setMenu(static_cast<QMenu *>(nullptr));
    delete entry.submenu;
    entry.submenu = nullptr;
    delete entry.action;
    entry.action = nullptr;
}

bool KeyedMenu::removeItem(const QString &key)
{
    const int index = indexForKey(key);
    if (index <= 0)
        return false;
    destroyItem(index);
    return true;
}

// With duplicate keys the lowest number wins. Removed items keep their key text but are passed
// over, so a key can be used again after removal.
int KeyedMenu::indexForKey(const QString &key) const
{
    if (key.isEmpty())
        return 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].action && items_[i].key == key)
            return int(i) + 1;
    }
    return 0;
}

QString KeyedMenu::itemKey(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->key : QString();
}

QString KeyedMenu::caption(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->caption : QString();
}

QString KeyedMenu::helpText(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->helpText : QString();
}

int KeyedMenu::itemData(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->data : 0;
}

int KeyedMenu::itemParent(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->parent : 0;
}

int KeyedMenu::itemIcon(int index) const
{
    const Item *entry = item(index);
    // The fallback is -1 because 0 is a valid image-list index.
    return entry ? entry->icon : -1;
}

bool KeyedMenu::isChecked(int index) const
{
    const Item *entry = item(index);
    return entry && entry->checked;
}

void KeyedMenu::setChecked(int index, bool checked)
{
    Item *entry = item(index);
    if (!entry || entry->separator)
        return;
    entry->checked = checked;
    // Only a checked item is checkable, so unchecked items show no empty box.
    const QSignalBlocker blocker(entry->action);
    entry->action->setCheckable(checked);
    entry->action->setChecked(checked);
}

// The enabled state lives in the action alone; Item has no copy of it.
bool KeyedMenu::isEnabled(int index) const
{
    const Item *entry = item(index);
    return entry && entry->action->isEnabled();
}

void KeyedMenu::setEnabled(int index, bool enabled)
{
    if (Item *entry = item(index))
        entry->action->setEnabled(enabled);
}

QAction *KeyedMenu::action(int index) const
{
    const Item *entry = item(index);
    return entry ? entry->action : nullptr;
}

// Attach the owner first, since the band takes it as parent. If the window has destroyed the band,
// the QPointer is null and the next call builds a new one.
QToolBar *KeyedMenu::menuBarBand()
{
    if (band_)
        return band_;
    band_ = new QToolBar(owner_);
    band_->setObjectName(QStringLiteral("MenuBar"));
    band_->setWindowTitle(QCoreApplication::translate("zkr::KeyedMenu", "Menubar"));
    menuBar_ = new QMenuBar(band_);
    // Kept in the window: a global menu would take the bar out of its band.
    menuBar_->setNativeMenuBar(false);
    for (const auto &entry : items_) {
        // Deeper items appear through the submenus of their parents' actions.
        if (entry.action && entry.parent == 0)
            menuBar_->addAction(entry.action);
    }
    band_->addWidget(menuBar_);
    return band_;
}

int KeyedMenu::popup(const QPoint &ownerPoint)
{
    if (rootMenu_->actions().isEmpty())
        return 0;
    const QPoint global = owner_ ? owner_->mapToGlobal(ownerPoint) : ownerPoint;
    // exec() runs its own event loop, in which the program may destroy this menu; no member may be
    // touched afterwards until this pointer has been checked.
    QPointer<KeyedMenu> alive(this);
    // triggered() arrives while exec() is still running, so this flag makes onTriggered() hold
    // back clicked().
    inPopup_ = true;
    QAction *chosen = rootMenu_->exec(global);
    if (!alive)
        return 0;
    inPopup_ = false;
    if (!chosen)
        return 0;
    for (int index = 1; index <= int(items_.size()); ++index) {
        const Item *entry = item(index);
        // Turns the action back into its number; a separator or submenu title counts as no choice.
        if (entry && entry->action == chosen)
            return entry->separator || entry->submenu ? 0 : index;
    }
    return 0;
}

// The check mark is put back before the popup test, so a popup choice leaves it unchanged too.
void KeyedMenu::onTriggered(int index)
{
    Item *entry = item(index);
    if (!entry)
        return;
    {
        // Qt flips a checkable action when it is chosen; the check mark is the program's.
        const QSignalBlocker blocker(entry->action);
        entry->action->setChecked(entry->checked);
    }
    if (inPopup_ || entry->separator || entry->submenu)
        return;
    emit clicked(index);
}

namespace {

// The keypad flag is dropped so that a keypad key matches a shortcut written without it. The
// result is a single key combination, so a shortcut of several strokes does not equal it.
QKeySequence pressedKeys(const QKeyEvent &event)
{
    return QKeySequence(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
}

}  // namespace

bool KeyedMenu::isTextBoxKey(const QObject *watched, const QKeyEvent &event) const
{
    const auto *box = qobject_cast<const QLineEdit *>(watched);
    return box && box->hasFocus() && textBoxKeys_.contains(pressedKeys(event));
}

// Disabled items do not count, which leaves their keys to the text box.
bool KeyedMenu::isOwnShortcut(const QKeyEvent &event) const
{
    const QKeySequence pressed = pressedKeys(event);
    for (const auto &entry : items_) {
        if (entry.action && entry.action->isEnabled() && !entry.action->shortcut().isEmpty() &&
            entry.action->shortcut() == pressed)
            return true;
    }
    return false;
}

bool KeyedMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A text box claims keys such as Ctrl+X and Ctrl+Z for itself before shortcuts are looked
    // at. Refusing that claim for the menu's own shortcuts lets the menu command run instead.
    if (event->type() == QEvent::ShortcutOverride && owner_) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto &keys = *static_cast<QKeyEvent *>(event);
        // The filter sees events for the whole application; the window test leaves text boxes in
        // other windows, such as dialogs, alone.
        if (widget && widget->window() == owner_->window() && isOwnShortcut(keys) &&
            !isTextBoxKey(watched, keys)) {
            // Returning true keeps the event from the text box, and the ignored state tells Qt
            // that nobody claimed the key, so it goes on to look for a shortcut.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zkr
