#pragma once

#include "skelvra/widgetwindow.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

// A window of the message layer over a widget, recording what is posted and sent to it: a parent or container for
// the PC classes under test.
class RecordingWindow
{
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    explicit RecordingWindow(QSize size = QSize(640, 480), bool shown = false)
        : m_window(&m_widget, [this](UINT m, WPARAM w, LPARAM l) { return record(m, w, l); })
    {
        m_widget.resize(size);
        if (shown) m_widget.show();
        m_hwnd = m_window.create();
    }
    HWND hwnd() const { return m_hwnd; }
    QWidget* widget() { return &m_widget; }
    std::vector<Message> messages(UINT message) const
    {
        std::vector<Message> out;
        for (const Message& m : m_messages)
            if (m.message == message) out.push_back(m);
        return out;
    }

    // fills in a message's answer (a query's out-parameter) as it arrives
    std::function<void(UINT, WPARAM, LPARAM)> answer;

private:
    LRESULT record(UINT m, WPARAM w, LPARAM l)
    {
        m_messages.push_back({m, w, l});
        if (answer) answer(m, w, l);
        return 0;
    }
    QWidget m_widget;
    wnd::WidgetWindow m_window;
    HWND m_hwnd = nullptr;
    std::vector<Message> m_messages;
};
