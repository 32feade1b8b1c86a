// Printing through a real print queue: a private CUPS scheduler with cups-pdf queues, the
// produced PDF turned into pixels with pdftoppm.
#include "fake_canvas.h"
#include "output_doubles.h"
#include "private_cups_server.h"

#include "core/render/print_image.h"
#include "diagrams.h"
#include "output/diagram_print.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zkr {
namespace {

using test::StatusCall;

// Margins of the test queues' printable area, in points: 24 and 48 pixels at 96 dpi.
constexpr int kSideMargin = 18;
constexpr int kTopMargin = 36;
// 210 mm / 25.4 * 96 is 793.7, rounded up to a whole pixel.
constexpr int kPageWidthPx = 794;  // A4 at 96 dpi

// The process id keeps the queues of test programs running side by side apart: process 4321 gets
// "zkrtest4321-plain".
QString queueName(const char *suffix)
{
    return QString("zkrtest%1-%2").arg(getpid()).arg(suffix);
}

// One scheduler for the whole program: libcups reads CUPS_SERVER once, at its first use.
class CupsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A server that does not run is no failure at this point. The state is kept, and the tests
        // that need a queue ask for it through requireServer().
        state = server.start();
        if (state != test::PrivateCupsServer::Start::Running)
            return;
        for (const char *q : {"plain", "printer-with-a-rather-long-name-one", "printer-with-a-rather-long-name-two",
                              "rejecting"}) {
            // One queue that cannot be added marks the whole environment as failed, because the
            // tests name their queues without checking each of them.
            if (!server.addPdfQueue(queueName(q), kSideMargin, kTopMargin)) {
                state = test::PrivateCupsServer::Start::Failed;
                return;
            }
        }
        // The queue is added like the others and only then told to refuse jobs, so it is a printer
        // that can be chosen but takes no work.
        if (!server.rejectJobs(queueName("rejecting")))
            state = test::PrivateCupsServer::Start::Failed;
    }
    void TearDown() override { server.stop(); }

    test::PrivateCupsServer server;
    test::PrivateCupsServer::Start state = test::PrivateCupsServer::Start::Unavailable;
};

// Registered while the program's globals are initialised, so it is in place before the tests run.
// GoogleTest owns the object and deletes it; this pointer is only for access.
CupsEnvironment *const g_cups =
    static_cast<CupsEnvironment *>(::testing::AddGlobalTestEnvironment(new CupsEnvironment));

// What the tests can measure of a printed PDF. The defaults describe a page that never came: no
// pages and an empty rectangle.
struct PrintedPage {
    int pages = 0;
    QRect dark;  // bounding box of the dark pixels of page 1, at 96 dpi
    QSize size;
    QString text;   // what pdftotext reads on the page
    QString fonts;  // pdffonts' table
    QString images;  // pdfimages' list
};

// Grows a rectangle by each pixel darker than mid-grey, so the pale edges of smoothed lines do not
// widen it. An image without dark pixels gives a null rectangle.
QRect darkPixels(const QImage &image)
{
    QRect dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                dark = dark.united(QRect(x, y, 1, 1));
    return dark;
}

// Returns only the standard output. A tool that cannot be started yields an empty string, which
// then fails the caller's expectations on the text.
QString toolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

