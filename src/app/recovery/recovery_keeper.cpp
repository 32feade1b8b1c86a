#include "app/recovery/recovery_keeper.h"

#include "app/recovery/recovery_store.h"
#include "document/document_commands.h"

namespace zkr {

RecoveryKeeper::RecoveryKeeper(DocumentCommands &documents, RecoveryStore &store, QObject *parent)
    : QObject(parent), m_documents(documents), m_store(store)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    m_documents.onClean([this] { documentClean(); });
    m_documents.onClosed([this] {
        m_closed = true;
        m_timer.stop();
        m_store.remove();
    });
}

void RecoveryKeeper::start()
{
    m_cleanContent = m_documents.currentContent();
    m_started = true;
    m_timer.start();
}

void RecoveryKeeper::documentClean()
{
    m_cleanContent = m_documents.currentContent();
    writeNow();
}

void RecoveryKeeper::writeNow()
{
    if (m_closed || !m_started || !m_store.isOpen())
        return;
    const std::string content = m_documents.currentContent();
    if (content.empty())
        return;  // a state that cannot be written as a file: the last copy stays
    if (m_documents.docSaved() && content == m_cleanContent) {
        if (!m_written.empty())
            m_store.discard();
        m_written.clear();
        return;
    }
    const std::string &name = m_documents.docFileName();
    if (content == m_written && name == m_writtenName)
        return;
    // A copy that could not be written is tried again at the next tick.
    if (m_store.write(content, name)) {
        m_written = content;
        m_writtenName = name;
    }
}

}  // namespace zkr
