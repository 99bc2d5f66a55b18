#pragma once

// The Windows message numbers the renderer window produces for its hook beyond those of win/messages.h.
#include "win/messages.h"

namespace skvmsg
{
constexpr UINT kSetCursor = 0x0020;
constexpr UINT kKeyDown = 0x0100;
constexpr UINT kKeyUp = 0x0101;
constexpr UINT kMouseMove = WM_MOUSEMOVE;
constexpr UINT kLButtonDown = WM_LBUTTONDOWN;
constexpr UINT kLButtonUp = WM_LBUTTONUP;
constexpr UINT kLButtonDblClk = WM_LBUTTONDBLCLK;
constexpr UINT kRButtonDown = WM_RBUTTONDOWN;
constexpr UINT kRButtonUp = WM_RBUTTONUP;
constexpr UINT kMButtonDown = WM_MBUTTONDOWN;
constexpr UINT kMButtonUp = 0x0208;
constexpr UINT kMouseWheel = WM_MOUSEWHEEL;
constexpr UINT kMouseLeave = 0x02A3;
} // namespace skvmsg
