/*
 * Keeps a named lock between processes with a lock file, and lets a process that did not get it
 * notify the holder over a local socket. The constructor tries once without waiting, and only the
 * winner listens. Each connection is answered and then passed to the activation callback, which
 * runs from the holder's Qt event loop, so the holder must be running one.
 */
#include "win/namedlock.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>

namespace win
{

namespace
{

// lock and socket paths of a name: anything but letters, digits, "-" and "." becomes "_"
QString basePath(const std::u16string& name)
{
    // "My App/1" becomes "My_App_1"; names that differ only in replaced characters share one lock.
    QString safe = QString::fromStdU16String(name);
    for (QChar& c : safe)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/dvr-lock-") + safe;
}

} // namespace

struct NamedLock::Private {
    QString base;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> activate;
    bool held = false;
};

NamedLock::NamedLock(const std::u16string& name) : d(std::make_unique<Private>())
{
    d->base = basePath(name);
    d->lock = std::make_unique<QLockFile>(d->base + QStringLiteral(".lock"));
    // With 0 a lock does not go stale by age, so a holder can keep it for its whole run.
    d->lock->setStaleLockTime(0);
    d->held = d->lock->tryLock(0);
    if (!d->held) return;
    d->server = std::make_unique<QLocalServer>();
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    // A crashed holder can leave its socket file behind, which would make listen fail. Removing it
    // has to wait until the lock is won, when no other holder is using it.
    QLocalServer::removeServer(d->base + QStringLiteral(".sock"));
    if (!d->server->listen(d->base + QStringLiteral(".sock"))) return;
    Private* p = d.get();
    QObject::connect(p->server.get(), &QLocalServer::newConnection, p->server.get(), [p] {
        while (QLocalSocket* s = p->server->nextPendingConnection()) {
            // Answered before the callback runs, so a slow callback does not use up the caller's
            // timeout.
            s->write("ok\n");
            s->flush();
            s->disconnectFromServer();
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (p->activate) p->activate();
        }
    });
}

NamedLock::~NamedLock()
{
    // Closed while the lock is still held; otherwise a new holder might already be listening on
    // the same path.
    if (d->server) d->server->close();
    if (d->held) d->lock->unlock();
}

bool NamedLock::acquired() const
{
    return d->held;
}

void NamedLock::onActivate(std::function<void()> fn)
{
    d->activate = std::move(fn);
}

// Can wait up to twice timeoutMs, once to connect and once for the answer.
bool NamedLock::activateHolder(int timeoutMs) const
{
    if (d->held) return false;
    QLocalSocket s;
    s.connectToServer(d->base + QStringLiteral(".sock"));
    if (!s.waitForConnected(timeoutMs)) return false;
    // the holder answers once it has taken the request
    return s.waitForReadyRead(timeoutMs) && s.readLine().startsWith("ok");
}

bool NamedLock::isHeld(const std::u16string& name)
{
    QLockFile probe(basePath(name) + QStringLiteral(".lock"));
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0)) return true;
    probe.unlock();
    return false;
}

} // namespace win
