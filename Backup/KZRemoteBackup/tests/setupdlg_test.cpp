// The remote setup dialog against a Vessk of the tests' own: its size, the log-in, hand-over and connect steps
// with their log lines, the notification table, and closing on the exit notification.
#include "KZRemoteBackup/ckzremotesetupdlg.h"
#include "KZRemoteBackup/kzlog.h"
#include "fakevessk.h"
#include "loglines.h"
#include "pcsandbox.h"

#include <QCoreApplication>

namespace
{

// Opens the dialog on a FakeVessk, with its log lines caught by LogLines. A case changes `args` or
// `fake` before open(), since the log-in, hand-over and connect have run by the time it returns.
class SetupDlg : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        LogLines::clear();
        setKzLogHook(&LogLines::hook);
        args.ip = QStringLiteral("10.1.2.3");
        args.port = 8000;
        args.user = QStringLiteral("setup");
        args.passwd = QStringLiteral("hunter2");
        args.setup = true;
        lib = fake.table();
    }
    void TearDown() override
    {
        // Destroyed while the fake and the log hook are still in place, because the dialog calls
        // setup_delete on its way out.
        dlg.reset();
        setKzLogHook(nullptr);
        PcSandbox::TearDown();
    }
    void open()
    {
        dlg = std::make_unique<CKZRemoteSetupDlg>(lib, args);
        dlg->show();
        // Runs whatever showing the dialog has queued, so the cases can check results right after
        // open().
        QCoreApplication::processEvents();
    }
    static QStringList log() { return LogLines::texts(); }

    // Declared before `dlg`, so it would outlive the dialog even without the reset in TearDown().
    FakeVessk fake;
    CRemoteAccessLibrary lib;
    RemoteBackupArgs args;
    std::unique_ptr<CKZRemoteSetupDlg> dlg;
};

} // namespace

TEST_F(SetupDlg, LogsInHandsTheWindowOverAndConnects)
{
    open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Remote Setup"));
    EXPECT_EQ(dlg->size(), QSize(800, 600));
    EXPECT_TRUE(dlg->connecting());
    // The exact list also fixes the order: the window is handed over before the connect.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"set_login", "set_wnd", "setup_connect"}));
    EXPECT_EQ(fake.address, "10.1.2.3");
    EXPECT_EQ(fake.port, 8000);
    EXPECT_EQ(fake.user, "setup");
    EXPECT_EQ(fake.password, "hunter2");
    EXPECT_TRUE(log().contains(QStringLiteral("RemoteSetup Connect success.")));
}

TEST_F(SetupDlg, EmptyPasswordIsPassedAsEmptyText)
{
    args.passwd.clear();
    open();
    EXPECT_EQ(fake.password, "");
}

TEST_F(SetupDlg, FailedLoginIsLoggedWithoutThePasswordAndStops)
{
    fake.loginResult = VESSK_E_SETUP;
    open();
    // A failed log-in ends the sequence, so neither set_wnd nor setup_connect follows.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"set_login"});
    EXPECT_TRUE(log().contains(QStringLiteral("RemoteSetup - Login failed. (-9, ip:10.1.2.3, port=8000, id=setup)")));
    for (const QString& line : log()) EXPECT_FALSE(line.contains(QLatin1String("hunter2")));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(SetupDlg, FailedHandOverAndConnectAreLogged)
{
    fake.setWndResult = -1;
    open();
    EXPECT_TRUE(log().contains(QStringLiteral("RemoteSetup - SetWnd failed. (-1)")));
    EXPECT_EQ(fake.calls.back(), "set_wnd");
    // Deleting the first dialog adds its own setup_delete entry, so the list is cleared only
    // afterwards.
    dlg.reset();
    fake.calls.clear();
    fake.setWndResult = 0;
    fake.connectResult = VESSK_E_CONNECT;
    open();
    EXPECT_TRUE(log().contains(QStringLiteral("RemoteSetup Connect fail. (-3)")));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(SetupDlg, NotificationsAreLoggedAndUnknownOnesChangeNothing)
{
    open();
    fake.notify(VESSK_NOTIFY_CONNECTED, 0);
    fake.notify(VESSK_NOTIFY_SETUP_LOAD, 4);
    // A type outside the notification table is logged in decimal: 0x70007 is 7 * 65536 + 7 =
    // 458759.
    fake.notify(0x70007, 12);
    QCoreApplication::processEvents();
    const QStringList l = log();
    EXPECT_TRUE(l.contains(QStringLiteral("SetupNotify - Connect (0)")));
    EXPECT_TRUE(l.contains(QStringLiteral("SetupNotify - SetupLoad (4)")));
    EXPECT_TRUE(l.contains(QStringLiteral("SetupNotify - type:458759, value:12")));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(SetupDlg, ExitNotificationClosesTheDialog)
{
    // Both ways out: 0 logs a plain disconnect, while VESSK_E_CONNECT logs the library's reason
    // with its code, -3. The dialog closes as Accepted in either case.
    for (const int value : {0, int(VESSK_E_CONNECT)}) {
        SCOPED_TRACE(value);
        open();
        fake.reason = "The recorder closed the session.";
        fake.reasonCode = value;
        fake.notify(VESSK_NOTIFY_DISCONNECTED, value);
        // The close is checked only after pending events have run, as the notification may be
        // passed on through the event queue.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        if (value)
            EXPECT_TRUE(log().contains(QStringLiteral("SetupNotify - Exit : The recorder closed the session. (-3)")));
        else
            EXPECT_TRUE(log().contains(QStringLiteral("RemoteSetup disconnected.")));
        dlg.reset();
        // The handle is deleted last, after any other call the closing dialog makes.
        EXPECT_EQ(fake.calls.back(), "setup_delete");
    }
}
