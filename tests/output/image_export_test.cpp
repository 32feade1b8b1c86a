/*
 * Runs ImageExport against scripted dialogs and recording doubles, then checks the files it writes
 * to a temporary folder, the status line, the problem reports and the remembered folder. A test
 * first queues its save dialog answer, and where needed its export options, then calls
 * exportDiag(), which consumes them in order. An empty save queue acts as a cancelled dialog,
 * while an empty options queue accepts the options offered. The fixture's settings store carries
 * the format and options from one export to the next within a test. The last test leaves the
 * exporter out and checks the conversion from QImage to a FreeImage bitmap directly.
 */
#include "fake_canvas.h"
#include "memory_settings_store.h"
#include "output_doubles.h"
#include "small_file_system.h"
#include "test_env.h"

#include "core/model/gap_marks.h"
#include "core/writers/dib_from_image.h"
#include "core/writers/freeimage_session.h"
#include "diagrams.h"
#include "ink_bounds.h"
#include "output/image_export.h"
#include "core/render/print_image.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zkr {
namespace {

using test::StatusCall;

// A file that cannot be opened gives the same empty array as an empty one, so the content checks
// below fail on a missing file without a separate test for existence.
QByteArray readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Number of colour components in the frame header of a JPEG file; 0 when there is none.
int jpegComponents(const QByteArray &jpeg)
{
    // Starts after the two bytes FF D8 that open a JPEG. In a frame header the component count
    // lies 9 bytes after the FF: marker 2, length 2, precision 1, height 2, width 2. The bound
    // keeps that byte in range, and for very short input the loop does not run at all.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        // The casts matter because char may be signed: a raw 0xFF byte would then compare as -1.
        // C0, C1 and C2 are the baseline, extended and progressive frame headers.
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2))
            return static_cast<unsigned char>(jpeg[i + 9]);
    }
    return 0;
}

// JPEG is lossy, so its colours are compared channel by channel with an inclusive tolerance:
// against black, (24, 24, 24) still passes and (25, 0, 0) fails.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// GoogleTest builds a new fixture for each test, so queued answers, settings and recorded calls
// never leak from one test into the next.
class ImageExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test writes to a folder
        // that could not be created.
        ASSERT_TRUE(folder.isValid());
        // A recognisable start value: tests of cancelled and failed exports compare against it to
        // prove that the remembered folder was left alone.
        appState.lastFolder = "/start/here/";
    }
    std::string pathOf(const char *name) const { return folder.path().toStdString() + "/" + name; }
    // Ends in a slash because that is the form in which the exporter remembers a folder.
    std::string folderPath() const { return folder.path().toStdString() + "/"; }
    // Queues one save dialog result, so it must come before the exportDiag() that is to use it.
    // The index counts from 1 in the order of the filter string: JPEG, BMP, PNG, SVG, PDF, TikZ.
    void answer(const std::string &path, int filterIndex = 1)
    {
        dialogs.saveAnswers.push_back(FileDialogResult{path, filterIndex});
    }

    QTemporaryDir folder;
    test::FakeCanvas canvas;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    test::ScriptedOutputDialogs dialogs;
    AppState appState;
    // Members are constructed in order of declaration: picture takes the canvas, status and
    // reporter above it, and exporter takes picture and the rest, so both must stay below what
    // they are given.
    OffscreenPicture picture{canvas, status, reporter};
    test::MemorySettingsStore settings;
    test::ScriptedExportChoices choices;
    ImageExport exporter{picture, canvas, status, reporter, dialogs, appState, settings, choices};
};

// No answer is queued, so the export ends at the dialog, but the request has been recorded by
// then. With an empty settings store JPEG is offered, as index 1 and as the default extension.
TEST_F(ImageExportTest, AsksTheSaveDialogWithTheExportOptions)
{
    exporter.exportDiag();

    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest &r = dialogs.saveRequests[0];
    EXPECT_EQ(r.title, "Export Tree Diagram");
    EXPECT_EQ(r.filter, "JPEG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|"
                        "SVG Files (*.svg)|*.svg|PDF Files (*.pdf)|*.pdf|LaTeX TikZ Files (*.tex)|*.tex");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.initialFolder, "/start/here/");
    EXPECT_EQ(r.defaultExtension, "jpg");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_FALSE(r.fileMustExist);
}

