#pragma once

#include "core/model/twips_per_pixel.h"
#include "core/model/diagram_document.h"

#include <optional>
#include <string>

namespace zkr {

// Why a document could not be turned into file content. Numbers are this writer's own; the
// file layer uses the platform's numbers for failures of the disk.
struct WriteFailure {
    int number = 0;
    std::string description;
};

struct WriteOutcome {
    std::string bytes;  // the whole file; empty on failure
    std::optional<WriteFailure> failure;
    // Record lines longer than kMaxRecordChars, stored cut to kMaxRecordChars characters by
    // cutting the tail of their longest text (a hand-made file's long caption or face name).
    int cutLines = 0;

    bool ok() const { return !failure.has_value(); }
};

// Header tag, program version and revision written into every file.
inline constexpr const char *kFormatTag = "zkr.file_format:1";
inline constexpr const char *kFormatName = "zkr.file_format";
inline constexpr const char *kProgramVersion = "1.0";
inline constexpr const char *kProgramRevision = "159";
inline constexpr int kMaxRecordChars = 1000;

// The content of a diagram file for doc: the header, canvas, probability style, caption style
// and node record lines, each octal-encoded and ended by CR LF; a record line longer than 1000
// characters is stored cut to 1000, its longest text losing its tail (counted in cutLines). Refuses a document it could
// not read back: a text holding "|" or a character outside Windows-1252, no nodes or more than
// 32767, or a size that is not a number.
[[nodiscard]] WriteOutcome writeDiagram(const DiagramDocument &doc, const TwipsPerPixel &twipsPerPixel);

}  // namespace zkr
