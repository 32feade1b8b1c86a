// The Two-Way Table dialog: the table shown, its copy, and its CSV and LaTeX files written
// through the save dialog, with a failed write reported.
#include "app/questions/two_way_dialog.h"
#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/writers/two_way_tabular.h"
#include "recording_problem_reporter.h"
#include "recording_status_line.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they were written, so a CSV file with \r\n compares exactly
// on any platform.
std::string fileText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TwoWayDialogTest : public testing::Test {
protected:
    // Reads the example afresh on every call, so the expected texts are worked out independently
    // of the table that the dialog was given.
    TwoWayTable table()
    {
        const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr",
                                               emptyDocument({15, 15}), {15, 15});
        EXPECT_TRUE(in.ok());
        // std::get throws if twoWayTable returned its other alternative, so a document without
        // such a table stops the test here.
        return std::get<TwoWayTable>(twoWayTable(in.document));
    }

    test::RecordingStatusLine status;
    test::RecordingProblemReporter reporter;
    test::ScriptedDialogs dialogs;
    AppState appState;
    fs::path folder = fs::path(test::sandboxFolder()) / "two-way";
};

TEST_F(TwoWayDialogTest, ShowsCopiesAndExportsTheTable)
{
    fs::create_directories(folder);
    TwoWayDialog dialog(table(), {status, reporter, dialogs, appState});
    QTableWidget *view = dialog.tableWidget();
    // Two rows and two columns of outcomes, each with a total added.
    ASSERT_EQ(view->rowCount(), 3);
    ASSERT_EQ(view->columnCount(), 3);
    EXPECT_EQ(view->verticalHeaderItem(1)->text(), "No disease");
    EXPECT_EQ(view->horizontalHeaderItem(0)->text(), "Test positive");
    // The cells are exact fractions: "No disease" has 99/100, which is 1980/2000, and 99/2000 of
    // that tests positive, leaving 1881/2000.
    EXPECT_EQ(view->item(1, 1)->text(), "1881/2000");
    EXPECT_EQ(view->item(2, 2)->text(), "1");

    QTest::mouseClick(dialog.findChild<QPushButton *>("twoWayCopy"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "\tTest positive\tTest negative\tTotal\n"
                                                 "Disease\t9/1000\t1/1000\t1/100\n"
                                                 "No disease\t99/2000\t1881/2000\t99/100\n"
                                                 "Total\t117/2000\t1883/2000\t1\n");

    const fs::path csv = folder / "table.csv";
    // The second argument picks the format: false writes CSV, true writes LaTeX.
    ASSERT_TRUE(dialog.exportTo(csv.string(), false));
    EXPECT_EQ(fileText(csv), twoWayCsv(table()));
    const fs::path tex = folder / "table.tex";
    ASSERT_TRUE(dialog.exportTo(tex.string(), true));
    EXPECT_EQ(fileText(tex), twoWayTabular(table()));
    // The folder of the last export is remembered with a slash at its end.
    EXPECT_EQ(appState.lastFolder, folder.string() + "/");

    // Into a folder that does not exist: reported, nothing claimed.
    EXPECT_FALSE(dialog.exportTo((folder / "missing" / "table.csv").string(), false));
    ASSERT_EQ(reporter.reports.size(), 1u);
    ASSERT_FALSE(status.calls.empty());
    // rfind with start 0 can match only at the beginning, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(status.calls.back().message.rfind("Error exporting the two-way table: ", 0), 0u)
        << status.calls.back().message;
}

TEST_F(TwoWayDialogTest, WithCountsTheTableOfCountsStandsBelowAndCopiesAndExportsIt)
{
    fs::create_directories(folder);
    // Without a number of cases there is no second table, and the accessor returns null.
    EXPECT_EQ(TwoWayDialog(table(), {status, reporter, dialogs, appState}).countWidget(), nullptr);
    TwoWayDialog dialog(table(), {status, reporter, dialogs, appState}, nullptr, ExactValue(mpq_class(1000)));
    QTableWidget *counts = dialog.countWidget();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->item(0, 0)->text(), "9");
    // Each count is its fraction times the 1000 cases: 1881/2000 gives 940.5, and the star marks
    // it because half a case cannot occur.
    EXPECT_EQ(counts->item(1, 1)->text(), "940.5*");
    EXPECT_EQ(counts->item(1, 1)->toolTip(), "not a whole number of cases: choose another N");
    // Totals follow the same rule: 117/2000 of 1000 is 58.5, the sum of 9 and 49.5.
    EXPECT_EQ(counts->item(2, 0)->text(), "58.5*");
    EXPECT_EQ(counts->item(2, 2)->text(), "1000");

    // One button copies both tables; the counts come last, after a blank line, so only the end of
    // the clipboard text is compared.
    QTest::mouseClick(dialog.findChild<QPushButton *>("twoWayCopy"), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith("\n\nCount\tTest positive\tTest negative\tTotal\n"
                                                           "Disease\t9\t1\t10\n"
                                                           "No disease\t49.5*\t940.5*\t990\n"
                                                           "Total\t58.5*\t941.5*\t1000\n"))
        << QApplication::clipboard()->text().toStdString();
    const fs::path csv = folder / "counts.csv";
    ASSERT_TRUE(dialog.exportTo(csv.string(), false));
    // The counts follow the complete CSV of the fractions after an extra \r\n, under a header line
    // of their own, and keep their stars in the file.
    EXPECT_EQ(fileText(csv), twoWayCsv(table()) + "\r\nCount,Test positive,Test negative,Total\r\n"
                                                   "Disease,9,1,10\r\nNo disease,49.5*,940.5*,990\r\n"
                                                   "Total,58.5*,941.5*,1000\r\n");
}

}  // namespace
}  // namespace zkr
