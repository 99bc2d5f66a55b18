/*
 * The signal handler writes a byte into a static socket pair, and the other end is read either by
 * a notifier in the event loop or by a blocked wait().
 */
#include "startup/signalquit.h"

#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

SignalQuit::SignalQuit(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_fds) != 0) {
        qWarning("SignalQuit: no socket pair");
        return;
    }
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char c;
        if (::read(s_fds[1], &c, 1) == 1 && m_onSignal) m_onSignal();
    });
    struct sigaction sa = {};
    sa.sa_handler = &SignalQuit::handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

SignalQuit::~SignalQuit()
{
    // The default actions come back first, so handler() no longer runs once the descriptors below
    // are closed.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    delete m_notifier;
    for (int& fd : s_fds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void SignalQuit::wait()
{
    char c;
    for (;;) {
        // With no pair there is no byte to read, so a handled signal just leads to another
        // pause().
        if (s_fds[1] < 0) {
            ::pause();
            continue;
        }
        if (::read(s_fds[1], &c, 1) == 1) return;
    }
}

void SignalQuit::handler(int)
{
    const char c = 1;
    // write() is async-signal-safe, so the callback is left to the reading end.
    if (s_fds[0] >= 0) (void)!::write(s_fds[0], &c, 1);
}
