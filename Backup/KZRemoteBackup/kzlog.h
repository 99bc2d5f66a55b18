#pragma once

// The tool's log call: one line under the source "KZRemoteModule" at a level (0 information, 2 error, 3 notice,
// 6 detail). Any thread; never fails.

#include <QString>

void kzLog(int level, const QString& line);
// the narrow-text call of the binder, for the one line the setup dialog writes that way
void kzLogA(int level, const QByteArray& line);

// tests: every line is also handed to the hook
using KzLogHook = void (*)(int level, const QString& line);
void setKzLogHook(KzLogHook hook);
