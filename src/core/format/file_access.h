#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zkr {

// File names are the file system's own bytes: a name that is not UTF-8 still names its file.
// Only what is shown to a person is decoded (see displayName).

enum class PathKind { Missing, RegularFile, Folder, Other };

// What path names, following symbolic links. Other is a pipe, device or socket.
PathKind pathKind(const std::string &path);

// Why a file could not be read or written. number is the platform's error number (errno) or,
// for the refusals of this module, the nearest one; description says what is wrong in words
// ("Permission denied", "Is a folder", "No space left on device").
struct FileFailure {
    int number = 0;
    std::string description;
    bool tooLarge = false;  // more than the caller's limit
};

struct FileBytes {
    std::string bytes;
    std::optional<FileFailure> failure;

    bool ok() const { return !failure.has_value(); }
};

// The whole content of a regular file of at most `limit` bytes. The file is opened without
// blocking, so a pipe, device or socket is refused at once instead of waiting for a writer, and
// never more than limit + 1 bytes are read, even from a file that grows while it is read.
[[nodiscard]] FileBytes readRegularFile(const std::string &path, std::size_t limit);

// Replaces the file at path with content: a new file in the same folder is written, flushed to
// disk and renamed over the old one, so a failure at any point (a full disk, a missing folder)
// leaves the old file as it was. The new file keeps the old one's permission bits. A target that
// is a device or pipe is written in place, since renaming would replace the device itself.
[[nodiscard]] std::optional<FileFailure> replaceFileAtomically(const std::string &path, std::string_view content);

// Writes content to path in place, creating it for the owner alone, without the flush to disk:
// for the program's own scratch files in its private folder (undo snapshots), which no power
// cut needs to outlive and no other program reads while they are written; the flush took as
// long as the rest of the write. A symbolic link at path is refused. A write that fails (a full
// disk) removes the file, so no half file is left to be taken for a whole one.
[[nodiscard]] std::optional<FileFailure> writeScratchFile(const std::string &path, std::string_view content);

// The text of errno number `number` ("No space left on device").
std::string errorText(int number);

// The name as a person should see it: valid UTF-8 unchanged, any other byte as U+FFFD.
std::string displayName(const std::string &path);

}  // namespace zkr
