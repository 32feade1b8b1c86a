// Every view computed from the document follows every change in the real main window: the
// path-end labels, the outcome table, the branch marks and the live editors' accessible names
// always equal a fresh computation from the document; the unsaved state follows the history.
#include "app/frm_main.h"
#include "app/outcomes/branch_marks.h"
#include "app/outcomes/outcome_panel.h"
#include "app/outcomes/outcome_table_model.h"
#include "app/outcomes/outcome_tracker.h"
#include "core/model/branch_sums.h"
#include "core/model/outcome_table.h"
#include "core/render/path_ends.h"
#include "document/document_commands.h"
#include "main_window_fixture.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"
#include "view/label_speech.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace zkr {
namespace {

const std::string kMedical = std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr";
const std::string kDraws = std::string(ZKR_EXAMPLES_DIR) + "/Two draws without replacement.zkr";

class ChangePath : public test::MainWindowFixture {
protected:
    void start(const std::string &file)
    {
        openWindow(file);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Path ends and the outcome table shown, whatever the test before left.
    void showEverything()
    {
        if (!window->menubarItemStateGet("mnuViewPathEnds"))
            window->commands().run("mnuViewPathEnds");
        if (window->outcomePanel()->isHidden())
            window->commands().run("mnuViewOutcomes");
    }

    DiagramCanvas &canvas() { return window->canvas(); }

    // What the window's pixels hold, as the screen shows them: the repaints that reached it,
    // not a new painting of the widgets.
    QImage shownPixels()
    {
        clickBareCanvas();
        QCoreApplication::processEvents();
        QWidget *viewport = window->picCanvas()->parentWidget();
        const QRect area(viewport->mapTo(window.get(), QPoint(0, 0)), viewport->size());
        return window->screen()->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    }

    // Where two pictures differ outside the pixels `skipped` names, or nothing.
    static std::string difference(const QImage &edited, const QImage &fresh,
                                  const std::function<bool(int x, int y)> &skipped = {})
    {
        if (fresh.isNull() || edited.size() != fresh.size())
            return "no picture of the same size";
        int differing = 0;
        QRect where;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (edited.pixel(x, y) != fresh.pixel(x, y) && !(skipped && skipped(x, y))) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        if (differing == 0)
            return {};
        return std::to_string(differing) + " pixels differ in " + std::to_string(where.x()) + "," +
               std::to_string(where.y()) + " " + std::to_string(where.width()) + "x" + std::to_string(where.height());
    }

    // The boxes of the counts and the path ends of the last drawing, in pixels.
    std::vector<QRect> countAndPathEndBoxes()
    {
        std::vector<QRect> boxes;
        const TwipsPerPixel tpp = canvas().twipsPerPixel();
        for (int i = 0; i <= window->document().nodeCount(); ++i) {
            boxes.push_back(canvas().countRect(i));
            if (std::size_t(i) < canvas().pathEndBoxes().size() && !canvas().pathEndBoxes()[std::size_t(i)].isEmpty()) {
                const LabelBox &box = canvas().pathEndBoxes()[std::size_t(i)];
                boxes.push_back(QRect(QPoint(int(box.left / tpp.x), int(box.top / tpp.y)),
                                      QPoint(int(box.right / tpp.x), int(box.bottom / tpp.y)))
                                    .adjusted(-2, -2, 2, 2));
            }
        }
        return boxes;
    }

    // The screen after an edit against a fresh redraw of the same document.
    std::string differenceFromAFreshRedraw()
    {
        const QImage edited = shownPixels();
        window->commands().run("mnuRefresh");
        return difference(edited, shownPixels());
    }

    QLineEdit *boxOf(ControlArray &array, const QString &tag)
    {
        QWidget *editor = canvas().editorByTag(array, tag);
        return editor ? editor->findChild<QLineEdit *>() : nullptr;
    }

    void typeInto(ControlArray &array, const QString &tag, const QString &text, bool replace)
    {
        QLineEdit *box = boxOf(array, tag);
        ASSERT_TRUE(box) << tag.toStdString();
        QTest::mouseClick(box, Qt::LeftButton);
        if (replace)
            box->selectAll();
        QTest::keyClicks(box, text);
    }

    void clickBareCanvas() { QTest::mouseClick(window->picCanvas(), Qt::LeftButton, {}, QPoint(1000, 1000)); }

    // Each view against a fresh computation from the document; the first difference, or empty.
    std::string staleView()
    {
        QCoreApplication::processEvents();  // an editor left hands its label back when idle
        const DiagramDocument &doc = window->document();
        const PathEnds shown = !window->menubarItemStateGet("mnuViewPathEnds") ? PathEnds::Off
                               : window->menubarItemStateGet("mnuShowDecimals") ? PathEnds::Decimals
                                                                                : PathEnds::Fractions;
        const PathEndLabels fresh(doc, shown, canvas().twipsPerPixel());
        for (int i = 0; i <= doc.nodeCount(); ++i)
            if (canvas().pathEndLabels().text(i) != fresh.text(i))
                return "path end of node " + std::to_string(i) + ": " +
                       canvas().pathEndLabels().text(i).toStdString() + " instead of " + fresh.text(i).toStdString();

        const OutcomeTracker &tracker = window->outcomes();
        if (tracker.tableWanted()) {
            const OutcomeTable table = outcomeTable(doc);
            const OutcomeTable &kept = tracker.table();
            if (kept.rows.size() != table.rows.size())
                return "outcome rows: " + std::to_string(kept.rows.size()) + " instead of " +
                       std::to_string(table.rows.size());
            for (std::size_t r = 0; r < table.rows.size(); ++r)
                if (kept.rows[r].leaf != table.rows[r].leaf || kept.rows[r].path != table.rows[r].path ||
                    !(kept.rows[r].probability == table.rows[r].probability))
                    return "outcome row " + std::to_string(r) + ": " + kept.rows[r].path + " " +
                           kept.rows[r].probability.fractionText() + " instead of " + table.rows[r].path + " " +
                           table.rows[r].probability.fractionText();
            if (!(kept.total == table.total))
                return "outcome total " + kept.total.fractionText() + " instead of " + table.total.fractionText();
            const OutcomeTableModel &model = window->outcomePanel()->model();
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                const QString shownText =
                    model.data(model.index(int(r), OutcomeTableModel::OutcomeColumn), Qt::DisplayRole).toString();
                if (shownText.toStdString() != table.rows[r].path)
                    return "outcome row " + std::to_string(r) + " shows " + shownText.toStdString();
            }
        }

        QStringList marks;
        for (const BranchGroupProblem &group : branchSumProblems(doc))
            for (int branch : group.branches) {
                const QString n = QString::number(branch);
                if (doc.node(branch).kind == ProbabilityKind::Fraction)
                    marks << n + "T" << n + "B";
                else
                    marks << n + "M";
            }
        QStringList marked = window->branchMarks()->markedTags();
        marks.sort();
        marked.sort();
        if (marks != marked)
            return "branch marks " + marked.join(',').toStdString() + " instead of " + marks.join(',').toStdString();

        // The painted labels hold the document's texts (a live editor holds its own).
        for (ControlArray *array : {&canvas().capText(), &canvas().probText()}) {
            const std::vector<int> live = array->liveIndexes();
            for (int index = 1; index <= array->upperBound(); ++index) {
                const LabelSlot &slot = array->slot(index);
                const int node = slot.tag.chopped(1).toInt();
                if (!slot.visible || node < 1 || node > doc.nodeCount() ||
                    std::find(live.begin(), live.end(), index) != live.end())
                    continue;
                const QChar role = slot.tag.back();
                const std::string &text = role == 'S'   ? doc.node(node).caption
                                          : role == 'B' ? doc.node(node).denominator
                                                        : doc.node(node).value;
                if (slot.text.toStdString() != text && !(slot.text.isEmpty() && text == "0"))
                    return "label " + slot.tag.toStdString() + " shows " + slot.text.toStdString() +
                           " instead of " + text;
            }
        }

        for (ControlArray *array : {&canvas().capText(), &canvas().probText()})
            for (int index : array->liveIndexes()) {
                QWidget *editor = array->element(index);
                if (!editor || !editor->isVisible() || editor->accessibleName().isEmpty())
                    continue;
                const QString name = labelSpeech(doc, array->slot(index).tag, window->canvas().pathEnds()).name;
                if (editor->accessibleName() != name)
                    return "accessible name " + editor->accessibleName().toStdString() + " instead of " +
                           name.toStdString();
            }
        return {};
    }
};

TEST_F(ChangePath, ATypedProbabilityRenewsThePathEndAtOnce)
{
    start(kMedical);
    showEverything();
    EXPECT_EQ(canvas().pathEndLabels().text(3), "= 9/1000");
    const QImage before = window->picCanvas()->image().copy();

    typeInto(canvas().probText(), "3M", "0.7", true);
    EXPECT_EQ(canvas().pathEndLabels().text(3), "= 7/1000") << "while typing";
    clickBareCanvas();
    QCoreApplication::processEvents();  // the editor hands its label back when idle
    EXPECT_EQ(canvas().pathEndLabels().text(3), "= 7/1000");
    EXPECT_EQ(staleView(), "");
    const QImage typed = window->picCanvas()->image().copy();
    EXPECT_NE(typed, before);
    // What a fresh drawing shows.
    window->commands().run("mnuRefresh");
    EXPECT_EQ(window->picCanvas()->image(), typed);
}

TEST_F(ChangePath, ALeftCaptionKeepsThePlaceADrawingGivesIt)
{
    start(kMedical);
    typeInto(canvas().capText(), "1S", "xx", false);
    clickBareCanvas();
    QCoreApplication::processEvents();
    const LabelSlot typed = canvas().capText().slot(canvas().capText().slotOfTag("1S"));
    EXPECT_EQ(typed.text.size(), QString("Diseasexx").size());
    window->commands().run("mnuRefresh");
    const LabelSlot drawn = canvas().capText().slot(canvas().capText().slotOfTag("1S"));
    EXPECT_EQ(typed.text, drawn.text);
    EXPECT_EQ(typed.rect, drawn.rect);
}

TEST_F(ChangePath, ANewBranchShowsItsTypedProbabilityAtItsEnd)
{
    start(kMedical);
    showEverything();
    window->commands().run("mnuAddBranch");
    const DiagramDocument &doc = window->document();
    int added = 0;
    for (int i = 1; i <= doc.nodeCount(); ++i)
        if (doc.node(i).parent == 0 && !doc.node(i).dummy)
            added = i;
    ASSERT_GT(added, 2);
    typeInto(canvas().probText(), QString::number(added) + "M", "0.5", true);
    clickBareCanvas();
    EXPECT_EQ(staleView(), "");
    EXPECT_EQ(canvas().pathEndLabels().text(added), "= 1/2");
}

TEST_F(ChangePath, UndoingBackToTheSavedStateIsCleanAndRedoIsNot)
{
    start(kMedical);
    EXPECT_FALSE(window->isWindowModified());
    typeInto(canvas().capText(), "1S", "x", false);
    clickBareCanvas();
    EXPECT_FALSE(state.docSaved);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->windowTitle().endsWith("[*]"));

