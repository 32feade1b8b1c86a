#pragma once

#include "core/writers/freeimage_library.h"

class QImage;

namespace zkr {

// A new 32-bit FreeImage bitmap holding the picture: rows in FreeImage's bottom-up order,
// colours in its byte order, fully opaque. On failure nullptr, with the reason stored as the
// library's last message (emptied when the conversion starts).
FIBITMAP *dibFromImage(const FreeImageLibrary &fi, const QImage &picture);

}  // namespace zkr
