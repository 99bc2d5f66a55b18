/*
 * Drives the simulated device layer through its Dal calls and checks the result through the dalsim
 * queries and the callbacks. The callbacks run on the layer's threads and write what they receive
 * as lines of text into the Seen object that g_seen points to, and the test thread compares those
 * lines, the contexts and the thread ids. A dalsim fire call delivers only between DalStart and
 * DalStop and only to a registered callback, so the event tests register, initialise and start
 * first. The other cases need no running layer: they cover the journal, the settings file, the
 * capability records and the state kept from earlier calls.
 */
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "simfixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// What a callback saw, for the test thread to wait on.
struct Seen {
    // Guards the fields below, which the layer's threads fill while the test thread reads them.
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> calls; // "<callback> <type> <args>"
    // Runs parallel to calls: entry i of both belongs to the same event. Ticks are entered in
    // neither.
    std::vector<void*> contexts;
    std::set<std::thread::id> threads;
    // Ticks are counted apart from calls, because they come by the clock and would otherwise turn
    // up at unpredictable places in the exact lists the tests compare.
    int ticks = 0;
    std::vector<int> tickValues;

    void add(void* ctx, const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(what);
        contexts.push_back(ctx);
        threads.insert(std::this_thread::get_id());
        cv.notify_all();
    }
};

// Points to the running case's m_seen. The callbacks are plain functions and reach the fixture
// only through this pointer, which they use without a null check, so it has to be set before the
// layer can call them.
Seen* g_seen = nullptr;

int onIo(void* ctx, int type, int v1, int v2)
{
    if (type == CBT_IO_TICK) {
        std::lock_guard<std::mutex> lock(g_seen->mutex);
        ++g_seen->ticks;
        g_seen->tickValues.push_back(v1);
        // The thread id is noted for ticks too, so a tick delivered on a thread of its own would
        // raise the thread counts the tests check.
        g_seen->threads.insert(std::this_thread::get_id());
        g_seen->cv.notify_all();
        return 0;
    }
    g_seen->add(ctx, "io " + std::to_string(type) + " " + std::to_string(v1) + " " + std::to_string(v2));
    return 0;
}
int onVin(void* ctx, int type, int v1, int v2, void* data)
{
    // Only the first row of a motion trace is written out. An event without data, such as a video
    // loss, shows "-" instead.
    g_seen->add(ctx, "vin " + std::to_string(type) + " " + std::to_string(v1) + " " + std::to_string(v2) + " " +
                         (data ? std::to_string(static_cast<MotionTrace*>(data)->rows[0]) : std::string("-")));
    return 0;
}
int onPos(void* ctx, int type, int v1, int v2, const char* text)
{
    g_seen->add(ctx, "pos " + std::to_string(type) + " " + std::to_string(v1) + " " + std::to_string(v2) + " " + text);
    return 0;
}
int onEncCfg(void* ctx, const struct tm* now, EncCamCfg* answer)
{
    // Marks the fourth camera so the caller can see that its own array was written. The array must
    // therefore hold at least four entries.
    answer[3].cont_on = 1;
    g_seen->add(ctx, "enccfg " + std::to_string(now->tm_hour));
    return 0;
}
int onEncNotify(void* ctx, int type, int v1, int v2, const char* msg)
{
    // A null message becomes empty text, which leaves a trailing space in the line, as in
    // "encnotify 1 4 2 ".
    g_seen->add(ctx, "encnotify " + std::to_string(type) + " " + std::to_string(v1) + " " + std::to_string(v2) + " " +
                         (msg ? msg : ""));
    return 0;
}
int onDec(void* ctx, int type, const DecInfo* info)
{
    g_seen->add(ctx, "dec " + std::to_string(type) + " " + std::to_string(info->year));
    return 0;
}
int onNet(void* ctx, int type, const void* data, void* reply, int value)
{
    static_cast<NetReply*>(reply)->len = 5;
    g_seen->add(ctx,
                "net " + std::to_string(type) + " " + static_cast<const char*>(data) + " " + std::to_string(value));
    // Refuses just this one type, so a test can tell a result passed back from the callback from a
    // plain 0.
    return type == CBT_NET_FU_START ? -1 : 0;
}
int onNese(void* ctx, int type, const void* info, const char* state)
{
    // Reads the data as an int, which fits the NTP event the test fires. Another event type would
    // need its own case here.
    g_seen->add(ctx,
                "nese " + std::to_string(type) + " " + std::to_string(*static_cast<const int*>(info)) + " " + state);
    return 0;
}
int onBackup(void* ctx, int type, int info, const BackupRange* range, const char* status)
{
    g_seen->add(ctx, "backup " + std::to_string(type) + " " + std::to_string(info) + " " +
                         std::to_string(range->to_idx) + " " + status);
    return 0;
}

