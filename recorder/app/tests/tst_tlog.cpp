/*
 * Exercises the event log kept as a ring of fixed-size records in one file, comparing what TLog
 * reports with the bytes on disk. Tests usually seed the file with a hand-built header, open a
 * TLog on it, write events, then check header fields, counts and records read back by slot. Others
 * limit the file size to make writes fail, or let several threads write or reopen the log at once.
 * The display text of a record is checked separately, using a string table installed in g_obj for
 * the length of the test.
 */
#include "app/tlog.h"

#include "app/gobj.h"
#include "sandbox.h"
#include "app/tstring.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

const char* const kLog = "/dvr/SYSTEM.log";

// Header and records are both 76 bytes, so slot n starts at (n + 1) * 76. The three fields are
// big-endian at offsets 0, 4 and 8, and the rest is zero.
QByteArray header(uint32_t mag, uint32_t ow, uint32_t widx)
{
    QByteArray h(76, '\0');
    qToBigEndian<uint32_t>(mag, h.data());
    qToBigEndian<uint32_t>(ow, h.data() + 4);
    qToBigEndian<uint32_t>(widx, h.data() + 8);
    return h;
}

// There is no bounds check: data must hold at least offset + 4 bytes.
uint32_t be32(const QByteArray& data, int offset)
{
    return qFromBigEndian<uint32_t>(data.constData() + offset);
}

uint16_t be16(const QByteArray& data, int offset)
{
    return qFromBigEndian<uint16_t>(data.constData() + offset);
}

class TLogTest : public SandboxTest
{
protected:
    // Reads the file anew at each call, so these helpers show what is on disk and not the copy
    // held by the log.
    QByteArray logFile() const { return readFile(kLog); }
    uint32_t fileOw() const { return be32(logFile(), 4); }
    uint32_t fileWidx() const { return be32(logFile(), 8); }
};

