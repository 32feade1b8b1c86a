#include "document/undo_history.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sys/statvfs.h>

namespace zkr {

namespace fs = std::filesystem;

// "12.tmp" gives 12 and a name that does not start with a digit gives 0. The value stops growing
// once it is above the bound, so a long run of digits cannot overflow it.
long long leadingNumberOfName(const std::string &name)
{
    long long value = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            break;
        // Names with absurdly many digits still count as "above" every real snapshot.
        value = value > 100000000000LL ? value : value * 10 + (c - '0');
    }
    return value;
}

namespace {

// A text of the history in the user's language, with argument in place of %1.
std::string text(const char *english, const std::string &argument)
{
    return QCoreApplication::translate("zkr::UndoHistory", english)
        .arg(QString::fromStdString(argument))
        .toStdString();
}

// Rounds to the nearest unit: 1.5 MiB gives "2 MB", 1500 bytes give "1 KB".
std::string sizeText(std::uint64_t bytes)
{
    constexpr std::uint64_t kMiB = 1024 * 1024;
    return bytes >= kMiB ? std::to_string((bytes + kMiB / 2) / kMiB) + " MB"
                         : std::to_string((bytes + 512) / 1024) + " KB";
}

}  // namespace

// The bytes the history already uses count as available, since dropping snapshots would free them.
// With 700 MB free and 100 MB used the budget is 200 MB, unless maxBytes is lower.
std::uint64_t snapshotBudget(std::uint64_t maxBytes, std::uint64_t freeBytes, std::uint64_t usedBytes)
{
    return std::min(maxBytes, (freeBytes + usedBytes) / 4);
}

UndoHistory::UndoHistory(AppState &state, SnapshotIo &io, MenuItemStates &menus,
                         DocumentWindow &window, ProblemReporter &problems, HistoryLimits limits)
    : m_state(state), m_io(io), m_menus(menus), m_window(window), m_problems(problems),
      m_limits(limits)
{
}

UndoHistory::~UndoHistory()
{
    m_writer.finish();
}

// The number follows the folder text directly, so that text must end with its slash for the files
// to land inside the folder.
std::string UndoHistory::snapshotPath(int number) const
{
    return m_state.tempFolder + std::to_string(number) + ".tmp";
}

void UndoHistory::forgetHeld()
{
    m_held.reset();
    m_heldNumber = 0;
}

void UndoHistory::reportUnrecorded(const FileFailure &failure)
{
    const std::string description = text(QT_TRANSLATE_NOOP("zkr::UndoHistory",
                                                           "The undo step could not be recorded: %1"),
                                         failure.description);
    // The box once when the failures begin; the status line every time.
    if (!m_failing)
        m_problems.reportError(ProblemKind::Unexpected, failure.number, description, "frmMain.setUndoPoint");
    m_failing = true;
    m_window.notice(StatusErr, description);
}

void UndoHistory::startWriting(int number, std::shared_ptr<const std::string> bytes)
{
    m_writingNumber = number;
    m_writingBytes = bytes;
    // The event loop takes the outcome as soon as the write has ended, so that a failure is
    // said at once; a queued call to a receiver that is gone is dropped, and one that comes
    // after its write was taken otherwise leaves the next write alone.
    const std::uint64_t write = ++m_writes;
    m_writer.start(snapshotPath(number), std::move(bytes), [this, write] {
        QMetaObject::invokeMethod(
            &m_receiver, [this, write] {
                if (write == m_writes)
                    finishWriting();
            },
            Qt::QueuedConnection);
    });
}

std::optional<FileFailure> UndoHistory::writeNow(int number, std::shared_ptr<const std::string> bytes)
{
    m_writer.start(snapshotPath(number), bytes);
    const auto outcome = m_writer.finish();
    if (outcome && outcome->failure)
        return outcome->failure;
    if (outcome && outcome->stamp)
        keepBytes(number, std::move(bytes), *outcome->stamp);
    return std::nullopt;
}

void UndoHistory::finishWriting()
{
    auto outcome = m_writer.finish();
    if (!outcome || m_writingNumber == 0)
        return;
    const int number = m_writingNumber;
    std::shared_ptr<const std::string> bytes = std::move(m_writingBytes);
    m_writingNumber = 0;
    if (!outcome->failure) {
        m_failing = false;
        if (outcome->stamp)
            keepBytes(number, std::move(bytes), *outcome->stamp);
        return;
    }
    // Kept in memory instead, as the newest state: nothing has moved since it was started.
    m_held = *bytes;
    m_heldNumber = number;
    m_sizes.resize(static_cast<std::size_t>(number - 1));
    reportUnrecorded(*outcome->failure);
    checkUndoPoints();
}

