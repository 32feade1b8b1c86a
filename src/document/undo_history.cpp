#include "document/undo_history.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sys/statvfs.h>

namespace zkr {

namespace fs = std::filesystem;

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

std::string sizeText(std::uint64_t bytes)
{
    constexpr std::uint64_t kMiB = 1024 * 1024;
    return bytes >= kMiB ? std::to_string((bytes + kMiB / 2) / kMiB) + " MB"
                         : std::to_string((bytes + 512) / 1024) + " KB";
}

}  // namespace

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

void UndoHistory::setUndoPoint()
{
    if (m_removed)
        return;
    if (m_state.tempFolder.empty()) {
        // Without the private folder a snapshot would land in the working folder.
        checkUndoPoints();
        return;
    }
    if (m_held && m_heldNumber > m_position) {
        forgetHeld();  // a redo state, dropped as every state above the position is
    } else if (m_held) {
        // The screen shows the held state: it goes to disk first, if there is room now.
        if (const auto failure = m_io.saveSnapshot(snapshotPath(m_heldNumber))) {
            // Still no room: the newest state takes the held one's place.
            m_held = m_io.snapshotContent();
            recordState(m_heldNumber);
            reportUnrecorded(*failure);
            checkUndoPoints();
            return;
        }
        std::error_code ignored;
        m_sizes.resize(static_cast<std::size_t>(m_heldNumber));
        m_sizes.back() = fs::file_size(snapshotPath(m_heldNumber), ignored);
        forgetHeld();
    }
    if (m_position >= m_limits.maxSnapshots)
        dropOldestSnapshots(std::min(std::max(m_limits.dropWhenFull, 1), m_position));
    ++m_position;
    if (const auto failure = m_io.saveSnapshot(snapshotPath(m_position))) {
        // Kept in memory instead; an older file of this number is no state of this history.
        m_held = m_io.snapshotContent();
        m_heldNumber = m_position;
        deleteSnapshotsAbove(m_position - 1);
        recordState(m_position);
        reportUnrecorded(*failure);
        checkUndoPoints();
        return;
    }
    m_failing = false;
    deleteSnapshotsAbove(m_position);
    recordState(m_position);
    std::error_code ignored;
    m_sizes.resize(static_cast<std::size_t>(m_position));
    m_sizes.back() = fs::file_size(snapshotPath(m_position), ignored);
    keepWithinBudget();
    checkUndoPoints();
}

void UndoHistory::undo()
{
    if (m_removed)
        return;
    if (m_position > 1) {
        --m_position;
        if (m_io.openSnapshot(snapshotPath(m_position)))
            restoreState();
    }
    checkUndoPoints();
}

void UndoHistory::redo()
{
    if (m_removed)
        return;
    // Only offered while a later snapshot exists; a stray call (a shortcut racing the menu
    // state) must not move the position past the last snapshot.
    const auto count = snapshotCount();
    if (count && m_position < *count && m_position < m_limits.maxSnapshots) {
        ++m_position;
        if (m_held && m_position == m_heldNumber ? m_io.openSnapshotContent(*m_held)
                                                 : m_io.openSnapshot(snapshotPath(m_position)))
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
    int count = m_held ? 1 : 0;
    fs::directory_iterator it(m_state.tempFolder, ec);
    if (ec)
        return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            return std::nullopt;
        std::error_code typeError;
        if (!it->is_directory(typeError))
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
}

void UndoHistory::dropOldestSnapshots(int drop)
{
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
