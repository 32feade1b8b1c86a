#pragma once

#include "core/writers/output_failure.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace zkr {

// Replaces the file at path with bytes, or makes it, all or nothing: the bytes go to a new
// file in the same folder, every write and the flush to the disk are checked, and only then
// does the new file take the old one's place, with the old one's permission bits (a new file
// gets the usual ones for the user's umask). A symbolic link is followed: its target is
// replaced. A device or a pipe at path (/dev/stdout) is written to as it stands. On a failure,
// which says why in the system's words, the file at path is as it was and nothing is left
// behind.
[[nodiscard]] std::optional<OutputFailure> writeWholeFile(const std::string &path, const QByteArray &bytes,
                                                          const std::string &source);

}  // namespace zkr
