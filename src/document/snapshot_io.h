#pragma once

#include "core/format/file_access.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zkr {

// The bytes of a snapshot, or why the document cannot be one.
struct SnapshotBytes {
    std::string bytes;  // empty on failure
    std::optional<FileFailure> failure;
};

// Moves the current document to or from a snapshot without touching the file name, title,
// saved state, recent files or history, and without status messages. Implemented by the
// document commands (silent saveDiag2 / openDiag2).
class SnapshotIo {
public:
    virtual ~SnapshotIo() = default;
    // The current document as a snapshot's bytes; the failure, unreported, when it cannot be one.
    virtual SnapshotBytes snapshotBytes() = 0;
    // False when the file is missing or unreadable (reported); the document is then unchanged.
    [[nodiscard]] virtual bool openSnapshot(const std::string &path) = 0;
    // The way back from a snapshot's bytes kept in memory. False when they are no diagram.
    [[nodiscard]] virtual bool openSnapshotContent(const std::string &content) = 0;
    // Which state of the document a snapshot records, so that the unsaved state can follow
    // undo and redo: the state now, and the state a snapshot just put back.
    virtual std::uint64_t stateId() { return 0; }
    virtual void stateRestored(std::uint64_t) {}
};

}  // namespace zkr