// Each case starts with a stopped layer, an empty journal and a fresh sandbox root.
class DalTest : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        g_seen = &m_seen;
    }
    void TearDown() override
    {
        // The base class is torn down while g_seen still points to m_seen, so a callback that
        // arrives during it still has somewhere to write.
        SimTest::TearDown();
        g_seen = nullptr;
    }

    // Gives each registration the address of its own m_ctx slot, so a recorded context tells which
    // registration delivered the event. The two encoder callbacks share slot 3 because they are
    // registered in one call.
    void registerAll()
    {
        DalIoSetCb(onIo, &m_ctx[0]);
        DalVinSetCb(onVin, &m_ctx[1]);
        DalPosSetCb(onPos, &m_ctx[2]);
        DalEncrSetCb(onEncCfg, onEncNotify, &m_ctx[3]);
        DalDecSetCb(onDec, &m_ctx[4]);
        DalNetSetCb(onNet, &m_ctx[5]);
        DalNeseSetCb(onNese, &m_ctx[6]);
        DalBackupSetCb(onBackup, &m_ctx[7]);
    }

    // Waits (bounded) until the I/O callback has seen n ticks.
    bool waitTicks(int n, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_seen.mutex);
        // The condition is also checked before sleeping, so ticks that arrived earlier count. On a
        // time-out the result is whether n was reached by then.
        return m_seen.cv.wait_for(lock, limit, [&] { return m_seen.ticks >= n; });
    }

    Seen m_seen;
    // Only the addresses of these slots matter; their values are not read.
    int m_ctx[8] = {};
};

// Fires one event at each of the nine callbacks and compares what arrived. The checks follow
// without any waiting, so they rely on a fire call returning only after its callback has run.
TEST_F(DalTest, EveryCallbackArrivesOnALayerThreadWithItsContext)
{
    registerAll();
    ASSERT_EQ(DalInit(), 0);
    ASSERT_EQ(DalStart(), 0);

    MotionTrace trace{};
    trace.rows[0] = 0x5;
    EncCamCfg answer[DAL_MAX_CAMERAS] = {};
    struct tm now {
    };
    now.tm_hour = 13;
    DecInfo* info = new DecInfo();
    info->year = 2026;
    NetReply reply{};
    const int ntpTime = 1234;
    BackupRange range{};
    range.to_idx = 9;
    // Starts at a value no callback returns, so the -1 checked below must have been written by
    // fireNet.
    int result = 99;

    // The key code appears in decimal in the expected line: 0x4B52454E is 1263682894.
    EXPECT_TRUE(dalsim::fireIo(CBT_IO_KEY, 1, 0x4B52454E));
    EXPECT_TRUE(dalsim::fireVin(CBT_VIN_MDTRACE, 2, 0, &trace));
    EXPECT_TRUE(dalsim::firePos(CBT_POS_TEXTIN, 1, 7, "COLA 1.99"));
    EXPECT_TRUE(dalsim::fireEncCfg(&now, answer));
    EXPECT_TRUE(dalsim::fireEncNotify(CBT_ENC_FORMAT, 0, 0, "50%"));
    EXPECT_TRUE(dalsim::fireDecInfo(CBT_DEC_DATETIME, info));
    EXPECT_TRUE(dalsim::fireNet(CBT_NET_FU_START, "offer", &reply, 1019, &result));
    EXPECT_TRUE(dalsim::fireNese(CBT_NESE_NTP_OK, &ntpTime, "ok"));
    EXPECT_TRUE(dalsim::fireBackup(CBT_BACKUP_ESTI_END, 4, &range, "done"));
    // The record may go now because onDec has already read the year by the time fireDecInfo
    // returns.
    delete info;

    const std::vector<std::string> expected = {
        "io 1 1 1263682894", "vin 3 2 0 5",       "pos 1 1 7 COLA 1.99", "enccfg 13",          "encnotify 34 0 0 50%",
        "dec -2 2026",       "net 32 offer 1019", "nese 19 1234 ok",     "backup 51 4 9 done",
    };
    std::lock_guard<std::mutex> lock(m_seen.mutex);
    EXPECT_EQ(m_seen.calls, expected);
    const std::vector<void*> contexts = {&m_ctx[0], &m_ctx[1], &m_ctx[2], &m_ctx[3], &m_ctx[3],
                                         &m_ctx[4], &m_ctx[5], &m_ctx[6], &m_ctx[7]};
    EXPECT_EQ(m_seen.contexts, contexts);
    // the layer's threads, not the caller's: one for I/O, network, services and backup, and one each for video
    // input, text input, encoder and decoder
    ASSERT_EQ(m_seen.threads.size(), 5u);
    EXPECT_EQ(m_seen.threads.count(std::this_thread::get_id()), 0u);
    // what the callbacks wrote is back with the caller, and so is the network callback's refusal
    EXPECT_EQ(answer[3].cont_on, 1);
    EXPECT_EQ(reply.len, 5u);
    EXPECT_EQ(result, -1);
    DalStop();
}

TEST_F(DalTest, FireIsRefusedWhenNothingCanDeliverIt)
{
    EXPECT_FALSE(dalsim::fireIo(CBT_IO_KEY, 1, 1)); // not started
    DalInit();
    DalStart();
    EXPECT_FALSE(dalsim::fireIo(CBT_IO_KEY, 1, 1)); // nothing registered
    DalIoSetCb(onIo, &m_ctx[0]);
    EXPECT_TRUE(dalsim::fireIo(CBT_IO_KEY, 1, 1));
    DalStop();
    // Uses the value 2 so that a delivery after the stop would show up as a second line, "io 1 1
    // 2", in the comparison below.
    EXPECT_FALSE(dalsim::fireIo(CBT_IO_KEY, 1, 2));
    std::lock_guard<std::mutex> lock(m_seen.mutex);
    EXPECT_EQ(m_seen.calls, std::vector<std::string>{"io 1 1 1"});
}

