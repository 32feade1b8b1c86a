#include "core/format/file_access.h"
#include "core/format/temporary_leftovers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace zkr {

namespace {

// Taking the number by value keeps errno's value from before errorText runs.
FileFailure failure(int number)
{
    return FileFailure{number, errorText(number)};
}

// Closes a descriptor when the scope ends, whichever way it is left.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, perhaps after the system had given its
    // number to another file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now and reports a failure of the close (a delayed write error).
    int release()
    {
        const int result = ::close(m_fd);
        // Marks the descriptor as gone even when close failed, so the destructor does not close it
        // again.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// write() may take only part of the content, so the loop carries on from done: if 4096 of 10000
// bytes were taken, the next call offers the remaining 5904. Empty content succeeds without a
// call.
std::optional<FileFailure> writeAll(int fd, std::string_view content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0) {
            // A signal arrived before anything was written; the same piece is offered again.
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        // Without progress the loop would never end, so a zero result is reported as a full disk.
        if (wrote == 0)
            return failure(ENOSPC);
        done += static_cast<std::size_t>(wrote);
    }
    return std::nullopt;
}

std::optional<FileFailure> writeInPlace(const std::string &path, std::string_view content)
{
    // Without O_NONBLOCK a pipe nobody reads would hold the program here for ever.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failure(errno);
    // Non-blocking mode was wanted for the open alone. Left on, a full pipe would make write()
    // fail with EAGAIN instead of waiting for the reader.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (auto problem = writeAll(fd.get(), content))
        return problem;
    if (fd.release() != 0)
        return failure(errno);
    return std::nullopt;
}

std::optional<FileFailure> syncFolder(const std::string &folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;  // the file is in place; a folder we cannot open we cannot sync
    // Some file systems cannot sync a folder (EINVAL); only a failed write is a failure.
    if (::fsync(fd.get()) != 0 && errno == EIO)
        return failure(EIO);
    return std::nullopt;
}

mode_t currentUmask()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

std::string errorText(int number)
{
    if (number == EISDIR)
        return "Is a folder";
    return std::strerror(number);
}

PathKind pathKind(const std::string &path)
{
    struct stat st {};
    // Any failure of stat counts as Missing, including a folder that may not be searched.
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return PathKind::Missing;
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    return PathKind::Other;
}

FileBytes readRegularFile(const std::string &path, std::size_t limit)
{
    FileBytes result;
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        result.failure = failure(errno);
        return result;
    }
    struct stat st {};
    // Asks about the opened descriptor and not the path, so the answer belongs to the very file
    // that is read below.
    if (::fstat(fd.get(), &st) != 0) {
        result.failure = failure(errno);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.failure = failure(EISDIR);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.failure = FileFailure{EINVAL, "Not a regular file (a pipe, device or socket)"};
        return result;
    }
    // Refuses a file already known to be too large before any memory is taken for it.
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        result.failure = FileFailure{EFBIG, errorText(EFBIG), true};
        return result;
    }

    // The size may change while the file is read; the limit holds whatever it does.
    result.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t used = 0;
    while (true) {
        // The buffer starts one byte larger than the reported size, so an unchanged file reaches
        // its end without growing it. A full buffer means the file holds more than reported: 10
        // bytes reported, 11 read, and the buffer grows to 64 KiB or to limit + 1 if that is less.
        if (used == result.bytes.size()) {
            // The buffer never exceeds limit + 1 bytes, and filling that last byte proves the file
            // is too large.
            if (used > limit)
                break;
            result.bytes.resize(std::min(std::max<std::size_t>(used * 2, 64 * 1024), limit + 1));
        }
        const ssize_t got = ::read(fd.get(), result.bytes.data() + used, result.bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.failure = failure(errno);
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    if (used > limit) {
        result.failure = FileFailure{EFBIG, errorText(EFBIG), true};
        result.bytes.clear();
        return result;
    }
    // Cuts off the unused tail, which would otherwise be returned as zero bytes.
    result.bytes.resize(used);
    return result;
}

std::optional<FileFailure> writeScratchFile(const std::string &path, std::string_view content)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600));
    if (fd.get() < 0)
        return failure(errno);
    std::optional<FileFailure> problem = writeAll(fd.get(), content);
    if (fd.release() != 0 && !problem)
        problem = failure(errno);
    if (problem)
        ::unlink(path.c_str());
    return problem;
}

std::optional<FileFailure> replaceFileAtomically(const std::string &path, std::string_view content)
{
    if (path.empty())
        return failure(ENOENT);
    std::string target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // Replace the file the link names, not the link.
        if (char *resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return failure(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return writeInPlace(target, content);
    // A file the user may not write stays as it is, although the folder would allow a rename.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failure(errno);

    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string nameFolder = slash == std::string::npos ? std::string() : folder;
    // First, so that on a full disk what an interrupted save left behind makes room for this one.
    removeTemporaryLeftovers(nameFolder, base);
    const std::string pattern = temporaryPattern(nameFolder, base);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return failure(errno);
    const std::string temporary(name.data());

    auto abandon = [&](int number) {
        ::unlink(temporary.c_str());
        return failure(number);
    };
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keeps the owner when the system lets us (root saving someone's file); else ours.
        [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    // After the change of owner, which clears the set-id bits.
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd.get(), mode) != 0)
        return abandon(errno);
    if (auto problem = writeAll(fd.get(), content))
        return abandon(problem->number);
    if (::fsync(fd.get()) != 0)
        return abandon(errno);
    if (fd.release() != 0)
        return abandon(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(errno);
    // The rename lives in the folder: until the folder is on disk too, a power cut can still
    // bring back the old file, or none.
    return syncFolder(folder);
}

std::string displayName(const std::string &path)
{
    std::string shown;
    shown.reserve(path.size());
    const auto *p = reinterpret_cast<const unsigned char *>(path.data());
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = length != 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (p[i + k] & 0xC0) == 0x80;
        if (valid && length > 1) {
            // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
            unsigned long code = c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                code = (code << 6) | (p[i + k] & 0x3F);
            // Indexed by length, the least code that needs that many bytes. C3 A9 gives 0xE9 and
            // passes for two bytes, while C0 80 gives 0, below 0x80, and is refused.
            static const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
            valid = code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        }
        if (valid) {
            shown.append(path, i, length);
            i += length;
        } else {
            // Only one byte is skipped, so a valid character right after a broken one is still
            // recognised.
            shown += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return shown;
}

}  // namespace zkr
