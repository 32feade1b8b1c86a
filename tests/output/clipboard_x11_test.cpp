// The copied picture on a real X clipboard, read back by another program (xclip). Run by
// clipboard_x11.sh in a display of its own.
#include "fake_canvas.h"
#include "output_doubles.h"

#include "diagrams.h"
#include "output/clipboard_copy.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Runs xclip while this program keeps answering the clipboard requests it gets.
QByteArray xclipOutput(const QStringList &arguments)
{
    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    xclip.start("xclip", QStringList{"-selection", "clipboard", "-o"} + arguments);
    loop.exec();
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished(5000);
        return {};
    }
    return xclip.readAllStandardOutput();
}

TEST(ClipboardX11Test, AnotherProgramPastesThePicture)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display (run through clipboard_x11.sh)";
    if (QStandardPaths::findExecutable("xclip").isEmpty())
        GTEST_SKIP() << "xclip is not installed (tools/setup.sh --test)";

    test::FakeCanvas canvas;
    canvas.doc = test::coinToss();
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    OffscreenPicture picture(canvas, status, reporter);
    ClipboardCopy copy(picture, canvas, status, reporter);

    copy.copyToClipboard();
    ASSERT_EQ(status.calls.back().code, StatusOk);

    const QList<QByteArray> targets = xclipOutput({"-t", "TARGETS"}).split('\n');
    EXPECT_TRUE(targets.contains("image/png"));
    EXPECT_TRUE(targets.contains("image/bmp"));
    EXPECT_TRUE(targets.contains("image/svg+xml"));

    const QImage png = QImage::fromData(xclipOutput({"-t", "image/png"}), "png");
    ASSERT_EQ(png.size(), QSize(500, 500));
    EXPECT_EQ(png.pixelColor(20, 20), test::kSquare);
    EXPECT_EQ(png.pixelColor(499, 499), test::kCorner);
    EXPECT_EQ(png.pixelColor(300, 300), QColor(Qt::white));

    const QImage bmp = QImage::fromData(xclipOutput({"-t", "image/bmp"}), "bmp");
    EXPECT_EQ(bmp.size(), QSize(500, 500));

    // The vectors of the same diagram, drawn from the document: a whole SVG file.
    const QByteArray svg = xclipOutput({"-t", "image/svg+xml"});
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.left(300).toStdString();
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 500, 500));
    EXPECT_TRUE(svg.contains(">Heads</text>") && svg.contains(">Tails</text>") && svg.contains(">0.5</text>"));
}

}  // namespace
}  // namespace zkr
