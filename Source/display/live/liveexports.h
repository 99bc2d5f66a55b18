#pragma once

// The live display library's exports, as the web-page control binds them by name. Host's window thread.

#include "win/types.h"

class QWidget;

#if defined(__GNUC__)
#define LIVE_DISPLAY_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define LIVE_DISPLAY_EXPORT extern "C"
#endif

// the pane window as a child of parent (the control's window); null when it cannot be made
LIVE_DISPLAY_EXPORT QWidget* Create(QWidget* parent, int serverType);
// keeps the values and connects unless connected already; 1 connected, 0 failed
LIVE_DISPLAY_EXPORT BOOL Connect(const char16_t* address, int port, const char16_t* userId, const char16_t* password);
LIVE_DISPLAY_EXPORT BOOL Connect2(const char16_t* address, int port, const char16_t* userId, const char16_t* password,
                                  int checkUser);
LIVE_DISPLAY_EXPORT void Disconnect();

using LiveCreateProc = QWidget* (*)(QWidget*, int);
using LiveConnectProc = BOOL (*)(const char16_t*, int, const char16_t*, const char16_t*);
using LiveConnect2Proc = BOOL (*)(const char16_t*, int, const char16_t*, const char16_t*, int);
using LiveDisconnectProc = void (*)();
