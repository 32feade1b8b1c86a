#include "registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zkr {

RegistryStore::RegistryStore(std::string filePath) : filePath_(std::move(filePath)) {}

std::optional<RegistryData> RegistryStore::load() const
{
    const QString path = QString::fromStdString(filePath_);
    const QFileInfo info(path);
    if (!info.exists())
        return RegistryData();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return RegistryData::fromText(bytes.toStdString());
}

bool RegistryStore::save(const RegistryData &data) const
{
    const QString path = QString::fromStdString(filePath_);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = data.toText();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zkr
