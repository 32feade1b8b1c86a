#pragma once

#include "registry_data.h"

#include <optional>
#include <string>

namespace zkr {

// The settings store file. Nothing is cached: every call reads the file, and every change
// replaces it at once through QSaveFile, so a crash mid-write leaves the old file whole.
class RegistryStore {
public:
    explicit RegistryStore(std::string filePath);

    const std::string &filePath() const { return filePath_; }

    // The stored keys; empty when there is no file yet. Nothing when the file is there but
    // cannot be read, so that a write never replaces settings it could not see.
    std::optional<RegistryData> load() const;
    // Writes the whole store, creating its folder when needed; false when it cannot.
    bool save(const RegistryData &data) const;

    // Reads, changes and writes back; false (and the file untouched) when any step fails or
    // the change returns false.
    template <typename Change>
    bool update(Change change) const
    {
        auto data = load();
        if (!data || !change(*data))
            return false;
        return save(*data);
    }

private:
    std::string filePath_;
};

}  // namespace zkr
