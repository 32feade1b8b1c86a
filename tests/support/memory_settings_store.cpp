/*
 * Stores settings under the lower-cased name, so that reads, writes, set and contains agree on
 * what is the same name. The list of writes keeps the caller's spelling.
 */
#include "memory_settings_store.h"

#include <cctype>

namespace zkr::test {

namespace {
std::string lowered(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::string MemorySettingsStore::readSetting(const std::string &name, const std::string &defaultValue)
{
    const auto it = values_.find(lowered(name));
    return it == values_.end() ? defaultValue : it->second;
}

void MemorySettingsStore::writeSetting(const std::string &name, const std::string &value)
{
    writes.push_back({name, value});
    if (writable)
        values_[lowered(name)] = value;
}

void MemorySettingsStore::set(const std::string &name, const std::string &value)
{
    values_[lowered(name)] = value;
}

bool MemorySettingsStore::contains(const std::string &name) const
{
    return values_.count(lowered(name)) != 0;
}

}  // namespace zkr::test
