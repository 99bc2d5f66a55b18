// Vessk.so's backup handle against a recorder of the test's own on loopback that lists what it likes and streams
// what it likes: days out of the calendar are left out, and a stream beyond what the job asked for and announced
// ends the job with no file.
#include "maker/vessk.h"

#include "wire/backup.h"
#include "wire/messages.h"
#include "wire/server.h"
#include "wire/timefmt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <asio.hpp>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The entry points the tests call, bound by name as a caller binds them.
struct Vessk {
    // Members are initialized in the order they are declared, so lib must stay first: the pointers
    // below are looked up through it. RTLD_NOW resolves all symbols at load, so a library with a
    // missing dependency fails in SetUp and not in the middle of a test.
    void* lib = dlopen(VESSK_SO, RTLD_NOW | RTLD_LOCAL);
    template <typename F> F fn(const char* name) const { return reinterpret_cast<F>(dlsym(lib, name)); }
    VesskBackupNewFn create = fn<VesskBackupNewFn>("vessk_backup_new");
    VesskBackupDeleteFn destroy = fn<VesskBackupDeleteFn>("vessk_backup_delete");
    VesskSetCbFn setCb = fn<VesskSetCbFn>("vessk_set_cb");
    VesskSetLoginFn setLogin = fn<VesskSetLoginFn>("vessk_set_login");
    VesskBackupConnectFn connect = fn<VesskBackupConnectFn>("vessk_backup_connect");
    VesskBackupGetTimeFn getTime = fn<VesskBackupGetTimeFn>("vessk_backup_get_time");
    VesskBackupSetCamFn setCam = fn<VesskBackupSetCamFn>("vessk_backup_set_cam");
    VesskBackupSetFromFn setFrom = fn<VesskBackupSetFromFn>("vessk_backup_set_from");
    VesskBackupSetToFn setTo = fn<VesskBackupSetToFn>("vessk_backup_set_to");
    VesskBackupSetNameFn setName = fn<VesskBackupSetNameFn>("vessk_backup_set_name");
    VesskBackupStartFn start = fn<VesskBackupStartFn>("vessk_backup_start");
};

// A recorder that logs anyone in, lists `days` and answers a backup of any range with `announced` pictures and the
// chunks of `stream`, then the end of the range.
class Recorder : public wire::Server::Handler
{
public:
    // The server's thread reads these three without a lock, so a test fills them in before it
    // calls connect().
    std::string days;
    unsigned announced = 0;
    std::vector<wire::BackupChunk> stream;

    // Listening on port 0 lets the system pick a free port. It is bound before the thread starts,
    // so port() is valid as soon as the constructor returns.
    Recorder() : m_server(m_io, *this, nullptr)
    {
        // Keeps m_io.run() from returning while no connection has work pending.
        m_work.emplace(asio::make_work_guard(m_io));
        m_server.listen(0, nullptr);
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~Recorder()
    {
        // The stop is posted so that it runs on the thread that handles the frames. Dropping the
        // work guard there lets run() return, which the join below waits for.
        asio::post(m_io, [this] {
            m_server.stop();
            m_work.reset();
        });
        m_thread.join();
    }
    uint16_t port() const { return m_server.port(); }

    bool onFrame(const wire::ConnectionPtr& c, wire::Type type, std::vector<uint8_t>& body) override
    {
        wire::Request r;
        if (type == wire::Type::Login) {
            c->admit();
            c->send(wire::Type::Answer, wire::encode(wire::Answer{0, "Login", wire::kSuccess, "<Login/>"}));
        } else if (type == wire::Type::Request && wire::decode(body, r)) {
            if (r.name == "BackupDays") {
                c->send(wire::Type::Answer, wire::encode(wire::Answer{r.seq, r.name, wire::kSuccess, days}));
            } else if (r.name == "BackupEstimate") {
                // Only the picture count matters to a backup job; the handle reads the bytes for
                // an estimate alone.
                const std::string xml = "<BackupEstimate pictures=\"" + std::to_string(announced) + "\" bytes=\"1\"/>";
                c->send(wire::Type::Answer, wire::encode(wire::Answer{r.seq, r.name, wire::kSuccess, xml}));
            } else if (r.name == "BackupRange") {
                // Each chunk carries the sequence number of the range request, because the handle
                // drops chunks with any other number.
                for (const wire::BackupChunk& chunk : stream)
                    c->send(wire::Type::BackupData, wire::encode(wire::BackupData{r.seq, wire::encode(chunk)}));
                c->send(wire::Type::Answer, wire::encode(wire::Answer{r.seq, r.name, wire::kSuccess, "<BackupRange/>"}));
            }
        }
        return true;
    }

private:
    asio::io_context m_io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
    wire::Server m_server;
    std::thread m_thread;
};

// The notifications of a handle, waited for.
struct Notes {
    std::mutex m; // guards seen
    std::condition_variable cv;
    std::vector<std::pair<int, int>> seen;

