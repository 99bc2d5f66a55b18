// Search.Vantrel: the file-export tool's stand-in. One dialog titled "File Export", held under the named lock of
// that title while it is open; ready once the dialog shows.
#include "vantrel/vantrel.h"

#include "win/launcher.h"
#include "win/namedlock.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int g_signalPair[2] = {-1, -1};

void onTerm(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPair[0], &c, 1);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const vantrel::Request request = vantrel::parseArguments(app.arguments().mid(1));

    win::NamedLock lock(u"File Export");
    if (!lock.acquired()) {
        lock.activateHolder();
        win::announceReady();
        return 1;
    }

    // a terminate request closes the dialog and lets the lock go
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPair) == 0) {
        std::signal(SIGTERM, onTerm);
        auto* notifier = new QSocketNotifier(g_signalPair[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QApplication::quit);
    }

    vantrel::FileExportDialog dialog(request);
    lock.onActivate([&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    QObject::connect(&dialog, &QDialog::finished, &app, &QApplication::quit);
    dialog.show();
    QTimer::singleShot(0, [] { win::announceReady(); });
    return app.exec();
}
