// The worker's export jobs, their status texts and refusals, the folder listing and the event-log pages.
#include "dvr/tdvrapi.h"
#include "dvr/tdvrth.h"

#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "dvrfixture.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include <sys/stat.h>

namespace
{

// One recorded sg_dvrNotify emission, reduced to three of its arguments. In a status text, str is
// the title of the running job and strm the changing message, so the two are checked apart.
struct Notice {
    int type;
    QString str, strm;
};

// Builds and owns its own bridge instead of borrowing a shared one, because a test may have to
// destroy it while a job is still running. Each test gets an empty /backup folder as the medium
// and a spy that starts recording after init().
class JobTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        config();
        own = std::make_unique<TDVRAPI>(nullptr);
        own->init();
        api = own.get();
        // A finished job keeps its last text up for the hold time before the thread ends. With
        // zero, runJob() returns as soon as the work is done.
        api->worker()->setHoldTime(0);
        QDir().mkpath(rootPath("/backup"));
        spy = std::make_unique<QSignalSpy>(api, &TDVRAPI::sg_dvrNotify);
    }
    void TearDown() override
    {
        // Releases in the reverse order of SetUp: the spy first, then the bridge it watches, then
        // the base fixture. After resetBridge() both pointers are already null, and these resets
        // do nothing.
        spy.reset();
        own.reset();
        DvrFixture::TearDown();
    }

    // Runs a job to its end; its notifications, the finishing slot's included.
    std::vector<Notice> runJob(const std::function<int()>& start)
    {
        // The spy has to exist before start() is called. A short job can finish before the next
        // line runs, and its signal would otherwise be lost and the wait would run into its
        // timeout.
        QSignalSpy done(api->worker(), &QThread::finished);
        EXPECT_EQ(start(), 0);
        // the job may end before the wait begins
        EXPECT_TRUE(done.count() > 0 || done.wait(10000));
        // Delivers the events still queued for this thread, so that notifications raised by slots
        // running here are in the spy before it is read.
        QCoreApplication::processEvents();
        std::vector<Notice> out;
        // The signal's arguments are picked by position: 0 is the type, 4 and 5 are the two
        // strings. A changed parameter list of sg_dvrNotify needs a change here too.
        for (const QList<QVariant>& a : *spy) out.push_back({a[0].toInt(), a[4].toString(), a[5].toString()});
        // Emptied so that a second job in the same test starts with a list of its own.
        spy->clear();
        return out;
    }
    // Keeps only the messages of the status texts, in the order they came. Progress comes first,
    // so the last entry is the result of the job.
    static QStringList texts(const std::vector<Notice>& n)
    {
        QStringList out;
        for (const Notice& x : n)
            if (x.type == SIG_STATUS_TEXT) out << x.strm;
        return out;
    }
    // Each record carries its own index as its text, counted from 0. The formatted text then ends
    // with that index in brackets, which lets the tests tell exactly which record a line or page
    // shows.
    void writeLog(int n)
    {
        for (int i = 0; i < n; ++i) api->log()->log_write(LOG_LOGIN, QByteArray::number(i).constData(), nullptr);
    }

    // Ends the bridge in the middle of a test. The plain pointer api is left as it was, so it must
    // not be used after this call.
    void resetBridge()
    {
        spy.reset();
        own.reset();
    }

    std::unique_ptr<TDVRAPI> own;
    // Points into own and owns nothing; it is valid only as long as own holds the bridge.
    TDVRAPI* api = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

// ---- Exports: targets, refusals and results ----

// a link in the medium points at "/tmp/outside": missing (dangling) or a file of the recorder's
enum class Target { Absent, Empty, Taken, DanglingLink, LinkToFile };
// One export and the state of its target before the job starts. conf chooses between exportConf()
// and saveLog(), and file is handed over unchanged, so it may hold path parts or be empty.
struct ExportCase {
    const char* name;
    bool conf;
    const char* file;
    Target target;
    const char* result; // last status text
};

