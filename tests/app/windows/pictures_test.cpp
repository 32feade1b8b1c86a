#include "app/windows/getting_started_page.h"
#include "app/windows/splash_picture.h"

#include <QPainter>
#include <QRectF>
#include <QSet>

#include <gtest/gtest.h>

namespace zkr {
namespace {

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
    const QImage picture = splashPicture(QStringLiteral("1.0.159"), [&](QPainter &p, const QRectF &target) {
        diagramArea = target;
        p.fillRect(target, Qt::magenta);
    });
    EXPECT_EQ(picture.size(), QSize(kSplashWidth, kSplashHeight));
    ASSERT_FALSE(diagramArea.isEmpty());
    EXPECT_TRUE(QRectF(picture.rect()).contains(diagramArea));
    EXPECT_EQ(picture.pixel(diagramArea.center().toPoint()), QColor(Qt::magenta).rgb());
    // The name and slogan on the left are really painted.
    EXPECT_GT(colourCount(picture, QRect(20, 20, 280, 100)), 20);
}

TEST(SplashPicture, DefaultDiagramPaintsATree)
{
    const QImage picture = splashPicture(QStringLiteral("1.0.159"), exampleDiagramPainter());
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

}  // namespace
}  // namespace zkr
