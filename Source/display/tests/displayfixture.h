#pragma once

#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/skelvratable.h"
#include "pcsandbox.h"
#include "skelvra/widgetwindow.h"

#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A parent window with a handle that records what is posted and sent to it.
class RecordingWindow
{
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    RecordingWindow() : m_window(&m_widget, [this](UINT m, WPARAM w, LPARAM l) { return record(m, w, l); })
    {
        m_widget.resize(640, 480);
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
    // the answer to UM_DISPLAY_TOOL_QUERY
    BOOL toolAnswer = FALSE;

private:
    LRESULT record(UINT m, WPARAM w, LPARAM l)
    {
        m_messages.push_back({m, w, l});
        if (m == UM_DISPLAY_TOOL_QUERY && l) *reinterpret_cast<BOOL*>(l) = toolAnswer;
        return 0;
    }
    QWidget m_widget;
    wnd::WidgetWindow m_window;
    HWND m_hwnd = nullptr;
    std::vector<Message> m_messages;
};

// Log lines the display classes wrote during a case.
struct LogLines {
    static std::vector<std::pair<int, QString>>& lines()
    {
        static std::vector<std::pair<int, QString>> l;
        return l;
    }
    static void hook(int level, const QString& line) { lines().emplace_back(level, line); }
};

// A sandbox module folder, the linked renderer in a table, a parent window.
class DisplayFixture : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        DisplayLibrary& lib = displayLibrary();
        lib = DisplayLibrary{};
        lib.moduleFolder = moduleFolder().toStdU16String();
        lib.imageIni = modulePath(QStringLiteral("Oxwyn.Image.q7c.ini"));
        LogLines::lines().clear();
        setDisplayLogHook(&LogLines::hook);
        bindLinked(m_table);
    }
    void TearDown() override
    {
        setDisplayLogHook(nullptr);
        PcSandbox::TearDown();
    }
    // the entry points of the renderer this test program links
    static void bindLinked(SkelvraTable& t)
    {
        t.Init = &Skelvra_Init;
        t.Term = &Skelvra_Term;
        t.Create = &Skelvra_Create;
        t.Destroy = &Skelvra_Destroy;
        t.Draw = &Skelvra_Draw;
        t.DrawAsPossible = &Skelvra_DrawAsPossible;
        t.AddFont = &Skelvra_AddFont;
        t.SetBackgroundImage = &Skelvra_SetBackgroundImage;
        t.ModifyStyle = &Skelvra_ModifyStyle;
        t.GetStyle = &Skelvra_GetStyle;
        t.AddToGroup = &Skelvra_AddToGroup;
        t.RemoveFromGroup = &Skelvra_RemoveFromGroup;
        t.Select = &Skelvra_Select;
        t.IsSelected = &Skelvra_IsSelected;
        t.SetBorderColor = &Skelvra_SetBorderColor;
        t.Clear = &Skelvra_Clear;
        t.GetImageBuffer = &Skelvra_GetImageBuffer;
        t.UpdateStatus = &Skelvra_UpdateStatus;
        t.UpdateText = &Skelvra_UpdateText;
        t.SaveImage = &Skelvra_SaveImage;
        t.PrintImage = &Skelvra_PrintImage;
        t.SetToolMode = &Skelvra_SetToolMode;
        t.GetToolMode = &Skelvra_GetToolMode;
    }

    SkelvraTable m_table;
    RecordingWindow m_parent;
};

// a YUY2 picture of w x h filled with one colour
inline std::vector<uint8_t> yuy2(int w, int h, uint8_t y, uint8_t u, uint8_t v, BITMAPINFOHEADER* header)
{
    *header = BITMAPINFOHEADER{};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = w;
    header->biHeight = h;
    header->biPlanes = 1;
    header->biBitCount = 16;
    header->biCompression = FOURCC_YUY2;
    header->biSizeImage = static_cast<DWORD>(w * h * 2);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 2);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = y;
        px[i + 1] = u;
        px[i + 2] = y;
        px[i + 3] = v;
    }
    return px;
}

inline std::u16string u16(const char16_t* s)
{
    return std::u16string(s);
}
