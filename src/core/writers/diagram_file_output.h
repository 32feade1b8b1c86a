#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"

#include <string>

namespace zkr {

// Writes the print view of a document at its nominal size, without any canvas, by the path's
// extension (case ignored): ".svg" (Qt's SVG generator) and ".pdf" (Qt's PDF writer) as
// vectors, ".jpg"/".jpeg" through the same FreeImage path as the Export command, ".png" and
// ".bmp" as pictures. Returns an empty string on success, else what went wrong.
// Needs a QGuiApplication (fonts).
std::string writeDiagramFile(const DiagramDocument &document, const std::string &path, TwipsPerPixel tpp);

}  // namespace zkr
