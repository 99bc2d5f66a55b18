#pragma once

#include "display/cdisplaycommon.h"
#include "skelvra/textrecord.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <mutex>
#include <string_view>

struct SkelvraTable;
struct HookMessage;

// Status kinds of SetStatus and their bits.
constexpr DWORD kStatusBits[7] = {0x01, 0x02, 0x40, 0x04, 0x10, 0x08, 0x20};
constexpr int kStatusVideoLoss = 2;
constexpr int kStatusEmergency = 6;
// the text the frame rate (or the time code) goes into
constexpr int kRateText = 4;

// A display drawn by the renderer: one renderer window, its five texts and status bits. Built and torn down on the
// pane's window thread; the draw operations run on the connector's threads too, so texts and status are guarded.
class CDisplaySkelvra : public CDisplayCommon
{
public:
    CDisplaySkelvra(HWND parent, SkelvraTable* renderer);
    ~CDisplaySkelvra() override;

    void ClearTexts() override;
    HWND GetHwnd() override { return m_hwnd; }
    HWND SetParent(HWND parent, bool remember) override;
    void SetPosition(int x, int y) override;
    void MoveTo(int x, int y, int cx, int cy) override;
    void SetSize(int cx, int cy) override;
    void Show() override;
    void Hide() override;
    bool IsVisible() override;
    void Redraw() override;
    void SetTextStyle(int index, uint32_t colour, int reserved, LOGFONTW font, bool redraw) override;
    void SetText(int index, const char16_t* text, bool redraw) override;
    bool GetTextColor(int index, uint32_t* out) override;
    bool GetText(int index, char16_t* out) override;
    LRESULT Select(bool on) override;
    void SetStyleFlag(bool on) override;
    bool GetStyleFlag() override;
    bool Draw(const BITMAPINFOHEADER* header, const void* pixels, float fps) override;
    bool DrawWithTimeCode(const BITMAPINFOHEADER* header, const void* pixels, int32_t reserved1, int32_t reserved2,
                          uint32_t hourMinute, uint32_t secondMillisecond, int value1, uint32_t value2,
                          float fps) override;
    bool DrawWithDate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME time,
                      const char16_t* name) override;
    bool DrawWithDateAndRate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME time, const char16_t* name,
                             float fps) override;
    void SwapImage(CDisplaySkelvra* other) override;
    int GetImage(BITMAPINFOHEADER* out) override;
    bool CopyImage(void* out) override;

    // text index set and handed to the renderer at once over the kept picture (no new picture needed)
    void showText(int index, const char16_t* text);
    // the status bits (kind 0-6), as the live library's SetStatus
    void setStatus(int kind, bool on);
    DWORD statusFlags() const;

private:
    static LRESULT hook(HookMessage* msg);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void setTextLocked(int index, std::u16string_view text);
    void setDateAndNameLocked(const SYSTEMTIME& t, const char16_t* name);
    bool drawLocked(const BITMAPINFOHEADER* header, const void* pixels);
    void setCursor(int index);

    HWND m_hwnd = nullptr;
    HWND m_parent = nullptr;
    SkelvraTable* m_renderer = nullptr;
    QPointer<QWidget> m_widget; // the renderer window's widget
    int32_t m_ptzState[3] = {-1, -1, -1};
    QCursor m_cursors[8];
    int m_imageRoom = 0; // the size GetImage last reported, the room CopyImage may fill

    mutable std::mutex m_lock; // guards m_statusFlags and m_texts (draws come from the connector's threads)
    DWORD m_statusFlags = 0;
    TextRecord m_texts[5];
};

// the live library's status call
void SetStatus(CDisplaySkelvra* display, int kind, bool on);