// The rows separate three outcomes. An absent or empty target is free, a file with content is
// refused with its own message, and a name with path parts, an empty name or a link gives the
// plain "Failed". Two dots inside a longer name, as in "my..conf", are no path part and pass.
const ExportCase kExports[] = {
    {"ConfToNewName", true, "c.conf", Target::Absent, "Success"},
    {"ConfOverEmptyFile", true, "c.conf", Target::Empty, "Success"},
    {"ConfOverTakenName", true, "c.conf", Target::Taken, "Failed! Same File Exist"},
    {"LogToNewName", false, "log.txt", Target::Absent, "Success"},
    {"LogOverEmptyFile", false, "log.txt", Target::Empty, "Success"},
    {"LogOverTakenName", false, "log.txt", Target::Taken, "Failed! Same File Exist"},
    {"ConfNameWithSlash", true, "sub/c.conf", Target::Absent, "Failed"},
    {"ConfNameClimbing", true, "../c.conf", Target::Absent, "Failed"},
    {"LogNameClimbing", false, "..", Target::Absent, "Failed"},
    {"LogEmptyName", false, "", Target::Absent, "Failed"},
    {"DotsInsideAName", true, "my..conf", Target::Absent, "Success"},
    {"ConfThroughDanglingLink", true, "c.conf", Target::DanglingLink, "Failed"},
    {"ConfThroughLinkToAFile", true, "c.conf", Target::LinkToFile, "Failed"},
    {"LogThroughDanglingLink", false, "log.txt", Target::DanglingLink, "Failed"},
    {"LogThroughLinkToAFile", false, "log.txt", Target::LinkToFile, "Failed"},
};

class ExportTest : public JobTest, public testing::WithParamInterface<ExportCase>
{
};

TEST_P(ExportTest, WritesOnlyAPlainFreeTarget)
{
    const ExportCase& c = GetParam();
    writeLog(3);
    // For the names ".." and "" this is a folder and not a file. Those rows use Target::Absent, so
    // nothing is created at that path beforehand.
    const QString target = QStringLiteral("/backup/") + QString::fromUtf8(c.file);
    if (c.target == Target::Empty) writeFile(target, "");
    if (c.target == Target::Taken) writeFile(target, "keep");
    if (c.target == Target::LinkToFile) writeFile("/tmp/outside", "keep");
    if (c.target == Target::DanglingLink || c.target == Target::LinkToFile) {
        // The link sits in the medium under the export's name and points out of it. For
        // DanglingLink the file it points at was not created above, which is the only difference
        // between the two link cases.
        ASSERT_TRUE(QFile::link(rootPath("/tmp/outside"), rootPath(target)));
    }
    const auto n = runJob([&] { return c.conf ? api->exportConf(c.file) : api->saveLog(c.file); });

    // The least a job sends is the opening of the status window, one text and the closing. front()
    // and back() below rely on this.
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n.front().type, SIG_STATUS_SHOW);
    EXPECT_EQ(n.front().str, c.conf ? "Configuration export" : "SystemLog export");
    EXPECT_EQ(n.back().type, SIG_STATUS_HIDE);
    const QStringList t = texts(n);
    ASSERT_FALSE(t.isEmpty());
    // Only the last text is compared, since a log export also sends progress texts before its
    // result.
    EXPECT_EQ(t.last(), c.result);
    for (const Notice& x : n) {
        if (x.type == SIG_STATUS_TEXT) {
            EXPECT_EQ(x.str, c.conf ? "Configuration export" : "SystemLog export");
        }
    }

    const bool written = QString::fromUtf8(c.result) == "Success";
    if (c.target == Target::Taken) {
        EXPECT_EQ(readFile(target), "keep");
    }
    if (c.target == Target::DanglingLink) {
        // Opening a dangling link for writing would create the file it points at, so its absence
        // shows that the export did not follow the link.
        EXPECT_FALSE(QFile::exists(rootPath("/tmp/outside")));
    }
    if (c.target == Target::LinkToFile) {
        EXPECT_EQ(readFile("/tmp/outside"), "keep");
    }
    if (written && c.conf) {
        // The configuration export is a byte-for-byte copy of the settings file at tmppath().
        EXPECT_EQ(readFile(target), readFile(config().tmppath()));
        struct stat st {
        };
        ASSERT_EQ(stat(QFile::encodeName(rootPath(target)).constData(), &st), 0);
        // The exported settings may be read and written by their owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    if (written && !c.conf) {
        // Three records were written above, and each exported line ends with a carriage return and
        // a line feed.
        EXPECT_EQ(readFile(target).count("\r\n"), 3);
    }
    if (!written && c.target == Target::Absent) {
        // The fixed name catches an export that cuts "sub/c.conf" or "../c.conf" down to its last
        // part and writes that into the medium instead of refusing it.
        EXPECT_FALSE(QFile::exists(rootPath("/backup/c.conf")));
    }
    // every export ends by releasing the medium
    EXPECT_EQ(dalsim::journalNames("DalBackupUmount").size(), 1u);
    // nothing but the target is left in the medium
    QStringList left = QDir(rootPath("/backup")).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed as well, so a temporary file with a leading dot would be counted.
    // The limit is one and not exactly one because a refused name leaves no file at all.
    EXPECT_LE(left.size(), 1) << left.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportTest, testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobTest, LogExportNumbersLinesAndReportsEveryHundred)
{
    writeLog(250);
    const auto n = runJob([&] { return api->saveLog("sys.txt"); });
    EXPECT_EQ(texts(n), QStringList({"0%(1/250)", "40%(101/250)", "80%(201/250)", "Success"}));
    const QList<QByteArray> lines = readFile("/backup/sys.txt").split('\n');
    ASSERT_EQ(lines.size(), 251); // the last line end leaves an empty tail
    LogRecord first{};
    // The expected line is built from the stored record itself, so the test does not depend on the
    // clock at the time of writing.
    ASSERT_TRUE(api->log()->read(0, &first));
    const QString when = config().datetext(first.year, first.month, first.day) + ' ' +
                         config().timetext(first.hour, first.minute, first.second);
    // Line numbers have five digits and start at 1. The carriage return is still there because the
    // text was split at the line feed only.
    EXPECT_EQ(lines[0], "00001:[" + when.toUtf8() + "] " + api->log()->text(first).toUtf8() + "\r");
    EXPECT_TRUE(lines[249].startsWith("00250:[")) << lines[249].constData();
    EXPECT_TRUE(lines[249].endsWith("[249]\r")) << lines[249].constData();
    // the job's snapshot of the log is gone
    EXPECT_TRUE(QDir(rootPath("/tmp")).entryList({"syslog-*"}).isEmpty());
}

