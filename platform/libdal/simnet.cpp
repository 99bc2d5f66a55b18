// The simulated network side of the device layer: accounts, streams, the address and clients, the network services
// with their test answers, the device clock and the remote-setup upload folder.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simnetsvc.h"

#include "root/dvrpath.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// This is a path on the device. DalNetUploadDir returns it as it stands, while code that touches
// the disk first maps it through dvrPath, as uploadDir does below.
const char kUploadDir[] = "/tmp/rsupload";

using dal::core;

struct Answer {
    bool ok = true;
    int delayMs = 50;
};

struct NetSim {
    // Indexed by int(dalsim::Service), so a new service with a value above 3 needs a larger array.
    // A fresh entry means success after 50 ms.
    Answer answers[4];
    DdnsResult ddns{};
    UpnpResult upnp{};
    int64_t ntpOffset = 0;
    bool clockSet = false;
    int64_t clockValue = 0;  // while clockSet
    int64_t clockOffset = 0; // else: seconds ahead of the host
    int clientCount = 0;
    std::vector<NetClient> clients;
    dalsim::UserSlot users[8];
};

// This mutex is not recursive and deviceNow takes it, so code that needs the device time together
// with g_net reads the time first and locks afterwards.
std::mutex g_netLock; // guards g_net
NetSim g_net;

int64_t hostNow()
{
    return int64_t(std::time(nullptr));
}

int64_t deviceNow()
{
    std::lock_guard<std::mutex> lock(g_netLock);
    // With clockSet the clock stands still at clockValue until someone sets it again. Otherwise it
    // runs with the host: an offset of 600 reads 1610 when the host reads 1010.
    return g_net.clockSet ? g_net.clockValue : hostNow() + g_net.clockOffset;
}

// Breaks the time down as UTC and copies six int32 values from the pointer on. Callers pass the
// address of a year field, so month, day, hour, minute and second must follow it directly in that
// order. A time of 0 gives 1970, 1, 1, 0, 0, 0.
void stampResult(int64_t when, int32_t* ymdhms)
{
    const time_t t = time_t(when);
    struct tm tm {
    };
    gmtime_r(&t, &tm);
    const int32_t v[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    std::memcpy(ymdhms, v, sizeof v);
}

// Test answers, each delivered on the layer's event thread once its time has come.
class AnswerQueue
{
public:
    ~AnswerQueue() { stop(); }

    void post(int delayMs, std::function<void()> job)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_thread.joinable()) {
            // The thread starts with the first answer and again with the first one after a stop.
            // That stop left m_quit set, and a new loop would end at once without this reset.
            m_quit = false;
            m_thread = std::thread([this] { loop(); });
        }
        m_due.emplace(Clock::now() + std::chrono::milliseconds(delayMs), std::move(job));
        // The new entry may be due before the one the loop is sleeping for, so the loop is woken
        // to look at the first entry again. Entries with the same due time keep the order they
        // were posted in.
        m_wake.notify_all();
    }

    void waitIdle()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // An empty map is not enough: the loop takes an entry out before delivering it, and m_busy
        // covers that time. If no answer was ever posted, this returns at once.
        m_idle.wait(lock, [this] { return m_due.empty() && !m_busy; });
    }

    // Drops what is not yet due and waits for an answer in delivery.
    void clear()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_due.clear();
        m_idle.wait(lock, [this] { return !m_busy; });
    }

    void stop()
    {
        // The thread is moved out under the lock but joined after it is released, because the loop
        // needs m_lock to see m_quit and return. A second stop finds no joinable thread and does
        // nothing more.
        std::thread t;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_quit = true;
            m_due.clear();
            m_wake.notify_all();
            t = std::move(m_thread);
        }
        if (t.joinable()) t.join();
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_quit) {
            if (m_due.empty()) {
                m_idle.notify_all();
                m_wake.wait(lock);
                continue;
            }
            const auto first = m_due.begin();
            // a copy: the entry may be dropped while this waits
            const Clock::time_point when = first->first;
            if (Clock::now() < when) {
                m_wake.wait_until(lock, when);
                continue;
            }
            std::function<void()> job = std::move(first->second);
            m_due.erase(first);
            // Set before the lock is released, so waitIdle and clear cannot take the queue for
            // idle while the job runs. The job runs unlocked, which lets other threads post or
            // clear meanwhile.
            m_busy = true;
            lock.unlock();
            core().runOnEventThread(job); // refused after DalStop: the answer is dropped
            lock.lock();
            m_busy = false;
            if (m_due.empty()) m_idle.notify_all();
        }
        m_idle.notify_all();
    }

    std::mutex m_lock; // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::multimap<Clock::time_point, std::function<void()>> m_due;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};

