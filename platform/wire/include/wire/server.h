// A TCP server of wire frames on 127.0.0.1 only. Everything runs on the thread that runs the io_context given to
// it: the handler's calls, sends and closes. A malformed frame (bad head, unknown type, oversize, a body that does not
// decode, a stream cut inside a frame) closes only that connection and is logged once.
//
// Until the handler admits a connection (its log-in) it may send only small frames, must be admitted within a time
// limit, and counts against a small number of such connections, the oldest of which gives way to a new one; the
// admitted ones have a cap of their own. A connection whose unsent frames pass a bound is not read until they drain.
// Out of descriptors, the server stops accepting until one of its connections closes or a retry time has passed.
#pragma once

#include "wire/frame.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace asio
{
class io_context;
}

namespace wire
{

class Server;

// One accepted connection. Use only on the server's thread.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    ~Connection();
    int id() const { return m_id; }
    // The peer's IPv4 address in network order as four bytes (127.0.0.1 here).
    uint32_t peerAddress() const { return m_peer; }
    bool open() const { return m_open; }
    // The peer has logged in: from now on it may send bodies up to kMaxBody and has no time limit.
    void admit();
    bool admitted() const { return m_admitted; }

    // Frames are queued and written together once the current handler returns (or when the socket takes more),
    // a gather write of many frames a system call.
    void send(Type type, std::vector<uint8_t> body);
    // A body in two parts: a prefix (copied) and `data`, shared with other sends and not copied.
    void send(Type type, const std::vector<uint8_t>& prefix, std::shared_ptr<const std::vector<uint8_t>> data);
    // Bytes queued but not yet written: a sender of live pictures skips a connection that lags.
    size_t backlog() const { return m_backlog; }
    // Sends what is queued, then closes. The handler's onClose follows.
    void closeAfterSend();
    // Closes at once; a reason is logged once.
    void close(const std::string& reason = std::string());

    // The service's own state of this connection.
    std::shared_ptr<void> state;

private:
    friend class Server;
    struct Impl;
    Connection(Server& server, int id);
    void start();
    void readHead();
    void readBody();
    // The next frame, unless the unsent frames are above the server's bound: then once they have drained.
    void readNext();
    void schedule();
    void flush();
    void finish();

    Server& m_server;
    int m_id;
    uint32_t m_peer = 0;
    bool m_open = true;
    bool m_closing = false;
    bool m_admitted = false;
    bool m_readPaused = false; // not read until the backlog drains
    bool m_writing = false;    // a flush is posted or waits for the socket
    size_t m_backlog = 0;
    uint8_t m_head[kHeadSize] = {};
    Head m_in;
    std::vector<uint8_t> m_body;
    // a frame to write: its head with a short prefix inline, a longer body, the shared data
    struct Out {
        static constexpr size_t kInline = 56;
        uint8_t head[kHeadSize + kInline];
        uint32_t headSize = 0;
        std::vector<uint8_t> body;
        std::shared_ptr<const std::vector<uint8_t>> data;
    };
    std::deque<Out> m_queue;
    size_t m_written = 0; // bytes of the first queued frame already written
    std::unique_ptr<Impl> m_impl;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// The bounds of a server.
struct ServerLimits {
    // largest body of a connection not yet admitted
    uint32_t waitingBody = kMaxLoginBody;
    // time a connection has to be admitted, from its accept
    std::chrono::milliseconds waitingTime{15000};
    // connections not yet admitted; a new one beyond this closes the oldest of them
    size_t maxWaiting = 16;
    // connections in all; one beyond this is closed as it is accepted
    size_t maxConnections = 64;
    // unsent bytes of a connection above which it is not read until they are down to half
    size_t readPause = 8u << 20;
    // out of descriptors: accepting again after this, or when a connection closes
    std::chrono::milliseconds acceptRetry{500};
};
// What a server holds and has refused, for tests and the service's own status.
struct ServerStats {
    size_t connections = 0;
    size_t waiting = 0;         // not yet admitted
    size_t mostUnsent = 0;      // the largest backlog a connection has had
    uint64_t acceptFailures = 0;
    uint64_t readPauses = 0;    // times a connection was left unread for its backlog
    bool acceptPaused = false;  // out of descriptors
};

class Server
{
public:
    struct Handler {
        virtual ~Handler() = default;
        virtual void onOpen(const ConnectionPtr&) {}
        // false: the body is malformed for its type, and the connection is closed
        virtual bool onFrame(const ConnectionPtr& c, Type type, std::vector<uint8_t>& body) = 0;
        virtual void onClose(const ConnectionPtr&) {}
    };
    using Log = std::function<void(const std::string&)>;
    using Limits = ServerLimits;
    using Stats = ServerStats;

    Server(asio::io_context& io, Handler& handler, Log log, const Limits& limits = Limits());
    ~Server();

    // Listens on 127.0.0.1:port (0: any free port); false with a reason when the port cannot be bound.
    bool listen(uint16_t port, std::string* why);
    uint16_t port() const { return m_port; }
    // Stops accepting and closes every connection.
    void stop();
    void closeAll();
    std::vector<ConnectionPtr> connections() const;
    Stats stats() const;

private:
    friend class Connection;
    struct Impl;
    void accept();
    void accepted(const ConnectionPtr& conn);
    void pauseAccept(const std::string& why);
    void resumeAccept();
    void closed(Connection& c);
    size_t waiting() const;
    // A line for a condition that may repeat for every connection: once, until `flag` is cleared again.
    void logOnce(bool& flag, const std::string& line);

    asio::io_context& m_io;
    Handler& m_handler;
    Log m_log;
    Limits m_limits;
    Stats m_stats;
    bool m_toldFull = false;    // "too many connections" logged
    bool m_toldWaiting = false; // "too many waiting" logged
    bool m_toldPaused = false;  // the paused accept logged
    uint16_t m_port = 0;
    int m_nextId = 1;
    std::map<int, ConnectionPtr> m_conns;
    std::unique_ptr<Impl> m_impl;
};

} // namespace wire
