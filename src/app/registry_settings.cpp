/*
 * Keeps the view preferences by passing each read and write on to the registry functions, with a
 * fixed key and a store file worked out anew for that call.
 */
#include "registry_settings.h"

#include "mdl_registry.h"

namespace zkr {

namespace {
constexpr char kSettingsKey[] = "ZKR.Document";
}

RegistrySettings::RegistrySettings(std::string storeFile) : storeFile_(std::move(storeFile)) {}

std::string RegistrySettings::storeFile() const
{
    return storeFile_.empty() ? registryStoreFile() : storeFile_;
}

std::string RegistrySettings::readSetting(const std::string &name, const std::string &defaultValue)
{
    const std::string value = regReadString(storeFile(), RegistryRoot::ClassesRoot, kSettingsKey, name);
    // Failure comes back as one of two marker strings in place of the value, and both lead to the
    // caller's default.
    if (value == kRegCannotOpenKey || value == kRegCannotRetrieveString)
        return defaultValue;
    return value;
}

void RegistrySettings::writeSetting(const std::string &name, const std::string &value)
{
    // A store that cannot be written simply does not remember the change.
    (void)regWriteString(storeFile(), RegistryRoot::ClassesRoot, kSettingsKey, name, value);
}

}  // namespace zkr