// Covers both ways to give no file name: no result at all, and a result whose path is empty.
// Neither may draw the canvas or touch the status line.
TEST_F(ImageExportTest, CancelledOrEmptyDialogChangesNothing)
{
    dialogs.saveAnswers.push_back(std::nullopt);
    answer("");
    exporter.exportDiag();
    exporter.exportDiag();

    EXPECT_TRUE(status.calls.empty());
    EXPECT_TRUE(canvas.modes.empty());
    EXPECT_TRUE(reporter.calls.empty());
    EXPECT_EQ(appState.lastFolder, "/start/here/");
}

TEST_F(ImageExportTest, DefaultDocumentBecomesA500Pixel24BitJpeg)
{
    const std::string path = pathOf("tree.jpg");
    answer(path);

    exporter.exportDiag();

    // Compares the whole list, so an extra or missing status line fails too: one message before
    // the work, then the OK with empty text.
    EXPECT_EQ(status.calls, (std::vector<StatusCall>{{StatusExp, "Exporting to " + path + " ..."}, {StatusOk, ""}}));
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(jpegComponents(bytes), 3);
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    // The default document is 7500 twips wide and high; at 15 twips per pixel that makes 500.
    ASSERT_EQ(image.size(), QSize(500, 500));
    EXPECT_TRUE(near(image.pixelColor(35, 35), Qt::black));      // inside the square
    EXPECT_TRUE(near(image.pixelColor(300, 300), Qt::white));    // background
    EXPECT_TRUE(near(image.pixelColor(35, 300), Qt::white));     // below the square: rows not flipped
    EXPECT_EQ(appState.lastFolder, folderPath());
    EXPECT_TRUE(picture.isEmpty());
    // The picture is taken from the print view, after which the canvas must be put back into the
    // edit view.
    EXPECT_EQ(canvas.modes, (std::vector<RenderMode>{RenderMode::PrintView, RenderMode::EditView}));
    // A wait cursor left on the override stack would stay visible after the export.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ImageExportTest, BitmapKeepsEveryPixel)
{
    const std::string path = pathOf("tree.bmp");
    answer(path, 2);

    exporter.exportDiag();

    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(500, 500));
    // BMP is lossless, so colours are compared exactly. The square covers 10 to 59, which makes
    // (10, 10) its first pixel and (60, 60) the first one past it; (499, 499) would not be blue if
    // the picture were shifted by one.
    EXPECT_EQ(image.pixelColor(10, 10), test::kSquare);
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(499, 499), test::kCorner);
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, ""}));
}

struct ExtensionCase {
    const char *name;
    int filterIndex;
    const char *start;  // the file's first bytes
};

// Joins the fixture with the parameter interface, so that TEST_P bodies can use both the fixture's
// members and GetParam().
class ExportExtensionTest : public ImageExportTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExportExtensionTest, FormatFollowsTheNameInAnyCaseElseTheFilter)
{
    const ExtensionCase c = GetParam();
    const std::string path = pathOf(c.name);
    answer(path, c.filterIndex);

    exporter.exportDiag();

    EXPECT_TRUE(readAll(path).startsWith(c.start)) << readAll(path).left(8).toStdString();
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, ""}));
}

INSTANTIATE_TEST_SUITE_P(Names, ExportExtensionTest,
                         ::testing::Values(ExtensionCase{"a.JPG", 2, "\xFF\xD8"}, ExtensionCase{"b.Bmp", 1, "BM"},
                                           ExtensionCase{"c.PNG", 1, "\x89PNG"}, ExtensionCase{"d.svg", 2, "<?xml"},
                                           ExtensionCase{"e.jpeg", 2, "BM"}, ExtensionCase{"f.out", 3, "\x89PNG"},
                                           ExtensionCase{"g.out", 4, "<?xml"}, ExtensionCase{"h.out", 5, "%PDF"},
                                           ExtensionCase{"i.out", 6, "% i.out"}, ExtensionCase{"j.Tex", 1, "% j.Tex"},
                                           ExtensionCase{"k.pdf", 1, "%PDF"}, ExtensionCase{"l.out", 7, "\xFF\xD8"}));

