/*
 * Exercises KeyedMenu, which keeps numbered items with unique keys and turns them into Qt actions,
 * menus and shortcuts. The fixture builds a tree of thirteen items in which the number returned
 * for a parent is passed on when its children are added. Tests then read items back by number or
 * key, trigger their actions, or send keys to a focused text box to see whether the menu or the
 * box takes them. A spy on the clicked signal records the number of the chosen item. The later
 * tests use menus without the fixture: as a popup, after their window has gone, and with icons cut
 * from a strip.
 */
#include "controls/menu/image_strip.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace zkr {
namespace {

// A small File / Edit / View tree like the main window's, in a window with a text box.
class KeyedMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The window is the menu's parent and deletes it, so the raw pointer needs no clean-up.
        // The menu is attached before its items and its band are used.
        menu_ = new KeyedMenu(&window_);
        menu_->attach(&window_);
        // The caption holds the shortcut after a tab. Next come the help text, a number that is 0
        // throughout, the parent (0 for the top level), the icon (-1 for none), the checked and
        // enabled states and the key. A parent has to be added before its children, because they
        // need its number.
        file_ = menu_->addItem("&File", {}, 0, 0, -1, false, true, "mnuDiagram");
        newItem_ = menu_->addItem("&New\tCtrl+N", "Start a new diagram", 0, file_, 11, false, true, "mnuNew");
        open_ = menu_->addItem("&Open", {}, 0, file_, 12, false, true, "mnuOpen");
        openFile_ = menu_->addItem("&From File...\tCtrl+O", {}, 0, open_, -1, false, true, "mnuOpenFile");
        // A caption of "-" makes a separator.
        openSep_ = menu_->addItem("-", {}, 0, open_, -1, false, true, "mnuOpenSep1");
        saveAs_ = menu_->addItem("Save &As...\tCtrl+A", {}, 0, file_, -1, false, true, "mnuSaveAs");
        exit_ = menu_->addItem("E&xit\tCtrl+X", {}, 0, file_, -1, false, true, "mnuExit");
        edit_ = menu_->addItem("&Edit", {}, 0, 0, -1, false, true, "mnuEdit");
        undo_ = menu_->addItem("&Undo\tCtrl+Z", {}, 0, edit_, 8, false, true, "mnuUndo");
        redo_ = menu_->addItem("&Redo\tCtrl+Y", {}, 0, edit_, 9, false, false, "mnuRedo");
        view_ = menu_->addItem("&View", {}, 0, 0, -1, false, true, "mnuView");
        refresh_ = menu_->addItem("&Refresh\tF5", {}, 0, view_, 31, false, true, "mnuRefresh");
        // This item starts checked and Redo starts disabled, so the tests have both states to
        // begin from.
        menuBar_ = menu_->addItem("&Menubar\tF6", {}, 0, view_, -1, true, true, "mnuViewMenuBar");

        window_.addToolBar(Qt::TopToolBarArea, menu_->menuBarBand());
        edit_box_ = new QLineEdit(&window_);
        window_.setCentralWidget(edit_box_);
    }

    // Needed before any test that types. Shortcuts act only in the active window, and the selected
    // text makes it visible when the box, not the menu, handles Ctrl+X.
    void showWithFocusInTextBox()
    {
        window_.show();
        QApplication::setActiveWindow(&window_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit_box_->setFocus();
        edit_box_->setText(QStringLiteral("caption"));
        edit_box_->selectAll();
        QApplication::processEvents();
        ASSERT_TRUE(edit_box_->hasFocus());
    }

    QMainWindow window_;
    KeyedMenu *menu_ = nullptr;
    QLineEdit *edit_box_ = nullptr;
    int file_, newItem_, open_, openFile_, openSep_, saveAs_, exit_, edit_, undo_, redo_, view_,
        refresh_, menuBar_;
};

