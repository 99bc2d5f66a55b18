#pragma once

#include "binders/cloglibrary.h"
#include "binders/moduleruntime.h"
#include "connector/ciocplibrary.h"
#include "connector/cscalelibrary.h"
#include "win/com.h"

#include <memory>

// A connector library's application object: its one connector and the completion-port library, made when the
// library is loaded and let go when it is unloaded, with the log, codec and scaler libraries the connector uses.
// The live and the search connector differ only in the connector.
template <typename Connector> class ConnectorApp : public oxwyn::ModuleStep
{
public:
    // `source`: the library's name in the log
    explicit ConnectorApp(const char16_t* source) : m_codec(m_log, source)
    {
        InitInstance();
        oxwyn::addModuleStep(this);
    }
    ~ConnectorApp() override { oxwyn::removeModuleStep(this); }

    void InitInstance()
    {
        CoInitialize(nullptr);
        m_iocp = std::make_unique<CIocpLibrary>();
        m_iocp->init();
        m_connector = std::make_unique<Connector>(&m_log);
        m_connector->setCodecEntries(codecEntries(m_codec, m_scale));
    }
    void ExitInstance()
    {
        m_connector.reset();
        if (m_iocp) m_iocp->term();
        m_iocp.reset();
        CoUninitialize();
    }
    void moduleLoad() override { InitInstance(); }
    void moduleUnload() override { ExitInstance(); }

    Connector* connector() { return m_connector.get(); }

private:
    CLogLibrary m_log;
    CCodecLibrary m_codec;
    CScaleLibrary m_scale;
    std::unique_ptr<CIocpLibrary> m_iocp;
    std::unique_ptr<Connector> m_connector;
};
