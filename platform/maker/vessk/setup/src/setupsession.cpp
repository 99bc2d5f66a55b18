/*
 * Runs one logged-in connection to a recorder's setup service and matches its answers to requests.
 * open() logs in on the caller's thread and then starts the reader thread. packet(), fetch() and
 * upload() store their reply in m_pending under a fresh sequence number before they send.
 * readLoop() takes the entry out when an answer with that number arrives, and deliver() queues the
 * reply to the context object's thread. When receiving ends, whatever still waits is failed with
 * the reason, and m_closing decides whether the end is also reported as a loss.
 */
#include "setupsession.h"

#include "wire/client.h"
#include "wire/messages.h"
#include "wire/setup.h"

#include <QMetaObject>
#include <QObject>

#include <pugixml.hpp>

#include <chrono>

namespace vessk
{
namespace
{

// A bit of the log-in answer's rights number: rights 3 pass (3 & 1 = 1), rights 2 do not.
constexpr int kRightSetup = 1;

// Shuts a connection down unless cancelled within the limit: a silent peer ends a blocked log-in.
class Deadline
{
public:
    Deadline(wire::Client& client, int limitMs)
        : m_thread([this, &client, limitMs] {
              std::unique_lock<std::mutex> l(m_lock);
              // The predicate covers a wake-up without cause and a log-in that finishes before
              // this thread starts to wait.
              if (!m_cv.wait_for(l, std::chrono::milliseconds(limitMs), [this] { return m_done; })) {
                  m_expired = true;
                  client.shutdown();
              }
          })
    {
    }
    // Joining here keeps the client reference valid for as long as the thread can use it.
    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> l(m_lock);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }
    bool expired()
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_expired;
    }

private:
    std::mutex m_lock; // guards m_done, m_expired
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_expired = false;
    // Declared last, so the lock, the condition and the flags exist before the thread starts to
    // use them.
    std::thread m_thread;
};

} // namespace

SetupSession::SetupSession(Lost lost) : m_lost(std::move(lost)) {}

SetupSession::~SetupSession()
{
    close();
}

int SetupSession::open(const Login& login, std::string* why, int limitMs)
{
    {
        std::lock_guard<std::mutex> l(m_lock);
        // close() and a lost connection leave m_client set, so a session opens successfully once;
        // after a failed open() it may be tried again.
        if (m_open || m_client) {
            if (why) *why = "the session is already open";
            return ErrState;
        }
    }
    auto client = std::make_unique<wire::Client>();
    std::string reason;
    int code = 0;
    {
        Deadline deadline(*client, limitMs);
        wire::Type type{};
        std::vector<uint8_t> body;
        wire::Answer answer;
        if (!client->connect(login.address, uint16_t(login.port), &reason)) {
            code = ErrConnect;
            reason = "cannot connect to " + login.address + ":" + std::to_string(login.port) + " (" + reason + ")";
        } else if (!client->send(wire::Type::Hello, wire::encode(wire::Hello{wire::kServiceSetup, wire::kVersion})) ||
                   !client->send(wire::Type::Login, wire::encode(wire::Login{login.user, login.password})) ||
                   !client->receive(type, body, &reason) || type != wire::Type::Answer || !wire::decode(body, answer) ||
                   answer.name != "Login") {
            code = ErrConnect;
            // The deadline's shutdown looks like a closed connection to receive(), so expired()
            // tells the two apart.
            reason = deadline.expired()
                         ? "the recorder did not answer the log-in"
                         : "the recorder closed the connection" + (reason.empty() ? "" : " (" + reason + ")");
        } else if (answer.result != wire::kSuccess) {
            code = ErrLogin;
            reason = "log-in refused for user \"" + login.user + "\"";
        } else {
            pugi::xml_document doc;
            // XML that does not parse, or an answer without the attribute, counts as no rights and
            // ends in ErrRight.
            const int rights =
                doc.load_string(answer.xml.c_str()) ? doc.child("Login").attribute("rights").as_int(0) : 0;
            if (!(rights & kRightSetup)) {
                code = ErrRight;
                reason = "user \"" + login.user + "\" has no setup right";
            }
        }
    }
    if (code != 0) {
        client->shutdown();
        if (why) *why = reason;
        return code;
    }
    {
        // Client and flags are set before the reader starts, because readLoop() uses m_client at
        // once.
        std::lock_guard<std::mutex> l(m_lock);
        m_client = std::move(client);
        m_open = true;
        m_closing = false;
    }
    m_reader = std::thread([this] { readLoop(); });
    return 0;
}

bool SetupSession::isOpen() const
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_open;
}

uint32_t SetupSession::enqueue(QObject* ctx, Reply reply)
{
    std::lock_guard<std::mutex> l(m_lock);
    if (!m_open) return 0;
    uint32_t seq = ++m_seq;
    // 0 means "not connected" to the callers, so the number after 4294967295 is 1.
    if (seq == 0) seq = ++m_seq;
    m_pending[seq] = Pending{ctx, std::move(reply)};
    return seq;
}

