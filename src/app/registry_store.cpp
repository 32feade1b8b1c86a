/*
 * Loads, changes and replaces one settings file, and tells the user when that goes wrong. A change
 * runs through update() in the header: load() parses the file and says whether all of it was
 * understood, the change edits the data in memory, writeBack() moves a partly read file aside and
 * writes the new text, and noteWrite() turns the outcome into a bool and perhaps a notice. The
 * notice handler and the failure flag are static, so all stores in the process share them.
 */
#include "registry_store.h"

#include "core/format/file_access.h"
#include "services/host_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace zkr {

namespace {

// Far beyond any store the program writes; a larger file is not one of its stores.
constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

std::function<void(std::int32_t, const std::string &)> &noticeHandler()
{
    static std::function<void(std::int32_t, const std::string &)> handler;
    return handler;
}

// Whether the last change could not be stored: the next failure is then not said again.
bool &writesFailing()
{
    static bool failing = false;
    return failing;
}

}  // namespace

RegistryStore::RegistryStore(std::string filePath) : filePath_(std::move(filePath)) {}

void RegistryStore::setNoticeHandler(std::function<void(std::int32_t, const std::string &)> handler)
{
    noticeHandler() = std::move(handler);
}

std::optional<RegistryData> RegistryStore::load() const
{
    return load(nullptr);
}

std::optional<RegistryData> RegistryStore::load(bool *whole) const
{
    if (filePath_.empty())
        return std::nullopt;
    // A missing file is an empty store, not a failure, so the first update() can go on to create
    // it.
    if (pathKind(filePath_) == PathKind::Missing)
        return RegistryData();
    const FileBytes file = readRegularFile(filePath_, kMaxStoreBytes);
    if (!file.ok())
        return std::nullopt;
    return RegistryData::fromText(file.bytes, whole);
}

bool RegistryStore::setAside() const
{
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string aside = filePath_ + ".unreadable-" + stamp;
    // Two stores set aside within the same second would share a stamp; the second gets "-2", the
    // next "-3", so the rename does not replace an earlier copy.
    for (int n = 2; pathKind(aside) != PathKind::Missing; ++n)
        aside = filePath_ + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0)
        return false;
    if (noticeHandler())
        noticeHandler()(StatusOk, QCoreApplication::translate("zkr::RegistryStore", "The settings file could not be read whole; it was kept as %1 and a "
                                       "new one started.")
                                      .arg(QString::fromStdString(displayName(aside)))
                                      .toStdString());
    return true;
}

bool RegistryStore::save(const RegistryData &data) const
{
    return !write(data);
}

std::optional<std::string> RegistryStore::write(const RegistryData &data) const
{
    if (filePath_.empty())
        return QCoreApplication::translate("zkr::RegistryStore", "there is no settings folder").toStdString();
    const QString path = QFile::decodeName(QByteArray::fromStdString(filePath_));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("zkr::RegistryStore", "the folder %1 cannot be made").arg(QFileInfo(path).absolutePath()).toStdString();
    if (const auto failure = replaceFileAtomically(filePath_, data.toText()))
        return failure->description;
    return std::nullopt;
}

std::optional<std::string> RegistryStore::writeBack(const RegistryData &data, bool whole) const
{
    // The old file must be out of the way before write() replaces that path. setAside() returns
    // false only when its rename fails, which is where errno comes from, and the write is then
    // skipped.
    if (!whole && !setAside())
        return errorText(errno);
    return write(data);
}

std::optional<std::string> RegistryStore::unreadableReason() const
{
    if (filePath_.empty())
        return QCoreApplication::translate("zkr::RegistryStore", "there is no settings folder").toStdString();
    // Reads the file a second time just for the reason; if this read succeeds, only the general
    // text is left to give.
    const FileBytes file = readRegularFile(filePath_, kMaxStoreBytes);
    return displayName(filePath_) + ": " +
           (file.ok() ? QCoreApplication::translate("zkr::RegistryStore", "cannot be read").toStdString() : file.failure->description);
}

bool RegistryStore::noteWrite(const std::optional<std::string> &failure)
{
    if (!failure) {
        writesFailing() = false;
        return true;
    }
    if (!writesFailing() && noticeHandler())
        noticeHandler()(StatusErr, QCoreApplication::translate("zkr::RegistryStore", "Settings cannot be saved (%1): changes to the view are not remembered.")
                                       .arg(QString::fromStdString(*failure))
                                       .toStdString());
    // Set even when no handler heard the failure, so a handler installed later stays silent until
    // a write succeeds and clears it.
    writesFailing() = true;
    return false;
}

}  // namespace zkr
