#pragma once

// The maker's video renderer, Skelvra_VS2010.so: one child window per display that keeps the last picture and draws
// it scaled with five overlay texts and the status marks. Callers bind the entry points by name (the types below);
// every entry point may be called from any thread: pictures, texts and status are handed over under a lock and
// painted on the window's own thread. A null or unknown window handle makes every call fail without effect.

#include "win/messages.h"
#include "win/records.h"
#include "win/types.h"

#if defined(__GNUC__)
#define SKELVRA_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define SKELVRA_EXPORT extern "C"
#endif

struct TextRecord;

// The hook gets every message of the window as a HookMessage (win/messages.h) and returns nonzero when it handled
// it; the renderer then does nothing more with it.
using SkelvraHook = HookProc;

// Messages the renderer window answers (sent to it with SendMessage).
// UM_DISPLAY_SELECT (0x040A): lParam selected or not.
// UM_DISPLAY_SAVE (0x0411): lParam a const char16_t* path; the kept picture as JPEG; returns 1 when written.
// UM_DISPLAY_PRINT (0x0412): wParam the size code (0 original, 1 half, 2 stretch) | 0x10000; lParam the name;
// returns 0 when there is no default printer or no picture.
constexpr UINT SKV_WHEEL_PTZ = 0x040E;    // returns 4 when the wheel may drive pan-tilt-zoom
constexpr UINT SKV_WHEEL_ENABLE = 0x0413; // returns 0 when wheel input is to be ignored

// Style bits (Skelvra_ModifyStyle): 1..4 drawing options, 8 the caller's flag (kept, not drawn).
constexpr DWORD SKV_STYLE_FLAG = 8;

// Clear masks: 1 picture, 2 texts, 4 status, 8 reserved; flag 1 repaints at once.
constexpr int SKV_CLEAR_PICTURE = 1;
constexpr int SKV_CLEAR_TEXTS = 2;
constexpr int SKV_CLEAR_STATUS = 4;

SKELVRA_EXPORT BOOL Skelvra_Init();
SKELVRA_EXPORT BOOL Skelvra_Term();
// parent: a window of the message layer (null: a top-level window); rect all zero: an empty window. Called on the
// parent's thread. The hook is called on the window's thread for its mouse, key and numbered messages.
SKELVRA_EXPORT HWND Skelvra_Create(HWND parent, const RECT* rect, int options, SkelvraHook hook, void* context);
SKELVRA_EXPORT BOOL Skelvra_Destroy(HWND hwnd);
// header: YUY2 (biCompression FOURCC_YUY2, 16 bits) or 24/32-bit BI_RGB, bottom-up when biHeight > 0; the picture is
// copied before the call returns. texts: count records, copied as well; null keeps the texts last given.
SKELVRA_EXPORT BOOL Skelvra_Draw(HWND hwnd, const BITMAPINFOHEADER* header, const void* pixels, const TextRecord* texts,
                                 int count, DWORD status);
// redraws the kept picture with new texts and status
SKELVRA_EXPORT BOOL Skelvra_DrawAsPossible(HWND hwnd, const BITMAPINFOHEADER* header, const void* pixels,
                                           const TextRecord* texts, int count, DWORD status);
// a font of the installed substitute for face; returns its id (1 and up), 0 on failure
SKELVRA_EXPORT int Skelvra_AddFont(const char16_t* face, int height, int weight, int italic);
SKELVRA_EXPORT BOOL Skelvra_SetBackgroundImage(HWND hwnd, const char16_t* path);
SKELVRA_EXPORT BOOL Skelvra_ModifyStyle(HWND hwnd, DWORD remove, DWORD add);
SKELVRA_EXPORT DWORD Skelvra_GetStyle(HWND hwnd);
SKELVRA_EXPORT BOOL Skelvra_AddToGroup(HWND hwnd, const char16_t* group);
SKELVRA_EXPORT BOOL Skelvra_RemoveFromGroup(HWND hwnd, const char16_t* group);
SKELVRA_EXPORT BOOL Skelvra_Select(HWND hwnd, BOOL on);
SKELVRA_EXPORT BOOL Skelvra_IsSelected(HWND hwnd);
SKELVRA_EXPORT BOOL Skelvra_SetBorderColor(HWND hwnd, COLORREF colour);
SKELVRA_EXPORT BOOL Skelvra_Clear(HWND hwnd, int mask, int flag);
// size in: the room of buffer; out: the kept picture's byte size. A null buffer asks for the size only. Fails when
// the picture is larger than the room given (nothing is copied then).
SKELVRA_EXPORT BOOL Skelvra_GetImageBuffer(HWND hwnd, int* size, void* buffer, BITMAPINFOHEADER* header);
SKELVRA_EXPORT BOOL Skelvra_UpdateStatus(HWND hwnd, DWORD status, int reserved);
SKELVRA_EXPORT BOOL Skelvra_UpdateText(HWND hwnd, const TextRecord* texts, int count);
SKELVRA_EXPORT BOOL Skelvra_SaveImage(HWND hwnd, const char16_t* path);
SKELVRA_EXPORT BOOL Skelvra_PrintImage(HWND hwnd, int sizeCode);
SKELVRA_EXPORT BOOL Skelvra_SetToolMode(HWND hwnd, int mode);
SKELVRA_EXPORT int Skelvra_GetToolMode(HWND hwnd);
