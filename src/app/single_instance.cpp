#include "app/single_instance.h"

#include "app/held_connections.h"
#include "app/mdl_identifiers.h"
#include "core/format/file_access.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zkr {

namespace {

constexpr int kWriteTimeoutMs = 1000;
constexpr int kRetryMs = 50;
constexpr int kListenCheckMs = 1000;
// No request is longer than a path; anything beyond is not one.
constexpr qsizetype kMaxMessageBytes = 64 * 1024;
const QByteArray kShow = "show";
const QByteArray kOpen = "open\n";

// The folder of the socket and lock, ending in "/", or empty when no private one can be had.
QString runtimeFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return QFile::decodeName(runtime) + QLatin1Char('/');
    // The user id in the name keeps users of a shared temp folder apart. A non-empty result from
    // ensurePrivateFolder counts as failure; the empty folder then makes acquire(), handOver() and
    // listen() return false.
    const std::string folder = QDir::tempPath().toStdString() + "/zelkora-" + std::to_string(getuid()) + "/";
    if (!ensurePrivateFolder(folder).empty())
        return {};
    return QString::fromStdString(folder);
}

// The kernel, not the client, names the user at the other end, as of the moment it connected. A
// failed query counts as a different user.
bool fromThisUser(const QLocalSocket &client)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(int(client.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

}  // namespace

CopyRequest copyRequestFor(const std::string &fileName)
{
    return CopyRequest{fileName.empty() ? std::string() : longPathName(fileName)};
}

// The file must be given as an absolute path, since decodeCopyRequest() rejects others: the
// receiving copy may have another working directory. "/a/b.zkr" becomes "open\n/a/b.zkr", an empty
// file "show".
QByteArray encodeCopyRequest(const CopyRequest &request)
{
    if (request.file.empty())
        return kShow;
    return kOpen + QByteArray::fromStdString(request.file);
}

std::optional<CopyRequest> decodeCopyRequest(const QByteArray &message)
{
    if (message == kShow)
        return CopyRequest{};
    if (!message.startsWith(kOpen))
        return std::nullopt;
    // The path begins after the 5 bytes of "open\n". A null byte is refused because C file calls
    // would stop there and see a different name than the string holds.
    const std::string path = message.mid(kOpen.size()).toStdString();
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos ||
        pathKind(path) != PathKind::RegularFile)
        return std::nullopt;
    return CopyRequest{path};
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

// Closing the descriptor gives up the lock. The file stays behind, which does not hinder the next
// copy, as the lock counts and not the file's existence.
SingleInstance::~SingleInstance()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::socketPath()
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("zelkora.socket");
}

QString SingleInstance::lockPath()
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("zelkora.lock");
}

bool SingleInstance::acquire()
{
    if (m_lockFd >= 0)
        return true;
    const QString path = lockPath();
    if (path.isEmpty())
        return false;
    // O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock after
    // this process ends. O_NOFOLLOW refuses a symbolic link in the file's place.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

bool SingleInstance::handOver(const CopyRequest &request, int waitMs)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(path);
        // Even with waitMs 0 one attempt is made, with at least 1 ms to connect. The write and
        // disconnect waits that follow have their own limits and may run past the deadline.
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
            socket.write(encodeCopyRequest(request));
            const bool written = socket.waitForBytesWritten(kWriteTimeoutMs);
            // Hanging up marks the end of the request; the listener decodes nothing before that.
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(kWriteTimeoutMs);
            // True means the bytes have left this socket, not that the other copy accepted them.
            // An empty buffer also counts, as the data may have gone out during the disconnect.
            return written || socket.bytesToWrite() == 0;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);  // the running copy has the lock but is not listening yet
    }
}

bool SingleInstance::listen(std::function<void(const CopyRequest &)> onRequest)
{
    if (m_lockFd < 0)
        return false;
    m_socketPath = socketPath();
    if (m_socketPath.isEmpty())
        return false;
    m_onRequest = std::move(onRequest);
    m_held = new HeldConnections(this);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!startListening())
        return false;
    // The server closes itself when an accept fails (no descriptor left for a moment): listen
    // again as soon as that passes, so that later starts are never left without a copy to ask.
    auto *watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (!m_server->isListening())
            startListening();
    });
    watch->start(kListenCheckMs);
    return true;
}

bool SingleInstance::startListening()
{
    // Holding the lock, this is the only copy: a socket there is a leftover nobody answers on.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!fromThisUser(*client)) {
            HeldConnections::drop(client);
            continue;
        }
        m_held->hold(client);
        // A request is everything the client sent before it hung up.
        const auto message = std::make_shared<QByteArray>();
        connect(client, &QLocalSocket::readyRead, client, [client, message] {
            *message += client->readAll();
            if (message->size() > kMaxMessageBytes)
                HeldConnections::drop(client);
        });
        connect(client, &QLocalSocket::disconnected, this, [this, client, message] {
            if (HeldConnections::dropped(client))
                return;
            *message += client->readAll();
            if (message->size() > kMaxMessageBytes)
                return;
            if (const auto request = decodeCopyRequest(*message); request && m_onRequest)
                m_onRequest(*request);
        });
    }
}

}  // namespace zkr
