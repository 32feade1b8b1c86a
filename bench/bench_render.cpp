// Redraw speed: diagDraw in edit view with real editors, and the print view into an image.
#include "../tests/render/diagrams.h"

#include "render/canvas/diagram_canvas.h"
#include "render/canvas/editor_factories.h"
#include "render/canvas/pic_canvas.h"
#include "render/diagram_renderer.h"
#include "render/print_image.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace zkr;

// A full binary tree cut to about the wanted number of real nodes, with captions, decimals
// and fractions; the cut branches are continued by dummies.
DiagramDocument treeOf(int depth)
{
    DiagramDocument doc = test::binaryTree(depth);
    for (std::size_t i = 0; i < doc.nodes.size(); i += 3) {
        doc.nodes[i].kind = ProbabilityKind::Decimal;
        doc.nodes[i].value = "0.25";
        doc.nodes[i].denominator.clear();
    }
    doc.width = 1180 * 15;
    doc.height = 1180 * 15;
    return doc;
}

void editView(benchmark::State &state)
{
    DiagramDocument doc = treeOf(int(state.range(0)));
    AppState app;
    QWidget window;
    window.resize(PicCanvas::kSize, PicCanvas::kSize);  // every editor on the screen
    auto *canvas = new PicCanvas(&window);
    DiagramCanvas view(canvas, &doc, &app, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{});
    window.show();
    view.diagDraw(EditView);  // the first redraw creates the editors
    QApplication::processEvents();
    for (auto _ : state) {
        view.diagDraw(EditView);
        // Between two keys the event loop runs and the window repaints: part of the frame.
        QApplication::processEvents();
    }
    state.counters["real_nodes"] = double(doc.nodes.size());
    state.counters["editors"] = double(view.capText().upperBound() + view.probText().upperBound());
}
// 2 + 4 + ... : depth 7 = 254 nodes, depth 10 = 2046 nodes.
BENCHMARK(editView)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond);

// Redraws that alternate between two documents: one caption longer (one editor changes), or
// the diagram 20 pixels wider (every editor moves and the whole picture changes).
void editViewChanging(benchmark::State &state)
{
    DiagramDocument a = treeOf(int(state.range(0)));
    DiagramDocument b = a;
    if (state.range(1) == 0)
        b.nodes[5].caption += " and more";
    else
        b.width += 20 * 15;
    AppState app;
    QWidget window;
    window.resize(PicCanvas::kSize, PicCanvas::kSize);  // every editor on the screen
    auto *canvas = new PicCanvas(&window);
    DiagramCanvas view(canvas, &a, &app, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{});
    window.show();
    view.diagDraw(EditView);
    QApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        view.setDocument(flip ? &b : &a);
        view.diagDraw(EditView);
        QApplication::processEvents();
    }
    state.counters["real_nodes"] = double(a.nodes.size());
}
BENCHMARK(editViewChanging)
    ->ArgsProduct({{7, 10}, {0, 1}})
    ->ArgNames({"depth", "wider"})
    ->Unit(benchmark::kMillisecond);

void printViewIntoImage(benchmark::State &state)
{
    DiagramDocument doc = treeOf(int(state.range(0)));  // depth 14 = 32766 nodes
    for (auto _ : state) {
        QImage image = printViewImage(doc, TwipsPerPixel{});
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["nodes"] = double(doc.nodes.size());
}
BENCHMARK(printViewIntoImage)->Arg(14)->Unit(benchmark::kMillisecond);

}  // namespace
