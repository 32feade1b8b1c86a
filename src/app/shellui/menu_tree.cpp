/*
 * Builds the program's menus from one constant table and fills the parts that depend on files on
 * disk. buildMenuTree() walks the table in order and must run first, because the later functions
 * find their items by key. fillExamplesMenu() then lists a folder's example files under two
 * submenus: file names are filtered, stripped of their ending, sorted and escaped into captions,
 * and it can be run again to refresh the lists. When an example is clicked, its caption is all
 * that is handed on, so exampleFileName() has to undo exactly what exampleNames() and
 * exampleCaption() did.
 */
#include "app/shellui/menu_tree.h"

#include "app/shellui/icon_strip.h"
#include "controls/menu/keyed_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace zkr {

namespace {

using S = IconStrip::Slot;
// Short names for the last two columns of the table, checked and enabled, to keep its rows
// readable.
constexpr bool on = true;
constexpr bool off = false;

// parent, caption, key, icon, checked, enabled
constexpr std::array rows = std::to_array<MenuTreeRow>({
    {nullptr, QT_TRANSLATE_NOOP("zkr::MenuTree", "&File"), "mnuDiagram", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "&New\tCtrl+N"), "mnuNew", S::New, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "New from &Experiment..."), "mnuNewFromExperiment", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Open"), "mnuOpen", S::Open, off, on},
    {"mnuOpen", QT_TRANSLATE_NOOP("zkr::MenuTree", "&From File...\tCtrl+O"), "mnuOpenFile", -1, off, on},
    {"mnuOpen", QT_TRANSLATE_NOOP("zkr::MenuTree", "From &Example"), "mnuOpenExamples", -1, off, off},
    {"mnuOpen", "-", "mnuOpenSep1", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Save\tCtrl+S"), "mnuSave", S::Save, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Save &As...\tCtrl+A"), "mnuSaveAs", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Expor&t...\tCtrl+T"), "mnuExport", S::Export, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Export Worksheet and &Key..."), "mnuExportWorksheetAndKey", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Vers&ion"), "mnuVersion", -1, off, on},
    {"mnuVersion", QT_TRANSLATE_NOOP("zkr::MenuTree", "Answer &Key (everything)"), "mnuVersionKey", -1, on, on},
    {"mnuVersion", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Worksheet (gaps left blank)"), "mnuVersionWorksheet", -1, off, on},
    {"mnuVersion", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Empty Tree (lines only)"), "mnuVersionEmpty", -1, off, on},
    {"mnuVersion", QT_TRANSLATE_NOOP("zkr::MenuTree", "Empty Tree (lines and &captions)"), "mnuVersionEmptyCaptions", -1, off, on},
    {"mnuVersion", "-", "mnuVersionSep1", -1, off, on},
    {"mnuVersion", QT_TRANSLATE_NOOP("zkr::MenuTree", "Gaps as &Dotted Lines"), "mnuGapLines", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Export O&utcomes..."), "mnuExportOutcomes", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Print\tCtrl+P"), "mnuPrint", S::Print, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "Print Pre&view..."), "mnuPrintPreview", -1, off, on},
    {"mnuDiagram", "-", "mnuDiagramSep1", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Associate .zkr files"), "mnuAssoc", -1, off, on},
    {"mnuDiagram", "-", "mnuDiagramSep3", -1, off, on},
    {"mnuDiagram", QT_TRANSLATE_NOOP("zkr::MenuTree", "E&xit\tCtrl+X"), "mnuExit", -1, off, on},
    {nullptr, QT_TRANSLATE_NOOP("zkr::MenuTree", "&Edit"), "mnuEdit", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Undo\tCtrl+Z"), "mnuUndo", S::Undo, off, off},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Redo\tCtrl+Y"), "mnuRedo", S::Redo, off, off},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Copy to Clipboard\tF4"), "mnuCopy", S::Copy, off, on},
    {"mnuEdit", "-", "mnuEditSep1", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Captions"), "mnuCaptions", -1, off, on},
    {"mnuCaptions", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Hide"), "mnuCaptionsHide", -1, on, on},
    {"mnuCaptions", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Border"), "mnuCaptionsBorder", -1, off, on},
    {"mnuCaptions", "-", "mnuCaptionsSep1", -1, off, on},
    {"mnuCaptions", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Font..."), "mnuCaptionsFont", S::Font, off, on},
    {"mnuCaptions", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Colour..."), "mnuCaptionsColour", S::Colour, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Pro&babilities"), "mnuProbabilities", -1, off, on},
    {"mnuProbabilities", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Hide"), "mnuProbabilitiesHide", -1, on, on},
    {"mnuProbabilities", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Border"), "mnuProbabilitiesBorder", -1, off, on},
    {"mnuProbabilities", "-", "mnuProbabilitiesSep1", -1, off, on},
    {"mnuProbabilities", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Font..."), "mnuProbabilitiesFont", S::Font, off, on},
    {"mnuProbabilities", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Colour..."), "mnuProbabilitiesColour", S::Colour, off,
     on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Invert Horizontally"), "mnuRTL", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Fit Size to &Labels"), "mnuFitSize", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Fill C&omplements"), "mnuFillComplements", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Re&verse Tree"), "mnuReverseTree", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Leave Blank in &Worksheet\tCtrl+B"), "mnuLeaveBlank", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Bl&ank..."), "mnuBlankRules", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Grow to Fit"), "mnuGrowToFit", -1, on, on},
    {"mnuEdit", "-", "mnuEditSep2", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Node &Menu\tShift+F10"), "mnuNodeMenu", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Add &Node\tAlt+Ins"), "mnuAddNode", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Remove Nod&e\tAlt+Del"), "mnuRemoveNode", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Add Branch at the &Start\tAlt+Home"), "mnuAddBranch", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Cop&y Branch\tCtrl+Shift+C"), "mnuCopyBranch", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Paste Branch\tCtrl+Shift+V"), "mnuPasteBranch", -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Repea&t Children on Siblings\tCtrl+Shift+R"), "mnuRepeatChildren",
     -1, off, on},
    {"mnuEdit", QT_TRANSLATE_NOOP("zkr::MenuTree", "Diagram Si&ze"), "mnuDiagramSize", -1, off, on},
    {"mnuDiagramSize", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Wider\tAlt+Right"), "mnuSizeWider", -1, off, on},
    {"mnuDiagramSize", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Narrower\tAlt+Left"), "mnuSizeNarrower", -1, off, on},
    {"mnuDiagramSize", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Taller\tAlt+Down"), "mnuSizeTaller", -1, off, on},
    {"mnuDiagramSize", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Shorter\tAlt+Up"), "mnuSizeShorter", -1, off, on},
    {"mnuDiagram", "-", "mnuDiagramSep2", -1, off, on},
    {nullptr, QT_TRANSLATE_NOOP("zkr::MenuTree", "&View"), "mnuView", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Refresh\tF5"), "mnuRefresh", S::Refresh, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Preview as &output"), "mnuViewPrint", -1, off, on},
    {"mnuView", "-", "mnuViewSepZoom", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Zoom &In\tCtrl++"), "mnuZoomIn", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Zoom Out\tCtrl+-"), "mnuZoomOut", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Actual Size\tCtrl+0"), "mnuZoomActual", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Fit to &Window"), "mnuZoomFit", -1, off, on},
    {"mnuView", "-", "mnuViewSep1", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Menubar\tF6"), "mnuViewMenuBar", -1, on, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Toolbar\tF7"), "mnuViewToolBar", -1, on, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Statusbar\tF8"), "mnuViewStatusBar", -1, on, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Gui&delines\tF9"), "mnuViewGuidelines", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "O&utcome Table"), "mnuViewOutcomes", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Questions"), "mnuViewQuestions", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Two-Way Ta&ble..."), "mnuTwoWayTable", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Path Probabilities at the &Ends\tF10"), "mnuViewPathEnds", -1, off,
     on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Show as &Fractions"), "mnuShowFractions", -1, on, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Show as De&cimals"), "mnuShowDecimals", -1, off, on},
    {"mnuView", "-", "mnuViewSepCounts", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Show Counts out of &N"), "mnuViewCounts", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Set N..."), "mnuCountsN", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "Smallest W&hole N"), "mnuSmallestWholeN", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "T&ype Counts"), "mnuTypeCounts", -1, off, on},
    {"mnuView", "-", "mnuViewSep2", -1, off, on},
    {"mnuView", QT_TRANSLATE_NOOP("zkr::MenuTree", "'&Getting Started' on launch"), "mnuViewGetStart", -1, off, on},
    {nullptr, QT_TRANSLATE_NOOP("zkr::MenuTree", "&Help"), "mnuHelp", -1, off, on},
    {"mnuHelp", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Contents...\tF1"), "mnuContents", S::Contents, off, on},
    {"mnuHelp", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Examples"), "mnuExamples", S::Examples, off, off},
    {"mnuHelp", "-", "mnuHelpSep1", -1, off, on},
    {"mnuHelp", QT_TRANSLATE_NOOP("zkr::MenuTree", "&Project Website..."), "mnuWebsite", -1, off, on},
    {"mnuHelp", QT_TRANSLATE_NOOP("zkr::MenuTree", "&About..."), "mnuAbout", -1, off, on},
});