TEST_F(TLogTest, CreatesMissingFile)
{
    // A fixed umask makes the expected mode 0644 independent of the environment. It is put back
    // before the first check, so a failure cannot leave it changed.
    const mode_t old = umask(022);
    TLog log(kLog);
    umask(old);
    EXPECT_EQ(logFile(), header(TLog::Magic, 0, 0));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(rootPath(kLog)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(log.first(), 0);
}

TEST_F(TLogTest, WritesBigEndianRecordAndHeader)
{
    TLog log(kLog);
    log.log_write(LOG_LOGIN, "admin", "detail");
    const QByteArray f = logFile();
    ASSERT_EQ(f.size(), 2 * 76);
    EXPECT_EQ(be32(f, 0), 0x20100419u);
    // Spells the bytes out, so the byte order is checked without relying on the be32 helper.
    EXPECT_EQ(QByteArray(f.constData(), 4), QByteArray("\x20\x10\x04\x19", 4));
    EXPECT_EQ(be32(f, 8), 1u);
    // Slot 0 starts right after the header. In the record, text takes 20 bytes at offset 16 and
    // contents 40 at offset 36, which ends it at 76.
    const int r = 76;
    EXPECT_EQ(be16(f, r + 0), QDate::currentDate().year());
    EXPECT_GE(be16(f, r + 2), 1);
    EXPECT_LE(be16(f, r + 2), 12);
    EXPECT_EQ(QByteArray(f.constData() + r + 12, 4), QByteArray("\x20\x00\x00\x00", 4));
    EXPECT_EQ(QByteArray(f.constData() + r + 16, 20), QByteArray("admin").leftJustified(20, '\0'));
    EXPECT_EQ(QByteArray(f.constData() + r + 36, 40), QByteArray("detail").leftJustified(40, '\0'));

    LogRecord rec;
    ASSERT_EQ(log.read(0, &rec), 1);
    EXPECT_EQ(rec.type, LOG_LOGIN);
    EXPECT_STREQ(rec.text, "admin");
    // The log's copy of the last record must match the one read back from the file, byte for byte.
    const LogRecord last = log.lastrecord();
    EXPECT_EQ(std::memcmp(&rec, &last, sizeof rec), 0);
}

struct LogHeaderCase {
    const char* name;
    QByteArray file;
    // True when opening must replace the header with a fresh one.
    bool reset;
    int count;
    int first;
};

class TLogHeaderTest : public TLogTest, public testing::WithParamInterface<LogHeaderCase>
{
};

TEST_P(TLogHeaderTest, ChecksHeaderAtOpen)
{
    const LogHeaderCase& c = GetParam();
    // a truncated file is only its header; a whole header is followed by records
    const QByteArray records = c.file.size() == 76 ? QByteArray(3 * 76, 'r') : QByteArray();
    writeFile(kLog, c.file + records);
    TLog log(kLog);
    const QByteArray f = logFile();
    if (c.reset) {
        EXPECT_EQ(f.left(76), header(TLog::Magic, 0, 0));
        EXPECT_TRUE(f.endsWith(records)); // records stay, unreachable
    } else {
        // A valid header must not be altered by opening alone.
        EXPECT_EQ(f.left(76), c.file);
    }
    EXPECT_EQ(log.count(), c.count);
    EXPECT_EQ(log.first(), c.first);
}

// With ow 0, count is widx, capped at 4750 although the ring has 5000 slots. first is widx -
// count, plus 5000 once ow is 1: widx 10 wrapped gives 10 + 5000 - 4750 = 260, and 4800 not
// wrapped gives 50. A widx of 5000 is still accepted, while 5001 resets the header.
const LogHeaderCase kHeaderCases[] = {
    {"Empty", QByteArray(), true, 0, 0},
    {"Short", header(TLog::Magic, 0, 3).left(40), true, 0, 0},
    {"WrongMagic", header(0x19042010, 0, 3), true, 0, 0},
    {"WidxAboveRing", header(TLog::Magic, 0, 5001), true, 0, 0},
    {"OwAboveOne", header(TLog::Magic, 2, 3), true, 0, 0},
    {"Fresh", header(TLog::Magic, 0, 3), false, 3, 0},
    {"NotWrappedPastViewable", header(TLog::Magic, 0, 4800), false, 4750, 50},
    {"Wrapped", header(TLog::Magic, 1, 10), false, 4750, 260},
    {"WidxAtRingEnd", header(TLog::Magic, 0, 5000), false, 4750, 250},
    {"WrappedWidxAtRingEnd", header(TLog::Magic, 1, 5000), false, 4750, 5250},
};

INSTANTIATE_TEST_SUITE_P(Headers, TLogHeaderTest, testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TLogTest, WrapsAtRingEnd)
{
    // Starting two slots before the end reaches the wrap with two writes. The file holds only a
    // header, so the first record lands far past its end.
    writeFile(kLog, header(TLog::Magic, 0, 4998));
    TLog log(kLog);
    log.log_write(LOG_SETUP_START, nullptr, nullptr);
    EXPECT_EQ(fileWidx(), 4999u);
    EXPECT_EQ(fileOw(), 0u);
    log.log_write(LOG_SETUP_STOP, nullptr, nullptr);
    // Filling slot 4999 sets widx back to 0 and ow to 1 in the same write.
    EXPECT_EQ(fileWidx(), 0u);
    EXPECT_EQ(fileOw(), 1u);
    // 76 + 5000 * 76 = 380076, the full size; the later write to slot 0 must not make the file
    // grow.
    EXPECT_EQ(logFile().size(), 380076);
    LogRecord rec;
    ASSERT_EQ(log.read(4999, &rec), 1);
    EXPECT_EQ(rec.type, LOG_SETUP_STOP);

    log.log_write(LOG_PTZ_START, nullptr, nullptr);
    EXPECT_EQ(fileWidx(), 1u);
    EXPECT_EQ(fileOw(), 1u);
    ASSERT_EQ(log.read(0, &rec), 1);
    EXPECT_EQ(rec.type, LOG_PTZ_START);
    EXPECT_EQ(log.count(), 4750);
    // 1 + 5000 - 4750 = 251.
    EXPECT_EQ(log.first(), 251);
    EXPECT_EQ(logFile().size(), 380076);
}

TEST_F(TLogTest, WidxAtRingEndRestartsRing)
{
    // 5000 lies one past the last slot, so the next record goes to slot 0 and ow drops from 1 to
    // 0.
    writeFile(kLog, header(TLog::Magic, 1, 5000));
    TLog log(kLog);
    log.log_write(LOG_PTZ_STOP, nullptr, nullptr);
    EXPECT_EQ(fileWidx(), 1u);
    EXPECT_EQ(fileOw(), 0u);
    LogRecord rec;
    ASSERT_EQ(log.read(0, &rec), 1);
    EXPECT_EQ(rec.type, LOG_PTZ_STOP);
}

TEST_F(TLogTest, ShortReadZeroesRecord)
{
    TLog log(kLog);
    log.log_write(LOG_LOGIN, "x", nullptr);
    LogRecord rec;
    // Junk in the buffer shows that read() clears it when the slot lies past the end of the file.
    std::memset(&rec, 0x5a, sizeof rec);
    EXPECT_EQ(log.read(1, &rec), 0);
    const LogRecord zero = {};
    EXPECT_EQ(std::memcmp(&rec, &zero, sizeof rec), 0);
}

TEST_F(TLogTest, ClosedLogReadsNothingAndReopensOnWrite)
{
    TLog log(kLog);
    log.log_write(LOG_LOGIN, "a", nullptr);
    log.close();
    LogRecord rec;
    std::memset(&rec, 0x5a, sizeof rec);
    EXPECT_EQ(log.read(0, &rec), 0);
    // Unlike a short read, a read on a closed log leaves the caller's buffer alone.
    EXPECT_EQ(static_cast<unsigned char>(rec.text[0]), 0x5a);
    EXPECT_EQ(log.count(), 0);

    // With the file gone, the write has to create a new one, so widx restarts and ends at 1
    // instead of 2.
    ASSERT_TRUE(QFile::remove(rootPath(kLog)));
    log.log_write(LOG_LOGOUT, "b", nullptr);
    EXPECT_EQ(fileWidx(), 1u);
    ASSERT_EQ(log.read(0, &rec), 1);
    EXPECT_EQ(rec.type, LOG_LOGOUT);
}

// Caps the size this process may give a file, so a write past it fails (or is cut short) the way a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit capped = m_saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
        // By default SIGXFSZ ends the process; when it is ignored, the write returns an error that
        // the log can handle.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        // The limit goes first, so the default signal action is not back while the cap still
        // holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved = {};
    void (*m_handler)(int) = nullptr;
};

