// Vessk.so: the 23 entry points over two handle kinds. A backup handle runs one session of the wire's backup
// service on a thread of its own (connect, log in, read the day list, estimate, stream a range into the backup
// file); a setup handle forwards to the setup pages.
#include "maker/vessk.h"

#include "skelvra/widgetwindow.h"
#include "vessk/setuppages.h"
#include "wire/backup.h"
#include "wire/client.h"
#include "wire/codec.h"
#include "wire/messages.h"
#include "wire/timefmt.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// C linkage keeps the names unmangled so that dlsym finds them, and default visibility exports
// them even when the library is built with hidden symbols.
#define VESSK_EXPORT extern "C" __attribute__((visibility("default")))

// What both handle kinds share: the callback with its lock, and the two constants that handle(),
// backup() and setup() check before an entry point uses a pointer. Entry points common to both
// kinds go through the virtual methods.
struct VesskHandle {
    enum Kind { Backup = 1, Setup = 2 };
    explicit VesskHandle(Kind k) : kind(k) {}
    virtual ~VesskHandle() = default;

    virtual int setLogin(const vessk::Login& login) = 0;
    virtual bool connected() const = 0;
    virtual int reason(std::string& text) const = 0;

    // Callback and context change together under the lock, so notify() never pairs a new function
    // with an old context.
    void setCallback(VesskCallback cb, void* context)
    {
        std::lock_guard<std::mutex> l(cbLock);
        callback = cb;
        callbackContext = context;
    }
    // from the handle's own thread; the callback runs without any lock of ours
    void notify(int type, int value)
    {
        VesskCallback cb;
        void* ctx;
        {
            // The pair is copied here and called after the lock is released. A callback may
            // therefore call vessk_set_cb itself, which would deadlock on this non-recursive mutex
            // otherwise.
            std::lock_guard<std::mutex> l(cbLock);
            if (muted) return;
            cb = callback;
            ctx = callbackContext;
        }
        if (cb) cb(ctx, type, value);
    }
    // Stops notifications that have not yet copied the callback. One already past that point still
    // runs, so a destructor must also wait for the notifying thread.
    void mute()
    {
        std::lock_guard<std::mutex> l(cbLock);
        muted = true;
    }

    static constexpr uint32_t kMagic = 0x5653534b;
    const uint32_t magic = kMagic;
    const Kind kind;

private:
    mutable std::mutex cbLock; // guards the callback, its context and muted
    VesskCallback callback = nullptr;
    void* callbackContext = nullptr;
    bool muted = false;
};

namespace
{

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// Cuts the text to fit and always ends it with a zero when there is room for one: "backup" into a
// buffer of 4 gives "bac" and returns 3. A null buffer or a size of 0 or less writes nothing.
int copyText(const std::string& s, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const size_t n = std::min(s.size(), size_t(size - 1));
    std::memcpy(buffer, s.data(), n);
    buffer[n] = 0;
    return int(n);
}

// Lowest byte first whatever the host's byte order, so the file format is fixed: 0x01020304 is
// stored as 04 03 02 01.
void putU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void putU64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Goes on after a partial write and retries one interrupted by a signal. A write of 0 bytes counts
// as failure, since looping on it might never end.
bool writeAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// ---- backup ----

class BackupHandle final : public VesskHandle
{
public:
    BackupHandle() : VesskHandle(Backup) {}
    // The order matters: muting first keeps teardown from calling back, and stopSession() then
    // joins the thread, so closeFile() can run without m_lock. Because of the join, a handle must
    // not be deleted from inside its own callback.
    ~BackupHandle() override
    {
        mute();
        stopSession();
        closeFile(false);
    }

    // Refused while a session runs, allowed again once it has ended. An empty password passes. The
    // port check is what lets run() narrow the port to 16 bits without loss.
    int setLogin(const vessk::Login& login) override
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (login.address.empty() || login.port <= 0 || login.port > 65535 || login.user.empty())
            return failLocked(VESSK_E_ARGUMENT, "The address, port or user is missing.");
        if (m_thread.joinable() && !m_ended) return failLocked(VESSK_E_STATE, "Already connected.");
        m_login = login;
        m_hasLogin = true;
        return 0;
    }

    bool connected() const override { return m_connected.load(); }

    int reason(std::string& t) const override
    {
        std::lock_guard<std::mutex> l(m_lock);
        t = m_reason;
        return m_reasonCode;
    }

