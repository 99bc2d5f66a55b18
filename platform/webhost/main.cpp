// oxwyn-host: the web page that shows the control. It finds the control by its ProgID in the user's registry file,
// shows it in its window and runs the page's script on it; the control's end of process, TERM or INT end it.
//   oxwyn-host --register | --unregister         (un)registers Oxwyn.so beside this program
//   oxwyn-host [--file SCRIPT] [--script TEXT]... [--size WxH] [--report] [--answer-dialogs]
#include "webhost/pagehost.h"
#include "webhost/pagescript.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// One-byte channel from the signal handler to the event loop: the handler writes to [1], and a
// socket notifier in main() watches [0].
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed but write() is, so it only passes one
// byte on; the real work happens later in the notifier's slot.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// Flushes after each line, so a program reading stdout through a pipe gets it at once and not when
// the buffer fills.
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Sees every dialog the control opens: reports it and, unattended, cancels it.
class DialogWatch : public QObject
{
public:
    DialogWatch(bool report, bool answer) : m_report(report), m_answer(answer) {}

protected:
    // Installed on the application, so it is offered the events of all objects in the main thread;
    // returning false lets each one go on to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(object);
            // A dialog embedded as a child widget is not a window and is left alone.
            if (dialog && dialog->isWindow()) {
                if (m_report) say(QStringLiteral("dialog %1 %2").arg(dialog->objectName(), dialog->windowTitle()));
                // Queued, so the dialog finishes showing first and is then cancelled from the
                // event loop, normally its own. A direct call would hide it in the middle of being
                // shown.
                if (m_answer) QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool m_report;
    bool m_answer;
};

// Linux keeps one directory per thread under /proc/self/task, the main thread included, so a
// process with no other threads gives 1.
int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// Exit codes: 0 for a normal end, 1 when registration, the control or a script statement fails, 2
// for an unreadable or unparsable script, 3 when the signal channel cannot be made.
int main(int argc, char* argv[])
{
    // Must come before QApplication, whose constructor picks the platform plugin. With no display
    // named and no plugin chosen, the page runs without a screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("oxwyn-host"));
    // Closing a window, such as the control's last dialog, must not end the program; only the
    // control's quit request or a signal does.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser cmd;
    cmd.setApplicationDescription(QStringLiteral("The page that shows the Oxwyn control."));
    cmd.addHelpOption();
    const QCommandLineOption reg(QStringLiteral("register"), QStringLiteral("Register Oxwyn.so beside this program."));
    const QCommandLineOption unreg(QStringLiteral("unregister"), QStringLiteral("Unregister Oxwyn.so."));
    const QCommandLineOption file(QStringLiteral("file"), QStringLiteral("Run the page script in <file>."),
                                  QStringLiteral("file"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run <text> as page script."),
                                    QStringLiteral("text"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The page's size (1024x768)."),
                                  QStringLiteral("WxH"), QStringLiteral("1024x768"));
    const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Print what the page sees."));
    const QCommandLineOption answer(QStringLiteral("answer-dialogs"), QStringLiteral("Cancel every dialog."));
    cmd.addOptions({reg, unreg, file, script, size, report, answer});
    cmd.process(app);

    // With both options given, --register wins.
    if (cmd.isSet(reg) || cmd.isSet(unreg)) {
        const HRESULT hr = registerControlFile(QStringLiteral("Oxwyn.so"), cmd.isSet(reg));
        say(QStringLiteral("%1 Oxwyn.so: 0x%2")
                .arg(cmd.isSet(reg) ? QStringLiteral("register") : QStringLiteral("unregister"))
                .arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0')));
        return SUCCEEDED(hr) ? 0 : 1;
    }

    QString text;
    if (cmd.isSet(file)) {
        QFile f(cmd.value(file));
        if (!f.open(QIODevice::ReadOnly)) {
            say(QStringLiteral("oxwyn-host: %1 cannot be read").arg(cmd.value(file)));
            return 2;
        }
        text = QString::fromUtf8(f.readAll());
    }
    // Each --script text follows the file's text behind a newline, so a file without a final
    // newline does not run into it.
    for (const QString& s : cmd.values(script)) text += QLatin1Char('\n') + s;
    std::vector<PageStatement> statements;
    QString error;
    // Parsed in full before the control is loaded, so a script that is rejected has run none of
    // its statements.
    if (!parsePageScript(text, &statements, &error)) {
        say(QStringLiteral("oxwyn-host: script: %1").arg(error));
        return 2;
    }
    const QStringList wh = cmd.value(size).split(QLatin1Char('x'));
    // "800x600" gives 800 by 600; "800" has one part and falls back to 1024 by 768. A part that is
    // not a number becomes 0.
    const QSize pageSize = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize(1024, 768);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return 3;
    QSocketNotifier signalNote(g_signalPipe[0], QSocketNotifier::Read);
    struct sigaction sa {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // Installed only once the socket pair exists, since the handler writes to it.
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    DialogWatch watch(cmd.isSet(report), cmd.isSet(answer));
    app.installEventFilter(&watch);

    int rc = 0;
    {
        PageHost host;
        // an end asked for while the script still runs (in a dialog's loop) ends the page before its own loop
        bool ending = false;
        const auto end = [&ending] {
            ending = true;
            QCoreApplication::quit();
        };
        // Queued, so the end is handled from the event loop and not inside the window procedure
        // that emits the signal.
        QObject::connect(&host, &PageHost::quitRequested, &app, end, Qt::QueuedConnection);
        QObject::connect(&signalNote, &QSocketNotifier::activated, &app, [&] {
            char c;
            [[maybe_unused]] ssize_t n = ::read(g_signalPipe[0], &c, 1);
            if (cmd.isSet(report)) say(QStringLiteral("signal"));
            end();
        });
        // The control is activated only if it was created; on failure the host's destructor gives
        // back whatever was already acquired.
        if (!host.createControl(QStringLiteral("OXWYN.OxwynCtrl.1"), &error) || !host.activate(pageSize, &error)) {
            say(QStringLiteral("oxwyn-host: %1").arg(error));
            return 1;
        }
        if (cmd.isSet(report)) say(QStringLiteral("control %1x%2").arg(pageSize.width()).arg(pageSize.height()));
        if (!host.run(statements, &error)) {
            say(QStringLiteral("oxwyn-host: %1").arg(error));
            // A failed statement sets the exit code but leaves the page open until it is asked to
            // end.
            rc = 1;
        }
        if (cmd.isSet(report)) say(QStringLiteral("script done"));
        // A quit() made before exec() starts would be lost, and exec() would then wait for
        // another; the flag remembers it.
        if (!ending) app.exec();
        host.releaseControl();
    }
    app.removeEventFilter(&watch);
    // Counted after the host is gone, so threads the control left running show up here.
    if (cmd.isSet(report)) say(QStringLiteral("ended, threads %1").arg(threadCount()));
    return rc;
}
