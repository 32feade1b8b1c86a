#pragma once

// The registry functions of the settings store and the file association. The registry lives in
// a per-user file (registryStoreFile()); keys are backslash paths below a root, names compare
// without regard to case, and the value named "" is a key's default value.

#include <optional>
#include <string>

namespace zkr {

enum class RegistryRoot { ClassesRoot };

// What regOpenKey hands out: the key, by root and path, as it was found.
struct RegistryKey {
    RegistryRoot root = RegistryRoot::ClassesRoot;
    std::string path;
};

inline constexpr char kRegCannotOpenKey[] = "Error : Cannot Open Key";
inline constexpr char kRegCannotRetrieveString[] = "Error : Cannot Retrieve String";

// $XDG_CONFIG_HOME/zelkora/registry (by default ~/.config/zelkora/registry), looked up anew
// on every call.
std::string registryStoreFile();

// The value's text; kRegCannotOpenKey when the key cannot be opened, kRegCannotRetrieveString
// when the value is missing, longer than 254 characters or begins with a space. A text holding a
// zero byte ends there.
std::string regReadString(RegistryRoot root, const std::string &key, const std::string &valueName);
// Creates the key (and any missing keys above it) and sets the string value; false when the
// store cannot be written, in which case nothing changed.
[[nodiscard]] bool regWriteString(RegistryRoot root, const std::string &key, const std::string &valueName,
                    const std::string &value);
[[nodiscard]] bool regCreateKey(RegistryRoot root, const std::string &key);
std::optional<RegistryKey> regOpenKey(RegistryRoot root, const std::string &key);
// Deletes the key with its values and the keys below it. The root itself cannot be deleted.
[[nodiscard]] bool regDeleteKey(RegistryRoot root, const std::string &key);

// The same functions on a store file of the caller's choosing.
std::string regReadString(const std::string &storeFile, RegistryRoot root, const std::string &key,
                          const std::string &valueName);
[[nodiscard]] bool regWriteString(const std::string &storeFile, RegistryRoot root, const std::string &key,
                    const std::string &valueName, const std::string &value);
[[nodiscard]] bool regCreateKey(const std::string &storeFile, RegistryRoot root, const std::string &key);
std::optional<RegistryKey> regOpenKey(const std::string &storeFile, RegistryRoot root,
                                      const std::string &key);
[[nodiscard]] bool regDeleteKey(const std::string &storeFile, RegistryRoot root, const std::string &key);

}  // namespace zkr
