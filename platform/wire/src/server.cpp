#include "wire/server.h"

#include "wire/messages.h"

#include <asio.hpp>

namespace wire
{

struct Connection::Impl {
    explicit Impl(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
};

struct Server::Impl {
    explicit Impl(asio::io_context& io) : acceptor(io) {}
    asio::ip::tcp::acceptor acceptor;
};

Connection::Connection(Server& server, int id) : m_server(server), m_id(id), m_impl(new Impl(server.m_io)) {}

Connection::~Connection() = default;

void Connection::start()
{
    asio::error_code ec;
    const auto ep = m_impl->socket.remote_endpoint(ec);
    if (!ec && ep.address().is_v4()) {
        const auto b = ep.address().to_v4().to_bytes();
        m_peer = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    m_impl->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    readHead();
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
        if (!decodeHead(m_head, m_in, &why)) return close(why);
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
        if (!m_server.m_handler.onFrame(self, type, m_body)) {
            if (m_open) close("malformed frame body");
            return;
        }
        if (m_open && !m_closing) readHead();
    };
    if (m_body.empty()) {
        asio::post(m_server.m_io, [handle] { handle(asio::error_code(), 0); });
        return;
    }
    asio::async_read(m_impl->socket, asio::buffer(m_body), handle);
}

void Connection::send(Type type, std::vector<uint8_t> body)
{
    send(type, std::move(body), nullptr);
}

void Connection::send(Type type, std::vector<uint8_t> prefix, std::shared_ptr<const std::vector<uint8_t>> data)
{
    if (!m_open || m_closing) return;
    const size_t total = prefix.size() + (data ? data->size() : 0);
    Out out;
    out.head.resize(kHeadSize);
    encodeHead(type, uint32_t(total), out.head.data());
    out.head.insert(out.head.end(), prefix.begin(), prefix.end());
    out.data = std::move(data);
    m_backlog += kHeadSize + total;
    m_queue.push_back(std::move(out));
    if (!m_writing) writeNext();
}

void Connection::writeNext()
{
    if (m_queue.empty()) {
        m_writing = false;
        if (m_closing) finish();
        return;
    }
    m_writing = true;
    // everything queued (up to a limit) in one gather write
    const size_t count = std::min<size_t>(m_queue.size(), 64);
    std::vector<asio::const_buffer> bufs;
    bufs.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const Out& out = m_queue[i];
        bufs.push_back(asio::buffer(out.head));
        if (out.data && !out.data->empty()) bufs.push_back(asio::buffer(*out.data));
    }
    auto self = shared_from_this();
    asio::async_write(m_impl->socket, bufs, [this, self, count](const asio::error_code& ec, size_t n) {
        m_backlog -= std::min(m_backlog, n);
        for (size_t i = 0; i < count && !m_queue.empty(); ++i) m_queue.pop_front();
        if (!m_open) return;
        if (ec) return close();
        writeNext();
    });
}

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
    m_open = false;
    if (!reason.empty() && m_server.m_log)
        m_server.m_log("connection " + std::to_string(m_id) + ": " + reason + ", closed");
    asio::error_code ec;
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_impl->socket.close(ec);
    m_server.closed(*this);
}

Server::Server(asio::io_context& io, Handler& handler, Log log)
    : m_io(io), m_handler(handler), m_log(std::move(log)), m_impl(new Impl(io))
{
}

Server::~Server()
{
    stop();
}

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

void Server::accept()
{
    auto conn = ConnectionPtr(new Connection(*this, m_nextId++));
    m_impl->acceptor.async_accept(conn->m_impl->socket, [this, conn](const asio::error_code& ec) {
        if (ec == asio::error::operation_aborted || !m_impl->acceptor.is_open()) return;
        if (!ec) {
            m_conns[conn->id()] = conn;
            conn->start();
            m_handler.onOpen(conn);
        }
        accept();
    });
}

void Server::closed(Connection& c)
{
    const auto it = m_conns.find(c.id());
    if (it == m_conns.end()) return;
    ConnectionPtr keep = it->second;
    m_conns.erase(it);
    m_handler.onClose(keep);
}

void Server::closeAll()
{
    const auto all = connections();
    for (const auto& c : all) c->close();
}

void Server::stop()
{
    asio::error_code ec;
    m_impl->acceptor.close(ec);
    closeAll();
    m_port = 0;
}

std::vector<ConnectionPtr> Server::connections() const
{
    std::vector<ConnectionPtr> out;
    for (const auto& [id, c] : m_conns) out.push_back(c);
    return out;
}

} // namespace wire