AnswerQueue& answers()
{
    static AnswerQueue queue;
    return queue;
}

// Calls the network-service callback as registered when the answer is delivered.
void neseCall(int type, const void* info, const char* state)
{
    const dal::Callbacks cb = core().callbacks();
    if (cb.nese.fn) cb.nese.fn(cb.nese.ctx, type, info, state);
}

// Copies the setting when the test is requested, so a later setServiceAnswer does not change an
// answer that is already queued.
Answer answerOf(dalsim::Service s)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    return g_net.answers[int(s)];
}

} // namespace

namespace dal
{

int64_t deviceNowMs()
{
    const int64_t host =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::lock_guard<std::mutex> lock(g_netLock);
    // Same rule as deviceNow, in milliseconds. A running clock keeps the host's fraction of a
    // second, while a set clock yields whole seconds: a clockValue of 1000 gives 1000000.
    return g_net.clockSet ? g_net.clockValue * 1000 : host + g_net.clockOffset * 1000;
}

void resetNet()
{
    // The queue is emptied first, since a late DDNS or UPnP answer would write its result into the
    // fresh state. It must happen before g_netLock is taken: clear waits for an answer in
    // delivery, and that answer may need the same lock.
    answers().clear();
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net = NetSim();
}

} // namespace dal

extern "C" {

int DalLogin(const char* id)
{
    return dal::recorded(__func__, id);
}

int DalSetUserInfo(int slot, const char* id, const char* pw, int rights, uint32_t local_mask, uint32_t net_mask)
{
    // the journal never holds a password
    core().record("DalSetUserInfo",
                  dal::args(slot, id, pw && *pw ? "***" : pw, rights, unsigned(local_mask), unsigned(net_mask)));
    if (slot < 0 || slot >= 8) return -1;
    std::lock_guard<std::mutex> lock(g_netLock);
    // Null texts are stored as empty ones. A slot with an empty id cannot be used for a network
    // log-in, because the service skips the lookup when the user name is empty.
    g_net.users[slot] = {id ? id : "", pw ? pw : "", rights, local_mask, net_mask};
    return 0;
}

int DalEncnSetCfg(const EncnCamCfg* cams)
{
    core().record("DalEncnSetCfg", dal::args(static_cast<const void*>(cams)));
    dal::netSetStreams(cams);
    return cams ? 0 : -1;
}

int DalEncnGetBwKbps(const EncnCamCfg* cams)
{
    core().record("DalEncnGetBwKbps", dal::args(static_cast<const void*>(cams)));
    if (!cams) return 0;
    // a full-size stream of the best quality at the first frame rate costs 2048 kbit/s
    int kbps = 0;
    for (int i = 0; i < DAL_MAX_CAMERAS; ++i) {
        const EncnCamCfg& c = cams[i];
        if (!c.on) continue;
        const int res = c.res == 0 ? 4 : 1;
        const int q = c.quality >= 1 && c.quality <= 3 ? c.quality : 1;
        const int step = c.fidx >= 0 && c.fidx < 6 ? c.fidx : 0;
        // The shift binds weaker than the product, so it halves the finished rate once per
        // frame-rate step. Resolution 0, quality 3, step 0 gives 512 * 4 * 3 / 3 = 2048; another
        // resolution with quality 2 and step 1 gives 341 >> 1 = 170. Values out of range count as
        // quality 1 and step 0.
        kbps += 512 * res * q / 3 >> step;
    }
    return kbps;
}

int DalNetSetPort(int watch, int search, int setup, int web)
{
    // Of the four ports the network service uses the watch port alone, and it takes it up at its
    // next start; a running service stays on its port. The other three are just recorded.
    dal::netSetPort(watch);
    return dal::recorded(__func__, watch, search, setup, web);
}

int DalNetGetClientInfo(NetClientList* list)
{
    core().record("DalNetGetClientInfo", dal::args(static_cast<const void*>(list)));
    if (!list) return -1;
    std::memset(list, 0, sizeof *list);
    std::lock_guard<std::mutex> lock(g_netLock);
    // The count comes from setClients separately from the entries, so it may differ from their
    // number. The service's connections are appended at this count by netAddClients, which takes
    // the client table's lock while g_netLock is held; code holding that lock must therefore not
    // take g_netLock.
    list->count = g_net.clientCount;
    for (size_t k = 0; k < g_net.clients.size() && k < DAL_MAX_CLIENTS; ++k) {
        list->clients[k] = g_net.clients[k];
        const int kind = g_net.clients[k].kind;
        if (kind >= 1 && kind <= 3) ++list->counts[kind - 1];
    }
    dal::netAddClients(list);
    return 0;
}

const char* DalNetUploadDir(void)
{
    return kUploadDir;
}

int DalNeseTestEmail(const EmailCfg* cfg)
{
    core().record("DalNeseTestEmail", dal::args(static_cast<const void*>(cfg)));
    if (!cfg || !cfg->server[0]) return -1;
    const Answer a = answerOf(dalsim::Service::Email);
    answers().post(a.delayMs, [a] { neseCall(a.ok ? CBT_NESE_EMAIL_OK : CBT_NESE_EMAIL_FAIL, nullptr, nullptr); });
    return 0;
}

int DalNeseTestDdns(const DdnsCfg* cfg)
{
    core().record("DalNeseTestDdns", dal::args(static_cast<const void*>(cfg)));
    if (!cfg) return -1;
    const Answer a = answerOf(dalsim::Service::Ddns);
    answers().post(a.delayMs, [a] {
        {
            // Read before the lock below, which deviceNow takes as well. The inner block ends
            // before neseCall, so the callback can fetch the result with DalNeseGetDdnsResult
            // without blocking on g_netLock.
            const int64_t now = deviceNow();
            std::lock_guard<std::mutex> lock(g_netLock);
            g_net.ddns.result = a.ok ? 0 : -1;
            stampResult(now, &g_net.ddns.year);
        }
        neseCall(a.ok ? CBT_NESE_DDNS_OK : CBT_NESE_DDNS_FAIL, nullptr, nullptr);
    });
    return 0;
}

int DalNeseGetDdnsResult(DdnsResult* res)
{
    core().record("DalNeseGetDdnsResult", dal::args(static_cast<const void*>(res)));
    if (!res) return -1;
    std::lock_guard<std::mutex> lock(g_netLock);
    *res = g_net.ddns;
    return 0;
}

int DalNeseSetUpnp(const UpnpPorts* ports)
{
    core().record("DalNeseSetUpnp", dal::args(static_cast<const void*>(ports)));
    return ports ? 0 : -1;
}

int DalNeseTestUpnp(const UpnpPorts* ports)
{
    core().record("DalNeseTestUpnp", dal::args(static_cast<const void*>(ports)));
    if (!ports) return -1;
    const Answer a = answerOf(dalsim::Service::Upnp);
    // Copied because the answer is built after this call has returned, when the caller's structure
    // may be gone.
    const UpnpPorts p = *ports;
    answers().post(a.delayMs, [a, p] {
        {
            const int64_t now = deviceNow();
            std::lock_guard<std::mutex> lock(g_netLock);
            UpnpResult& r = g_net.upnp;
            r.result = a.ok ? 0 : -1;
            const int32_t port[4] = {p.watch, p.search, p.setup, p.web};
            for (int i = 0; i < 4; ++i) {
                r.port[i] = port[i];
                // A port of 0 is reported as not mapped even when the test as a whole succeeds.
                r.ok[i] = a.ok && port[i] != 0;
            }
            stampResult(now, &r.year);
            std::snprintf(r.address, sizeof r.address, "%s", "203.0.113.10");
        }
        neseCall(a.ok ? CBT_NESE_UPNP_OK : CBT_NESE_UPNP_FAIL, nullptr, nullptr);
    });
    return 0;
}

int DalNeseGetUpnpResult(UpnpResult* res)
{
    core().record("DalNeseGetUpnpResult", dal::args(static_cast<const void*>(res)));
    if (!res) return -1;
    std::lock_guard<std::mutex> lock(g_netLock);
    *res = g_net.upnp;
    return 0;
}

int DalNeseTestNtp(const char* server)
{
    core().record("DalNeseTestNtp", dal::args(server));
    const Answer a = answerOf(dalsim::Service::Ntp);
    // Decided now, so the queued answer does not hold the caller's pointer. A null or empty server
    // still returns 0 and is reported later as a failed test, unlike the missing server of
    // DalNeseTestEmail, which returns -1 with no callback.
    const bool ok = a.ok && server && *server;
    answers().post(a.delayMs, [ok] {
        if (!ok) return neseCall(CBT_NESE_NTP_FAIL, nullptr, nullptr);
        int64_t offset;
        {
            std::lock_guard<std::mutex> lock(g_netLock);
            offset = g_net.ntpOffset;
        }
        const int32_t serverTime = int32_t(deviceNow() + offset);
        neseCall(CBT_NESE_NTP_OK, &serverTime, nullptr);
    });
    return 0;
}

int DalSysSetTime(int64_t seconds)
{
    core().record("DalSysSetTime", dal::args(static_cast<long long>(seconds)));
    std::lock_guard<std::mutex> lock(g_netLock);
    // A clock frozen by setClock stays frozen at the new value. A running one gets a new distance
    // to the host: setting 1600 while the host reads 1000 stores 600.
    if (g_net.clockSet)
        g_net.clockValue = seconds;
    else
        g_net.clockOffset = seconds - hostNow();
    return 0;
}

int64_t DalSysGetTime(void)
{
    return deviceNow();
}

} // extern "C"

