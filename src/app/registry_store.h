#pragma once

#include "registry_data.h"

#include <functional>
#include <optional>
#include <string>

namespace zkr {

// The settings store file. Nothing is cached: every call reads the file, and every change
// replaces it at once (a new file renamed over the old), so a crash mid-write leaves the old
// file whole. An empty file path names no store: nothing can be read or written.
//
// A store that could not be read whole (a damaged or foreign file) is never written over: the
// first change moves it aside as "<name>.unreadable-<date and time>" and tells the notice
// handler, so that the user can still recover what it held.
class RegistryStore {
public:
    explicit RegistryStore(std::string filePath);

    const std::string &filePath() const { return filePath_; }

    // The stored keys, as far as they can be read; empty when there is no file yet. Nothing
    // when the file is there but cannot be read at all, so that a write never replaces
    // settings it could not see.
    std::optional<RegistryData> load() const;
    // Writes the whole store, creating its folder when needed; false when it cannot.
    [[nodiscard]] bool save(const RegistryData &data) const;

    // Reads, changes and writes back; false (and the file untouched) when any step fails or
    // the change returns false. A store read only in part is moved aside before the write.
    template <typename Change>
    [[nodiscard]] bool update(Change change) const
    {
        bool whole = true;
        auto data = load(&whole);
        if (!data || !change(*data))
            return false;
        if (!whole && !setAside())
            return false;
        return save(*data);
    }

    // Who hears that a store was moved aside (the status line); the text says where it went.
    static void setNoticeHandler(std::function<void(const std::string &)> handler);

private:
    std::optional<RegistryData> load(bool *whole) const;
    [[nodiscard]] bool setAside() const;

    std::string filePath_;
};

}  // namespace zkr
