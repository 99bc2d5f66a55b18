// The tool against the simulated recorder's network service (net=on) with the real Vessk.so from the module
// folder: a seeded day backed up into a temporary drive and read back frame by frame, a cancel whose file is
// deleted, and the program itself taking its password from standard input.
#include "KZRemoteBackup/ckzremotebackupdlg.h"
#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "maker/vessk.h"
#include "vesskrecorder.h"
#include "wire/timefmt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTimeEdit>

#include <cstring>
#include <deque>
#include <set>

namespace
{

// Little-endian: starting from the highest byte, 01 02 00 00 runs through 0, 0, 2 and ends at 513.
// The uint8_t cast keeps bytes from 0x80 up from being sign-extended where char is signed. The
// caller makes sure that four bytes exist at `at`.
uint32_t u32(const QByteArray& b, int at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
    return v;
}
uint64_t u64(const QByteArray& b, int at)
{
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return uint64_t(u32(b, at + 4)) << 32 | u32(b, at);
}

// One record of a backup file; `camera` counts from 0 and `time` is in the units of
// wire::fileTimeFromWallMs().
struct Frame {
    int32_t camera;
    uint64_t time;
    QByteArray picture;
};

// Reads a backup file as Vessk's header documents it; false for anything malformed.
bool readBackup(const QString& path, uint32_t& cameras, uint32_t& count, std::vector<Frame>& frames)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    // The size is tested first, so the magic and the version are only compared once a whole head
    // is there.
    if (b.size() < int(vessk::kFileHeadSize) || std::memcmp(b.constData(), vessk::kFileMagic, 8) != 0 ||
        u32(b, 8) != vessk::kFileVersion)
        return false;
    cameras = u32(b, 12);
    // The head's own picture count. It is not checked against the records here; the caller
    // compares both.
    count = u32(b, 32);
    int at = int(vessk::kFileHeadSize);
    while (at < b.size()) {
        // Each record has a 20-byte head: magic at 0, camera at 4, time at 8, picture size at 16.
        // A shorter tail is malformed.
        if (b.size() - at < 20 || u32(b, at) != vessk::kFrameMagic) return false;
        const uint32_t size = u32(b, at + 16);
        // The line above keeps this difference from going negative, and comparing what is left
        // avoids overflow in at + 20 + size. With 80 bytes left, a size of 80 passes and 81 fails.
        if (uint32_t(b.size() - at - 20) < size) return false;
        // Frames are appended, so a caller reusing the vector clears it first.
        frames.push_back({int32_t(u32(b, at + 4)), u64(b, at + 8), b.mid(at + 20, int(size))});
        at += 20 + int(size);
    }
    return true;
}

// Replaces the dialog's message boxes with hooks: a case queues its replies in `answers` and reads
// what was shown from `questions` and `told`.
class RemoteBackupEndToEnd : public VesskOnRecorder
{
protected:
    void SetUp() override
    {
        VesskOnRecorder::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function, so the failure has
        // to be asked for here.
        if (HasFatalFailure()) return;
        drive = m_root.path() + QStringLiteral("/drive");
        QDir().mkpath(drive);
        // The shifts turn MiB into bytes: 600 gives 629145600. The lambda holds `this`, so
        // TearDown() has to take it out again.
        setDriveLister([this] { return std::vector<DriveInfo>{{drive, 600ll << 20, 900ll << 20}}; });

        args.tch = 4;
        args.st = QDateTime(QDate(2026, 12, 10), QTime(10, 15, 0)).toSecsSinceEpoch();
        args.et = QDateTime(QDate(2026, 12, 10), QTime(10, 16, 0)).toSecsSinceEpoch();
    }
    void TearDown() override
    {
        // The dialog goes first, because the base TearDown() unloads the library it calls into.
        dlg.reset();
        setDriveLister(nullptr);
        VesskOnRecorder::TearDown();
    }
    void openConnected()
    {
        dlg = std::make_unique<CKZRemoteBackupDlg>(lib, args, m_root.path() + QStringLiteral("/playback.string.ini"));
        CKZRemoteBackupDlg::Hooks h;
        h.ask = [this](QWidget*, const QString& q) {
            questions << q;
            // With no reply queued the answer is false, so an unexpected question is declined but
            // still recorded.
            const bool a = !answers.empty() && answers.front();
            if (!answers.empty()) answers.pop_front();
            return a;
        };
        h.tell = [this](QWidget*, const QString& t, bool) { told << t; };
        dlg->setHooks(h);
        // Constructing the dialog is enough to start the connect; a filled day list is the sign
        // that it succeeded.
        ASSERT_TRUE(until([&] { return !dlg->days().empty(); }));
        EXPECT_EQ(qobject_cast<QLabel*>(dlg->control(CKZRemoteBackupDlg::IdStatus))->text(),
                  QStringLiteral("DVR connected."));
    }