// Walks through the life cycle: a start before DalInit fails, a repeated start succeeds, and a
// registration lasts only until DalExit.
TEST_F(DalTest, StartNeedsInitAndExitForgetsTheCallbacks)
{
    EXPECT_LT(DalStart(), 0);
    EXPECT_FALSE(dalsim::running());
    DalInit();
    DalIoSetCb(onIo, &m_ctx[0]);
    EXPECT_EQ(DalStart(), 0);
    EXPECT_EQ(DalStart(), 0); // a second start changes nothing
    EXPECT_TRUE(dalsim::running());
    EXPECT_EQ(DalStop(), 0);
    EXPECT_EQ(DalExit(), 0);
    DalInit();
    DalStart();
    // The layer is running again here, so the refusal can only come from the missing callback,
    // which was not registered anew after DalExit.
    EXPECT_FALSE(dalsim::fireIo(CBT_IO_KEY, 1, 1));
    DalStop();
}

// Both results are written on the layer's thread and read once fireIo has returned. The 0 here
// would mean a successful stop, so the negative value the test expects proves that the callback
// ran.
int g_stopResult = 0;
int g_innerFire = 0;

int stopFromCallback(void*, int type, int, int)
{
    if (type == CBT_IO_KEY) {
        g_stopResult = DalStop();
        // The nested event has another type and so skips this branch when it re-enters the
        // callback, which keeps the recursion to one level.
        g_innerFire = dalsim::fireIo(CBT_IO_SENSOR, 0, 1) ? 1 : 0;
    }
    return 0;
}

// Calls DalStop and a nested fire from inside a callback. The stop has to be refused and the layer
// has to keep running, after which the test thread can stop it as usual.
TEST_F(DalTest, ACallbackCanNeitherStopTheLayerNorDeadlockIt)
{
    DalInit();
    DalIoSetCb(stopFromCallback, nullptr);
    DalStart();
    ASSERT_TRUE(dalsim::fireIo(CBT_IO_KEY, 1, 1));
    EXPECT_LT(g_stopResult, 0);
    EXPECT_EQ(g_innerFire, 1); // fired from the layer's own thread, it ran at once
    EXPECT_TRUE(dalsim::running());
    EXPECT_EQ(DalStop(), 0);
}

TEST_F(DalTest, TickArrivesEverySecondFromStartUntilStop)
{
    DalInit();
    DalIoSetCb(onIo, &m_ctx[0]);
    const auto begin = std::chrono::steady_clock::now();
    DalStart();
    ASSERT_TRUE(waitTicks(1, 3s));
    const auto first = std::chrono::steady_clock::now() - begin;
    // The first tick comes about one interval after the start, not at once. The bounds are wide
    // enough to absorb a late wake-up on a loaded machine.
    EXPECT_GE(first, 900ms);
    EXPECT_LE(first, 2500ms);
    DalStop();
    std::lock_guard<std::mutex> lock(m_seen.mutex);
    EXPECT_EQ(m_seen.tickValues.front(), 1);
    EXPECT_NE(*m_seen.threads.begin(), std::this_thread::get_id());
}

TEST_F(DalTest, NoTickAfterStopReturns)
{
    // Shortens the interval to 20 ms before the start, so the 200 ms wait further down covers
    // about ten periods.
    dalsim::setTickInterval(20);
    DalInit();
    DalIoSetCb(onIo, &m_ctx[0]);
    DalStart();
    ASSERT_TRUE(waitTicks(3, 5s));
    DalStop();
    int seen = 0;
    {
        std::lock_guard<std::mutex> lock(m_seen.mutex);
        // Remembers the total so far. The fixture's count goes on growing over the restart, while
        // the layer's own tick numbers begin at 1 again.
        seen = m_seen.ticks;
        // ticks count up from 1 without gaps
        for (size_t i = 0; i < m_seen.tickValues.size(); ++i) EXPECT_EQ(m_seen.tickValues[i], int(i) + 1);
    }
    EXPECT_FALSE(dalsim::running());
    // a bounded wait over several tick periods: nothing more arrives
    EXPECT_FALSE(waitTicks(seen + 1, 200ms));
    // a new start begins counting again
    DalStart();
    ASSERT_TRUE(waitTicks(seen + 1, 5s));
    DalStop();
    std::lock_guard<std::mutex> lock(m_seen.mutex);
    // The first `seen` entries, 0 to seen - 1, belong to the first run, so index `seen` holds the
    // first tick of the second. After 3 ticks that is index 3, and its value must be 1.
    EXPECT_EQ(m_seen.tickValues[size_t(seen)], 1);
}

// Lets eight threads make 500 calls each. Calls of different threads may interleave in the
// journal, but those of one thread have to stay in the order it made them.
TEST_F(DalTest, JournalKeepsEachCallersOrderUnderConcurrentCallers)
{
    constexpr int kThreads = 8, kCalls = 500;
    // Holds the threads back until all of them exist, so that their calls really overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // The arguments carry the thread's number and its running index, from which the check
            // below rebuilds each thread's order.
            for (int i = 0; i < kCalls; ++i) DalIoRunAlarm(t, i);
        });
    go = true;
    for (auto& th : threads) th.join();

    // Taking the journal also empties it, which the last line of this test relies on.
    const std::vector<dalsim::Call> calls = dalsim::takeJournal();
    ASSERT_EQ(calls.size(), size_t(kThreads * kCalls));
    std::vector<int> next(kThreads, 0);
    for (const dalsim::Call& c : calls) {
        ASSERT_EQ(c.fn, "DalIoRunAlarm");
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(c.args.c_str(), "%d, %d", &t, &i), 2) << c.args;
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kThreads);
        // next[t] is the index expected from thread t. With the total of 4000 checked above, a
        // lost or repeated call would break some thread's run from 0 to 499.
        EXPECT_EQ(i, next[size_t(t)]++);
    }
    EXPECT_TRUE(dalsim::journal().empty());
}