// The two lists of examples: Help > Examples and File > Open > From Example.
const char *const exampleMenus[] = {"mnuExamples", "mnuOpenExamples"};

// The runs of digits and of other characters of a text, in order.
QStringList chunks(const QString &text)
{
    // Splits at each change between digit and non-digit, so that readsBefore() can compare numbers
    // as numbers: "Die 10b" gives "Die ", "10" and "b". No part is empty, which lets the caller
    // look at the first character of each; an empty text gives an empty list.
    QStringList parts;
    for (qsizetype i = 0; i < text.size();) {
        const bool digits = text[i].isDigit();
        qsizetype end = i;
        // The character at i matches its own kind, so end moves on by at least one and the outer
        // loop, which has no step of its own, comes to an end.
        while (end < text.size() && text[end].isDigit() == digits)
            ++end;
        parts << text.mid(i, end - i);
        i = end;
    }
    return parts;
}

// A run of digits without its leading zeros ("007" is "7", "000" is "0").
QString withoutLeadingZeros(const QString &digits)
{
    // Stops one short of the end so that the last digit stays even when it is a zero; a number is
    // therefore not reduced to an empty text.
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    return digits.sliced(first);
}

// Reading order of names: letters as the user's language sorts them, letter case aside, and
// numbers by value ("Die 2" before "Die 10") whatever the locale's collation offers.
bool readsBefore(const QString &a, const QString &b)
{
    // Letter case is folded away before the split, so "die 2" and "Die 2" count as equal here and
    // the sort leaves them in the order they came.
    const QStringList x = chunks(a.toCaseFolded());
    const QStringList y = chunks(b.toCaseFolded());
    // The first pair of parts that differs decides; later parts are not looked at.
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        int order = 0;
        if (x[i][0].isDigit() && y[i][0].isDigit()) {
            const QString m = withoutLeadingZeros(x[i]);
            const QString n = withoutLeadingZeros(y[i]);
            // Without leading zeros the number with more digits is the larger, and numbers of
            // equal length compare digit by digit. "Die 2" against "Die 10": the parts "die " are
            // equal, then "2" has one digit and "10" two, so "Die 2" comes first. Nothing is
            // converted to an integer, so a long run of digits cannot overflow.
            order = m.size() != n.size() ? (m.size() < n.size() ? -1 : 1) : m.compare(n);
        } else {
            // Also taken when a number meets letters in the same place, as with "2 coins" and
            // "Coins".
            order = QString::localeAwareCompare(x[i], y[i]);
        }
        if (order != 0)
            return order < 0;
    }
    // All shared parts are equal, so the name that ends first comes first: "Die" before "Die 2".
    // Two equal names give false both ways, as the sort requires of its comparison.
    return x.size() < y.size();
}

}  // namespace

