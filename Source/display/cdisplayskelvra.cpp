/*
 * Joins a display to a renderer window reached through a table of function pointers. The
 * constructor creates the window and registers hook, which passes its messages to onMessage; there
 * mouse input becomes named events and messages to the parent. The drawing calls write captions
 * into five text records and hand them to the renderer with the picture. The records and status
 * flags are guarded by m_lock, and the methods ending in Locked expect the caller to hold it.
 * Entries of the table may be null, so each is tested before its call.
 */
#include "display/cdisplayskelvra.h"

#include "display/displayres.h"
#include "display/skelvratable.h"
#include "skelvra/widgetwindow.h"
#include "win/wtext.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

constexpr UINT kWmSetCursor = 0x0020;
constexpr UINT kWmMouseLeave = 0x02A3;
constexpr UINT kMsgParentDoubleClick = 0x0537;
constexpr UINT kMsgParentMenu = 0x0548;
constexpr int kToolCursor = 7;
constexpr int kRefusedCursor = 4;
// Resource ids by cursor index: kToolCursor, 7, picks 13000 and kRefusedCursor, 4, picks 13003.
constexpr int kCursorIds[8] = {13005, 13006, 13007, 13004, 13003, 13001, 13002, 13000};
constexpr int kPositions[5] = {0, 2, 5, 8, 10};

// index must be 0 to 4, as it also picks the position from kPositions.
void initRecord(TextRecord& r, int index)
{
    std::memset(&r, 0, sizeof r);
    r.position = kPositions[index];
    r.enable = 1;
    r.colour = 0xFFFFFFFF;
    r.shadow = 0xFF000000;
}

int truncated(float fps)
{
    // The cast cuts toward zero, so 29.97 is shown as 29.
    return static_cast<int>(fps);
}

// A picture's text from its printf format, in a fixed buffer: no allocation per picture.
class PictureText
{
public:
    // The attribute's positions count the hidden this as 1, so the format is 2 and its values
    // start at 3.
    PictureText(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char narrow[kRoom];
        va_list ap;
        va_start(ap, format);
        const int n = std::vsnprintf(narrow, sizeof narrow, format, ap);
        va_end(ap);
        // vsnprintf returns the length the whole text would have had, so it is capped at the 95
        // characters really stored; a negative return is a format error and gives an empty text.
        m_n = n < 0 ? 0 : std::min<size_t>(size_t(n), kRoom - 1);
        // Each byte becomes one 16-bit unit, which is right for ASCII only; UTF-8 from a %s would
        // come out garbled.
        for (size_t i = 0; i < m_n; ++i) m_buf[i] = static_cast<unsigned char>(narrow[i]);
    }
    // The view points into this object. Used on a temporary, it must be consumed within the same
    // expression, as setTextLocked does by copying.
    std::u16string_view view() const { return std::u16string_view(m_buf, m_n); }

private:
    static constexpr size_t kRoom = 96;
    char16_t m_buf[kRoom];
    size_t m_n = 0;
};

} // namespace

CDisplaySkelvra::CDisplaySkelvra(HWND parent, SkelvraTable* renderer) : m_parent(parent), m_renderer(renderer)
{
    // without a binding every renderer call is skipped
    static SkelvraTable unbound;
    // From here on m_renderer is not null, so later code tests only the table's entries.
    if (!m_renderer) m_renderer = &unbound;
    // Filled before Create, because that call hands out this, through which hook can reach the
    // display.
    for (int i = 0; i < 5; ++i) initRecord(m_texts[i], i);
    if (m_renderer && m_renderer->Create) {
        const RECT zero{0, 0, 0, 0};
        m_hwnd = m_renderer->Create(parent, &zero, 16, &CDisplaySkelvra::hook, this);
    }
    m_widget = wnd::widgetOf(m_hwnd);
    if (m_hwnd && m_renderer->ModifyStyle) m_renderer->ModifyStyle(m_hwnd, 0, 7);
    const DisplayLibrary& lib = displayLibrary();
    const QString logo = iniString(lib.imageIni, u"SEARCH_MAIN_IMAGE", u"SEARCH_MAIN_DISPLAY_LOGO");
    if (m_hwnd && m_renderer->SetBackgroundImage) {
        const std::u16string path = win::joinPath(lib.moduleFolder, logo.toStdU16String());
        m_renderer->SetBackgroundImage(m_hwnd, path.c_str());
    }
    if (m_hwnd && m_renderer->AddToGroup) m_renderer->AddToGroup(m_hwnd, lib.group);
    for (int i = 0; i < 8; ++i) m_cursors[i] = resourceCursor(kCursorIds[i]);
}