// Pins the text form of the arguments: strings are quoted, a null pointer reads "null", a record
// is shortened to "{...}" and numbers are decimal, so 0x01000201 becomes 16777729.
TEST_F(DalTest, JournalRecordsNamesAndArgumentsInCallOrder)
{
    DalVoutSetViw(0, 1, -1, -1);
    DalNeseAddEmailText("alarm 3");
    DalDecRate(-2.5);
    DalNetGetEth0(nullptr);
    NetAddr addr{};
    DalNetGetEth0(&addr);
    DalSetAppInfo("DVR", 0x01000201u);
    const std::vector<dalsim::Call> expected = {
        {"DalVoutSetViw", "0, 1, -1, -1"},
        {"DalNeseAddEmailText", "\"alarm 3\""},
        {"DalDecRate", "-2.5"},
        {"DalNetGetEth0", "null"},
        {"DalNetGetEth0", "{...}"},
        {"DalSetAppInfo", "\"DVR\", 16777729"},
    };
    EXPECT_EQ(dalsim::journal(), expected);
    // The argument is a prefix: it picks the two DalNetGetEth0 calls and leaves out the four
    // others.
    EXPECT_EQ(dalsim::journalNames("DalNet"), (std::vector<std::string>{"DalNetGetEth0", "DalNetGetEth0"}));
    dalsim::clearJournal();
    EXPECT_TRUE(dalsim::journal().empty());
}

TEST_F(DalTest, SearchDatabaseOpensAndTakesAnUnterminatedFilterText)
{
    const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 0, 0);
    EXPECT_NE(dbf, 0); // 0 would be a failed open
    char text[64];
    std::memset(text, 'A', sizeof text); // the request's field, full to the last byte
    EXPECT_EQ(Db6fFilterTextin(dbf, text, -1), 0);
    const dalsim::Call last = dalsim::journal().back();
    // Exactly 64 letters are expected, so the layer has to stop at the width of the field instead
    // of looking for a terminator.
    EXPECT_EQ(last.args, std::to_string(dbf) + ", \"" + std::string(64, 'A') + "\", -1");
}

TEST_F(DalTest, WatchdogFollowsArmTimeoutAndKeepAlive)
{
    EXPECT_FALSE(dalsim::watchdog().on);
    DalIoSetWdt(1, 120);
    DalIoClearWdt(0);
    DalIoClearWdt(0);
    dalsim::Watchdog w = dalsim::watchdog();
    EXPECT_TRUE(w.on);
    EXPECT_EQ(w.timeout, 120);
    EXPECT_EQ(w.clears, 2);
    // Arming again takes the new time-out and starts the count of keep-alives over, from 2 back to
    // 0.
    DalIoSetWdt(1, 30);
    EXPECT_EQ(dalsim::watchdog().timeout, 30);
    EXPECT_EQ(dalsim::watchdog().clears, 0);
    DalIoSetWdt(0, -1); // off, the time-out kept
    w = dalsim::watchdog();
    EXPECT_FALSE(w.on);
    EXPECT_EQ(w.timeout, 30);
}

TEST_F(DalTest, NamedCommandsAnswerInTheBuffer)
{
    char buf[128] = {};
    EXPECT_EQ(DalCmd("get-ethaddr", buf, sizeof buf), 0);
    NetAddr addr{};
    DalNetGetEth0(&addr);
    char mac[32];
    std::snprintf(mac, sizeof mac, "%02x:%02x:%02x:%02x:%02x:%02x", addr.mac[0], addr.mac[1], addr.mac[2], addr.mac[3],
                  addr.mac[4], addr.mac[5]);
    EXPECT_STREQ(buf, mac);
    EXPECT_EQ(DalCmd("gigabit-enabled", buf, sizeof buf), 0);
    // The command itself succeeds; the answer "no" is told only by the missing "yes" in the text.
    EXPECT_EQ(std::strstr(buf, "yes"), nullptr);
    // Filled with letters and holding no terminator, so the one found after "nts" must come from
    // DalCmd.
    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(DalCmd("get-video-type", small, sizeof small), 0);
    EXPECT_STREQ(small, "nts"); // cut to the buffer, always terminated
    char path[] = "/dvr/fpga.bin";
    // Here the buffer carries the command's input. With a size of 0 the layer has no room to
    // answer, and the path must come back unchanged.
    EXPECT_EQ(DalCmd("fpgaconf", path, 0), 0);
    EXPECT_STREQ(path, "/dvr/fpga.bin");
    EXPECT_LT(DalCmd("no-such-command", buf, sizeof buf), 0);
}