void UndoHistory::keepBytes(int number, std::shared_ptr<const std::string> bytes, const FileStamp &stamp)
{
    // Undo and redo go to a neighbour of the snapshot on screen: after an edit the one before
    // it, after an undo the one after. Two are kept; each is as large as the file.
    constexpr std::size_t kKept = 2;
    std::erase_if(m_kept, [number](const Kept &kept) { return kept.number == number; });
    if (m_kept.size() >= kKept)
        m_kept.erase(m_kept.begin());
    m_kept.push_back({number, std::move(bytes), stamp});
}

bool UndoHistory::openNumber(int number)
{
    if (m_held && number == m_heldNumber)
        return m_io.openSnapshotContent(*m_held);
    const std::string path = snapshotPath(number);
    for (const Kept &kept : m_kept) {
        if (kept.number == number && fileStamp(path) == kept.stamp)
            return m_io.openSnapshotContent(*kept.bytes);
    }
    return m_io.openSnapshot(path);
}

void UndoHistory::setUndoPoint()
{
    if (m_removed)
        return;
    if (m_state.tempFolder.empty()) {
        // Without the private folder a snapshot would land in the working folder.
        checkUndoPoints();
        return;
    }
    finishWriting();
    if (m_held && m_heldNumber > m_position) {
        forgetHeld();  // a redo state, dropped as every state above the position is
    } else if (m_held) {
        // The held state was on screen before this change: it goes to disk first, if there is
        // room now.
        auto held = std::make_shared<const std::string>(std::move(*m_held));
        if (const auto failure = writeNow(m_heldNumber, held)) {
            // Still no room: the newest state takes the held one's place.
            m_held = m_io.snapshotBytes().bytes;
            recordState(m_heldNumber);
            reportUnrecorded(*failure);
            checkUndoPoints();
            return;
        }
        m_sizes.resize(static_cast<std::size_t>(m_heldNumber));
        m_sizes.back() = held->size();
        forgetHeld();
    }
    if (m_position >= m_limits.maxSnapshots)
        dropOldestSnapshots(std::min(std::max(m_limits.dropWhenFull, 1), m_position));
    ++m_position;
    // An older file of this number or above is no state of this history.
    deleteSnapshotsAbove(m_position - 1);
    recordState(m_position);
    SnapshotBytes snapshot = m_io.snapshotBytes();
    if (snapshot.failure) {
        m_held = std::move(snapshot.bytes);
        m_heldNumber = m_position;
        reportUnrecorded(*snapshot.failure);
        checkUndoPoints();
        return;
    }
    auto bytes = std::make_shared<const std::string>(std::move(snapshot.bytes));
    m_sizes.resize(static_cast<std::size_t>(m_position));
    m_sizes.back() = bytes->size();
    startWriting(m_position, std::move(bytes));
    keepWithinBudget();
    checkUndoPoints();
}

void UndoHistory::undo()
{
    if (m_removed)
        return;
    finishWriting();
    if (m_position > 1) {
        --m_position;
        if (openNumber(m_position))
            restoreState();
    }
    checkUndoPoints();
}

void UndoHistory::redo()
{
    if (m_removed)
        return;
    finishWriting();
    // Only offered while a later snapshot exists; a stray call (a shortcut racing the menu
    // state) must not move the position past the last snapshot.
    const auto count = snapshotCount();
    if (count && m_position < *count && m_position < m_limits.maxSnapshots) {
        ++m_position;
        if (openNumber(m_position))
            restoreState();
    }
    checkUndoPoints();
}

void UndoHistory::recordState(int number)
{
    m_states.resize(static_cast<std::size_t>(number));
    m_states.back() = m_io.stateId();
}

void UndoHistory::restoreState()
{
    if (m_position >= 1 && static_cast<std::size_t>(m_position) <= m_states.size())
        m_io.stateRestored(m_states[static_cast<std::size_t>(m_position) - 1]);
}

// With 5 states, position 5 offers undo only, position 3 both and position 1 redo only. Fewer than
// two states offer neither.
void UndoHistory::checkUndoPoints()
{
    const auto count = snapshotCount();
    if (!count) {
        m_menus.setItemEnabled("mnuUndo", false);
        m_menus.setItemEnabled("mnuRedo", false);
        return;
    }
    bool undoEnabled = false;
    bool redoEnabled = false;
    if (*count < 2) {
    } else if (*count == m_position) {
        undoEnabled = true;
    } else if (m_position > 1) {
        undoEnabled = true;
        redoEnabled = true;
    } else {
        redoEnabled = true;
    }
    m_menus.setItemEnabled("mnuUndo", undoEnabled);
    m_menus.setItemEnabled("mnuRedo", redoEnabled);
    m_window.undoButtonsEnabled(m_menus.itemEnabled("mnuUndo"), m_menus.itemEnabled("mnuRedo"));
}

