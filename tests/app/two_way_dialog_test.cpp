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

std::string fileText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TwoWayDialogTest : public testing::Test {
protected:
    TwoWayTable table()
    {
        const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr",
                                               emptyDocument({15, 15}), {15, 15});
        EXPECT_TRUE(in.ok());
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
    ASSERT_EQ(view->rowCount(), 3);
    ASSERT_EQ(view->columnCount(), 3);
    EXPECT_EQ(view->verticalHeaderItem(1)->text(), "No disease");
    EXPECT_EQ(view->horizontalHeaderItem(0)->text(), "Test positive");
    EXPECT_EQ(view->item(1, 1)->text(), "1881/2000");
    EXPECT_EQ(view->item(2, 2)->text(), "1");

    QTest::mouseClick(dialog.findChild<QPushButton *>("twoWayCopy"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "\tTest positive\tTest negative\tTotal\n"
                                                 "Disease\t9/1000\t1/1000\t1/100\n"
                                                 "No disease\t99/2000\t1881/2000\t99/100\n"
                                                 "Total\t117/2000\t1883/2000\t1\n");

    const fs::path csv = folder / "table.csv";
    ASSERT_TRUE(dialog.exportTo(csv.string(), false));
    EXPECT_EQ(fileText(csv), twoWayCsv(table()));
    const fs::path tex = folder / "table.tex";
    ASSERT_TRUE(dialog.exportTo(tex.string(), true));
    EXPECT_EQ(fileText(tex), twoWayTabular(table()));
    EXPECT_EQ(appState.lastFolder, folder.string() + "/");

    // Into a folder that does not exist: reported, nothing claimed.
    EXPECT_FALSE(dialog.exportTo((folder / "missing" / "table.csv").string(), false));
    ASSERT_EQ(reporter.reports.size(), 1u);
    ASSERT_FALSE(status.calls.empty());
    EXPECT_EQ(status.calls.back().message.rfind("Error exporting the two-way table: ", 0), 0u)
        << status.calls.back().message;
}

}  // namespace
}  // namespace zkr
