/*
 * Stands in for the playback engine in tests: connects, disconnects and requests are appended to
 * public vectors in call order, while the settable result fields decide what Initialize, Connect
 * and Request return. A case sets the results, runs the connector against the engine and then
 * reads the vectors. A two-product server list and a builder for command records supply the input.
 */
#pragma once

// A scriptable engine: records every call and answers with the results a case sets.

#include "connector/vqcommand.h"
#include "velnor/velnor.h"

#include <cstring>
#include <string>
#include <vector>

// channels 0-5: product 1 sessions 10-12, product 2 sessions 20-22 (key = session)
inline const char16_t* const kTwoProducts =
    u"<ServerList><Product id='1' name='A' url='u'><Server><Channel name='c1' sessionId='10'/>"
    u"<Channel name='c2' sessionId='11'/><Channel name='c3' sessionId='12'/></Server></Product>"
    u"<Product id='2' name='B' url='u'><Server><Channel name='d1' sessionId='20'/>"
    u"<Channel name='d2' sessionId='21'/><Channel name='d3' sessionId='22'/></Server></Product></ServerList>";

// a command of `type` for the channels of `mask`, its argument's bytes over the start time
inline VQCommand vqCommand(int type, uint32_t mask, const void* arg = nullptr, size_t argSize = 0, int32_t option = 0)
{
    // Zeroed first, so an argument shorter than startTime leaves the rest of it at 0.
    VQCommand c{};
    c.type = type;
    c.channelMask = mask;
    // argSize must be at most 16, the size of SYSTEMTIME: startTime begins at offset 40 and option
    // at 56.
    if (arg) std::memcpy(&c.startTime, arg, argSize);
    c.option = option;
    return c;
}

struct TestEngine : Tessaro::Playback::IConnectorEngine {
    struct Call {
        int32_t session;
        std::u16string name;
        std::u16string xml;
        bool hasXml;
    };
    Tessaro::Result QueryInterface(const Tessaro::Iid*, void**) override { return Tessaro::kNoInterface; }
    int32_t Version() override { return 1; }
    Tessaro::Result Initialize(const char16_t* xml, Tessaro::Playback::IConnectorDelegate* d) override
    {
        initXml = xml;
        delegate = d;
        return initResult;
    }
    Tessaro::Result Terminate() override
    {
        ++terminated;
        return 0;
    }
    Tessaro::Result Connect(int32_t session, const char16_t* address, int32_t port, const char16_t*,
                            const char16_t*) override
    {
        // The address takes the name slot of the record; the port is kept for the latest call
        // only.
        connects.push_back({session, address, u"", false});
        lastPort = port;
        return connectResult;
    }
    Tessaro::Result Disconnect(int32_t session) override
    {
        disconnects.push_back(session);
        return 0;
    }
    Tessaro::Result Request(int32_t session, const char16_t* name, const char16_t* xml, int32_t) override
    {
        // hasXml tells a null xml from an empty one, since both are stored as an empty string.
        requests.push_back({session, name, xml ? xml : u"", xml != nullptr});
        return requestResult;
    }

    Tessaro::Result initResult = 0;
    Tessaro::Result connectResult = 0;
    Tessaro::Result requestResult = 0;
    std::u16string initXml;
    // Kept as Initialize received it, even when initResult is a failure; Terminate does not clear
    // it.
    Tessaro::Playback::IConnectorDelegate* delegate = nullptr;
    int terminated = 0;
    int32_t lastPort = 0;
    std::vector<Call> connects;
    std::vector<int32_t> disconnects;
    std::vector<Call> requests;
};