TEST_F(KeyedMenuTest, ItemsAreNumberedInOrderAndFoundByKey)
{
    // Numbers start at 1 and run through the whole tree in the order of adding, not per menu,
    // which makes the thirteenth item 13.
    EXPECT_EQ(file_, 1);
    EXPECT_EQ(newItem_, 2);
    EXPECT_EQ(menuBar_, 13);
    EXPECT_EQ(menu_->indexForKey("mnuOpenFile"), openFile_);
    // An unknown key gives 0 or less. The exact value is left open, so callers should test for a
    // positive number.
    EXPECT_LE(menu_->indexForKey("mnuNoSuchItem"), 0);
    EXPECT_LE(menu_->indexForKey(""), 0);
    EXPECT_LE(menu_->indexForKey("mnunew"), 0);  // keys are exact
    EXPECT_EQ(menu_->itemKey(saveAs_), "mnuSaveAs");
    EXPECT_EQ(menu_->caption(saveAs_), "Save &As...\tCtrl+A");
    EXPECT_EQ(menu_->helpText(newItem_), "Start a new diagram");
    EXPECT_EQ(menu_->itemParent(openFile_), open_);
    EXPECT_EQ(menu_->itemIcon(newItem_), 11);
    // Reading a number that has no item, whether 0 or past the end, gives an empty string.
    EXPECT_EQ(menu_->itemKey(99), "");
    EXPECT_EQ(menu_->caption(0), "");

    QAction *exitAction = menu_->action(exit_);
    ASSERT_NE(exitAction, nullptr);
    EXPECT_EQ(exitAction->objectName(), "mnuExit");
    EXPECT_EQ(exitAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_TRUE(menu_->action(openSep_)->isSeparator());
}

// The menu bar holds just the three top-level items, and File its four direct children. The items
// under Open belong to its own submenu. A refused item returns 0, which is never a valid number.
TEST_F(KeyedMenuTest, ItemsGoUnderTheirParentInTheOrderAdded)
{
    QToolBar *band = menu_->menuBarBand();
    EXPECT_EQ(band->objectName(), "MenuBar");
    ASSERT_NE(menu_->menuBar(), nullptr);
    EXPECT_EQ(menu_->menuBar()->actions(),
              QList<QAction *>({menu_->action(file_), menu_->action(edit_), menu_->action(view_)}));
    QMenu *fileMenu = menu_->action(file_)->menu();
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_EQ(fileMenu->actions(), QList<QAction *>({menu_->action(newItem_), menu_->action(open_),
                                                     menu_->action(saveAs_), menu_->action(exit_)}));
    // Nothing can hang below a separator or a missing item.
    EXPECT_EQ(menu_->addItem("x", {}, 0, openSep_, -1, false, true, "x1"), 0);
    EXPECT_EQ(menu_->addItem("x", {}, 0, 99, -1, false, true, "x2"), 0);
}

TEST_F(KeyedMenuTest, CheckMarksAndEnabledStatesReadBack)
{
    EXPECT_TRUE(menu_->isChecked(menuBar_));
    EXPECT_FALSE(menu_->isChecked(refresh_));
    EXPECT_FALSE(menu_->isEnabled(redo_));
    EXPECT_TRUE(menu_->isEnabled(undo_));

    // Each state is set to the opposite of how it started, then read from both the menu and the
    // QAction, so a value kept in only one of them would show.
    menu_->setChecked(menuBar_, false);
    menu_->setChecked(refresh_, true);
    menu_->setEnabled(redo_, true);
    menu_->setEnabled(undo_, false);
    EXPECT_FALSE(menu_->isChecked(menuBar_));
    EXPECT_FALSE(menu_->action(menuBar_)->isChecked());
    EXPECT_TRUE(menu_->isChecked(refresh_));
    EXPECT_TRUE(menu_->action(refresh_)->isChecked());
    EXPECT_TRUE(menu_->isEnabled(redo_));
    EXPECT_FALSE(menu_->action(undo_)->isEnabled());

    // Asking about an item that does not exist gives false.
    EXPECT_FALSE(menu_->isChecked(0));
    EXPECT_FALSE(menu_->isEnabled(99));
    menu_->setChecked(99, true);  // no such item: nothing happens
}

TEST_F(KeyedMenuTest, ChoosingAnItemRaisesClickAndLeavesTheCheckMarkToTheProgram)
{
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    // Triggering a checkable QAction flips its mark by itself. This one starts checked, so it
    // would end up unchecked unless the menu put the mark back. Changing it is up to whoever
    // receives the click.
    menu_->action(menuBar_)->trigger();
    menu_->action(refresh_)->trigger();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), menuBar_);
    EXPECT_EQ(clicks[1][0].toInt(), refresh_);
    EXPECT_TRUE(menu_->isChecked(menuBar_));
    EXPECT_TRUE(menu_->action(menuBar_)->isChecked());
    EXPECT_FALSE(menu_->action(refresh_)->isChecked());
}