TEST_F(DalTest, LayoutInfoDescribesTheLayoutLastShown)
{
    DalSetCamName(0, "x");
    // Starts at -1 so that the 0 expected before a layout has been set is known to be written by
    // the call.
    int32_t count = -1;
    LayoutCell cells[DAL_MAX_CELLS] = {};
    DalVoutGetLayoutInfo(0, 0, &count, cells);
    EXPECT_EQ(count, 0);

    int32_t chain[DAL_MAX_CELLS];
    // The first five entries get the channels 10 to 14 and the rest -1, so each cell can be
    // matched to its place in the chain.
    for (int i = 0; i < DAL_MAX_CELLS; ++i) chain[i] = i < 5 ? 10 + i : -1;
    ASSERT_EQ(DalVoutSetLayout(0, 3, chain), 0);
    // An unknown layout code is refused, and the query after it must still describe layout 3.
    EXPECT_LT(DalVoutSetLayout(0, 99, chain), 0);
    DalVoutGetLayoutInfo(0, 0, &count, cells);
    ASSERT_EQ(count, DalVoutNumCell(3));
    VoutCaps vout;
    DalVoutGetCaps(&vout);
    // the output's first resolution until the recorder sets one
    const int sw = vout.res2_w[0], sh = vout.res2_h[0];
    long area = 0;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(cells[i].channel, chain[i]);
        EXPECT_GE(cells[i].x, 0);
        EXPECT_LE(cells[i].x + cells[i].w, sw);
        EXPECT_LE(cells[i].y + cells[i].h, sh);
        area += long(cells[i].w) * cells[i].h;
    }
    EXPECT_GT(cells[0].w, cells[1].w); // the big cell comes first
    EXPECT_LE(area, long(sw) * sh);    // no two cells overlap
    // The cells must fill more than nine tenths of the output, which leaves room for rounding. On
    // an output of 1000 by 500 that would be more than 450000 of 500000 pixels.
    EXPECT_GT(area, long(sw) * sh * 9 / 10);
}

struct BoardCase {
    const char* name;
    const char* settings; // null: no settings file
    int cameras;
};

// The layer takes 4, 8, 16 and 20 cameras. A missing file, another count or a text that is no
// number leads to 16.
const BoardCase kBoards[] = {
    {"Four", "cameras=4\n", 4},
    {"Eight", "cameras=8\n", 8},
    {"Sixteen", "cameras=16\n", 16},
    {"Twenty", "# board\ncameras = 20\n", 20},
    {"NoFileIsSixteen", nullptr, 16},
    {"OddCountIsSixteen", "cameras=7\n", 16},
    {"GarbageIsSixteen", "cameras=lots\n", 16},
};

// GoogleTest finds this function by argument type and uses it to show the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

class DalBoardTest : public DalTest, public testing::WithParamInterface<BoardCase>
{
};

// Reads a record by byte offset, the way the recorder does, so a field that moves is noticed even
// if its name stays. The copy avoids any demand on alignment.
int32_t wordAt(const void* rec, size_t offset)
{
    int32_t v;
    std::memcpy(&v, static_cast<const char*>(rec) + offset, sizeof v);
    return v;
}

TEST_F(DalTest, AudioInputsFollowTheSettingsFileUpToTheCameras)
{
    struct Case {
        int cameras;
        const char* settings;
        int audios;
    };
    // A count out of range falls back to the default of 4 and is not cut to the limit: 9 inputs on
    // an 8-camera board give 4, not 8.
    for (const Case& c : {Case{16, "", 4}, Case{16, "audios=16\n", 16}, Case{4, "audios=2\n", 2},
                          Case{8, "audios=9\n", 4}, Case{16, "audios=x\n", 4}}) {
        SCOPED_TRACE(c.settings);
        writeFile("/dvr/dalsim.ini", c.settings);
        ASSERT_TRUE(dalsim::setCameras(c.cameras));
        BoardCaps board;
        ASSERT_EQ(DalGetCaps(&board, nullptr, nullptr), 0);
        EXPECT_EQ(board.audios, c.audios);
    }
}

