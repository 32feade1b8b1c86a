#include "document/undo_history.h"

#include <algorithm>
#include <filesystem>
#include <vector>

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

UndoHistory::UndoHistory(AppState &state, SnapshotIo &io, MenuItemStates &menus,
                         DocumentWindow &window, HistoryLimits limits)
    : m_state(state), m_io(io), m_menus(menus), m_window(window), m_limits(limits)
{
}

std::string UndoHistory::snapshotPath(int number) const
{
    return m_state.tempFolder + std::to_string(number) + ".tmp";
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
    if (m_position >= m_limits.maxSnapshots)
        dropOldestSnapshots();
    ++m_position;
    m_io.saveSnapshot(snapshotPath(m_position));
    deleteSnapshotsAbove(m_position);
    checkUndoPoints();
}

void UndoHistory::undo()
{
    if (m_removed)
        return;
    if (m_position > 1) {
        --m_position;
        m_io.openSnapshot(snapshotPath(m_position));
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
        m_io.openSnapshot(snapshotPath(m_position));
    }
    checkUndoPoints();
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
    int count = 0;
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
}

void UndoHistory::dropOldestSnapshots()
{
    const int drop = std::min(std::max(m_limits.dropWhenFull, 1), m_position);
    std::error_code ignored;
    for (int n = 1; n <= drop; ++n)
        fs::remove(snapshotPath(n), ignored);
    for (int n = drop + 1; n <= m_position; ++n)
        fs::rename(snapshotPath(n), snapshotPath(n - drop), ignored);
    m_position -= drop;
}

}  // namespace zkr
