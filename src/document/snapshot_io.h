#pragma once

#include <string>

namespace zkr {

// Moves the current document to or from a snapshot file without touching the file name,
// title, saved state, recent files or history, and without status messages. Implemented by
// the document commands (silent saveDiag2 / openDiag2).
class SnapshotIo {
public:
    virtual ~SnapshotIo() = default;
    // False when the file could not be written; the failure has been reported.
    virtual bool saveSnapshot(const std::string &path) = 0;
    // False when the file is missing or unreadable (reported); the document is then unchanged.
    virtual bool openSnapshot(const std::string &path) = 0;
};

}  // namespace zkr
