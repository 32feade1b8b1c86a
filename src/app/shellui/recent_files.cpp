#include "app/shellui/recent_files.h"

#include "controls/menu/keyed_menu.h"
#include "core/format/file_access.h"

#include <QFontMetrics>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <string_view>

namespace zkr {

namespace {
const QString section = QStringLiteral("MRUFiles");
const QString keyPrefix = QStringLiteral("mnuMRU.");

QString defaultSettingsFile()
{
    // Where QSettings keeps application "ZKR" of organisation "ZKR" on this platform.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ZKR/ZKR.conf");
}

// True when every line of text is one QSettings writes or reads in an INI file: blank, a
// comment, "[section]" or "key=value", in UTF-8. QSettings itself skips what it cannot parse
// and does not always say so.
bool wholeIniText(const std::string &text)
{
    if (text.find('\0') != std::string::npos || displayName(text) != text)
        return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const bool readable = line.empty() || line.front() == ';' || line.front() == '#' ||
                              (line.front() == '[' && line.back() == ']') ||
                              line.find('=') != std::string_view::npos;
        if (!readable)
            return false;
        start = end + 1;
    }
    return true;
}

// The settings, or nothing when they cannot be read whole: a file that is not a regular file
// (which QSettings would wait on for ever), one that is not INI text, or one QSettings cannot
// parse. Such a file is never written.
std::unique_ptr<QSettings> openSettings(const QString &file)
{
    constexpr std::size_t kMaxSettingsBytes = 16u * 1024u * 1024u;
    const QString path = file.isEmpty() ? defaultSettingsFile() : file;
    const std::string name = QFile::encodeName(path).toStdString();
    if (pathKind(name) != PathKind::Missing) {
        const FileBytes content = readRegularFile(name, kMaxSettingsBytes);
        if (!content.ok() || !wholeIniText(content.bytes))
            return nullptr;
    }
    auto settings = file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("ZKR"), QStringLiteral("ZKR"))
                                   : std::make_unique<QSettings>(file, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}
}  // namespace

RecentFiles::RecentFiles(QString settingsFile) : m_settingsFile(std::move(settingsFile)) {}

QString RecentFiles::readRecentFile(std::int16_t k) const
{
    const auto settings = openSettings(m_settingsFile);
    if (!settings)
        return {};
    return settings->value(section + u'/' + QString::number(k)).toString();
}

void RecentFiles::loadRecentFiles()
{
    for (int k = 1; k <= INT16_MAX; ++k) {
        const QString path = readRecentFile(std::int16_t(k));
        if (path.isEmpty())
            break;
        addRecentFile(path);
    }
}

void RecentFiles::saveRecentFiles() const
{
    const auto settings = openSettings(m_settingsFile);
    if (!settings)
        return;  // what the file holds is not ours to throw away
    settings->beginGroup(section);
    const int n = count();
    for (int i = n; i >= 1; --i)
        settings->setValue(QString::number(n - i + 1), m_entries[i - 1]);
    for (const QString &name : settings->childKeys()) {
        bool number = false;
        if (name.toInt(&number) > n && number)
            settings->remove(name);
    }
    settings->endGroup();
    settings->sync();
}

void RecentFiles::addRecentFile(const QString &path)
{
    const int i = findRecentFile(path);
    if (i == -1)
        insertRecentFile(path);
    else
        moveRecentFileToTop(path, i);
}

int RecentFiles::findRecentFile(const QString &path) const
{
    const QString wanted = path.toUpper();
    for (int i = 1; i <= count(); ++i) {
        if (m_entries[i - 1].toUpper() == wanted)
            return i;
    }
    return -1;
}

void RecentFiles::moveRecentFileToTop(const QString &path, int index)
{
    if (index < 1 || index > count())
        return;
    for (int j = index; j >= 2; --j)
        m_entries[j - 1] = m_entries[j - 2];
    m_entries[0] = path;
}

void RecentFiles::insertRecentFile(const QString &path)
{
    m_entries.prepend(path);
    while (count() > MaximumEntries)
        m_entries.removeLast();
}

QString RecentFiles::entry(int i) const
{
    return i >= 1 && i <= count() ? m_entries[i - 1] : QString();
}

QString RecentFiles::captionFor(int i, const QString &path, const QFont &font)
{
    QString shown = QFontMetrics(font).elidedText(path, Qt::ElideMiddle, CaptionWidthPixels);
    // An "&" in a folder name is part of the path, not an access letter.
    shown.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString::number(i) + u' ' + shown;
}

void RecentFiles::buildRecentFilesMenu(KeyedMenu &menu, const QFont &font) const
{
    for (int i = 1; menu.removeItem(keyPrefix + QString::number(i)); ++i) {
    }
    const int parent = menu.indexForKey(QStringLiteral("mnuOpen"));
    if (parent <= 0)
        return;
    for (int i = 1; i <= count(); ++i)
        menu.addItem(captionFor(i, m_entries[i - 1], font), m_entries[i - 1], 0, parent, -1, false,
                     true, keyPrefix + QString::number(i));
}

}  // namespace zkr
