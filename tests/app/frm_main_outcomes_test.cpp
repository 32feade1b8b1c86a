// The outcome table dock, the branch-check panel of the status line and File > Export
// Outcomes... in the real main window, following typing, undo and redo.
#include "app/frm_main.h"
#include "app/main_status_bar.h"
#include "app/outcomes/branch_marks.h"
#include "app/outcomes/caption_row_link.h"
#include "app/outcomes/outcome_panel.h"
#include "view/control_array.h"
#include "app/outcomes/outcome_table_model.h"
#include "core/format/outcome_csv.h"
#include "core/model/branch_sums.h"
#include "core/model/outcome_table.h"
#include "document/document_commands.h"
#include "document/undo_history.h"
#include "view/diagram_canvas.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QHelpEvent>
#include <QToolTip>
#include "view/pic_canvas.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

class Outcomes : public test::MainWindowFixture {
protected:

    void SetUp() override { openExampleWithOutcomes("Two draws without replacement"); }

    // Reads through DisplayRole, the text the table view shows, so a wrong format fails a test
    // just as a wrong value does.
    QString cell(int row, int column)
    {
        const OutcomeTableModel &model = window->outcomePanel()->model();
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }

    // One text per row with the total included, so four leaves give five entries.
    QStringList fractions()
    {
        QStringList list;
        for (int row = 0; row < window->outcomePanel()->model().rowCount(); ++row)
            list << cell(row, OutcomeTableModel::FractionColumn);
        return list;
    }

    QString captionBoxText(const QString &tag)
    {
        QWidget *editor = window->canvas().editorByTag(window->canvas().capText(), tag);
        return editor ? editor->findChild<QLineEdit *>()->text() : QStringLiteral("?");
    }

    // The label is found by its object name, and its text is empty while the branches of each
    // group add up to 1.
    QString checkPanel() { return window->findChild<QLabel *>("branchCheckPanel")->text(); }

    // Replaces the numerator of node's fraction by typing, as a person would.
    void typeNumerator(int node, const QString &text)
    {
        typeInto(window->canvas().probText(), QString::number(node) + "T", text);
    }
};

TEST_F(Outcomes, TableShowsTheExactOutcomesAndFollowsTypingUndoAndRedo)
{
    EXPECT_EQ(fractions(), QStringList({"5/14", "15/56", "15/56", "3/28", "1"}));
    EXPECT_EQ(cell(0, OutcomeTableModel::OutcomeColumn), "Red, Red");
    EXPECT_EQ(cell(4, OutcomeTableModel::OutcomeColumn), "Total");
    EXPECT_EQ(checkPanel(), "");

    // Red then Red becomes 3/7: the Red group adds up to 6/7 as soon as the key is typed.
    typeNumerator(3, "3");
    EXPECT_EQ(fractions(), QStringList({"15/56", "15/56", "15/56", "3/28", "51/56"}));
    EXPECT_EQ(checkPanel(), "1 group of branches is off");
    EXPECT_EQ(cell(4, OutcomeTableModel::OutcomeColumn), "Total");
    EXPECT_EQ(window->outcomePanel()->findChild<QLabel *>("outcomeTotalState")->text(),
              "Total (1 group of branches is off)");
    const OutcomeTableModel &model = window->outcomePanel()->model();
    EXPECT_EQ(model.data(model.index(4, 0), Qt::ToolTipRole).toString(),
              "Branches from Red add up to 6/7, not 1");

    window->endCurrentEdit();
    window->commands().run("mnuUndo");
    EXPECT_EQ(fractions(), QStringList({"5/14", "15/56", "15/56", "3/28", "1"}));
    EXPECT_EQ(checkPanel(), "");
    window->commands().run("mnuRedo");
    EXPECT_EQ(fractions(), QStringList({"15/56", "15/56", "15/56", "3/28", "51/56"}));
    EXPECT_EQ(checkPanel(), "1 group of branches is off");
}