namespace dalsim
{

void setServiceAnswer(Service service, bool ok, int delayMs)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.answers[int(service)] = {ok, delayMs < 0 ? 0 : delayMs};
}

void waitServiceAnswers()
{
    answers().waitIdle();
}

void setDdnsResult(const DdnsResult& result)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.ddns = result;
}

void setUpnpResult(const UpnpResult& result)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.upnp = result;
}

void setNtpOffset(int64_t seconds)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.ntpOffset = seconds;
}

void setClock(int64_t seconds)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.clockSet = true;
    g_net.clockValue = seconds;
}

int64_t clock()
{
    return deviceNow();
}

bool changeAddress(const NetAddr& addr)
{
    // The new address is stored before the callback is fired, so a receiver that reads the address
    // back gets the new one.
    core().withDevice([&](dal::DeviceState& s) { s.setAddress(addr); });
    return fireNet(CBT_NET_SET, nullptr, nullptr, 0);
}

NetAddr address()
{
    return core().withDevice([](const dal::DeviceState& s) { return s.addr; });
}

bool setCable(bool connected)
{
    return fireNet(CBT_NET_LINK, nullptr, nullptr, connected ? 1 : 0);
}

void setClients(int count, const std::vector<NetClient>& clients)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    g_net.clientCount = count;
    g_net.clients = clients;
}

