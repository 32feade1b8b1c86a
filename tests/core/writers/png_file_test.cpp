// The PNG writer: grey pictures as grey files, coloured ones as RGB, the pixels unchanged.
#include "core/writers/png_file.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace zkr {
namespace {

// The colour type byte of the IHDR chunk: 0 grey, 2 RGB.
int colourType(const QByteArray &png)
{
    return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1;
}

QImage picture(bool withColour)
{
    QImage image(37, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int v = (x * 7 + y * 40) % 256;
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    if (withColour)
        image.setPixel(36, 4, qRgb(10, 10, 11));  // one pixel that is not grey, at the very end
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    return image;
}

// A picture tall enough to be compressed in several bands: one coloured pixel in any band makes
// the whole file RGB, and the bands decode to one picture, row for row.
TEST(PngFileTest, TallPicturesInBandsDecodeToTheSamePixels)
{
    struct Case {
        int height;
        int colouredRow;  // -1: none
    };
    for (const Case c : {Case{1023, -1}, Case{1023, 0}, Case{1024, 1023}, Case{600, 300}, Case{257, -1},
                         Case{1180, 1179}, Case{255, 100}}) {
        QImage image(97, c.height, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int v = (x * 13 + y * 3) % 256;
                image.setPixel(x, y, qRgb(v, v, v));
            }
        }
        if (c.colouredRow >= 0)
            image.setPixel(5, c.colouredRow, qRgb(200, 30, 40));
        const auto encoded = encodePng(image);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded)) << std::get<std::string>(encoded);
        const QByteArray &png = std::get<QByteArray>(encoded);
        EXPECT_EQ(colourType(png), c.colouredRow >= 0 ? 2 : 0) << c.height << " rows";
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull()) << c.height << " rows, coloured row " << c.colouredRow;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << c.height << " rows";
    }
}

// Noise hardly compresses: each band's deflated bytes outgrow the room a band starts with, in
// grey and in colour, and still decode to the picture.
TEST(PngFileTest, NoiseThatOutgrowsTheBandsFirstRoomDecodesToTheSamePixels)
{
    std::mt19937 random(5);
    for (const bool withColour : {false, true}) {
        QImage image(640, 512, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int v = int(random() % 256);
                image.setPixel(x, y, withColour ? qRgb(v, int(random() % 256), 7) : qRgb(v, v, v));
            }
        }
        const auto encoded = encodePng(image);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded)) << std::get<std::string>(encoded);
        const QByteArray &png = std::get<QByteArray>(encoded);
        EXPECT_GT(png.size(), 4 * 64 * 1024) << "each of the four bands outgrew its first room";
        EXPECT_EQ(colourType(png), withColour ? 2 : 0);
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull()) << "with colour: " << withColour;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << "with colour: " << withColour;
    }
}

TEST(PngFileTest, GreyPicturesAreWrittenGreyAndColouredOnesRgbWithTheSamePixels)
{
    for (const bool withColour : {false, true}) {
        const QImage image = picture(withColour);
        const auto encoded = encodePng(image);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded)) << std::get<std::string>(encoded);
        const QByteArray &png = std::get<QByteArray>(encoded);
        EXPECT_EQ(colourType(png), withColour ? 2 : 0);
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << "with colour: " << withColour;
        EXPECT_EQ(read.dotsPerMeterX(), 5906);
    }
}

}  // namespace
}  // namespace zkr
