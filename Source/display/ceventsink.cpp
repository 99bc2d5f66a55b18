/*
 * Keeps the sink end of the source-sink links: one EventConnection record for each source, and two
 * listeners that receive what those sources dispatch. A source's AddSink calls ConnectSource here
 * before it lists the sink itself; later its events come in through OnEvent and OnNotify, which
 * look up the source's record and pass it on to the listener. Teardown may start at either end,
 * and the call that tells the other end does not call back, so the two do not recurse.
 */
#include "display/ceventsink.h"

#include "display/displaylog.h"

#include <algorithm>
#include <exception>

CEventSink::~CEventSink()
{
    Term();
}

void CEventSink::GetInterface(int kind, void** out)
{
    if (!out) return;
    *out = nullptr;
    // Kinds other than the sink's own go to the owner; without an owner *out stays null.
    if (kind == kKindSink)
        *out = static_cast<IEventSink*>(this);
    else if (m_owner)
        m_owner->GetInterface(kind, out);
}

void CEventSink::ConnectSource(IEventSource* source, const EventConnectionInfo& info)
{
    if (!source) return;
    // A source that is connected already keeps its first record, so a repeated call changes
    // nothing, info included.
    for (EventConnection* c : m_connections)
        if (c->source == source) return;
    auto* c = new EventConnection;
    c->source = source;
    c->info = info;
    // Whatever the caller put in name, it ends at index 51 at the latest.
    c->info.name[51] = 0;
    m_connections.push_back(c);
}

bool CEventSink::GetSource(int index, IEventSource** out)
{
    if (!out) return false;
    if (index < 0 || index >= static_cast<int>(m_connections.size())) {
        *out = nullptr;
        return false;
    }
    *out = m_connections[index]->source;
    return true;
}

void CEventSink::DisconnectSource(IEventSource* source)
{
    auto it = std::find_if(m_connections.begin(), m_connections.end(),
                           [source](EventConnection* c) { return c->source == source; });
    if (it == m_connections.end()) return;
    delete *it;
    m_connections.erase(it);
}

namespace
{
EventConnection* connectionOf(const std::vector<EventConnection*>& list, IEventSource* source)
{
    for (EventConnection* c : list)
        if (c->source == source) return c;
    return nullptr;
}
} // namespace

void CEventSink::OnEvent(IEventSource* source, const char16_t* name, DisplayEventArgs* args)
{
    EventConnection* c = connectionOf(m_connections, source);
    // A connection with its own eventHandle is kept from the shared listener; a source without a
    // record still reaches it, with c null.
    if (c && c->eventHandle) return;
    if (!m_eventListener) return;
    try {
        m_eventListener(name, args, source, c, m_user);
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSink::listenEvent."));
        throw; // the source stops its dispatch
    }
}

void CEventSink::OnNotify(IEventSource* source, int a, int b)
{
    EventConnection* c = connectionOf(m_connections, source);
    if (c && c->eventHandle) return;
    if (!m_notifyListener) return;
    try {
        m_notifyListener(source, a, b, c, m_user);
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSink::listenEvent."));
        throw;
    }
}

void CEventSink::Term()
{
    try {
        while (!m_connections.empty()) {
            EventConnection* c = m_connections.front();
            // The record leaves the list before the source is called, so a DisconnectSource for it
            // in between would find nothing to delete a second time.
            m_connections.erase(m_connections.begin());
            if (c->source) c->source->RemoveSink(this, false);
            delete c;
        }
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSink::term."));
        for (EventConnection* c : m_connections) delete c;
        m_connections.clear();
    }
    m_owner = nullptr;
    m_eventListener = nullptr;
    m_notifyListener = nullptr;
    m_user = nullptr;
}
