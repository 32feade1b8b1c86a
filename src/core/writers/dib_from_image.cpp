/*
 * Copies a QImage pixel by pixel into a newly allocated FreeImage bitmap, which the caller must
 * unload. Failures leave through one helper that stores the reason in the session's shared
 * message.
 */
#include "core/writers/dib_from_image.h"

#include "core/writers/freeimage_session.h"

#include <QImage>

namespace zkr {

namespace {
// Frees the half-made bitmap, if there is one, and replaces whatever message FreeImage's handler
// kept.
FIBITMAP *fail(const FreeImageLibrary &fi, FIBITMAP *dib, const char *text)
{
    if (dib)
        fi.unload(dib);
    FreeImageSession::lastMessage() = text;
    return nullptr;
}
}  // namespace

FIBITMAP *dibFromImage(const FreeImageLibrary &fi, const QImage &picture)
{
    FreeImageSession::lastMessage().clear();
    if (picture.isNull())
        return fail(fi, nullptr, "[FreeImage_DIB_From_BMP] No bitmap specified to convert");

    // The loop reads each pixel as a 32-bit QRgb, so other formats are converted first; the two
    // accepted ones are only shared, not copied.
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    FIBITMAP *dib = fi.allocate(width, height, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!dib)
        return fail(fi, nullptr, "[FreeImage_DIB_From_BMP] FreeImage_Allocate failed to create a DIB to work with");
    if (!fi.getInfo(dib))
        return fail(fi, dib, "[FreeImage_DIB_From_BMP] FreeImage_GetInfo failed to get the DIB info");
    BYTE *bits = fi.getBits(dib);
    if (!bits)
        return fail(fi, dib, "[FreeImage_DIB_From_BMP] FreeImage_GetBits failed to get the DIB bits");

    const unsigned pitch = fi.getPitch(dib);
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // Flips the rows: with a height of 3, row 0 goes to row 2. The pitch is the byte length of
        // a stored row.
        BYTE *to = bits + static_cast<size_t>(pitch) * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x, to += 4) {
            to[FI_RGBA_RED] = static_cast<BYTE>(qRed(from[x]));
            to[FI_RGBA_GREEN] = static_cast<BYTE>(qGreen(from[x]));
            to[FI_RGBA_BLUE] = static_cast<BYTE>(qBlue(from[x]));
            // The source's alpha is dropped, not blended.
            to[FI_RGBA_ALPHA] = 0xFF;
        }
    }
    return dib;
}

}  // namespace zkr