    // Returns 0 as soon as the thread is started; whether the recorder was reached and accepted
    // the login comes later as VESSK_NOTIFY_CONNECTED.
    int connect()
    {
        {
            std::lock_guard<std::mutex> l(m_lock);
            if (!m_hasLogin) return failLocked(VESSK_E_STATE, "No login was given.");
            if (m_thread.joinable() && !m_ended) return failLocked(VESSK_E_STATE, "Already connected.");
        }
        // Called without m_lock, because disconnect() takes it and the ending thread may need it.
        // The join is required: assigning to a std::thread that is still joinable terminates the
        // process. It also sets m_disconnectAsked, which is why the flags are reset after it.
        stopSession(); // an ended session's thread
        std::lock_guard<std::mutex> l(m_lock);
        m_client = std::make_shared<wire::Client>();
        m_ended = false;
        m_disconnectAsked = false;
        m_socketReady = false;
        m_days.clear();
        // The thread gets its own copies of the login and the client, so it needs no lock to use
        // them.
        m_thread = std::thread([this, login = m_login, client = m_client] { run(login, client); });
        return 0;
    }

    // Asks the session to end and does not wait for it. While the socket is still connecting, the
    // flag alone is left for run() to find. Once it is ready, the shared pointer keeps the client
    // alive while it is used outside the lock.
    void disconnect()
    {
        std::shared_ptr<wire::Client> client;
        {
            std::lock_guard<std::mutex> l(m_lock);
            m_disconnectAsked = true;
            if (m_socketReady) client = m_client;
        }
        if (client) {
            client->send(wire::Type::Bye, {});
            client->shutdown();
        }
    }

    int getTime(int index, VesskDay* out) const
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (!out || index < 0 || size_t(index) >= m_days.size()) return VESSK_E_ARGUMENT;
        *out = m_days[size_t(index)];
        return 0;
    }

    int setCam(uint32_t mask)
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_cams = mask;
        return 0;
    }

    // The day is looked up now and kept as milliseconds, so a later day list does not move a bound
    // already set. Seconds run from 0 to 86399. That the end lies after the start is checked only
    // when a job begins, so the two can be set in either order.
    int setBound(bool from, int dayIndex, int secs)
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (dayIndex < 0 || size_t(dayIndex) >= m_days.size())
            return failLocked(VESSK_E_ARGUMENT, "That day is not in the recorded day list.");
        if (secs < 0 || secs >= 86400) return failLocked(VESSK_E_ARGUMENT, "The time of day is out of range.");
        (from ? m_from : m_to) = bound(m_days[size_t(dayIndex)], secs);
        return 0;
    }

    int setName(const char* path)
    {
        std::lock_guard<std::mutex> l(m_lock);
        const std::string p = text(path);
        if (p.empty() || p.size() >= 4096) return failLocked(VESSK_E_ARGUMENT, "The file name is missing.");
        // The name must hold still during a job, because closeFile() renames the part file to it
        // at the end.
        if (m_job != Job::None) return failLocked(VESSK_E_STATE, "A job is running.");
        m_name = p;
        return 0;
    }

    // With no name set, the buffer gets an empty text and the result is VESSK_E_STATE.
    int getName(char* buffer, int size) const
    {
        std::lock_guard<std::mutex> l(m_lock);
        copyText(m_name, buffer, size);
        return m_name.empty() ? VESSK_E_STATE : 0;
    }

    double estimated() const
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_estimated;
    }

    int estimate()
    {
        std::lock_guard<std::mutex> l(m_lock);
        const int rc = checkJobLocked();
        if (rc) return rc;
        m_job = Job::Estimating;
        // Until the answer arrives, estimated() reports 0 and not the result of an earlier range.
        m_estimated = 0;
        m_jobSeq = sendRangeLocked("BackupEstimate");
        return 0;
    }

    // The file is created and its head written before anything is sent, so a bad path fails here,
    // at once, with no job begun. The recorder is first asked for the number of pictures; answer()
    // requests the pictures themselves once that number is known.
    int start()
    {
        std::lock_guard<std::mutex> l(m_lock);
        int rc = checkJobLocked();
        if (rc) return rc;
        if (m_name.empty()) return failLocked(VESSK_E_STATE, "No file name was given.");
        // a new file only: an existing one is never overwritten; it is written under a name of its own and
        // takes its name when it is whole
        struct stat st;
        // lstat looks at the name itself, so even a symbolic link that points nowhere counts as
        // taken. It succeeded and left no error, hence the fixed EEXIST in the text.
        if (::lstat(m_name.c_str(), &st) == 0)
            return failLocked(VESSK_E_FILE, "The backup file could not be created: " + m_name + " (" +
                                                std::strerror(EEXIST) + ")");
        m_part = m_name + ".part";
        m_fd = openPart(m_part);
        if (m_fd < 0)
            return failLocked(VESSK_E_FILE,
                              "The backup file could not be created: " + m_part + " (" + std::strerror(errno) + ")");
        m_frames = 0;
        // The count is not known yet, so a marker stands in its place until closeFile() writes the
        // real one.
        if (!writeHead(vessk::kCountOpen)) {
            closeFile(false);
            return failLocked(VESSK_E_FILE, "The backup file could not be written.");
        }
        m_job = Job::Sizing;
        m_jobSeq = sendRangeLocked("BackupEstimate");
        return 0;
    }

    // Only asks for the end: the file is completed when the recorder answers. As m_jobSeq moves to
    // this request, answers to the earlier one no longer match, and chunk() drops pictures still
    // on their way. A stop during Sizing completes a file with 0 frames.
    int stop()
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (m_job != Job::Sizing && m_job != Job::Streaming) return failLocked(VESSK_E_STATE, "No backup is running.");
        m_job = Job::Stopping;
        wire::Request r{++m_seq, "BackupStop", false, {}};
        m_jobSeq = r.seq;
        if (m_client) m_client->send(wire::Type::Request, wire::encode(r));
        return 0;
    }