QString translatedMenuCaption(const char *caption)
{
    // The English text serves both as the key of the translation and as the source of the
    // shortcut. For "&Save\tCtrl+S" the result is the translated words before any tab, followed by
    // "\tCtrl+S" from the table, so a translation cannot change or lose a shortcut.
    const QString english = QString::fromUtf8(caption);
    const QString translated = QCoreApplication::translate("zkr::MenuTree", caption);
    const qsizetype tab = english.indexOf(QLatin1Char('\t'));
    // Titles, separators and items without a shortcut have no tab and take the translation whole;
    // where there is none, Qt hands back the source text.
    if (tab < 0)
        return translated;
    // The shortcut after the tab is fixed: only the words before it are the translation's.
    return translated.section(QLatin1Char('\t'), 0, 0) + english.mid(tab);
}

std::span<const MenuTreeRow> menuTreeRows()
{
    // The table is a constant with static storage, so the span stays valid for the life of the
    // program.
    return rows;
}

bool buildMenuTree(KeyedMenu &menu, bool associationInPlace)
{
    bool complete = true;
    // A row finds its parent by key among the items already added, so a parent has to stand above
    // its children in the table. It need not stand next to them: "mnuDiagramSep2" follows the Edit
    // rows and still goes under "mnuDiagram".
    for (const MenuTreeRow &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        // Parent 0 puts the item at the top level, as for "mnuDiagram" and "mnuEdit".
        const int parent = row.parentKey ? menu.indexForKey(QString::fromLatin1(row.parentKey)) : 0;
        // The tick of this one item reflects the state of the system, which the caller passes in;
        // its value in the table is not used.
        const bool checked = key == QLatin1String("mnuAssoc") ? associationInPlace : row.checked;
        const int index =
            menu.addItem(translatedMenuCaption(row.caption), {}, 0, parent, row.icon, checked, row.enabled, key);
        // An item that cannot be added does not stop the build: the remaining rows are still
        // tried, and the result tells the caller that something is lacking. An index above 0 means
        // success.
        complete = complete && index > 0;
    }
    // Typing in a label, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A cut, copy, paste and select as in
    // every text box; Exit and Save As keep them everywhere else.
    menu.leaveToTextBoxes({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
                           QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_A)});
    // The node menu also opens with the keyboard's menu key, as a context menu does.
    if (QAction *nodeMenu = menu.action(menu.indexForKey(QStringLiteral("mnuNodeMenu"))))
        nodeMenu->setShortcuts({nodeMenu->shortcut(), QKeySequence(Qt::Key_Menu)});
    // Zoom In also on Ctrl+=, the same key without Shift on most keyboards.
    if (QAction *zoomIn = menu.action(menu.indexForKey(QStringLiteral("mnuZoomIn"))))
        zoomIn->setShortcuts({zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // Speaks only for the added items; a missing node menu or zoom action is passed over above
    // without changing the result.
    return complete;
}

QStringList exampleFileNames(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries) {
        // Matches the ending in lower case only, so "Coins.ZKR" is left out. exampleFileName()
        // appends ".zkr" in lower case, and on a file system that tells case apart it could not
        // lead back to such a file.
        if (entry.endsWith(QLatin1String(".zkr"), Qt::CaseSensitive))
            names << entry;
    }
    return names;
}

