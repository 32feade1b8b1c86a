#pragma once

#include <QObject>
#include <QTimer>

#include <string>

namespace zkr {

class DocumentCommands;
class RecoveryStore;

// Keeps the store's copy of the current document up to date: within kIntervalMs of any change
// that is not saved yet (typing still going on included), the copy holds the document; once the
// document equals its file again it is removed, and a close that went through removes the
// entry. Nothing is written while the document is as it was last opened or saved.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    RecoveryKeeper(DocumentCommands &documents, RecoveryStore &store, QObject *parent = nullptr);

    // Starts watching; the document on screen now counts as the one in its file.
    void start();
    // Writes the copy at once when the document differs from its file (before the program
    // ends on a signal, or when the session manager asks).
    void writeNow();

private:
    void documentClean();

    DocumentCommands &m_documents;
    RecoveryStore &m_store;
    QTimer m_timer;
    std::string m_cleanContent;  // the document as its file holds it
    std::string m_written;       // the content of the stored copy; empty when there is none
    std::string m_writtenName;
    bool m_started = false;
    bool m_closed = false;
};

}  // namespace zkr