TEST_F(Outcomes, SelectedRowsAddUpExactlyAndStaySelectedAcrossAnEdit)
{
    OutcomePanel &panel = *window->outcomePanel();
    EXPECT_EQ(panel.selectionText(), "Select outcomes to add them up");
    QItemSelectionModel *selection = panel.view()->selectionModel();
    const OutcomeTableModel &model = panel.model();
    selection->select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // 5/14 + 15/56 = 20/56 + 15/56 = 35/56 = 5/8.
    EXPECT_EQ(panel.selectionText(), "P(selected) = 5/8 (0.625)");
    // The total row adds nothing to a selection.
    selection->select(model.index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(panel.selectionText(), "P(selected) = 5/8 (0.625)");

    typeNumerator(3, "3");  // Red, Red becomes 15/56
    // Rows 0 and 2 are still selected: 15/56 + 15/56 = 30/56 = 15/28, or 0.5357 rounded to three
    // places.
    EXPECT_EQ(panel.selectionText(), "P(selected) = 15/28 (0.536)");
}

TEST_F(Outcomes, ClosingTheDockUnchecksItsItemAndIsRemembered)
{
    EXPECT_TRUE(window->menubarItemStateGet("mnuViewOutcomes"));
    // Closed through the dock itself and not by the menu command, so the check mark and the stored
    // setting have to follow the dock.
    window->outcomePanel()->close();
    EXPECT_FALSE(window->menubarItemStateGet("mnuViewOutcomes"));
    EXPECT_EQ(window->settings().readSetting("viewOutcomes", ""), "0");
    window->commands().run("mnuViewOutcomes");
    EXPECT_EQ(window->settings().readSetting("viewOutcomes", ""), "1");
}

// Every column stays in view: the state of the total has a line of its own, and a long path
// is elided with the whole of it in its tooltip.
TEST_F(Outcomes, TheColumnsStayInViewWithTheTotalsStateAndALongPath)
{
    window->resize(1000, 700);
    window->commands().run("mnuViewOutcomes");  // closed, and opened again in the wider window
    window->commands().run("mnuViewOutcomes");
    OutcomePanel &panel = *window->outcomePanel();
    ASSERT_TRUE(panel.isVisible());
    QTableView *table = panel.view();
    QLabel *state = panel.findChild<QLabel *>("outcomeTotalState");
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->isVisible());
    const QHeaderView *header = table->horizontalHeader();
    auto everyColumnShown = [&] {
        QApplication::processEvents();
        for (int column = 0; column < OutcomeTableModel::ColumnCount; ++column) {
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "column " << column;
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      table->viewport()->width()) << "column " << column;
        }
    };
    everyColumnShown();
    const int wide = panel.width();

    typeNumerator(3, "3");
    EXPECT_TRUE(state->isVisible());
    everyColumnShown();
    EXPECT_EQ(panel.width(), wide) << "the state widens nothing";

    // Two captions of the longest kind make a path wider than the panel opens for paths.
    const QString longCaption = QString(25, QLatin1Char('W'));
    for (const char *tag : {"1S", "3S"}) {
        window->endCurrentEdit();
        typeInto(window->canvas().capText(), tag, longCaption);
    }
    everyColumnShown();
    EXPECT_EQ(panel.width(), wide);
    const OutcomeTableModel &model = panel.model();
    const QString path = cell(0, OutcomeTableModel::OutcomeColumn);
    EXPECT_EQ(path, longCaption + ", " + longCaption);
    EXPECT_EQ(model.data(model.index(0, OutcomeTableModel::OutcomeColumn), Qt::ToolTipRole).toString(), path);
    EXPECT_LT(header->sectionSize(OutcomeTableModel::OutcomeColumn), table->fontMetrics().horizontalAdvance(path))
        << "the path is elided, not the numbers pushed out";
}

