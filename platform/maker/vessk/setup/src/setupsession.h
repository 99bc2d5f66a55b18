// One connection of the wire's setup service: log-in, then remote-setup packets and file get and put, each answered
// by the recorder in turn. Calls may come from any thread; a reader thread of its own takes the answers and hands
// each to its caller's object on that object's thread (queued), and reports a lost connection once.
#pragma once

#include "vessk/setuppages.h"

#include <QPointer>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QObject;

namespace wire
{
class Client;
}

namespace vessk
{

// Error codes of the setup handle (negative; 0 is success), the values of Vessk's own codes.
enum SetupError {
    ErrArgument = -1, // an empty address, a port outside 1-65535, no window
    ErrState = -2,    // a step out of order (connect before log-in, twice)
    ErrConnect = -3,  // the recorder cannot be reached
    ErrLost = -3,     // the connection broke
    ErrLogin = -4,    // user or password refused
    ErrRight = -5,    // the user has no setup right
    ErrRecorder = -5, // the recorder refused a file or a request
};

class SetupSession
{
public:
    // ok false: the connection ended before the answer (data empty, text the reason)
    using Reply = std::function<void(bool ok, const std::vector<uint8_t>& data, const std::string& text)>;
    // the connection ended without close(); on the reader thread
    using Lost = std::function<void(int code, const std::string& why)>;

    explicit SetupSession(Lost lost);
    ~SetupSession();
    SetupSession(const SetupSession&) = delete;
    SetupSession& operator=(const SetupSession&) = delete;

    // Connects, names the setup service and logs in; 0 or an error code with `why`. Blocks at most `limitMs`.
    int open(const Login& login, std::string* why, int limitMs = 10000);
    bool isOpen() const;

    // A packet; `reply` gets the recorder's reply bytes (empty when it sends none), run on `ctx`'s thread.
    void packet(uint16_t command, const std::vector<uint8_t>& payload, QObject* ctx, Reply reply);
    // A file the recorder offers, into memory: data is its content, or ok false with the reason.
    void fetch(const std::string& path, QObject* ctx, Reply reply);
    // Uploads under a plain name: text is the recorder's path of the stored file, or ok false with the reason.
    void upload(const std::string& name, const std::vector<uint8_t>& content, QObject* ctx, Reply reply);

    // Says goodbye and ends the connection; no Lost report follows. Waits for the reader thread (unless called on it).
    void close();

private:
    struct Pending {
        QPointer<QObject> ctx;
        Reply reply;
    };
    uint32_t enqueue(QObject* ctx, Reply reply);
    void deliver(Pending p, bool ok, std::vector<uint8_t> data, std::string text);
    void readLoop();
    void failAll(const std::string& why);

    Lost m_lost;
    std::unique_ptr<wire::Client> m_client;
    std::thread m_reader;

    mutable std::mutex m_lock; // guards everything below
    bool m_open = false;
    bool m_closing = false;
    uint32_t m_seq = 0;
    std::map<uint32_t, Pending> m_pending;
};

} // namespace vessk
