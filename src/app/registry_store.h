#pragma once

#include "registry_data.h"

#include <cstdint>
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
    // A change that could not be stored is told to the notice handler once, when such failures
    // begin (a full disk would otherwise say it at every click); a stored change ends the run.
    template <typename Change>
    [[nodiscard]] bool update(Change change) const
    {
        bool whole = true;
        auto data = load(&whole);
        if (!data)
            return noteWrite(unreadableReason());
        if (!change(*data))
            return false;
        return noteWrite(writeBack(*data, whole));
    }

    // Who hears what the status line should say about the store (a status code of the status
    // line and the text): that a store was moved aside, or that changes are not being stored.
    static void setNoticeHandler(std::function<void(std::int32_t, const std::string &)> handler);

private:
    std::optional<RegistryData> load(bool *whole) const;
    [[nodiscard]] bool setAside() const;
    // Why the store could not be written, or nothing once it is.
    std::optional<std::string> write(const RegistryData &data) const;
    std::optional<std::string> writeBack(const RegistryData &data, bool whole) const;
    std::optional<std::string> unreadableReason() const;
    // True for success; on the first of a run of failures, tells the notice handler.
    static bool noteWrite(const std::optional<std::string> &failure);

    std::string filePath_;
};

}  // namespace zkr
