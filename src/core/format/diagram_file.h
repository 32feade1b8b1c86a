#pragma once

#include "core/format/diagram_reader.h"
#include "core/format/diagram_writer.h"
#include "core/format/file_access.h"

#include <optional>
#include <string>

namespace zkr {

// Writes doc to path. A regular file is replaced atomically (a new file in the same folder,
// flushed, then renamed over the old one, keeping its permission bits), so a failed write leaves
// the old file as it was. A device such as /dev/full is written directly. Returns the failure,
// or nothing on success; cutLines, when given, receives the number of record lines stored cut
// (WriteOutcome::cutLines).
[[nodiscard]] std::optional<WriteFailure> saveDiagramFile(const std::string &path, const DiagramDocument &doc,
                                            const TwipsPerPixel &twipsPerPixel, int *cutLines = nullptr);

// Reads the diagram file at path into fresh (see readDiagram). Anything but a regular file is
// refused without waiting on it (Unreadable, with the reason); so is a file larger than any
// document can be (kMaxFileBytes, named in the reason), which is never read past that size.
// With `bytes`, a file that reads as a document leaves its bytes there.
[[nodiscard]] ReadOutcome readDiagramFile(const std::string &path, DiagramDocument fresh,
                            const TwipsPerPixel &twipsPerPixel, std::string *bytes = nullptr);

// The refusal of a file at path that is larger than any diagram file (see readDiagramFile), or
// nothing, so that a caller can refuse it before asking the user anything.
std::optional<FileFailure> diagramFileSizeRefusal(const std::string &path);

// True when path names something that exists (a file, folder, pipe, ...).
bool diagramFileExists(const std::string &path);

// The folder of path with its trailing "/" ("" when path has no folder).
std::string folderOf(const std::string &path);

}  // namespace zkr
