/*
 * Checks the splash picture and the Getting Started page without stored reference images, by their
 * size, by sampled pixels and by the number of different colours in an area. Text and diagrams
 * have smoothed edges with many shades, so a high count shows that something was painted there.
 * For scaled screens, a picture drawn at double density is compared with the plain one in both
 * directions.
 */
#include "app/windows/getting_started_page.h"
#include "app/windows/splash_picture.h"

#include <QPainter>
#include <QRectF>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zkr {
namespace {

// The right and bottom of a QRect are its last pixels, hence the <= in both loops. The area must
// lie within the image; an evenly filled area counts as 1.
int colourCount(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(SplashPicture, IsDrawnAtItsSizeWithTheDiagramInsideIt)
{
    QRectF diagramArea;
    // The painter notes the area it is given and fills it with a colour that is easy to recognise,
    // so the centre pixel shows that its drawing arrived there.
    const QImage picture = splashPicture(QStringLiteral("1.0.159"), [&](QPainter &p, const QRectF &target) {
        diagramArea = target;
        p.fillRect(target, Qt::magenta);
    });
    EXPECT_EQ(picture.size(), QSize(kSplashWidth, kSplashHeight));
    // Stays empty if the painter was never called, and the checks below would then mean nothing.
    ASSERT_FALSE(diagramArea.isEmpty());
    EXPECT_TRUE(QRectF(picture.rect()).contains(diagramArea));
    EXPECT_EQ(picture.pixel(diagramArea.center().toPoint()), QColor(Qt::magenta).rgb());
    // The name and slogan on the left are really painted.
    EXPECT_GT(colourCount(picture, QRect(20, 20, 280, 100)), 20);
}

TEST(SplashPicture, DefaultDiagramPaintsATree)
{
    const QImage picture = splashPicture(QStringLiteral("1.0.159"), exampleDiagramPainter());
    // The version is the same and just the painter is left out, so a difference comes from the
    // diagram.
    const QImage empty = splashPicture(QStringLiteral("1.0.159"), {});
    EXPECT_NE(picture, empty);
}

TEST(GettingStartedPage, IsDrawnAtItsSizeOnWhite)
{
    const QImage page = gettingStartedPage();
    EXPECT_EQ(page.size(), QSize(kGettingStartedWidth, kGettingStartedHeight));
    EXPECT_EQ(page.pixel(page.width() - 2, page.height() - 2), QColor(Qt::white).rgb());
    EXPECT_GT(colourCount(page, QRect(16, 110, 350, 290)), 20);  // the example diagram
    EXPECT_GT(colourCount(page, QRect(388, 110, 290, 290)), 20);  // the three notes
}

// Mean difference per channel of two images of one size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both images go to one format first, so that differences in storage or alpha do not count.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // If all pixels differ by 30 in red alone, the sum is 30 per pixel and the result is 30 / 3 =
    // 10.
    return sum / (3.0 * x.width() * x.height());
}

// At twice the pixel density a picture has the same layout (it shrinks back to the plain one)
// and really uses the extra pixels (it is not the plain one blown up).
void expectDrawnAtDoubleDensity(const QImage &plain, const QImage &dense)
{
    ASSERT_EQ(dense.size(), plain.size() * 2);
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    // Smooth scaling blends neighbouring pixels, so a matching layout comes close to the plain
    // picture, while moved or resized parts would raise the difference.
    QImage shrunk = dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(shrunk, plain), 4.0);
    // Fast scaling just repeats pixels, which is what a picture without extra detail would look
    // like.
    QImage blownUp = plain.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    blownUp.setDevicePixelRatio(2.0);
    EXPECT_GT(meanDifference(blownUp, dense), 1.0);
}

TEST(PicturesOnScaledScreens, AreDrawnAtTheDevicePixelRatio)
{
    expectDrawnAtDoubleDensity(gettingStartedPage(), gettingStartedPage(2.0));
    const DiagramPicturePainter diagram = exampleDiagramPainter();
    expectDrawnAtDoubleDensity(splashPicture(QStringLiteral("1.0.159"), diagram),
                               splashPicture(QStringLiteral("1.0.159"), diagram, 2.0));
}

}  // namespace
}  // namespace zkr
