// Labels checked from their pixels, not from the layout's own overlap test: in the edit view and
// in the print view (the picture zkrtool render writes), no probability label comes within two
// pixels of a caption or of another probability label. The probabilities' pixels are what
// changes when they are hidden; two labels whose pixels come that close run into one patch.
#include "diagrams.h"

#include "core/render/fit_size.h"
#include "core/render/geometry.h"
#include "core/render/label_probe.h"
#include "core/render/print_image.h"
#include "core/render/qt_style.h"
#include "view/diagram_canvas.h"
#include "view/control_array.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};
constexpr int kGap = 2;  // pixels of paper a probability keeps from every other label

struct NoHost : StatusLine, ProblemReporter {
    void statusHandler(std::int32_t, const std::string &) override {}
    std::int16_t reportError(ProblemKind, std::int32_t, const std::string &, const std::string &) override
    {
        return 0;
    }
};

// A spinner spun twice at 500 x 500 whose first spin's captions are long.
DiagramDocument spinnerWithLongCaptions()
{
    DiagramDocument doc = test::spinnerTwice();
    doc.node(1).caption = "Red on the first spin";
    doc.node(2).caption = "Blue on the first spin";
    doc.node(3).caption = "Green on the first spin";
    return doc;
}

// Three counters drawn from a bag of 5 red and 3 blue without putting them back: 14 nodes.
DiagramDocument threeDraws()
{
    DiagramDocument doc = test::completeTree(3, {{"Red", "1/2"}, {"Blue", "1/2"}});
    const char *numerators[] = {"5", "3", "4", "3", "5", "2", "3", "3", "4", "2", "4", "2", "5", "1"};
    for (int i = 1; i <= 14; ++i) {
        doc.node(i).value = numerators[i - 1];
        doc.node(i).denominator = i <= 2 ? "8" : i <= 6 ? "7" : "6";
    }
    return doc;
}

struct Picture {
    QImage shown, withoutProbabilities;
    std::vector<QRect> captions;  // the caption boxes in pixels
};

class LabelPixels : public ::testing::Test {
protected:
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    AppState state;
    NoHost host;
    DiagramDocument shownDoc;
    DiagramCanvas view{canvas, &shownDoc, &state, CanvasServices{&host, &host}, captionEditorFactory(),
                       probabilityEditorFactory(), kTpp};

    static QRect pixels(double left, double top, double right, double bottom)
    {
        return QRect(QPoint(int(std::floor(left / 15)), int(std::floor(top / 15))),
                     QPoint(int(std::ceil(right / 15)) - 1, int(std::ceil(bottom / 15)) - 1));
    }

    // The print view, as zkrtool render writes it; the captions' text boxes measured here.
    Picture printView(const DiagramDocument &doc)
    {
        Picture p;
        p.shown = printViewImage(doc, kTpp);
        DiagramDocument hidden = doc;
        hidden.probabilityStyle.hidden = true;
        p.withoutProbabilities = printViewImage(hidden, kTpp);
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(3780);
        device.setDotsPerMeterY(3780);
        const QFontMetricsF metrics(toQFont(doc.captionStyle.font), &device);
        const std::vector<NodePoint> at = nodePositions(doc);
        for (int i = 1; i <= doc.nodeCount(); ++i) {
            const QString text = QString::fromStdString(doc.node(i).caption);
            if (doc.node(i).dummy || text.isEmpty())
                continue;
            const double w = metrics.horizontalAdvance(text) * 15, h = metrics.height() * 15;
            p.captions.push_back(pixels(at[i].x - w / 2, at[i].y - h / 2, at[i].x + w / 2, at[i].y + h / 2));
        }
        return p;
    }

    // The edit view on the canvas, with its painted editors; the caption editors' places.
    Picture editView(const DiagramDocument &doc)
    {
        Picture p;
        const QRect area(0, 0, int(std::lround(doc.width / 15)), int(std::lround(doc.height / 15)));
        shownDoc = doc;
        shownDoc.probabilityStyle.hidden = true;
        view.diagDraw(RenderMode::EditView);
        p.withoutProbabilities = canvas->image().copy(area);
        shownDoc = doc;
        view.diagDraw(RenderMode::EditView);
        p.shown = canvas->image().copy(area);
        const ControlArray &captions = view.capText();
        for (int i = 1; i <= captions.upperBound(); ++i) {
            if (captions.slot(i).visible)
                p.captions.push_back(captions.slot(i).rect);
        }
        return p;
    }

