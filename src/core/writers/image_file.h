#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"

#include <string>

namespace zkr {

// Writes the print view of a document at its own size to path, as PNG or BMP by the path's
// extension (case ignored). PNG is written fast (writePngFile): the picture is line art and
// compresses well either way. Returns an empty string on success, else what went wrong.
// Needs a QGuiApplication (fonts).
std::string writePrintViewImage(const DiagramDocument &document, const std::string &path,
                                TwipsPerPixel tpp);

}  // namespace zkr
