// Redraw speed: diagDraw in edit view with real editors, and the print view into an image.
#include "../tests/support/diagrams.h"

#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"
#include "core/render/diagram_renderer.h"
#include "core/render/dot_stamp.h"
#include "core/render/print_image.h"
#include "core/render/smooth_lines.h"

#include "core/model/tree_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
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

// A canvas in a shown window that fits all of it, so every editor is on the screen, after the
// first redraw, which creates the editors.
struct ShownCanvas {
    explicit ShownCanvas(const DiagramDocument *doc)
        : canvas(new PicCanvas(&window)),
          view(canvas, doc, &app, CanvasServices{}, captionEditorFactory(),
               probabilityEditorFactory(), TwipsPerPixel{})
    {
        window.resize(PicCanvas::kSize, PicCanvas::kSize);
        window.show();
        view.diagDraw(RenderMode::EditView);
        QApplication::processEvents();
    }
    AppState app;
    QWidget window;
    PicCanvas *canvas;
    DiagramCanvas view;
};

void editView(benchmark::State &state)
{
    DiagramDocument doc = treeOf(int(state.range(0)));
    ShownCanvas shown(&doc);
    DiagramCanvas &view = shown.view;
    for (auto _ : state) {
        view.diagDraw(RenderMode::EditView);
        // Between two keys the event loop runs and the window repaints: part of the frame.
        QApplication::processEvents();
    }
    state.counters["real_nodes"] = double(doc.nodes.size());
    state.counters["editors"] = double(view.capText().upperBound() + view.probText().upperBound());
}
// 2 + 4 + ... : depth 7 = 254 nodes, depth 10 = 2046 nodes.
BENCHMARK(editView)->Arg(7)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// The same at a zoom (per cent): the screen's picture is drawn again at the zoom.
void editViewZoomed(benchmark::State &state)
{
    DiagramDocument doc = treeOf(int(state.range(0)));
    ShownCanvas shown(&doc);
    DiagramCanvas &view = shown.view;
    view.setZoom(ViewZoom{double(state.range(1)) / 100});
    view.diagDraw(RenderMode::EditView);
    for (auto _ : state) {
        view.diagDraw(RenderMode::EditView);
        QApplication::processEvents();
    }
}
BENCHMARK(editViewZoomed)->Args({10, 50})->Args({10, 200})->Args({10, 400})->Unit(benchmark::kMillisecond);

// The document after one kind of change: 0 one caption longer (one editor changes), 1 the
// diagram 20 pixels wider (every editor moves), 2 every caption a new text of its own, 3 a
// node added a third of the way down (everything below moves and editors swap texts). Kind 4
// is kind 2 with captions never shown before on every redraw, as when another file opens.
DiagramDocument changed(const DiagramDocument &doc, int kind)
{
    DiagramDocument after = doc;
    if (kind == 0) {
        after.nodes[5].caption += " and more";
    } else if (kind == 1) {
        after.width += 20 * 15;
    } else if (kind == 2 || kind == 4) {
        for (std::size_t i = 0; i < after.nodes.size(); ++i)
            after.nodes[i].caption = "Outcome " + std::to_string(i);
    } else {
        (void)TreeEditor(after).addNode(int(after.nodes.size() / 3));
    }
    return after;
}

// Redraws that alternate between a document and its changed copy. The time is the frame: the
// redraw and the window's repaint; draw_ms is the redraw alone.
void editViewChanging(benchmark::State &state)
{
    DiagramDocument a = treeOf(int(state.range(0)));
    DiagramDocument b = changed(a, int(state.range(1)));
    ShownCanvas shown(&a);
    DiagramCanvas &view = shown.view;
    bool flip = false;
    qint64 drawing = 0;
    int round = 0;
    for (auto _ : state) {
        flip = !flip;
        if (state.range(1) == 4) {
            state.PauseTiming();
            DiagramDocument &next = flip ? b : a;
            ++round;
            for (std::size_t i = 0; i < next.nodes.size(); ++i)
                next.nodes[i].caption = std::to_string(round) + " outcome " + std::to_string(i);
            state.ResumeTiming();
        }
        view.setDocument(flip ? &b : &a);
        QElapsedTimer clock;
        clock.start();
        view.diagDraw(RenderMode::EditView);
        drawing += clock.nsecsElapsed();
        QApplication::processEvents();
    }
    state.counters["real_nodes"] = double(a.nodes.size());
    state.counters["draw_ms"] = double(drawing) / 1e6 / double(state.iterations());
}
BENCHMARK(editViewChanging)
    ->ArgsProduct({{7, 10}, {0, 1, 2, 3, 4}})
    ->ArgNames({"depth", "change"})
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
BENCHMARK(printViewIntoImage)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// The branches of the edit view, held back and drawn at once into the screen's picture, by as
// many threads as the work is worth (parts 0) or by one.
void smoothLines(benchmark::State &state)
{
    const DiagramDocument doc = treeOf(int(state.range(0)));
    const std::vector<NodePoint> at = nodePositions(doc);
    auto pixel = [](double twips) { return std::lround(twips / 15) + 0.5; };
    std::vector<QLineF> lines;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const NodePoint &parent = at[std::size_t(doc.nodes[i - 1].parent)];
        lines.emplace_back(pixel(at[i].x), pixel(at[i].y), pixel(parent.x), pixel(parent.y));
    }
    QImage picture(int(doc.width / 15), int(doc.height / 15), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        picture.fill(Qt::white);
        state.ResumeTiming();
        drawSmoothLines(picture, lines, Qt::black, std::size_t(state.range(1)));
    }
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(smoothLines)->ArgsProduct({{10, 14}, {0, 1}})->ArgNames({"depth", "parts"})->Unit(benchmark::kMillisecond);

// The node dot's stamp, made once by every process that draws a picture (zkrtool render).
void makeDotStamp(benchmark::State &state)
{
    const QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    for (auto _ : state) {
        const std::unique_ptr<DotStamp> stamp = DotStamp::make(40.0 / 15, pen, QBrush(Qt::black));
        if (!stamp)
            state.SkipWithError("no stamp");
    }
}
BENCHMARK(makeDotStamp)->Unit(benchmark::kMillisecond);

}  // namespace

