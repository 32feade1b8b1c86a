// The window's worksheet commands on real files: Export Worksheet and Key, and Blank... by rules.
#include "app/worksheet/blank_rules_command.h"
#include "app/worksheet/worksheet_key_export.h"
#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/render/print_image.h"
#include "recording_problem_reporter.h"
#include "recording_status_line.h"
#include "scripted_dialogs.h"
#include "test_env.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>

namespace zkr {
namespace {

namespace fs = std::filesystem;
// At 1440 twips to the inch, 15 twips per pixel is a 96 dpi screen.
constexpr TwipsPerPixel kTpp{15, 15};

// Reads the example afresh on each call, so a caller may change its copy. The check is an EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value.
DiagramDocument medical()
{
    ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr", emptyDocument(kTpp), kTpp);
    EXPECT_TRUE(in.ok());
    return in.document;
}

// The document and the Version the window's canvas would hand the outputs.
class SheetCanvas : public OutputCanvas {
public:
    // Drawing does nothing and the canvas image stays null, so an export has to render from the
    // document and the options to match the pictures expected below.
    void diagDraw(RenderMode) override {}
    const QImage &canvasImage() const override { return m_image; }
    const DiagramDocument &document() const override { return doc; }
    TwipsPerPixel twipsPerPixel() const override { return kTpp; }
    RenderOptions printViewOptions() const override { return options; }

    DiagramDocument doc;
    RenderOptions options;

private:
    QImage m_image;
};

class WorksheetParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps the folders of different tests apart. The closing slash matters:
        // file names are appended directly, and lastFolder is compared with this same string.
        folder = test::sandboxFolder() + "/worksheet-parts-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::create_directories(folder);
        canvas.doc = medical();
        DocumentWriter writer(canvas.doc);
        std::string error;
        // Blanks the captions of level 1 in canvas.doc itself, through a writer that lives only
        // for this call. These gaps make the worksheet differ from the key: "Disease" is missing
        // from the one and present in the other.
        writer.setGaps(gapsAfterRule(canvas.doc, *parseGapRule("captions:1", error), true));
    }
    void TearDown() override { fs::remove_all(folder); }

    // The file dialog's answer must be queued before exportBoth asks for it. Index 3 goes with the
    // PNG names and 5 with the PDF names. A question about pages takes its answer from
    // messageAnswers, which the test fills beforehand.
    void exportAs(const std::string &name, int filterIndex)
    {
        dialogs.saveAnswers.push_back(FileDialogResult{folder + name, filterIndex});
        WorksheetKeyExport({canvas, status, problems, dialogs, state}).exportBoth();
    }
    // Gives back standard output only. A tool that fails to start yields an empty string, so a
    // check that a word is absent needs another that expects some text.
    std::string run(const QString &tool, const QStringList &args)
    {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished(60000);
        return process.readAllStandardOutput().toStdString();
    }

    std::string folder;
    SheetCanvas canvas;
    test::RecordingStatusLine status;
    test::RecordingProblemReporter problems;
    test::ScriptedDialogs dialogs;
    AppState state;
};

TEST_F(WorksheetParts, KeyPathStandsBesideTheSheet)
{
    // The suffix goes in front of the extension. In the second path the only dot belongs to a
    // folder, so it does not count as one and "-key" ends the name.
    EXPECT_EQ(keyPathFor("/tmp/x/coins.png"), "/tmp/x/coins-key.png");
    EXPECT_EQ(keyPathFor("/tmp/x.y/sheet"), "/tmp/x.y/sheet-key");
}

TEST_F(WorksheetParts, PicturesAreTheWorksheetAndTheKeyOfTheSameTree)
{
    exportAs("sheet.png", 3);
    // QImage comparison takes the pixel format into account, so the loaded file is converted to
    // the format of the expected picture.
    const QImage sheet = QImage(QString::fromStdString(folder + "sheet.png")).convertToFormat(QImage::Format_RGB32);
    const QImage key = QImage(QString::fromStdString(folder + "sheet-key.png")).convertToFormat(QImage::Format_RGB32);
    RenderOptions options;
    EXPECT_EQ(key, printViewImage(canvas.doc, kTpp, options));
    options.sheet.version = SheetVersion::Worksheet;
    EXPECT_EQ(sheet, printViewImage(canvas.doc, kTpp, options)) << "the answer key chosen: the worksheet is drawn";
    // Without this, two identical pictures with no blanks drawn could go unnoticed.
    EXPECT_NE(sheet, key);
    EXPECT_EQ(state.lastFolder, folder);
    EXPECT_TRUE(dialogs.messageRequests.empty()) << "only a PDF asks about pages";

    // The empty tree chosen under Version is the sheet that goes with the key.
    canvas.options.sheet.version = SheetVersion::EmptyTree;
    exportAs("empty.png", 3);
    EXPECT_EQ(QImage(QString::fromStdString(folder + "empty.png")).convertToFormat(QImage::Format_RGB32),
              printViewImage(canvas.doc, kTpp, canvas.options));
}