CDisplaySkelvra::~CDisplaySkelvra()
{
    if (m_hwnd) {
        MSG msg;
        // Messages from WM_USER to 0x7FFF still queued for the window are taken out and dropped,
        // so they are not delivered to a display being torn down.
        while (PeekMessageW(&msg, m_hwnd, WM_USER, 0x7FFF, PM_REMOVE)) {
        }
    }
    // The base destructor calls both Terms again, so Term has to stand a second call.
    m_source.Term();
    m_sink.Term();
    if (m_hwnd && m_renderer->Destroy) m_renderer->Destroy(m_hwnd);
    m_hwnd = nullptr;
}

LRESULT CDisplaySkelvra::hook(HookMessage* msg)
{
    // A message already marked as handled is left alone; otherwise context is the this pointer
    // given to Create.
    if (!msg || msg->handled) return 0;
    auto* self = static_cast<CDisplaySkelvra*>(msg->context);
    return self ? self->onMessage(msg->message, msg->wParam, msg->lParam) : 0;
}

void CDisplaySkelvra::setCursor(int index)
{
    if (m_widget) m_widget->setCursor(m_cursors[index]);
}

LRESULT CDisplaySkelvra::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (message) {
    case kWmSetCursor:
        // Mode 3 is entered by the middle button when the parent agrees, and a left press sets
        // mode 1. The tool cursor is forced only in mode 3 with the focus.
        if (m_renderer->GetToolMode && m_renderer->GetToolMode(m_hwnd) == 3 && wnd::hasFocus(m_hwnd)) {
            setCursor(kToolCursor);
            return 1;
        }
        return 0;
    case WM_LBUTTONDOWN:
        SendMessageW(m_hwnd, UM_DISPLAY_SELECT, 0, 1);
        wnd::setFocus(m_hwnd);
        fire(u"SelectDisplay", {WM_LBUTTONDOWN});
        if (m_renderer->SetToolMode) m_renderer->SetToolMode(m_hwnd, 1);
        return 0;
    case WM_LBUTTONDBLCLK:
        fire(u"DoubleClick");
        SendMessageW(m_parent, kMsgParentDoubleClick, 0, 0);
        return 0;
    case WM_RBUTTONDOWN:
        fire(u"RClick");
        return 0;
    case WM_RBUTTONUP: {
        wnd::setFocus(m_hwnd);
        wnd::setFocus(m_hwnd);
        fire(u"SelectDisplay", {WM_RBUTTONUP});
        // The event carries screen coordinates; without a widget the client ones are passed on as
        // they are.
        const QPoint screen = m_widget ? m_widget->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        fire(u"Menu", {screen.x(), screen.y()});
        SendMessageW(m_parent, kMsgParentMenu, 0, 0);
        return 0;
    }
    case WM_MBUTTONDOWN: {
        wnd::setFocus(m_hwnd);
        fire(u"SelectDisplay", {WM_MBUTTONDOWN});
        BOOL answer = FALSE;
        // SendMessageW returns only after the parent has handled the message, so pointers to the
        // name and to a local can be passed. answer stays FALSE if the parent does not write it.
        SendMessageW(m_parent, UM_DISPLAY_TOOL_QUERY, reinterpret_cast<WPARAM>(m_name),
                     reinterpret_cast<LPARAM>(&answer));
        if (answer) {
            if (m_renderer->SetToolMode) m_renderer->SetToolMode(m_hwnd, 3);
            setCursor(kToolCursor);
        } else {
            setCursor(kRefusedCursor);
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        if (SendMessageW(m_hwnd, SKV_WHEEL_ENABLE, 0, 0) == 0) return 1;
        if (SendMessageW(m_hwnd, SKV_WHEEL_PTZ, 0, 0) == 4) {
            // The high word is signed: 0xFF88 is -120 and gives code 6, while 120 gives 5.
            const int16_t wheel = static_cast<int16_t>(HIWORD(wParam));
            const int32_t code = wheel < 0 ? 6 : 5;
            // Only a change of direction fires, so a run of notches one way gives one event until
            // the wheel turns back or the mouse leaves.
            if (code != m_ptzState[0]) {
                fire(u"DisplayPtzCtrl", {code, -1});
                m_ptzState[0] = code;
                m_ptzState[1] = -1;
                m_ptzState[2] = -1;
            }
        }
        return 1;
    }
    case kWmMouseLeave:
        // Forgetting the last code lets the next wheel notch fire even if it goes the same way as
        // before.
        std::fill(std::begin(m_ptzState), std::end(m_ptzState), -1);
        fire(u"DisplayPtzCtrl", {-1, -1});
        return 0;
    case 0x052D:
        if (wParam == 1 || wParam == 2) SendMessageW(m_parent, message, wParam, lParam);
        return 1;
    case 0x052E:
    case 0x0531:
        // The parent gets this display's name in place of the incoming wParam. It is a pointer to
        // m_name, not a copy.
        SendMessageW(m_parent, message, reinterpret_cast<WPARAM>(m_name), lParam);
        return 1;
    case 0x0532: {
        // lParam points to the BOOL that takes the answer: TRUE only if wParam is an existing
        // window with the same parent as this one.
        auto* same = reinterpret_cast<BOOL*>(lParam);
        if (same) {
            const HWND other = reinterpret_cast<HWND>(wParam);
            *same = (other && IsWindow(other) && GetParent(other) == GetParent(m_hwnd)) ? TRUE : FALSE;
        }
        return 1;
    }
    case 0x0534:
        fire(u"SelectDisplay", {WM_LBUTTONDOWN});
        return 1;
    default:
        return 0;
    }
}

