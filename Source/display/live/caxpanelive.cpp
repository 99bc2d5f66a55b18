#include "display/live/caxpanelive.h"

#include "display/displaylog.h"
#include "display/displayres.h"
#include "win/loader.h"
#include "win/wtext.h"

CAxPaneLive::~CAxPaneLive()
{
    if (m_connector.module) FreeLibrary(m_connector.module);
    m_connector = LiveConnectorBinding{};
    m_window.reset();
    delete m_widget.data();
}

QWidget* CAxPaneLive::create(QWidget* parent)
{
    if (m_widget) return m_widget;
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("14000"));
    w->setGeometry(0, 0, 100, 100);
    w->setAttribute(Qt::WA_NoSystemBackground, false);
    m_widget = w;
    HWND parentHwnd = nullptr;
    m_window =
        std::make_unique<wnd::WidgetWindow>(w, [this](UINT m, WPARAM wp, LPARAM lp) { return windowProc(m, wp, lp); });
    m_window->create(parentHwnd);
    if (!startConnector()) {
        m_window.reset();
        delete w;
        return nullptr;
    }
    w->show();
    return w;
}

bool CAxPaneLive::startConnector()
{
    // a connector already given (by a test) is kept
    if (m_connector.Connect) return true;
    const std::u16string path = win::joinPath(displayLibrary().moduleFolder, u"Oxwyn.Live.Link.dll");
    m_connector.module = LoadLibraryW(path.c_str());
    if (!m_connector.module) {
        displayLog(2, QStringLiteral("Oxwyn.Live.Link not loaded."));
        return true; // the pane still shows; connecting fails
    }
    win::bindProcs(m_connector.module, {win::procEntry("VQLiveConnector_Connect", m_connector.Connect),
                                        win::procEntry("VQLiveConnector_DisConnect", m_connector.DisConnect)});
    return true;
}

LRESULT CAxPaneLive::windowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}