private:
    // A backup goes from Sizing to Streaming and back to None, or through Stopping from either.
    // Estimating stands alone. One job at a time: a new one needs None.
    enum class Job { None, Estimating, Sizing, Streaming, Stopping };

    // Needs m_lock held. Successful calls do not clear what is stored, so reason() tells of the
    // latest failure and not of the latest call.
    int failLocked(int code, const std::string& why)
    {
        m_reasonCode = code;
        m_reason = why;
        return code;
    }
    int fail(int code, const std::string& why)
    {
        std::lock_guard<std::mutex> l(m_lock);
        return failLocked(code, why);
    }

    static int64_t bound(const VesskDay& d, int secs)
    {
        // The LL suffix makes the product 64-bit: 25 days are already 2,160,000,000 ms, more than
        // an int holds. 10:15:00 adds 36900 * 1000 = 36,900,000.
        return wire::daysFromCivil(d.year, d.month, d.day) * 86400000LL + int64_t(secs) * 1000;
    }

    // The conditions estimate() and start() share; m_lock must be held. A bound never set is -1
    // and is reported as an empty range, as are equal bounds.
    int checkJobLocked()
    {
        if (!m_connected) return failLocked(VESSK_E_STATE, "Not connected.");
        if (m_job != Job::None) return failLocked(VESSK_E_STATE, "A job is running.");
        if (!m_cams) return failLocked(VESSK_E_ARGUMENT, "No camera is chosen.");
        if (m_from < 0 || m_to < 0 || m_to <= m_from) return failLocked(VESSK_E_ARGUMENT, "The range is empty.");
        return 0;
    }

    // Returns the sequence number of the request, which the caller keeps in m_jobSeq to recognize
    // the answer and the chunks that belong to it.
    uint32_t sendRangeLocked(const char* name)
    {
        std::ostringstream xml;
        xml << "<Backup from=\"" << wire::timeText(wire::wallFromMs(m_from)) << "\" to=\""
            << wire::timeText(wire::wallFromMs(m_to)) << "\" cameras=\"" << m_cams << "\"/>";
        wire::Request r{++m_seq, name, true, xml.str()};
        if (m_client) m_client->send(wire::Type::Request, wire::encode(r));
        return r.seq;
    }

    // Seeks to the start and leaves the position right after the head. It therefore fits only
    // before the first frame or after the last one; in between, the next frame would overwrite the
    // first. Bytes not set below stay zero.
    bool writeHead(uint32_t count)
    {
        uint8_t h[vessk::kFileHeadSize] = {};
        std::memcpy(h, vessk::kFileMagic, 8);
        putU32(h + 8, vessk::kFileVersion);
        putU32(h + 12, m_cams);
        putU64(h + 16, wire::fileTimeFromWallMs(m_from));
        putU64(h + 24, wire::fileTimeFromWallMs(m_to));
        putU32(h + 32, count);
        return ::lseek(m_fd, 0, SEEK_SET) == 0 && writeAll(m_fd, h, sizeof h);
    }

    // A part file of ours: one left by a download that was cut short is replaced, nothing else is followed.
    static int openPart(const std::string& path)
    {
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
        int fd = ::open(path.c_str(), flags, 0644);
        // O_EXCL refuses any existing name, links included, and unlink removes a link and not its
        // target. There is one retry only: if the name is taken again in between, the open fails
        // and errno tells the caller why.
        if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
        return fd;
    }

    // Ends the file. Finished: its count written and on the disk, then its own name given, never over another
    // file; false when that fails. Otherwise (and on failure) the part is removed.
    bool closeFile(bool finished)
    {
        if (m_fd < 0) return false;
        // The data is flushed before the rename below, so that the final name does not appear
        // ahead of the contents. close() comes first in the next expression so that it runs even
        // when an earlier step failed.
        bool ok = finished && writeHead(m_frames) && ::fsync(m_fd) == 0;
        ok = ::close(m_fd) == 0 && ok;
        // Marks the file as closed, so a second call does nothing and returns false.
        m_fd = -1;
        if (ok) {
            ok = ::renameat2(AT_FDCWD, m_part.c_str(), AT_FDCWD, m_name.c_str(), RENAME_NOREPLACE) == 0;
            // a file system without the flag: the name was free when the job started, and is looked at again
            struct stat st;
            if (!ok && (errno == EINVAL || errno == ENOSYS) && ::lstat(m_name.c_str(), &st) != 0)
                ok = ::rename(m_part.c_str(), m_name.c_str()) == 0;
        }
        if (!ok) ::unlink(m_part.c_str());
        return ok;
    }

    // A finished job's end: the frames written, or the file's failure.
    int finishFile()
    {
        // Needs m_lock held, as the failure is recorded with failLocked().
        if (closeFile(true)) return int(m_frames);
        return failLocked(VESSK_E_FILE, "The backup file could not be completed: " + m_name);
    }

    // Must be called without m_lock: disconnect() takes it, and so does the thread on its way out.
    void stopSession()
    {
        disconnect();
        if (m_thread.joinable()) m_thread.join();
    }

    // ---- the session's thread ----

    void run(vessk::Login login, std::shared_ptr<wire::Client> client)
    {
        std::string why;
        // Connecting may take long, so it is done without the lock and other calls on the handle
        // are not held up.
        const bool up = client->connect(login.address, uint16_t(login.port), &why);
        bool asked;
        {
            std::lock_guard<std::mutex> l(m_lock);
            // Reading the request and publishing the socket under one lock leaves no gap: either
            // disconnect() finds the socket ready and closes it, or this thread sees the request
            // and gives up.
            asked = m_disconnectAsked;
            m_socketReady = up && !asked;
        }
        if (!up || asked) {
            if (!up) {
                fail(VESSK_E_CONNECT, "The recorder could not be reached: " + why);
                notify(VESSK_NOTIFY_CONNECTED, VESSK_E_CONNECT);
            }
            end();
            return;
        }
        client->send(wire::Type::Hello, wire::encode(wire::Hello{wire::kServiceBackup, wire::kVersion}));
        client->send(wire::Type::Login, wire::encode(wire::Login{login.user, login.password}));
        // The password has been handed over, so this thread's copy is overwritten with zeros.
        login.password.assign(login.password.size(), '\0');

        wire::Type type;
        std::vector<uint8_t> body;
        bool loggedIn = false;
        int endCode = 0;
        while (client->receive(type, body, &why)) {
            if (type == wire::Type::Bye) break;
            if (type == wire::Type::Answer) {
                wire::Answer a;
                if (!wire::decode(body, a)) {
                    endCode = fail(VESSK_E_PROTOCOL, "The recorder sent an unreadable answer.");
                    break;
                }
                // Until the login succeeds, the first answer has to be the one to the login;
                // anything else ends the session as refused.
                if (!loggedIn) {
                    if (a.name != "Login" || a.result != wire::kSuccess) {
                        fail(VESSK_E_LOGIN, "The recorder refused the user or password.");
                        notify(VESSK_NOTIFY_CONNECTED, VESSK_E_LOGIN);
                        client->shutdown();
                        end();
                        return;
                    }
                    loggedIn = true;
                    // Set before the notification, so a callback that asks vessk_connected already
                    // gets 1.
                    m_connected = true;
                    notify(VESSK_NOTIFY_CONNECTED, 0);
                    // Taken after the notification, since a callback may call methods that lock
                    // m_lock.
                    std::lock_guard<std::mutex> l(m_lock);
                    wire::Request r{++m_seq, "BackupDays", false, {}};
                    m_daysSeq = r.seq;
                    client->send(wire::Type::Request, wire::encode(r));
                    continue;
                }
                answer(a);
            } else if (type == wire::Type::BackupData) {
                wire::BackupData d;
                if (!wire::decode(body, d)) {
                    endCode = fail(VESSK_E_PROTOCOL, "The recorder sent an unreadable backup chunk.");
                    break;
                }
                chunk(d);
            }
        }
        // An error already found in the loop keeps its own code; a broken connection is recorded
        // only when there was none.
        if (!why.empty() && !endCode) endCode = fail(VESSK_E_CONNECT, "The connection broke: " + why);
        bool asked2;
        Job job;
        {
            // The job is taken off the handle and its part file removed before any notification
            // goes out. The local copy then decides which notifications are due.
            std::lock_guard<std::mutex> l(m_lock);
            asked2 = m_disconnectAsked;
            job = m_job;
            m_job = Job::None;
            closeFile(false);
        }
        if (!loggedIn) {
            if (!asked2) {
                fail(VESSK_E_CONNECT, "The recorder closed the connection.");
                notify(VESSK_NOTIFY_CONNECTED, VESSK_E_CONNECT);
            }
            end();
            return;
        }
        m_connected = false;
        // An end the caller asked for is reported as 0, whatever else happened; otherwise the
        // recorded error is reported, or a closed session when there is none.
        const int code = asked2 ? 0 : (endCode ? endCode : fail(VESSK_E_CONNECT, "The recorder closed the session."));
        // A job that was cut off is reported first and the lost session last.
        if (job == Job::Estimating) notify(VESSK_NOTIFY_ESTI_FINISHED, VESSK_E_CONNECT);
        if (job == Job::Sizing || job == Job::Streaming || job == Job::Stopping)
            notify(VESSK_NOTIFY_JOB_FINISHED, job == Job::Stopping ? int(m_frames) : VESSK_E_CONNECT);
        notify(VESSK_NOTIFY_DISCONNECTED, code);
        end();
    }

    // Comes after the last notification, so connect() called from inside a callback is still
    // refused and cannot try to join its own thread. From here on, connect() and setLogin() are
    // accepted again.
    void end()
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_socketReady = false;
        m_ended = true;
    }

    // Matches an answer to the day list or to the running job by its sequence number. Each branch
    // finishes its changes to the state and releases the lock before it notifies, so a callback
    // may use the handle, even to start the next job.
    void answer(const wire::Answer& a)
    {
        std::unique_lock<std::mutex> l(m_lock);
        const bool ok = a.result == wire::kSuccess;
        pugi::xml_document doc;
        if (!a.xml.empty()) doc.load_string(a.xml.c_str());
        if (a.seq == m_daysSeq) {
            m_days.clear();
            if (ok)
                for (const wire::WallTime& t : wire::backupDays(a.xml)) {
                    VesskDay v{};
                    v.year = t.year;
                    v.month = t.month;
                    v.day = t.day;
                    m_days.push_back(v);
                }
            // A refused list is reported as 0 days, the same as an empty one.
            const int n = int(m_days.size());
            l.unlock();
            notify(VESSK_NOTIFY_DAY_LIST, n);
            return;
        }
        if (a.seq != m_jobSeq) return;
        const pugi::xml_node e = doc.child("BackupEstimate");
        switch (m_job) {
        case Job::Estimating: {
            m_job = Job::None;
            if (!ok || !e) {
                failLocked(VESSK_E_REFUSED, "The recorder refused the estimation.");
                l.unlock();
                notify(VESSK_NOTIFY_ESTI_STARTED, VESSK_E_REFUSED);
                return;
            }
            // the size of the file a backup of the range writes
            m_estimated =
                double(vessk::fileSize(e.attribute("pictures").as_ullong(), e.attribute("bytes").as_ullong()));
            // Whole units of 1048576 bytes, rounded down: 1,572,864 bytes give 1, and anything
            // below one unit gives 0. The cap keeps the conversion to int in range.
            const int mb = int(std::min<double>(m_estimated / 1048576.0, std::numeric_limits<int>::max()));
            l.unlock();
            notify(VESSK_NOTIFY_ESTI_STARTED, 1);
            notify(VESSK_NOTIFY_SIZE, mb);
            notify(VESSK_NOTIFY_ESTI_FINISHED, 0);
            return;
        }
        case Job::Sizing: {
            // A missing element or attribute gives -1 and counts as a refusal, whereas 0 pictures
            // means an empty range. The upper limit leaves room for the + 1 in chunk()'s progress
            // step.
            const long long pictures = e ? e.attribute("pictures").as_llong(-1) : -1;
            if (!ok || pictures <= 0 || pictures > std::numeric_limits<int>::max() - 2) {
                m_job = Job::None;
                closeFile(false);
                const int code = ok && pictures == 0 ? failLocked(VESSK_E_EMPTY, "Nothing is recorded in that range.")
                                                     : failLocked(VESSK_E_REFUSED, "The recorder refused the backup.");
                l.unlock();
                notify(VESSK_NOTIFY_JOB_FINISHED, code);
                return;
            }
            m_steps = int(pictures);
            // A fresh checker for each job, made from the same cameras and bounds as the request
            // sent just below, under the same lock.
            m_stream.emplace(m_cams, m_from, m_to, uint32_t(pictures));
            m_job = Job::Streaming;
            m_jobSeq = sendRangeLocked("BackupRange");
            l.unlock();
            // Chunks are read by this same thread, so the start is reported before the first
            // progress.
            notify(VESSK_NOTIFY_JOB_STARTED, int(pictures));
            return;
        }
        // The answer to the range request marks the end of the stream. Fewer pictures than
        // announced are accepted; the head then gets the number really written.
        case Job::Streaming: {
            m_job = Job::None;
            if (!ok) {
                closeFile(false);
                const int code = failLocked(VESSK_E_REFUSED, "The recorder ended the backup.");
                l.unlock();
                notify(VESSK_NOTIFY_JOB_FINISHED, code);
                return;
            }
            const int frames = finishFile();
            l.unlock();
            notify(VESSK_NOTIFY_JOB_FINISHED, frames);
            return;
        }
        // The result of the answer is not looked at: the frames written so far are kept as a
        // complete file.
        case Job::Stopping: {
            m_job = Job::None;
            const int frames = finishFile();
            l.unlock();
            notify(VESSK_NOTIFY_JOB_FINISHED, frames);
            return;
        }
        // For example, the late answer to a range request whose job chunk() has already ended.
        case Job::None:
            return;
        }
    }

    void chunk(const wire::BackupData& d)
    {
        std::unique_lock<std::mutex> l(m_lock);
        // Chunks of a stopped or failed job may still be under way, so they are dropped without an
        // error.
        if (m_job != Job::Streaming || d.seq != m_jobSeq || m_fd < 0 || !m_stream) return;
        // what the stream carries is held to the cameras, the range and the pictures the job announced
        wire::BackupChunk chunk;
        std::string why;
        const bool taken = m_stream->take(d.chunk, chunk, &why);
        // errno is read right after the failed write, before closeFile() makes further system
        // calls that may change it.
        if (taken && !writeFrame(chunk)) why = std::strerror(errno);
        if (!why.empty()) {
            m_job = Job::None;
            closeFile(false);
            // The number of this request is not kept in m_jobSeq, as the job is over and nobody
            // waits for the answer.
            wire::Request stop{++m_seq, "BackupStop", false, {}};
            if (m_client) m_client->send(wire::Type::Request, wire::encode(stop));
            const int code =
                taken ? failLocked(VESSK_E_FILE, "The backup file could not be written: " + why)
                      : failLocked(VESSK_E_PROTOCOL, "The recorder sent what the backup did not ask for: " + why + ".");
            l.unlock();
            notify(VESSK_NOTIFY_JOB_FINISHED, code);
            return;
        }
        ++m_frames;
        // Runs from 2 up to the announced count plus 1: with 2 pictures announced, the first frame
        // reports 2 and the second 3.
        const int step = int(std::min<uint32_t>(m_frames, uint32_t(m_steps))) + 1;
        l.unlock();
        notify(VESSK_NOTIFY_PROGRESS, step);
    }

    // A frame is a 20-byte head (marker 4, camera 4, time 8, length 4) followed by the picture, so
    // a picture of 3 bytes takes 23. The length lets a reader step from frame to frame.
    bool writeFrame(const wire::BackupChunk& c)
    {
        uint8_t h[20];
        putU32(h, vessk::kFrameMagic);
        putU32(h + 4, uint32_t(c.camera));
        putU64(h + 8, c.time);
        putU32(h + 16, uint32_t(c.picture.size()));
        return writeAll(m_fd, h, sizeof h) && writeAll(m_fd, c.picture.data(), c.picture.size());
    }

    mutable std::mutex m_lock; // guards every member below except the atomics and the thread
    vessk::Login m_login;
    bool m_hasLogin = false;
    std::string m_reason;
    int m_reasonCode = 0;
    std::shared_ptr<wire::Client> m_client;
    bool m_socketReady = false;
    bool m_disconnectAsked = false;
    bool m_ended = true;
    uint32_t m_seq = 0;
    uint32_t m_daysSeq = 0;
    std::vector<VesskDay> m_days;
    uint32_t m_cams = 0;
    int64_t m_from = -1, m_to = -1; // wall-clock ms
    double m_estimated = 0;
    std::string m_name;
    std::string m_part; // the file being written, until it is whole
    std::optional<wire::BackupStream> m_stream;
    Job m_job = Job::None;
    // The request the job is waiting on; it changes as the job moves from sizing to streaming or
    // stopping.
    uint32_t m_jobSeq = 0;
    int m_steps = 0;
    uint32_t m_frames = 0;
    int m_fd = -1;
    // Atomic so that connected() needs no lock. Only the session's thread changes it.
    std::atomic<bool> m_connected{false};
    std::thread m_thread;
};

