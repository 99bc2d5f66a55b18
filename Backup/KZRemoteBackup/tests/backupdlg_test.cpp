// The backup dialog against a Vessk of the tests' own: channel boxes, space texts, the capacity check, the job
// set-up and its guards, the file name, progress, the end of a backup, cancel and the log-in failure.
#include "KZRemoteBackup/ckzremotebackupdlg.h"
#include "KZRemoteBackup/kzlog.h"
#include "fakevessk.h"
#include "loglines.h"
#include "pcsandbox.h"
#include "win/namedlock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>

#include <deque>

namespace
{

constexpr int64_t kMB = int64_t(1) << 20;

// Drives the dialog through its public calls and a fake library. A test changes args, fake or the
// files first and then calls open, because building the dialog already logs in and connects. After
// that it sends notifications and reads the controls, the recorded library calls and the recorded
// messages.
class BackupDlg : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        drive = m_root.path() + QStringLiteral("/drive");
        QDir().mkpath(drive);
        // Fixed figures keep the space texts and the capacity check independent of the machine's
        // disk. The lambda holds this fixture, so TearDown has to take it out again.
        setDriveLister([this] { return std::vector<DriveInfo>{{drive, 600 * kMB, 900 * kMB}}; });
        LogLines::clear();
        setKzLogHook(&LogLines::hook);
        // Only 9 and 10 December have recordings. The 10th, which args asks for, is at index 1,
        // and the 11th serves as a day without any.
        fake.days = {{2026, 12, 9, {}}, {2026, 12, 10, {}}};
        args.ip = QStringLiteral("127.0.0.1");
        args.port = 5000;
        args.user = QStringLiteral("admin");
        args.passwd = QStringLiteral("s3cret");
        args.tch = 4;
        args.st = QDateTime(QDate(2026, 12, 10), QTime(10, 15, 0)).toSecsSinceEpoch();
        args.et = QDateTime(QDate(2026, 12, 10), QTime(10, 16, 0)).toSecsSinceEpoch();
        lib = fake.table();
    }
    void TearDown() override
    {
        // The dialog goes first, while the log hook, the drive lister and the sandbox folder it
        // may use are still there.
        dlg.reset();
        setKzLogHook(nullptr);
        setDriveLister(nullptr);
        PcSandbox::TearDown();
    }
    // the dialog, connected and with its day list
    void open(bool connect = true)
    {
        dlg = std::make_unique<CKZRemoteBackupDlg>(lib, args, m_root.path() + QStringLiteral("/playback.string.ini"));
        CKZRemoteBackupDlg::Hooks h;
        // Answers are taken in order, and an empty queue means no. An unexpected question is
        // therefore refused instead of blocking the test, and can be seen in questions.
        h.ask = [this](QWidget*, const QString& q) {
            questions << q;
            const bool a = answers.empty() ? false : answers.front();
            if (!answers.empty()) answers.pop_front();
            return a;
        };
        // The prefix records whether the message was an error (E:) or information (I:).
        h.tell = [this](QWidget*, const QString& t, bool error) { told << (error ? "E:" : "I:") + t; };
        dlg->setHooks(h);
        if (connect) {
            fake.notify(VESSK_NOTIFY_CONNECTED, 0);
            fake.notify(VESSK_NOTIFY_DAY_LIST, int(fake.days.size()));
            QCoreApplication::processEvents();
        }
    }
    QString label(int id) const { return qobject_cast<QLabel*>(dlg->control(id))->text(); }
    // exactly these channel boxes checked
    void check(const std::vector<int>& boxes)
    {
        // Sets every box, also to unchecked, since the dialog opens with the first one checked.
        for (int i = 0; i < CKZRemoteBackupDlg::kChannelBoxes; ++i)
            dlg->channelBox(i)->setChecked(std::find(boxes.begin(), boxes.end(), i) != boxes.end());
    }
    // Runs the event loop after the notification, so that work queued by it is done before the
    // caller looks at the result.
    void send(int type, int value)
    {
        fake.notify(type, value);
        QCoreApplication::processEvents();
    }

    QString drive;
    FakeVessk fake;
    CRemoteAccessLibrary lib;
    RemoteBackupArgs args;
    // Declared after fake, lib and args, so it is destroyed before them even if a test leaves it
    // open.
    std::unique_ptr<CKZRemoteBackupDlg> dlg;
    std::deque<bool> answers;
    QStringList questions, told;
};

} // namespace