TEST_F(WorksheetParts, PdfHoldsTheKeyOnPageTwoWhenAskedOrWritesTwoFiles)
{
    // Both tools are looked for before anything is queued or exported, and a missing one skips the
    // whole test.
    for (const char *tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    // The answer decides the files: Yes writes one PDF with the key as its second page, No writes
    // the sheet and a "-key" file, and Cancel writes nothing and reports no problem.
    dialogs.messageAnswers.push_back(MessageAnswer::Yes);
    exportAs("both.pdf", 5);
    ASSERT_TRUE(fs::exists(folder + "both.pdf"));
    EXPECT_FALSE(fs::exists(folder + "both-key.pdf"));
    const QString pdf = QString::fromStdString(folder + "both.pdf");
    EXPECT_NE(run("pdfinfo", {pdf}).find("Pages:           2"), std::string::npos);
    // The same number after -f and -l limits the text to one page, and the final "-" sends it to
    // standard output, where run picks it up.
    const std::string page1 = run("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const std::string page2 = run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_EQ(page1.find("Disease"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Test positive"), std::string::npos) << page1;
    EXPECT_NE(page2.find("Disease"), std::string::npos) << "the key on page 2: " << page2;

    dialogs.messageAnswers.push_back(MessageAnswer::No);
    exportAs("apart.pdf", 5);
    EXPECT_TRUE(fs::exists(folder + "apart.pdf"));
    EXPECT_NE(run("pdftotext", {QString::fromStdString(folder + "apart-key.pdf"), "-"}).find("Disease"), std::string::npos);

    dialogs.messageAnswers.push_back(MessageAnswer::Cancel);
    exportAs("never.pdf", 5);
    EXPECT_FALSE(fs::exists(folder + "never.pdf"));
    EXPECT_TRUE(problems.reports.empty());
}

TEST_F(WorksheetParts, BlankByRuleIsOneChangeAndOneUndoStep)
{
    // A fresh copy is used because SetUp has already put gaps in canvas.doc, while this test
    // counts from a tree without any.
    DiagramDocument doc = medical();
    DocumentWriter writer(doc);
    int undoPoints = 0, redraws = 0;
    QStringList shown;
    std::optional<int> answer;
    // The chooser captures answer by reference, so each later assignment picks the rule for the
    // next run. While it is empty the choice counts as cancelled.
    BlankRulesCommand command({writer, status, [&] { ++undoPoints; }, [&] { ++redraws; },
                               [&](const QStringList &items) {
                                   shown = items;
                                   return answer;
                               }});
    command.run();  // cancelled
    EXPECT_EQ(undoPoints, 0);
    // The answers below are positions in this list: 2 is the probabilities of level 2, 3 the
    // complements and 8 no gaps. It is an ASSERT because shown[2] is read next.
    ASSERT_EQ(shown.size(), 9);  // all and 2 levels of probabilities, complements, all and 2 levels of captions,
                                 // products, no gaps
    EXPECT_EQ(shown[2], "Probabilities of level 2");

    answer = 2;
    command.run();
    // Nodes 3 to 6 make up level 2. All four are marked in one run, yet the undo point and the
    // redraw are each counted once.
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(doc.node(i).gaps, unsigned(GapProbability)) << i;
    EXPECT_EQ(doc.node(1).gaps, 0u);
    EXPECT_EQ(undoPoints, 1);
    EXPECT_EQ(redraws, 1);

    answer = 3;  // the complements: already marked at level 2, new at level 1
    command.run();
    EXPECT_EQ(doc.node(2).gaps, unsigned(GapProbability));
    answer = 8;  // no gaps
    command.run();
    for (const DiagramNode &node : doc.nodes)
        EXPECT_EQ(node.gaps, 0u);
    // One step each for answers 2, 3 and 8. The complements count although part of them was marked
    // before, since node 2 was new.
    EXPECT_EQ(undoPoints, 3);
    command.run();  // nothing left to change: no undo step
    EXPECT_EQ(undoPoints, 3);
}

}  // namespace
}  // namespace zkr