    // What the eye sees wrong: a probability's pixels within kGap of a caption, or two
    // probabilities' pixels within kGap of each other (one patch reaching into two labels'
    // places). Empty when every label stands free.
    static std::vector<std::string> problems(const DiagramDocument &doc, const Picture &p)
    {
        const int w = p.shown.width(), h = p.shown.height();
        std::vector<char> changed(std::size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                changed[std::size_t(y) * w + x] = p.shown.pixel(x, y) != p.withoutProbabilities.pixel(x, y);
        std::vector<std::string> found;
        for (const QRect &caption : p.captions) {
            const QRect near = caption.adjusted(-kGap, -kGap, kGap, kGap).intersected(QRect(0, 0, w, h));
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x)
                    if (changed[std::size_t(y) * w + x]) {
                        found.push_back("probability pixel at " + std::to_string(x) + "," + std::to_string(y) +
                                        " by a caption");
                        y = near.bottom(), x = near.right();
                    }
        }
        // The label places the pixels belong to (the layout's, in pixels).
        LabelProbe probe(kTpp);
        const LabelLayout layout = probe.layOut(doc);
        std::vector<std::pair<QRect, int>> places;
        for (const PlacedLabel &l : layout.labels())
            if (l.kind == PlacedLabel::Probability)
                places.push_back({pixels(l.box.left, l.box.top, l.box.right, l.box.bottom), l.node});
        // Patches: changed pixels less than kGap apart belong together.
        std::vector<char> seen(changed.size(), 0);
        for (int start = 0; start < w * h; ++start) {
            if (!changed[std::size_t(start)] || seen[std::size_t(start)])
                continue;
            std::set<int> nodes;
            std::vector<int> pending{start};
            seen[std::size_t(start)] = 1;
            while (!pending.empty()) {
                const int at = pending.back();
                pending.pop_back();
                const QPoint point(at % w, at / w);
                for (const auto &[place, node] : places)
                    if (place.contains(point))
                        nodes.insert(node);
                for (int dy = -kGap; dy <= kGap; ++dy)
                    for (int dx = -kGap; dx <= kGap; ++dx) {
                        const int x = point.x() + dx, y = point.y() + dy;
                        const std::size_t next = std::size_t(y) * w + x;
                        if (x >= 0 && y >= 0 && x < w && y < h && changed[next] && !seen[next]) {
                            seen[next] = 1;
                            pending.push_back(int(next));
                        }
                    }
            }
            if (nodes.size() > 1)
                found.push_back("the probabilities of nodes " + std::to_string(*nodes.begin()) + " and " +
                                std::to_string(*nodes.rbegin()) + " touch");
        }
        return found;
    }

    std::vector<std::string> problemsInEitherView(const DiagramDocument &doc)
    {
        std::vector<std::string> all;
        for (const std::string &p : problems(doc, printView(doc)))
            all.push_back("print view: " + p);
        for (const std::string &p : problems(doc, editView(doc)))
            all.push_back("edit view: " + p);
        return all;
    }
};

TEST_F(LabelPixels, TheThreeDrawsStandFreeAt500By500AndFitSizeAgrees)
{
    const DiagramDocument doc = threeDraws();
    ASSERT_EQ(doc.width, 500 * 15);
    EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{});
    EXPECT_EQ(fitSizeToLabels(doc, kTpp, {1198, 1200}), (PixelSize{500, 500}));
}

TEST_F(LabelPixels, TheLongCaptionSpinnerStandsFreeAt500By500AndFitSizeAgrees)
{
    DiagramDocument doc = spinnerWithLongCaptions();
    ASSERT_EQ(doc.width, 500 * 15);
    // Every level branch keeps room for its fraction between the long caption and its child's.
    EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{});
    LabelProbe probe(kTpp);
    EXPECT_TRUE(probe.crowded(doc).empty());
    const std::optional<PixelSize> fitted = fitSizeToLabels(doc, kTpp, {1198, 1200});
    ASSERT_TRUE(fitted);
    EXPECT_LE(fitted->width, 500);
    EXPECT_LE(fitted->height, 500);
    doc.width = fitted->width * 15;
    doc.height = fitted->height * 15;
    EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{}) << "at the fitted size";
    doc.node(3).caption = "Green";
    doc.width = doc.height = 500 * 15;
    EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{}) << "with a shorter caption";
}

// Wherever the layout's own check finds nothing crowded, the pixels agree; and the size that
// Fit Size to Labels chooses is free in both views.
TEST_F(LabelPixels, TheCrowdingCheckSeesEveryCaseThatThePixelsShow)
{
    LabelProbe probe(kTpp);
    int crowdedSizes = 0;
    for (DiagramDocument doc : {threeDraws(), spinnerWithLongCaptions(),
                                test::completeTree(4, {{"Heads", "1/2"}, {"Tails", "1/2"}})}) {
        for (const auto &[width, height] : {std::pair{500, 500}, std::pair{420, 500}, std::pair{500, 380},
                                            std::pair{460, 300}, std::pair{380, 420}}) {
            SCOPED_TRACE(std::to_string(doc.nodeCount()) + " nodes at " + std::to_string(width) + " x " +
                         std::to_string(height));
            doc.width = width * 15;
            doc.height = height * 15;
            if (!probe.crowded(doc).empty()) {
                ++crowdedSizes;
                continue;
            }
            EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{});
        }
        const std::optional<PixelSize> fitted = fitSizeToLabels(doc, kTpp, {1198, 1200});
        ASSERT_TRUE(fitted);
        doc.width = fitted->width * 15;
        doc.height = fitted->height * 15;
        EXPECT_EQ(problemsInEitherView(doc), std::vector<std::string>{}) << "at the fitted size";
    }
    EXPECT_GT(crowdedSizes, 0) << "some of the sizes are too small for their tree";
}

}  // namespace
}  // namespace zkr
