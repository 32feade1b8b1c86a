/*
 * Puts a file in place by writing a sibling temporary and renaming it, on a worker thread that
 * start launches and finish joins. The worker fills m_outcome and the caller reads it only after
 * the join, so no lock is needed; m_pending belongs to the caller's side alone.
 */
#include "document/scratch_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace zkr {

std::optional<FileStamp> fileStamp(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    const auto ns = [](const timespec &t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    return FileStamp{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

ScratchFileWriter::~ScratchFileWriter()
{
    finish();
}

std::string ScratchFileWriter::temporaryPathFor(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    // A leading dot and no leading digit: never taken for a numbered snapshot.
    return path.substr(0, name) + "." + path.substr(name) + ".part";
}

void ScratchFileWriter::start(std::string path, std::shared_ptr<const std::string> content,
                              std::function<void()> ended)
{
    // Must come first: the earlier worker still uses m_outcome, and assigning to a joinable
    // std::thread terminates the program.
    finish();
    m_outcome = Outcome{std::move(path), std::nullopt, std::nullopt};
    m_pending = true;
    auto write = [this, content = std::move(content), ended = std::move(ended)] {
        const std::string temporary = temporaryPathFor(m_outcome.path);
        m_outcome.failure = writeScratchFile(temporary, *content);
        if (!m_outcome.failure && ::rename(temporary.c_str(), m_outcome.path.c_str()) != 0) {
            // errno is saved before unlink, which may overwrite it.
            m_outcome.failure = FileFailure{errno, errorText(errno)};
            ::unlink(temporary.c_str());
        }
        if (!m_outcome.failure)
            m_outcome.stamp = fileStamp(m_outcome.path);
        if (ended)
            ended();
    };
    try {
        // Passes a copy of write, so the original is intact for the fallback below, where ended
        // runs on the caller's thread before start returns.
        m_thread = std::thread(write);
    } catch (const std::system_error &) {
        write();  // no thread to be had: the write is done here
    }
}

std::optional<ScratchFileWriter::Outcome> ScratchFileWriter::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    if (!m_pending)
        return std::nullopt;
    m_pending = false;
    return std::move(m_outcome);
}

}  // namespace zkr
