// Output speed on a 2,046-node diagram at 1200 x 1200 pixels: the off-screen picture, the
// FreeImage JPEG path alone, and whole exports (every format) and copies through the real canvas.
#include "../tests/output/output_doubles.h"
#include "../tests/support/memory_settings_store.h"
#include "../tests/support/diagrams.h"

#include "output/canvas_output.h"
#include "output/diagram_output.h"
#include "core/writers/jpeg_encoder.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "core/render/diagram_renderer.h"
#include "core/render/print_image.h"
#include "core/writers/tikz_picture.h"
#include "core/writers/vector_picture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace zkr;

DiagramDocument bigTree(int depth = 10)
{
    DiagramDocument doc = test::binaryTree(depth);  // depth 10: 2 + 4 + ... + 1024 = 2046 nodes
    doc.width = 1200 * 15;
    doc.height = 1200 * 15;
    return doc;
}

// The main window's pieces that the output commands use.
struct Host {
    explicit Host(int depth = 10) : doc(bigTree(depth))
    {
        window.resize(PicCanvas::kSize, PicCanvas::kSize);  // every editor on the screen
        window.show();
        view.diagDraw(RenderMode::EditView);  // the editors exist, as they do in the running program
    }

    DiagramDocument doc;
    AppState app;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    test::ScriptedOutputDialogs dialogs;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &app, CanvasServices{}, captionEditorFactory(), probabilityEditorFactory(),
                       TwipsPerPixel{}};
    CanvasOutput canvasOutput{view, doc};
    test::MemorySettingsStore settings;
    test::ScriptedExportChoices choices;
    DiagramOutput output{OutputServices{canvasOutput, status, reporter, dialogs, app, settings, choices}};
};

// A canvas whose redraws cost nothing: what copyDiag itself adds to the two redraws.
struct PaintedCanvas : OutputCanvas {
    DiagramDocument doc = bigTree();
    QImage image = printViewImage(doc, TwipsPerPixel{});
    void diagDraw(RenderMode) override {}
    const QImage &canvasImage() const override { return image; }
    const DiagramDocument &document() const override { return doc; }
    TwipsPerPixel twipsPerPixel() const override { return {}; }
};

void copyDiag(benchmark::State &state)
{
    Host host(int(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state) {
        host.output.copyDiag();
        benchmark::DoNotOptimize(host.output.picTemp().constBits());
        QApplication::processEvents();  // the screen after the copy: part of the command
    }
    state.counters["nodes"] = double(host.doc.nodes.size());
}
BENCHMARK(copyDiag)->Arg(7)->Arg(10)->ArgName("depth")->Unit(benchmark::kMillisecond);

void copyDiagWithoutRedraws(benchmark::State &state)
{
    PaintedCanvas canvas;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    OffscreenPicture picture(canvas, status, reporter);
    for (auto _ : state) {
        picture.copyDiag();
        benchmark::DoNotOptimize(picture.picTemp().constBits());
    }
}
BENCHMARK(copyDiagWithoutRedraws)->Unit(benchmark::kMillisecond);

void jpegEncodeOnly(benchmark::State &state)
{
    Host host;
    host.output.copyDiag();
    const QImage picture = host.output.picTemp();
    for (auto _ : state) {
        JpegEncoding jpeg = encodeJpeg(picture);
        benchmark::DoNotOptimize(jpeg.bytes.constData());
    }
}
BENCHMARK(jpegEncodeOnly)->Unit(benchmark::kMillisecond);

// The Export command in every format, by the filter's position: pictures through the canvas's
// print view, vector files drawn from the document.
const char *const kExportEndings[] = {"jpg", "bmp", "png", "svg", "pdf", "tex"};

void exportDiag(benchmark::State &state)
{
    Host host;
    QTemporaryDir folder;
    const char *ending = kExportEndings[state.range(0)];
    const std::string path = folder.path().toStdString() + "/tree." + ending;
    for (auto _ : state) {
        host.dialogs.saveAnswers.push_back(FileDialogResult{path, int(state.range(0)) + 1});
        host.output.exportDiag();
    }
    state.SetLabel(ending);
    if (host.reporter.calls.size() > 0 || host.status.calls.back().code != StatusOk)
        state.SkipWithError("the export failed");
}
BENCHMARK(exportDiag)->DenseRange(0, 5)->ArgName("format")->Unit(benchmark::kMillisecond);

// The vector files alone, drawn from the document: what the export and the clipboard add to
// the picture's way.
void vectorFile(benchmark::State &state)
{
    const DiagramDocument doc = bigTree();
    std::size_t bytes = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: bytes = printViewSvg(doc, TwipsPerPixel{}, QStringLiteral("tree.svg")).size(); break;
        case 1: bytes = printViewPdf(doc, TwipsPerPixel{}, QStringLiteral("tree.pdf")).size(); break;
        default: bytes = tikzDocument(doc, "tree.tex").size(); break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "svg" : state.range(0) == 1 ? "pdf" : "tex");
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(vectorFile)->DenseRange(0, 2)->ArgName("format")->Unit(benchmark::kMillisecond);

void copyToClipboard(benchmark::State &state)
{
    Host host;
    for (auto _ : state)
        host.output.copyToClipboard();
}
BENCHMARK(copyToClipboard)->Unit(benchmark::kMillisecond);

}  // namespace
