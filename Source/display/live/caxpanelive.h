#pragma once

#include "skelvra/widgetwindow.h"
#include "win/types.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// The live connector's entry points the pane binds from "Oxwyn.Live.Link.dll" (null when missing).
struct LiveConnectorBinding {
    HMODULE module = nullptr;
    int32_t (*Connect)(const char16_t* address, int32_t port, const char16_t* userId,
                       const char16_t* password) = nullptr;
    int32_t (*DisConnect)() = nullptr;
};

// The live pane: built at library load without a window; Create makes its window (a child of the host's window,
// control id 14000) and starts its connector. Window thread.
class CAxPaneLive
{
public:
    CAxPaneLive() = default;
    ~CAxPaneLive();

    // the pane window as a child of parent; null when it cannot be made
    QWidget* create(QWidget* parent);
    QWidget* window() const { return m_widget; }
    HWND hwnd() const { return m_window ? m_window->hwnd() : nullptr; }
    bool hasConnector() const { return m_connector.Connect != nullptr; }
    LiveConnectorBinding& connector() { return m_connector; }

    int m_serverType = 2;

private:
    bool startConnector();
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

    QPointer<QWidget> m_widget;
    std::unique_ptr<wnd::WidgetWindow> m_window;
    LiveConnectorBinding m_connector;
};