// ---- setup ----

class SetupHandle final : public VesskHandle
{
public:
    SetupHandle() : VesskHandle(Setup)
    {
        // The lambda keeps a plain pointer to this handle, so the pages must not outlive it.
        pages = vessk::SetupPages::create([this](int type, int value) { notify(type, value); });
    }
    ~SetupHandle() override
    {
        // Muted first, so that the disconnect calls nobody back. The pages are then released here,
        // while the members a late call might use still exist.
        mute();
        if (pages) pages->disconnect();
        pages.reset();
    }

    int setLogin(const vessk::Login& login) override { return check(pages->login(login)); }
    bool connected() const override { return pages->connected(); }
    int reason(std::string& t) const override
    {
        std::lock_guard<std::mutex> l(m_lock);
        // A refusal made by this class hides the pages' own reason until the pages next fail, when
        // check() clears it.
        t = m_ownReason.empty() ? pages->reason() : m_ownReason;
        return m_lastCode;
    }
    // the pages' result; their reason() tells why
    int check(int rc)
    {
        // The pages' call has already returned when the lock is taken, so a callback made during
        // it can ask for the reason. A result of 0 leaves the last failure as it was.
        std::lock_guard<std::mutex> l(m_lock);
        if (rc) {
            m_lastCode = rc;
            m_ownReason.clear();
        }
        return rc;
    }
    // a refusal of our own, with its reason
    int refuse(int rc, const std::string& why)
    {
        std::lock_guard<std::mutex> l(m_lock);
        m_lastCode = rc;
        m_ownReason = why;
        return rc;
    }

