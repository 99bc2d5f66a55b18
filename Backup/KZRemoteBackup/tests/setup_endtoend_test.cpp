// The remote setup dialog with the real Vessk.so and its setup pages against the simulated recorder: log-in, the
// window handed over and the session connected; the recorder going away closes the dialog with the reason logged.
#include "KZRemoteBackup/ckzremotesetupdlg.h"
#include "KZRemoteBackup/kzlog.h"
#include "libdal/dal.h"
#include "loglines.h"
#include "vesskrecorder.h"

namespace
{

class RemoteSetupEndToEnd : public VesskOnRecorder
{
protected:
    void SetUp() override
    {
        VesskOnRecorder::SetUp();
        LogLines::clear();
        setKzLogHook(&LogLines::hook);
        args.setup = true;
    }
    void TearDown() override
    {
        dlg.reset();
        VesskOnRecorder::TearDown();
        setKzLogHook(nullptr);
    }
    static bool logged(const QString& line) { return LogLines::contains(line); }
    static QStringList log() { return LogLines::texts(); }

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