TEST_F(ImageExportTest, PngIsThePictureWithEveryPixel)
{
    const std::string path = pathOf("tree.png");
    answer(path, 3);

    exporter.exportDiag();

    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(500, 500));
    EXPECT_EQ(image.pixelColor(10, 10), test::kSquare);
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(499, 499), test::kCorner);
    // At the default options a PNG comes from the canvas's own picture, hence the same two draws
    // as for a JPEG.
    EXPECT_EQ(canvas.modes, (std::vector<RenderMode>{RenderMode::PrintView, RenderMode::EditView}));
    EXPECT_EQ(appState.lastFolder, folderPath());
}

TEST_F(ImageExportTest, VectorFilesAreDrawnFromTheDocument)
{
    canvas.doc = test::coinToss();
    for (const char *name : {"tree.svg", "tree.pdf", "tree.tex"}) {
        SCOPED_TRACE(name);
        canvas.modes.clear();
        // The filter stays on JPEG for all three names, so the ending alone must select the vector
        // format.
        answer(pathOf(name), 1);

        exporter.exportDiag();

        EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, ""}));
        EXPECT_TRUE(canvas.modes.empty()) << "no picture of the canvas is needed";
        EXPECT_TRUE(reporter.calls.empty());
    }
    const QByteArray svg = readAll(pathOf("tree.svg"));
    // The title is the file name without its folder.
    EXPECT_TRUE(svg.contains("<title>tree.svg</title>"));
    EXPECT_TRUE(svg.contains(">Heads</text>") && svg.contains(">Tails</text>"));
    const QByteArray tex = readAll(pathOf("tree.tex"));
    EXPECT_TRUE(tex.contains("\\begin{tikzpicture}") && tex.contains("\\node[caption] at (160,124.93) {Heads};"));
}

TEST_F(ImageExportTest, TheFormatFirstOfferedIsTheLastOneExported)
{
    // JPEG on first use; then each export's format, kept in the settings for the next run.
    struct Step { const char *name; int filter; int offered; const char *extension; };
    // What is remembered is the format written, not the filter picked: b.svg is saved under filter
    // 1, yet the next dialog offers 4. Likewise d.pdf under filter 6 leads to the 5 expected from
    // the second exporter below.
    const Step steps[] = {
        {"a.png", 3, 1, "jpg"}, {"b.svg", 1, 3, "png"}, {"c", 6, 4, "svg"}, {"d.pdf", 6, 6, "tex"},
    };
    // All four answers are queued first, and each export in the next loop takes one from the
    // front.
    for (const Step &step : steps)
        answer(pathOf(step.name), step.filter);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        exporter.exportDiag();
        EXPECT_EQ(dialogs.saveRequests.back().filterIndex, step.offered);
        EXPECT_EQ(dialogs.saveRequests.back().defaultExtension, step.extension);
    }
    ASSERT_EQ(choices.asked.size(), 4u);
    EXPECT_EQ(choices.asked[2].format, DiagramFileFormat::Tex) << "a name without an ending takes the filter's";

    // A second exporter on the same settings store stands for the next run of the program. With no
    // answers left its dialogs are cancelled, but their requests still show what was offered.
    ImageExport later{picture, canvas, status, reporter, dialogs, appState, settings, choices};
    later.exportDiag();
    EXPECT_EQ(dialogs.saveRequests.back().filterIndex, 5);
    EXPECT_EQ(dialogs.saveRequests.back().defaultExtension, "pdf");

    settings.set("exportFormat", "exe");
    later.exportDiag();
    EXPECT_EQ(dialogs.saveRequests.back().filterIndex, 1) << "an unknown stored format offers JPEG";
}

