// The remote setup dialog with the real Vessk.so and its setup pages against the simulated recorder: log-in, the
// window handed over and the session connected; the recorder going away closes the dialog with the reason logged.
#include "KZRemoteBackup/ckzremotesetupdlg.h"
#include "KZRemoteBackup/kzlog.h"
#include "pcsandbox.h"
#include "simrecorder.h"

#include <QCoreApplication>
#include <QMutex>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace
{

QMutex g_logLock;
QStringList g_log; // guarded by g_logLock
void logHook(int, const QString& line)
{
    QMutexLocker l(&g_logLock);
    g_log << line;
}

class RemoteSetupEndToEnd : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        ASSERT_TRUE(recorder.start(m_root.path()));
        ASSERT_TRUE(installFromPc(QStringLiteral("Vessk.so")));
        ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
        ASSERT_TRUE(lib.load(modulePath(QStringLiteral("Vessk.dll"))).empty());
        g_log.clear();
        setKzLogHook(logHook);
        args.ip = QStringLiteral("127.0.0.1");
        args.port = recorder.port;
        args.user = QStringLiteral("admin");
        args.passwd = QStringLiteral("s3cret");
        args.setup = true;
    }
    void TearDown() override
    {
        dlg.reset();
        lib.unload();
        setKzLogHook(nullptr);
        recorder.stop();
        PcSandbox::TearDown();
    }
    bool until(const std::function<bool()>& done, std::chrono::seconds limit = 30s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    bool logged(const QString& line) const
    {
        QMutexLocker l(&g_logLock);
        return g_log.contains(line);
    }
    QStringList log() const
    {
        QMutexLocker l(&g_logLock);
        return g_log;
    }

    SimRecorder recorder;
    CRemoteAccessLibrary lib;
    RemoteBackupArgs args;
    std::unique_ptr<CKZRemoteSetupDlg> dlg;
};

} // namespace

TEST_F(RemoteSetupEndToEnd, ConnectsIntoTheDialogAndClosesWhenTheRecorderGoes)
{
    dlg = std::make_unique<CKZRemoteSetupDlg>(lib, args);
    dlg->show();
    ASSERT_TRUE(until([&] { return logged(QStringLiteral("SetupNotify - Connect (0)")); }))
        << log().join('\n').toStdString();
    EXPECT_TRUE(logged(QStringLiteral("RemoteSetup Connect success.")));
    EXPECT_FALSE(dlg->findChildren<QWidget*>().isEmpty()); // the pages drew into the dialog
    DalNetDisconnectAll();
    ASSERT_TRUE(until([&] { return !dlg->isVisible(); }));
    bool exitLine = false;
    for (const QString& l : log()) exitLine |= l.startsWith(QLatin1String("SetupNotify - Exit : "));
    EXPECT_TRUE(exitLine) << log().join('\n').toStdString();
    for (const QString& l : log()) EXPECT_FALSE(l.contains(QLatin1String("s3cret")));
}

TEST_F(RemoteSetupEndToEnd, WrongPasswordIsLoggedWithoutIt)
{
    args.passwd = QStringLiteral("Xyzzy9");
    dlg = std::make_unique<CKZRemoteSetupDlg>(lib, args);
    dlg->show();
    ASSERT_TRUE(until([&] {
        for (const QString& l : log())
            if (l.startsWith(QLatin1String("RemoteSetup - Login failed.")) ||
                l.startsWith(QLatin1String("RemoteSetup Connect fail.")))
                return true;
        return false;
    }));
    EXPECT_TRUE(dlg->isVisible());
    for (const QString& l : log()) EXPECT_FALSE(l.contains(QLatin1String("Xyzzy9"))) << l.toStdString();
}
