// Blank pictures: laid out as QImage lays out its own, drawn on alike, alive while any copy is.
#include "core/render/picture_memory.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace zkr {
namespace {

void scribble(QImage &image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    painter.drawLine(QPointF(0.5, 0.5), QPointF(image.width() - 1.3, image.height() - 2.7));
    painter.drawEllipse(QPointF(image.width() / 2.0, image.height() / 3.0), 4.2, 3.1);
}

TEST(PictureMemoryTest, PicturesSmallAndLargeMatchOrdinaryOnes)
{
    struct Case {
        int width, height;
        QImage::Format format;
    };
    // Small ones come from the allocator; from 4 MiB on they are mapped; a grey row of 3001
    // bytes is padded to 3004.
    for (const Case c : {Case{10, 7, QImage::Format_RGB32}, Case{1180, 1180, QImage::Format_RGB32},
                         Case{1181, 901, QImage::Format_ARGB32_Premultiplied},
                         Case{3001, 1500, QImage::Format_Grayscale8}}) {
        QImage blank = blankPicture(c.width, c.height, c.format);
        QImage ordinary(c.width, c.height, c.format);
        ASSERT_FALSE(blank.isNull()) << c.width << " x " << c.height;
        EXPECT_EQ(blank.size(), ordinary.size());
        EXPECT_EQ(blank.format(), c.format);
        EXPECT_EQ(blank.bytesPerLine(), ordinary.bytesPerLine()) << c.width << " x " << c.height;
        scribble(blank);
        scribble(ordinary);
        EXPECT_EQ(blank, ordinary) << c.width << " x " << c.height;
    }
}

TEST(PictureMemoryTest, ALargePictureLivesAsLongAsItsLastCopy)
{
    QImage kept;
    QImage expected(1500, 1200, QImage::Format_RGB32);
    scribble(expected);
    {
        QImage picture = blankPicture(1500, 1200, QImage::Format_RGB32);
        scribble(picture);
        kept = picture;
    }
    EXPECT_EQ(kept, expected);
    // Changing the one copy left changes it in place.
    kept.setPixel(3, 4, qRgb(1, 2, 3));
    EXPECT_EQ(kept.pixel(3, 4), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace zkr