TEST_F(KeyedMenuTest, SeparatorsAndSubmenuTitlesNeverRaiseClick)
{
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    // Actions are triggered directly, since a user could hardly choose a separator or a title. The
    // menu has to filter them out itself.
    for (int index : {openSep_, open_, file_, view_})
        menu_->action(index)->trigger();
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(KeyedMenuTest, RemovingAnItemTakesItsChildrenAndKeepsOtherNumbers)
{
    QAction *openFileAction = menu_->action(openFile_);
    // The pointer and the spy are taken before the removal. The signal is expected without running
    // the event loop, so the action must be deleted at once and not merely scheduled for deletion.
    QSignalSpy gone(openFileAction, &QObject::destroyed);
    EXPECT_TRUE(menu_->removeItem("mnuOpen"));
    EXPECT_EQ(gone.size(), 1);
    EXPECT_LE(menu_->indexForKey("mnuOpen"), 0);
    EXPECT_LE(menu_->indexForKey("mnuOpenFile"), 0);
    EXPECT_LE(menu_->indexForKey("mnuOpenSep1"), 0);
    // The removed item's number stays empty and the later ones do not move up, so numbers held by
    // callers remain good.
    EXPECT_EQ(menu_->itemKey(open_), "");
    EXPECT_EQ(menu_->indexForKey("mnuSaveAs"), saveAs_);
    // New, Save As and Exit are left of the four entries.
    EXPECT_EQ(menu_->action(file_)->menu()->actions().size(), 3);
    EXPECT_FALSE(menu_->removeItem("mnuOpen"));

    // Recent files are removed and added again under the same keys.
    const int again = menu_->addItem("&1 tree.zkr", {}, 0, file_, -1, false, true, "mnuMRU.1");
    // A new item gets a number above the last one and does not fill the gap left by Open, so an
    // old number cannot come to mean another item.
    EXPECT_GT(again, menuBar_);
    EXPECT_TRUE(menu_->removeItem("mnuMRU.1"));
    const int third = menu_->addItem("&1 other.zkr", {}, 0, file_, -1, false, true, "mnuMRU.1");
    // The key can be used again after the removal and leads to the newest item, not to the removed
    // one.
    EXPECT_EQ(menu_->indexForKey("mnuMRU.1"), third);
    EXPECT_EQ(menu_->caption(third), "&1 other.zkr");
}

TEST_F(KeyedMenuTest, ShortcutsWinOverTheTextBoxOwnKeys)
{
    showWithFocusInTextBox();
    // Ctrl+X, Ctrl+A and Ctrl+Z are also editing keys of a line edit, so the menu has to win a
    // real conflict. Ctrl+O belongs to an item inside a submenu that was never opened.
    const struct { Qt::Key key; int item; } cases[] = {
        {Qt::Key_X, exit_}, {Qt::Key_A, saveAs_}, {Qt::Key_Z, undo_}, {Qt::Key_N, newItem_},
        {Qt::Key_O, openFile_},
    };
    for (const auto &c : cases) {
        // A new spy for each key keeps the expected count at one.
        QSignalSpy clicks(menu_, &KeyedMenu::clicked);
        QTest::keyClick(edit_box_, c.key, Qt::ControlModifier);
        ASSERT_EQ(clicks.size(), 1) << "Ctrl+" << char(c.key);
        EXPECT_EQ(clicks[0][0].toInt(), c.item);
    }
    EXPECT_EQ(edit_box_->text(), "caption");  // nothing was cut or undone
}

TEST_F(KeyedMenuTest, KeysLeftToTextBoxesEditTheFocusedBox)
{
    showWithFocusInTextBox();
    menu_->leaveToTextBoxes({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_A)});
    // The helper selected the text, so it is deselected first to let Ctrl+A show its effect. That
    // selection is then what Ctrl+X cuts, so the order of the two keys matters.
    edit_box_->deselect();
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    QTest::keyClick(edit_box_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit_box_->selectedText(), "caption");
    QTest::keyClick(edit_box_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit_box_->text(), "");
    EXPECT_EQ(clicks.size(), 0);
    // Ctrl+Z was not in the list of keys given away and still reaches Undo.
    QTest::keyClick(edit_box_, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(clicks.size(), 1) << "a key not left to text boxes stays the menu's";
    EXPECT_EQ(clicks[0][0].toInt(), undo_);
}

TEST_F(KeyedMenuTest, ShortcutsActWhileTheMenuBarBandIsHidden)
{
    showWithFocusInTextBox();
    // Qt does not fire the shortcut of an action that sits only in a hidden menu bar, so the
    // actions must be reachable some other way for this to hold.
    menu_->menuBarBand()->hide();
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    QTest::keyClick(edit_box_, Qt::Key_F5);
    QTest::keyClick(edit_box_, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), refresh_);
    EXPECT_EQ(clicks[1][0].toInt(), exit_);
}

