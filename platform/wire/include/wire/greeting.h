// The first frames of a connection as the recorder takes them: a Hello naming one of the services, then a Login.
// Pure (no sockets): the service hands it each frame of a connection that has not logged in yet.
#pragma once

#include "wire/messages.h"

#include <string>
#include <vector>

namespace wire
{

class Greeting
{
public:
    enum class Step {
        More,   // a good Hello: the Login comes next
        LogIn,  // a good Login after the Hello: login() holds it
        Refuse, // anything else (why() says what); the connection is closed
    };
    Step take(Type type, const std::vector<uint8_t>& body);
    // The service the Hello named, once it was taken.
    const std::string& service() const { return m_service; }
    const Login& login() const { return m_login; }
    const char* why() const { return m_why; }

private:
    Step refuse(const char* why);
    enum class State { Hello, Login, Done } m_state = State::Hello;
    std::string m_service;
    Login m_login;
    const char* m_why = "";
};

} // namespace wire