TEST_F(BackupDlg, OpensWithLoginConnectAndDefaultTexts)
{
    // No notification is sent yet, which shows the state between the log-in and the recorder's
    // answer: Backup stays disabled until CONNECTED arrives with 0.
    open(false);
    EXPECT_EQ(fake.address, "127.0.0.1");
    EXPECT_EQ(fake.port, 5000);
    EXPECT_EQ(fake.user, "admin");
    EXPECT_EQ(fake.password, "s3cret");
    // The whole list is compared, so the order counts: log-in first, then connect, and nothing
    // else.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"set_login", "backup_connect"}));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("File Export"));
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("RemoteBackup login."));
    EXPECT_FALSE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
    EXPECT_EQ(qobject_cast<QDateEdit*>(dlg->control(CKZRemoteBackupDlg::IdDate))->date(), QDate(2026, 12, 10));
    EXPECT_EQ(qobject_cast<QTimeEdit*>(dlg->control(CKZRemoteBackupDlg::IdFrom))->time(), QTime(10, 15, 0));
    EXPECT_EQ(qobject_cast<QTimeEdit*>(dlg->control(CKZRemoteBackupDlg::IdTo))->time(), QTime(10, 16, 0));
    send(VESSK_NOTIFY_CONNECTED, 0);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("DVR connected."));
    EXPECT_TRUE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
    // the search pane's export check sees the tool
    EXPECT_TRUE(win::NamedLock::isHeld(u"File Export"));
}