class TLogFailedWriteTest : public TLogTest, public testing::WithParamInterface<int>
{
};

// A record that is not written whole leaves the header (file and copy) and the last record as they were; the next
// event goes to the same slot.
TEST_P(TLogFailedWriteTest, KeepsHeader)
{
    writeFile(kLog, header(TLog::Magic, 0, 10));
    TLog log(kLog);
    {
        // The header at offset 0 lies below the cap and could still be written, so finding it
        // unchanged shows that the log held it back. The inner scope lifts the cap before the
        // second write.
        FileSizeLimit limit(11 * 76 + GetParam()); // slot 10 starts at 11 * 76
        log.log_write(LOG_LOGIN, "lost", nullptr);
    }
    EXPECT_EQ(logFile().left(76), header(TLog::Magic, 0, 10));
    EXPECT_EQ(log.count(), 10);
    // Nothing was written whole through this log, so its last record is still all zero.
    const LogRecord zero = {};
    const LogRecord last = log.lastrecord();
    EXPECT_EQ(std::memcmp(&last, &zero, sizeof last), 0);

    log.log_write(LOG_LOGOUT, "kept", nullptr);
    EXPECT_EQ(fileWidx(), 11u);
    LogRecord rec;
    // Reading slot 10 shows that the second event replaced whatever part of the first one reached
    // the file.
    ASSERT_EQ(log.read(10, &rec), 1);
    EXPECT_EQ(rec.type, LOG_LOGOUT);
    EXPECT_STREQ(rec.text, "kept");
}

// 0: the write fails outright; 40: only 40 of the 76 bytes are written
INSTANTIATE_TEST_SUITE_P(Writes, TLogFailedWriteTest, testing::Values(0, 40),
                         [](const auto& info) { return info.param ? std::string("Short") : std::string("Refused"); });

struct LogCutCase {
    const char* name;
    // Goes into both fields, so one input tests both limits.
    const char* input;
    const char* textField;
    const char* contentsField;
};

class TLogCutTest : public TLogTest, public testing::WithParamInterface<LogCutCase>
{
};

// Fields keep at most 19 and 39 bytes, and never half a UTF-8 character.
TEST_P(TLogCutTest, CutsFields)
{
    const LogCutCase& c = GetParam();
    TLog log(kLog);
    log.log_write(LOG_LOGIN, c.input, c.input);
    LogRecord rec;
    ASSERT_EQ(log.read(0, &rec), 1);
    EXPECT_STREQ(rec.text, c.textField);
    EXPECT_STREQ(rec.contents, c.contentsField);
}

// 17 letters plus a three-byte character make 20, over the 19 of text, so only the letters stay;
// 16 + 3 = 19 fits. For contents, 38 + 3 = 41 passes 39 and is cut to 38.
const LogCutCase kCutCases[] = {
    {"Ascii30", "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrs", "abcdefghijklmnopqrstuvwxyz0123"},
    {"HangulAcrossTextEnd", "abcdefghijklmnopq\xea\xb0\x80", "abcdefghijklmnopq", "abcdefghijklmnopq\xea\xb0\x80"},
    {"HangulFitsText", "abcdefghijklmnop\xea\xb0\x80", "abcdefghijklmnop\xea\xb0\x80", "abcdefghijklmnop\xea\xb0\x80"},
    {"HangulAcrossContentsEnd", "abcdefghijklmnopqrstuvwxyz0123456789ab\xea\xb0\x80", "abcdefghijklmnopqrs",
     "abcdefghijklmnopqrstuvwxyz0123456789ab"},
};

