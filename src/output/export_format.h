#pragma once

#include <string>

namespace zkr {

enum class ExportFormat { Jpeg, Bmp };

// The picture format for an export path: ".jpg" or ".bmp" at its end in any case, otherwise the
// format of the filter chosen in the dialog (1 JPEG, 2 bitmap).
ExportFormat exportFormatFor(const std::string &path, int filterIndex);

}  // namespace zkr
