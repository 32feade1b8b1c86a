/*
 * Joins the diagram's byte format to the file system. Saving turns the whole document into bytes
 * before it touches the file, and reading loads the bytes under a size limit before readDiagram
 * parses them. Failures of the file and of the format come back in the same result.
 */
#include "core/format/diagram_file.h"

#include <cerrno>

#include <sys/stat.h>

namespace zkr {

namespace {

// Said as such: a file refused for its size is not a damaged one.
FileFailure tooLargeFailure()
{
    return FileFailure{EFBIG,
                       "File too large: a diagram file holds at most " +
                           std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB",
                       true};
}

}  // namespace

std::optional<WriteFailure> saveDiagramFile(const std::string &path, const DiagramDocument &doc,
                                            const TwipsPerPixel &twipsPerPixel, int *cutLines)
{
    WriteOutcome content = writeDiagram(doc, twipsPerPixel);
    // A document that cannot be turned into bytes ends here, with the old file untouched.
    if (!content.ok())
        return content.failure;
    // Set before the file is replaced, so it is filled even when the replacement fails.
    if (cutLines)
        *cutLines = content.cutLines;
    if (const auto failure = replaceFileAtomically(path, content.bytes))
        return WriteFailure{failure->number, failure->description};
    return std::nullopt;
}

ReadOutcome readDiagramFile(const std::string &path, DiagramDocument fresh,
                            const TwipsPerPixel &twipsPerPixel, std::string *bytes)
{
    FileBytes file = readRegularFile(path, kMaxFileBytes);
    if (!file.ok()) {
        ReadOutcome outcome;
        outcome.problem = ReadProblem::Unreadable;
        outcome.failure = std::move(*file.failure);
        // The general failure gives way to the one that names the limit, the same as
        // diagramFileSizeRefusal returns.
        if (outcome.failure.tooLarge)
            outcome.failure = tooLargeFailure();
        return outcome;
    }
    ReadOutcome outcome = readDiagram(file.bytes, std::move(fresh), twipsPerPixel);
    // Moved only after readDiagram has parsed these bytes; when that fails, the caller's string is
    // left alone.
    if (bytes && outcome.ok())
        *bytes = std::move(file.bytes);
    return outcome;
}

std::optional<FileFailure> diagramFileSizeRefusal(const std::string &path)
{
    struct stat st {};
    // A path that stat cannot examine, or that is no regular file, gives no refusal here.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<unsigned long long>(st.st_size) > kMaxFileBytes)
        return tooLargeFailure();
    return std::nullopt;
}

bool diagramFileExists(const std::string &path)
{
    return pathKind(path) != PathKind::Missing;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    // "a/b" gives "a/", "/b" gives "/" and "b" gives the empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace zkr
