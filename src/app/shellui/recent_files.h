#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zkr {

class KeyedMenu;

// The list of diagram files most recently opened or saved, newest first (entry 1). Two paths
// that differ only in letter case are the same file; an entry keeps the letter case it was
// last given. The list lives in memory and meets the per-user settings of application "ZKR",
// section "MRUFiles", only when loaded and saved; there value "1" is the oldest entry.
class RecentFiles {
public:
    static constexpr int MaximumEntries = 7;
    static constexpr int CaptionWidthPixels = 300;

    // Reads and writes the per-user settings of application "ZKR", or the given settings file.
    explicit RecentFiles(QString settingsFile = {});

    // Adds the stored values "1", "2", ... in that order, up to the first one missing or empty.
    void loadRecentFiles();
    // Writes entry i as value (n - i + 1) and removes stored values above n, so that an
    // entry dropped from the list cannot come back at the next start. Failures are ignored.
    void saveRecentFiles() const;
    // The stored value k, or an empty text when there is none.
    QString readRecentFile(std::int16_t k) const;

    // Puts the path at entry 1: moved there when the list has it, inserted otherwise.
    void addRecentFile(const QString &path);
    // The entry number holding the path, compared without regard to case, or -1.
    int findRecentFile(const QString &path) const;
    // Entries 1 .. index - 1 move down one place and entry 1 becomes the path as now given.
    void moveRecentFileToTop(const QString &path, int index);
    // The path becomes entry 1 ahead of all others; beyond seven entries the oldest is dropped.
    void insertRecentFile(const QString &path);

    // Replaces the items "mnuMRU." + i under "mnuOpen" with one per entry: caption "&i " and
    // the path shortened in the middle to 300 pixels in the given font, help text the path.
    void buildRecentFilesMenu(KeyedMenu &menu, const QFont &font) const;

    // Entry i from 1, or an empty text outside the list.
    QString entry(int i) const;
    int count() const { return int(m_entries.size()); }
    const QStringList &recentFiles() const { return m_entries; }

    // The caption of entry i for a path: "&i " and the path shortened to fit the width.
    static QString captionFor(int i, const QString &path, const QFont &font);

private:
    QString m_settingsFile;
    QStringList m_entries;  // entry 1 first
};

}  // namespace zkr
