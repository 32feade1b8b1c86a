// The smoothed one-pixel lines: lines given together give the pixels of the same lines drawn
// one call at a time, also where consecutive lines share their end pixels.
#include "core/render/smooth_lines.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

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

}  // namespace
}  // namespace zkr
