// The edit view on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2):
// the screen's picture is drawn at that ratio while the picture for the outputs stays at one
// pixel per pixel.
#include "diagrams.h"

#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zkr {
namespace {

class SharpCanvasTest : public ::testing::Test {
protected:
    DiagramDocument doc = test::coinToss();
    AppState state;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{}};

    void SetUp() override
    {
        window.resize(560, 560);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(canvas->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
};

int grey(QRgb c)
{
    return qGray(c);
}

// Share of the 2 x 2 blocks of device pixels within an area (logical pixels) that are not
// all one colour, among the blocks that are not plain white. A picture blown up from ratio 1
// has none.
double mixedBlocks(const QImage &sharp, const QRect &area)
{
    int inked = 0, mixed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = sharp.pixel(2 * x, 2 * y), b = sharp.pixel(2 * x + 1, 2 * y),
                       c = sharp.pixel(2 * x, 2 * y + 1), d = sharp.pixel(2 * x + 1, 2 * y + 1);
            if ((a & b & c & d & 0xFFFFFF) == 0xFFFFFF)
                continue;
            ++inked;
            if (a != b || a != c || a != d)
                ++mixed;
        }
    return inked ? double(mixed) / inked : 0.0;
}

// Darkness summed over an area (logical pixels) of a picture, per device pixel of it.
double ink(const QImage &picture, const QRect &area)
{
    const qreal r = picture.devicePixelRatio();
    double sum = 0;
    for (int y = int(area.top() * r); y < int((area.bottom() + 1) * r); ++y)
        for (int x = int(area.left() * r); x < int((area.right() + 1) * r); ++x)
            sum += 255 - grey(picture.pixel(x, y));
    return sum;
}

// An area under and left of the upper branch's probability label, which the branch line from
// the root crosses diagonally: nothing else is drawn there.
QRect firstBranch(DiagramCanvas &view)
{
    QRect label;
    for (const SlotRef &ref : view.slotOrder()) {
        const QRect r = ref.array->slot(ref.index).rect;
        if (ref.array == &view.probText() && (label.isNull() || r.left() < label.left()
                                              || (r.left() == label.left() && r.top() < label.top())))
            label = r;
    }
    return QRect(QPoint(label.left() - 40, label.bottom() + 4), QSize(36, 36));
}

TEST_F(SharpCanvasTest, ScreenPictureIsDrawnAtTheRatioAndThePlainPictureStays)
{
    view.diagDraw(RenderMode::EditView);
    const QImage &plain = canvas->image();
    const QImage &sharp = canvas->sharpImage();
    // The outputs take the plain picture: one image pixel per pixel, whatever the screen.
    EXPECT_EQ(plain.size(), QSize(PicCanvas::kSize, PicCanvas::kSize));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    ASSERT_EQ(sharp.size(), QSize(2 * PicCanvas::kSize, 2 * PicCanvas::kSize));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);

    // The same drawing: shrunk back, the sharp picture is the plain one but for smoothing.
    const QImage shrunk = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < 560; ++x)
            difference += std::abs(grey(shrunk.pixel(x, y)) - grey(plain.pixel(x, y)));
    EXPECT_LT(difference / (560.0 * 560.0), 3.0) << "mean difference of 255";

    // Not blown up: the diagonal line's edges fall within the 2 x 2 blocks, and its width is
    // a pixel of the window (two of the screen), not a hairline of one screen pixel.
    const QRect line = firstBranch(view);
    EXPECT_GT(mixedBlocks(sharp, line), 0.5);
    const double inkRatio = ink(sharp, line) / ink(plain, line);
    EXPECT_GT(inkRatio, 3.5) << "a hairline has about 2.8";
    EXPECT_LT(inkRatio, 6.5);
    // The labels' text too.
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot &s = ref.array->slot(ref.index);
        EXPECT_GT(mixedBlocks(sharp, s.rect.adjusted(2, 2, -2, -2)), 0.1) << s.tag.toStdString();
    }
}

// What the canvas shows at a rectangle, painted at the screen's ratio.
QImage shown(PicCanvas *canvas, const QRect &rect)
{
    QApplication::processEvents();
    return canvas->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(SharpCanvasTest, PaintedLabelsAreTheLiveEditorsAtTheRatio)
{
    doc.captionStyle.bordered = true;
    doc.probabilityStyle.font.italic = true;
    view.diagDraw(RenderMode::EditView);
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot s = ref.array->slot(ref.index);
        SCOPED_TRACE(s.tag.toStdString());
        const QImage painted = shown(canvas, s.rect);
        ASSERT_EQ(painted.size(), s.rect.size() * 2);
        QWidget *editor = view.liveEditor(ref);
        ASSERT_TRUE(editor);
        EXPECT_EQ(shown(canvas, s.rect), painted) << "live";
        ref.array->handBack(ref.index);
        EXPECT_EQ(shown(canvas, s.rect), painted) << "handed back";
    }
}

TEST_F(SharpCanvasTest, RepaintedDecorationsReachTheScreenPicture)
{
    view.diagDraw(RenderMode::EditView);
    const QRect mark(300, 520, 10, 10);  // below the tree: white paper
    bool marked = true;
    view.addDecorations([&](QPainter &painter) {
        if (marked)
            painter.fillRect(mark, Qt::red);
    });
    view.repaintDecorations(mark.adjusted(-5, -5, 5, 5));
    EXPECT_EQ(canvas->image().pixel(mark.center()), qRgb(255, 0, 0));
    EXPECT_EQ(canvas->sharpImage().pixel(mark.center() * 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas->sharpImage().pixel(2 * mark.right() + 1, 2 * mark.bottom() + 1), qRgb(255, 0, 0));

    marked = false;
    view.repaintDecorations(mark);
    EXPECT_EQ(canvas->sharpImage().pixel(mark.center() * 2), qRgb(255, 255, 255));
    EXPECT_EQ(shown(canvas, mark).pixel(4, 4), qRgb(255, 255, 255));
}

TEST_F(SharpCanvasTest, ScreenPictureFollowsEveryDrawing)
{
    view.diagDraw(RenderMode::EditView);
    const QImage edit = canvas->sharpImage().copy();
    view.diagDraw(RenderMode::PrintView);
    EXPECT_NE(canvas->sharpImage(), edit) << "the print view has no label frames";
    view.clearCanvas();
    EXPECT_TRUE(canvas->sharpImage().isNull());
    view.diagDraw(RenderMode::EditView);
    EXPECT_EQ(canvas->sharpImage(), edit);
}

}  // namespace
}  // namespace zkr
