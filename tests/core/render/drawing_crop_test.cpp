// What a crop keeps of a picture: the ink, the margin round it, never more than the picture.
#include "core/render/drawing_crop.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace zkr {
namespace {

QImage whitePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(DrawingCrop, TheInkIsEveryPixelThatIsNotWhite)
{
    QImage image = whitePicture({200, 100});
    EXPECT_TRUE(inkBounds(image).isEmpty());
    image.setPixel(30, 40, qRgb(254, 255, 255));  // the faintest edge of a smoothed line
    image.setPixel(150, 70, qRgb(0, 0, 0));
    EXPECT_EQ(inkBounds(image), QRect(QPoint(30, 40), QPoint(150, 70)));
    image.setPixel(199, 0, qRgb(0, 0, 255));
    EXPECT_EQ(inkBounds(image), QRect(QPoint(30, 0), QPoint(199, 70)));
}

TEST(DrawingCrop, TheMarginStaysInsideThePicture)
{
    const QSize picture(200, 100);
    struct Case { QRect ink; QRect kept; };
    const Case cases[] = {
        {QRect(QPoint(30, 40), QPoint(150, 70)), QRect(QPoint(22, 32), QPoint(158, 78))},
        {QRect(QPoint(3, 2), QPoint(196, 98)), QRect(QPoint(0, 0), QPoint(199, 99))},   // at the edges
        {QRect(QPoint(50, 50), QPoint(50, 50)), QRect(QPoint(42, 42), QPoint(58, 58))},  // one dot
        {QRect(), QRect(QPoint(0, 0), picture)},                                         // no ink: all
    };
    for (const Case &c : cases)
        EXPECT_EQ(cropToInk(c.ink, picture, 8), c.kept) << c.ink.x() << "," << c.ink.y();
}

}  // namespace
}  // namespace zkr
