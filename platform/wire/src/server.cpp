/*
 * Runs a TCP server on an asio loop: accepts connections, hands each frame read to the handler and
 * sends queued frames back. A connection reads one frame at a time, head then body, and goes on
 * after onFrame returns true. Sends join m_queue, which a single flush drains later. m_backlog
 * links both directions: too much unsent output pauses reading until flush brings it down.
 * Connection::close ends in Server::closed, which drops the connection and may restart paused
 * accepting. There are no locks, so calls belong on the loop's thread.
 */
#include "wire/server.h"

#include "wire/messages.h"

#include <asio.hpp>

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>

namespace wire
{

struct Connection::Impl {
    explicit Impl(asio::io_context& io) : socket(io), deadline(io) {}
    asio::ip::tcp::socket socket;
    asio::steady_timer deadline; // of the admission
};

struct Server::Impl {
    explicit Impl(asio::io_context& io) : acceptor(io), retry(io) {}
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer retry; // of a paused accept
    // While set, no accept is pending and accept() declines to start one; resumeAccept clears it.
    bool paused = false;
};

Connection::Connection(Server& server, int id) : m_server(server), m_id(id), m_impl(new Impl(server.m_io)) {}

Connection::~Connection() = default;

// Needs the connection to be held by a ConnectionPtr already, since shared_from_this is used here
// and in the reads.
void Connection::start()
{
    asio::error_code ec;
    const auto ep = m_impl->socket.remote_endpoint(ec);
    if (!ec && ep.address().is_v4()) {
        const auto b = ep.address().to_v4().to_bytes();
        m_peer = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    m_impl->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    // few bytes in flight: the peer reads them while they are still in the cache (a send buffer grown by the kernel
    // to megabytes costs twice the CPU time for a burst of pictures)
    m_impl->socket.set_option(asio::socket_base::send_buffer_size(256 * 1024), ec);
    // Each pending operation holds self, so the object lives until its last handler has run, even
    // after the server has dropped it.
    auto self = shared_from_this();
    m_impl->deadline.expires_after(m_server.m_limits.waitingTime);
    m_impl->deadline.async_wait([this, self](const asio::error_code& e) {
        // The error test covers a cancelled timer. m_admitted is tested as well because the timer
        // may have expired, with its handler already queued, just before admit ran.
        if (!e && m_open && !m_admitted) close("no log-in in time");
    });
    readHead();
}

// Stops the log-in deadline and lifts the body cap to kMaxBody from the next head on. Called
// inside onFrame, it takes effect before the next head is read.
void Connection::admit()
{
    if (m_admitted) return;
    m_admitted = true;
    m_impl->deadline.cancel();
}

void Connection::readHead()
{
    auto self = shared_from_this();
    asio::async_read(m_impl->socket, asio::buffer(m_head), [this, self](const asio::error_code& ec, size_t n) {
        if (!m_open) return;
        if (ec) {
            // a stream that ends between frames is a clean close; one cut inside a head is not
            close(ec == asio::error::eof && n == 0 ? std::string() : "truncated frame");
            return;
        }
        std::string why;
        if (!decodeHead(m_head, m_in, &why, m_admitted ? kMaxBody : m_server.m_limits.waitingBody))
            return close(m_admitted ? why : why + " before a log-in");
        // Sized only after decodeHead has applied the cap, so a length field cannot claim more
        // memory than that.
        m_body.resize(m_in.length);
        readBody();
    });
}

void Connection::readBody()
{
    auto self = shared_from_this();
    auto handle = [this, self](const asio::error_code& ec, size_t) {
        if (!m_open) return;
        if (ec) return close("truncated frame");
        const Type type = m_in.type;
        // The handler may close the connection or call closeAfterSend itself, hence the fresh look
        // at m_open and m_closing afterwards.
        if (!m_server.m_handler.onFrame(self, type, m_body)) {
            if (m_open) close("malformed frame body");
            return;
        }
        if (m_open && !m_closing) readNext();
    };
    if (m_body.empty()) {
        // Nothing to read from the socket, but posting still runs the handler from the loop, as a
        // real read would, and not inside readBody.
        asio::post(m_server.m_io, [handle] { handle(asio::error_code(), 0); });
        return;
    }
    asio::async_read(m_impl->socket, asio::buffer(m_body), handle);
}

void Connection::readNext()
{
    // Returning here leaves no read pending; flush starts the next one when the backlog has
    // shrunk.
    if (m_backlog > m_server.m_limits.readPause) {
        // a peer that does not read its answers: its requests wait in the socket, not in our memory
        m_readPaused = true;
        ++m_server.m_stats.readPauses;
        return;
    }
    readHead();
}

void Connection::send(Type type, std::vector<uint8_t> body)
{
    // Frames sent after close or closeAfterSend are dropped silently.
    if (!m_open || m_closing) return;
    m_queue.emplace_back();
    Out& out = m_queue.back();
    encodeHead(type, uint32_t(body.size()), out.head);
    out.headSize = kHeadSize;
    // Has to be counted before the move below empties body.
    m_backlog += kHeadSize + body.size();
    out.body = std::move(body);
    m_server.m_stats.mostUnsent = std::max(m_server.m_stats.mostUnsent, m_backlog);
    schedule();
}

// The payload is shared, not copied, so one buffer can sit in several connections' queues. It must
// not change until it is sent.
void Connection::send(Type type, const std::vector<uint8_t>& prefix, std::shared_ptr<const std::vector<uint8_t>> data)
{
    if (!m_open || m_closing) return;
    const size_t total = prefix.size() + (data ? data->size() : 0);
    m_queue.emplace_back();
    Out& out = m_queue.back();
    encodeHead(type, uint32_t(total), out.head);
    out.headSize = kHeadSize;
    // A short prefix is stored right behind the head, which saves an allocation and one part in
    // the gathered write.
    if (prefix.size() <= Out::kInline) {
        if (!prefix.empty()) std::memcpy(out.head + kHeadSize, prefix.data(), prefix.size());
        out.headSize += uint32_t(prefix.size());
    } else {
        out.body = prefix;
    }
    out.data = std::move(data);
    m_backlog += kHeadSize + total;
    m_server.m_stats.mostUnsent = std::max(m_server.m_stats.mostUnsent, m_backlog);
    schedule();
}

// Everything sent during one handler goes out in one flush after it.
void Connection::schedule()
{
    // m_writing stays set from this post until the queue is empty, also while waiting for the
    // socket, so two flushes cannot overlap.
    if (m_writing) return;
    m_writing = true;
    auto self = shared_from_this();
    asio::post(m_server.m_io, [this, self] {
        if (m_open) flush();
    });
}

void Connection::flush()
{
    auto& socket = m_impl->socket;
    asio::error_code ec;
    if (!socket.native_non_blocking()) socket.native_non_blocking(true, ec);
    constexpr size_t kMaxParts = 1024; // IOV_MAX
    iovec parts[kMaxParts];
    while (!m_queue.empty()) {
        // as many queued frames as fit, the first one from where the last write stopped
        size_t n = 0, skip = m_written;
        for (const Out& out : m_queue) {
            // A frame takes up to three parts, so stop when fewer than three slots are left; the
            // outer loop sends the rest.
            if (n + 3 > kMaxParts) break;
            const std::pair<const uint8_t*, size_t> pieces[3] = {
                {out.head, out.headSize},
                {out.body.data(), out.body.size()},
                {out.data ? out.data->data() : nullptr, out.data ? out.data->size() : 0}};
            for (const auto& [p, size] : pieces) {
                // Steps over what is already sent. With m_written 10, a head of 8 and a body of
                // 20, the head is skipped whole and the body goes out from byte 2, 18 bytes long.
                // Empty pieces drop out here too.
                if (size <= skip) {
                    skip -= size;
                    continue;
                }
                parts[n++] = {const_cast<uint8_t*>(p + skip), size - skip};
                skip = 0;
            }
        }
        msghdr msg{};
        msg.msg_iov = parts;
        msg.msg_iovlen = n;
        // MSG_NOSIGNAL turns a write to a gone peer into an error return; otherwise SIGPIPE could
        // end the process.
        const ssize_t sent = ::sendmsg(socket.native_handle(), &msg, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // the rest when the socket takes more
                auto self = shared_from_this();
                socket.async_wait(asio::socket_base::wait_write, [this, self](const asio::error_code& e) {
                    if (!m_open) return;
                    if (e) return close();
                    flush();
                });
                return;
            }
            return close();
        }
        size_t left = size_t(sent);
        m_backlog -= std::min(m_backlog, left);
        // Resuming only at half the limit keeps reading from flipping on and off around it. With a
        // limit of 1000, it pauses above 1000 and resumes at 500.
        if (m_readPaused && m_backlog <= m_server.m_limits.readPause / 2 && !m_closing) {
            m_readPaused = false;
            readHead();
        }
        while (left > 0 && !m_queue.empty()) {
            const Out& out = m_queue.front();
            const size_t size = out.headSize + out.body.size() + (out.data ? out.data->size() : 0);
            // Example: frames of 100 and 50 bytes, m_written 30, 90 sent. The first takes 70 and
            // is popped; the other 20 become m_written of the second.
            if (m_written + left < size) {
                m_written += left;
                break;
            }
            left -= size - m_written;
            m_written = 0;
            m_queue.pop_front();
        }
    }
    m_writing = false;
    // The queue is empty now, so a close asked for by closeAfterSend can go ahead.
    if (m_closing) finish();
}

// Stops further sends and reads, and lets queued frames go out first. With nothing queued it
// closes at once, so onClose may run before this returns.
void Connection::closeAfterSend()
{
    if (!m_open) return;
    m_closing = true;
    if (!m_writing) finish();
}

void Connection::finish()
{
    close();
}

void Connection::close(const std::string& reason)
{
    if (!m_open) return;
    // Cleared before anything else: onClose, reached through m_server.closed below, may call close
    // or send again, and both then return at once.
    m_open = false;
    if (!reason.empty() && m_server.m_log)
        m_server.m_log("connection " + std::to_string(m_id) + ": " + reason + ", closed");
    asio::error_code ec;
    m_impl->deadline.cancel();
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_impl->socket.close(ec);
    m_server.closed(*this);
}

Server::Server(asio::io_context& io, Handler& handler, Log log, const Limits& limits)
    : m_io(io), m_handler(handler), m_log(std::move(log)), m_limits(limits), m_impl(new Impl(io))
{
}

// stop calls onClose for connections still open, so the handler has to outlive the server.
Server::~Server()
{
    stop();
}

// Binds to loopback, so only clients on this machine can connect. With port 0 the system picks a
// port, which is read back into m_port.
bool Server::listen(uint16_t port, std::string* why)
{
    asio::error_code ec;
    const asio::ip::tcp::endpoint ep(asio::ip::address_v4::loopback(), port);
    auto& a = m_impl->acceptor;
    a.open(ep.protocol(), ec);
    if (!ec) a.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) a.bind(ep, ec);
    if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        if (why) *why = ec.message();
        a.close(ec);
        return false;
    }
    m_port = a.local_endpoint(ec).port();
    accept();
    return true;
}