    // ten hours of all sixteen cameras recorded on 2026-12-10 from 06:00, and their backup started
    void startTenHours()
    {
        const int day = dalsim::storeDayId(2026, 12, 10);
        ASSERT_GT(day, 0);
        // Minutes count from midnight: m = 0 is 360, or 06:00, and m = 599 is 959, or 15:59.
        // 0xFFFF has one bit for each of the sixteen cameras.
        for (int m = 0; m < 600; ++m) ASSERT_TRUE(dalsim::storeAddMinutes(day, 6 * 60 + m, 0xFFFFu, false));
        // Changed before openConnected(), which builds the dialog from args.
        args.tch = 16;
        args.st = QDateTime(QDate(2026, 12, 10), QTime(6, 0, 0)).toSecsSinceEpoch();
        args.et = QDateTime(QDate(2026, 12, 10), QTime(16, 0, 0)).toSecsSinceEpoch();
        openConnected();
        for (int i = 0; i < 16; ++i) dlg->channelBox(i)->setChecked(true);
        dlg->backup();
    }

    QString drive;
    std::unique_ptr<CKZRemoteBackupDlg> dlg;
    std::deque<bool> answers;
    QStringList questions, told;
};

} // namespace

TEST_F(RemoteBackupEndToEnd, TwoChannelsOfASeededMinuteAreReadBackPictureByPicture)
{
    const int day = dalsim::storeDayId(2026, 12, 10);
    ASSERT_GT(day, 0);
    // 10 * 60 + 15 is minute 615. Bits 0, 1 and 3 are set, so the fourth camera has pictures that
    // must stay out of the file.
    ASSERT_TRUE(dalsim::storeAddMinutes(day, 10 * 60 + 15, 0b1011u, false)); // camera 4 not chosen
    // 10:15:20 to 10:16:00: the last 40 pictures of the recorded minute
    args.st = QDateTime(QDate(2026, 12, 10), QTime(10, 15, 20)).toSecsSinceEpoch();
    openConnected();
    ASSERT_EQ(dlg->days().size(), 1u);

    dlg->channelBox(0)->setChecked(true);
    dlg->channelBox(1)->setChecked(true);
    dlg->estimation();
    ASSERT_TRUE(until([&] { return dlg->estimatedSize() > 0; }));

    dlg->backup();
    ASSERT_TRUE(dlg->running());
    // The completion message is the signal to wait for; the result is checked only after it.
    ASSERT_TRUE(until([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{QStringLiteral("Backup Complete !!!")});
    EXPECT_FALSE(dlg->running());

    const QString file = drive + QStringLiteral("/20261210101520.exe");
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    // the estimate is the file's size
    EXPECT_EQ(dlg->estimatedSize(), QFileInfo(file).size());
    uint32_t cameras = 0, count = 0;
    std::vector<Frame> frames;
    ASSERT_TRUE(readBackup(file, cameras, count, frames));
    EXPECT_EQ(cameras, 0b11u);
    // Two cameras times the 40 seconds from 10:15:20 to 10:15:59.
    ASSERT_EQ(count, 80u);
    ASSERT_EQ(frames.size(), 80u);
    // every second's picture of each camera, once, and nothing outside the range
    std::set<std::pair<int, uint64_t>> seen;
    for (const Frame& f : frames) {
        seen.emplace(f.camera, f.time);
        ASSERT_GT(f.picture.size(), 4);
        EXPECT_EQ(uint8_t(f.picture[0]), 0xFF); // a JPEG picture
        EXPECT_EQ(uint8_t(f.picture[1]), 0xD8);
    }
    // 2 x 40 pairs, with 10:16:00 itself left out. As exactly 80 frames were read, equal sets also
    // rule out duplicates: one repeated frame would leave at most 79 entries in `seen`.
    std::set<std::pair<int, uint64_t>> expected;
    for (int cam : {0, 1})
        for (int s = 20; s < 60; ++s)
            expected.emplace(cam, wire::fileTimeFromWallMs(wire::wallMs({2026, 12, 10, 10, 15, s, 0})));
    EXPECT_EQ(seen, expected);

    // the same again does not overwrite the file
    dlg->backup();
    // Checked without waiting, so the refusal has to be shown by the time backup() returns.
    EXPECT_EQ(qobject_cast<QLabel*>(dlg->control(CKZRemoteBackupDlg::IdStatus))->text(),
              QStringLiteral("Backup Error !!!"));
    // Without this the second read would add to the first and give 160 frames.
    frames.clear();
    EXPECT_TRUE(readBackup(file, cameras, count, frames));
    EXPECT_EQ(frames.size(), 80u);
}

TEST_F(RemoteBackupEndToEnd, CancelAnsweredOkToTheDeleteQuestionLeavesNoFile)
{
    // Ends the case if an ASSERT inside the helper failed; otherwise it would carry on without a
    // started backup.
    ASSERT_NO_FATAL_FAILURE(startTenHours());
    ASSERT_TRUE(dlg->running());
    const QString file = drive + QStringLiteral("/20261210060000.exe");
    const QString part = file + QStringLiteral(".part");
    // Makes sure the cancel meets a backup that is already writing. A new QFileInfo is made on
    // each poll because it caches the size; a missing file counts as 0.
    ASSERT_TRUE(until([&] { return dlg->totalSteps() > 0 && QFileInfo(part).size() > 4096; }));
    // the file has its name only once it is whole
    EXPECT_FALSE(QFile::exists(file));
    // Queued before the press, as each question takes one reply from the front. The second one
    // answers the delete question; without it the hook would say no.
    answers = {true, true};
    dlg->pressOk();
    ASSERT_TRUE(until([&] { return questions.size() == 2; }));
    EXPECT_EQ(questions[1], QStringLiteral("Do you want to delete backup file ?"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(qobject_cast<QLabel*>(dlg->control(CKZRemoteBackupDlg::IdStatus))->text(),
              QStringLiteral("Backup Canceled."));
    EXPECT_TRUE(told.isEmpty());
    // the session stays usable: a short range afterwards completes
    dlg->channelBox(0)->setChecked(true);
    for (int i = 1; i < 16; ++i) dlg->channelBox(i)->setChecked(false);
    // Cuts the ten hours down to 06:00 to 06:01, so that this backup is a short one.
    qobject_cast<QTimeEdit*>(dlg->control(CKZRemoteBackupDlg::IdTo))->setTime(QTime(6, 1, 0));
    dlg->backup();
    ASSERT_TRUE(until([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{QStringLiteral("Backup Complete !!!")});
}

TEST_F(RemoteBackupEndToEnd, LostConnectionDuringABackupLeavesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(startTenHours());
    const QString file = drive + QStringLiteral("/20261210060000.exe");
    const QString part = file + QStringLiteral(".part");
    ASSERT_TRUE(until([&] { return QFileInfo(part).size() > 4096; }));
    EXPECT_FALSE(QFile::exists(file));
    DalNetDisconnectAll();
    auto* status = qobject_cast<QLabel*>(dlg->control(CKZRemoteBackupDlg::IdStatus));
    ASSERT_TRUE(until([&] { return !dlg->running(); }));
    // Unlike a cancel, a lost connection removes the partial file without asking. It is reported
    // on the status line alone, hence the empty `told` and `questions` below.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_TRUE(status->text().startsWith(QLatin1String("The recorder closed the session")) ||
                status->text().startsWith(QLatin1String("The connection broke")))
        << status->text().toStdString();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(RemoteBackupEndToEnd, WrongPasswordEndsTheConnectWithItsReason)
{
    args.passwd = QStringLiteral("Xyzzy9");
    // Built directly, because openConnected() asserts a day list that a refused log-in does not
    // bring.
    dlg = std::make_unique<CKZRemoteBackupDlg>(lib, args, QString());
    auto* status = qobject_cast<QLabel*>(dlg->control(CKZRemoteBackupDlg::IdStatus));
    ASSERT_TRUE(until([&] { return status->text() == QStringLiteral("DVR connect failed."); }));
    for (const std::string& line : dalsim::netLog()) EXPECT_EQ(line.find("Xyzzy9"), std::string::npos) << line;
}

// The program: password from standard input only, the ready line once the dialog shows, one instance at a time.
TEST_F(RemoteBackupEndToEnd, ProgramTakesItsPasswordFromStandardInputAndRunsOnce)
{
    const QString program = QStringLiteral(KZ_PC_DIR "/KZRemoteBackup");
    ASSERT_TRUE(QFile::exists(program));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's own leaks at exit, as the test programs suppress them
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" KZ_LSAN_SUPP ":print_suppressions=0"));
    const QStringList line = {QStringLiteral("/ip=127.0.0.1"), QStringLiteral("/port=%1").arg(recorder.port),
                              QStringLiteral("/user=admin"), QStringLiteral("/tch=2")};
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(program, line);
    ASSERT_TRUE(tool.waitForStarted(10000));
    tool.write("s3cret");
    // The password was written without a line end, so the end of input is what marks it as
    // complete.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForReadyRead(30000));
    EXPECT_EQ(tool.readLine().trimmed(), QByteArray("READY"));

    const auto backupClients = [] {
        NetClientList list{};
        DalNetGetClientInfo(&list);
        int n = 0;
        // The bound keeps the index inside the array whatever count says; the comparison adds 1
        // for a client of kind 4 and 0 for others.
        for (int i = 0; i < std::min<int>(list.count, DAL_MAX_CLIENTS); ++i) n += list.clients[i].kind == 4;
        return n;
    };
    EXPECT_TRUE(until([&] { return backupClients() == 1; }));

    // a second start ends at once and leaves the first alone
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, line);
    ASSERT_TRUE(second.waitForStarted(10000));
    // Closed with nothing written, so the second program cannot hang waiting for input.
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(tool.state(), QProcess::Running);
    EXPECT_EQ(backupClients(), 1);

    // The dialog would stay open, so the program is killed; the wait lets it end before its
    // QProcess is destroyed.
    tool.kill();
    tool.waitForFinished(10000);
}
