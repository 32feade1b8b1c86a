#include "app/single_instance.h"

#include "app/mdl_identifiers.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdlib>
#include <unistd.h>

namespace zkr {

namespace {
constexpr int kConnectTimeoutMs = 1000;
const QByteArray kShowRequest = "show\n";
}  // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/zelkora.socket");
    const std::string folder = QDir::tempPath().toStdString() + "/zelkora-" + std::to_string(getuid()) + "/";
    if (!ensurePrivateFolder(folder).empty())
        return {};
    return QString::fromStdString(folder) + QStringLiteral("zelkora.socket");
}

bool SingleInstance::askRunningCopyToShow()
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kShowRequest);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen(std::function<void()> onShowRequest)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    m_onShowRequest = std::move(onShowRequest);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        // A socket left behind by a copy that did not end normally: nobody answered on it.
        QLocalServer::removeServer(path);
        if (!m_server->listen(path))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, client, [this, client] {
                if (client->readAll().contains("show") && m_onShowRequest)
                    m_onShowRequest();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    return true;
}

}  // namespace zkr
