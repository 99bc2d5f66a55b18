#pragma once

// The event mechanism between display windows and panes: a source fires named events to the sinks it lists; a sink
// hands them to its owner's listeners. Abstract classes in slot order.

#include "win/com.h"
#include "win/types.h"

#include <cstdint>
#include <vector>

class IDisplay;
class IEventSource;

// Kinds answered by GetType and asked for by GetInterface.
constexpr int kKindSource = 1;
constexpr int kKindSink = 2;
constexpr int kKindDisplay = 3;

class IBase
{
public:
    virtual int GetType() = 0;                           // 0
    virtual void GetInterface(int kind, void** out) = 0; // 1

protected:
    ~IBase() = default;
};

// The argument record of every display event: the sender and its parameters (VT_I4 values, cleared by the sender
// after the event).
struct DisplayEventArgs {
    int32_t senderKind = kKindDisplay;
    IDisplay* sender = nullptr;
    std::vector<VARIANT> params;
};

// 108 bytes: a UTF-16 name in the first 104, then a flag (1 would ask for a named event; none exist here).
struct EventConnectionInfo {
    char16_t name[52];
    int32_t flag;
};
static_assert(sizeof(EventConnectionInfo) == 108);

// One connection of a sink to a source.
struct EventConnection {
    IEventSource* source = nullptr;
    EventConnectionInfo info{};
    void* eventHandle = nullptr; // always null: no named events here
};

using EventListener = void (*)(const char16_t* name, DisplayEventArgs* args, IEventSource* source,
                               EventConnection* connection, void* user);
using NotifyListener = void (*)(IEventSource* source, int a, int b, EventConnection* connection, void* user);

class IEventSink : public IBase
{
public:
    virtual void ConnectSource(IEventSource* source, const EventConnectionInfo& info) = 0;        // 2
    virtual bool GetSource(int index, IEventSource** out) = 0;                                    // 3
    virtual void DisconnectSource(IEventSource* source) = 0;                                      // 4
    virtual void OnEvent(IEventSource* source, const char16_t* name, DisplayEventArgs* args) = 0; // 5
    virtual void OnNotify(IEventSource* source, int a, int b) = 0;                                // 6
    virtual void SetOwner(IBase* owner) = 0;                                                      // 7
    virtual int GetCount() = 0;                                                                   // 8
    virtual void Term() = 0;                                                                      // 9
    virtual ~IEventSink() = default;                                                              // 10
};

class IEventSource : public IBase
{
public:
    virtual bool AddSink(IEventSink* sink) = 0;                          // 2
    virtual bool GetSink(int index, IEventSink** out) = 0;               // 3
    virtual void RemoveSink(IEventSink* sink, bool notify) = 0;          // 4
    virtual void Fire(const char16_t* name, DisplayEventArgs* args) = 0; // 5
    virtual void Notify(int a, int b) = 0;                               // 6
    virtual void SetOwner(IBase* owner) = 0;                             // 7
    virtual int GetCount() = 0;                                          // 8
    virtual void Term() = 0;                                             // 9
    virtual ~IEventSource() = default;                                   // 10
};
