#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace zkr {

// Keeps Zelkora to one running copy per user. The first copy listens on a local socket in a
// private per-user folder; a later copy finds it there, asks it to bring its main window to
// the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Where the socket lives: $XDG_RUNTIME_DIR/zelkora.socket, or a private folder under /tmp.
    static QString socketPath();

    // True when another copy answered and was asked to come to the front: this copy must end.
    bool askRunningCopyToShow();

    // Starts listening; `onShowRequest` runs on the user-interface thread for each request.
    bool listen(std::function<void()> onShowRequest);

private:
    QLocalServer *m_server = nullptr;
    std::function<void()> m_onShowRequest;
};

}  // namespace zkr
