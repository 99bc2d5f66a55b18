/*
 * Abstract contract between a pane and one video display: placement and visibility, text overlays,
 * selection, and frames handed over as a bitmap header with pixels. A pane places a display with
 * MoveTo, shows it and marks the chosen one with Select. Display events carry an IDisplay pointer
 * as sender, which the live pane compares with its own displays to find the index. The declaration
 * order is part of the contract, so the reserved entries have to stay and a method put in between
 * would shift those after it.
 */
#pragma once

// The display interface both panes draw through, in slot order. Texts are indexed 0 (date and time), 1 (emergency),
// 2 (video loss), 3 (channel name), 4 (frame rate or time code).

#include "display/displayevents.h"
#include "win/records.h"
#include "win/types.h"

// The pointer in SwapImage needs no more than this declaration, and the class converts to
// IDisplay, so its own header depends on this one.
class CDisplaySkelvra;

class IDisplay : public IBase
{
public:
    // 0 GetType, 1 GetInterface (IBase)
    virtual ~IDisplay() = default;                                                                       // 2
    virtual void ClearTexts() = 0;                                                                       // 3
    virtual int GetTag() = 0;                                                                            // 4
    virtual HWND GetHwnd() = 0;                                                                          // 5
    virtual const char16_t* GetName() = 0;                                                               // 6
    virtual void SetName(const char16_t* name) = 0;                                                      // 7
    virtual HWND SetParent(HWND parent, bool remember) = 0;                                              // 8
    virtual void SetPosition(int x, int y) = 0;                                                          // 9
    // Sets position and size in one call; the live pane passes four zeros to collapse a display
    // before hiding it.
    virtual void MoveTo(int x, int y, int cx, int cy) = 0;                                               // 10
    virtual void SetSize(int cx, int cy) = 0;                                                            // 11
    virtual void Show() = 0;                                                                             // 12
    virtual void Hide() = 0;                                                                             // 13
    // The live pane asks this before Show and Hide, so a display already in the wanted state is
    // left alone.
    virtual bool IsVisible() = 0;                                                                        // 14
    virtual void Resume() = 0;                                                                           // 15
    virtual void Suppress() = 0;                                                                         // 16
    virtual bool IsSuppressed() = 0;                                                                     // 17
    virtual void Redraw() = 0;                                                                           // 18
    // The font goes by value, so the display works on its own copy.
    virtual void SetTextStyle(int index, uint32_t colour, int reserved, LOGFONTW font, bool redraw) = 0; // 19
    virtual void SetText(int index, const char16_t* text, bool redraw) = 0;                              // 20
    virtual void Reserved21(int32_t, int32_t, int32_t) = 0;                                              // 21
    virtual bool GetTextColor(int index, uint32_t* out) = 0;                                             // 22
    // No length is passed, so out must have room for the longest text the display can hold.
    virtual bool GetText(int index, char16_t* out) = 0;                                                  // 23
    virtual bool Reserved24(int32_t) = 0;                                                                // 24
    // The live pane keeps one display selected: it turns the old one off before it turns the new
    // one on.
    virtual LRESULT Select(bool on) = 0;                                                                 // 25
    virtual void SetStyleFlag(bool on) = 0;                                                              // 26
    virtual bool GetStyleFlag() = 0;                                                                     // 27
    // The header describes the pixels, so both must belong to the same frame.
    virtual bool Draw(const BITMAPINFOHEADER* header, const void* pixels, float fps) = 0;                // 28
    virtual bool DrawWithTimeCode(const BITMAPINFOHEADER* header, const void* pixels, int32_t reserved1,
                                  int32_t reserved2, uint32_t hourMinute, uint32_t secondMillisecond, int value1,
                                  uint32_t value2, float fps) = 0; // 29
    virtual bool DrawWithDate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME time,
                              const char16_t* name) = 0; // 30
    virtual bool DrawWithDateAndRate(const BITMAPINFOHEADER* header, const void* pixels, SYSTEMTIME time,
                                     const char16_t* name, float fps) = 0; // 31
    virtual void Reserved32(int32_t, int32_t) = 0;                         // 32
    virtual void Reserved33(int32_t) = 0;                                  // 33
    virtual void SwapImage(CDisplaySkelvra* other) = 0;                    // 34
    virtual int GetImage(BITMAPINFOHEADER* out) = 0;                       // 35
    // No size is passed, so out must already be large enough for the whole image.
    virtual bool CopyImage(void* out) = 0;                                 // 36
};
