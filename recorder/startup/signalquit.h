#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a call on the GUI thread (through a self-pipe), so a run stopped from outside
// ends through the program's own shutdown. One object at a time.
class SignalQuit : public QObject
{
    Q_OBJECT
public:
    explicit SignalQuit(std::function<void()> onSignal);
    ~SignalQuit() override;

    // Blocks until SIGINT or SIGTERM comes (or came since the last call) while an object lives, without the event
    // loop; with none it blocks for ever.
    static void wait();

private:
    static void handler(int sig);
    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
    inline static int s_fds[2] = {-1, -1};
};