TEST_P(DalBoardTest, CapabilitiesAgreeWithTheBoard)
{
    const BoardCase& c = GetParam();
    // The file has to be in place before the first question about the board. Without one the case
    // relies on the fresh sandbox having none.
    if (c.settings) writeFile("/dvr/dalsim.ini", c.settings);
    ASSERT_EQ(dalsim::cameras(), c.cameras);

    BoardCaps board;
    EncoderCaps enc;
    VoutCaps vout;
    // Fills the record with a non-zero pattern, so that a reserved field the layer leaves alone
    // would fail the check for 0 further down.
    std::memset(&vout, 0x7f, sizeof vout);
    ASSERT_EQ(DalGetCaps(&board, &enc, &vout), 0);

    // the byte offsets the recorder reads
    EXPECT_EQ(wordAt(&board, 776), c.cameras);
    EXPECT_NE(std::strstr(reinterpret_cast<const char*>(&board) + 264, "Zorb"), nullptr);
    EXPECT_EQ(board.sensors, c.cameras);
    EXPECT_GE(board.storage, 1);
    EXPECT_LE(board.storage, DAL_MAX_DISKS);
    EXPECT_GE(board.alarms, 1);

    EXPECT_EQ(enc.num_chip * enc.num_cam_per_chip, c.cameras);
    EXPECT_EQ(wordAt(&enc, 944), 480); // NTSC
    EXPECT_GT(wordAt(&enc, 960), 0);
    EXPECT_LE(wordAt(&enc, 960), 18); // the motion section keeps 18 row masks of 32 columns
    EXPECT_GT(wordAt(&enc, 964), 0);
    EXPECT_LE(wordAt(&enc, 964), 32);
    ASSERT_GE(enc.num_rridx, 1);
    ASSERT_LE(enc.num_rridx, 8);
    EXPECT_DOUBLE_EQ(enc.rridx[0].ratio, 1.0);
    EXPECT_EQ(enc.rridx[0].max_fps, enc.rridx[0].max_fps_per_chip * enc.num_chip);
    // the budget covers every camera at the smallest resolution and the top frame rate
    EXPECT_GE(enc.rridx[0].max_fps, c.cameras * enc.fidx2fps[0] * enc.rridx[enc.num_rridx - 1].ratio);
    ASSERT_GE(enc.num_fidx, 1);
    // The rates must fall strictly, which makes index 0 the top rate that the budget check above
    // and ref_fps below use.
    for (int i = 1; i < enc.num_fidx; ++i) EXPECT_LT(enc.fidx2fps[i], enc.fidx2fps[i - 1]);
    EXPECT_EQ(enc.ref_fps, int(enc.fidx2fps[0]));

    ASSERT_GE(vout.res2_count, 1);
    ASSERT_LE(vout.res2_count, 10);
    const int layouts = wordAt(&vout, 784);
    ASSERT_GE(layouts, 1);
    ASSERT_LE(layouts, 25);
    EXPECT_EQ(wordAt(&vout, 788), 1); // full screen first
    // every layout fits the board except the last, which shows all cameras
    for (int i = 0; i < layouts; ++i) {
        const int cells = DalVoutNumCell(vout.layout_codes[i]);
        if (i + 1 < layouts)
            EXPECT_LT(cells, c.cameras);
        else
            EXPECT_GE(cells, c.cameras);
        EXPECT_LE(DalVoutNumBigCell(vout.layout_codes[i]), cells);
    }
    EXPECT_EQ(wordAt(&vout, 888), 1); // alpha
    EXPECT_EQ(vout.reserved3[0], 0);  // the whole record is filled, not only the fields

    // a null record is skipped, the others are filled the same
    EncoderCaps enc2;
    EXPECT_EQ(DalGetCaps(nullptr, &enc2, nullptr), 0);
    // Neither record was initialised here, so comparing all bytes also demands that the layer
    // writes the reserved ones and any padding the same each time.
    EXPECT_EQ(std::memcmp(&enc, &enc2, sizeof enc), 0);
    VoutCaps vout2;
    EXPECT_EQ(DalVoutGetCaps(&vout2), 0);
    EXPECT_EQ(std::memcmp(&vout, &vout2, sizeof vout), 0);
    EXPECT_EQ(DalVoutGetCaps(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, DalBoardTest, testing::ValuesIn(kBoards),
                         [](const testing::TestParamInfo<BoardCase>& i) { return std::string(i.param.name); });

// The layer's own settings file takes numbers and texts only: a "@Variant(...)" value (which QSettings would
// decode, claiming 2^31 list entries) reads as missing, and a size no disk or medium has takes the default.
TEST_F(DalTest, SettingsFileTakesOnlyNumbersAndTextsInRange)
{
    // The doubled backslashes put the escapes into the file as text, so that decoding them is left
    // to the settings reader.
    const QByteArray v = "@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)";
    writeFile("/dvr/dalsim.ini", "cameras=" + v + "\nhistory=" + v + "\ncompose=" + v +
                                     "\n[backup]\nminute=9e18\n[disk0]\ntype=hdd\n" + "temperature=" + v +
                                     "\nsize=9e18\nerrors=" + v + "\n[medium0]\nname=STICK\n" + "capacity=" + v +
                                     "\n[storage]\nmirror=" + v + "\n");
    EXPECT_EQ(dalsim::cameras(), 16);
    // Taking the difference of two sizes removes any fixed part and leaves the cost of one more
    // unit.
    EXPECT_EQ(dalsim::backupSize(2) - dalsim::backupSize(1), 65536); // the default camera-minute
    const dalsim::Disk d = dalsim::disk(0);
    // The valid type is still read although its neighbours are unusable: a bad value falls back by
    // itself and does not spoil its section.
    EXPECT_EQ(d.type, 1);
    EXPECT_EQ(d.temperature, 35);
    EXPECT_EQ(d.size, 0);
    EXPECT_EQ(d.errors, 0);
    const std::vector<dalsim::Medium> media = dalsim::media();
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(media[0].name, "STICK");
    EXPECT_EQ(media[0].capacity, 0);
    uint32_t pixel = 0;
    EXPECT_EQ(DalVoutCompose(&pixel, 1, 1, 4), -1); // no composing asked for
}

TEST_F(DalTest, ChosenBoardWinsOverTheSettingsFile)
{
    writeFile("/dvr/dalsim.ini", "cameras=8\n");
    // 12 is not a board size the layer takes, so the call is refused.
    EXPECT_FALSE(dalsim::setCameras(12));
    EXPECT_TRUE(dalsim::setCameras(20));
    BoardCaps board;
    DalGetCaps(&board, nullptr, nullptr);
    EXPECT_EQ(board.videos, 20);
    // Zero withdraws the choice, and the settings file with its 8 cameras counts again.
    EXPECT_TRUE(dalsim::setCameras(0));
    DalGetCaps(&board, nullptr, nullptr);
    EXPECT_EQ(board.videos, 8);
}

// A test's records stand until cleared: the encoder record as set, the output list with the outputs' sizes; the
// board record and layouts still follow the board size. Records the layer could not answer are refused whole.
TEST_F(DalTest, ChosenCapsAnswerUntilCleared)
{
    dalsim::Caps c = dalsim::caps();
    // The board's own record is kept for comparing after clearCaps.
    const EncoderCaps board = c.encoder;
    EXPECT_EQ(c.outputs.size(), 3u);
    // Two chips with two cameras each make 4, while the board stays at 16. The chosen encoder
    // record is answered as it is and does not change the board record.
    c.encoder.num_chip = 2;
    c.encoder.num_cam_per_chip = 2;
    c.encoder.num_rridx = 1;
    c.encoder.rridx[0] = {960, 480, 240, 120, 1.0};
    c.encoder.num_fidx = 2;
    c.encoder.fidx2fps[0] = 25;
    c.encoder.fidx2fps[1] = 12.5;
    c.encoder.vin_yres[0] = 576;
    c.encoder.md_row = 18;
    c.encoder.md_col = 32;
    c.encoder.num_privacy = 4;
    c.outputs = {{800, 600}, {1920, 1080}, {1024, 768}, {1280, 1024}};
    ASSERT_TRUE(dalsim::setCaps(c));

    BoardCaps b;
    EncoderCaps enc;
    VoutCaps vout;
    DalGetCaps(&b, &enc, &vout);
    EXPECT_EQ(b.videos, 16);
    EXPECT_EQ(std::memcmp(&enc, &c.encoder, sizeof enc), 0);
    ASSERT_EQ(vout.res2_count, 4);
    EXPECT_EQ(vout.res2_w[1], 1920);
    EXPECT_EQ(vout.res2_h[3], 1024);
    EXPECT_GE(vout.layout_count, 1);
    VoutCaps vout2;
    DalVoutGetCaps(&vout2);
    EXPECT_EQ(std::memcmp(&vout, &vout2, sizeof vout), 0);
    // the outputs take their sizes from the list, its new last entry included
    EXPECT_EQ(DalVoutSetVgaRes(0, 3), 0);
    EXPECT_EQ(dalsim::output(0).width, 1280);
    EXPECT_EQ(dalsim::output(0).height, 1024);
    EXPECT_EQ(DalVoutSetVgaRes(0, 1), 0);
    EXPECT_EQ(dalsim::output(0).width, 1920);
    // The list has four entries, so 3 is the last valid index and 4 is refused.
    EXPECT_EQ(DalVoutSetVgaRes(0, 4), -1);

    // refused whole: nothing changes
    for (auto bad : std::vector<std::function<void(dalsim::Caps&)>>{
             [](dalsim::Caps& x) { x.outputs.clear(); },
             [](dalsim::Caps& x) {
                 x.outputs.resize(11, {640, 480});
             },
             [](dalsim::Caps& x) {
                 x.outputs[0] = {0, 480};
             },
             [](dalsim::Caps& x) { x.encoder.num_rridx = 9; },
             [](dalsim::Caps& x) { x.encoder.num_nridx = 0; },
             [](dalsim::Caps& x) { x.encoder.num_fidx = 61; },
             [](dalsim::Caps& x) { x.encoder.num_vin_res = 5; },
         }) {
        // Each change is made to a fresh copy of the accepted record, so its one wrong field is
        // the only possible reason for the refusal.
        dalsim::Caps x = c;
        bad(x);
        EXPECT_FALSE(dalsim::setCaps(x));
    }
    // Four outputs and 576 lines are the values accepted earlier, so none of the refused records
    // got through even in part.
    EXPECT_EQ(dalsim::caps().outputs.size(), 4u);
    EXPECT_EQ(dalsim::caps().encoder.vin_yres[0], 576);

    dalsim::clearCaps();
    DalGetCaps(nullptr, &enc, &vout);
    EXPECT_EQ(std::memcmp(&enc, &board, sizeof enc), 0);
    EXPECT_EQ(vout.res2_count, 3);
    // The output keeps its index when the list goes: index 1 meant 1920 in the chosen list and
    // means 1024 here.
    EXPECT_EQ(dalsim::output(0).width, 1024); // index 1 of the board's list again
    ASSERT_TRUE(dalsim::setCaps(c));
    // A reset drops chosen records as clearCaps does, which brings back the board's three outputs.
    dalsim::reset();
    EXPECT_EQ(dalsim::caps().outputs.size(), 3u);
}

TEST_F(DalTest, DriverAndZoneListsResolveTheirNames)
{
    PtzCaps ptz;
    DalPtzGetCaps(&ptz);
    ASSERT_GE(ptz.count, 2);
    EXPECT_LE(ptz.count, DAL_MAX_PTZ_DRIVERS);
    // The driver's number is its place in the list, so the name at index 1 must resolve to 1.
    EXPECT_EQ(DalPtzFindDriver(ptz.drivers[1].name), 1);
    EXPECT_LT(DalPtzFindDriver("NO-SUCH-DRIVER"), 0);

    TzCaps tz;
    DalSysGetCaps(&tz);
    ASSERT_GE(tz.count, 1);
    EXPECT_LE(tz.count, DAL_MAX_TIMEZONES);
    bool seoul = false;
    for (int i = 0; i < tz.count; ++i)
        seoul = seoul || std::strcmp(DalSysTzName(tz.zones[i].name), "GMT+09:00 Seoul") == 0;
    EXPECT_TRUE(seoul);
    // An unknown number gives empty text and not a null pointer, at both ends of the range.
    EXPECT_STREQ(DalSysTzName(0), "");
    EXPECT_STREQ(DalSysTzName(10000), "");
}

} // namespace

TEST_F(DalTest, OutputsAudioAndTextInputKeepWhatTheRecorderSet)
{
    // The first argument selects outputs by bit and the second gives their new state. Output 2
    // goes on and later off, output 0 goes on and stays, which leaves the mask at 1.
    DalIoRunAlarm(1 << 2, 1 << 2);
    DalIoRunAlarm(1 << 2, 1 << 2); // already on: not counted again
    DalIoRunAlarm(1 << 0, 1 << 0);
    DalIoRunAlarm(1 << 2, 0);
    DalIoRunBuzzer(1);
    DalIoSetBuzzer(1);
    DalIoSetRmc(7, 128);
    dalsim::IoOutputs out = dalsim::ioOutputs();
    EXPECT_EQ(out.alarms, 1u);
    // Counts changes from off to on: one for output 2, whose repeat is left out, and one for
    // output 0.
    EXPECT_EQ(out.alarmCalls, 2);
    EXPECT_TRUE(out.buzzer);
    EXPECT_EQ(out.buzzerCalls, 1);
    EXPECT_EQ(out.keyBuzzer, 1);
    EXPECT_EQ(out.rmcId, 7);
    // -1 has all bits set, so this switches off all outputs in one call.
    DalIoRunAlarm(-1, 0);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);

    DalIoSetSensor(3, 1, 0);
    EXPECT_EQ(dalsim::sensorOn(3), 1);
    EXPECT_EQ(dalsim::sensorNormallyOpen(3), 0);
    // -1 stands for a sensor that was never set up, as opposed to the 0 and 1 of one that was.
    EXPECT_EQ(dalsim::sensorOn(4), -1);
    EXPECT_EQ(DalIoSetSensor(40, 1, 1), -1);

    int32_t links[DAL_MAX_CAMERAS];
    // The values run backwards, so slot 0 holds 31 and differs from the 0 written into the
    // caller's array after the call.
    for (int i = 0; i < DAL_MAX_CAMERAS; ++i) links[i] = 31 - i;
    DalAinLink(links);
    links[0] = 0; // the layer keeps its own copy
    EXPECT_EQ(dalsim::audioLinks().at(0), 31);
    // -2 means that nothing has been chosen yet. It must differ from -1, which the recorder can
    // set itself, as the next call does.
    EXPECT_EQ(dalsim::audioOut(), -2);
    DalAoutSet(-1);
    EXPECT_EQ(dalsim::audioOut(), -1);

    PosCfg cfg{};
    cfg.inputs[1].channel = 4;
    std::strcpy(cfg.inputs[1].start, "BEGIN");
    DalPosSet(&cfg);
    EXPECT_EQ(dalsim::posSetup().inputs[1].channel, 4);
    EXPECT_STREQ(dalsim::posSetup().inputs[1].start, "BEGIN");
    PosInfo ports{};
    ports.usb[2] = 1;
    // Sets what the next DalPosScan finds, since the simulated device takes its ports from the
    // test.
    dalsim::setPosPorts(ports);
    PosInfo got{};
    DalPosScan(&got);
    EXPECT_EQ(got.usb[2], 1);

    dalsim::reset();
    EXPECT_EQ(dalsim::ioOutputs().alarmCalls, 0);
    EXPECT_TRUE(dalsim::audioLinks().empty());
}