void CDisplaySkelvra::ClearTexts()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_statusFlags = 0;
        for (TextRecord& r : m_texts) {
            // Only the text and its length are reset; colour, font and position stay for the next
            // text.
            r.text[0] = 0;
            r.length = 0;
        }
    }
    if (m_hwnd && m_renderer->Clear) m_renderer->Clear(m_hwnd, 15, 0);
    Redraw();
}

HWND CDisplaySkelvra::SetParent(HWND parent, bool remember)
{
    const HWND previous = m_parent;
    wnd::setParent(m_hwnd, parent);
    // Without remember the window moves but m_parent stays, so onMessage goes on sending to the
    // former parent.
    if (remember) m_parent = parent;
    return previous;
}

void CDisplaySkelvra::SetPosition(int x, int y)
{
    const QRect g = wnd::geometry(m_hwnd);
    wnd::move(m_hwnd, x, y, g.width(), g.height());
    Redraw();
}

void CDisplaySkelvra::MoveTo(int x, int y, int cx, int cy)
{
    wnd::move(m_hwnd, x, y, cx, cy);
}

void CDisplaySkelvra::SetSize(int cx, int cy)
{
    const QRect g = wnd::geometry(m_hwnd);
    wnd::move(m_hwnd, g.x(), g.y(), cx, cy);
    Redraw();
}

void CDisplaySkelvra::Show()
{
    // The window is shown even while suppressed; the base class then holds back only the event. As
    // IsVisible asks the window, a later Resume fires Show.
    if (m_hwnd) wnd::show(m_hwnd, true);
    CDisplayCommon::Show();
}

