#pragma once

// An engine that answers every call with success and does nothing: the connector's frame and answer paths are fed
// by hand (the benchmarks, the fuzzers).

#include "velnor/velnor.h"

struct NullEngine : Tessaro::Playback::IConnectorEngine {
    Tessaro::Result QueryInterface(const Tessaro::Iid*, void**) override { return Tessaro::kNoInterface; }
    int32_t Version() override { return 1; }
    Tessaro::Result Initialize(const char16_t*, Tessaro::Playback::IConnectorDelegate*) override { return 0; }
    Tessaro::Result Terminate() override { return 0; }
    Tessaro::Result Connect(int32_t, const char16_t*, int32_t, const char16_t*, const char16_t*) override { return 0; }
    Tessaro::Result Disconnect(int32_t) override { return 0; }
    Tessaro::Result Request(int32_t, const char16_t*, const char16_t*, int32_t) override { return 0; }
};
