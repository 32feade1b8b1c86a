#include "core/writers/file_output.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkr {

std::optional<OutputFailure> removeExistingFile(const std::string &path, const std::string &source)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    // unlink, not remove: a folder of that name must never be taken away.
    if (::unlink(path.c_str()) != 0)
        return failureFromErrno(errno, source);
    return std::nullopt;
}

std::optional<OutputFailure> writeWholeFile(const std::string &path, const QByteArray &bytes,
                                            const std::string &source)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failureFromErrno(errno, source);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(path.c_str());
            return failureFromErrno(error, source);
        }
        data += n;
        left -= n;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return failureFromErrno(error, source);
    }
    return std::nullopt;
}

}  // namespace zkr
