/*
 * Encodes a picture as JPEG in memory: a FreeImage session is opened, the picture becomes a 32-bit
 * bitmap, then a 24-bit one, then bytes. Each step that fails gives its own stage.
 */
#include "core/writers/jpeg_encoder.h"

#include "core/writers/dib_from_image.h"
#include "core/writers/freeimage_session.h"

#include <QImage>

namespace zkr {

namespace {
constexpr int kJpegFlags = 100;

// Reads the shared message at once, so it must run before another FreeImage call can replace it.
JpegEncoding failed(JpegStage stage, const char *prefix)
{
    return {stage, {}, prefix + FreeImageSession::lastMessage()};
}

// FreeImage's JPEG writer into memory; the file itself is written by the caller, so that a
// folder that cannot be written is reported with the system's own reason.
JpegEncoding saveJpeg(const FreeImageLibrary &fi, FIBITMAP *dib24)
{
    FIMEMORY *memory = fi.openMemory(nullptr, 0);
    if (!memory)
        return failed(JpegStage::NotSaved, "Failed to save JPEG: ");
    JpegEncoding result;
    if (fi.saveToMemory(FIF_JPEG, dib24, memory, kJpegFlags)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        // The data belongs to the memory stream, so it is copied into the QByteArray before the
        // stream is closed.
        if (fi.acquireMemory(memory, &data, &size) && data && size > 0)
            result.bytes = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    }
    fi.closeMemory(memory);
    // Empty bytes stand for a failed save, a failed acquire and a zero size alike.
    if (result.bytes.isEmpty())
        return failed(JpegStage::NotSaved, "Failed to save JPEG: ");
    return result;
}
}  // namespace

JpegEncoding encodeJpeg(const QImage &picture)
{
    // Declared first so that FreeImage is de-initialised only after both bitmaps are unloaded.
    FreeImageSession session;
    if (!session.library())
        return failed(JpegStage::NoLibrary, "Failed to save JPEG: ");
    const FreeImageLibrary &fi = *session.library();
    FIBITMAP *dib32 = dibFromImage(fi, picture);
    if (!dib32)
        return failed(JpegStage::NoDib, "Failed to convert BITMAP to DIB: ");

    JpegEncoding result;
    if (FIBITMAP *dib24 = fi.convertTo24Bits(dib32)) {
        result = saveJpeg(fi, dib24);
        fi.unload(dib24);
    } else {
        result = failed(JpegStage::No24Bit, "Failed to convert DIB to 24 bit: ");
    }
    fi.unload(dib32);
    return result;
}

}  // namespace zkr
