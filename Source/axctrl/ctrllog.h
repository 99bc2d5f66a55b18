#pragma once

// The control's log call: one line at a level (0 information, 2 error) under the source name "Oxwyn.AXCtrl",
// through the control's own log binder. Any thread; never fails.

#include <QString>

void ctrlLog(int level, const QString& line);

// tests: every line is also handed to the hook
using CtrlLogHook = void (*)(int level, const QString& line);
void setCtrlLogHook(CtrlLogHook hook);