void CDisplaySkelvra::Hide()
{
    if (m_hwnd) wnd::show(m_hwnd, false);
    CDisplayCommon::Hide();
}

bool CDisplaySkelvra::IsVisible()
{
    return m_hwnd ? wnd::isVisible(m_hwnd) : m_visible;
}

void CDisplaySkelvra::Redraw()
{
    wnd::invalidate(m_widget.data());
}

void CDisplaySkelvra::SetTextStyle(int index, uint32_t colour, int, LOGFONTW font, bool redraw)
{
    if (index < 0 || index > 4) return;
    // Ends a face name that fills the whole array. font is passed by value, so the caller's record
    // is untouched.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    const int id = m_renderer->AddFont ? m_renderer->AddFont(font.lfFaceName, 12, font.lfWeight, 0) : 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_texts[0].fontId = id;
        m_texts[index].colour = colour;
    }
    if (redraw) Redraw();
}

// Longer text is cut to kTextRecordChars, and the terminator goes after it, so the record's array
// needs one element more than that. The text is copied, so the caller's buffer may go away
// afterwards.
void CDisplaySkelvra::setTextLocked(int index, std::u16string_view text)
{
    TextRecord& r = m_texts[index];
    const size_t n = std::min<size_t>(text.size(), kTextRecordChars);
    std::copy_n(text.data(), n, r.text);
    r.text[n] = 0;
    r.length = static_cast<int32_t>(n);
}

void CDisplaySkelvra::SetText(int index, const char16_t* text, bool redraw)
{
    if (index >= 0 && index <= 4 && text) {
        std::lock_guard<std::mutex> lock(m_lock);
        setTextLocked(index, std::u16string_view(text, std::min<size_t>(win::wlen(text), kTextRecordChars)));
    }
    if (redraw) Redraw();
}

bool CDisplaySkelvra::GetTextColor(int index, uint32_t* out)
{
    if (index < 0 || index > 4 || !out) return false;
    std::lock_guard<std::mutex> lock(m_lock);
    *out = m_texts[index].colour;
    return true;
}

bool CDisplaySkelvra::GetText(int index, char16_t* out)
{
    if (index < 0 || index > 4 || !out) return false;
    std::lock_guard<std::mutex> lock(m_lock);
    // The whole array is copied, whatever the text's length, so out needs room for a full record.
    std::memcpy(out, m_texts[index].text, sizeof m_texts[index].text);
    return true;
}

LRESULT CDisplaySkelvra::Select(bool on)
{
    return SendMessageW(m_hwnd, UM_DISPLAY_SELECT, 0, on ? 1 : 0);
}

void CDisplaySkelvra::SetStyleFlag(bool on)
{
    // The style bit 8 goes in the last argument to set it and in the one before to remove it;
    // GetStyleFlag reads the same bit.
    if (m_hwnd && m_renderer->ModifyStyle) m_renderer->ModifyStyle(m_hwnd, on ? 0 : 8, on ? 8 : 0);
    Redraw();
}

bool CDisplaySkelvra::GetStyleFlag()
{
    return m_hwnd && m_renderer->GetStyle && (m_renderer->GetStyle(m_hwnd) & 8) != 0;
}

bool CDisplaySkelvra::drawLocked(const BITMAPINFOHEADER* header, const void* pixels)
{
    if (!m_renderer->Draw) return false;
    // The renderer reads the records while the caller's lock is held, so another thread cannot
    // change a text in the middle of a draw.
    return m_renderer->Draw(m_hwnd, header, pixels, m_texts, 5, m_statusFlags) != 0;
}

bool CDisplaySkelvra::Draw(const BITMAPINFOHEADER* header, const void* pixels, float fps)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A rate of 0 or less leaves record 4 as it was, so the last rate stays on the picture.
    if (fps > 0) setTextLocked(4, PictureText("(%d FPS)", truncated(fps)).view());
    return drawLocked(header, pixels);
}

