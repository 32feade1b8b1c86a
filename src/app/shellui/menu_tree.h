#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace zkr {

class KeyedMenu;

// One row of the main window's menu tree. A null parentKey puts the item on the menu bar;
// the caption "-" makes a separator; a shortcut follows the caption after a tab.
struct MenuTreeRow {
    const char *parentKey;
    const char *caption;
    const char *key;
    int icon;  // slot of the icon strip, -1 for none
    bool checked;
    bool enabled;
};

// The rows in the order they are added. "mnuDiagramSep2" comes after the Edit menu but belongs
// to File, so it ends up below Exit.
std::span<const MenuTreeRow> menuTreeRows();

// A caption of the tree in the user's language; the shortcut after the tab stays as it is.
QString translatedMenuCaption(const char *caption);

// Adds the whole tree to the menu. The check mark of "mnuAssoc" is whether .zkr files are
// associated with the program. Returns false when an item could not be added.
bool buildMenuTree(KeyedMenu &menu, bool associationInPlace);

// The names of the example files among a folder's entries, in the order given: those ending
// in ".zkr" exactly (letter case counts).
QStringList exampleFileNames(const QStringList &entries);

// The names the menus show for example files: without ".zkr", sorted by name as a reader
// expects (letter case aside, numbers by value).
QStringList exampleNames(const QStringList &fileNames);

// An example's menu caption ("&" doubled, so that it shows) and, back from the caption, the
// example's file name.
QString exampleCaption(const QString &name);
QString exampleFileName(const QString &caption);

// The names of the plain files of a folder in the order the file system lists them.
QStringList folderFilesUnsorted(const QString &folder);

// Fills Help > Examples and File > Open > From Example with one item per example file of the
// folder, by name, keyed "mnuExamples." + n and "mnuOpenExamples." + n from 1, and enables each
// list when it has at least one. Earlier example items are removed first. Returns the number of
// examples listed; a missing folder lists none.
int fillExamplesMenu(KeyedMenu &menu, const QString &examplesFolder);

// "Contents" is available only while the help file exists.
void applyHelpFileState(KeyedMenu &menu, const QString &helpFile);

}  // namespace zkr