PrintedPage rasterise(const QString &pdf)
{
    PrintedPage result;
    QTemporaryDir folder;
    QProcess pdftoppm;
    // At 96 dpi one pixel of the result equals one display pixel, so the page can be compared
    // directly with printViewImage().
    pdftoppm.start("pdftoppm", {"-r", "96", "-png", pdf, folder.path() + "/page"});
    // Without a finished run the result keeps its zero page count, and the check on the number of
    // pages reports it.
    if (!pdftoppm.waitForFinished(60000))
        return result;
    // pdftoppm writes one file per page, so their number is the page count, and sorting by name
    // puts page 1 first.
    const QStringList pages = QDir(folder.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    result.pages = static_cast<int>(pages.size());
    if (pages.isEmpty())
        return result;
    const QImage page(folder.path() + "/" + pages.front());
    result.size = page.size();
    result.dark = darkPixels(page);
    // The "-" sends the text to standard output, where toolOutput() reads it, instead of into a
    // file.
    result.text = toolOutput("pdftotext", {pdf, "-"});
    result.fonts = toolOutput("pdffonts", {pdf});
    result.images = toolOutput("pdfimages", {"-list", pdf});
    return result;
}

class DiagramPrintTest : public ::testing::Test {
protected:
    void SetUp() override { canvas.doc = test::coinToss(); }

    void requireServer()
    {
        if (g_cups->state == test::PrivateCupsServer::Start::Unavailable)
            GTEST_SKIP() << g_cups->server.problem();
        ASSERT_EQ(g_cups->state, test::PrivateCupsServer::Start::Running) << g_cups->server.problem();
    }
    // Queues the answer for the next print dialog: a printer name and no file path. It must be
    // called before printDiag().
    void choose(const QString &printer) { dialogs.printAnswers.push_back(PrintDialogResult{printer.toStdString(), {}}); }
    // What the status line says while the print dialog shows.
    static std::string printingText()
    {
        // The message depends on the printers this machine knows, so tests that run without the
        // private server compute it instead of expecting fixed words.
        return QPrinterInfo::availablePrinters().isEmpty()
                   ? "No printer is installed: choose \"Print to File (PDF)\" in the print dialog to save the page "
                     "as a PDF file."
                   : "Printing diagram...";
    }
    PrintedPage printedOn(const QString &queue)
    {
        // Printing is finished for the program before the queue has written its PDF, so this waits
        // up to 60 seconds for it.
        const QStringList pdfs = g_cups->server.waitForPdfs(queue, 1, 60000);
        EXPECT_EQ(pdfs.size(), 1);
        // If no PDF arrived, an empty page is returned and the caller's checks fail without
        // reading a file that is not there.
        const PrintedPage page = pdfs.isEmpty() ? PrintedPage{} : rasterise(pdfs.front());
        for (const QString &pdf : pdfs)
            QFile::remove(pdf);  // the queue is shared by the tests
        return page;
    }

    test::FakeCanvas canvas;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    test::ScriptedOutputDialogs dialogs;
    DiagramPrint print{status, reporter, dialogs, canvas};
};

TEST_F(DiagramPrintTest, PrintViewLandsAtNominalSizeAtTopLeftOfPrintableAreaAsVectors)
{
    requireServer();
    choose(queueName("plain"));

    print.printDiag();

    // The whole list is compared, so an additional message or another order would fail too.
    EXPECT_EQ(status.calls,
              (std::vector<StatusCall>{{StatusPrn, "Printing diagram..."}, {StatusOk, "Finished printing."}}));
    EXPECT_TRUE(reporter.calls.empty());
    EXPECT_TRUE(canvas.modes.empty()) << "the page is drawn from the document, the canvas stays as it is";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const PrintedPage page = printedOn(queueName("plain"));
    EXPECT_EQ(page.pages, 1);
    EXPECT_EQ(page.size.width(), kPageWidthPx);
    // Each display pixel of the print view the size it has on a 96-dpi screen, from the
    // printable area's corner (24, 48).
    const QRect expected = darkPixels(printViewImage(canvas.doc, TwipsPerPixel{})).translated(24, 48);
    EXPECT_NEAR(page.dark.left(), expected.left(), 1);
    EXPECT_NEAR(page.dark.top(), expected.top(), 1);
    EXPECT_NEAR(page.dark.right(), expected.right(), 2);
    EXPECT_NEAR(page.dark.bottom(), expected.bottom(), 2);
    // Text stays text.
    EXPECT_TRUE(page.text.contains("Heads") && page.text.contains("Tails")) << page.text.toStdString();
    EXPECT_TRUE(page.text.contains("0.5")) << page.text.toStdString();
    // pdfimages prints two heading lines and then one line per picture. Exactly two line ends
    // therefore mean that the diagram was not printed as a bitmap.
    EXPECT_EQ(page.images.count('\n'), 2) << "no picture on the page, only its heading lines\n" << page.images.toStdString();
    EXPECT_GE(page.fonts.count('\n'), 3) << "a font below the table's two heading lines\n" << page.fonts.toStdString();
}

TEST_F(DiagramPrintTest, DiagramWiderThanThePrintableAreaIsCutOffOnOnePage)
{
    requireServer();
    // 1200 * 15 = 18000 twips, and 1440 twips make an inch.
    canvas.doc.width = 1200 * 15;  // 12.5 inches: wider than A4
    canvas.doc.height = 300 * 15;
    choose(queueName("plain"));
    const QImage picture = printViewImage(canvas.doc, TwipsPerPixel{});
    // Checks the premise first: if the picture ended before pixel 770, nothing would be cut and
    // the test would prove nothing.
    ASSERT_GT(darkPixels(picture).right() + 24, kPageWidthPx - 24) << "the picture reaches past the printable area";
    // What lies within the printable area's width.
    const QRect drawn = darkPixels(picture.copy(0, 0, kPageWidthPx - 2 * 24, picture.height()));

    print.printDiag();

    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, "Finished printing."}));
    const PrintedPage page = printedOn(queueName("plain"));
    EXPECT_EQ(page.pages, 1);
    EXPECT_NEAR(page.dark.left(), drawn.left() + 24, 1);
    // QRect's right edge is the last pixel inside, hence the 1: 794 - 24 - 1 = 769.
    EXPECT_NEAR(page.dark.right(), kPageWidthPx - 24 - 1, 2) << "cut at the printable area's right edge";
    EXPECT_NEAR(page.dark.top(), drawn.top() + 48, 1);
    EXPECT_NEAR(page.dark.bottom(), drawn.bottom() + 48, 2);
}