// A closed panel is not read out with the numbers it showed last; opened again, it is.
TEST_F(Outcomes, AClosedPanelLeavesTheAccessibleTree)
{
    auto panelIsAChild = [&] {
        QAccessibleInterface *main = QAccessible::queryAccessibleInterface(window.get());
        bool found = false;
        for (int i = 0; i < main->childCount(); ++i) {
            QAccessibleInterface *child = main->child(i);
            EXPECT_EQ(main->indexOfChild(child), i);
            found = found || child->object() == window->outcomePanel();
        }
        return found;
    };
    EXPECT_TRUE(panelIsAChild());
    window->outcomePanel()->close();
    EXPECT_FALSE(panelIsAChild());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->indexOfChild(
                  QAccessible::queryAccessibleInterface(window->outcomePanel())),
              -1);
    window->commands().run("mnuViewOutcomes");
    EXPECT_TRUE(panelIsAChild());
}

TEST_F(Outcomes, ExportWritesTheCsvOrReportsAsASaveDoes)
{
    const fs::path target = fs::path(test::sandboxFolder()) / "outcomes.csv";
    fs::remove(target);
    // There is one scripted answer for the first export; the second export finds none left, which
    // stands for a cancelled dialog.
    dialogs.saveAnswers.push_back(FileDialogResult{target.string(), 1});
    window->commands().run("mnuExportOutcomes");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Export Outcomes");
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "csv");
    EXPECT_TRUE(dialogs.saveRequests[0].confirmOverwrite);
    // Binary mode keeps the line ends as written, so the comparison is byte for byte.
    std::ifstream in(target, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), outcomeCsv(outcomeTable(document)));
    EXPECT_EQ(window->statusBarPanels()->codeText(), "OK");

    // Cancelled: nothing happens.
    window->commands().run("mnuExportOutcomes");
    EXPECT_EQ(dialogs.messageRequests.size(), 0u);

    // The parent folder does not exist, so opening the file fails whatever rights the test runs
    // with.
    const std::string missing = (fs::path(test::sandboxFolder()) / "no-such-folder" / "x.csv").string();
    dialogs.saveAnswers.push_back(FileDialogResult{missing, 1});
    window->commands().run("mnuExportOutcomes");
    EXPECT_EQ(dialogs.messageRequests.size(), 1u);
    EXPECT_EQ(window->statusBarPanels()->codeText(), "ERR");
    // The first 26 characters are the fixed part of the message, up to and including the space
    // after the colon; the reason that follows is not compared.
    EXPECT_EQ(window->statusBarPanels()->messagePanelText().left(26), "Error exporting outcomes: ");
}

}  // namespace
}  // namespace zkr

namespace zkr {
namespace {

TEST_F(Outcomes, PathEndsAreAViewPreferenceDrawnInTheCanvas)
{
    // Off unless the store says otherwise; the last test may have left it on.
    if (window->menubarItemStateGet("mnuViewPathEnds"))
        window->commands().run("mnuViewPathEnds");
    // copy() detaches the pixels from the canvas, so later redraws cannot alter the picture
    // compared against.
    const QImage without = window->picCanvas()->image().copy();

    window->commands().run("mnuViewPathEnds");
    EXPECT_TRUE(window->menubarItemStateGet("mnuViewPathEnds"));
    EXPECT_EQ(window->settings().readSetting("viewPathEnds", ""), "1");
    // Fractions must be the chosen form at this point, which is why the test switches back to them
    // before it ends.
    EXPECT_TRUE(window->menubarItemStateGet("mnuShowFractions"));
    EXPECT_FALSE(window->menubarItemStateGet("mnuShowDecimals"));
    const QImage fractions = window->picCanvas()->image().copy();
    EXPECT_NE(fractions, without);

    window->commands().run("mnuShowDecimals");
    EXPECT_EQ(window->settings().readSetting("pathEndsAsDecimals", ""), "1");
    EXPECT_FALSE(window->menubarItemStateGet("mnuShowFractions"));
    EXPECT_TRUE(window->menubarItemStateGet("mnuShowDecimals"));
    EXPECT_NE(window->picCanvas()->image(), fractions);

    // Both choices are kept in the settings, so both are put back; the last picture must then
    // equal the first one pixel for pixel.
    window->commands().run("mnuShowFractions");
    window->commands().run("mnuViewPathEnds");
    EXPECT_EQ(window->settings().readSetting("viewPathEnds", ""), "0");
    EXPECT_EQ(window->picCanvas()->image(), without);
}

}  // namespace
}  // namespace zkr

