#pragma once

#include <QByteArray>

#include <string>

class QImage;

namespace zkr {

// How far the FreeImage JPEG path got.
enum class JpegStage { Encoded, NoLibrary, NoDib, No24Bit, NotSaved };

struct JpegEncoding {
    JpegStage stage = JpegStage::Encoded;
    QByteArray bytes;         // the whole JPEG file when Encoded
    std::string failureText;  // the status text otherwise, ending in the library's last message
};

// Encodes the picture through FreeImage: a 32-bit bitmap of its pixels, converted to 24 bits,
// written by FreeImage's JPEG writer with the flags value 100 (quality 100).
[[nodiscard]] JpegEncoding encodeJpeg(const QImage &picture);

}  // namespace zkr