bool CDisplaySkelvra::DrawWithTimeCode(const BITMAPINFOHEADER* header, const void* pixels, int32_t, int32_t,
                                       uint32_t hourMinute, uint32_t secondMillisecond, int value1, uint32_t value2,
                                       float fps)
{
    // Each argument packs two values, the first in the low word: hourMinute 0x001E000D is 13 hours
    // and 30 minutes.
    const int hours = LOWORD(hourMinute), minutes = HIWORD(hourMinute);
    const int seconds = LOWORD(secondMillisecond), millis = HIWORD(secondMillisecond);
    const int low = LOWORD(value2);
    // Formatted before the lock is taken, to hold it briefly. 13:30:05.250 with value1 7, a low
    // word of 2 and a rate of 25.9 gives "13:30:05.250 (007,02) (25FPS)". Unlike in Draw, record 4
    // is rewritten even without a rate.
    const PictureText code =
        fps > 0 ? PictureText("%02d:%02d:%02d.%03d (%03d,%02d) (%02dFPS)", hours, minutes, seconds, millis, value1, low,
                              truncated(fps))
                : PictureText("%02d:%02d:%02d.%03d (%03d,%02d)", hours, minutes, seconds, millis, value1, low);
    std::lock_guard<std::mutex> lock(m_lock);
    setTextLocked(4, code.view());
    return drawLocked(header, pixels);
}

void CDisplaySkelvra::setDateAndNameLocked(const SYSTEMTIME& t, const char16_t* name)
{
    setTextLocked(
        0,
        PictureText(" %04d.%02d.%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond).view());
    // A null name empties record 3, so the name of an earlier picture does not stay.
    setTextLocked(3, name ? std::u16string_view(name, std::min<size_t>(win::wlen(name), kTextRecordChars))
                          : std::u16string_view());
}

bool CDisplaySkelvra::DrawWithDate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME t,
                                   const char16_t* name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    setDateAndNameLocked(t, name);
    return drawLocked(header, pixels);
}

bool CDisplaySkelvra::DrawWithDateAndRate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME t,
                                          const char16_t* name, float fps)
{
    std::lock_guard<std::mutex> lock(m_lock);
    setDateAndNameLocked(t, name);
    if (fps > 0) setTextLocked(4, PictureText("%dFPS ", truncated(fps)).view());
    return drawLocked(header, pixels);
}

namespace
{
// the kept picture of a window, empty when none (or when it changed size while being fetched)
std::vector<uint8_t> fetchPicture(SkelvraTable* r, HWND hwnd, BITMAPINFOHEADER* header)
{
    if (!r->GetImageBuffer || !hwnd) return {};
    int size = 0;
    // The first call, with a null buffer, asks for the size; the second passes the room in and
    // gets the bytes used back, to which the vector is then resized.
    if (!r->GetImageBuffer(hwnd, &size, nullptr, header) || size <= 0) return {};
    std::vector<uint8_t> buf(size);
    int room = size;
    if (!r->GetImageBuffer(hwnd, &room, buf.data(), header)) return {};
    buf.resize(room);
    return buf;
}
} // namespace

void CDisplaySkelvra::SwapImage(CDisplaySkelvra* other)
{
    if (!other || other == this) return;
    BITMAPINFOHEADER a{}, b{};
    // Both pictures are fetched before either window is drawn, since the first draw would replace
    // the picture still to be moved.
    std::vector<uint8_t> mine = fetchPicture(m_renderer, m_hwnd, &a);
    std::vector<uint8_t> theirs = fetchPicture(other->m_renderer, other->m_hwnd, &b);
    // Record 4 holds the rate or time code of the picture that is leaving, so it is emptied on
    // both sides.
    SetText(4, u"", false);
    other->SetText(4, u"", false);
    // Draws without text records, so only the picture changes sides. A side that receives no
    // picture is cleared instead of keeping its old one.
    auto put = [](CDisplaySkelvra* to, const BITMAPINFOHEADER& h, const std::vector<uint8_t>& px) {
        if (!to->m_hwnd) return;
        if (!px.empty() && to->m_renderer->Draw)
            to->m_renderer->Draw(to->m_hwnd, &h, px.data(), nullptr, 0, 0);
        else if (to->m_renderer->Clear)
            to->m_renderer->Clear(to->m_hwnd, 15, 1);
    };
    put(other, a, mine);
    put(this, b, theirs);
}