// Keeps one accept pending, each completion starting the next. The Connection is made before its
// peer exists because async_accept needs its socket, so a failed accept uses up an id.
void Server::accept()
{
    if (m_impl->paused || !m_impl->acceptor.is_open()) return;
    auto conn = ConnectionPtr(new Connection(*this, m_nextId++));
    m_impl->acceptor.async_accept(conn->m_impl->socket, [this, conn](const asio::error_code& ec) {
        if (ec == asio::error::operation_aborted || !m_impl->acceptor.is_open()) return;
        if (ec) {
            ++m_stats.acceptFailures;
            // a peer gone before its accept costs nothing; anything else (descriptors, memory) would fail again
            // at once
            if (ec == asio::error::connection_aborted) return accept();
            return pauseAccept(ec.message());
        }
        accepted(conn);
        accept();
    });
}

void Server::accepted(const ConnectionPtr& conn)
{
    // A connection turned away here was not yet in m_conns, so the handler hears neither onOpen
    // nor onClose for it.
    if (m_conns.size() >= m_limits.maxConnections) {
        logOnce(m_toldFull, "too many connections: new ones are closed");
        asio::error_code e;
        conn->m_impl->socket.close(e);
        return;
    }
    m_toldFull = m_toldPaused = false;
    if (waiting() >= m_limits.maxWaiting) {
        // the one that has had the longest to log in makes room: a client that logs in at once always gets in
        logOnce(m_toldWaiting, "too many connections waiting for a log-in: the oldest make room");
        for (const auto& [id, c] : m_conns)
            if (!c->admitted()) {
                c->close();
                // Leaving the loop is required: close has erased the entry the iterator stands on.
                break;
            }
    } else {
        m_toldWaiting = false;
    }
    // Stored before start, so a later close finds it. Completions do not run inside start, so
    // onOpen precedes the first onFrame while one thread runs the loop.
    m_conns[conn->id()] = conn;
    conn->start();
    m_handler.onOpen(conn);
}

