/*
 * Reads and writes string values in a file-backed store addressed like a registry, by a root, a
 * backslash path below it and a value name. Each function joins root and key into one full path,
 * then either loads the store and looks there or hands a change to the store's update. The
 * overloads without a store file look up the per-user file on each call and forward to those that
 * take one. No data is kept here between calls.
 */
#include "mdl_registry.h"

#include "registry_store.h"

#include <QStandardPaths>

namespace zkr {

namespace {

// Longest value that reads back: the registry read fills a 255-byte buffer, zero included.
constexpr size_t kMaxValueCharacters = 254;

std::string rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    }
    return "HKEY_CLASSES_ROOT";
}

// A key that normalises to nothing stands for the root itself, so no trailing backslash is added;
// a normalised "A" gives "HKEY_CLASSES_ROOT\A".
std::string fullPath(RegistryRoot root, const std::string &key)
{
    const std::string below = RegistryData::normalizedPath(key);
    return below.empty() ? rootName(root) : rootName(root) + "\\" + below;
}

// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10: "é" is the
// bytes C3 A9 and counts once.
size_t characterCount(const std::string &text)
{
    size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace

std::string registryStoreFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/zelkora/registry")).toStdString();
}

std::string regReadString(const std::string &storeFile, RegistryRoot root, const std::string &key,
                          const std::string &valueName)
{
    const auto data = RegistryStore(storeFile).load();
    const std::string path = fullPath(root, key);
    if (!data || !data->hasKey(path)) {
        // The root always opens, even before anything was stored under it.
        if (!data || path != rootName(root))
            return kRegCannotOpenKey;
        return kRegCannotRetrieveString;
    }
    const auto value = data->value(path, valueName);
    // The length is measured on the whole value, before the cut at a zero byte: 254 characters
    // pass, 255 do not.
    if (!value || characterCount(*value) > kMaxValueCharacters || value->starts_with(' '))
        return kRegCannotRetrieveString;
    // Without a zero byte, find gives npos and substr returns the whole text.
    return value->substr(0, value->find('\0'));
}

bool regWriteString(const std::string &storeFile, RegistryRoot root, const std::string &key,
                    const std::string &valueName, const std::string &value)
{
    const std::string path = fullPath(root, key);
    return RegistryStore(storeFile).update([&](RegistryData &data) {
        data.setValue(path, valueName, value);
        return true;
    });
}

bool regCreateKey(const std::string &storeFile, RegistryRoot root, const std::string &key)
{
    const std::string path = fullPath(root, key);
    return RegistryStore(storeFile).update([&](RegistryData &data) {
        data.createKey(path);
        return true;
    });
}

std::optional<RegistryKey> regOpenKey(const std::string &storeFile, RegistryRoot root,
                                      const std::string &key)
{
    const auto data = RegistryStore(storeFile).load();
    const std::string path = fullPath(root, key);
    // A load that gives no data fails even for the root; with data, the root opens whether or not
    // it is stored.
    if (!data || (path != rootName(root) && !data->hasKey(path)))
        return std::nullopt;
    return RegistryKey{root, RegistryData::normalizedPath(key)};
}

bool regDeleteKey(const std::string &storeFile, RegistryRoot root, const std::string &key)
{
    const std::string path = fullPath(root, key);
    // Refused before the store is touched, and so is a key that normalises to nothing.
    if (path == rootName(root))
        return false;
    return RegistryStore(storeFile).update([&](RegistryData &data) { return data.deleteKey(path); });
}

std::string regReadString(RegistryRoot root, const std::string &key, const std::string &valueName)
{
    return regReadString(registryStoreFile(), root, key, valueName);
}

bool regWriteString(RegistryRoot root, const std::string &key, const std::string &valueName,
                    const std::string &value)
{
    return regWriteString(registryStoreFile(), root, key, valueName, value);
}

bool regCreateKey(RegistryRoot root, const std::string &key)
{
    return regCreateKey(registryStoreFile(), root, key);
}

std::optional<RegistryKey> regOpenKey(RegistryRoot root, const std::string &key)
{
    return regOpenKey(registryStoreFile(), root, key);
}

bool regDeleteKey(RegistryRoot root, const std::string &key)
{
    return regDeleteKey(registryStoreFile(), root, key);
}

}  // namespace zkr