    std::unique_ptr<vessk::SetupPages> pages;

private:
    mutable std::mutex m_lock; // guards the two below
    int m_lastCode = 0;
    std::string m_ownReason;
};

// Gives null for a null pointer or a wrong mark. The mark is read through the pointer, so the
// pointer must lead to readable memory.
VesskHandle* handle(VESSK_HANDLE h)
{
    return h && h->magic == VesskHandle::kMagic ? h : nullptr;
}
// The kind is checked before the cast, so a setup handle passed to a backup call gives
// VESSK_E_ARGUMENT.
BackupHandle* backup(VESSK_HANDLE h)
{
    VesskHandle* v = handle(h);
    return v && v->kind == VesskHandle::Backup ? static_cast<BackupHandle*>(v) : nullptr;
}
SetupHandle* setup(VESSK_HANDLE h)
{
    VesskHandle* v = handle(h);
    return v && v->kind == VesskHandle::Setup ? static_cast<SetupHandle*>(v) : nullptr;
}

} // namespace

// ---- common ----

VESSK_EXPORT int vessk_set_login(VESSK_HANDLE h, const char* address, int port, const char* user, const char* password)
{
    VesskHandle* v = handle(h);
    if (!v) return VESSK_E_ARGUMENT;
    vessk::Login l{text(address), port, text(user), text(password)};
    const int rc = v->setLogin(l);
    // Overwrites this function's own copy of the password before its memory is given back.
    l.password.assign(l.password.size(), '\0');
    return rc;
}