TEST_F(BackupDlg, TextsComeFromTheIniAboveTheProgram)
{
    // Written and closed before open, because the title is checked straight after the dialog is
    // built.
    QFile ini(m_root.path() + QStringLiteral("/playback.string.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[FILEEXPORT]\nIDS_FILEEXPORT_TITLE=Dateiexport\nIDS_FE_READY=Bereit\n");
    ini.close();
    open(false);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dateiexport"));
    // This ini has no IDS_FE_BACKUP, so the default passed in comes back, ampersand included.
    EXPECT_EQ(dlg->text("IDS_FE_BACKUP", "&Backup"), QStringLiteral("&Backup"));
}

TEST_F(BackupDlg, FourChannelsShowFourBoxesAndSelectAllChecksThose)
{
    open();
    // the first channel is checked from the start
    for (int i = 0; i < CKZRemoteBackupDlg::kChannelBoxes; ++i) {
        // The dialog itself is never shown here, so isVisible would be false for every box;
        // isVisibleTo tells whether the box would show along with it.
        EXPECT_EQ(dlg->channelBox(i)->isVisibleTo(dlg.get()), i < 4) << i;
        EXPECT_EQ(dlg->channelBox(i)->isChecked(), i == 0) << i;
    }
    auto* all = qobject_cast<QPushButton*>(dlg->control(CKZRemoteBackupDlg::IdSelectAll));
    all->click();
    for (int i = 0; i < CKZRemoteBackupDlg::kChannelBoxes; ++i) EXPECT_EQ(dlg->channelBox(i)->isChecked(), i < 4) << i;
    // The caption names what the next click will do, so it changes with each click.
    EXPECT_EQ(all->text(), QStringLiteral("Unselect All"));
    all->click();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(dlg->channelBox(i)->isChecked());
    EXPECT_EQ(all->text(), QStringLiteral("Select All"));
}

TEST_F(BackupDlg, ChannelsAboveTwentyAreNeverShown)
{
    // The limit applies to what is shown: with 32 channels, boxes 0 to 19 are visible and any
    // after them stay hidden.
    args.tch = 32;
    open();
    for (int i = 0; i < CKZRemoteBackupDlg::kChannelBoxes; ++i)
        EXPECT_EQ(dlg->channelBox(i)->isVisibleTo(dlg.get()), i < 20) << i;
}

struct SpaceCase {
    const char* name;
    int64_t freeBytes, totalBytes;
    const char* text;
};
class SpaceTexts : public testing::TestWithParam<SpaceCase>
{
};
// One row for each of the five texts in spaceText. The figures are in MB, so 2048 * kMB is 2 GB
// and 2048 * 1024 * kMB is 2 TB. In the second row 500 MB free is below 1 GB while the total is
// not, which gives MB against GB.
const SpaceCase kSpaceCases[] = {
    {"MegabytesBoth", 600 * kMB, 900 * kMB, "(Free: 600 MB / Total: 900 MB)"},
    {"MegabytesOfGigabytes", 500 * kMB, 2048 * kMB, "(Free: 500 MB / Total: 2.00 GB)"},
    {"GigabytesBoth", 1536 * kMB, 4096 * kMB, "(Free: 1.50 GB / Total: 4.00 GB)"},
    {"GigabytesOfTerabytes", 512 * 1024 * kMB, 2048 * 1024 * kMB, "(Free: 512.00 GB / Total: 2.00 TB)"},
    {"TerabytesBoth", 1536 * 1024 * kMB, 2048 * 1024 * kMB, "(Free: 1.50 TB / Total: 2.00 TB)"},
};
TEST_P(SpaceTexts, Formats)
{
    EXPECT_EQ(spaceText(GetParam().freeBytes, GetParam().totalBytes), QString::fromLatin1(GetParam().text));
}
INSTANTIATE_TEST_SUITE_P(KZRemoteBackup, SpaceTexts, testing::ValuesIn(kSpaceCases),
                         [](const testing::TestParamInfo<SpaceCase>& i) { return std::string(i.param.name); });

TEST_F(BackupDlg, TheUsersOwnFolderIsOfferedFirst)
{
    // Called directly, past the lister that SetUp installed, so this reads the machine's real
    // volumes.
    const std::vector<DriveInfo> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front().root, QDir::homePath());
    // The home folder can also turn up among the mounted volumes and must still be offered only
    // once.
    EXPECT_EQ(std::count_if(drives.begin(), drives.end(), [](const DriveInfo& d) { return d.root == QDir::homePath(); }),
              1);
}

TEST_F(BackupDlg, ShowsTheDrivesSpaceAndSizes)
{
    open();
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdSpace), QStringLiteral("(Free: 600 MB / Total: 900 MB)"));
    EXPECT_EQ(sizeText(100 * kMB), QStringLiteral(" 100 MB"));
    // 3 * 1024 / 2 is 1536 MB, which is 1.50 GB.
    EXPECT_EQ(sizeText(3 * 1024 * kMB / 2), QStringLiteral(" 1.50 GB"));
    EXPECT_EQ(sizeText(2 * 1024 * 1024 * kMB), QStringLiteral(" 2.00 TB"));
}

TEST_F(BackupDlg, CapacityCheckAfterEstimation)
{
    open();
    check({0, 1});
    dlg->estimation();
    EXPECT_EQ(fake.calls.back(), "esti");
    // Backup is locked while the size is being worked out and comes back with a result that fits.
    EXPECT_FALSE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());

    // The estimate that the fake will report: 100 MB against 600 MB free, so it fits and no
    // message appears. It has to be set before ESTI_FINISHED is sent.
    fake.range = double(100 * kMB);
    send(VESSK_NOTIFY_ESTI_STARTED, 1);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Start Estimation !"));
    send(VESSK_NOTIFY_ESTI_FINISHED, 0);
    EXPECT_TRUE(dlg->sizeChecked());
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(qobject_cast<QLineEdit*>(dlg->control(CKZRemoteBackupDlg::IdSize))->text(), QStringLiteral(" 100 MB"));
    EXPECT_TRUE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());

    // exactly the free space is not enough
    fake.range = double(600 * kMB);
    dlg->estimation();
    send(VESSK_NOTIFY_ESTI_FINISHED, 0);
    EXPECT_FALSE(dlg->sizeChecked());
    // The first estimation left told empty, so this message belongs to the second one.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QLatin1String("E:Not enough disk capacity.\nPlease check")));
}

