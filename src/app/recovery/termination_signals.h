#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zkr {

// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) for the life of this object:
// instead of ending the program at once, each runs beforeQuit on the user-interface thread,
// and then the program ends as the signal would have ended it.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> beforeQuit, QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void received();

    std::function<void()> m_beforeQuit;
    QSocketNotifier *m_notifier = nullptr;
};

}  // namespace zkr