TEST_F(DiagramPrintTest, LongPrinterNamesAreMatchedInFull)
{
    requireServer();
    const QString one = queueName("printer-with-a-rather-long-name-one");
    const QString two = queueName("printer-with-a-rather-long-name-two");
    // The two names must agree in their first 31 characters, or a comparison of shortened names
    // would still find the right printer.
    ASSERT_EQ(one.left(31), two.left(31));
    choose(two);

    print.printDiag();

    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, "Finished printing."}));
    EXPECT_EQ(printedOn(two).pages, 1);
    // The queue with the similar name must have received nothing.
    EXPECT_TRUE(g_cups->server.waitForPdfs(one, 0, 1000).isEmpty());
}

TEST_F(DiagramPrintTest, PrinterThatRejectsTheJobIsReported)
{
    requireServer();
    choose(queueName("rejecting"));

    print.printDiag();

    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].kind, ProblemKind::Unexpected);
    EXPECT_EQ(reporter.calls[0].source, "frmMain.printDiag");
    EXPECT_FALSE(reporter.calls[0].description.empty());
    // The status line repeats the description from the problem report, so the test compares the
    // two instead of fixing the words of the printing system.
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusErr, "Error printing diagram: " + reporter.calls[0].description}));
    EXPECT_FALSE(status.sawOk());
    // The override cursor has to be taken back on the failing path as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DiagramPrintTest, PrinterThatIsNotInstalledPrintsNothing)
{
    // Needs no server, since the name matches no queue. The case ends with an error in the status
    // line and without a problem report, unlike a job that the printer rejects.
    choose("zkr-no-such-printer");

    print.printDiag();

    EXPECT_EQ(status.calls, (std::vector<StatusCall>{{StatusPrn, printingText()},
                                                     {StatusErr, "Selected printer not available."}}));
    EXPECT_TRUE(canvas.modes.empty());
    EXPECT_TRUE(reporter.calls.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DiagramPrintTest, CancelledDialogPrintsNothingAndTheStatusLineIsReadyAgain)
{
    // No answer was queued, which the scripted dialogs treat as a cancelled dialog.
    print.printDiag();

    EXPECT_EQ(dialogs.printAsked, 1);
    EXPECT_EQ(status.calls, (std::vector<StatusCall>{{StatusPrn, printingText()}, {StatusOk, ""}}));
    EXPECT_TRUE(canvas.modes.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Printing to a PDF file needs no printer at all: the dialog offers it in every case.
TEST_F(DiagramPrintTest, APdfFileChosenInTheDialogGetsThePageWithoutAnyPrinter)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("diagram page.pdf");
    // The other form of the answer: no printer name, but a file path in the encoding the file
    // system uses. The space in the name has to survive on the way to the file.
    dialogs.printAnswers.push_back(PrintDialogResult{{}, QFile::encodeName(pdf).toStdString()});

    print.printDiag();

    EXPECT_EQ(status.calls.back(), (StatusCall{StatusOk, "Finished printing."}));
    EXPECT_TRUE(reporter.calls.empty());
    const PrintedPage page = rasterise(pdf);
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.text.contains("Heads") && page.text.contains("Tails")) << page.text.toStdString();
    // At its nominal size: as wide as the print view's dark pixels at 96 dpi.
    const QRect expected = darkPixels(printViewImage(canvas.doc, TwipsPerPixel{}));
    // Only the extent of the drawing is compared here, not its place on the page.
    EXPECT_NEAR(page.dark.width(), expected.width(), 2);
    EXPECT_NEAR(page.dark.height(), expected.height(), 2);
}

TEST_F(DiagramPrintTest, PreviewShowsTheSamePageAndEndsReady)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("preview.pdf");
    int asked = 0;
    // Stands in for the preview window: it receives the resolution and the paint function and
    // calls that function itself.
    dialogs.previewAnswer = [&](int dotsPerInch, const std::function<void(QPrinter &)> &paint) {
        EXPECT_EQ(dotsPerInch, 96) << "one page unit per display pixel";
        // The preview paints as often as it likes; the user then prints the page to a file.
        for (int k = 0; k < 2; ++k) {
            // Each round has a printer of its own, and its destruction at the end of the round
            // completes the file. Both rounds write to the same path, so the page examined below
            // comes from the second painting, which must be as complete as the first.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(dotsPerInch);
            paint(printer);
            ++asked;
        }
    };

    print.printPreview();

    EXPECT_EQ(dialogs.previewAsked, 1);
    EXPECT_EQ(asked, 2);
    // The preview ends with an empty ready message and not with "Finished printing.", as the
    // command itself has printed nothing.
    EXPECT_EQ(status.calls, (std::vector<StatusCall>{{StatusPrn, "Showing the page preview..."}, {StatusOk, ""}}));
    EXPECT_TRUE(reporter.calls.empty());
    const PrintedPage page = rasterise(pdf);
    EXPECT_EQ(page.pages, 1);
    const QRect expected = darkPixels(printViewImage(canvas.doc, TwipsPerPixel{}));
    EXPECT_NEAR(page.dark.width(), expected.width(), 2);
    EXPECT_TRUE(page.text.contains("Heads")) << page.text.toStdString();
}

}  // namespace
}  // namespace zkr
