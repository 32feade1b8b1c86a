// Counts out of N and frequency trees through the real main window: the View commands, the N
// dialog, the count column, the tooltips, and a frequency tree typed count by count, undone,
// saved and opened again.

#include "app/counts/cases_n_dialog.h"
#include "app/counts/count_parts.h"
#include "app/counts/count_tips.h"
#include "app/outcomes/outcome_table_model.h"
#include "core/analysis/natural_frequencies.h"
#include "core/format/diagram_file.h"
#include "core/model/default_document.h"
#include "document/document_commands.h"
#include "main_window_fixture.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QSpinBox>
#include <QTimer>

namespace zkr {
namespace {

const std::string kMedical = std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr";

class Counts : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        // A preference left on by another test would start these already on.
        openExampleWithOutcomes("Medical test");
        for (const char *key : {"mnuViewCounts", "mnuTypeCounts"})
            if (window->menubarItemStateGet(key))
                window->commands().run(key);
    }

    DiagramCanvas &canvas() { return window->canvas(); }
    QString countColumn(int row)
    {
        OutcomeTableModel &model = window->outcomePanel()->model();
        return model.data(model.index(row, OutcomeTableModel::CountColumn), Qt::DisplayRole).toString();
    }
    // The count box of a node, as the user sees it on the canvas.
    QLineEdit *pressCount(int node)
    {
        const QRect box = canvas().countRect(node);
        EXPECT_FALSE(box.isEmpty()) << node;
        QTest::mouseClick(canvas().picCanvas(), Qt::LeftButton, {}, box.center());
        return window->countParts()->countEditor();
    }
    void typeCount(int node, const QString &count)
    {
        QLineEdit *box = pressCount(node);
        ASSERT_TRUE(box) << node;
        box->selectAll();
        QTest::keyClicks(box, count);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Boy and Girl, each Passed or Failed, opened with the counts to be typed.
    void openSchool()
    {
        DiagramDocument school = defaultDocument(15, 15);
        school.nodes.clear();
        const char *captions[] = {"Boy", "Girl", "Passed", "Failed", "Passed", "Failed"};
        const int parents[] = {0, 0, 1, 1, 2, 2};
        for (int i = 0; i < 6; ++i) {
            DiagramNode node = newNode(parents[i], false);
            node.caption = captions[i];
            school.nodes.push_back(node);
        }
        for (int parent = 3; parent <= 6; ++parent)
            school.nodes.push_back(newNode(parent, true));
        const std::string file = (temp.parent_path() / "school.zkr").string();
        ASSERT_FALSE(saveDiagramFile(file, school, {15, 15}));
        window->documents().openDiag2(file, false, false);

        window->commands().run("mnuTypeCounts");
        ASSERT_TRUE(window->menubarItemStateGet("mnuTypeCounts"));
    }
    std::string fractionOf(int node)
    {
        const DiagramNode &n = window->document().node(node);
        return n.value + "/" + n.denominator;
    }
};

TEST_F(Counts, ShowCountsOutOfNDrawsThemAndAddsTheCountColumn)
{
    EXPECT_EQ(window->outcomePanel()->model().columnCount(), 3);
    // From N = 1,000, whatever an earlier run left.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CasesNDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->spinBox()->setValue(1000);
        dialog->accept();
    });
    window->commands().run("mnuCountsN");
    window->commands().run("mnuViewCounts");
    EXPECT_FALSE(window->menubarItemStateGet("mnuViewCounts"));
    window->commands().run("mnuViewCounts");
    EXPECT_TRUE(window->menubarItemStateGet("mnuViewCounts"));
    EXPECT_EQ(canvas().countLabels().text(0), "1000");
    EXPECT_EQ(canvas().countLabels().text(2), "990");
    EXPECT_EQ(canvas().countLabels().text(5), "49.5*");
    EXPECT_EQ(window->outcomePanel()->model().columnCount(), 4);
    EXPECT_EQ(countColumn(2), "49.5*");
    EXPECT_EQ(countColumn(4), "1000");
    // The marked count explains itself; a whole one has nothing to say.
    EXPECT_EQ(window->countParts()->tips().tipAt(canvas().countRect(5).center()), QString(kNotWholeCount));
    EXPECT_EQ(window->countParts()->tips().tipAt(canvas().countRect(3).center()), "");
    // Counts are a view option: the document is untouched.
    EXPECT_TRUE(state.docSaved);
    EXPECT_FALSE(window->menuStates().itemEnabled("mnuUndo"));

    // N from the dialog, then the smallest whole N.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CasesNDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->spinBox()->value(), 1000) << "it starts from the current N";
        EXPECT_EQ(dialog->spinBox()->maximum(), 1000000000);
        dialog->spinBox()->setValue(10000);
        dialog->accept();
    });
    window->commands().run("mnuCountsN");
    EXPECT_EQ(canvas().countLabels().text(5), "495");
    EXPECT_EQ(countColumn(3), "9405");
    window->commands().run("mnuSmallestWholeN");
    EXPECT_EQ(canvas().countLabels().text(0), "2000");
    EXPECT_EQ(canvas().countLabels().text(6), "1881");

    window->commands().run("mnuViewCounts");
    EXPECT_FALSE(canvas().countLabels().shown());
    EXPECT_EQ(window->outcomePanel()->model().columnCount(), 3);
}