// A reply whose object is gone is dropped. Queuing makes the reply run later from the event loop,
// even when the request came from the object's own thread.
void SetupSession::deliver(Pending p, bool ok, std::vector<uint8_t> data, std::string text)
{
    if (!p.ctx || !p.reply) return;
    QMetaObject::invokeMethod(
        p.ctx.data(),
        [reply = std::move(p.reply), ok, data = std::move(data), text = std::move(text)] { reply(ok, data, text); },
        Qt::QueuedConnection);
}

void SetupSession::packet(uint16_t command, const std::vector<uint8_t>& payload, QObject* ctx, Reply reply)
{
    // enqueue() gets a copy of the reply, since the original is still needed when it returns 0.
    const uint32_t seq = enqueue(ctx, reply);
    if (!seq) {
        deliver(Pending{ctx, std::move(reply)}, false, {}, "not connected");
        return;
    }
    wire::SetupPacket p{seq, wire::setup::makePacket(command, payload)};
    // a failed send ends the reader too, which fails what is pending
    m_client->send(wire::Type::SetupPacket, wire::encode(p));
}

void SetupSession::fetch(const std::string& path, QObject* ctx, Reply reply)
{
    const uint32_t seq = enqueue(ctx, reply);
    if (!seq) {
        deliver(Pending{ctx, std::move(reply)}, false, {}, "not connected");
        return;
    }
    m_client->send(wire::Type::FileGet, wire::encode(wire::FileGet{seq, path}));
}

void SetupSession::upload(const std::string& name, const std::vector<uint8_t>& content, QObject* ctx, Reply reply)
{
    const uint32_t seq = enqueue(ctx, reply);
    if (!seq) {
        deliver(Pending{ctx, std::move(reply)}, false, {}, "not connected");
        return;
    }
    m_client->send(wire::Type::FilePut, wire::encode(wire::FilePut{seq, name, content}));
}

void SetupSession::readLoop()
{
    wire::Type type{};
    std::vector<uint8_t> body;
    std::string why;
    while (m_client->receive(type, body, &why)) {
        uint32_t seq = 0;
        bool ok = true;
        std::vector<uint8_t> data;
        std::string text;
        if (type == wire::Type::SetupReply) {
            wire::SetupReply r;
            // A body that cannot be decoded ends the loop, and with it the session.
            if (!wire::decode(body, r)) break;
            seq = r.seq;
            data = std::move(r.reply);
        } else if (type == wire::Type::FileData) {
            wire::FileData d;
            if (!wire::decode(body, d)) break;
            seq = d.seq;
            data = std::move(d.content);
        } else if (type == wire::Type::FileResult) {
            wire::FileResult r;
            if (!wire::decode(body, r)) break;
            seq = r.seq;
            ok = r.status == 0;
            text = r.text;
        } else if (type == wire::Type::Bye) {
            why = "the recorder ended the session";
            break;
        } else {
            continue; // notifications and the like carry nothing for the setup pages
        }
        Pending p;
        {
            std::lock_guard<std::mutex> l(m_lock);
            const auto it = m_pending.find(seq);
            // An answer to no known request is dropped.
            if (it == m_pending.end()) continue;
            p = std::move(it->second);
            m_pending.erase(it);
        }
        deliver(std::move(p), ok, std::move(data), std::move(text));
    }
    bool report = false;
    {
        std::lock_guard<std::mutex> l(m_lock);
        // Clearing m_open in the same locked step as reading m_closing stops enqueue() from adding
        // a request after failAll() has emptied the map.
        report = !m_closing;
        m_open = false;
    }
    const std::string reason = why.empty() ? "the recorder closed the connection" : why;
    failAll(reason);
    if (report && m_lost) m_lost(ErrLost, reason);
}

void SetupSession::failAll(const std::string& why)
{
    std::map<uint32_t, Pending> pending;
    {
        std::lock_guard<std::mutex> l(m_lock);
        // Swapped out under the lock, then delivered without holding it.
        pending.swap(m_pending);
    }
    for (auto& [seq, p] : pending) deliver(std::move(p), false, {}, why);
}

void SetupSession::close()
{
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (!m_client) return;
        // Set before the shutdown wakes the reader, which would otherwise report a loss.
        m_closing = true;
    }
    m_client->send(wire::Type::Bye, {});
    m_client->shutdown();
    if (m_reader.joinable()) {
        // A thread cannot join itself, so a call from the Lost callback detaches it instead.
        if (m_reader.get_id() == std::this_thread::get_id())
            m_reader.detach();
        else
            m_reader.join();
    }
    std::lock_guard<std::mutex> l(m_lock);
    m_open = false;
}

} // namespace vessk
