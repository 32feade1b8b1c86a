/*
 * Checks the menus that buildMenuTree puts into a KeyedMenu: the order of the items, their
 * shortcuts, start states and icons, and the example and help entries that depend on files. Tests
 * find items by key, through indexForKey, and then look at the item or at its QAction. Two later
 * tests use real widgets, because whether a key press reaches a menu command or the text box
 * depends on the focus and on Qt's handling of shortcuts. That is why the same shortcuts are
 * checked both as data and by sending key events.
 */
#include "app/shellui/menu_tree.h"

#include "app/shellui/icon_strip.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace zkr;

namespace {

// The keys of a menu's items as they show, top to bottom.
QStringList shownKeys(KeyedMenu &menu, const QString &parentKey)
{
    // Stays empty for an unknown key and for an item without a submenu, so an empty result alone
    // doesn't show that the submenu exists.
    QStringList keys;
    QAction *parent = menu.action(menu.indexForKey(parentKey));
    if (!parent || !parent->menu())
        return keys;
    // The object name of an action carries the item's key, so this reads what Qt would show and
    // not KeyedMenu's own records.
    for (QAction *a : parent->menu()->actions())
        keys << a->objectName();
    return keys;
}

QAction *actionOf(KeyedMenu &menu, const char *key)
{
    return menu.action(menu.indexForKey(QString::fromLatin1(key)));
}

// Builds a fresh tree for each test, without the file association. A fatal failure in SetUp keeps
// the test body from running on a half-built menu.
class MenuTree : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(buildMenuTree(menu, false)); }
    KeyedMenu menu;
};

TEST_F(MenuTree, MenusHoldTheirItemsInOrder)
{
    // Separators have keys as well and are listed in their places, so moving one fails the test
    // just as moving a command does.
    EXPECT_EQ(shownKeys(menu, "mnuDiagram"),
              QStringList({"mnuNew", "mnuNewFromExperiment", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuExport", "mnuExportWorksheetAndKey", "mnuVersion", "mnuExportOutcomes", "mnuPrint",
                           "mnuPrintPreview",
                           "mnuDiagramSep1", "mnuAssoc", "mnuDiagramSep3", "mnuExit", "mnuDiagramSep2"}));
    EXPECT_EQ(shownKeys(menu, "mnuOpen"), QStringList({"mnuOpenFile", "mnuOpenExamples", "mnuOpenSep1"}));
    EXPECT_EQ(shownKeys(menu, "mnuEdit"),
              QStringList({"mnuUndo", "mnuRedo", "mnuCopy", "mnuEditSep1", "mnuCaptions",
                           "mnuProbabilities", "mnuRTL", "mnuFitSize", "mnuFillComplements", "mnuReverseTree", "mnuLeaveBlank", "mnuBlankRules", "mnuGrowToFit", "mnuEditSep2", "mnuNodeMenu",
                           "mnuAddNode", "mnuRemoveNode", "mnuAddBranch", "mnuCopyBranch", "mnuPasteBranch",
                           "mnuRepeatChildren", "mnuDiagramSize"}));
    EXPECT_EQ(shownKeys(menu, "mnuVersion"), QStringList({"mnuVersionKey", "mnuVersionWorksheet", "mnuVersionEmpty",
                                                          "mnuVersionEmptyCaptions", "mnuVersionSep1", "mnuGapLines"}));
    EXPECT_EQ(shownKeys(menu, "mnuDiagramSize"),
              QStringList({"mnuSizeWider", "mnuSizeNarrower", "mnuSizeTaller", "mnuSizeShorter"}));
    EXPECT_EQ(shownKeys(menu, "mnuCaptions"),
              QStringList({"mnuCaptionsHide", "mnuCaptionsBorder", "mnuCaptionsSep1",
                           "mnuCaptionsFont", "mnuCaptionsColour"}));
    EXPECT_EQ(shownKeys(menu, "mnuView"),
              QStringList({"mnuRefresh", "mnuViewPrint", "mnuViewSepZoom", "mnuZoomIn", "mnuZoomOut",
                           "mnuZoomActual", "mnuZoomFit", "mnuViewSep1", "mnuViewMenuBar",
                           "mnuViewToolBar", "mnuViewStatusBar", "mnuViewGuidelines", "mnuViewOutcomes",
                           "mnuViewQuestions", "mnuTwoWayTable", "mnuViewPathEnds", "mnuShowFractions", "mnuShowDecimals", "mnuViewSepCounts", "mnuViewCounts", "mnuCountsN", "mnuSmallestWholeN", "mnuTypeCounts", "mnuViewSep2",
                           "mnuViewGetStart"}));
    EXPECT_EQ(shownKeys(menu, "mnuHelp"),
              QStringList({"mnuContents", "mnuExamples", "mnuHelpSep1", "mnuWebsite", "mnuAbout"}));

    QStringList bar;
    // Item indexes start at 1 and run without gaps, so the first invalid one ends the loop. Parent
    // 0 means that the item sits on the menu bar itself.
    for (int i = 1; menu.isValidIndex(i); ++i)
        if (menu.itemParent(i) == 0)
            bar << menu.itemKey(i);
    EXPECT_EQ(bar, QStringList({"mnuDiagram", "mnuEdit", "mnuView", "mnuHelp"}));
}

