/*
 * Queues client sockets by arrival; each leaves the queue when evicted for a newer one or when its
 * destroyed signal fires.
 */
#include "app/held_connections.h"

#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace zkr {

namespace {
constexpr char kDroppedProperty[] = "zkrDropped";
}

HeldConnections::HeldConnections(QObject *parent) : QObject(parent) {}

void HeldConnections::hold(QLocalSocket *client)
{
    while (m_held.size() >= kMaxHeld) {
        // Popped here because drop() only schedules deletion: the size would not fall and the loop
        // would never end.
        QLocalSocket *oldest = m_held.front();
        m_held.pop_front();
        drop(oldest);
    }
    m_held.push_back(client);
    connect(client, &QObject::destroyed, this, [this, client] {
        m_held.erase(std::remove(m_held.begin(), m_held.end(), client), m_held.end());
    });
    // With client as context, the timer dies with it.
    QTimer::singleShot(kDeadlineMs, client, [client] { drop(client); });
}

void HeldConnections::drop(QLocalSocket *client)
{
    // Marked before abort(), which can emit disconnected at once, so handlers already see
    // dropped() as true.
    client->setProperty(kDroppedProperty, true);
    client->abort();
    // abort() does not always report the end of a connection that never got going.
    client->deleteLater();
}

bool HeldConnections::dropped(const QLocalSocket *client)
{
    return client->property(kDroppedProperty).toBool();
}

}  // namespace zkr