UserSlot user(int slot)
{
    std::lock_guard<std::mutex> lock(g_netLock);
    return slot >= 0 && slot < 8 ? g_net.users[slot] : UserSlot();
}

std::string masterPassword()
{
    return DAL_SIM_MASTER_PWD;
}

std::string uploadDir()
{
    const QString dir = dvrPath(QString::fromLatin1(kUploadDir));
    QDir().mkpath(dir);
    return dir.toStdString();
}

bool fireRemoteSetup(int command, const std::vector<uint8_t>& payload, NetReply* reply, long length)
{
    // The packet starts with eight bytes: two zeros, the command and the length, both high byte
    // first. Command 0x600 with three payload bytes starts 00 00 06 00 00 00 00 03. A length of 0
    // or more replaces the real payload size in the header, which lets a caller send a packet
    // whose length field does not match.
    std::vector<uint8_t> packet(8 + payload.size());
    const uint32_t len = length >= 0 ? uint32_t(length) : uint32_t(payload.size());
    packet[2] = uint8_t(command >> 8);
    packet[3] = uint8_t(command);
    for (int i = 0; i < 4; ++i) packet[4 + i] = uint8_t(len >> (24 - 8 * i));
    if (!payload.empty()) std::memcpy(packet.data() + 8, payload.data(), payload.size());
    if (reply) std::memset(reply, 0, sizeof *reply);
    return fireNet(CBT_NET_PACKET, packet.data(), reply, int(packet.size()));
}

} // namespace dalsim
