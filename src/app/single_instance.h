#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLocalServer;

namespace zkr {

class HeldConnections;

// What a later start asks of the running copy: to come to the front and, when the user named
// one, to open a file (an absolute path, in the file system's bytes).
struct CopyRequest {
    std::string file;  // empty: only come to the front
};

// The request of a later start that names fileName on its command line (empty for none): a
// relative name is made absolute against this start's own working folder, where it was meant.
CopyRequest copyRequestFor(const std::string &fileName);

// The bytes a later start sends for request.
QByteArray encodeCopyRequest(const CopyRequest &request);
// The request a message holds, or nothing for a message that is not one. An open request
// whose path is not absolute or names no regular file is no request either.
std::optional<CopyRequest> decodeCopyRequest(const QByteArray &message);

// Keeps Zelkora to one running copy per user. A lock file in the private runtime folder decides
// atomically which start is the running copy; that copy listens on a local socket next to it.
// A later start finds the lock taken, hands its request over the socket and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Where the socket lives: $XDG_RUNTIME_DIR/zelkora.socket, or a private folder under /tmp.
    static QString socketPath();
    // The lock file beside it.
    static QString lockPath();

    // Takes the single-copy lock for the life of this object. False when another copy holds it
    // (or the private folder cannot be used).
    bool acquire();

    // Hands request to the copy that holds the lock, waiting up to waitMs for it to listen (it
    // may have started a moment ago). True when the request was delivered: this copy must end.
    bool handOver(const CopyRequest &request, int waitMs = 10000);

    // Starts listening; onRequest runs on the user-interface thread for each request of a later
    // start of this user; each later start has a short deadline to send it, few are held at
    // once, and listening never stops for good. Only after acquire(): a socket left by a copy
    // that ended abnormally is removed, and no live socket can be, since its copy would hold
    // the lock.
    bool listen(std::function<void(const CopyRequest &)> onRequest);

private:
    bool startListening();
    void acceptConnections();

    int m_lockFd = -1;
    QString m_socketPath;
    QLocalServer *m_server = nullptr;
    HeldConnections *m_held = nullptr;
    std::function<void(const CopyRequest &)> m_onRequest;
};

}  // namespace zkr
