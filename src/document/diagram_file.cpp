/*
 * Moves whole diagrams between disk and memory: saving builds all the bytes before a file is
 * touched, and reading collects all of them before they are parsed. Ordinary targets are written
 * through a temporary file that takes the old one's place on commit, so a failed save leaves the
 * previous content standing. When reading, an open error, a read error and too many bytes all end
 * as ReadProblem::Invalid.
 */
#include "document/diagram_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace zkr {

namespace {

WriteFailure failureOf(const QFileDevice &file)
{
    return WriteFailure{static_cast<int>(file.error()), file.errorString().toStdString()};
}

// A short write counts as a failure. The flush makes errors of buffered bytes show here, while the
// file can still give the reason.
std::optional<WriteFailure> writeAll(QFileDevice &file, const std::string &bytes)
{
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush())
        return failureOf(file);
    return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> saveDiagramFile(const std::string &path, const DiagramDocument &doc,
                                            const TwipsPerPixel &twipsPerPixel)
{
    WriteOutcome content = writeDiagram(doc, twipsPerPixel);
    if (!content.ok())
        return content.failure;

    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    // A directory is left to QSaveFile, whose open refuses it.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // Renaming a new file over a device or pipe would replace it; write to it instead.
        QFile device(name);
        if (!device.open(QIODevice::WriteOnly))
            return failureOf(device);
        auto failure = writeAll(device, content.bytes);
        device.close();
        return failure;
    }

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file);
    if (auto failure = writeAll(file, content.bytes)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return failureOf(file);
    return std::nullopt;
}

ReadOutcome readDiagramFile(const std::string &path, DiagramDocument fresh,
                            const TwipsPerPixel &twipsPerPixel)
{
    ReadOutcome invalid;
    invalid.problem = ReadProblem::Invalid;

    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return invalid;
    if (file.size() > static_cast<qint64>(kMaxFileBytes))
        return invalid;
    // Read in pieces: a pipe or device reports no size and may never end.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(file.size()) > 0 ? static_cast<std::size_t>(file.size()) : 0);
    std::size_t used = 0;
    while (true) {
        // The buffer doubles, starting from at least 64 KiB, up to one byte past the limit; that
        // extra byte tells a file of exactly kMaxFileBytes from a longer one. A file that fills
        // its announced size grows the buffer once more, so that the next read can return 0 for
        // the end.
        if (used == bytes.size())
            bytes.resize(std::min(std::max<std::size_t>(bytes.size() * 2, 64 * 1024),
                                  kMaxFileBytes + 1));
        const qint64 got = file.read(bytes.data() + used, static_cast<qint64>(bytes.size() - used));
        if (got < 0)
            return invalid;
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
        if (used > kMaxFileBytes)
            return invalid;
    }
    bytes.resize(used);
    return readDiagram(bytes, std::move(fresh), twipsPerPixel);
}

bool diagramFileExists(const std::string &path)
{
    if (path.empty())
        return false;
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && !info.isDir();
}

std::string folderOf(const std::string &path)
{
    // The slash is kept: "/a/b.zkr" gives "/a/", and a bare "b.zkr" gives an empty text.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace zkr
