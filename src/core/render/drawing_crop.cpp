/*
 * Finds the part of a picture that is drawn on and works out a crop rectangle around it.
 * printViewCrop() renders the print view, has inkBounds() scan it for pixels that are not white,
 * and lets cropToInk() add the margin. If rendering gives no picture, the crop is the full nominal
 * size.
 */
#include "core/render/drawing_crop.h"

#include "core/render/print_image.h"

#include <algorithm>
#include <cmath>

namespace zkr {

QRect inkBounds(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && (line[first] & 0xFFFFFF) == 0xFFFFFF)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        // Needs no bounds check: the pixel at first is not white and stops the loop.
        while ((line[last] & 0xFFFFFF) == 0xFFFFFF)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect cropToInk(const QRect &ink, QSize picture, int margin)
{
    const QRect whole(QPoint(0, 0), picture);
    if (ink.isEmpty())
        return whole;
    // With a margin of 8, ink starting at x = 3 grows to -5 and is cut back to 0.
    return ink.adjusted(-margin, -margin, margin, margin).intersected(whole);
}

QRect printViewCrop(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options)
{
    options.sheet = {};  // every version of an exercise crops to its key, so they overlay
    const QImage picture = printViewImage(document, tpp, options);
    const QSize nominal(int(std::lround(document.width / tpp.x)), int(std::lround(document.height / tpp.y)));
    if (picture.isNull())
        return QRect(QPoint(0, 0), nominal);
    return cropToInk(inkBounds(picture), picture.size(), kCropMarginPixels);
}

}  // namespace zkr