TEST_F(ImageExportTest, TheChoicesAreRememberedAndACancelWritesNothing)
{
    EXPECT_EQ(readExportChoices(settings), ExportChoices{});
    answer(pathOf("first.png"), 3);
    // The three values are the scale, the crop to the drawing and the TikZ picture alone. They
    // differ from the defaults, so the second export can show that they were stored.
    choices.answers.push_back(ExportChoices{3, true, true});
    exporter.exportDiag();
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].current, ExportChoices{});
    EXPECT_EQ(choices.asked[0].format, DiagramFileFormat::Png);

    answer(pathOf("never.png"), 3);
    // Here the save dialog is accepted and the options are cancelled, so the export must stop
    // after a path is known but before a file is created or a status line is set.
    choices.answers.push_back(std::nullopt);
    exporter.exportDiag();
    ASSERT_EQ(choices.asked.size(), 2u);
    EXPECT_EQ(choices.asked[1].current, (ExportChoices{3, true, true}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pathOf("never.png"))));
    EXPECT_EQ(status.calls.size(), 2u) << "only the first export's two lines";

    // An unusable stored scale reads as 1 and does not fail the export.
    for (const char *stored : {"0", "9", "x", "12"}) {
        settings.set("exportScale", stored);
        EXPECT_EQ(readExportChoices(settings).scale, 1) << stored;
    }
}


TEST_F(ImageExportTest, CropAt2xIsTheDrawingInFinerPixelsWithAMargin)
{
    canvas.doc = test::coinToss();
    canvas.doc.width = 900 * 15;
    canvas.doc.height = 800 * 15;
    // The reference picture: 900 x 800 pixels drawn at scale 2, thus 1800 x 1600, from which the
    // expected crop is cut.
    const QImage whole = printViewImage(canvas.doc, canvas.twipsPerPixel(), {}, 2);
    const QRect ink = test::inkBounds(whole);
    // Makes sure there is something to crop. If the ink nearly filled the height, an export that
    // ignored the crop could look much like a right one.
    ASSERT_LT(ink.height() + 100, whole.height());
    // The margin is 16 pixels of the finer picture on each side, cut off at the picture's edge:
    // ink that starts at x = 10 would give -6, which becomes 0.
    const QRect kept = ink.adjusted(-16, -16, 16, 16).intersected(whole.rect());

    answer(pathOf("crop.png"), 3);
    choices.answers.push_back(ExportChoices{2, true, false});
    exporter.exportDiag();

    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, ""}));
    // QImage's equality also compares the pixel format, so the loaded file is converted before it
    // is compared.
    const QImage image = QImage(QString::fromStdString(pathOf("crop.png"))).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), kept.size());
    EXPECT_EQ(image, whole.copy(kept));
    EXPECT_TRUE(canvas.modes.empty()) << "drawn afresh at 2x, not the canvas's picture";

    // The JPEG at 2x without the crop: twice the nominal size.
    answer(pathOf("big.jpg"), 1);
    choices.answers.push_back(ExportChoices{2, false, false});
    exporter.exportDiag();
    EXPECT_EQ(QImage(QString::fromStdString(pathOf("big.jpg"))).size(), QSize(1800, 1600));
}

TEST_F(ImageExportTest, TikzPictureOnlyWritesTheTikzpictureAlone)
{
    canvas.doc = test::coinToss();
    answer(pathOf("tree.tex"), 6);
    choices.answers.push_back(ExportChoices{1, false, true});
    exporter.exportDiag();
    const QByteArray tex = readAll(pathOf("tree.tex"));
    EXPECT_TRUE(tex.startsWith("% tree.tex\n"));
    EXPECT_TRUE(tex.contains("\\begin{tikzpicture}"));
    EXPECT_FALSE(tex.contains("\\documentclass"));

    // Remembered, the choice does not turn other formats' files into pictures alone.
    answer(pathOf("tree.svg"), 4);
    // No options are queued, so this export runs with the remembered TikZ choice still switched
    // on.
    exporter.exportDiag();
    EXPECT_TRUE(readAll(pathOf("tree.svg")).startsWith("<?xml"));
}

