#pragma once

// A scriptable engine: records every call and answers with the results a case sets.

#include "velnor.h"

#include <string>
#include <vector>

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
        requests.push_back({session, name, xml ? xml : u"", xml != nullptr});
        return requestResult;
    }

    Tessaro::Result initResult = 0;
    Tessaro::Result connectResult = 0;
    Tessaro::Result requestResult = 0;
    std::u16string initXml;
    Tessaro::Playback::IConnectorDelegate* delegate = nullptr;
    int terminated = 0;
    int32_t lastPort = 0;
    std::vector<Call> connects;
    std::vector<int32_t> disconnects;
    std::vector<Call> requests;
};