VESSK_EXPORT int vessk_set_cb(VESSK_HANDLE h, VesskCallback callback, void* context)
{
    VesskHandle* v = handle(h);
    if (!v) return VESSK_E_ARGUMENT;
    v->setCallback(callback, context);
    return 0;
}

VESSK_EXPORT int vessk_connected(VESSK_HANDLE h)
{
    VesskHandle* v = handle(h);
    return v && v->connected() ? 1 : 0;
}

VESSK_EXPORT int vessk_get_reason(VESSK_HANDLE h, char* buffer, int size)
{
    VesskHandle* v = handle(h);
    if (!v) {
        // Even without a valid handle the caller gets a readable text.
        copyText("Not a handle of this library.", buffer, size);
        return VESSK_E_ARGUMENT;
    }
    std::string t;
    const int code = v->reason(t);
    copyText(t, buffer, size);
    return code;
}

// ---- backup ----

VESSK_EXPORT VESSK_HANDLE vessk_backup_new(int, int)
{
    // Both arguments are ignored. The caller gets null when there is no memory for the handle, and
    // otherwise owns it until vessk_backup_delete.
    return new (std::nothrow) BackupHandle;
}

VESSK_EXPORT void vessk_backup_delete(VESSK_HANDLE h)
{
    // Blocks until the session's thread has ended. Null or a handle of the other kind deletes
    // nothing.
    delete backup(h);
}