namespace zkr {
namespace {

// Accepts strong red only: (255, 0, 0) passes, while white fails on green and blue, black on red,
// and a pale blend such as (255, 128, 128) on green.
bool isMarkRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += isMarkRed(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// Follows the marks through typing, a print view, undo and redo, comparing the list of marked tags
// with the red pixels really painted.
TEST_F(Outcomes, MarksComeAndGoWithEditsAndUndoInTheEditViewOnly)
{
    BranchMarks &marks = *window->branchMarks();
    EXPECT_TRUE(marks.markedTags().isEmpty());
    // The diagram itself must hold no such red, or the counts below would prove nothing about the
    // marks.
    EXPECT_EQ(redPixels(window->picCanvas()->image()), 0);

    typeNumerator(3, "3");  // Red: 3/7 and 3/7
    QStringList tags = marks.markedTags();
    // Sorted because the order of the tags is not what is tested. The whole group is marked, node
    // 4 as well as the edited node 3, since either fraction could be the wrong one.
    tags.sort();
    EXPECT_EQ(tags, QStringList({"3B", "3T", "4B", "4T"}));
    EXPECT_EQ(marks.toolTipOf("4B"), "Branches from Red add up to 6/7, not 1");
    // Node 5 belongs to the Blue group, which still adds up: 5/7 + 2/7 = 1.
    EXPECT_EQ(marks.toolTipOf("5T"), "");
    // The frame runs just outside the label of 4's numerator.
    const ControlArray &labels = window->canvas().probText();
    // The slot's rectangle is used directly as picture coordinates; one pixel left of it, at half
    // height, lies on the frame's left side.
    const QRect label = labels.slot(labels.slotOfTag("4T")).rect;
    EXPECT_TRUE(isMarkRed(window->picCanvas()->image().pixel(label.left() - 1, label.center().y())));
    EXPECT_GT(redPixels(window->picCanvas()->image()), 0);
    // The editor that stands over a marked label shows why when the pointer rests on it.
    QWidget *editor = window->canvas().editorByTag(window->canvas().probText(), "4T");
    ASSERT_TRUE(editor);
    // The event is sent directly, so the tip is asked for at once and the test need not wait for a
    // resting pointer.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), editor->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(editor, &help);
    EXPECT_EQ(QToolTip::text(), "Branches from Red add up to 6/7, not 1");
    // The tip is shared by the whole application and would otherwise stay up for later checks.
    QToolTip::hideText();

    window->endCurrentEdit();
    window->diagDraw(RenderMode::PrintView);
    EXPECT_EQ(redPixels(window->picCanvas()->image()), 0) << "marks are for the edit view only";
    // Brings the edit view back after the print view, and the marks with it, although the document
    // has not changed in between.
    window->refresh();
    EXPECT_GT(redPixels(window->picCanvas()->image()), 0);

    window->commands().run("mnuUndo");
    EXPECT_TRUE(marks.markedTags().isEmpty());
    EXPECT_EQ(redPixels(window->picCanvas()->image()), 0);
    window->commands().run("mnuRedo");
    EXPECT_EQ(marks.markedTags().size(), 4);
    EXPECT_GT(redPixels(window->picCanvas()->image()), 0);
}

// A node captioned "N" below parent, with a decimal probability.
DiagramNode captionedNode(int parent, const std::string &value)
{
    DiagramNode n;
    n.parent = parent;
    n.caption = "N";
    n.value = value;
    return n;
}

// A change of the tree moves a wrong group to other indices, or leaves it where it was, while
// the group before it stays blank: the marks are those of the groups a full check finds off,
// at the indices they have now.
TEST_F(Outcomes, MarksFollowTheGroupsOffToTheirIndicesAfterAChangeOfTheTree)
{
    // Root: 1 and 2, halves; below 1 two blank branches, below 2 0.5 and 0.2.
    DiagramDocument start = document;
    start.nodes = {captionedNode(0, "0.5"), captionedNode(0, "0.5"), captionedNode(1, ""), captionedNode(1, ""),
                   captionedNode(2, "0.5"), captionedNode(2, "0.2")};
    const auto marksOfGroupsOff = [&] {
        QStringList tags;
        for (const BranchGroupProblem &group : branchSumProblems(document)) {
            for (const int branch : group.branches)
                tags << QString::number(branch) + "M";
        }
        tags.sort();
        return tags;
    };
    BranchMarks &marks = *window->branchMarks();
    DocumentWriter &writer = window->writer();
    const struct {
        const char *what;
        std::function<void()> change;
    } changes[] = {
        {"a blank branch removed", [&] { (void)writer.removeNode(3); }},
        {"a blank branch added", [&] { (void)writer.addNode(1); }},
        {"a branch added after the group", [&] { (void)writer.addNode(6); }},
    };
    for (const auto &c : changes) {
        writer.replace(start);
        ASSERT_EQ(marks.markedTags(), QStringList({"5M", "6M"}));
        c.change();
        QStringList tags = marks.markedTags();
        tags.sort();
        EXPECT_FALSE(tags.isEmpty()) << c.what;
        EXPECT_EQ(tags, marksOfGroupsOff()) << c.what;
    }
}

// The marks belong to the labels a node shows: when a branch of a wrong group turns from a
// fraction into a decimal its one label is marked, with the group's tooltip, and undo brings
// back the marks of both fraction labels.
TEST_F(Outcomes, MarksFollowABranchWhoseKindChangesAndItsUndo)
{
    BranchMarks &marks = *window->branchMarks();
    typeNumerator(3, "3");  // Red: 3/7 and 3/7
    window->endCurrentEdit();
    typeInto(window->canvas().probText(), "3T", "0.3");  // Red: 0.3 and 3/7
    window->endCurrentEdit();
    ASSERT_EQ(window->document().node(3).kind, ProbabilityKind::Decimal);
    QStringList tags = marks.markedTags();
    tags.sort();
    EXPECT_EQ(tags, QStringList({"3M", "4B", "4T"}));
    EXPECT_FALSE(marks.toolTipOf("3M").isEmpty());
    EXPECT_EQ(marks.toolTipOf("3M"), marks.toolTipOf("4T"));
    EXPECT_EQ(marks.toolTipOf("3T"), "");
    EXPECT_EQ(marks.toolTipOf("3B"), "");

    const ControlArray &labels = window->canvas().probText();
    auto framed = [&](const QString &tag) {
        const int index = labels.slotOfTag(tag);
        if (index <= 0)
            return false;
        const QRect label = labels.slot(index).rect;
        return isMarkRed(window->picCanvas()->image().pixel(label.left() - 1, label.center().y()));
    };
    EXPECT_TRUE(framed("3M"));
    EXPECT_TRUE(framed("4T"));

    window->commands().run("mnuUndo");
    tags = marks.markedTags();
    tags.sort();
    EXPECT_EQ(tags, QStringList({"3B", "3T", "4B", "4T"}));
    EXPECT_TRUE(framed("3T"));
    EXPECT_TRUE(framed("3B"));
    EXPECT_EQ(marks.toolTipOf("3M"), "");
}

// While a marked editor grows with the text typed into it, and shrinks again, its frame keeps
// running just outside it, with no piece of the frame before left behind.
TEST_F(Outcomes, AMarkFollowsItsEditorAsItGrowsAndShrinks)
{
    typeNumerator(3, "3");  // Red: 3/7 and 3/7
    ASSERT_TRUE(window->branchMarks()->markedTags().contains("4T"));
    QWidget *editor = window->canvas().editorByTag(window->canvas().probText(), "4T");
    ASSERT_TRUE(editor);
    const QRect start = editor->geometry();
    const QImage &picture = window->picCanvas()->image();
    auto framedAt = [&](const QRect &label) {
        return isMarkRed(picture.pixel(label.left() - 1, label.center().y())) &&
               isMarkRed(picture.pixel(label.right() + 1, label.center().y()));
    };
    ASSERT_TRUE(framedAt(start));

    QTest::keyClick(editor->findChild<QLineEdit *>(), Qt::Key_End);
    QTest::keyClicks(editor->findChild<QLineEdit *>(), "00000");
    const QRect grown = editor->geometry();
    ASSERT_GT(grown.width(), start.width() + 4) << "the editor grew with its text";
    EXPECT_TRUE(framedAt(grown));
    EXPECT_FALSE(isMarkRed(picture.pixel(start.left() - 1, start.center().y()))) << "inside the grown one";

    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor->findChild<QLineEdit *>(), Qt::Key_Backspace);
    ASSERT_EQ(editor->geometry(), start);
    EXPECT_TRUE(framedAt(start));
    EXPECT_FALSE(isMarkRed(picture.pixel(grown.left() - 1, grown.center().y()))) << "the wide frame is gone";
    EXPECT_FALSE(isMarkRed(picture.pixel(grown.right() + 1, grown.center().y())));
}

TEST_F(Outcomes, RowClicksHighlightTheirLeavesAndLeaveTheFocusInTheTable)
{
    OutcomePanel &panel = *window->outcomePanel();
    QTableView *table = panel.view();
    const auto *link = panel.findChild<CaptionRowLink *>();
    ASSERT_TRUE(link);
    auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cellRect = table->visualRect(panel.model().index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cellRect.center());
    };
    auto highlighted = [&] {
        QStringList tags = link->highlightedTags().values();
        tags.sort();
        return tags.join(' ');
    };
    const QString before = captionBoxText("6S");
    // Row 3 is Blue then Blue, node 6; row 1 Red then Blue, node 4.
    clickRow(3);
    EXPECT_EQ(highlighted(), "6S");
    EXPECT_EQ(QApplication::focusWidget(), table) << "the keyboard focus stays in the table";
    // The highlight frame runs just outside the caption, in the picture itself.
    const ControlArray &captions = window->canvas().capText();
    const QRect caption = captions.slot(captions.slotOfTag("6S")).rect;
    const QColor highlight = QPalette().color(QPalette::Active, QPalette::Highlight);
    const QColor framePixel = window->picCanvas()->image().pixelColor(caption.left() - 2, caption.center().y());
    EXPECT_LT(std::abs(framePixel.hue() - highlight.hue()) % 360, 20) << framePixel.name().toStdString();

    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), "4S 6S") << "Ctrl+click adds a row";
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), "4S") << "Ctrl+click takes it off again";
    clickRow(1);
    clickRow(3, Qt::ShiftModifier);
    EXPECT_EQ(highlighted(), "4S 5S 6S") << "Shift+click extends";
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(captionBoxText("6S"), before) << "no caption was touched";
    QTest::keyClicks(table, "x");
    EXPECT_EQ(window->document().node(6).caption, before.toStdString()) << "typing reaches no caption";

    clickRow(0);
    EXPECT_EQ(highlighted(), "3S");
    window->canvas().focusSlot(window->canvas().slotOfTag(window->canvas().capText(), "4S"));
    EXPECT_EQ(panel.view()->selectionModel()->currentIndex().row(), 1);
    EXPECT_EQ(panel.view()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(highlighted(), "4S");
}