TEST_F(ImageExportTest, VersionChosenInTheOptionsIsDrawnAndPassedOn)
{
    canvas.doc = test::coinToss();
    // Marks a caption as a gap, so that the worksheet differs visibly from the default version;
    // without it the last comparison could not tell the two apart.
    canvas.doc.node(1).gaps = GapCaption;
    std::vector<SheetOptions> passedOn;
    // The callback refers to a local vector and the exporter outlives this body, so no export may
    // run after the body ends.
    exporter.onVersionChosen([&](const SheetOptions &sheet) { passedOn.push_back(sheet); });

    // The version the canvas draws is offered; keeping it exports the canvas's picture.
    answer(pathOf("key.png"), 3);
    exporter.exportDiag();
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].current.sheet, SheetOptions{});
    // The black square exists only in the fake canvas's picture, so it shows that the diagram was
    // not drawn afresh.
    EXPECT_EQ(QImage(QString::fromStdString(pathOf("key.png"))).pixelColor(10, 10), test::kSquare);
    EXPECT_TRUE(passedOn.empty());

    // Another version is drawn afresh in that version and goes back to the window's choice.
    ExportChoices worksheet;
    worksheet.sheet.version = SheetVersion::Worksheet;
    choices.answers.push_back(worksheet);
    answer(pathOf("sheet.png"), 3);
    exporter.exportDiag();
    ASSERT_EQ(passedOn.size(), 1u);
    EXPECT_EQ(passedOn[0].version, SheetVersion::Worksheet);
    RenderOptions drawn;
    drawn.sheet.version = SheetVersion::Worksheet;
    const QImage expected = printViewImage(canvas.doc, canvas.twipsPerPixel(), drawn);
    const QImage written = QImage(QString::fromStdString(pathOf("sheet.png"))).convertToFormat(expected.format());
    EXPECT_EQ(written, expected);
    // Counter-check: the same diagram in the default version must differ from the file, otherwise
    // the equality above would prove nothing about the version.
    drawn.sheet = {};
    EXPECT_NE(written, printViewImage(canvas.doc, canvas.twipsPerPixel(), drawn)) << "the caption is a gap";
}

TEST_F(ImageExportTest, ExistingFileIsReplaced)
{
    const std::string path = pathOf("old.jpg");
    {
        QFile old(QString::fromStdString(path));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));  // longer than the new picture: no tail may stay
    }
    answer(path);

    exporter.exportDiag();

    const QByteArray bytes = readAll(path);
    EXPECT_LT(bytes.size(), 200000);
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(500, 500));
    // FF D9 is the JPEG end marker. If old content were left behind the new picture, the file
    // would end in x.
    EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));

    // A vector file over an old file of any length.
    const std::string svg = pathOf("old.svg");
    {
        QFile old(QString::fromStdString(svg));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(200000, 'x'));
    }
    answer(svg, 4);
    exporter.exportDiag();
    EXPECT_TRUE(readAll(svg).startsWith("<?xml"));
    // Trimmed because a line break may follow the closing tag.
    EXPECT_TRUE(readAll(svg).trimmed().endsWith("</svg>"));
}

TEST_F(ImageExportTest, NextDialogStartsInTheExportedFilesFolder)
{
    // A folder apart from the fixture's own, so the expected value can only come from the path of
    // the exported file.
    QTemporaryDir other;
    answer(other.path().toStdString() + "/first.bmp", 2);
    exporter.exportDiag();
    exporter.exportDiag();  // cancelled

    ASSERT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(dialogs.saveRequests[1].initialFolder, other.path().toStdString() + "/");
}

struct UnwritableCase {
    const char *name;
    int filterIndex;
};

class UnwritableExportTest : public ImageExportTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableExportTest, FolderThatCannotBeWrittenIsReportedNeverOk)
{
    // A plain file in place of the folder refuses files also to the superuser.
    const std::string notAFolder = pathOf("plain");
    // The temporary QFile closes at the end of the statement and leaves an empty plain file, so
    // any path below it fails with ENOTDIR.
    QFile(QString::fromStdString(notAFolder)).open(QIODevice::WriteOnly);
    answer(notAFolder + "/" + GetParam().name, GetParam().filterIndex);

