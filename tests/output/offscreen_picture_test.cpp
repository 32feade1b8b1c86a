#include "fake_canvas.h"
#include "output_doubles.h"

#include "output/offscreen_picture.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using test::FakeCanvas;
using test::RecordingReporter;
using test::RecordingStatus;

class OffscreenPictureTest : public ::testing::Test {
protected:
    FakeCanvas canvas;
    RecordingStatus status;
    RecordingReporter reporter;
    OffscreenPicture picture{canvas, status, reporter};
};

struct SizeCase {
    double widthTwips, heightTwips, tppX, tppY;
    int expectedWidth, expectedHeight;
};

class PictureSizeTest : public OffscreenPictureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSizeTest, PictureHasTheDiagramSizeAndOnlyItsArea)
{
    const SizeCase c = GetParam();
    canvas.doc.width = c.widthTwips;
    canvas.doc.height = c.heightTwips;
    canvas.tppX = c.tppX;
    canvas.tppY = c.tppY;

    picture.copyDiag();

    const QImage &pic = picture.picTemp();
    ASSERT_EQ(pic.size(), QSize(c.expectedWidth, c.expectedHeight));
    // The diagram's last pixel is inside; the red beyond the edges is not.
    EXPECT_EQ(pic.pixelColor(c.expectedWidth - 1, c.expectedHeight - 1), test::kCorner);
    EXPECT_EQ(pic.pixelColor(20, 20), test::kSquare);
    EXPECT_TRUE(reporter.calls.empty());
    EXPECT_TRUE(status.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureSizeTest,
                         ::testing::Values(SizeCase{7500, 7500, 15, 15, 500, 500},   // the default document
                                           SizeCase{9000, 6000, 15, 15, 600, 400},   // enlarged by its grip
                                           SizeCase{7500, 7500, 12, 10, 625, 750})); // another display

TEST_F(OffscreenPictureTest, PictureIsThePrintViewAndTheCanvasEndsInEditView)
{
    canvas.diagDraw(RenderMode::PrintView);  // the user is looking at the print view
    canvas.modes.clear();

    picture.copyDiag();

    EXPECT_EQ(canvas.modes, (std::vector<RenderMode>{RenderMode::PrintView, RenderMode::EditView}));
    // No editor and no frame in the picture: it was taken from the print view.
    EXPECT_EQ(picture.picTemp().pixelColor(110, 105), QColor(Qt::white));
    EXPECT_EQ(picture.picTemp().pixelColor(0, 200), QColor(Qt::white));
    // The canvas itself shows the edit view again.
    EXPECT_EQ(canvas.canvasImage().pixelColor(110, 105), test::kEditor);
}

TEST_F(OffscreenPictureTest, PictureTooLargeForMemoryIsReportedAndLeavesNoPicture)
{
    picture.copyDiag();  // a picture from an earlier, successful copy
    canvas.doc.width = 15.0 * 200000;
    canvas.doc.height = 15.0 * 200000;
    canvas.modes.clear();

    picture.copyDiag();

    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].kind, ProblemKind::Foreseen);
    EXPECT_EQ(reporter.calls[0].number, 4);
    EXPECT_EQ(reporter.calls[0].description, "Cannot draw temporary image, possible memory shortage.");
    EXPECT_EQ(reporter.calls[0].source, "frmMain.copyDiag");
    EXPECT_EQ(status.calls, (std::vector<test::StatusCall>{{StatusErr, "Could not draw temporary image"}}));
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(canvas.modes.back(), RenderMode::EditView);
}

}  // namespace
}  // namespace zkr