struct GuardCase {
    const char* name;
    std::vector<int> boxes;
    QDate date;
    QTime from, to;
};
// WithParamInterface is added to the fixture because TestWithParam would bring in testing::Test a
// second time.
class SetupGuards : public BackupDlg, public testing::WithParamInterface<GuardCase>
{
};
// Each row breaks one condition and keeps the other two valid, so a failing row points at its own
// guard.
const GuardCase kGuards[] = {
    {"NoBox", {}, QDate(2026, 12, 10), QTime(10, 15, 0), QTime(10, 16, 0)},
    {"FromEqualsTo", {0}, QDate(2026, 12, 10), QTime(10, 15, 0), QTime(10, 15, 0)},
    {"DayNotRecorded", {0}, QDate(2026, 12, 11), QTime(10, 15, 0), QTime(10, 16, 0)},
};
TEST_P(SetupGuards, EstimationAndBackupDoNothing)
{
    open();
    check(GetParam().boxes);
    qobject_cast<QDateEdit*>(dlg->control(CKZRemoteBackupDlg::IdDate))->setDate(GetParam().date);
    qobject_cast<QTimeEdit*>(dlg->control(CKZRemoteBackupDlg::IdFrom))->setTime(GetParam().from);
    qobject_cast<QTimeEdit*>(dlg->control(CKZRemoteBackupDlg::IdTo))->setTime(GetParam().to);
    // Opening has already recorded calls, so the test compares the count instead of expecting an
    // empty list.
    const size_t before = fake.calls.size();
    dlg->estimation();
    dlg->backup();
    EXPECT_EQ(fake.calls.size(), before);
    // The guards have to act before the button is disabled; no notification would follow to enable
    // it again.
    EXPECT_TRUE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
}
INSTANTIATE_TEST_SUITE_P(KZRemoteBackup, SetupGuards, testing::ValuesIn(kGuards),
                         [](const testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

TEST_F(BackupDlg, BackupSetsTheJobAndTheFileNameInTheDrivesRoot)
{
    open();
    check({1, 3});
    dlg->backup();
    // One bit for each checked box: boxes 1 and 3 give 2 + 8 = 10, or 0b1010.
    EXPECT_EQ(fake.cam, 0b1010u);
    // Days are given as a position in the day list, where 10 December is entry 1 after the 9th.
    // The times are seconds within that day: 10:15:00 is 36900 and 10:16:00 is 36960.
    EXPECT_EQ(fake.fromDay, 1);
    EXPECT_EQ(fake.fromSecs, 10 * 3600 + 15 * 60);
    EXPECT_EQ(fake.toDay, 1);
    EXPECT_EQ(fake.toSecs, 10 * 3600 + 16 * 60);
    // The name is the start time as year, month, day, hour, minute and second: 2026-12-10 10:15:00
    // gives 20261210101500.
    EXPECT_EQ(QString::fromStdString(fake.name), drive + QStringLiteral("/20261210101500.exe"));
    EXPECT_EQ(fake.calls.back(), "start");
    EXPECT_TRUE(dlg->running());
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Disk Writting..."));
    EXPECT_FALSE(dlg->control(CKZRemoteBackupDlg::IdDrives)->isEnabled());
}

TEST_F(BackupDlg, ProgressShowsItsPercentageAndTheEndIsReported)
{
    open();
    check({0});
    dlg->backup();
    // The value sent with the start is the total. Progress values run one ahead of what is done:
    // of 200, 1 shows 0 percent, 51 sets the bar to 50 and shows 25 percent, and 201 shows 100.
    send(VESSK_NOTIFY_JOB_STARTED, 200);
    EXPECT_EQ(qobject_cast<QPushButton*>(dlg->control(CKZRemoteBackupDlg::IdOk))->text(), QStringLiteral("Cancel"));
    auto* bar = qobject_cast<QProgressBar*>(dlg->control(CKZRemoteBackupDlg::IdProgress));
    send(VESSK_NOTIFY_PROGRESS, 1);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdPercent), QStringLiteral("( 0 / 100 )"));
    send(VESSK_NOTIFY_PROGRESS, 51);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdPercent), QStringLiteral("( 25 / 100 )"));
    send(VESSK_NOTIFY_PROGRESS, 201);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdPercent), QStringLiteral("( 100 / 100 )"));
    send(VESSK_NOTIFY_JOB_FINISHED, 200);
    EXPECT_EQ(told, QStringList{QStringLiteral("I:Backup Complete !!!")});
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Backup Complete !!!"));
    EXPECT_FALSE(dlg->running());
    EXPECT_EQ(qobject_cast<QPushButton*>(dlg->control(CKZRemoteBackupDlg::IdOk))->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
}

