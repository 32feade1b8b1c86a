/*
 * Loads the settings file into a RegistryData and writes it back whole. update() in the header
 * sets the order: load, change, setAside() if some lines could not be read, then save(). The
 * notice handler is shared by all stores, while each store holds just its own path.
 */
#include "registry_store.h"

#include "core/format/file_access.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace zkr {

namespace {

// Far beyond any store the program writes; a larger file is not one of its stores.
constexpr std::size_t kMaxStoreBytes = 16u * 1024u * 1024u;

std::function<void(const std::string &)> &noticeHandler()
{
    static std::function<void(const std::string &)> handler;
    return handler;
}

}  // namespace

RegistryStore::RegistryStore(std::string filePath) : filePath_(std::move(filePath)) {}

void RegistryStore::setNoticeHandler(std::function<void(const std::string &)> handler)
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
    // A missing file leaves *whole alone, so update(), which starts it as true, sets nothing aside
    // and goes on to create the file.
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
    // A move within the same second as an earlier one finds the name taken and tries "-2", then
    // "-3", because a rename may replace an existing file.
    for (int n = 2; pathKind(aside) != PathKind::Missing; ++n)
        aside = filePath_ + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0)
        return false;
    // The notice is sent only after the rename has worked, so it names a file that exists.
    if (noticeHandler())
        noticeHandler()(QCoreApplication::translate("zkr::RegistryStore", "The settings file could not be read "
                                                                          "whole; it was kept as %1 and a new one "
                                                                          "started.")
                            .arg(QString::fromStdString(displayName(aside)))
                            .toStdString());
    return true;
}

bool RegistryStore::save(const RegistryData &data) const
{
    if (filePath_.empty())
        return false;
    const QString path = QFile::decodeName(QByteArray::fromStdString(filePath_));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // replaceFileAtomically() gives a result that tests true on failure, hence the negation.
    return !replaceFileAtomically(filePath_, data.toText());
}

}  // namespace zkr