TEST_F(Counts, ATypedProbabilityRenewsTheCountsAtOnce)
{
    window->commands().run("mnuViewCounts");
    typeInto(canvas().probText(), "5M", "0.5");
    ASSERT_EQ(window->document().node(5).value, "0.5");
    // N is the user's preference, whatever an earlier test left it at.
    const long long n = window->countParts()->options().n();
    EXPECT_EQ(canvas().countLabels().text(5).toStdString(),
              countText(ExactValue(mpq_class(long(99 * n), 200L))));
    EXPECT_EQ(canvas().countLabels().text(6).toStdString(),
              countText(ExactValue(mpq_class(long(99 * 95 * n), 10000L))));
}

TEST_F(Counts, AFrequencyTreeTypedAsCountsAnswersTheSchoolExercise)
{
    openSchool();
    const std::pair<int, const char *> typed[] = {{0, "80"}, {1, "35"}, {2, "45"}, {3, "12"},
                                                  {4, "23"}, {5, "38"}, {6, "7"}};
    for (const auto &[node, count] : typed)
        typeCount(node, count);
    EXPECT_EQ(fractionOf(1), "35/80");
    EXPECT_EQ(fractionOf(2), "45/80");
    EXPECT_EQ(fractionOf(4), "23/35");
    EXPECT_EQ(fractionOf(6), "7/45");
    EXPECT_EQ(window->document().node(6).kind, ProbabilityKind::Fraction);
    EXPECT_EQ(canvas().countLabels().text(6), "7");
    EXPECT_EQ(window->outcomePanel()->model().data(window->outcomePanel()->model().index(3, 1), Qt::DisplayRole).toString(),
              "7/80");
    EXPECT_EQ(countColumn(3), "7");

    // One undo point per typed count.
    window->commands().run("mnuUndo");
    EXPECT_EQ(fractionOf(6), "0/45");
    window->commands().run("mnuRedo");
    EXPECT_EQ(fractionOf(6), "7/45");

    // A count above its parent's is written as typed, and flagged with a reason.
    typeCount(3, "40");
    EXPECT_EQ(fractionOf(3), "40/35");
    EXPECT_TRUE(canvas().countLabels().flagged(3));
    EXPECT_EQ(window->countParts()->tips().tipAt(canvas().countRect(3).center()),
              "this count (40) is larger than its parent's (35)");
    EXPECT_TRUE(canvas().countLabels().flagged(1));
    typeCount(3, "12");
    EXPECT_FALSE(canvas().countLabels().flagged(3));

    // Escape leaves a count as it was.
    QLineEdit *box = pressCount(5);
    ASSERT_TRUE(box);
    QTest::keyClicks(box, "99");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(fractionOf(5), "38/45");

    const std::string saved = (temp.parent_path() / "school-counts.zkr").string();
    dialogs.saveAnswers.push_back(FileDialogResult{saved, 1});
    window->commands().run("mnuSaveAs");
    ASSERT_TRUE(std::filesystem::exists(saved));
    window->commands().run("mnuNew");
    window->documents().openDiag2(saved, false, false);
    std::vector<QString> shown;
    for (int i = 0; i <= 6; ++i)
        shown.push_back(canvas().countLabels().text(i));
    EXPECT_EQ(shown, (std::vector<QString>{"80", "35", "45", "12", "23", "38", "7"}));
    window->commands().run("mnuTypeCounts");
}

TEST_F(Counts, EveryCountIsTypedWithTheKeyboardAlone)
{
    openSchool();
    auto box = [this] { return window->countParts()->countEditor(); };
    auto typeHere = [&](const char *count, Qt::Key then) {
        ASSERT_TRUE(box());
        ASSERT_EQ(QApplication::focusWidget(), box());
        QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box(), count);
        QTest::keyClick(box(), then, then == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    // F2 with no label focused opens the number of cases; Tab goes on in the tree's reading
    // order: Boy, his Passed and Failed, then Girl and hers.
    canvas().picCanvas()->setFocus();
    QTest::keyClick(canvas().picCanvas(), Qt::Key_F2);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->accessibleName(), "Number of cases");
    typeHere("80", Qt::Key_Tab);
    EXPECT_EQ(box()->accessibleName(), "Count of Boy");
    typeHere("35", Qt::Key_Tab);
    EXPECT_EQ(box()->accessibleName(), "Count of Boy, then Passed");
    typeHere("12", Qt::Key_Tab);
    typeHere("23", Qt::Key_Tab);
    EXPECT_EQ(box()->accessibleName(), "Count of Girl");
    typeHere("45", Qt::Key_Tab);
    typeHere("38", Qt::Key_Tab);
    // Shift+Tab goes back; Escape leaves the last box as it was.
    typeHere("7", Qt::Key_Backtab);
    EXPECT_EQ(box()->accessibleName(), "Count of Girl, then Passed");
    typeHere("99", Qt::Key_Escape);
    EXPECT_FALSE(box());
    EXPECT_EQ(fractionOf(1), "35/80");
    EXPECT_EQ(fractionOf(3), "12/35");
    EXPECT_EQ(fractionOf(4), "23/35");
    EXPECT_EQ(fractionOf(5), "38/45");
    EXPECT_EQ(fractionOf(6), "7/45");

    // F2 on a focused caption opens that node's count; each count is its own undo point.
    QWidget *girl = canvas().editorByTag(canvas().capText(), "2S");
    ASSERT_TRUE(girl);
    girl->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->accessibleName(), "Count of Girl");
    typeHere("40", Qt::Key_Return);
    EXPECT_FALSE(box());
    EXPECT_EQ(fractionOf(2), "40/80");
    window->commands().run("mnuUndo");
    EXPECT_EQ(fractionOf(2), "45/80");
    EXPECT_EQ(fractionOf(6), "7/45");
    window->commands().run("mnuTypeCounts");
}

}  // namespace
}  // namespace zkr
