#pragma once

// The network library binder: "Kiocp" loaded from this file's own folder, its sixteen entries bound by name. Only
// KiocpInit and KiocpTerm are called; a missing file or entry leaves its pointer null and it is then not called.

#include "win/types.h"

class CIocpLibrary
{
public:
    CIocpLibrary();
    ~CIocpLibrary();
    CIocpLibrary(const CIocpLibrary&) = delete;
    CIocpLibrary& operator=(const CIocpLibrary&) = delete;

    void init();
    void term();
    void unload();
    bool isBound() const { return m_init != nullptr; }

    using InitFn = int (*)();
    using TermFn = void (*)();
    using AnyFn = void (*)();

private:
    HMODULE m_module = nullptr;
    InitFn m_init = nullptr;
    TermFn m_term = nullptr;
    // entries bound but never called
    AnyFn m_clientInit = nullptr, m_clientConnectA = nullptr, m_clientConnectW = nullptr, m_clientTerm = nullptr,
          m_serverInit = nullptr, m_serverTerm = nullptr, m_disconnect = nullptr, m_disconnectAll = nullptr,
          m_send = nullptr, m_activeSessionCount = nullptr, m_setOption = nullptr, m_getPeerNameA = nullptr,
          m_getPeerNameW = nullptr, m_connectionStatus = nullptr;
};
