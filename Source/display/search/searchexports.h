#pragma once

// The search display library's one export, as the web-page control binds it by name. Host's window thread.

#include "win/types.h"

class QWidget;

#if defined(__GNUC__)
#define SEARCH_DISPLAY_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define SEARCH_DISPLAY_EXPORT extern "C"
#endif

// Keeps the server type and the login values, then makes the pane window (a child of parent, 100 x 100 at 0, 0,
// control id 14000; the caller sizes it), whose creation starts the connector and connects. Null when the window
// cannot be made; a failed connection does not fail it. The texts are copied; null reads as empty.
SEARCH_DISPLAY_EXPORT QWidget* Create(QWidget* parent, int serverType, const char16_t* address, int port,
                                      const char16_t* userId, const char16_t* password);

using SearchCreateProc = QWidget* (*)(QWidget*, int, const char16_t*, int, const char16_t*, const char16_t*);