TEST_F(JobTest, UnreadableLogIsAFailureAndWritesNothing)
{
    writeLog(5);
    // Closed before the file is removed, because an open handle would keep the deleted file
    // readable.
    api->log()->close();
    QFile::remove(rootPath("/dvr/SYSTEM.log"));
    const auto n = runJob([&] { return api->saveLog("sys.txt"); });
    // The failure is the only text: no progress is reported, and the target is not created before
    // the log could be read.
    EXPECT_EQ(texts(n), QStringList({"Failed"}));
    EXPECT_FALSE(QFile::exists(rootPath("/backup/sys.txt")));
}

TEST_F(JobTest, MissingSettingsFileIsAFailure)
{
    // Takes away the source of the copy, so the job starts normally and fails while it runs.
    QFile::remove(rootPath(config().tmppath()));
    const auto n = runJob([&] { return api->exportConf("c.conf"); });
    EXPECT_EQ(texts(n), QStringList({"Failed"}));
    EXPECT_FALSE(QFile::exists(rootPath("/backup/c.conf")));
}

TEST_F(JobTest, SecondJobIsRefusedAndExitEndsTheHoldAtOnce)
{
    // a hold of a day: only a prompt end lets the test finish
    api->worker()->setHoldTime(24 * 3600 * 1000);
    writeLog(2);
    ASSERT_EQ(api->saveLog("a.txt"), 0);
    // A refused start returns -1 at once and leaves the running job alone, so the mode below is
    // still that of the log export.
    EXPECT_EQ(api->exportConf("b.conf"), -1);
    EXPECT_EQ(api->upgradeExtSd("x#1.0.fwr"), -1);
    EXPECT_EQ(api->worker()->mode(), int(TDvrTh::ModeSaveLog));
    // the job holds its last text; the bridge's end stops it without waiting the hold out
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(rootPath("/backup/a.txt")); }, 5000));
    // The worker is in its hold of a day at this point. A destructor that waited for the hold to
    // pass would block the test here.
    resetBridge();
    // The second job was refused and not queued, so it did not run after the first one either.
    EXPECT_FALSE(QFile::exists(rootPath("/backup/b.conf")));
}

// ---- Event-log pages and the last login ----

