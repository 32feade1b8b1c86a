// The smoothed one-pixel lines: lines given together give the pixels of the same lines drawn
// one call at a time, also where consecutive lines share their end pixels; and every pixel is
// the one the plain division per pixel gives; and bands of rows drawn side by side give the
// pixels of the whole picture drawn at once.
#include "core/render/smooth_lines.h"

#include "core/render/geometry.h"
#include "diagrams.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

namespace zkr {
namespace {

QImage blank()
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool draw(QImage &image, const std::vector<QLineF> &lines, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    return drawSmoothLines(painter, lines, colour);
}

TEST(SmoothLines, LinesTogetherGiveThePixelsOfLinesOneByOne)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-10, 130), y(-10, 100);
    for (const QColor colour : {QColor(Qt::black), QColor(200, 30, 90)}) {
        std::vector<QLineF> lines;
        for (int i = 0; i < 60; ++i) {
            const QLineF l(x(random), y(random), x(random), y(random));
            // Runs of copies, some only within the same end pixels, as neighbouring leaves give.
            for (int copy = 0; copy < 1 + i % 5; ++copy)
                lines.push_back(l.translated(copy % 2 ? 0.25 : 0.0, 0.0));
        }
        lines.push_back(QLineF(5.5, 5.5, 5.5, 5.5));  // a single pixel
        QImage together = blank(), oneByOne = blank();
        ASSERT_TRUE(draw(together, lines, colour));
        for (const QLineF &l : lines)
            ASSERT_TRUE(draw(oneByOne, {l}, colour));
        EXPECT_EQ(together, oneByOne);
        EXPECT_NE(together, blank());
    }
}

// The lines as the division per pixel draws them: along the longer axis, the two pixels across
// share the colour in proportion to where the line passes, the share in 256ths rounded half
// up, each blend rounded down.
void referenceLine(QImage &image, const QLineF &l, const QColor &colour)
{
    int x0 = int(std::floor(l.x1())), y0 = int(std::floor(l.y1())), x1 = int(std::floor(l.x2())),
        y1 = int(std::floor(l.y2()));
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    auto plot = [&](int x, int y, int share) {
        if (steep)
            std::swap(x, y);
        if (share <= 0 || !image.rect().contains(x, y))
            return;
        const QRgb under = image.pixel(x, y);
        auto mix = [share](int u, int o) { return u + (((o - u) * share) >> 8); };
        image.setPixel(x, y, qRgb(mix(qRed(under), colour.red()), mix(qGreen(under), colour.green()),
                                  mix(qBlue(under), colour.blue())));
    };
    const double gradient = x1 == x0 ? 0.0 : double(y1 - y0) / double(x1 - x0);
    for (int x = x0; x <= x1; ++x) {
        const double y = y0 + gradient * (x - x0);
        const double whole = std::floor(y);
        const int far = int(std::lround((y - whole) * 256));
        plot(x, int(whole), 256 - far);
        plot(x, int(whole) + 1, far);
    }
}

TEST(SmoothLines, EveryPixelIsTheDivisionsShare)
{
    // Long lines too, whose shares fall exactly half way between two 256ths where the run is a
    // multiple of 512 pixels, and lines that start or end far outside the picture.
    std::mt19937 random(31);
    std::uniform_int_distribution<int> x(-300, 1900), y(-40, 160), run(0, 5);
    const int runs[] = {512, 1024, 1536, 2560, 70000, 3};
    std::vector<QLineF> lines;
    for (int i = 0; i < 400; ++i) {
        const int x0 = x(random), y0 = y(random);
        const int r = run(random);
        const int x1 = r == 5 ? x(random) : x0 + runs[r] * (i % 2 ? 1 : -1);
        const int y1 = r == 4 ? y0 + 3000 * (i % 3 - 1) : y(random);
        lines.push_back(i % 7 == 0 ? QLineF(y0 + 0.5, x0 + 0.5, y1 + 0.5, x1 + 0.5)   // steep
                                   : QLineF(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5));
    }
    for (const QColor colour : {QColor(Qt::black), QColor(30, 200, 90)}) {
        QImage drawn(1600, 120, QImage::Format_RGB32), expected(1600, 120, QImage::Format_RGB32);
        drawn.fill(QColor(250, 240, 200));
        expected.fill(QColor(250, 240, 200));
        for (const QLineF &l : lines) {
            ASSERT_TRUE(draw(drawn, {l}, colour));
            referenceLine(expected, l, colour);
        }
        EXPECT_EQ(drawn, expected);
    }
}

// The branches of a crowded tree (neighbouring leaves closer than a pixel, so runs of lines
// between the same pixels) in a picture of scale times the document's pixels, as the canvas
// draws them, with lines that cross every band or start and end outside the picture.
std::vector<QLineF> crowdedTreeLines(const DiagramDocument &doc, int scale)
{
    const std::vector<NodePoint> at = nodePositions(doc);
    auto pixel = [scale](double twips) { return std::lround(twips / (15.0 / scale)) + 0.5; };
    std::vector<QLineF> lines;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const NodePoint &from = at[i], &to = at[std::size_t(doc.nodes[i - 1].parent)];
        lines.emplace_back(pixel(from.x), pixel(from.y), pixel(to.x), pixel(to.y));
    }
    const double w = doc.width / 15.0 * scale, h = doc.height / 15.0 * scale;
    for (const QLineF &across : {QLineF(-20.5, -30.5, w + 40.5, h + 9.5), QLineF(w * 0.3, -50.5, w * 0.4, h + 50.5),
                                 QLineF(-5.5, h / 2, w + 5.5, h / 2), QLineF(w / 2, h / 3, w / 2, h / 3)})
        lines.push_back(across);
    return lines;
}

TEST(SmoothLines, BandsSideBySideGiveThePixelsOfThePictureDrawnAtOnce)
{
    DiagramDocument doc = test::binaryTree(11);
    doc.width = 300 * 15;
    doc.height = 260 * 15;
    std::mt19937 random(5);
    for (const int scale : {1, 2}) {
        const std::vector<QLineF> lines = crowdedTreeLines(doc, scale);
        // A mixed ground: a blend's rounding depends on what lies under it, and on the order.
        QImage ground(300 * scale, 260 * scale, QImage::Format_RGB32);
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                ground.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
        for (const QColor colour : {QColor(Qt::black), QColor(200, 30, 90)}) {
            QImage whole = ground.copy();
            drawSmoothLines(whole, lines, colour, 1);
            ASSERT_NE(whole, ground);
            // Down to bands of one row each.
            for (const std::size_t parts : {std::size_t(2), std::size_t(3), std::size_t(8), std::size_t(ground.height())}) {
                QImage banded = ground.copy();
                drawSmoothLines(banded, lines, colour, parts);
                EXPECT_EQ(banded, whole) << "scale " << scale << ", " << parts << " parts";
            }
        }
    }
}

}  // namespace
}  // namespace zkr