INSTANTIATE_TEST_SUITE_P(Fields, TLogCutTest, testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LogTextCase {
    const char* name;
    unsigned type;
    const char* text;
    const char* contents;
    const char* shown;
};

class TLogTextTest : public testing::TestWithParam<LogTextCase>
{
};

TEST_P(TLogTextTest, DisplayText)
{
    TString str;
    // The global points at a local object, so it must be cleared before str goes out of scope. The
    // check in between is an EXPECT, which lets the test go on to that line when it fails.
    g_obj.string = &str;
    const LogTextCase& c = GetParam();
    LogRecord rec = {};
    rec.type = uint16_t(c.type);
    // strcpy does not check lengths: case texts must stay under 20 bytes and contents under 40.
    std::strcpy(rec.text, c.text);
    std::strcpy(rec.contents, c.contents);
    EXPECT_EQ(TLog("/dvr/unused.log").text(rec), QString::fromUtf8(c.shown));
    g_obj.string = nullptr;
}

// The shown text is the event name, then a space and contents if there are any, then text in
// brackets if not empty: "Auto-Out", "x" and a name give "Auto-Out x[name]". An unlisted code has
// no name, which leaves only the brackets.
const LogTextCase kTextCases[] = {
    {"LogIn", LOG_LOGIN, "admin", "", "Log-In[admin]"},
    {"Overheat", LOG_HDD_OVERHEAT, "", "(HDD1 60'C/55'C)", "HDD Overheating (HDD1 60'C/55'C)"},
    {"Both", LOG_AUTO_OUT, "\xea\xb0\x80", "x", "Auto-Out x[\xea\xb0\x80]"},
    {"UnlistedCode", 0x9999, "bob", "", "[bob]"},
    {"FirstCode", LOG_SYSTEM_START, "", "", "System Start"},
    {"LastCode", LOG_HDD_OVERHEAT, "", "", "HDD Overheating"},
    {"NetUpgrade", LOG_NET_UPGRADE, "", "", "Network Upgrade"},
    {"CableConnected", LOG_CABLE_CONNECTED, "", "", "Network Cable Connected"},
    {"CableDisconnected", LOG_CABLE_DISCONNECTED, "", "", "Network Cable Disconnected"},
};

INSTANTIATE_TEST_SUITE_P(Records, TLogTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TLogTest, ConcurrentWritersFillDistinctSlots)
{
    TLog log(kLog);
    // 400 records stay below the 4750 that count() can report, so neither the cap nor a wrap hides
    // a lost one.
    const int writers = 4, each = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < writers; ++t)
        threads.emplace_back([&log, t] {
            // The type carries the writer's number, so each slot can be traced to its thread. The
            // constant each needs no capture because only its value is used.
            for (int i = 0; i < each; ++i) log.log_write(0x100 + t, "user", nullptr);
        });
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(fileWidx(), uint32_t(writers * each));
    EXPECT_EQ(log.count(), writers * each);
    int perWriter[writers] = {};
    for (int s = 0; s < writers * each; ++s) {
        LogRecord rec;
        ASSERT_EQ(log.read(s, &rec), 1);
        // These two checks also keep the index into perWriter in range.
        ASSERT_GE(rec.type, 0x100);
        ASSERT_LT(rec.type, 0x100 + writers);
        ++perWriter[rec.type - 0x100];
    }
    // If two writers had shared a slot, one of them would come up short here.
    for (int n : perWriter) EXPECT_EQ(n, each);
}

int descriptorsOn(const QString& file)
{
    int n = 0;
    // The links in /proc/self/fd show resolved paths, so the file's own path must be resolved as
    // well before comparing.
    const QString target = QFileInfo(file).canonicalFilePath();
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target) ++n;
    return n;
}

// Writers that all find the log closed open it once between them.
TEST_F(TLogTest, ReopenByConcurrentWritersOpensOnce)
{
    TLog log(kLog);
    const int writers = 4, rounds = 50;
    for (int round = 0; round < rounds; ++round) {
        log.close();
        // A start gate: the threads spin until all four have arrived, so that their writes meet
        // the closed log at nearly the same time.
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < writers; ++t)
            threads.emplace_back([&log, &ready] {
                ++ready;
                while (ready.load() < writers) {
                }
                log.log_write(LOG_CABLE_CONNECTED, nullptr, nullptr);
            });
        for (std::thread& t : threads) t.join();
        // A second descriptor would mean that two writers had each opened the file. The log is
        // closed again at the start of the next round.
        ASSERT_EQ(descriptorsOn(rootPath(kLog)), 1) << round;
    }
    // widx goes on from the header across reopenings: 4 writers * 50 rounds = 200.
    EXPECT_EQ(fileWidx(), uint32_t(writers * rounds));
}

} // namespace