TEST_F(JobTest, LogPagesOfAFullLog)
{
    writeLog(4750);
    api->setLogPaging(20);
    // 237 full pages of 20 hold 4740 records; the remaining 10 make the 238th page, which has
    // index 237.
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.total, 4750);
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.pages, 238);
    api->logPageText(237);
    // A reference and not a copy: the later logPageText() calls are checked through it.
    const LogPageInfo& p = bridgeState(*api).jobs().pageInfo;
    EXPECT_EQ(p.page, 237);
    ASSERT_EQ(p.count, 10);
    EXPECT_STREQ(p.text[9], api->log()->text(api->log()->lastrecord()).toUtf8().constData());
    EXPECT_TRUE(QByteArray(p.text[0]).endsWith("[4740]"));
    EXPECT_GT(std::strlen(p.time[0]), 0u);
    api->logPageText(0);
    EXPECT_EQ(p.count, 20);
    EXPECT_TRUE(QByteArray(p.text[0]).endsWith("[0]"));
    // One page before the first and one past the last. Both leave an empty page marked -1 instead
    // of the old content.
    for (int page : {-1, 238}) {
        api->logPageText(page);
        EXPECT_EQ(p.page, -1);
        EXPECT_EQ(p.count, 0);
    }
    // A page of 0 lines and one of 100 lines are both refused, and the refusal clears the total as
    // well as the page count.
    for (int lines : {0, 100}) {
        api->setLogPaging(lines);
        EXPECT_EQ(bridgeState(*api).jobs().pageCounts.pages, 0);
        EXPECT_EQ(bridgeState(*api).jobs().pageCounts.total, 0);
    }
}

TEST_F(JobTest, LastLoginUserByTheNewestLogin)
{
    // The names go into the live copy of the user table. Slot 3 is emptied on purpose for the last
    // check of this test.
    auto* users = static_cast<UserProp*>(config().getproperty(IDX_PROP_USER, 1));
    std::strcpy(users->users[2].name, "bob");
    std::strcpy(users->users[3].name, "");
    EXPECT_EQ(api->lastLoginUser(), 0);
    api->log()->log_write(LOG_LOGIN, "bob", nullptr);
    api->log()->log_write(LOG_LOGOUT, "eve", nullptr);
    // The newer logout of "eve" is skipped, as only login records count.
    EXPECT_EQ(api->lastLoginUser(), 2);
    api->log()->log_write(LOG_LOGIN, "gone", nullptr);
    // The newest login decides alone. Its name matches no slot, so the answer is 0 and not the
    // older match "bob".
    EXPECT_EQ(api->lastLoginUser(), 0);
    api->log()->log_write(LOG_LOGIN, "", nullptr);
    EXPECT_EQ(api->lastLoginUser(), 0); // an empty id names no empty slot
}

// ---- Folder listing ----

TEST_F(JobTest, FirmwareListingInPages)
{
    // The files are created from 22 down to 0, so the ascending order checked below has to come
    // from sorting and not from the order of creation.
    for (int i = 0; i < 23; ++i) writeFile(QString::asprintf("/backup/fw%02d#1.0.fwr", 22 - i), "x");
    writeFile("/backup/notes.txt", "x");
    writeFile("/backup/a.zip", "x");
    api->fill_file(QStringLiteral("/backup"), QStringLiteral("*.fwr"), 10);
    // The filter leaves out the text and zip files. 23 names at 10 a page make three pages, the
    // last with three names.
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.total, 23);
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.pages, 3);
    api->readDirFile(0);
    EXPECT_EQ(bridgeState(*api).jobs().pageInfo.count, 10);
    EXPECT_STREQ(bridgeState(*api).jobs().pageInfo.text[0], "fw00#1.0.fwr");
    api->readDirFile(2);
    EXPECT_EQ(bridgeState(*api).jobs().pageInfo.count, 3);
    EXPECT_EQ(bridgeState(*api).jobs().pageInfo.page, 2);
    // Row 2 of page 2 is entry 22 of the whole list, its last one.
    EXPECT_STREQ(bridgeState(*api).jobs().pageInfo.text[2], "fw22#1.0.fwr");
    api->readDirFile(3);
    EXPECT_EQ(bridgeState(*api).jobs().pageInfo.page, -1);

    // every name, by extension first
    api->fill_file(QStringLiteral("/backup"), QStringLiteral("*"), 30);
    // 23 firmware files and the two others. The extensions sort as fwr, txt, zip, so a.zip comes
    // last although its name would put it first.
    ASSERT_EQ(bridgeState(*api).jobs().fileList.size(), 25);
    EXPECT_EQ(bridgeState(*api).jobs().fileList.first(), "fw00#1.0.fwr");
    EXPECT_EQ(bridgeState(*api).jobs().fileList.at(23), "notes.txt");
    EXPECT_EQ(bridgeState(*api).jobs().fileList.last(), "a.zip");

    // As with the log pages, 100 lines a page are refused, and the counts of the earlier listing
    // do not survive.
    api->fill_file(QStringLiteral("/backup"), QStringLiteral("*.fwr"), 100);
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.pages, 0);
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.total, 0);
    api->fill_file(QStringLiteral("/nowhere"), QStringLiteral("*.fwr"), 10);
    EXPECT_EQ(bridgeState(*api).jobs().pageCounts.pages, 0);
}

} // namespace
