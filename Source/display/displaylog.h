#pragma once

// The display classes' log call: one line at a level (0 information, 2 error, 3 notice, 6 detail) under the source
// name of the library they are built into. Any thread; never fails.

#include <QString>

void displayLog(int level, const QString& line);

// the source name of the library ("Oxwyn.Live.Display" or "Oxwyn.Search.Display"), set once at library load
void setDisplayLogSource(const char16_t* source);

// tests: every line is also handed to the hook
using DisplayLogHook = void (*)(int level, const QString& line);
void setDisplayLogHook(DisplayLogHook hook);