TEST_F(KeyedMenuTest, DisabledItemsLeaveTheirKeysToTheTextBox)
{
    showWithFocusInTextBox();
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    QTest::keyClick(edit_box_, Qt::Key_Y, Qt::ControlModifier);  // Redo starts disabled
    // A disabled item gives up its key, so the box receives Ctrl+X and cuts the text the helper
    // selected, without a click.
    menu_->setEnabled(exit_, false);
    QTest::keyClick(edit_box_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(edit_box_->text(), "");  // the text box cut its selection itself
}

TEST_F(KeyedMenuTest, MouseChoiceOnTheMenuBarRaisesClick)
{
    showWithFocusInTextBox();
    QSignalSpy clicks(menu_, &KeyedMenu::clicked);
    QMenuBar *bar = menu_->menuBar();
    // Action rectangles are in the coordinates of the bar or menu that holds them, so each click
    // is sent to that same widget.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu_->action(view_)).center());
    QMenu *viewMenu = menu_->action(view_)->menu();
    // The submenu has to be open before its entry is clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewMenu->isVisible(); }));
    QTest::mouseClick(viewMenu, Qt::LeftButton, {}, viewMenu->actionGeometry(menu_->action(refresh_)).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), refresh_);
}

TEST(KeyedMenuPopupTest, PopupReturnsTheChosenIndexOrNothingWhenDismissed)
{
    QMainWindow window;
    window.show();
    KeyedMenu menu;
    menu.attach(&window);
    menu.addItem("&Add Node", {}, 0, 0, 4, false, true, "AddNode");
    const int remove = menu.addItem("&Remove Node", {}, 0, 0, 5, false, true, "RemoveNode");
    menu.addItem("-", {}, 0, 0, -1, false, true, "Sep");
    menu.addItem("Probability: 1/2", {}, 0, 0, -1, false, false, "Probability");
    QSignalSpy clicks(&menu, &KeyedMenu::clicked);

    // popup does not return until the menu closes, so the keys must be scheduled beforehand and
    // sent from within its event loop. The inner lambda copies act because the outer one has
    // returned by then. If no popup appears, nothing is sent.
    auto whenPopupShows = [](std::function<void(QWidget *)> act) {
        QTimer::singleShot(0, [act] {
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                return;
            if (QWidget *popup = QApplication::activePopupWidget())
                act(popup);
        });
    };
    // The first Down highlights Add Node, the second Remove Node, and Return chooses it.
    whenPopupShows([](QWidget *popup) {
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(menu.popup(QPoint(10, 10)), remove);
    EXPECT_EQ(menu.itemKey(remove), "RemoveNode");

    whenPopupShows([](QWidget *popup) { QTest::keyClick(popup, Qt::Key_Escape); });
    // Dismissing the popup gives 0 or less, like a failed key lookup, so a choice is recognised by
    // a positive number.
    EXPECT_LE(menu.popup(QPoint(10, 10)), 0);
    EXPECT_EQ(clicks.size(), 0);  // a popup answers by its result only
}

TEST(KeyedMenuLifetimeTest, MenuOutlivingItsWindowStaysUsable)
{
    // Declared outside the block so that the window is destroyed first, together with the band it
    // took over.
    KeyedMenu menu;
    {
        QMainWindow window;
        menu.attach(&window);
        menu.addItem("&File", {}, 0, 0, -1, false, true, "mnuDiagram");
        // The parent is given as 1, the number of the File item just added.
        menu.addItem("E&xit\tCtrl+X", {}, 0, 1, -1, false, true, "mnuExit");
        window.addToolBar(menu.menuBarBand());
    }
    // The owner and the menu bar read as null once the window has gone, instead of pointing to
    // deleted objects. The items themselves, with their keys and numbers, can still be found and
    // removed with their children.
    EXPECT_EQ(menu.owner(), nullptr);
    EXPECT_EQ(menu.menuBar(), nullptr);
    EXPECT_EQ(menu.indexForKey("mnuExit"), 2);
    EXPECT_TRUE(menu.removeItem("mnuDiagram"));
    EXPECT_LE(menu.indexForKey("mnuExit"), 0);
}

TEST(ImageStripTest, StripIsCutIntoIconsWithTheTopLeftColourSeeThrough)
{
    // 785 pixels hold 49 whole icons of 16, which take up 784. The one column left over must not
    // produce another icon.
    QPixmap strip(785, 16);
    strip.fill(Qt::magenta);
    {
        QPainter painter(&strip);
        // Icon 6 starts at x = 96, so the blue square covers 4 to 11 both ways within it. Its
        // corner stays magenta, the colour of the strip's top left pixel, and turns transparent,
        // while (8, 8) stays blue.
        painter.fillRect(16 * 6 + 4, 4, 8, 8, Qt::blue);  // something to see in icon 6
    }
    const QList<QIcon> icons = iconsFromStrip(strip);
    ASSERT_EQ(icons.size(), 49);
    const QImage icon6 = icons[6].pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(icon6.pixel(0, 0)), 0);
    EXPECT_EQ(icon6.pixelColor(8, 8), QColor(Qt::blue));

    KeyedMenu menu;
    const int copy = menu.addItem("&Copy to Clipboard\tF4", {}, 0, 0, 6, false, true, "mnuCopy");
    const int plain = menu.addItem("&About...", {}, 0, 0, -1, false, true, "mnuAbout");
    // The items come before the icons, so setImageList has to update actions that already exist.
    // The item with icon number 6 gets its picture then, and the one with -1 stays without.
    EXPECT_TRUE(menu.action(copy)->icon().isNull());
    menu.setImageList(icons);
    EXPECT_FALSE(menu.action(copy)->icon().isNull());
    EXPECT_TRUE(menu.action(plain)->icon().isNull());
    EXPECT_EQ(menu.action(copy)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

}  // namespace
}  // namespace zkr
