#pragma once

#include "display/displayevents.h"

#include <vector>

// A sink: the connections to its sources and the owner's two listeners. Dispatch runs on the firing thread; the
// list changes only while the owner is built or torn down.
class CEventSink : public IEventSink
{
public:
    explicit CEventSink(IBase* owner = nullptr) : m_owner(owner) {}
    ~CEventSink() override;

    int GetType() override { return kKindSink; }
    void GetInterface(int kind, void** out) override;
    void ConnectSource(IEventSource* source, const EventConnectionInfo& info) override;
    bool GetSource(int index, IEventSource** out) override;
    void DisconnectSource(IEventSource* source) override;
    void OnEvent(IEventSource* source, const char16_t* name, DisplayEventArgs* args) override;
    void OnNotify(IEventSource* source, int a, int b) override;
    void SetOwner(IBase* owner) override { m_owner = owner; }
    int GetCount() override { return static_cast<int>(m_connections.size()); }
    void Term() override;

    // set directly by the owner
    EventListener m_eventListener = nullptr;
    NotifyListener m_notifyListener = nullptr;
    void* m_user = nullptr;

private:
    IBase* m_owner = nullptr;
    std::vector<EventConnection*> m_connections;
};
