#pragma once

#include <cstddef>
#include <string>

namespace zkr::test {

// A memory file system of a few kilobytes mounted on a fresh folder, for what happens when the
// disk is full. Mounting needs the superuser, as the tests run in CI; elsewhere mounted() is
// false, and the test says that it skips.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string &folder, int kilobytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted, for the skip message.
    const std::string &whyNot() const { return m_whyNot; }
    // The mounted folder, ending in "/".
    const std::string &folder() const { return m_folder; }

    // Fills the file system with a file named "filler" until no more than `leave` bytes (rounded
    // to whole pages) are free.
    void fill(std::size_t leave = 0);
    // Bytes free now.
    std::size_t freeBytes() const;

private:
    std::string m_folder;
    std::string m_whyNot;
    bool m_mounted = false;
};

}  // namespace zkr::test
