#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

// Where each running copy keeps a copy of its unsaved document, so that a crash, a kill or a
// logout loses nothing. Every copy has an entry of its own, a folder holding a lock that the
// copy holds while it runs (the system drops it however the copy ends), the document and the
// name of its file. An entry whose lock is free belongs to a copy that is gone; an entry whose
// lock is held belongs to a copy that is still running and is never touched.
class RecoveryStore {
public:
    // The folder of the entries: $XDG_STATE_HOME/zelkora/recovery/, by default
    // ~/.local/state/zelkora/recovery/; persistent, since the runtime folder goes at logout.
    static std::string defaultFolder();

    // folder ends in "/". Nothing is made on disk until open().
    explicit RecoveryStore(std::string folder);
    // Ends this copy's hold on its entry without removing it, as a crash would.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Makes this copy's entry and takes its lock. False when the folder cannot be made
    // private to this user or the entry cannot be made.
    bool open();
    bool isOpen() const { return m_lockFd >= 0; }

    // Stores content (a diagram file's bytes) and the document's file name (empty: untitled),
    // each file replaced whole. False when either could not be written.
    bool write(const std::string &content, const std::string &documentName);
    // Removes the stored document: there is nothing unsaved now.
    void discard();
    // Removes the whole entry (the document was closed).
    void remove();

    // The entry of a copy that ended with its document open, held by this copy while it lives.
    class Orphan {
    public:
        Orphan(std::string folder, int lockFd);
        ~Orphan();
        Orphan(const Orphan &) = delete;
        Orphan &operator=(const Orphan &) = delete;

        std::string content() const;
        std::string documentName() const;
        // When the document was last stored.
        std::time_t written() const;
        // Removes the entry: the user gave up its document, or has it open again.
        void discard();

    private:
        std::string m_folder;
        int m_lockFd;
    };

    // Every entry of a copy that is gone and left a document, newest first, each locked
    // against other starts. Entries of gone copies without a document are removed.
    std::vector<std::unique_ptr<Orphan>> takeOrphans() const;

    // This copy's entry folder, ending in "/" (empty before open()).
    const std::string &entryFolder() const { return m_entry; }

private:
    std::string m_folder;
    std::string m_entry;
    int m_lockFd = -1;
};

}  // namespace zkr
