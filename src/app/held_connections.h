#pragma once

#include <QObject>

#include <deque>

class QLocalSocket;

namespace zkr {

// The connections of later starts that the running copy holds while their requests arrive. A
// connection has kDeadlineMs to send its request and hang up; at most kMaxHeld are held at
// once, the oldest dropped for a new one. So no number of idle or slow clients can use up the
// copy's file descriptors or keep a real start from being heard.
class HeldConnections : public QObject {
    Q_OBJECT
public:
    static constexpr int kDeadlineMs = 2000;
    static constexpr std::size_t kMaxHeld = 32;

    explicit HeldConnections(QObject *parent = nullptr);

    // Holds client (which deletes itself once disconnected) until it hangs up, its deadline
    // passes or it is the oldest of too many; the last two drop it unheard.
    void hold(QLocalSocket *client);
    // Drops client unheard (a message too long, say).
    static void drop(QLocalSocket *client);
    // True for a client that was dropped: what it sent is no request.
    static bool dropped(const QLocalSocket *client);

    std::size_t count() const { return m_held.size(); }

private:
    std::deque<QLocalSocket *> m_held;  // oldest first
};

}  // namespace zkr
