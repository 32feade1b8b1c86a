/*
 * Makes a given program the current user's default for .zkr files by writing small files into the
 * user's data folder and running the desktop's own tools on them. Nothing is held in memory: those
 * files and the desktop's answer are the whole state, so the check reads both back. Registering
 * goes in a fixed order, MIME package, MIME database, desktop entry, default application, and
 * stops at the first required step that fails. It does not undo the earlier steps; the
 * unregistering function clears up after a partial run as well as a complete one.
 */
#include "app/association/desktop_registration.h"

#include "app/association/desktop_entry.h"
#include "app/association/document_icon.h"

#include "core/format/file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace zkr::desktopRegistration {

namespace {

// Applies to each tool run, and the caller is blocked meanwhile: registering runs three tools, so
// it can take close to 90 seconds at worst.
constexpr int kToolTimeoutMs = 30000;

// The generic location has no application name in it, which matters because other programs look
// for these files there.
QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString mimeFolder() { return dataHome() + QStringLiteral("/mime"); }
QString mimePackageFile() { return mimeFolder() + QStringLiteral("/packages/zelkora.xml"); }
QString applicationsFolder() { return dataHome() + QStringLiteral("/applications"); }
QString desktopEntryFile() { return applicationsFolder() + QLatin1Char('/') + QString::fromLatin1(kDesktopEntryName); }
QString mimeAppsFile() { return configHome() + QStringLiteral("/mimeapps.list"); }

// Replaces the file as a whole or leaves the old one as it was, since QSaveFile writes to a
// temporary file until the commit. Missing parent folders are created first.
bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a failed write, and the commit then
    // returns false.
    file.write(content);
    return file.commit();
}

// Runs a desktop tool found on PATH; the output when it ran and succeeded.
std::optional<QByteArray> runTool(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Also false when the program could not be started at all, not just on a timeout. The second
    // wait lets the killed process end before its QProcess is destroyed.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // May be empty and still mean success: the optional tells whether the tool worked, its content
    // what the tool printed.
    return process.readAllStandardOutput();
}

// Desktop entries and mimeapps.list are small; a pipe or a huge file in their place is not read.
constexpr std::size_t kMaxListBytes = 1024 * 1024;

// The value of the Exec key of a desktop entry file, as written.
QString execOf(const QString &entryFile)
{
    const FileBytes file = readRegularFile(QFile::encodeName(entryFile).toStdString(), kMaxListBytes);
    if (!file.ok())
        return {};
    // Other groups can have an Exec key too, for example a "[Desktop Action ...]" group, so the
    // key counts only after the main group's header and before the next one.
    bool inMainGroup = false;
    for (const QString &raw : QString::fromStdString(file.bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}

// Drops this program's entry from the application lists of application/x-zkr in
// mimeapps.list, keeping every other line and every other program.
void removeFromMimeApps()
{
    const FileBytes file = readRegularFile(QFile::encodeName(mimeAppsFile()).toStdString(), kMaxListBytes);
    if (!file.ok())
        return;
    const QStringList lines = QString::fromStdString(file.bytes).split(QLatin1Char('\n'));
    const QString key = QString::fromLatin1(kZkrMimeType) + QLatin1Char('=');
    const QString ours = QString::fromLatin1(kDesktopEntryName);
    QStringList kept;
    bool changed = false;
    for (const QString &line : lines) {
        if (!line.startsWith(key)) {
            kept << line;
            continue;
        }
        // With "zelkora.desktop;other.desktop;" as the value, the line is kept with
        // "other.desktop;" alone. With "zelkora.desktop" as the sole value nothing remains, and
        // the line is dropped. Groups are not looked at, so the key is handled wherever it occurs.
        QStringList apps = line.mid(key.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (apps.removeAll(ours) == 0) {
            kept << line;
            continue;
        }
        changed = true;
        if (!apps.isEmpty())
            kept << key + apps.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    // A file that never named this program is not rewritten. The empty last element from the split
    // gives the final newline back in the join.
    if (changed)
        writeFile(mimeAppsFile(), kept.join(QLatin1Char('\n')).toUtf8());
}

}  // namespace

QString documentIconFile()
{
    return dataHome() + QStringLiteral("/icons/hicolor/32x32/mimetypes/") + QString::fromLatin1(kDocumentIconName)
           + QStringLiteral(".png");
}

bool writeDocumentIcon()
{
    const QString path = documentIconFile();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Returning before the commit discards the temporary file, so a failed save leaves an earlier
    // icon in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !documentIcon().save(&file, "PNG"))
        return false;
    return file.commit();
}

QString applicationIconFile()
{
    return dataHome() + QStringLiteral("/icons/hicolor/scalable/apps/") + QString::fromLatin1(kApplicationIconName)
           + QStringLiteral(".svg");
}

bool registerHandler(const QString &programFile)
{
    // Built before anything is written, so a program path that cannot stand in an Exec line leaves
    // the disk untouched.
    const auto entry = desktopEntryText(programFile);
    if (!entry)
        return false;
    if (!writeFile(mimePackageFile(), mimePackageText().toUtf8()))
        return false;
    // The tool takes the folder above "packages" and builds the database from the package files
    // there, so the package has to be written first.
    if (!runTool(QStringLiteral("update-mime-database"), {mimeFolder()}))
        return false;
    // The entry's icon, for a program that runs from where it was built; the same picture as
    // an installed one, so it changes nothing where Zelkora is installed.
    writeFile(applicationIconFile(), applicationIconSvg());
    if (!writeFile(desktopEntryFile(), entry->toUtf8()))
        return false;
    // Only a cache of the entries' MIME types: xdg-mime and the file managers work without it.
    runTool(QStringLiteral("update-desktop-database"), {applicationsFolder()});
    // Success is judged by has_value, not by the output. The entry must already be on disk, as its
    // file name is all that is passed here.
    return runTool(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), QString::fromLatin1(kDesktopEntryName), QString::fromLatin1(kZkrMimeType)})
        .has_value();
}

bool isHandler(const QString &programFile)
{
    // Compares the whole Exec text: for /opt/a/zelkora it must be "/opt/a/zelkora" in quotes
    // followed by %f, so an entry written for a copy in another folder does not count. This file
    // check comes first and saves starting a process when it fails.
    const auto expected = execLine(programFile);
    if (!expected || execOf(desktopEntryFile()) != *expected)
        return false;
    const auto answer = runTool(QStringLiteral("xdg-mime"),
                                {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kZkrMimeType)});
    // Trimmed because the tool ends its answer with a newline.
    return answer && QString::fromUtf8(*answer).trimmed() == QLatin1String(kDesktopEntryName);
}

void unregisterHandler()
{
    removeFromMimeApps();
    QFile::remove(desktopEntryFile());
    runTool(QStringLiteral("update-desktop-database"), {applicationsFolder()});
    // The database is rebuilt only if a package was really removed, and after the removal, so that
    // the type is gone from the result.
    if (QFile::remove(mimePackageFile()))
        runTool(QStringLiteral("update-mime-database"), {mimeFolder()});
    QFile::remove(documentIconFile());
    QFile::remove(applicationIconFile());
}

}  // namespace zkr::desktopRegistration