VESSK_EXPORT int vessk_backup_connect(VESSK_HANDLE h)
{
    BackupHandle* b = backup(h);
    return b ? b->connect() : VESSK_E_ARGUMENT;
}

VESSK_EXPORT void vessk_backup_disconnect(VESSK_HANDLE h)
{
    if (BackupHandle* b = backup(h)) b->disconnect();
}

VESSK_EXPORT int vessk_backup_esti(VESSK_HANDLE h)
{
    BackupHandle* b = backup(h);
    // A result of 0 means only that the request was sent; the size arrives with the notifications
    // and can then be read with vessk_backup_get_range.
    return b ? b->estimate() : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_start(VESSK_HANDLE h)
{
    BackupHandle* b = backup(h);
    return b ? b->start() : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_stop(VESSK_HANDLE h)
{
    BackupHandle* b = backup(h);
    return b ? b->stop() : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_get_name(VESSK_HANDLE h, char* buffer, int size)
{
    BackupHandle* b = backup(h);
    if (!b) {
        copyText(std::string(), buffer, size);
        return VESSK_E_ARGUMENT;
    }
    return b->getName(buffer, size);
}

VESSK_EXPORT int vessk_backup_get_time(VESSK_HANDLE h, int index, VesskDay* out)
{
    BackupHandle* b = backup(h);
    return b ? b->getTime(index, out) : VESSK_E_ARGUMENT;
}

// The four numbers are ignored: the result is the last estimate in bytes, 0 if there is none yet.
VESSK_EXPORT int vessk_backup_get_range(VESSK_HANDLE h, int, int, int, int, double* bytes)
{
    BackupHandle* b = backup(h);
    if (!b || !bytes) return VESSK_E_ARGUMENT;
    *bytes = b->estimated();
    return 0;
}

VESSK_EXPORT int vessk_backup_set_to(VESSK_HANDLE h, int dayIndex, int secondsOfDay)
{
    BackupHandle* b = backup(h);
    return b ? b->setBound(false, dayIndex, secondsOfDay) : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_set_from(VESSK_HANDLE h, int dayIndex, int secondsOfDay)
{
    BackupHandle* b = backup(h);
    return b ? b->setBound(true, dayIndex, secondsOfDay) : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_set_cam(VESSK_HANDLE h, uint32_t cameraMask)
{
    BackupHandle* b = backup(h);
    return b ? b->setCam(cameraMask) : VESSK_E_ARGUMENT;
}

VESSK_EXPORT int vessk_backup_set_name(VESSK_HANDLE h, const char* path)
{
    BackupHandle* b = backup(h);
    return b ? b->setName(path) : VESSK_E_ARGUMENT;
}

// ---- setup ----

VESSK_EXPORT VESSK_HANDLE vessk_setup_new(int)
{
    return new (std::nothrow) SetupHandle;
}

VESSK_EXPORT void vessk_setup_delete(VESSK_HANDLE h)
{
    // As with the backup handle, the kind is checked first, so a handle of the other kind is left
    // alone.
    delete setup(h);
}

VESSK_EXPORT int vessk_setup_connect(VESSK_HANDLE h)
{
    SetupHandle* s = setup(h);
    return s ? s->check(s->pages->connect()) : VESSK_E_ARGUMENT;
}

VESSK_EXPORT void vessk_setup_disconnect(VESSK_HANDLE h)
{
    if (SetupHandle* s = setup(h)) s->pages->disconnect();
}

VESSK_EXPORT int vessk_setup_set_wnd(VESSK_HANDLE h, void* window, int, int, int, int)
{
    SetupHandle* s = setup(h);
    if (!s) return VESSK_E_ARGUMENT;
    QWidget* host = wnd::widgetOf(static_cast<HWND>(window));
    // This refusal does not come from the pages, so it brings its own text; the pages would only
    // know the reason for an earlier failure.
    if (!host) return s->refuse(VESSK_E_ARGUMENT, "The window is not a window of this process.");
    return s->check(s->pages->setWindow(host));
}