    window->commands().run("mnuUndo");
    EXPECT_EQ(window->document().node(1).caption, "Disease");
    EXPECT_TRUE(state.docSaved);
    EXPECT_FALSE(window->isWindowModified());
    window->commands().run("mnuNew");
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "nothing to save";

    // Open again, change, undo and redo: the redone state is unsaved.
    window->documents().openDiag2(kMedical, false, false);
    typeInto(canvas().capText(), "1S", "y", false);
    clickBareCanvas();
    window->commands().run("mnuUndo");
    EXPECT_TRUE(state.docSaved);
    window->commands().run("mnuRedo");
    EXPECT_FALSE(state.docSaved);
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(ChangePath, TabbingThroughLabelsRecordsNothing)
{
    start(kMedical);
    typeInto(canvas().capText(), "1S", "", false);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    clickBareCanvas();
    EXPECT_FALSE(window->menuStates().itemEnabled("mnuUndo"));
    EXPECT_EQ(window->documents().history().undoPosition(), 1);
    EXPECT_TRUE(state.docSaved);
    window->commands().run("mnuNew");
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "New asks nothing";
}

// What the screen shows after edits is what a fresh redraw shows, pixel for pixel: no trace
// of an old text, a wider editor or a moved label stays behind.
TEST_F(ChangePath, TheCanvasAfterEditsEqualsAFreshRedraw)
{
    start(kDraws);
    showEverything();
    window->resize(900, 700);
    QCoreApplication::processEvents();
    struct Edit {
        const char *tag;
        bool caption;
        const char *text;
    } const edits[] = {
        {"1S", true, "R"},                        // shorter: the old letters must go
        {"2S", true, "Bluuuuuuuuuuuuuuuuue"},     // longer, over the path label beside it
        {"3S", true, "Reeeeeeeeeeeeeed"},     // a leaf, beside its path probability
        {"3S", true, "x"},
        {"3T", false, "1"},
        {"1T", false, "55"},
        {"4M", false, "0.25"},
        {"6S", true, ""},
    };
    for (const Edit &e : edits) {
        ControlArray &array = e.caption ? canvas().capText() : canvas().probText();
        if (!array.slotOfTag(QString::fromLatin1(e.tag)))
            continue;
        typeInto(array, QString::fromLatin1(e.tag), QString::fromLatin1(e.text), true);
        if (!*e.text)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(differenceFromAFreshRedraw(), "") << "after typing \"" << e.text << "\" into " << e.tag;
    }
}

// The same with the counts out of N below the nodes as well, looked at while the editor is
// still open (leaving it lays the tree out anew): a typed probability renews its counts, the
// path ends and the marks of its group in place, as a fresh drawing draws them. (Where an old
// label stood wider than the new one, a renewal leaves the ground white; a line that crossed
// it comes back with the drawing when the editor is left.)
TEST_F(ChangePath, TypedProbabilitiesWithCountsShownEqualAFreshRedraw)
{
    start(kDraws);
    showEverything();
    if (!window->menubarItemStateGet("mnuViewCounts"))
        window->commands().run("mnuViewCounts");
    ASSERT_TRUE(window->menubarItemStateGet("mnuViewCounts"));
    ASSERT_TRUE(canvas().countLabels().shown());
    struct Edit {
        const char *tag;
        const char *text;
    } const edits[] = {
        {"1T", "2"},     // the top: every count below it changes
        {"3T", "1"},     // a leaf's own count and path end
        {"4M", "0.25"},  // a decimal
        {"1T", "55"},    // counts that are no longer whole are marked
    };
    int typed = 0;
    for (const Edit &e : edits) {
        const QString tag = QString::fromLatin1(e.tag);
        if (!canvas().probText().slotOfTag(tag))
            continue;
        ++typed;
        const QImage before = window->picCanvas()->image().copy();
        const std::vector<QRect> oldBoxes = countAndPathEndBoxes();
        typeInto(canvas().probText(), tag, QString::fromLatin1(e.text), true);
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        // The open editor stands over its label, which the picture leaves to it.
        const QRect open =
            QRect(editor->mapTo(window->picCanvas(), QPoint(0, 0)), editor->size()).adjusted(-4, -4, 4, 4);
        const QImage edited = window->picCanvas()->image().copy();
        const std::vector<QRect> newBoxes = countAndPathEndBoxes();
        const auto within = [](const std::vector<QRect> &boxes, int x, int y) {
            return std::any_of(boxes.begin(), boxes.end(), [x, y](const QRect &box) { return box.contains(x, y); });
        };
        const auto openOrOldGround = [&](int x, int y) {
            return open.contains(x, y) || (within(oldBoxes, x, y) && !within(newBoxes, x, y));
        };
        EXPECT_NE(difference(before, edited, openOrOldGround), "")
            << "typing \"" << e.text << "\" into " << e.tag << " shows";
        window->commands().run("mnuRefresh");
        EXPECT_EQ(difference(edited, window->picCanvas()->image(), openOrOldGround), "")
            << "after typing \"" << e.text << "\" into " << e.tag;
    }
    EXPECT_GT(typed, 1);
    window->commands().run("mnuViewCounts");
}

// Random steps as a person takes them, each followed by the comparison with a fresh
// computation. The seed is printed on failure; ZKR_SEED repeats a run.
TEST_F(ChangePath, EveryViewEqualsAFreshComputationAfterRandomSteps)
{
    const char *given = std::getenv("ZKR_SEED");
    const unsigned seed = given ? unsigned(std::stoul(given)) : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    start(kDraws);
    showEverything();
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto randomSlot = [&](ControlArray &array) -> QString {
        std::vector<QString> tags;
        for (int i = 1; i <= array.upperBound(); ++i)
            if (array.slot(i).visible)
                tags.push_back(array.slot(i).tag);
        return tags.empty() ? QString() : tags[std::size_t(pick(int(tags.size())))];
    };
    const char *keys[] = {"1", "2", "5", ".", "/", "0", "3"};
    for (int step = 0; step < 300; ++step) {
        const int kind = pick(9);
        std::string done;
        if (kind <= 1) {
            const QString tag = randomSlot(canvas().capText());
            if (!tag.isEmpty() && window->document().nodeCount() > 0) {
                typeInto(canvas().capText(), tag, QString(QChar('a' + pick(26))), false);
                done = "caption key in " + tag.toStdString();
            }
        } else if (kind <= 3) {
            const QString tag = randomSlot(canvas().probText());
            if (!tag.isEmpty()) {
                typeInto(canvas().probText(), tag, keys[pick(7)], pick(3) == 0);
                done = "probability key in " + tag.toStdString();
            }
        } else if (kind == 4 || kind == 5) {
            const QString tag = randomSlot(canvas().capText());
            if (!tag.isEmpty() && window->document().nodeCount() < 120) {
                canvas().focusSlot(canvas().slotOfTag(canvas().capText(), tag));
                window->endCurrentEdit();
                window->commands().run(kind == 4 ? "mnuAddNode" : "mnuRemoveNode");
                done = (kind == 4 ? "add node at " : "remove node at ") + tag.toStdString();
            }
        } else if (kind == 6) {
            window->endCurrentEdit();
            window->commands().run(pick(2) ? "mnuUndo" : "mnuRedo");
            done = "undo or redo";
        } else if (kind == 7) {
            window->endCurrentEdit();
            window->commands().run("mnuFitSize");
            done = "fit size";
        } else if (pick(4) == 0) {
            window->endCurrentEdit();
            window->documents().openDiag2(pick(2) ? kDraws : kMedical, false, false);
            done = "open";
        }
        const std::string stale = staleView();
        ASSERT_EQ(stale, "") << "after step " << step << ": " << done;
    }
}

}  // namespace
}  // namespace zkr