    // Runs on the handle's session thread while the test waits on its own, hence the lock and the
    // wake-up.
    static int callback(void* ctx, int type, int value)
    {
        auto* n = static_cast<Notes*>(ctx);
        std::lock_guard<std::mutex> l(n->m);
        n->seen.emplace_back(type, value);
        n->cv.notify_all();
        return 0;
    }
    // the value of the first notification of `type`; false when none came in time
    bool wait(int type, int& value)
    {
        // The predicate searches everything seen so far, so a notification that came before the
        // call counts too. A second wait for the same type returns the same first value again.
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, 10s, [&] {
            for (const auto& [t, v] : seen)
                if (t == type) {
                    value = v;
                    return true;
                }
            return false;
        });
    }
};

const char kTenthOfDecember[] = "<BackupDays><Day year=\"2026\" month=\"12\" day=\"10\"/></BackupDays>";

uint64_t at(int hour, int minute, int second = 0)
{
    return wire::fileTimeFromWallMs(wire::wallMs({2026, 12, 10, hour, minute, second, 0}));
}

class VesskBackup : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(v.lib) << dlerror();
        h = v.create(0, 2);
        ASSERT_TRUE(h);
        // Set before any connection is made, so no notification is missed.
        v.setCb(h, &Notes::callback, &notes);
    }
    void TearDown() override
    {
        // Destroying the handle joins its session thread, so it must happen before the fixture's
        // notes and recorder go away. h is null when SetUp stopped early.
        if (h) v.destroy(h);
    }
    // Logs in to the recorder and waits for its day list; the number of days the handle kept.
    int connect()
    {
        // A failure gives -1, which keeps it apart from a day list that arrived with 0 days.
        if (v.setLogin(h, "127.0.0.1", recorder.port(), "admin", "pw") != 0 || v.connect(h) != 0) return -1;
        int days = -1;
        return notes.wait(VESSK_NOTIFY_DAY_LIST, days) ? days : -1;
    }

    Vessk v;
    Recorder recorder;
    Notes notes;
    VESSK_HANDLE h = nullptr;
    QTemporaryDir m_dir;
};

// Five days are listed and one survives: a year too large, a month 13, the 29th of February in
// 2026, which is no leap year, and a day of extreme numbers all drop out. The kept day then has
// index 0 and can serve as a bound.
TEST_F(VesskBackup, DaysOutOfTheCalendarAreLeftOut)
{
    recorder.days = "<BackupDays><Day year=\"2147483647\" month=\"12\" day=\"31\"/>"
                    "<Day year=\"2026\" month=\"13\" day=\"1\"/><Day year=\"2026\" month=\"2\" day=\"29\"/>"
                    "<Day year=\"-2147483648\" month=\"-2147483648\" day=\"2147483647\"/>"
                    "<Day year=\"2026\" month=\"12\" day=\"10\"/></BackupDays>";
    ASSERT_EQ(connect(), 1);
    VesskDay d{};
    ASSERT_EQ(v.getTime(h, 0, &d), 0);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 10);
    EXPECT_EQ(v.setFrom(h, 0, 0), 0);
}