void Server::pauseAccept(const std::string& why)
{
    logOnce(m_toldPaused, "accept: " + why + "; waiting for a free descriptor");
    m_impl->paused = true;
    m_impl->retry.expires_after(m_limits.acceptRetry);
    m_impl->retry.async_wait([this](const asio::error_code& e) {
        if (!e) resumeAccept();
    });
}

void Server::resumeAccept()
{
    if (!m_impl->paused) return;
    m_impl->paused = false;
    m_impl->retry.cancel();
    accept();
}

void Server::closed(Connection& c)
{
    const auto it = m_conns.find(c.id());
    if (it == m_conns.end()) return;
    // Holds a reference past the erase, so the handler gets a live object that is already out of
    // m_conns.
    ConnectionPtr keep = it->second;
    m_conns.erase(it);
    m_handler.onClose(keep);
    // a descriptor is free again
    resumeAccept();
}

size_t Server::waiting() const
{
    size_t n = 0;
    for (const auto& [id, c] : m_conns) n += !c->admitted();
    return n;
}

// Logs once per episode: the flag mutes repeats until accepted clears it.
void Server::logOnce(bool& flag, const std::string& line)
{
    if (flag) return;
    flag = true;
    if (m_log) m_log(line);
}

void Server::closeAll()
{
    // Works on a copy, because each close erases from m_conns.
    const auto all = connections();
    for (const auto& c : all) c->close();
}

void Server::stop()
{
    asio::error_code ec;
    m_impl->acceptor.close(ec);
    m_impl->retry.cancel();
    // Cleared before closeAll, so the resumeAccept that follows each closed connection has nothing
    // to restart.
    m_impl->paused = false;
    closeAll();
    m_port = 0;
}

Server::Stats Server::stats() const
{
    Stats s = m_stats;
    s.connections = m_conns.size();
    s.waiting = waiting();
    s.acceptPaused = m_impl->paused;
    return s;
}

std::vector<ConnectionPtr> Server::connections() const
{
    std::vector<ConnectionPtr> out;
    for (const auto& [id, c] : m_conns) out.push_back(c);
    return out;
}

} // namespace wire
