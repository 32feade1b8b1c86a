/*
 * Checks the picture strip behind the menu and toolbar icons by counting and comparing pixels. The
 * strip is cut into 49 slots of 16 by 16, of which those in the pictured set hold a drawing and
 * the rest are transparent.
 */
#include "app/shellui/icon_strip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using zkr::IconStrip;

namespace {

const std::set<int> pictured = {6, 8, 9, 11, 12, 13, 16, 19, 31, 41, 43, 47, 48};

// Counts the pixels that are not fully transparent in the columns x0 to x0 + width - 1, over the
// full height.
int opaquePixels(const QImage &image, int x0, int width)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x0 + width; ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// 49 slots of 16 pixels take 784 columns, 0 to 783, which leaves column 784 over in a strip 785
// wide.
TEST(IconStrip, IsA785By16StripWithPicturesOnlyInTheirSlots)
{
    const QImage strip = IconStrip::image();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(785, 16));
    for (int slot = 0; slot < IconStrip::SlotCount; ++slot) {
        const int drawn = opaquePixels(strip, slot * 16, 16);
        if (pictured.count(slot))
            EXPECT_GT(drawn, 40) << "slot " << slot << " should hold a picture";
        else
            EXPECT_EQ(drawn, 0) << "slot " << slot << " should be empty";
    }
    EXPECT_EQ(opaquePixels(strip, 784, 1), 0) << "the last column is unused";
}

TEST(IconStrip, UndoPointsLeftAndRedoIsItsMirrorImage)
{
    const QImage undo = IconStrip::slotImage(IconStrip::Undo);
    const QImage redo = IconStrip::slotImage(IconStrip::Redo);
    // The arrowhead sits at the top: the undo arrow's reaches the left edge there.
    EXPECT_GT(opaquePixels(undo.copy(0, 0, 4, 8), 0, 4), opaquePixels(undo.copy(12, 0, 4, 8), 0, 4));
    // Antialiasing may differ by a few pixels between the two drawings, not more.
    const QImage mirrored = undo.mirrored(true, false);
    // A pixel counts as different when its alpha is off by more than 64 out of 255; 4 such pixels
    // among 256 are tolerated.
    int different = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            different += std::abs(qAlpha(mirrored.pixel(x, y)) - qAlpha(redo.pixel(x, y))) > 64 ? 1 : 0;
    EXPECT_LE(different, 4);
}

TEST(IconStrip, SlotsAreDistinctPictures)
{
    std::set<QByteArray> seen;
    for (int slot : pictured) {
        // One common format makes the raw bytes comparable. The byte array copies them, so the
        // set's entries outlive the image.
        const QImage image = IconStrip::slotImage(slot).convertToFormat(QImage::Format_ARGB32);
        seen.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), pictured.size());
}

TEST(IconStrip, IconsBySlot)
{
    // Valid slots run from 0 to 48, so -1 and 49 are the nearest values outside and must give a
    // null icon.
    EXPECT_TRUE(IconStrip::icon(-1).isNull());
    EXPECT_TRUE(IconStrip::icon(49).isNull());
    const QIcon save = IconStrip::icon(IconStrip::Save);
    ASSERT_FALSE(save.isNull());
    EXPECT_EQ(save.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              IconStrip::slotImage(IconStrip::Save));
    EXPECT_EQ(IconStrip::imageList().size(), 49);
    EXPECT_EQ(IconStrip::pixmap().size(), QSize(785, 16));
}

}  // namespace