    exporter.exportDiag();

    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].kind, ProblemKind::Unexpected);
    EXPECT_EQ(reporter.calls[0].number, ENOTDIR);
    EXPECT_EQ(reporter.calls[0].description, std::strerror(ENOTDIR));
    EXPECT_EQ(reporter.calls[0].source, "frmMain.exportDiag");
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusErr, std::string("Error exporting diagram: ") + std::strerror(ENOTDIR)}));
    EXPECT_FALSE(status.sawOk());
    // The folder is remembered only after a successful export; a failed one must not send the next
    // dialog to a place that does not work.
    EXPECT_EQ(appState.lastFolder, "/start/here/");
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, UnwritableExportTest,
                         ::testing::Values(UnwritableCase{"x.jpg", 1}, UnwritableCase{"x.bmp", 2}, UnwritableCase{"x.png", 3},
                                           UnwritableCase{"x.svg", 4}, UnwritableCase{"x.pdf", 5},
                                           UnwritableCase{"x.tex", 6}));

TEST_F(ImageExportTest, ReadOnlyFolderIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    const std::string locked = pathOf("locked");
    std::filesystem::create_directory(locked);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    answer(locked + "/x.jpg");

    exporter.exportDiag();

    // Restored before the first ASSERT, because a failed ASSERT returns at once and would leave
    // the folder locked.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].number, EACCES);
    EXPECT_FALSE(status.sawOk());
}

TEST_F(ImageExportTest, FolderInPlaceOfTheOldFileIsNotDeleted)
{
    const std::string path = pathOf("taken.jpg");
    // The folder is empty, so a plain remove call meant for an old file would succeed in deleting
    // it; the check that it still exists guards against that.
    std::filesystem::create_directory(path);
    answer(path);

    exporter.exportDiag();

    EXPECT_TRUE(std::filesystem::is_directory(path));
    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].number, EISDIR);
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusErr, std::string("Error exporting diagram: ") + std::strerror(EISDIR)}));
}

