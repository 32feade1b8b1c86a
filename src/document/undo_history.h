#pragma once

#include "document/document_window.h"
#include "document/scratch_file_writer.h"
#include "document/snapshot_io.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

struct HistoryLimits {
    // Positions are 16-bit.
    int maxSnapshots = 32767;
    // When a change would pass maxSnapshots, this many of the oldest snapshots are dropped and
    // the rest renumbered from 1, so the newest states are kept. Dropping a block at a time
    // keeps the renaming rare.
    int dropWhenFull = 1024;
    // The snapshots' disk use stays within this, or within a quarter of what the folder's file
    // system leaves for them when that is less: the folder is usually a small memory file system.
    std::uint64_t maxBytes = 256ull * 1024 * 1024;
};

// The bytes the snapshots may use: maxBytes, or a quarter of what the file system would leave
// them (the free space plus what they use already) when that is less.
std::uint64_t snapshotBudget(std::uint64_t maxBytes, std::uint64_t freeBytes, std::uint64_t usedBytes);

// Undo and redo over whole-document snapshots "1.tmp", "2.tmp", ... in the private
// AppState::tempFolder. The snapshot numbered undoPosition() is the document on screen.
// With an empty tempFolder (no private folder could be made) there is no history.
//
// A snapshot that cannot be written (a full folder) is kept in memory as the newest state, so
// that Undo and Redo stay true to the states that exist and nothing typed is lost; the failure
// is reported as an undo step that could not be recorded.
//
// The newest snapshot is written on a thread of its own while the window goes on; it is waited
// for before the next one, before any snapshot is read, deleted or renamed, and when the
// history ends. Its failure is reported as soon as the event loop hears of it, or at the
// next of those points. The bytes of the last few snapshots stay in memory, and undo and redo
// take them instead of reading a file that is still the one written.
class UndoHistory {
public:
    UndoHistory(AppState &state, SnapshotIo &io, MenuItemStates &menus, DocumentWindow &window,
                ProblemReporter &problems, HistoryLimits limits = {});
    ~UndoHistory();
    UndoHistory(const UndoHistory &) = delete;
    UndoHistory &operator=(const UndoHistory &) = delete;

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

    // Waits until the newest snapshot is on disk, or is known not to be (then reported).
    void finishWriting();

    int undoPosition() const { return m_position; }
    std::string snapshotPath(int number) const;

private:
    // Number of snapshots (files, and the one held in memory), or nothing when the folder
    // cannot be read.
    std::optional<int> snapshotCount() const;
    void deleteSnapshotsAbove(int number);
    // Drops snapshots 1 .. drop and renumbers the rest from 1.
    void dropOldestSnapshots(int drop);
    // Drops the oldest snapshots while the files pass their budget, never the current one.
    void keepWithinBudget();
    void reportUnrecorded(const FileFailure &failure);
    void forgetHeld();
    // Keeps the document's state as that of snapshot `number`, the newest.
    void recordState(int number);
    // Tells the document which state the snapshot at the position records.
    void restoreState();
    // Starts writing snapshot `number` (the newest) from bytes.
    void startWriting(int number, std::shared_ptr<const std::string> bytes);
    // Writes snapshot `number` now; the failure, unreported.
    std::optional<FileFailure> writeNow(int number, std::shared_ptr<const std::string> bytes);
    void keepBytes(int number, std::shared_ptr<const std::string> bytes, const FileStamp &stamp);
    // Puts back snapshot `number`: from memory where that is still what its file holds.
    bool openNumber(int number);

    AppState &m_state;
    SnapshotIo &m_io;
    MenuItemStates &m_menus;
    DocumentWindow &m_window;
    ProblemReporter &m_problems;
    HistoryLimits m_limits;
    int m_position = 0;
    bool m_removed = false;
    // The newest snapshot when its file could not be written: number m_heldNumber, always the
    // last one, the files 1 .. m_heldNumber - 1 below it.
    std::optional<std::string> m_held;
    int m_heldNumber = 0;
    bool m_failing = false;  // the last snapshot could not be written
    std::vector<std::uint64_t> m_sizes;  // bytes of the snapshot files, from number 1
    std::vector<std::uint64_t> m_states;  // the document state each snapshot records, from 1
    bool m_toldBudget = false;
    // The snapshots whose bytes are kept, the newest last, each with its file as written.
    struct Kept {
        int number;
        std::shared_ptr<const std::string> bytes;
        FileStamp stamp;
    };
    std::vector<Kept> m_kept;
    // The snapshot being written: its number (0 for none) and bytes.
    int m_writingNumber = 0;
    std::shared_ptr<const std::string> m_writingBytes;
    std::uint64_t m_writes = 0;  // the writes started
    // Receives "the write has ended" from the writing thread; before m_writer, which waits for
    // that thread when the history ends.
    QObject m_receiver;
    ScratchFileWriter m_writer;
};

// The value of the digits at the start of a file name ("12.tmp" gives 12, "x" gives 0).
long long leadingNumberOfName(const std::string &name);

}  // namespace zkr
