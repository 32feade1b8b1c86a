#include "core/format/temporary_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <string_view>

namespace zkr {

namespace {

constexpr std::string_view kMarker = ".zkr-partial-";
constexpr std::size_t kRandomChars = 6;  // what mkostemp puts in place of "XXXXXX"
constexpr std::time_t kOldEnoughSeconds = 60;

bool endsInRandomChars(std::string_view name)
{
    if (name.size() < kRandomChars)
        return false;
    for (const char c : name.substr(name.size() - kRandomChars)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool namedAsOurs(std::string_view name, const std::string &base)
{
    if (name.size() < 2 || name.front() != '.' || !endsInRandomChars(name))
        return false;
    const std::string_view stem = name.substr(1, name.size() - 1 - kRandomChars);
    if (stem.size() > kMarker.size() && stem.substr(stem.size() - kMarker.size()) == kMarker)
        return true;
    // The name of earlier versions, "." + base + "." + six characters: only for this target,
    // since on its own it is too plain to tell from someone else's hidden file.
    return stem.size() == base.size() + 1 && stem.substr(0, base.size()) == base && stem.back() == '.';
}

}  // namespace

std::string temporaryPattern(const std::string &folder, const std::string &base)
{
    return folder + "." + base + std::string(kMarker) + std::string(kRandomChars, 'X');
}

void removeTemporaryLeftovers(const std::string &folder, const std::string &base)
{
    const std::string where = folder.empty() ? std::string("./") : folder;
    DIR *listing = ::opendir(where.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!namedAsOurs(name, base))
            continue;
        struct stat st {};
        // Not following links: only a regular file of that name itself goes.
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime <= kOldEnoughSeconds)
            continue;
        ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

}  // namespace zkr