void UndoHistory::clearHistory()
{
    if (m_removed)
        return;
    finishWriting();
    m_kept.clear();
    m_position = 0;
    forgetHeld();
    m_sizes.clear();
    m_states.clear();
    if (!m_state.tempFolder.empty()) {
        std::error_code ec;
        for (fs::directory_iterator it(m_state.tempFolder, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    checkUndoPoints();
}

void UndoHistory::removeFolder()
{
    m_removed = true;
    m_writer.finish();
    m_writingNumber = 0;
    m_writingBytes.reset();
    m_kept.clear();
    forgetHeld();
    m_sizes.clear();
    if (m_state.tempFolder.empty())
        return;
    std::error_code ec;
    for (fs::directory_iterator it(m_state.tempFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
    fs::remove(m_state.tempFolder, ec);
    m_position = 0;
}

std::optional<int> UndoHistory::snapshotCount() const
{
    if (m_state.tempFolder.empty())
        return std::nullopt;
    std::error_code ec;
    // The snapshot being written counts once, under whichever name it is found now.
    int count = (m_held ? 1 : 0) + (m_writingNumber > 0 ? 1 : 0);
    const std::string writing = m_writingNumber > 0 ? snapshotPath(m_writingNumber) : std::string();
    const std::string temporary = m_writingNumber > 0 ? ScratchFileWriter::temporaryPathFor(writing) : std::string();
    fs::directory_iterator it(m_state.tempFolder, ec);
    if (ec)
        return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            return std::nullopt;
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        if (m_writingNumber > 0 && (it->path() == writing || it->path() == temporary))
            continue;
        ++count;
    }
    return count;
}

void UndoHistory::deleteSnapshotsAbove(int number)
{
    std::error_code ec;
    std::vector<fs::path> above;
    for (fs::directory_iterator it(m_state.tempFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (leadingNumberOfName(it->path().filename().string()) > number)
            above.push_back(it->path());
    }
    for (const fs::path &path : above) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    if (m_sizes.size() > static_cast<std::size_t>(std::max(number, 0)))
        m_sizes.resize(static_cast<std::size_t>(std::max(number, 0)));
    if (m_states.size() > static_cast<std::size_t>(std::max(number, 0)))
        m_states.resize(static_cast<std::size_t>(std::max(number, 0)));
    std::erase_if(m_kept, [number](const Kept &kept) { return kept.number > number; });
}

void UndoHistory::dropOldestSnapshots(int drop)
{
    finishWriting();
    m_kept.clear();  // renamed files are not the files kept
    std::error_code ignored;
    for (int n = 1; n <= drop; ++n)
        fs::remove(snapshotPath(n), ignored);
    for (int n = drop + 1; n <= m_position; ++n)
        fs::rename(snapshotPath(n), snapshotPath(n - drop), ignored);
    m_position -= drop;
    m_sizes.erase(m_sizes.begin(), m_sizes.begin() + std::min<std::size_t>(drop, m_sizes.size()));
    m_states.erase(m_states.begin(), m_states.begin() + std::min<std::size_t>(drop, m_states.size()));
}

void UndoHistory::keepWithinBudget()
{
    const std::uint64_t used = std::accumulate(m_sizes.begin(), m_sizes.end(), std::uint64_t{0});
    struct statvfs fsInfo {};
    const std::uint64_t freeBytes = statvfs(m_state.tempFolder.c_str(), &fsInfo) == 0
                                        ? std::uint64_t(fsInfo.f_bavail) * fsInfo.f_frsize
                                        : 0;
    const std::uint64_t budget = snapshotBudget(m_limits.maxBytes, freeBytes, used);
    if (used <= budget)
        return;
    // Down to three quarters of the budget at once, so that the renaming stays rare.
    std::uint64_t kept = used;
    int drop = 0;
    while (drop + 1 < m_position && kept > budget / 4 * 3)
        kept -= m_sizes[static_cast<std::size_t>(drop++)];
    if (drop == 0)
        return;
    // The files are renamed: the newest must be written first, and be there.
    finishWriting();
    if (m_held)
        return;
    dropOldestSnapshots(drop);
    if (!m_toldBudget) {
        m_toldBudget = true;
        m_window.notice(StatusOk, text(QT_TRANSLATE_NOOP("zkr::UndoHistory",
                                                         "The undo history keeps at most %1 of steps; "
                                                         "the oldest steps were dropped."),
                                       sizeText(budget)));
    }
}

}  // namespace zkr
