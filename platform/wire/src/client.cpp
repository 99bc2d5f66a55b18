/*
 * A blocking TCP connection that sends frames under a lock and cuts received ones out of a
 * read-ahead buffer. Receives share that buffer and its two offsets without a lock, which is why
 * they belong to one thread. The batch receive builds on the single one and then takes what is
 * already there.
 */
#include "wire/client.h"

#include <asio.hpp>

#include <algorithm>
#include <cstring>

namespace wire
{

struct Client::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    // bytes read ahead: frames are cut out of large reads, not read one system call each
    std::vector<uint8_t> buf = std::vector<uint8_t>(256 * 1024);
    // Unread bytes are buf[begin, end); taking a frame only moves begin forward.
    size_t begin = 0, end = 0;

    // At least n bytes between begin and end; false with the error at the end of the stream.
    bool fill(size_t n, asio::error_code& ec)
    {
        if (end - begin >= n) return true;
        // Moving the rest to the front overwrites bodies handed out earlier, so they last only
        // until the next receive. With begin 100, end 108 and n 20, the 8 bytes move to 0 and
        // reading goes on until end is at least 20.
        if (begin > 0) {
            std::memmove(buf.data(), buf.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (buf.size() < n) buf.resize(n);
        while (end < n) {
            const size_t got = socket.read_some(asio::buffer(buf.data() + end, buf.size() - end), ec);
            if (ec) return false;
            end += got;
        }
        return true;
    }
};

Client::Client() : m_impl(new Impl) {}

Client::~Client()
{
    // This wakes a blocked receive but does not wait for it; the reading thread must have ended
    // before the members go.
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
    // One write may take several socket calls, so the lock spans all of it; otherwise two frames
    // could interleave.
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
    const uint8_t* p = nullptr;
    size_t n = 0;
    if (!receive(type, p, n, why)) return false;
    body.assign(p, p + n);
    return true;
}

bool Client::receive(Type& type, const uint8_t*& body, size_t& size, std::string* why)
{
    Impl& in = *m_impl;
    asio::error_code ec;
    if (!in.fill(kHeadSize, ec)) {
        // The end of the stream is clean only with no byte of a next head held.
        if (why) *why = ec == asio::error::eof && in.end == in.begin ? std::string() : "truncated frame";
        return false;
    }
    Head h;
    if (!decodeHead(in.buf.data() + in.begin, h, why)) return false;
    if (!in.fill(kHeadSize + h.length, ec)) {
        if (why) *why = "truncated frame";
        return false;
    }
    // Taken after the second fill, which may have moved or reallocated the buffer.
    body = in.buf.data() + in.begin + kHeadSize;
    size = h.length;
    in.begin += kHeadSize + h.length;
    type = h.type;
    return true;
}

bool Client::receiveAll(std::vector<Received>& frames, std::string* why)
{
    frames.clear();
    Received first{};
    if (!receive(first.type, first.body, first.size, why)) return false;
    Impl& in = *m_impl;
    // what the socket holds now goes behind it, where it fits without moving the frame taken
    asio::error_code ec;
    const size_t waiting = in.socket.available(ec);
    // Reading only into the free tail keeps the first body in place, and asking only for waiting
    // bytes keeps the read from blocking.
    if (!ec && waiting > 0 && in.end < in.buf.size()) {
        const size_t got =
            in.socket.read_some(asio::buffer(in.buf.data() + in.end, std::min(waiting, in.buf.size() - in.end)), ec);
        if (!ec) in.end += got;
    }
    frames.push_back(first);
    while (in.end - in.begin >= kHeadSize) {
        Head h;
        std::string bad;
        // A bad head or a partial frame stays unread at begin, so the next call reports or
        // completes it after these frames are delivered.
        if (!decodeHead(in.buf.data() + in.begin, h, &bad) || in.end - in.begin < kHeadSize + h.length) break;
        frames.push_back({h.type, in.buf.data() + in.begin + kHeadSize, h.length});
        in.begin += kHeadSize + h.length;
    }
    return true;
}

void Client::shutdown()
{
    asio::error_code ec;
    // Done without the send lock, which a blocked send would be holding.
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
}

} // namespace wire
