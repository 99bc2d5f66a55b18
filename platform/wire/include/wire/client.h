// A blocking client connection of wire frames, for a peer that reads on one thread of its own and sends from any
// thread. shutdown() from any thread ends a blocked receive.
#pragma once

#include "wire/frame.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wire
{

class Client
{
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Connects to host (a name or a numeric address) and port; false with a reason.
    bool connect(const std::string& host, uint16_t port, std::string* why);
    bool send(Type type, const std::vector<uint8_t>& body);
    bool send(Type type, const std::vector<uint8_t>& prefix, const uint8_t* data, size_t size);
    // Bytes as they are, not a frame (tests of the receiver).
    bool sendRaw(const uint8_t* data, size_t size);
    // Ends the sending direction only: the peer reads the end of the stream.
    void shutdownSend();
    // The next frame; false at the end of the stream or on an error (`why` says which, empty for a clean close).
    // `body` keeps its capacity between calls. Only from one thread at a time.
    bool receive(Type& type, std::vector<uint8_t>& body, std::string* why);
    // The same without a copy: the body stays in the client's read buffer, valid until the next receive.
    bool receive(Type& type, const uint8_t*& body, size_t& size, std::string* why);
    // One frame as a batch receive gives it: the body stays in the client's read buffer.
    struct Received {
        Type type;
        const uint8_t* body;
        size_t size;
    };
    // The next frame, waited for, and after it every whole frame already received, in order, without waiting: the
    // bodies stay valid until the next receive. false at the end of the stream or on an error, as receive.
    bool receiveAll(std::vector<Received>& frames, std::string* why);
    // Ends the connection both ways; a blocked receive returns false.
    void shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::mutex m_sendLock; // one frame at a time on the socket
};

} // namespace wire
