#include "core/writers/file_output.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkr {

namespace {

// QSaveFile does the same dance, but gives no errno for the report's number and gives a new
// file's mode to a replaced one.

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to path lands in: the target of a symbolic link, else path itself.
std::string targetOf(const std::string &path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A new, empty, hidden file in folder, open for writing; -1 with errno set when none can be made.
int createTemporary(const std::string &folder, std::string &name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "/.zkr-%016llx.tmp",
                      static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
        name = folder + suffix;
        // 0666 and O_EXCL: the umask applies, and nothing that exists is ever opened.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

std::optional<OutputFailure> writeToStream(const std::string &path, const QByteArray &bytes,
                                           const std::string &source)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failureFromErrno(errno, source);
    const bool ok = writeAll(fd, bytes.constData(), bytes.size());
    const int error = errno;
    if (::close(fd) != 0 && ok)
        return failureFromErrno(errno, source);
    if (!ok)
        return failureFromErrno(error, source);
    return std::nullopt;
}

}  // namespace

std::optional<OutputFailure> writeWholeFile(const std::string &path, const QByteArray &bytes,
                                            const std::string &source)
{
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return failureFromErrno(EISDIR, source);
    // A device, a pipe or a socket (/dev/stdout) takes the bytes as they come: it has no
    // contents to keep, and it must never be replaced by a file.
    if (replacing && !S_ISREG(old.st_mode))
        return writeToStream(path, bytes, source);
    const std::string target = targetOf(path);

    std::string temporary;
    const int fd = createTemporary(folderOf(target), temporary);
    if (fd < 0)
        return failureFromErrno(errno, source);
    bool ok = (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0)
        && writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok)
        return std::nullopt;
    ::unlink(temporary.c_str());
    return failureFromErrno(error, source);
}

}  // namespace zkr
