/*
 * Stores one document and its name in a folder per running copy and finds the folders that earlier
 * copies left behind. open() makes the folder and takes an flock on its lock file; write(),
 * discard() and remove() do nothing without that. takeOrphans() tries the same lock on the other
 * folders, and each one it gets is passed to an Orphan, which keeps the descriptor until it is
 * discarded or destroyed.
 */
#include "app/recovery/recovery_store.h"

#include "app/mdl_identifiers.h"
#include "core/format/diagram_reader.h"
#include "core/format/file_access.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zkr {

namespace fs = std::filesystem;

namespace {

constexpr char kLock[] = "lock";
constexpr char kDiagram[] = "diagram.zkr";
constexpr char kName[] = "name";
constexpr std::size_t kMaxNameBytes = 64 * 1024;

// The lock of the entry in folder, taken without waiting; -1 when another copy holds it or
// it cannot be opened.
int takeLock(const std::string &folder, bool create)
{
    // Without O_CREAT a folder that has no lock file yields -1 and is left alone. O_CLOEXEC
    // matters because an flock lasts while an inherited descriptor is open: a program started from
    // here could keep the entry locked after this copy ended.
    const int fd = ::open((folder + kLock).c_str(),
                          O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void removeEntry(const std::string &folder)
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

// A relative XDG_STATE_HOME is ignored in favour of HOME. When neither serves, the result is
// empty, which makes open() fail and takeOrphans() find nothing.
std::string RecoveryStore::defaultFolder()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return std::string(state) + "/zelkora/recovery/";
    const char *home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/state/zelkora/recovery/";
    return {};
}

RecoveryStore::RecoveryStore(std::string folder) : m_folder(std::move(folder)) {}

RecoveryStore::~RecoveryStore()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool RecoveryStore::open()
{
    if (isOpen())
        return true;
    if (m_folder.empty())
        return false;
    // The folders above are the user's own; the two of ours are private to the user.
    std::error_code ignored;
    // The first parent_path() only drops the trailing slash: "/s/zelkora/recovery/" becomes
    // "/s/zelkora/recovery", and the second gives "/s/zelkora".
    const fs::path parent = fs::path(m_folder).parent_path().parent_path();
    fs::create_directories(parent.parent_path(), ignored);
    if (!ensurePrivateFolder(parent.string() + "/").empty() || !ensurePrivateFolder(m_folder).empty())
        return false;
    // mkdtemp() replaces the six X in place, so a process number that was used before still gets a
    // new folder.
    std::string pattern = m_folder + "copy-" + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    const std::string entry = pattern + "/";
    m_lockFd = takeLock(entry, true);
    if (m_lockFd < 0) {
        removeEntry(entry);
        return false;
    }
    m_entry = entry;
    return true;
}

bool RecoveryStore::write(const std::string &content, const std::string &documentName)
{
    if (!isOpen())
        return false;
    // The name first: a document found without its name is still recovered, as untitled.
    return !replaceFileAtomically(m_entry + kName, documentName) &&
           !replaceFileAtomically(m_entry + kDiagram, content);
}

void RecoveryStore::discard()
{
    if (!isOpen())
        return;
    ::unlink((m_entry + kDiagram).c_str());
    ::unlink((m_entry + kName).c_str());
}

void RecoveryStore::remove()
{
    if (!isOpen())
        return;
    // Deleted while the lock is still held: were it released first, a copy starting now could take
    // the entry for an orphan and offer a closed document.
    removeEntry(m_entry);
    ::close(m_lockFd);
    m_lockFd = -1;
    m_entry.clear();
}

std::vector<std::unique_ptr<RecoveryStore::Orphan>> RecoveryStore::takeOrphans() const
{
    std::vector<std::unique_ptr<Orphan>> found;
    if (m_folder.empty())
        return found;
    std::error_code ec;
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_directory() follows links, so links need a test of their own.
        if (!it->is_directory(typeError) || it->is_symlink(typeError))
            continue;
        const std::string folder = it->path().string() + "/";
        if (folder == m_entry)
            continue;
        const int fd = takeLock(folder, false);
        if (fd < 0)
            continue;  // a copy that runs, or no entry of ours
        auto orphan = std::make_unique<Orphan>(folder, fd);
        if (pathKind(folder + kDiagram) == PathKind::RegularFile)
            found.push_back(std::move(orphan));
        else
            orphan->discard();
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a->written() > b->written(); });
    return found;
}

RecoveryStore::Orphan::Orphan(std::string folder, int lockFd) : m_folder(std::move(folder)), m_lockFd(lockFd) {}

RecoveryStore::Orphan::~Orphan()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

std::string RecoveryStore::Orphan::content() const
{
    return readRegularFile(m_folder + kDiagram, kMaxFileBytes).bytes;
}

std::string RecoveryStore::Orphan::documentName() const
{
    return readRegularFile(m_folder + kName, kMaxNameBytes).bytes;
}

std::time_t RecoveryStore::Orphan::written() const
{
    // An entry whose file cannot be examined gets the time 0 and so sorts last.
    struct stat st {};
    return ::stat((m_folder + kDiagram).c_str(), &st) == 0 ? st.st_mtime : 0;
}

void RecoveryStore::Orphan::discard()
{
    removeEntry(m_folder);
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    // Keeps the destructor from closing the same number again, which might by then belong to
    // another file.
    m_lockFd = -1;
}

}  // namespace zkr