QStringList exampleNames(const QStringList &fileNames)
{
    QStringList names;
    // Cuts the four characters of ".zkr" without looking at them, so the list must have been
    // through exampleFileNames() first: "Two dice.zkr" becomes "Two dice".
    for (const QString &file : fileNames)
        names << file.chopped(4);
    // Names that tie, such as "Die 2" and "Die 02", keep the order in which they were passed in.
    std::stable_sort(names.begin(), names.end(), readsBefore);
    return names;
}

QString exampleCaption(const QString &name)
{
    QString caption = name;
    // A single ampersand in a menu caption marks the access key and is not shown, so it is
    // doubled: "Red & Blue" becomes "Red && Blue". The copy is needed because replace() works in
    // place.
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString exampleFileName(const QString &caption)
{
    QString name = caption;
    // The reverse of exampleCaption(), followed by the ending that exampleNames() cut: "Red &&
    // Blue" gives "Red & Blue.zkr". Pairs are replaced from left to right without overlap, so a
    // name that itself holds "&&" goes to four ampersands and comes back as two. The result is a
    // bare file name without its folder.
    return name.replace(QLatin1String("&&"), QLatin1String("&")) + QLatin1String(".zkr");
}

QStringList folderFilesUnsorted(const QString &folder)
{
    // Gives names without the path, leaving out subfolders and, as no hidden flag is passed,
    // hidden files. Sorting here would be wasted, since exampleNames() puts the names in reading
    // order.
    return QDir(folder).entryList(QDir::Files, QDir::Unsorted);
}

int fillExamplesMenu(KeyedMenu &menu, const QString &examplesFolder)
{
    // Stays empty when there is no folder; the loop below then still runs, which clears both lists
    // and disables their menus.
    QStringList names;
    if (!examplesFolder.isEmpty() && QFileInfo(examplesFolder).isDir())
        names = exampleNames(exampleFileNames(folderFilesUnsorted(examplesFolder)));
    int added = 0;
    for (const char *list : exampleMenus) {
        const QString key = QString::fromLatin1(list);
        const QString prefix = key + QLatin1Char('.');
        // Clears the entries of an earlier call, counting up until a number is not found. The loop
        // has no body because removeItem() in the condition does the work. It relies on the
        // numbers running from 1 without a gap, which the adding loop below keeps up.
        for (int n = 1; menu.removeItem(prefix + QString::number(n)); ++n) {
        }
        const int parent = menu.indexForKey(key);
        // A menu that does not exist is skipped, and the other list is still filled.
        if (parent <= 0)
            continue;
        int inList = 0;
        for (const QString &name : names) {
            // The key is built from the number of entries added so far, so the third is
            // "mnuExamples.3" or "mnuOpenExamples.3". The count moves on only when the item was
            // added: a refused one leaves no gap in the numbers, which would end the clearing loop
            // too early next time. These prefixes are also what dispatchCommand() recognises as
            // examples.
            if (menu.addItem(exampleCaption(name), {}, 0, parent, -1, false, true,
                             prefix + QString::number(inList + 1)) > 0)
                ++inList;
        }
        // Both parents start disabled in the table and open up only once they have something to
        // show; a later call that finds no examples disables them again.
        menu.setEnabled(parent, inList > 0);
        // Both lists are filled from the same names, and the count returned is that of the Help
        // list, 0 if that menu is not there.
        if (key == QLatin1String("mnuExamples"))
            added = inList;
    }
    return added;
}

void applyHelpFileState(KeyedMenu &menu, const QString &helpFile)
{
    const int index = menu.indexForKey(QStringLiteral("mnuContents"));
    // A folder or a missing file at that path disables the item as an empty path does. The state
    // is that of the moment of the call, so it has to be applied again if the file comes or goes.
    menu.setEnabled(index, !helpFile.isEmpty() && QFileInfo(helpFile).isFile());
}

}  // namespace zkr
