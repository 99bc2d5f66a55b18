#include "wire/client.h"

#include <asio.hpp>

namespace wire
{

struct Client::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
};

Client::Client() : m_impl(new Impl) {}

Client::~Client()
{
    shutdown();
}

bool Client::connect(const std::string& host, uint16_t port, std::string* why)
{
    asio::error_code ec;
    asio::ip::tcp::resolver resolver(m_impl->io);
    const auto results = resolver.resolve(host, std::to_string(port), ec);
    if (!ec) asio::connect(m_impl->socket, results, ec);
    if (ec) {
        if (why) *why = ec.message();
        return false;
    }
    m_impl->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    return true;
}

bool Client::send(Type type, const std::vector<uint8_t>& body)
{
    return send(type, body, nullptr, 0);
}

bool Client::send(Type type, const std::vector<uint8_t>& prefix, const uint8_t* data, size_t size)
{
    uint8_t head[kHeadSize];
    encodeHead(type, uint32_t(prefix.size() + size), head);
    const std::array<asio::const_buffer, 3> bufs = {asio::buffer(head), asio::buffer(prefix), asio::buffer(data, size)};
    std::lock_guard<std::mutex> lock(m_sendLock);
    asio::error_code ec;
    asio::write(m_impl->socket, bufs, ec);
    return !ec;
}

bool Client::sendRaw(const uint8_t* data, size_t size)
{
    std::lock_guard<std::mutex> lock(m_sendLock);
    asio::error_code ec;
    asio::write(m_impl->socket, asio::buffer(data, size), ec);
    return !ec;
}

void Client::shutdownSend()
{
    asio::error_code ec;
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
}

bool Client::receive(Type& type, std::vector<uint8_t>& body, std::string* why)
{
    uint8_t head[kHeadSize];
    asio::error_code ec;
    const size_t n = asio::read(m_impl->socket, asio::buffer(head), ec);
    if (ec) {
        if (why) *why = ec == asio::error::eof && n == 0 ? std::string() : ec.message();
        return false;
    }
    Head h;
    if (!decodeHead(head, h, why)) return false;
    body.resize(h.length);
    if (h.length) asio::read(m_impl->socket, asio::buffer(body), ec);
    if (ec) {
        if (why) *why = "truncated frame";
        return false;
    }
    type = h.type;
    return true;
}

void Client::shutdown()
{
    asio::error_code ec;
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
}

} // namespace wire