// Uses the named input helpers in place of the raw fire calls and checks which callback type and
// argument order each one turns into. The shuttle, for example, arrives as "io 3 0 -3", with its
// value in the second place.
TEST_F(DalTest, InputEventsArriveOnTheirFamilysThread)
{
    registerAll();
    DalInit();
    DalStart();
    EXPECT_TRUE(dalsim::pressKey(1, 0x4B52454E));
    EXPECT_TRUE(dalsim::pressRemoteKey(2, 0x4B524642));
    EXPECT_TRUE(dalsim::shuttle(-3));
    EXPECT_TRUE(dalsim::sensor(2, 1));
    EXPECT_TRUE(dalsim::videoLoss(5, 1));
    MotionTrace trace{};
    trace.rows[0] = 9;
    EXPECT_TRUE(dalsim::motionTrace(1, trace));
    EXPECT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 3, 1, "TOTAL"));
    EXPECT_TRUE(dalsim::encoderNotice(CBT_ENC_REC_STATE, 4, 2));
    DalStop();
    EXPECT_FALSE(dalsim::pressKey(1, 0x4B52454E));

    const std::vector<std::string> expected = {"io 1 1 1263682894", "io 4 2 1263683138", "io 3 0 -3",
                                               "io 5 2 1",          "vin 1 5 1 -",       "vin 3 1 0 9",
                                               "pos 1 3 1 TOTAL",   "encnotify 1 4 2 "};
    std::lock_guard<std::mutex> lock(m_seen.mutex);
    EXPECT_EQ(m_seen.calls, expected);
    // One thread each for I/O, video input, text input and the encoder. The four I/O events share
    // theirs, and a tick that came in between would not add another.
    EXPECT_EQ(m_seen.threads.size(), 4u);
}