TEST_F(BackupDlg, CancelAskedTwiceDeletesOnlyWhenTold)
{
    for (const bool deleteIt : {true, false}) {
        // Names the round in a failure message, since both run through the same lines.
        SCOPED_TRACE(deleteIt);
        open();
        check({0});
        dlg->backup();
        // The test creates the file itself, under the name the dialog passed on, so that there is
        // something to delete or keep.
        QFile made(QString::fromStdString(fake.name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)); // what the library wrote so far
        made.close();
        send(VESSK_NOTIFY_JOB_STARTED, 10);
        // The first answer confirms the cancel, the second decides about the file.
        answers = {true, deleteIt};
        dlg->pressOk();
        EXPECT_EQ(fake.calls.back(), "stop");
        // Stopping is only a request; the job's end arrives as a notification, here after 3 of 10.
        send(VESSK_NOTIFY_JOB_FINISHED, 3);
        ASSERT_EQ(questions.size(), 2);
        EXPECT_EQ(questions[0], QStringLiteral("Saving...Are you sure to cancel?"));
        EXPECT_EQ(questions[1], QStringLiteral("Do you want to delete backup file ?"));
        EXPECT_EQ(QFile::exists(made.fileName()), !deleteIt);
        EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Backup Canceled."));
        EXPECT_FALSE(dlg->running());
        // The round that keeps the file would otherwise hand it on to the next one.
        QFile::remove(made.fileName());
        questions.clear();
        // Leaving this to the assignment in open would build the new dialog while the old one
        // still exists, both using the same fake.
        dlg.reset();
    }
}

TEST_F(BackupDlg, DeclinedCancelLetsTheBackupEndAsABackup)
{
    open();
    check({0});
    dlg->backup();
    send(VESSK_NOTIFY_JOB_STARTED, 10);
    // A single no: the backup goes on, and no question about deleting the file may follow.
    answers = {false};
    dlg->pressOk();
    EXPECT_NE(fake.calls.back(), "stop");
    send(VESSK_NOTIFY_JOB_FINISHED, 10);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Backup Complete !!!"));
}

TEST_F(BackupDlg, FailedBackupShowsTheReasonAndRemovesThePartFile)
{
    open();
    check({0});
    dlg->backup();
    QFile made(QString::fromStdString(fake.name));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    send(VESSK_NOTIFY_JOB_STARTED, 10);
    fake.reason = "The connection broke: reset";
    // An error code arrives in place of a count. answers is empty, so a question about deleting
    // would get a no; the file has to go without depending on an answer.
    send(VESSK_NOTIFY_JOB_FINISHED, VESSK_E_CONNECT);
    EXPECT_FALSE(QFile::exists(made.fileName()));
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("The connection broke: reset"));
    EXPECT_FALSE(dlg->running());
    EXPECT_TRUE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
}

