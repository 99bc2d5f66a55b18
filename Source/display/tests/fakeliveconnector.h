/*
 * Stands in for the live connector: binding() hands out a table of entry points that write into
 * one shared object, which a test reads afterwards. The entries are lambdas without captures, as
 * they must become plain function pointers, so they reach the object through get(). Scripted
 * results such as initResult are set before the pane calls in. SetCallBack keeps the callbacks and
 * their context, which a test can then fire. The object lives as long as the process, so a case
 * calls reset() first to drop what an earlier one left.
 */
#pragma once

// A live connector for the pane's tests: the eleven entry points record what they were asked, the session says what
// the case sets, and the registered callbacks can be fired from the test (any thread).

#include "display/live/caxpanelive.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

struct FakeLiveConnector {
    struct Command {
        int32_t type;
        uint32_t mask;
        bool on;
        bool operator==(const Command& o) const { return type == o.type && mask == o.mask && on == o.on; }
    };

    static FakeLiveConnector& get()
    {
        static FakeLiveConnector f;
        return f;
    }
    // Goes field by field because the mutex makes the struct unassignable. Both results return to
    // 1, and the callbacks stay null until SetCallBack runs again.
    void reset()
    {
        std::lock_guard<std::mutex> l(lock);
        commands.clear();
        ptz.clear();
        reboots = connects = disconnects = terms = inits = 0;
        initResult = connectResult = 1;
        session.channelCount = 0;
        response = nullptr;
        event = nullptr;
        video = nullptr;
        picture = nullptr;
        context = nullptr;
        lastPassword.clear();
        initParent = nullptr;
        initMode = 0;
    }
    // Swapping under the lock hands over the list and empties it in one step, so a second call
    // returns just the commands sent since the first.
    std::vector<Command> takeCommands()
    {
        std::lock_guard<std::mutex> l(lock);
        std::vector<Command> out;
        out.swap(commands);
        return out;
    }

    static LiveConnectorBinding binding()
    {
        LiveConnectorBinding b;
        b.Init = [](HWND parent, void*, int32_t mode, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                    int32_t) -> int32_t {
            auto& f = get();
            ++f.inits;
            f.initParent = parent;
            f.initMode = mode;
            return f.initResult;
        };
        b.Connect = [](const char16_t*, int32_t, const char16_t*, const char16_t* password) -> int32_t {
            auto& f = get();
            ++f.connects;
            // A std::u16string can't be built from a null pointer, so a null password is kept as
            // an empty one.
            f.lastPassword = password ? password : u"";
            return f.connectResult;
        };
        b.DisConnect = []() -> int32_t {
            ++get().disconnects;
            return 1;
        };
        b.GetChInfo = [](int16_t*, int32_t, int32_t) -> int32_t { return 0; };
        b.GetSession = []() -> const LiveSessionInfo* { return &get().session; };
        b.SendVQCommand = [](const VQCommand* c) -> int32_t {
            auto& f = get();
            std::lock_guard<std::mutex> l(f.lock);
            // Copies the values and keeps no pointer to the caller's command. The on flag is the
            // first byte of startTime: 1 there gives true, 0 gives false, whatever the bytes after
            // it hold.
            f.commands.push_back({c->type, c->channelMask, reinterpret_cast<const uint8_t*>(&c->startTime)[0] != 0});
            return 1;
        };
        b.SendPtzAction = [](int32_t channel, int32_t code, int32_t value, int32_t speed) -> int32_t {
            auto& f = get();
            std::lock_guard<std::mutex> l(f.lock);
            f.ptz.push_back({channel, code, value, speed});
            return 1;
        };
        b.SendTransCoderConfig = [](int32_t, int32_t, const TranscoderConfig*) -> int32_t { return 0; };
        b.SetCallBack = [](ConnectorResponseProc r, ConnectorEventProc e, ConnectorVideoProc v, ConnectorPictureProc p,
                           ConnectorReservedProc, void* ctx) {
            auto& f = get();
            f.response = r;
            f.event = e;
            f.video = v;
            f.picture = p;
            f.context = ctx;
        };
        b.Term = []() -> int32_t {
            ++get().terms;
            return 1;
        };
        b.Reboot = []() { ++get().reboots; };
        return b;
    }

    std::mutex lock; // guards commands and ptz
    std::vector<Command> commands;
    std::vector<std::array<int32_t, 4>> ptz;
    int reboots = 0, connects = 0, disconnects = 0, terms = 0, inits = 0;
    int32_t initResult = 1, connectResult = 1;
    HWND initParent = nullptr;
    int32_t initMode = 0;
    std::u16string lastPassword;
    LiveSessionInfo session;
    ConnectorResponseProc response = nullptr;
    ConnectorEventProc event = nullptr;
    ConnectorVideoProc video = nullptr;
    ConnectorPictureProc picture = nullptr;
    void* context = nullptr;
};
