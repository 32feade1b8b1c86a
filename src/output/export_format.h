#pragma once

#include "core/writers/diagram_file_output.h"

#include <string>

namespace zkr {

// The format of an export path, for the Export dialog's filters (JPEG and Windows bitmap
// first, as they always were, then PNG, SVG, PDF and LaTeX TikZ): its ending (".jpg", ".bmp", ".png", ".svg", ".pdf", ".tex") in
// any case, otherwise the format of the filter chosen in the dialog (1 JPEG, 2 bitmap, 3 PNG,
// 4 SVG, 5 PDF, 6 TikZ; another index JPEG).
DiagramFileFormat exportFormatFor(const std::string &path, int filterIndex);

// The Export dialog's filter of a format (1 to 6, as above) and its ending without the dot.
int exportFilterIndexOf(DiagramFileFormat format);
std::string exportExtensionOf(DiagramFileFormat format);

}  // namespace zkr
