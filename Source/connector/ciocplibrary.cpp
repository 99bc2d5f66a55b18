/*
 * Loads the network library from the folder of the file holding this code, binds its entries by
 * name and forwards init() and term() to them. The owner calls term() before the object goes,
 * because the destructor only unloads. unload() may be called twice: it clears the module handle
 * and the two entries that are called, so a later init() or term() does nothing.
 */
#include "connector/ciocplibrary.h"

#include "win/loader.h"

namespace
{
// Only its address is used: it lies in this file's code and so tells loadBeside which folder to
// look in.
void anchor() {}
} // namespace

CIocpLibrary::CIocpLibrary()
{
    // by full path from the folder of the file this code is in
    m_module = win::loadBeside(reinterpret_cast<const void*>(&anchor), u"Kiocp.dll");
    win::bindProcs(
        m_module,
        {win::procEntry("KiocpInit", m_init), win::procEntry("KiocpTerm", m_term),
         win::procEntry("KiocpClientInit", m_clientInit), win::procEntry("KiocpClientConnectA", m_clientConnectA),
         win::procEntry("KiocpClientConnectW", m_clientConnectW), win::procEntry("KiocpClientTerm", m_clientTerm),
         win::procEntry("KiocpServerInit", m_serverInit), win::procEntry("KiocpServerTerm", m_serverTerm),
         win::procEntry("KiocpDisconnect", m_disconnect), win::procEntry("KiocpDisconnectAll", m_disconnectAll),
         win::procEntry("KiocpSend", m_send), win::procEntry("KiocpActiveSessionCount", m_activeSessionCount),
         win::procEntry("KiocpSetOption", m_setOption), win::procEntry("KiocpGetPeerNameA", m_getPeerNameA),
         win::procEntry("KiocpGetPeerNameW", m_getPeerNameW),
         win::procEntry("KiocpConnectionStatus", m_connectionStatus)});
}

CIocpLibrary::~CIocpLibrary()
{
    unload();
}

void CIocpLibrary::init()
{
    if (m_init) m_init();
}

void CIocpLibrary::term()
{
    if (m_term) m_term();
}

void CIocpLibrary::unload()
{
    if (m_module) FreeLibrary(m_module);
    m_module = nullptr;
    m_init = nullptr;
    m_term = nullptr;
}
