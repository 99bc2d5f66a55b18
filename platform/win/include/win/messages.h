#pragma once

// The numbered window messages of the PC suite. A window here is a handle to a MessageTarget that belongs to the
// thread that created it (a thread with a Qt event loop); its windowProc runs only on that thread. Other threads
// reach it only through this layer: PostMessageW queues to the window's thread, SendMessageW blocks until the
// window's thread has run the message and, while it waits, runs the messages sent to the caller's own windows, so
// two windows that send to each other from two threads never deadlock. WPARAM and LPARAM are pointer-sized:
// messages carry pointers, which must stay valid until the message has run (for a send, during the call).

#include "win/types.h"
#include "win/records.h"

// Window messages the Parts use (system values).
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// The suite's own messages between the control, the panes, the displays and the connectors.
constexpr UINT UM_PTZ_BUTTON = 0x0408;
constexpr UINT UM_DISPLAY_SELECT = 0x040A; // to a renderer window: select on or off (lParam)
constexpr UINT UM_DISPLAY_SAVE = 0x0411;   // to a display window: save the kept picture (lParam the path)
constexpr UINT UM_DISPLAY_PRINT = 0x0412;  // to a display window: print the kept picture (lParam the name)
constexpr UINT UM_CHANGE_PANE = 1125;
constexpr UINT UM_ENGINE_STATUS = 1126;
constexpr UINT UM_RECVSTOP = 1127;
constexpr UINT UM_SESSION_CLOSE = 1129;
constexpr UINT UM_DISPLAY_TOOL_QUERY = 1328;
constexpr UINT UM_DISPLAY_READY = 1333;
constexpr UINT UM_COMMON_TERM = 1341;
constexpr UINT UM_FORCE_TERM = 1353;
constexpr UINT UM_SERVERLIST_READY = 1354;
constexpr UINT UM_SERVERLIST_INFO = 1355;
constexpr UINT UM_BUTTON_EVENT = 0x0590;
constexpr UINT UM_PANE_ACTION = 2225;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// The record a renderer window hands to its hook for each of its messages (pointer-sized fields).
struct HookMessage {
    void* context;
    HWND hwnd;
    BOOL handled;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
using HookProc = LRESULT (*)(HookMessage* record);

// What a window does with its messages; called on the window's own thread only.
class MessageTarget
{
public:
    virtual ~MessageTarget() = default;
    virtual LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Makes a window for target on the calling thread (which must run a Qt event loop for posted messages). parent
// may be null; the title is what FindWindowByTitleW finds. The target is not owned.
WIN_EXPORT HWND CreateMessageWindow(MessageTarget* target, HWND parent = nullptr, const char16_t* title = nullptr);
// Called on the window's thread; posted messages not yet run are dropped, sends waiting for it get 0.
WIN_EXPORT BOOL DestroyWindow(HWND hwnd);
WIN_EXPORT BOOL IsWindow(HWND hwnd);
WIN_EXPORT HWND GetParent(HWND hwnd);
WIN_EXPORT MessageTarget* GetWindowTarget(HWND hwnd);
// true when the calling thread is the window's own thread
WIN_EXPORT bool IsWindowThread(HWND hwnd);
// the first window with that title, null when none
WIN_EXPORT HWND FindWindowByTitleW(const char16_t* title);

// Queues the message to the window's thread; FALSE for a window that does not exist.
WIN_EXPORT BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the message on the window's thread and returns its result (0 for a window that does not exist).
WIN_EXPORT LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
// Looks at the posted messages of hwnd (null: of every window of the calling thread) in [first, last]
// (0, 0: all); with PM_REMOVE the message found is taken out and will not run. Sent messages waiting for the
// calling thread run first.
WIN_EXPORT BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);

// One number from 0xC000 to 0xFFFF per name (case-insensitive), the same for every caller; 0 for an empty name.
WIN_EXPORT UINT RegisterWindowMessageW(const char16_t* name);