// Painting the marks over a part of the picture (the painter clipped to it) leaves there the
// pixels of painting them all, for areas that take in a frame, cut through it or pass just by:
// with most labels marked, and with a few marks among many labels.
TEST_F(Outcomes, MarksPaintedOverAnAreaLeaveThePixelsOfPaintingThemAll)
{
    BranchMarks &marks = *window->branchMarks();
    const ControlArray &labels = window->canvas().probText();
    const auto checkAround = [&](const QString &tag) {
        ASSERT_TRUE(marks.markedTags().contains(tag));
        const QRect label = labels.slot(labels.slotOfTag(tag)).rect;
        QImage all(window->picCanvas()->image().size(), QImage::Format_RGB32);
        all.fill(Qt::white);
        {
            QPainter painter(&all);
            marks.paint(painter);
        }
        ASSERT_GT(redPixels(all), 0);
        const QRect areas[] = {
            label.adjusted(-6, -6, 6, 6),                               // the whole frame
            QRect(label.left() - 3, label.top(), 2, label.height()),    // its left side only
            QRect(label.right() + 2, label.top() - 4, 1, 3),            // a corner pixel
            QRect(label.left(), label.bottom() + 2, label.width(), 1),  // its lowest row
            QRect(label.left(), label.top() + 2, label.width(), 2),     // inside, past the frame
            QRect(label.left() - 40, label.top() - 40, 30, 30),         // nowhere near it
        };
        for (const QRect &area : areas) {
            QImage part(all.size(), QImage::Format_RGB32), expected = part;
            part.fill(Qt::white);
            expected.fill(Qt::white);
            {
                QPainter painter(&part);
                painter.setClipRect(area);
                marks.paint(painter);
            }
            {
                QPainter painter(&expected);
                painter.drawImage(area, all, area);
            }
            EXPECT_EQ(part, expected) << tag.toStdString() << " at " << area.x() << "," << area.y() << " "
                                      << area.width() << "x" << area.height();
        }
    };
    typeNumerator(3, "3");  // Red: 3/7 and 3/7
    window->endCurrentEdit();
    checkAround("4T");

    // Root: 1 and 2, halves; below 1 thirty blank branches, below 2 0.5 and 0.2.
    DiagramDocument many = document;
    many.nodes = {captionedNode(0, "0.5"), captionedNode(0, "0.5"), captionedNode(2, "0.5"), captionedNode(2, "0.2")};
    for (int i = 0; i < 30; ++i)
        many.nodes.push_back(captionedNode(1, ""));
    window->writer().replace(many);
    window->refresh();
    ASSERT_EQ(marks.markedTags(), QStringList({"3M", "4M"}));
    checkAround("4M");
}

