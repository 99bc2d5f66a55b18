/*
 * Declares the firing end of the source-sink pair, which holds plain pointers to its sinks and to
 * an owner that answers interface requests for other kinds.
 */
#pragma once

#include "display/displayevents.h"

#include <vector>

// A source: the sinks it fires to, in order. Dispatch runs on the firing thread.
class CEventSource : public IEventSource
{
public:
    explicit CEventSource(IBase* owner = nullptr) : m_owner(owner) {}
    ~CEventSource() override;

    int GetType() override { return kKindSource; }
    void GetInterface(int kind, void** out) override;
    bool AddSink(IEventSink* sink) override;
    bool GetSink(int index, IEventSink** out) override;
    void RemoveSink(IEventSink* sink, bool notify) override;
    void Fire(const char16_t* name, DisplayEventArgs* args) override;
    void Notify(int a, int b) override;
    void SetOwner(IBase* owner) override { m_owner = owner; }
    int GetCount() override { return static_cast<int>(m_sinks.size()); }
    void Term() override;

private:
    // Not owned; Term sets it to null.
    IBase* m_owner = nullptr;
    // Not owned and without duplicates; the order of the AddSink calls is the order of dispatch.
    std::vector<IEventSink*> m_sinks;
};
