#pragma once

// What the live and the search connector objects share: the session map and the callback table under one lock,
// the binding of an engine library, and the building blocks of the "ServerList" records and of the requests that
// group sessions by product. Each connector's own data and threads stay in its class.

#include "connector/sessioninfo.h"
#include "velnor/velnor.h"
#include "win/loader.h"
#include "win/messages.h"
#include "win/types.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// What both connectors' Init take: the parent window, the pane, the engine's mode and its InitOption values.
struct EngineInitArgs {
    HWND parent = nullptr;
    void* pane = nullptr;
    int32_t engineMode = 2;
    int32_t maxSession = 0, maxThread = 0, maxTTL = 0, maxMTU = 0, maxRecvBuff = 0, maxSendBuff = 0;
    int32_t videoBuffering = 0;
};

template <typename Session> class ConnectorTables
{
protected:
    ConnectorTables() = default;
    ~ConnectorTables() { deleteCallbacks(); }

    Session* findById(int32_t id)
    {
        auto it = m_sessions.find(id);
        return it == m_sessions.end() ? nullptr : &it->second;
    }
    const Session* findById(int32_t id) const
    {
        auto it = m_sessions.find(id);
        return it == m_sessions.end() ? nullptr : &it->second;
    }
    // A copy of the callbacks registered for `sessionId`, taken under the lock; false when there are none.
    bool lookupCallbacks(int32_t sessionId, ConnectorCallbacks& out) const
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        for (const ConnectorCallbacks* c : m_callbacks)
            if (c->key == sessionId && c->event && c->video) {
                out = *c;
                return true;
            }
        return false;
    }
    // The pane's callbacks (key 0): its record replaced, or a record made when there is none.
    void setPaneCallbacks(const ConnectorCallbacks& callbacks)
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        ConnectorCallbacks* record = nullptr;
        for (ConnectorCallbacks* c : m_callbacks)
            if (c->key == 0 && c->event && c->video) {
                record = c;
                break;
            }
        if (!record) {
            record = new ConnectorCallbacks;
            m_callbacks.push_back(record);
        }
        *record = callbacks;
        record->key = 0;
    }
    // Under the lock: the callback records let go.
    void deleteCallbacks()
    {
        for (ConnectorCallbacks* c : m_callbacks) delete c;
        m_callbacks.clear();
    }

    // sessions, their channel records, the callback table and what each connector keeps beside them (its class says)
    mutable std::recursive_mutex m_sessionLock;
    std::map<int32_t, Session> m_sessions;
    std::vector<ConnectorCallbacks*> m_callbacks;
};

namespace oxwyn
{

// The engine a connector works through: `test` when a test gave one, else the engine `iid` of the library `file`
// loaded from the folder of the file whose code holds `self` (kept in `module`); initialised with `xml` for
// `delegate`. Null when anything fails, with nothing left loaded.
template <typename Engine, typename Delegate>
Engine* bindEngine(Engine* test, const void* self, const char16_t* file, const Tessaro::Iid& iid,
                   const std::u16string& xml, Delegate* delegate, HMODULE& module)
{
    Engine* engine = test;
    if (!engine) {
        // by full path from this file's own folder only
        HMODULE loaded = win::loadBeside(self, file);
        if (!loaded) return nullptr;
        Tessaro::QueryInterfaceFn create = nullptr;
        Tessaro::QueryInterfaceFn query = nullptr;
        win::bindProcs(loaded, {win::procEntry("Tessaro_CreateInstance", create),
                                win::procEntry("Tessaro_QueryInterface", query)});
        void* object = nullptr;
        if (!query || query(&iid, &object) < 0 || !object) {
            FreeLibrary(loaded);
            return nullptr;
        }
        module = loaded;
        engine = static_cast<Engine*>(object);
    }
    if (engine->Initialize(xml.c_str(), delegate) < 0) {
        if (engine != test) {
            delete engine;
            FreeLibrary(module);
            module = nullptr;
        }
        return nullptr;
    }
    return engine;
}

// A connector's last step: its own engine deleted (a test's engine stays the test's), the engine library freed.
template <typename Engine> void deleteEngine(Engine*& engine, Engine* test, HMODULE module)
{
    if (engine && engine != test) delete engine;
    engine = nullptr;
    if (module) FreeLibrary(module);
}

// A delegate's QueryInterface: the delegate itself for its own interface id `own` and the object id.
template <typename Delegate>
Tessaro::Result queryDelegate(Delegate* self, const Tessaro::Iid& own, const Tessaro::Iid* iid, void** out)
{
    if (!iid || !out) return Tessaro::kInvalidArg;
    if (*iid == own || *iid == Tessaro::kIidObject) {
        *out = self;
        return Tessaro::kOk;
    }
    *out = nullptr;
    return Tessaro::kNoInterface;
}

// An engine status, handed from the engine's thread to the connector's window.
inline Tessaro::Result postEngineStatus(HWND window, int32_t sessionId, int32_t status)
{
    return PostMessageW(window, UM_ENGINE_STATUS, WPARAM(sessionId), LPARAM(status)) ? Tessaro::kOk : Tessaro::kFail;
}

// One channel of a "ServerList" answer: its video record (named " " and the channel's name) and its audio record,
// both keyed by the engine's session.
void addServerChannel(std::vector<ChannelRecord>& channels, std::vector<AudioChannelRecord>& audio, int32_t productId,
                      int32_t engineSession, int32_t channel, const std::u16string& name);

// The record of channel number `channel` in `list`, null when there is none.
template <typename Record> Record* findChannel(std::vector<Record>& list, int32_t channel)
{
    for (Record& r : list)
        if (r.channel == channel) return &r;
    return nullptr;
}
template <typename Record> const Record* findChannel(const std::vector<Record>& list, int32_t channel)
{
    for (const Record& r : list)
        if (r.channel == channel) return &r;
    return nullptr;
}

// The engine's InitOption element of the connector `source` with the values both connectors pass; `more`: the
// connector's own attributes after them (" name='value'").
std::u16string initOption(const EngineInitArgs& a, const char16_t* source, const std::u16string& more = {});

// The product elements of a request: "<Product id='p'>" before the first session, "</Product><Product id='q'>"
// where the product changes; the caller appends each session's element to `xml` and the last "</Product>".
struct ProductGroups {
    void enter(int32_t productId);
    std::u16string xml;
    bool first = true;
    int32_t current = 0;
};

} // namespace oxwyn