TEST_F(MenuTree, ShortcutsAreTheFixedOnes)
{
    // The complete list of items with a shortcut. A new shortcut in the tree needs a row here, or
    // the count below no longer agrees.
    const struct {
        const char *key;
        QKeySequence shortcut;
    } cases[] = {
        {"mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N)},  {"mnuOpenFile", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S)}, {"mnuSaveAs", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuExport", QKeySequence(Qt::CTRL | Qt::Key_T)}, {"mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_X)}, {"mnuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuRedo", QKeySequence(Qt::CTRL | Qt::Key_Y)}, {"mnuCopy", QKeySequence(Qt::Key_F4)},
        {"mnuRefresh", QKeySequence(Qt::Key_F5)},        {"mnuViewMenuBar", QKeySequence(Qt::Key_F6)},
        {"mnuViewToolBar", QKeySequence(Qt::Key_F7)},    {"mnuViewStatusBar", QKeySequence(Qt::Key_F8)},
        {"mnuViewGuidelines", QKeySequence(Qt::Key_F9)}, {"mnuViewPathEnds", QKeySequence(Qt::Key_F10)}, {"mnuContents", QKeySequence(Qt::Key_F1)},
        // The keyboard's tree edits.
        {"mnuNodeMenu", QKeySequence(Qt::SHIFT | Qt::Key_F10)}, {"mnuAddNode", QKeySequence(Qt::ALT | Qt::Key_Insert)},
        {"mnuRemoveNode", QKeySequence(Qt::ALT | Qt::Key_Delete)}, {"mnuLeaveBlank", QKeySequence(Qt::CTRL | Qt::Key_B)}, {"mnuAddBranch", QKeySequence(Qt::ALT | Qt::Key_Home)},
        {"mnuSizeWider", QKeySequence(Qt::ALT | Qt::Key_Right)}, {"mnuSizeNarrower", QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"mnuSizeTaller", QKeySequence(Qt::ALT | Qt::Key_Down)}, {"mnuSizeShorter", QKeySequence(Qt::ALT | Qt::Key_Up)},
        // The branch commands: Ctrl+C and Ctrl+V stay the text boxes' own.
        {"mnuCopyBranch", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"mnuPasteBranch", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        {"mnuRepeatChildren", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        // The zoom; Zoom In also takes Ctrl+= (below).
        {"mnuZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"mnuZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"mnuZoomActual", QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    int withShortcut = 0;
    // Counts the items that have a shortcut, whatever their key. Without this, a shortcut on an
    // item that the table doesn't name would go unnoticed.
    for (int i = 1; menu.isValidIndex(i); ++i)
        withShortcut += menu.action(i)->shortcut().isEmpty() ? 0 : 1;
    EXPECT_EQ(withShortcut, int(std::size(cases))) << "no item has a shortcut of its own";
    for (const auto &c : cases) {
        ASSERT_NE(actionOf(menu, c.key), nullptr) << c.key;
        EXPECT_EQ(actionOf(menu, c.key)->shortcut(), c.shortcut) << c.key;
    }
    // shortcut() gives the first sequence alone, so the second one for Zoom In has to be checked
    // through the full list.
    EXPECT_EQ(actionOf(menu, "mnuZoomIn")->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    // The caption holds the access key mark and, after a tab, the shortcut as text. That text is
    // separate from the action's own shortcut, so both have to be changed together.
    EXPECT_EQ(menu.caption(menu.indexForKey("mnuSaveAs")), QStringLiteral("Save &As...\tCtrl+A"));
    EXPECT_EQ(menu.caption(menu.indexForKey("mnuViewGetStart")), QStringLiteral("'&Getting Started' on launch"));
}

// Every key reaches one command only, and none is one a text box keeps for its own editing:
// the zoom keys work while the caret is in a label.
TEST_F(MenuTree, NoKeyIsTakenTwiceNorATextBoxKey)
{
    // Remembers which item took each key sequence first, so that a clash can name both items.
    QHash<QKeySequence, QString> owner;
    // Goes through all sequences of an item, since a clash on a second one, such as Ctrl+= for
    // Zoom In, is as bad as one on the first.
    for (int i = 1; menu.isValidIndex(i); ++i)
        for (const QKeySequence &keys : menu.action(i)->shortcuts()) {
            EXPECT_FALSE(owner.contains(keys)) << keys.toString().toStdString() << " of " << menu.itemKey(i).toStdString()
                                               << " and " << owner.value(keys).toStdString();
            owner.insert(keys, menu.itemKey(i));
        }
    // Standard keys have different bindings on different platforms, so the test asks Qt for them
    // instead of listing the keys itself.
    const QKeySequence::StandardKey textBoxKeys[] = {
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
        QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::DeleteCompleteLine};
    // Limited to the zoom items: others, such as Save As with Ctrl+A, share a text box key on
    // purpose and give way to the box while it has the focus.
    for (const char *key : {"mnuZoomIn", "mnuZoomOut", "mnuZoomActual"})
        for (const QKeySequence &keys : actionOf(menu, key)->shortcuts())
            for (const QKeySequence::StandardKey standard : textBoxKeys)
                EXPECT_FALSE(QKeySequence::keyBindings(standard).contains(keys)) << key;
}

TEST_F(MenuTree, StartStatesAndIcons)
{
    // These start disabled because there is nothing yet to undo, redo or list.
    for (const char *key : {"mnuUndo", "mnuRedo", "mnuExamples"})
        EXPECT_FALSE(menu.isEnabled(menu.indexForKey(key))) << key;
    for (const char *key : {"mnuNew", "mnuContents", "mnuSave", "mnuViewPrint"})
        EXPECT_TRUE(menu.isEnabled(menu.indexForKey(key))) << key;

    QStringList checked;
    // Collects all checked items rather than testing the expected ones, so an item that is checked
    // by mistake shows up too. The list follows the item indexes.
    for (int i = 1; menu.isValidIndex(i); ++i)
        if (menu.isChecked(i))
            checked << menu.itemKey(i);
    EXPECT_EQ(checked, QStringList({"mnuVersionKey", "mnuCaptionsHide", "mnuProbabilitiesHide", "mnuGrowToFit", "mnuViewMenuBar",
                                    "mnuViewToolBar", "mnuViewStatusBar", "mnuShowFractions"}));

    QStringList withIcon;
    // A negative icon number means that the item has none. Key and number are joined, as in
    // mnuNew=11, so one comparison covers both.
    for (int i = 1; menu.isValidIndex(i); ++i)
        if (menu.itemIcon(i) >= 0)
            withIcon << menu.itemKey(i) + u'=' + QString::number(menu.itemIcon(i));
    EXPECT_EQ(withIcon, QStringList({"mnuNew=11", "mnuOpen=12", "mnuSave=13", "mnuExport=41", "mnuPrint=19",
                                     "mnuUndo=8", "mnuRedo=9", "mnuCopy=6", "mnuCaptionsFont=47",
                                     "mnuCaptionsColour=48", "mnuProbabilitiesFont=47",
                                     "mnuProbabilitiesColour=48", "mnuRefresh=31", "mnuContents=16",
                                     "mnuExamples=43"}));
}

TEST(MenuTreeAssociation, CheckMarkFollowsTheAssociation)
{
    KeyedMenu associated;
    // The second argument says whether the file association exists, and it decides the check mark
    // of mnuAssoc.
    buildMenuTree(associated, true);
    EXPECT_TRUE(associated.isChecked(associated.indexForKey("mnuAssoc")));
    KeyedMenu plain;
    buildMenuTree(plain, false);
    EXPECT_FALSE(plain.isChecked(plain.indexForKey("mnuAssoc")));
}

TEST(ExampleFileNames, KeepsTheListedOrderAndOnlyExactZkrNames)
{
    // B stays ahead of A because this function filters and doesn't sort. The extension must be the
    // last one and in lower case, which drops C.ZKR, E.Zkr and D.zkr.bak, while a space in the
    // name does no harm.
    EXPECT_EQ(exampleFileNames({"B.zkr", "A.zkr", "C.ZKR", "notes.txt", "D.zkr.bak", "E.Zkr", "a b.zkr"}),
              QStringList({"B.zkr", "A.zkr", "a b.zkr"}));
    EXPECT_TRUE(exampleFileNames({}).isEmpty());
}

// Adds an empty temporary folder to the built menu; Qt removes it together with the fixture.
class ExamplesMenu : public MenuTree {
protected:
    // Creates an empty file, which is enough because these tests depend on names and not on
    // contents. A failed ASSERT in here leaves this helper but not the test that called it.
    void touch(const QString &name) const
    {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir folder;
};

TEST(ExampleNames, AreSortedByNameWithoutTheExtension)
{
    // Sorting ignores case, so b comes between A and Coin, and compares digits as numbers, so 2
    // comes before 10. Die 2 and Die 02b are equal up to the number, and the shorter one goes
    // first.
    EXPECT_EQ(exampleNames({"b.zkr", "Die 10.zkr", "A.zkr", "Die 2.zkr", "Coin.zkr", "Die 02b.zkr", "Die.zkr"}),
              QStringList({"A", "b", "Coin", "Die", "Die 2", "Die 02b", "Die 10"}));
    EXPECT_TRUE(exampleNames({}).isEmpty());
    // A caption shows "&" as itself and leads back to the file.
    EXPECT_EQ(exampleCaption("Salt & pepper"), "Salt && pepper");
    // The way back halves the doubled ampersand and adds the extension, so a caption is enough to
    // find the file again.
    EXPECT_EQ(exampleFileName(exampleCaption("Salt & pepper")), "Salt & pepper.zkr");
}

TEST_F(ExamplesMenu, ListsTheFolderByNameUnderHelpAndUnderOpen)
{
    // Four of the six names count: the upper-case extension and the text file are left out.
    for (const char *name : {"B.zkr", "A.zkr", "Die.zkr", "coin.zkr", "Upper.ZKR", "readme.txt"})
        touch(QString::fromLatin1(name));
    // A folder whose name fits must not be offered as an example, so the count below stays at 4.
    QDir(folder.path()).mkdir("Folder.zkr");

    EXPECT_EQ(fillExamplesMenu(menu, folder.path()), 4);
    // The same examples appear in two submenus, each with keys built from its own name.
    for (const QString list : {"mnuExamples", "mnuOpenExamples"}) {
        SCOPED_TRACE(list.toStdString());
        QStringList keys;
        QStringList captions;
        for (int n = 1; n <= 4; ++n) {
            // The number in the key is the place in the sorted list, starting at 1: mnuExamples.3
            // is coin.
            keys << list + "." + QString::number(n);
            captions << menu.caption(menu.indexForKey(keys.back()));
        }
        EXPECT_EQ(shownKeys(menu, list.toLatin1().constData()), keys);
        EXPECT_EQ(captions, QStringList({"A", "B", "coin", "Die"}));
        // mnuExamples starts out disabled, so filling the list has to enable it.
        EXPECT_TRUE(menu.isEnabled(menu.indexForKey(list)));
    }

    // Filling again replaces the items instead of adding a second set.
    EXPECT_EQ(fillExamplesMenu(menu, folder.path()), 4);
    EXPECT_EQ(shownKeys(menu, "mnuExamples").size(), 4);
    EXPECT_EQ(shownKeys(menu, "mnuOpenExamples").size(), 4);
}

TEST_F(ExamplesMenu, StaysDisabledWithoutExamples)
{
    touch("Only.ZKR");
    // The folder holds one file, but its extension is in the wrong case, so the submenu has
    // nothing to show.
    EXPECT_EQ(fillExamplesMenu(menu, folder.path()), 0);
    EXPECT_FALSE(menu.isEnabled(menu.indexForKey("mnuExamples")));
    // A folder that doesn't exist counts as one without examples and is no error.
    EXPECT_EQ(fillExamplesMenu(menu, folder.filePath("missing")), 0);
    for (const char *list : {"mnuExamples", "mnuOpenExamples"}) {
        EXPECT_FALSE(menu.isEnabled(menu.indexForKey(list))) << list;
        EXPECT_TRUE(shownKeys(menu, list).isEmpty()) << list;
    }
}

TEST_F(ExamplesMenu, ContentsNeedsTheHelpFile)
{
    const QString help = folder.filePath("zkrhelp.html");
    // The tree is built with Contents enabled, so it is this call that turns it off while the file
    // is missing.
    applyHelpFileState(menu, help);
    EXPECT_FALSE(menu.isEnabled(menu.indexForKey("mnuContents")));
    touch("zkrhelp.html");
    // The state is worked out anew on each call, so a help file that turns up later enables the
    // item again.
    applyHelpFileState(menu, help);
    EXPECT_TRUE(menu.isEnabled(menu.indexForKey("mnuContents")));
    applyHelpFileState(menu, folder.path());  // a folder is no help file
    EXPECT_FALSE(menu.isEnabled(menu.indexForKey("mnuContents")));
}

}  // namespace

namespace {

// In a caption editor the text box keeps Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A; the tree's other
// shortcuts beat it, also with the menu bar band hidden; away from a text box Ctrl+X and Ctrl+A
// are Exit and Save As, and the menus show them.
TEST(MenuTreeShortcuts, LeaveTheTextBoxKeysToACaptionEditorAndWinOtherwise)
{
    QWidget window;
    auto *editor = new QLineEdit(&window);
    // Gives the focus a place outside any text box for the second half of the test.
    auto *elsewhere = new QPushButton(QStringLiteral("canvas"), &window);
    KeyedMenu menu(&window);
    // The menu is attached to the window so that its shortcuts can fire while one of the window's
    // widgets has the focus.
    menu.attach(&window);
    buildMenuTree(menu, false);
    QToolBar *band = menu.menuBarBand();
    band->setParent(&window);
    // Qt doesn't fire the shortcuts of an action whose widgets are all hidden, so hiding the band
    // checks that the actions can be reached in another way.
    band->hide();
    window.show();
    QApplication::setActiveWindow(&window);
    // Shortcuts and focus need an active window. Without one the key presses below would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    editor->setText("Heads");
    editor->selectAll();

    // Records each menu command with its item index as the first argument, so no command has to
    // run for real.
    QSignalSpy clicks(&menu, &KeyedMenu::clicked);
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "") << "Ctrl+X cut";
    EXPECT_EQ(QApplication::clipboard()->text(), "Heads");
    // The cut has emptied the box, so pasting twice gives HeadsHeads. A single paste would look
    // just like the text before the cut.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "HeadsHeads") << "Ctrl+V pasted";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->selectedText(), "HeadsHeads") << "Ctrl+A selected all";
    // Cleared first, so that the text found afterwards can come from the copy alone. The selection
    // made by Ctrl+A is still in place.
    QApplication::clipboard()->clear();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "HeadsHeads") << "Ctrl+C copied";
    // One check for all five key presses: neither Exit nor Save As ran along with the editing.
    EXPECT_EQ(clicks.size(), 0) << "no menu command ran";

    // Keys that must reach the menu even though the caret is in the editor. F6 has no modifier, so
    // it is turned into a key combination explicitly.
    const struct {
        QKeyCombination keys;
        const char *key;
    } cases[] = {
        {Qt::CTRL | Qt::Key_Z, "mnuUndo"}, {Qt::CTRL | Qt::Key_Y, "mnuRedo"},
        {Qt::CTRL | Qt::Key_S, "mnuSave"}, {QKeyCombination(Qt::Key_F6), "mnuViewMenuBar"},
    };
    // Undo and Redo start disabled; enabled, their keys belong to the menu too.
    menu.setEnabled(menu.indexForKey("mnuUndo"), true);
    // A disabled action doesn't take its shortcut, and the editor would then get the key.
    menu.setEnabled(menu.indexForKey("mnuRedo"), true);
    for (const auto &c : cases) {
        clicks.clear();
        QTest::keyClick(editor, c.keys.key(), c.keys.keyboardModifiers());
        // Exactly one click: none means that the editor kept the key, and two would run the
        // command twice. The ASSERT also guards the access to the first entry below.
        ASSERT_EQ(clicks.size(), 1) << c.key;
        EXPECT_EQ(menu.itemKey(clicks[0][0].toInt()), c.key);
    }
    // The line edit has an undo of its own, so unchanged text shows that the key went to the menu
    // alone.
    EXPECT_EQ(editor->text(), "HeadsHeads") << "Ctrl+Z did not undo the typing";

    // From here on no text box has the focus, and the same Ctrl+X and Ctrl+A must now run the menu
    // commands.
    elsewhere->setFocus();
    for (const auto &c : {std::pair{Qt::Key_X, "mnuExit"}, std::pair{Qt::Key_A, "mnuSaveAs"}}) {
        clicks.clear();
        QTest::keyClick(elsewhere, c.first, Qt::ControlModifier);
        ASSERT_EQ(clicks.size(), 1) << c.second;
        EXPECT_EQ(menu.itemKey(clicks[0][0].toInt()), c.second);
    }
    // Giving way to the editor must not remove the shortcut from the action, as the menu shows it
    // from there.
    EXPECT_EQ(actionOf(menu, "mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(actionOf(menu, "mnuSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

}  // namespace

// The keys of the keyboard's tree edits: none is taken by another command or by Qt's text
// boxes (which would keep the key while a caption is being typed).
TEST(MenuTreeKeyboard, TreeEditKeysCollideWithNothing)
{
    QMainWindow window;
    KeyedMenu menu;
    menu.attach(&window);
    ASSERT_TRUE(buildMenuTree(menu, false));
    // Uses the text of the shortcut as the hash key, which also goes straight into the failure
    // message.
    QHash<QString, QString> owner;  // shortcut -> key
    // Walks the table that describes the tree, not the finished menu, so a row that produced no
    // item is noticed by the ASSERT below.
    for (const MenuTreeRow &row : menuTreeRows()) {
        QAction *action = actionOf(menu, row.key);
        ASSERT_NE(action, nullptr) << row.key;
        for (const QKeySequence &shortcut : action->shortcuts()) {
            EXPECT_FALSE(owner.contains(shortcut.toString())) << shortcut.toString().toStdString() << " of "
                                                                << row.key << " and " << owner[shortcut.toString()].toStdString();
            owner[shortcut.toString()] = QString::fromLatin1(row.key);
        }
    }
    // The node menu has the keyboard's Menu key besides Shift+F10, and the loop below tests both.
    EXPECT_TRUE(actionOf(menu, "mnuNodeMenu")->shortcuts().contains(QKeySequence(Qt::Key_Menu)));

    // Needs no window and no focus, because the events are sent to it directly.
    QLineEdit box;
    box.setText(QStringLiteral("Heads"));
    for (const char *key : {"mnuNodeMenu", "mnuAddNode", "mnuRemoveNode", "mnuAddBranch", "mnuSizeWider",
                            "mnuSizeNarrower", "mnuSizeTaller", "mnuSizeShorter", "mnuCopyBranch", "mnuPasteBranch",
                            "mnuRepeatChildren"}) {
        const QList<QKeySequence> shortcuts = actionOf(menu, key)->shortcuts();
        // With an empty list the inner loop would check nothing and the test would pass without
        // proof.
        ASSERT_FALSE(shortcuts.isEmpty()) << key;
        for (const QKeySequence &shortcut : shortcuts) {
            // Before a shortcut fires, Qt sends this event to the widget with the focus; a widget
            // that accepts it keeps the key for itself. These shortcuts are single key presses, so
            // the first combination is the whole of each.
            QKeyEvent override(QEvent::ShortcutOverride, shortcut[0].key(), shortcut[0].keyboardModifiers());
            // A new event counts as accepted, so the flag is cleared first. If it is set after
            // sendEvent, which returns once the box has handled the event, the box has claimed the
            // key.
            override.ignore();
            QApplication::sendEvent(&box, &override);
            EXPECT_FALSE(override.isAccepted()) << key << " " << shortcut.toString().toStdString();
        }
    }
}