TEST_F(ImageExportTest, FullDiskIsReportedAndKeepsTheOldPicture)
{
    test::SmallFileSystem disk(test::sandboxFolder() + "/full-disk-export");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    const QByteArray old("the picture that was there before");
    // The old files must be written before the disk is filled. Each QFile closes at the end of its
    // turn, which flushes its buffer while there is still room.
    for (const char *name : {"old.jpg", "old.bmp"}) {
        QFile file(QString::fromStdString(disk.folder() + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    disk.fill();

    struct Case {
        const char *name;
        int filterIndex;
    };
    // Each format runs once with a new name and once over an existing file, since the two must end
    // differently: no partial file in the first case, the old bytes untouched in the second.
    for (const Case &c : {Case{"new.jpg", 1}, Case{"old.jpg", 1}, Case{"new.bmp", 2}, Case{"old.bmp", 2}}) {
        SCOPED_TRACE(c.name);
        // The recordings are cleared for each case because the checks below expect exactly one
        // report and look at the latest status.
        reporter.calls.clear();
        status.calls.clear();
        const std::string path = disk.folder() + c.name;
        answer(path, c.filterIndex);

        exporter.exportDiag();

        ASSERT_EQ(reporter.calls.size(), 1u);
        EXPECT_EQ(reporter.calls[0].kind, ProblemKind::Unexpected);
        EXPECT_EQ(reporter.calls[0].number, ENOSPC);
        EXPECT_EQ(reporter.calls[0].description, std::strerror(ENOSPC));
        EXPECT_EQ(reporter.calls[0].source, "frmMain.exportDiag");
        EXPECT_EQ(status.calls.back(),
                  (StatusCall{StatusErr, std::string("Error exporting diagram: ") + std::strerror(ENOSPC)}));
        EXPECT_FALSE(status.sawOk());
        // Names that start with o are the files written before the disk was filled.
        if (c.name[0] == 'o') {
            EXPECT_EQ(readAll(path), old);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        EXPECT_EQ(appState.lastFolder, "/start/here/");
    }
}

TEST_F(ImageExportTest, JpegWithoutAPictureKeepsTheLibraryFailureOnTheStatusLine)
{
    // At 15 twips per pixel this asks for 200000 x 200000 pixels, about 160 GB at four bytes each,
    // so copyDiag yields no picture.
    canvas.doc.width = canvas.doc.height = 15.0 * 200000;
    const std::string path = pathOf("none.jpg");
    answer(path);

    exporter.exportDiag();

    ASSERT_EQ(reporter.calls.size(), 1u);  // only copyDiag's own report
    EXPECT_EQ(reporter.calls[0].number, 4);
    // On the JPEG path the missing picture surfaces in the conversion to a DIB, whose message
    // becomes the last status line without a second report.
    EXPECT_EQ(status.calls.back(),
              (StatusCall{StatusErr, "Failed to convert BITMAP to DIB: [FreeImage_DIB_From_BMP] No bitmap specified to convert"}));
    EXPECT_FALSE(status.sawOk());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(appState.lastFolder, "/start/here/");
}

TEST_F(ImageExportTest, BitmapWithoutAPictureIsReportedNeverOk)
{
    canvas.doc.width = canvas.doc.height = 15.0 * 200000;
    const std::string path = pathOf("none.bmp");
    answer(path, 2);

    exporter.exportDiag();

    // Unlike JPEG, the bitmap path adds a report of its own after copyDiag's.
    ASSERT_EQ(reporter.calls.size(), 2u);
    EXPECT_EQ(reporter.calls[1].kind, ProblemKind::Unexpected);
    EXPECT_EQ(reporter.calls[1].source, "frmMain.exportDiag");
    EXPECT_EQ(status.calls.back().code, StatusErr);
    // rfind with position 0 tests for a prefix; the text after it is left open.
    EXPECT_EQ(status.calls.back().message.rfind("Error exporting diagram: ", 0), 0u);
    EXPECT_FALSE(status.sawOk());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DibFromImageTest, RowsRunBottomUpInFreeImageByteOrder)
{
    // Width and height differ and all six colours are distinct, so swapped sides, flipped rows or
    // mirrored columns would each show up.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, QColor(255, 0, 0));  // top-left red
    image.setPixelColor(1, 0, QColor(0, 255, 0));
    image.setPixelColor(2, 0, QColor(0, 0, 255));
    image.setPixelColor(0, 1, QColor(10, 20, 30));  // bottom-left
    image.setPixelColor(1, 1, QColor(40, 50, 60));
    image.setPixelColor(2, 1, QColor(70, 80, 90));

    // Declared before the bitmap is made, so the library is still loaded when the bitmap is
    // unloaded at the end.
    FreeImageSession session;
    ASSERT_NE(session.library(), nullptr) << FreeImageSession::lastMessage();
    FIBITMAP *dib = dibFromImage(*session.library(), image);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(dib), 32u);
    EXPECT_EQ(FreeImage_GetWidth(dib), 3u);
    EXPECT_EQ(FreeImage_GetHeight(dib), 2u);
    RGBQUAD c;
    // FreeImage's row 0 is the bottom row of the picture.
    ASSERT_TRUE(FreeImage_GetPixelColor(dib, 0, 0, &c));
    // Row y in FreeImage is row 1 - y of this image, so (0, 0) here is (0, 1) there. Swapped red
    // and blue would give 30, 20, 10. The int arrays make a failure print numbers, not characters.
    EXPECT_EQ((std::array<int, 3>{c.rgbRed, c.rgbGreen, c.rgbBlue}), (std::array<int, 3>{10, 20, 30}));
    ASSERT_TRUE(FreeImage_GetPixelColor(dib, 2, 1, &c));
    EXPECT_EQ((std::array<int, 3>{c.rgbRed, c.rgbGreen, c.rgbBlue}), (std::array<int, 3>{0, 0, 255}));
    ASSERT_TRUE(FreeImage_GetPixelColor(dib, 0, 1, &c));
    EXPECT_EQ((std::array<int, 3>{c.rgbRed, c.rgbGreen, c.rgbBlue}), (std::array<int, 3>{255, 0, 0}));
    // The caller owns the bitmap that dibFromImage returns and has to release it.
    FreeImage_Unload(dib);
}

}  // namespace
}  // namespace zkr
