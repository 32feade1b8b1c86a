/*
 * Mounts a tmpfs of limited size, fills it on request and unmounts it with the object. A failed
 * mount does not throw: the reason is kept and mounted() stays false. Check that before calling
 * fill, which would otherwise fill the ordinary file system under the folder.
 */
#include "small_file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace zkr::test {

SmallFileSystem::SmallFileSystem(const std::string &folder, int kilobytes) : m_folder(folder)
{
    if (m_folder.empty() || m_folder.back() != '/')
        m_folder += '/';
    std::filesystem::create_directories(m_folder);
    if (::geteuid() != 0) {
        m_whyNot = "mounting a small file system needs the superuser; skipped";
        return;
    }
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("zkr-test", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        m_whyNot = std::string("cannot mount a small file system (") + std::strerror(errno) + "); skipped";
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH works even while a file on the mount is still open, where a plain unmount fails
    // as busy.
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

std::size_t SmallFileSystem::freeBytes() const
{
    struct statvfs info {};
    if (::statvfs(m_folder.c_str(), &info) != 0)
        return 0;
    return static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
}

void SmallFileSystem::fill(std::size_t leave)
{
    const std::string filler = m_folder + "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    if (leave > 0) {
        // Cutting the end off gives back whole pages: a filler of 65536 bytes with leave 5000
        // shrinks to 60536, which still takes 15 pages of 4096, so one page comes free.
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (::ftruncate(fd, size > static_cast<off_t>(leave) ? size - static_cast<off_t>(leave) : 0) != 0)
            std::perror("ftruncate");
    }
    ::close(fd);
}

}  // namespace zkr::test
