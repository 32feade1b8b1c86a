#pragma once

#include "services/host_services.h"

#include <map>
#include <string>
#include <vector>

namespace zkr::test {

// Settings held in memory. Names compare without regard to ASCII case, as in the real store.
// With writable false, writes change nothing (and are still recorded), like a store that
// cannot be written.
class MemorySettingsStore : public SettingsStore {
public:
    struct Write {
        std::string name;
        std::string value;
        bool operator==(const Write &) const = default;
    };

    bool writable = true;
    std::vector<Write> writes;

    std::string readSetting(const std::string &name, const std::string &defaultValue) override;
    void writeSetting(const std::string &name, const std::string &value) override;

    // Sets a stored value directly, as a previous run would have left it.
    void set(const std::string &name, const std::string &value);
    bool contains(const std::string &name) const;

private:
    std::map<std::string, std::string> values_;  // by lower-case name
};

}  // namespace zkr::test
