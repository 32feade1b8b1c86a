#pragma once

#include "core/format/file_access.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

namespace zkr {

// What a file's metadata says of its content: whether it is still the file a write left, or
// has been replaced, rewritten or removed since. (A rewrite in place to the same size within
// one tick of the clock keeps the stamp; only another program could do that to a scratch file.)
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path; nothing when it cannot be looked at.
std::optional<FileStamp> fileStamp(const std::string &path);

// Writes scratch files (writeScratchFile) one at a time on a thread of its own, so that the
// window does not wait for the disk. A file appears whole or not at all: it is written under a
// temporary name in its folder (temporaryPathFor) and then renamed into place. Each start, each
// finish and the destructor wait for the write under way.
class ScratchFileWriter {
public:
    struct Outcome {
        std::string path;
        std::optional<FileFailure> failure;
        std::optional<FileStamp> stamp;  // the file as written
    };

    ScratchFileWriter() = default;
    ~ScratchFileWriter();
    ScratchFileWriter(const ScratchFileWriter &) = delete;
    ScratchFileWriter &operator=(const ScratchFileWriter &) = delete;

    // Starts writing content to path, after the write before it has ended (its outcome is then
    // dropped: call finish first to have it). `ended`, when given, is called on the writing
    // thread once the write has ended.
    void start(std::string path, std::shared_ptr<const std::string> content,
               std::function<void()> ended = {});
    // Waits for the write under way and gives its outcome; nothing when none was under way.
    std::optional<Outcome> finish();
    bool writing() const { return m_pending; }

    // The name a file is written under before it is renamed to path.
    static std::string temporaryPathFor(const std::string &path);

private:
    std::thread m_thread;
    bool m_pending = false;  // a write was started and its outcome not yet taken
    Outcome m_outcome;       // written by the thread, read once it has been joined
};

}  // namespace zkr