// Frames that repeat, with others between them, as the labels of a crowded tree give: the
// pixels of every frame drawn, at scale 1 and 2, and smoothed.
TEST(MarkFrames, RepeatedFramesLeaveThePixelsOfEveryFrameDrawn)
{
    std::vector<QRect> labels;
    for (int i = 0; i < 40; ++i)
        labels.push_back(QRect(3 + (i * 7) % 50, 2 + (i * 3) % 20, 12 + i % 4, 9));
    for (int i = 0; i < 40; i += 3)
        labels.push_back(labels[std::size_t(i)]);
    for (const qreal scale : {1.0, 2.0}) {
        for (const bool smooth : {false, true}) {
            QImage fast(int(80 * scale), int(40 * scale), QImage::Format_RGB32), every = fast;
            fast.fill(Qt::white);
            every.fill(Qt::white);
            for (QImage *image : {&fast, &every}) {
                QPainter painter(image);
                painter.scale(scale, scale);
                painter.setRenderHint(QPainter::Antialiasing, smooth);
                if (image == &fast) {
                    paintMarkFrames(painter, labels);
                } else {
                    for (const QRect &label : labels)
                        paintMarkFrames(painter, {label});
                }
            }
            EXPECT_EQ(fast, every) << "scale " << scale << (smooth ? ", smoothed" : "");
            EXPECT_GT(redPixels(fast), 0);
        }
    }
}

}  // namespace
}  // namespace zkr
