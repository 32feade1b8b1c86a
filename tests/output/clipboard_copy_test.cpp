/*
 * Copies a picture from a fake canvas and reads it back from the application's clipboard. The copy
 * and the offscreen picture it draws into share one canvas, status line and reporter, so the
 * recorders see the messages of both in order. A copy that succeeds empties the picture and ends
 * in the edit view; one that fails leaves the clipboard as it was. The clipboard belongs to the
 * whole process, so both tests put known text there first.
 */
#include "fake_canvas.h"
#include "output_doubles.h"

#include "output/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace zkr {
namespace {

using test::StatusCall;

class ClipboardCopyTest : public ::testing::Test {
protected:
    test::FakeCanvas canvas;
    test::RecordingStatus status;
    test::RecordingReporter reporter;
    OffscreenPicture picture{canvas, status, reporter};
    ClipboardCopy copy{picture, canvas, status, reporter};
};

TEST_F(ClipboardCopyTest, ClipboardHoldsThePictureAsImageAndPng)
{
    QGuiApplication::clipboard()->setText("older content");

    copy.copyToClipboard();

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasImage());
    EXPECT_FALSE(mime->hasText());  // the clipboard was emptied first
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    ASSERT_EQ(image.size(), QSize(500, 500));
    EXPECT_EQ(image.pixelColor(20, 20), test::kSquare);
    EXPECT_EQ(image.pixelColor(499, 499), test::kCorner);

    ASSERT_TRUE(mime->hasFormat("image/png"));
    // The PNG is decoded by itself, since it is a second form beside the image and could differ
    // from it.
    const QImage png = QImage::fromData(mime->data("image/png"), "png");
    ASSERT_EQ(png.size(), QSize(500, 500));
    EXPECT_EQ(png.pixelColor(20, 20), test::kSquare);
    EXPECT_EQ(png.pixelColor(200, 200), QColor(Qt::white));

    EXPECT_EQ(status.calls, (std::vector<StatusCall>{{StatusCpy, "Copying..."}, {StatusOk, ""}}));
    EXPECT_TRUE(picture.isEmpty());  // the clipboard holds the only copy
    EXPECT_EQ(canvas.modes.back(), RenderMode::EditView);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ClipboardCopyTest, PictureThatCannotBeMadeKeepsTheClipboardAndTheError)
{
    QGuiApplication::clipboard()->setText("keep me");
    // At 15 twips to the pixel this is 200,000 pixels a side, about 160 GB at four bytes a pixel,
    // so the drawing fails before the clipboard is touched.
    canvas.doc.width = canvas.doc.height = 15.0 * 200000;

    copy.copyToClipboard();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep me");
    ASSERT_EQ(reporter.calls.size(), 1u);
    EXPECT_EQ(reporter.calls[0].number, 4);
    EXPECT_EQ(status.calls.back(), (StatusCall{StatusErr, "Could not draw temporary image"}));
    EXPECT_FALSE(status.sawOk());
    // The busy cursor has to be taken back on the failing path too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace zkr