TEST_F(BackupDlg, RefusedStartIsABackupErrorAndLeavesOtherFilesAlone)
{
    fake.startResult = VESSK_E_FILE;
    open();
    check({0});
    // The very name the job will choose for its 10:15:00 start, so the file is there before the
    // backup. A start that is refused has written nothing and must not remove it.
    QFile other(drive + QStringLiteral("/20261210101500.exe"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    dlg->backup();
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("Backup Error !!!"));
    EXPECT_FALSE(dlg->running());
    EXPECT_TRUE(QFile::exists(other.fileName()));
    // The number in the log is the library's own result, here VESSK_E_FILE.
    EXPECT_TRUE(LogLines::contains(QStringLiteral("vessk_backup_start Failed. (-6)")));
}

TEST_F(BackupDlg, FailedLoginIsLoggedWithoutThePassword)
{
    fake.loginResult = VESSK_E_ARGUMENT;
    open(false);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("RemoteBackup login failed."));
    // A refused log-in ends the sequence, so backup_connect must not appear.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"set_login"});
    EXPECT_FALSE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
    EXPECT_TRUE(LogLines::contains(QStringLiteral("RemoteBackup login failed. (-1)")));
    // Looks through all lines collected since SetUp, not just the one about the failure.
    for (const QString& line : LogLines::texts()) EXPECT_FALSE(line.contains(QLatin1String("s3cret")));
}

TEST_F(BackupDlg, ConnectFailureShowsTheReasonThenTheFailureStatus)
{
    open(false);
    fake.reason = "The recorder refused the user or password.";
    send(VESSK_NOTIFY_CONNECTED, VESSK_E_LOGIN);
    // Both texts use the same label, so only the last one can be read here.
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("DVR connect failed."));
}

TEST_F(BackupDlg, OkDisconnectsAndTheDisconnectCloses)
{
    open();
    dlg->show();
    // While connected, OK only asks for the disconnect. The dialog stays open until DISCONNECTED
    // arrives, and that closes it as accepted.
    dlg->pressOk();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.calls.back(), "backup_disconnect");
    EXPECT_TRUE(dlg->isVisible());
    send(VESSK_NOTIFY_DISCONNECTED, 0);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(BackupDlg, UnaskedDisconnectDisablesTheControls)
{
    open();
    send(VESSK_NOTIFY_DISCONNECTED, 0);
    EXPECT_EQ(label(CKZRemoteBackupDlg::IdStatus), QStringLiteral("DVR disconnected."));
    EXPECT_FALSE(dlg->control(CKZRemoteBackupDlg::IdBackup)->isEnabled());
    // not connected any more: OK closes at once
    fake.connected = false;
    dlg->show();
    dlg->pressOk();
    EXPECT_FALSE(dlg->isVisible());
}

// Works with real module files placed in the sandbox, not with the fake table.
class VesskBinding : public PcSandbox
{
};

TEST_F(VesskBinding, ReportsEveryMissingEntryAndAMissingLibrary)
{
    CRemoteAccessLibrary lib;
    // Vessk has not been installed in the sandbox yet, so opening it fails and the only entry
    // returned is its path.
    const std::vector<std::string> none = lib.load(modulePath(QStringLiteral("Vessk.dll")));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(none[0].find("Vessk"), std::string::npos);

    // a library without the entries: all 23 named, none bound
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so"), QStringLiteral("Vessk.so")));
    // The file now opens, being another library under this name, so the result lists entries
    // instead of the path.
    const std::vector<std::string> missing = lib.load(modulePath(QStringLiteral("Vessk.dll")));
    EXPECT_EQ(missing.size(), 23u);
    // First and last name of the table in load: the missing names come back in table order.
    EXPECT_EQ(missing.front(), "vessk_set_login");
    EXPECT_EQ(missing.back(), "vessk_setup_set_wnd");
    EXPECT_EQ(lib.vessk_backup_new, nullptr);
    lib.unload();

    ASSERT_TRUE(installFromPc(QStringLiteral("Vessk.so"), QStringLiteral("Vessk2.so")));
    // An empty result means that all 23 entries were found. The same object is used again, so this
    // also covers loading after an unload.
    EXPECT_TRUE(lib.load(modulePath(QStringLiteral("Vessk2.dll"))).empty());
    EXPECT_NE(lib.vessk_setup_set_wnd, nullptr);
    lib.unload();
}
