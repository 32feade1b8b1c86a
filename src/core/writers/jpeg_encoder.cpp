#include "core/writers/jpeg_encoder.h"

#include "core/writers/dib_from_image.h"
#include "core/writers/freeimage_session.h"

#include <QImage>

namespace zkr {

namespace {
constexpr int kJpegFlags = 100;

JpegEncoding failed(JpegStage stage, const char *prefix)
{
    return {stage, {}, prefix + FreeImageSession::lastMessage()};
}

// FreeImage's JPEG writer into memory; the file itself is written by the caller, so that a
// folder that cannot be written is reported with the system's own reason.
JpegEncoding saveJpeg(FIBITMAP *dib24)
{
    FIMEMORY *memory = FreeImage_OpenMemory();
    if (!memory)
        return failed(JpegStage::NotSaved, "Failed to save JPEG: ");
    JpegEncoding result;
    if (FreeImage_SaveToMemory(FIF_JPEG, dib24, memory, kJpegFlags)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(memory, &data, &size) && data && size > 0)
            result.bytes = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    }
    FreeImage_CloseMemory(memory);
    if (result.bytes.isEmpty())
        return failed(JpegStage::NotSaved, "Failed to save JPEG: ");
    return result;
}
}  // namespace

JpegEncoding encodeJpeg(const QImage &picture)
{
    FreeImageSession session;
    FIBITMAP *dib32 = dibFromImage(picture);
    if (!dib32)
        return failed(JpegStage::NoDib, "Failed to convert BITMAP to DIB: ");

    JpegEncoding result;
    if (FIBITMAP *dib24 = FreeImage_ConvertTo24Bits(dib32)) {
        result = saveJpeg(dib24);
        FreeImage_Unload(dib24);
    } else {
        result = failed(JpegStage::No24Bit, "Failed to convert DIB to 24 bit: ");
    }
    FreeImage_Unload(dib32);
    return result;
}

}  // namespace zkr
