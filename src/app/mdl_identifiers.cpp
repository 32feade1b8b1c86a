/*
 * Makes path names absolute and works out the folders for documents and temporary files. The
 * temporary names build on each other: ownTempFolder extends defaultTempFolder, which extends
 * tempPath. Naming a folder does not create it; ensurePrivateFolder does, and it reports a refusal
 * as text.
 */
#include "app/mdl_identifiers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace zkr {

namespace {

// "." and ".." resolved by name and doubled "/" dropped, as QDir::cleanPath does, but on the
// bytes of the name, so that a name that is not UTF-8 keeps naming its file.
std::string cleanAbsolutePath(const std::string &absolute)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "/a/./b/../c/" the parts end as "a" and "c", giving "/a/c". A ".." at the root is
    // dropped, and so is a trailing "/".
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string::npos)
            end = absolute.size();
        const std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string &part : parts)
        out += "/" + part;
    return out.empty() ? std::string("/") : out;
}

}  // namespace

std::string longPathName(const std::string &path)
{
    std::string p = path;
    // Each end is tested by itself, so a lone quote goes too. The text may be empty after the
    // first removal, hence the second check.
    if (!p.empty() && p.front() == '"')
        p.erase(0, 1);
    if (!p.empty() && p.back() == '"')
        p.pop_back();
    if (p.empty())
        return p;
    if (p.front() != '/') {
        std::vector<char> buffer(4096);
        // ERANGE means the buffer is too small for the current folder's name, so it doubles, 4096
        // to 8192 and on, until the name fits.
        while (!getcwd(buffer.data(), buffer.size())) {
            if (errno != ERANGE) {
                buffer[0] = '\0';  // no current folder: the name is taken from the root
                break;
            }
            buffer.resize(buffer.size() * 2);
        }
        p = std::string(buffer.data()) + "/" + p;
    }
    return cleanAbsolutePath(p);
}

std::string documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    std::string path = QDir::fromNativeSeparators(QDir::cleanPath(folder)).toStdString();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string tempPath()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base = runtime && *runtime ? runtime : QDir::tempPath().toStdString();
    if (base.empty() || base.back() != '/')
        base += '/';
    return base;
}

std::string defaultTempFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    // This must stay the same test as in tempPath. The system temporary folder is shared between
    // users, so there the user id keeps the names apart, as in "ZKR-1000/".
    if (runtime && *runtime)
        return tempPath() + "ZKR/";
    return tempPath() + "ZKR-" + std::to_string(getuid()) + "/";
}

std::string ownTempFolder()
{
    std::string folder = defaultTempFolder();
    // The closing "/" comes off so that the process id joins the name: "/tmp/ZKR-1000/" with id 42
    // becomes "/tmp/ZKR-1000-42/".
    folder.pop_back();
    return folder + "-" + std::to_string(getpid()) + "/";
}

std::string ensurePrivateFolder(const std::string &folder)
{
    if (folder.empty())
        return "no folder given";
    std::string path = folder;
    // A trailing "/" would make open follow a symbolic link despite O_NOFOLLOW. The size test
    // keeps "/" itself whole.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();

    // An existing folder is no failure here; the checks below decide whether it can be used.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot create " + folder + ": " + std::strerror(errno);

    // Open without following a link, then check what was opened, so that nobody can swap the
    // folder between the check and the use.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return folder + " is not a folder of its own (" + std::strerror(errno) + ")";
    struct stat st {};
    std::string problem;
    // The owner is checked before the mode, so another user's folder is never changed. Mode 0755
    // has bits in 0077 and is narrowed to 0700.
    if (fstat(fd, &st) != 0)
        problem = "cannot examine " + folder;
    else if (!S_ISDIR(st.st_mode))
        problem = folder + " is not a folder";
    else if (st.st_uid != geteuid())
        problem = folder + " belongs to another user";
    else if ((st.st_mode & 0077) != 0 && fchmod(fd, 0700) != 0)
        problem = folder + " cannot be made private";
    close(fd);
    return problem;
}

void deleteFilesIn(const std::string &folder)
{
    QDir dir(QString::fromStdString(folder));
    // Without Hidden, names starting with a dot would stay behind.
    const auto files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const auto &name : files)
        dir.remove(name);
}

}  // namespace zkr
