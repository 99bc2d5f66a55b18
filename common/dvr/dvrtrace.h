#pragma once

// The bridge's trace lines, printf form, to Qt's debug output.
void dvrTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
