/*
 * Checks the opening exchange of a connection: a hello naming one of four services, then a log-in.
 * Each frame goes to take, which advances m_state and tells the caller to wait, log in or refuse.
 * Success and refusal both end in Done, where a further frame is refused.
 */
#include "wire/greeting.h"

namespace wire
{

Greeting::Step Greeting::refuse(const char* why)
{
    m_why = why;
    m_state = State::Done;
    return Step::Refuse;
}

Greeting::Step Greeting::take(Type type, const std::vector<uint8_t>& body)
{
    switch (m_state) {
    case State::Hello: {
        Hello h;
        if (type != Type::Hello || !decode(body, h)) return refuse("no hello first");
        if (h.service != kServiceLive && h.service != kServicePlayback && h.service != kServiceSetup &&
            h.service != kServiceBackup)
            return refuse("unknown service");
        m_service = h.service;
        m_state = State::Login;
        return Step::More;
    }
    case State::Login:
        if (type != Type::Login || !decode(body, m_login)) return refuse("no log-in after the hello");
        m_state = State::Done;
        return Step::LogIn;
    case State::Done:
        break;
    }
    return refuse("a frame before the log-in was answered");
}

} // namespace wire
