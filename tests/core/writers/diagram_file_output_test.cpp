// The print view written as SVG, PDF and JPEG files without a canvas, as zkrtool render does.
#include "diagrams.h"

#include "core/writers/diagram_file_output.h"
#include "core/render/print_image.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zkr {
namespace {

bool darkNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 160)
                return true;
        }
    return false;
}

// Share of the renderer's dark pixels that the file shows dark as well (within a pixel).
double coverage(const QImage &expected, const QImage &actual)
{
    int dark = 0, found = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qGray(expected.pixel(x, y)) < 128) {
                ++dark;
                found += darkNear(actual, x, y);
            }
    return dark ? double(found) / dark : 0.0;
}

class DiagramFileOutputTest : public ::testing::Test {
protected:
    std::string pathOf(const char *name) const { return folder.path().toStdString() + "/" + name; }

    QTemporaryDir folder;
    DiagramDocument doc = test::coinToss();
    QImage expected = printViewImage(doc, TwipsPerPixel{});
};

TEST_F(DiagramFileOutputTest, SvgIsTheVectorPrintViewAtNominalSize)
{
    const std::string path = pathOf("coins.SVG");
    ASSERT_EQ(writeDiagramFile(doc, path, TwipsPerPixel{}), "");

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 500 500\""));
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline")) << "lines stay lines";
    EXPECT_FALSE(svg.contains("<image")) << "no embedded picture";
    EXPECT_TRUE(svg.contains(">Heads</text>")) << "texts stay texts";

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage shown(500, 500, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    renderer.render(&painter, QRectF(0, 0, 500, 500));
    painter.end();
    EXPECT_GT(coverage(expected, shown), 0.95);
    EXPECT_GT(coverage(shown, expected), 0.9) << "nothing drawn where the renderer drew nothing";
}

TEST_F(DiagramFileOutputTest, PdfPageHasTheDiagramsNominalSize)
{
    const std::string path = pathOf("coins.pdf");
    ASSERT_EQ(writeDiagramFile(doc, path, TwipsPerPixel{}), "");

    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(path)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+375 x 375 pts"))) << "7500 twips\n" << text.toStdString();

    QProcess toppm;
    toppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(path),
                             folder.path() + "/page"});
    ASSERT_TRUE(toppm.waitForFinished(30000));
    const QImage page(folder.path() + "/page.png");
    ASSERT_EQ(page.size(), QSize(500, 500));
    EXPECT_GT(coverage(expected, page), 0.95);
    EXPECT_GT(coverage(page, expected), 0.9);
}

TEST_F(DiagramFileOutputTest, JpegGoesThroughFreeImage)
{
    const std::string path = pathOf("coins.jpeg");
    ASSERT_EQ(writeDiagramFile(doc, path, TwipsPerPixel{}), "");

    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(500, 500));
    EXPECT_GT(coverage(expected, image), 0.99);
}

TEST_F(DiagramFileOutputTest, FileThatCannotBeMadeSaysWhy)
{
    QFile(QString::fromStdString(pathOf("plain"))).open(QIODevice::WriteOnly);
    for (const char *name : {"plain/x.svg", "plain/x.pdf", "plain/x.jpg"})
        EXPECT_EQ(writeDiagramFile(doc, pathOf(name), TwipsPerPixel{}), std::strerror(ENOTDIR)) << name;
}

}  // namespace
}  // namespace zkr