int CDisplaySkelvra::GetImage(BITMAPINFOHEADER* out)
{
    // Zeroed first, so that after a failed query CopyImage refuses too. The order is GetImage,
    // then a buffer of the returned size, then CopyImage.
    m_imageRoom = 0;
    if (!m_hwnd || !m_renderer->GetImageBuffer) return 0;
    int size = 0;
    BITMAPINFOHEADER h{};
    if (!m_renderer->GetImageBuffer(m_hwnd, &size, nullptr, &h) || size <= 0) return 0;
    if (out) *out = h;
    m_imageRoom = size;
    return size;
}

bool CDisplaySkelvra::CopyImage(void* out)
{
    if (!out || !m_hwnd || !m_renderer->GetImageBuffer) return false;
    // the caller's buffer holds what GetImage reported; a picture grown since then is refused by the renderer
    int room = m_imageRoom;
    if (room <= 0) return false;
    BITMAPINFOHEADER h{};
    return m_renderer->GetImageBuffer(m_hwnd, &room, out, &h) != 0;
}

void CDisplaySkelvra::showText(int index, const char16_t* text)
{
    if (index < 0 || index > 4 || !text) return;
    std::lock_guard<std::mutex> lock(m_lock);
    // Unlike SetText, this hands the records to the renderer at once, with null for header and
    // pixels and the lock still held.
    setTextLocked(index, std::u16string_view(text, std::min<size_t>(win::wlen(text), kTextRecordChars)));
    if (m_hwnd && m_renderer->DrawAsPossible)
        m_renderer->DrawAsPossible(m_hwnd, nullptr, nullptr, m_texts, 5, m_statusFlags);
}

DWORD CDisplaySkelvra::statusFlags() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_statusFlags;
}

void CDisplaySkelvra::setStatus(int kind, bool on)
{
    if (kind < 0 || kind > 6) return;
    const DWORD bit = kStatusBits[kind];
    std::unique_lock<std::mutex> lock(m_lock);
    if (on)
        m_statusFlags |= bit;
    else
        m_statusFlags &= ~bit;
    if (kind == kStatusVideoLoss) {
        if (on) {
            // The loss also drops bit 0x02, and turning the loss off does not bring it back.
            m_statusFlags &= ~0x02u;
            setTextLocked(2, u"Video Loss");
            const DWORD flags = m_statusFlags;
            if (m_hwnd && m_renderer->Clear) m_renderer->Clear(m_hwnd, 15, 1);
            if (m_hwnd && m_renderer->DrawAsPossible)
                m_renderer->DrawAsPossible(m_hwnd, nullptr, nullptr, m_texts, 5, flags);
            // Returns before UpdateStatus, as the new flags already went to DrawAsPossible with
            // the texts.
            return;
        }
        setTextLocked(2, u"");
        if (m_hwnd && m_renderer->Clear) m_renderer->Clear(m_hwnd, 6, 1);
    } else if (kind == kStatusEmergency) {
        // Emergency has record 1 and the loss text record 2, so both can stand at the same time.
        setTextLocked(1, on ? u"Emergency" : u"");
    }
    // Runs under the lock, so the flags passed are the ones just changed.
    if (m_hwnd && m_renderer->UpdateStatus) m_renderer->UpdateStatus(m_hwnd, m_statusFlags, 0);
}

void SetStatus(CDisplaySkelvra* display, int kind, bool on)
{
    if (display) display->setStatus(kind, on);
}
