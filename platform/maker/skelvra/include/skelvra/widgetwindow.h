#pragma once

// Windows of the message layer that are Qt widgets (the renderer's windows, the panes and their parents), and the
// few window calls the display classes make on a handle. A window answers the registered message
// "DvrWidgetOfWindow" with its widget, so a handle finds its widget in any library without type information.
// The calls run on the window's own thread, except invalidate, which any thread may call.

#include "win/messages.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace wnd
{

inline UINT widgetMessage()
{
    static const UINT m = RegisterWindowMessageW(u"DvrWidgetOfWindow");
    return m;
}

// The message-layer side of a widget: answers the widget question, hands every other message to proc.
class WidgetWindow : public MessageTarget
{
public:
    using Proc = std::function<LRESULT(UINT, WPARAM, LPARAM)>;
    WidgetWindow(QWidget* widget, Proc proc = nullptr) : m_widget(widget), m_proc(std::move(proc)) {}
    ~WidgetWindow() override { destroy(); }

    // creates the handle on the calling thread (the widget's)
    HWND create(HWND parent = nullptr, const char16_t* title = nullptr)
    {
        if (!m_hwnd) m_hwnd = CreateMessageWindow(this, parent, title);
        if (m_widget) m_widget->setProperty(handleProperty(), QVariant::fromValue(reinterpret_cast<quintptr>(m_hwnd)));
        return m_hwnd;
    }
    void destroy()
    {
        if (m_widget) m_widget->setProperty(handleProperty(), QVariant());
        if (m_hwnd) DestroyWindow(m_hwnd);
        m_hwnd = nullptr;
    }
    // the widget property that holds the handle (wnd::hwndOf)
    static const char* handleProperty() { return "dvrWindowHandle"; }
    HWND hwnd() const { return m_hwnd; }
    QWidget* widget() const { return m_widget; }

    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == widgetMessage() && message != 0) return reinterpret_cast<LRESULT>(m_widget.data());
        return m_proc ? m_proc(message, wParam, lParam) : 0;
    }

private:
    QPointer<QWidget> m_widget;
    Proc m_proc;
    HWND m_hwnd = nullptr;
};

inline QWidget* widgetOf(HWND hwnd)
{
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    return reinterpret_cast<QWidget*>(SendMessageW(hwnd, widgetMessage(), 0, 0));
}

// the handle of a widget that is a window of the message layer, null for any other widget
inline HWND hwndOf(const QWidget* w)
{
    if (!w) return nullptr;
    const QVariant v = w->property(WidgetWindow::handleProperty());
    return v.isValid() ? reinterpret_cast<HWND>(v.value<quintptr>()) : nullptr;
}

inline void show(HWND hwnd, bool on)
{
    if (QWidget* w = widgetOf(hwnd)) w->setVisible(on);
}

inline bool isVisible(HWND hwnd)
{
    QWidget* w = widgetOf(hwnd);
    return w && w->isVisible();
}

inline void move(HWND hwnd, int x, int y, int cx, int cy)
{
    if (QWidget* w = widgetOf(hwnd)) w->setGeometry(x, y, std::max(0, cx), std::max(0, cy));
}

inline QRect geometry(HWND hwnd)
{
    QWidget* w = widgetOf(hwnd);
    return w ? w->geometry() : QRect();
}

inline void setFocus(HWND hwnd)
{
    if (QWidget* w = widgetOf(hwnd)) w->setFocus(Qt::MouseFocusReason);
}

inline bool hasFocus(HWND hwnd)
{
    QWidget* w = widgetOf(hwnd);
    return w && w->hasFocus();
}

// reparents the window's widget; returns the previous parent's handle as the caller knew it
inline void setParent(HWND hwnd, HWND parent)
{
    QWidget* w = widgetOf(hwnd);
    if (!w) return;
    const bool visible = w->isVisible();
    w->setParent(widgetOf(parent));
    w->setVisible(visible);
}

// repaints later without erase; any thread
inline void invalidate(QWidget* w)
{
    if (!w) return;
    QPointer<QWidget> p(w);
    if (w->thread() == QThread::currentThread())
        w->update();
    else
        QMetaObject::invokeMethod(
            w,
            [p] {
                if (p) p->update();
            },
            Qt::QueuedConnection);
}

} // namespace wnd
