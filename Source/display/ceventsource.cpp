/*
 * Keeps an ordered list of sinks and calls them in turn when an event or a notification is fired.
 * AddSink has the sink record the link first and then lists it; RemoveSink and Term take it apart
 * again. The sinks are not owned: only pointers are dropped here, and no sink is deleted.
 */
#include "display/ceventsource.h"

#include "display/displaylog.h"

#include <algorithm>

CEventSource::~CEventSource()
{
    Term();
}

void CEventSource::GetInterface(int kind, void** out)
{
    if (!out) return;
    *out = nullptr;
    if (kind == kKindSource)
        *out = static_cast<IEventSource*>(this);
    else if (m_owner)
        m_owner->GetInterface(kind, out);
}

bool CEventSource::AddSink(IEventSink* sink)
{
    // A null or already listed sink gives false, so a sink is called once per Fire however often
    // it is added.
    if (!sink || std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end()) return false;
    EventConnectionInfo info{};
    sink->ConnectSource(this, info);
    m_sinks.push_back(sink);
    return true;
}

bool CEventSource::GetSink(int index, IEventSink** out)
{
    if (!out) return false;
    if (index < 0 || index >= static_cast<int>(m_sinks.size())) {
        *out = nullptr;
        return false;
    }
    *out = m_sinks[index];
    return true;
}

void CEventSource::RemoveSink(IEventSink* sink, bool notify)
{
    auto it = std::find(m_sinks.begin(), m_sinks.end(), sink);
    if (it == m_sinks.end()) return;
    m_sinks.erase(it);
    // A sink that is clearing its own records, as in CEventSink::Term, passes false and gets no
    // call back.
    if (notify) sink->DisconnectSource(this);
}

void CEventSource::Fire(const char16_t* name, DisplayEventArgs* args)
{
    try {
        // a copy: a listener may not change the list, but a broken one must not break the loop's iterator
        const std::vector<IEventSink*> sinks = m_sinks;
        // An exception ends the round but does not reach the caller: if the second of three sinks
        // throws, the third is not called.
        for (IEventSink* s : sinks) s->OnEvent(this, name, args);
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSource::removeSink."));
    }
}

void CEventSource::Notify(int a, int b)
{
    try {
        const std::vector<IEventSink*> sinks = m_sinks;
        for (IEventSink* s : sinks) s->OnNotify(this, a, b);
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSource::removeSink."));
    }
}

void CEventSource::Term()
{
    try {
        while (!m_sinks.empty()) {
            IEventSink* s = m_sinks.front();
            // Taken off before the call, so the loop gets shorter even when the sink throws or
            // calls RemoveSink for itself.
            m_sinks.erase(m_sinks.begin());
            s->DisconnectSource(this);
        }
    } catch (...) {
        displayLog(2, QStringLiteral("Exception CEventSource::term."));
        m_sinks.clear();
    }
    m_owner = nullptr;
}
