/*
 * Redirects the process to a temporary folder for one case: SetUp makes the folders, saves and
 * replaces four environment variables and sets the program folder, and TearDown puts the variables
 * back. The file helpers all resolve names against moduleFolder(), so they need SetUp to have run.
 * until() drives the event loop for cases that wait on asynchronous work.
 */
#include "pcsandbox.h"

#include "win/loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace
{
// SetUp's values and the two saved arrays use this same order.
const char* const kEnvNames[4] = {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"};
}

void PcSandbox::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    const QString root = m_root.path();
    for (const char* sub : {"module", "home", "home/.local/share", "home/.config", "runtime"})
        ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub)));
    // The XDG rules want a runtime folder that only its owner can access, mode 0700.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString values[4] = {root + QStringLiteral("/home"), root + QStringLiteral("/home/.local/share"),
                               root + QStringLiteral("/runtime"), root + QStringLiteral("/home/.config")};
    for (int i = 0; i < 4; ++i) {
        // Kept apart from the value because qgetenv returns an empty array both for an unset
        // variable and for an empty one.
        m_hadEnv[i] = qEnvironmentVariableIsSet(kEnvNames[i]);
        m_savedEnv[i] = qgetenv(kEnvNames[i]);
        qputenv(kEnvNames[i], QFile::encodeName(values[i]));
    }
    win::setProgramFolder(moduleFolder().toStdU16String());
}

void PcSandbox::TearDown()
{
    win::setClock(nullptr);
    win::setProgramFolder({});
    for (int i = 0; i < 4; ++i) {
        if (m_hadEnv[i])
            qputenv(kEnvNames[i], m_savedEnv[i]);
        else
            qunsetenv(kEnvNames[i]);
    }
}

QString PcSandbox::moduleFolder() const
{
    // canonicalPath resolves symbolic links and gives an empty string when the folder does not
    // exist.
    return QDir(m_root.path() + QStringLiteral("/module")).canonicalPath();
}

std::u16string PcSandbox::modulePath(const QString& name) const
{
    return (moduleFolder() + QLatin1Char('/') + name).toStdU16String();
}

bool PcSandbox::installFromPc(const QString& name, const QString& as) const
{
    return installFile(QStringLiteral(DVR_PC_DIR) + QLatin1Char('/') + name, as.isEmpty() ? name : as);
}

bool PcSandbox::installFile(const QString& source, const QString& as) const
{
    const QString target = moduleFolder() + QLatin1Char('/') + as;
    // QFile::copy refuses to overwrite, so an earlier file of that name must go first; having none
    // to remove is normal.
    QFile::remove(target);
    return QFile::copy(source, target);
}

void PcSandbox::writeModuleFile(const QString& name, const QByteArray& data) const
{
    QFile f(moduleFolder() + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray PcSandbox::readModuleFile(const QString& name) const
{
    QFile f(moduleFolder() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PcSandbox::homePath() const
{
    return m_root.path() + QStringLiteral("/home");
}

bool PcSandbox::until(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // The limit is checked between rounds of events, so a slow handler can overrun it. A condition
    // that already holds returns true even with a limit of zero.
    const auto end = std::chrono::steady_clock::now() + limit;
    // the thread sleeps until a message or event comes; the timer wakes it for what other threads change without one
    QTimer look;
    look.start(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
