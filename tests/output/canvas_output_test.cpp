// The output commands on the real canvas and renderer.
#include "memory_settings_store.h"
#include "output_doubles.h"

#include "diagrams.h"

#include "output/canvas_output.h"
#include "output/diagram_output.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "core/render/print_image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Runs the copy and export commands with a real canvas and renderer, while the status line, the
// problem reports, the dialogs and the settings are doubles that record or answer. A command takes
// its picture through canvasOutput, and the tests compare it with what printViewImage() draws from
// the same document without a canvas. A test that changes doc has to call view.diagDraw() before
// the command, as SetUp() has already drawn the first document.
class CanvasOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        view.diagDraw(RenderMode::EditView);
    }

    // The order of the members matters. The view is built from the document, state and services
    // above it, and output from nearly everything. Since members are destroyed in reverse order,
    // each goes before the things it points to.
    DiagramDocument doc = test::singleBranch();
    AppState state;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    test::ScriptedOutputDialogs dialogs;
    QWidget window;
    // A child of window, which deletes it. The view is declared later and is therefore gone by
    // then.
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{&status, &reporter},
                       captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};
    CanvasOutput canvasOutput{view, doc};
    test::MemorySettingsStore settings;
    test::ScriptedExportChoices choices;
    DiagramOutput output{OutputServices{canvasOutput, status, reporter, dialogs, state, settings, choices}};
};

TEST_F(CanvasOutputTest, PictureIsThePaintedPrintViewAndTheEditorsComeBack)
{
    // Starts in the print view on purpose, so that the return to the edit view after the copy is a
    // visible change and not the state it began in.
    view.diagDraw(RenderMode::PrintView);
    ASSERT_TRUE(view.inViewPrint());

    output.copyDiag();

    const QImage &pic = output.picTemp();
    ASSERT_EQ(pic.size(), QSize(500, 500));
    // Row 250 is halfway down the 500-pixel picture, where the branch leaves the root. The pixel
    // ten rows higher must be white, so a dark area cannot pass for a line.
    EXPECT_EQ(pic.pixelColor(100, 250), QColor(Qt::black)) << "the branch from the root";
    EXPECT_EQ(pic.pixelColor(100, 240), QColor(Qt::white));
    EXPECT_EQ(pic.pixelColor(499, 0), QColor(Qt::white)) << "no frame in the print view";
    EXPECT_FALSE(view.inViewPrint());
    EXPECT_GE(view.capText().upperBound(), 1) << "edit view with its editors again";
    // The same picture the renderer gives without any canvas.
    EXPECT_EQ(pic.convertToFormat(QImage::Format_RGB32),
              printViewImage(doc, TwipsPerPixel{}).convertToFormat(QImage::Format_RGB32));
}

TEST_F(CanvasOutputTest, ResizedDiagramCopiesAtItsNewSize)
{
    // Sizes in the document are in twips, 15 to a display pixel, so 700 * 15 = 10500 twips gives a
    // picture 700 pixels wide.
    doc.width = 700 * 15;
    doc.height = 300 * 15;
    view.diagDraw(RenderMode::EditView);

    output.copyToClipboard();

    const QImage image = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(image.size(), QSize(700, 300));
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              printViewImage(doc, TwipsPerPixel{}).convertToFormat(QImage::Format_RGB32));
    // Copying to the clipboard leaves no picture in picTemp(), unlike copyDiag().
    EXPECT_TRUE(output.picTemp().isNull());
    EXPECT_EQ(status.calls.back(), (test::StatusCall{StatusOk, ""}));
}

TEST_F(CanvasOutputTest, JpegOfTheCoinTossMatchesTheRenderer)
{
    doc = test::coinToss();
    view.diagDraw(RenderMode::EditView);
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/coins.jpg";
    // The answer has to be queued before exportDiag() asks for a file name.
    dialogs.saveAnswers.push_back(FileDialogResult{path, 1});

    output.exportDiag();

    QImageReader reader(QString::fromStdString(path));
    ASSERT_EQ(reader.format(), "jpeg");
    const QImage jpeg = reader.read().convertToFormat(QImage::Format_RGB32);
    const QImage expected = printViewImage(doc, TwipsPerPixel{}).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(jpeg.size(), QSize(500, 500));
    // Quality 100 keeps every line where the renderer put it: no pixel far off, few off at all.
    int far = 0;
    long long total = 0;
    int dark = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            const QColor a = jpeg.pixelColor(x, y), b = expected.pixelColor(x, y);
            // The distance of two pixels is the largest difference among the three colour
            // channels.
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            total += d;
            far += d > 96;
            // Counted in the expected picture, so two blank images could not pass as a match.
            dark += b.lightness() < 128;
        }
    EXPECT_GT(dark, 2000) << "the tree is drawn at all";
    EXPECT_EQ(far, 0);
    // The mean distance over all 250,000 pixels must stay below 3, a total below 750,000.
    EXPECT_LT(static_cast<double>(total) / (500.0 * 500.0), 3.0);
    EXPECT_EQ(jpeg.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
}  // namespace zkr
