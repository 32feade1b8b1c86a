#pragma once

#include "services/host_services.h"

#include <string>

namespace zkr {

// The view preferences, as named values of "ZKR.Document" under the classes root of the
// registry store. Reads go to the store every time; writes are stored at once.
class RegistrySettings : public SettingsStore {
public:
    // The per-user store (registryStoreFile()), looked up on every call.
    RegistrySettings() = default;
    // A store file of the caller's choosing.
    explicit RegistrySettings(std::string storeFile);

    std::string readSetting(const std::string &name, const std::string &defaultValue) override;
    void writeSetting(const std::string &name, const std::string &value) override;

private:
    std::string storeFile() const;

    std::string storeFile_;
};

}  // namespace zkr