struct StreamCase {
    const char* name;
    unsigned announced;
    std::vector<wire::BackupChunk> stream;
    int finished; // the job's end: frames written, or an error code
};

class VesskStream : public VesskBackup, public testing::WithParamInterface<StreamCase>
{
};

// Cameras 1 and 2 (mask 3) from 10:15:00 to 10:16:30 of the only day.
TEST_P(VesskStream, WritesOnlyWhatTheJobAskedForAndAnnounced)
{
    const StreamCase& c = GetParam();
    recorder.days = kTenthOfDecember;
    recorder.announced = c.announced;
    recorder.stream = c.stream;
    ASSERT_EQ(connect(), 1);
    ASSERT_EQ(v.setCam(h, 3), 0);
    // The bounds are seconds of the day: 36900 for 10:15:00 here and 36990 for 10:16:30 below.
    ASSERT_EQ(v.setFrom(h, 0, 10 * 3600 + 15 * 60), 0);
    ASSERT_EQ(v.setTo(h, 0, 10 * 3600 + 16 * 60 + 30), 0);
    const QString file = m_dir.path() + QStringLiteral("/20261210101500.exe");
    ASSERT_EQ(v.setName(h, file.toUtf8().constData()), 0);
    ASSERT_EQ(v.start(h), 0);
    int finished = 0;
    ASSERT_TRUE(notes.wait(VESSK_NOTIFY_JOB_FINISHED, finished));
    EXPECT_EQ(finished, c.finished);
    // Error codes are negative, so a value of 0 or more means a completed file with that many
    // frames.
    EXPECT_EQ(QFile::exists(file), c.finished >= 0);
    if (c.finished >= 0) {
        // Each frame is a 20-byte frame head and the 3 picture bytes used in the good cases, so
        // two frames add 46 bytes to the file head.
        EXPECT_EQ(QFile(file).size(), qint64(vessk::kFileHeadSize + c.finished * (20 + 3)));
    }
    // Counts every file in the directory, so a part file left behind by a failed job would show up
    // here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), c.finished >= 0 ? 1 : 0);
}

// Cameras are numbered from 0 in a chunk, where bit n of the mask stands for camera n: mask 3
// covers 0 and 1, and camera 2 is outside it.
const wire::BackupChunk kCam0At15{0, at(10, 15), {0xFF, 0xD8, 0}};
const wire::BackupChunk kCam1At16{1, at(10, 16), {0xFF, 0xD8, 1}};

// The range includes its end: a picture at 10:16:30 is taken, one at 10:16:31 is refused, as is
// one at 10:14:59. With 1 picture announced, the second one already ends the job.
const StreamCase kStreams[] = {
    {"AsAnnounced", 2, {kCam0At15, kCam1At16}, 2},
    {"MorePicturesThanAnnounced", 1, {kCam0At15, kCam1At16, kCam0At15, kCam1At16}, VESSK_E_PROTOCOL},
    {"ACameraNotAskedFor", 2, {kCam0At15, {2, at(10, 15), {1}}}, VESSK_E_PROTOCOL},
    {"APictureJustBeforeTheRange", 2, {{0, at(10, 14, 59), {1}}}, VESSK_E_PROTOCOL},
    {"APictureJustAfterTheRange", 2, {{0, at(10, 16, 31), {1}}}, VESSK_E_PROTOCOL},
    {"TheRangesLastPicture", 1, {{0, at(10, 16, 30), {0xFF, 0xD8, 2}}}, 1},
    {"ATimeOfNoYear", 2, {{0, ~uint64_t(0), {1}}}, VESSK_E_PROTOCOL},
};
// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hostile, VesskStream, testing::ValuesIn(kStreams),
                         [](const testing::TestParamInfo<StreamCase>& i) { return i.param.name; });

} // namespace
