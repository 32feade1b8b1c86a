#include "app/recovery/termination_signals.h"

#include "core/base/guarded.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zkr {

namespace {

// The handler may only write to a descriptor; the rest happens on the user-interface thread.
int g_wake[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP};

extern "C" void onTerminationSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto wrote = ::write(g_wake[1], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> beforeQuit, QObject *parent)
    : QObject(parent), m_beforeQuit(std::move(beforeQuit))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_wake) != 0)
        return;
    m_notifier = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::received);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int number : kSignals)
        std::signal(number, SIG_DFL);
    for (int &fd : g_wake) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::received()
{
    unsigned char number = 0;
    if (::read(g_wake[0], &number, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    guarded([&] {
        if (m_beforeQuit)
            m_beforeQuit();
    });
    // Ended by the signal after all, so that whoever sent it sees what it asked for.
    std::signal(number, SIG_DFL);
    ::raise(number);
}

}  // namespace zkr
