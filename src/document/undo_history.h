#pragma once

#include "document/document_window.h"
#include "document/snapshot_io.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <optional>
#include <string>

namespace zkr {

struct HistoryLimits {
    // Positions are 16-bit.
    int maxSnapshots = 32767;
    // When a change would pass maxSnapshots, this many of the oldest snapshots are dropped and
    // the rest renumbered from 1, so the newest states are kept. Dropping a block at a time
    // keeps the renaming rare.
    int dropWhenFull = 1024;
};

// Undo and redo over whole-document snapshots "1.tmp", "2.tmp", ... in the private
// AppState::tempFolder. The snapshot numbered undoPosition() is the document on screen.
// With an empty tempFolder (no private folder could be made) there is no history.
class UndoHistory {
public:
    UndoHistory(AppState &state, SnapshotIo &io, MenuItemStates &menus, DocumentWindow &window,
                HistoryLimits limits = {});

    // Records the current document as the newest snapshot and drops the snapshots above it.
    void setUndoPoint();
    void undo();
    void redo();
    // Enables mnuUndo / mnuRedo from the number of snapshots and the position, and lets the
    // toolbar follow. Both are disabled when the folder cannot be read.
    void checkUndoPoints();
    // Deletes every snapshot; position 0.
    void clearHistory();
    // Deletes the snapshots and the folder itself (the window is closing). Failures ignored.
    // From then on the history records and reads nothing: the folder is gone for good.
    void removeFolder();

    int undoPosition() const { return m_position; }
    std::string snapshotPath(int number) const;

private:
    // Number of files in the folder, or nothing when it cannot be read.
    std::optional<int> snapshotCount() const;
    void deleteSnapshotsAbove(int number);
    void dropOldestSnapshots();

    AppState &m_state;
    SnapshotIo &m_io;
    MenuItemStates &m_menus;
    DocumentWindow &m_window;
    HistoryLimits m_limits;
    int m_position = 0;
    bool m_removed = false;
};

// The value of the digits at the start of a file name ("12.tmp" gives 12, "x" gives 0).
long long leadingNumberOfName(const std::string &name);

}  // namespace zkr
