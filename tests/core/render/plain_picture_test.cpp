// Dots and boxes that the surface lays straight into a plain picture against the same drawing
// through the painter: a clip over the whole picture changes none of the painter's pixels but
// leaves every drawing to it. Over a ground of every colour, with shapes partly or wholly
// off the picture.
#include "core/render/dot_stamp.h"
#include "core/render/paint_surface.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

QImage noise(unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return image;
}

// The pen the surface smooths solid lines and circles with.
QPen surfacePen(const QColor &colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPainter &smoothed(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    return painter;
}

TEST(PlainPicture, DotsAreThePaintersCircles)
{
    std::mt19937 random(9);
    std::uniform_int_distribution<int> x(-8, 247), y(-8, 167);
    const QColor colours[] = {Qt::black, QColor(200, 30, 90), Qt::white};
    // Radii in pixels: the node dot at 15 and at 10 twips per pixel, a larger and small ones.
    const double radii[] = {40.0 / 15, 40.0 / 10, 6, 1, 0.4};
    for (const double radius : radii) {
        for (int look = 0; look < 4; ++look) {
            SCOPED_TRACE(testing::Message() << radius << " look " << look);
            const QPen pen = surfacePen(colours[look % 3]);
            const QBrush brush = look == 3 ? QBrush(Qt::NoBrush) : QBrush(colours[(look + 1) % 3]);
            // The node dots at 15 and 10 twips per pixel get stamps; any stamp made is the painter's.
            const std::unique_ptr<DotStamp> stamp = DotStamp::make(radius, pen, brush);
            if (radius < 2) {
                if (!stamp)
                    continue;
            } else {
                ASSERT_TRUE(stamp);
            }
            QImage painted = noise(unsigned(look + 10 * radius)), stamped = painted.copy();
            const QImage ground = painted.copy();
            QPainter painter(&painted);
            smoothed(painter).setPen(pen);
            painter.setBrush(brush);
            int stampedWhole = 0;
            for (int i = 0; i < 120; ++i) {
                // Dots over dots too, as at the nodes of a crowded tree.
                const QPoint centre = i % 6 == 0 ? QPoint(100 + i % 3, 80) : QPoint(x(random), y(random));
                painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), radius, radius);
                // Off the picture in part, the painter draws it (as the surface leaves it to it).
                if (!stamp->stamp(stamped, centre)) {
                    QPainter edge(&stamped);
                    smoothed(edge).setPen(pen);
                    edge.setBrush(brush);
                    edge.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), radius, radius);
                } else {
                    ++stampedWhole;
                }
            }
            painter.end();
            EXPECT_EQ(stamped, painted);
            EXPECT_NE(stamped, ground);
            EXPECT_GT(stampedWhole, 60);
        }
    }
}

TEST(PlainPicture, NodeDotsAreThePaintersCirclesAtEveryPixelOfAWideCanvas)
{
    for (const double radius : {40.0 / 15, 40.0 / 10}) {
        const QPen pen = surfacePen(Qt::black);
        const std::unique_ptr<DotStamp> stamp = DotStamp::make(radius, pen, QBrush(Qt::black));
        ASSERT_TRUE(stamp);
        for (const bool across : {false, true}) {
            SCOPED_TRACE(testing::Message() << radius << (across ? " down" : " along"));
            QImage painted(across ? 16 : 1240, across ? 1240 : 16, QImage::Format_RGB32);
            painted.fill(Qt::white);
            QImage stamped = painted.copy();
            QPainter painter(&painted);
            smoothed(painter).setPen(pen);
            painter.setBrush(QBrush(Qt::black));
            // Every third pixel, over lines of grey from the last dots' edges.
            for (int at = 8; at < 1232; at += 3) {
                const QPoint centre = across ? QPoint(8, at) : QPoint(at, 8);
                painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), radius, radius);
                ASSERT_TRUE(stamp->stamp(stamped, centre));
            }
            painter.end();
            EXPECT_EQ(stamped, painted);
        }
    }
}

TEST(PlainPicture, SurfaceDotsAndBoxesAreThePaintersOnes)
{
    // The same drawing through the surface onto a plain picture and by the painter itself; the
    // positions in whole pixels (15 twips each).
    std::mt19937 random(4);
    std::uniform_int_distribution<int> x(-40, 250), y(-40, 170), side(1, 60);
    const QImage ground = noise(2);
    QImage viaSurface = ground.copy(), viaPainter = ground.copy();
    QPainter direct(&viaPainter);
    smoothed(direct);
    {
        QPainter painter(&viaSurface);
        SurfaceState state;
        PaintSurface surface(painter, state, kTpp);
        for (int i = 0; i < 150; ++i) {
            const int l = x(random), t = y(random), w = side(random), h = side(random);
            const QColor colour = i % 2 ? QColor(Qt::white) : QColor(10, 200, 40);
            switch (i % 3) {
            case 0:
                surface.solidBox(l * 15, t * 15, w * 15, h * 15, colour);
                direct.fillRect(QRect(l, t, w, h), colour);
                break;
            case 1:
                surface.setFillSolid(true);
                surface.setFillColor(colour);
                surface.box(l * 15, t * 15, w * 15, h * 15, Qt::black);
                direct.fillRect(QRect(l, t, w, h), colour);
                for (const QRect edge : {QRect(l, t, w, 1), QRect(l, t + h - 1, w, 1), QRect(l, t, 1, h),
                                         QRect(l + w - 1, t, 1, h)})
                    direct.fillRect(edge, Qt::black);
                break;
            default:
                surface.setFillColor(colour);
                surface.circle(l * 15, t * 15, 40, Qt::black);
                direct.setPen(surfacePen(Qt::black));
                direct.setBrush(colour);
                direct.drawEllipse(QPointF(l + 0.5, t + 0.5), 40.0 / 15, 40.0 / 15);
                direct.setBrush(Qt::NoBrush);
            }
        }
        // Boxes standing out of the picture, whose last row inside the painter's smoothing shades.
        for (const QRect box : {QRect(10, -20, 50, 29), QRect(-7, 30, 20, 5), QRect(200, 150, 60, 30)}) {
            surface.solidBox(box.x() * 15, box.y() * 15, box.width() * 15, box.height() * 15, Qt::white);
            direct.fillRect(box, Qt::white);
        }
    }
    direct.end();
    EXPECT_EQ(viaSurface, viaPainter);
    EXPECT_NE(viaSurface, ground);
}

TEST(PlainPicture, NoStampForACircleTheTablesCannotHold)
{
    const QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    EXPECT_TRUE(DotStamp::make(2.5, pen, QBrush(Qt::black)));
    EXPECT_FALSE(DotStamp::make(2.5, QPen(QColor(0, 0, 0, 128)), QBrush(Qt::black))) << "a see-through pen";
    EXPECT_FALSE(DotStamp::make(2.5, pen, QBrush(QColor(0, 0, 0, 10)))) << "a see-through brush";
    EXPECT_FALSE(DotStamp::make(2.5, pen, QBrush(Qt::black, Qt::Dense4Pattern))) << "a pattern";
    EXPECT_FALSE(DotStamp::make(500, pen, QBrush(Qt::black))) << "a large circle";
}

}  // namespace
}  // namespace zkr
