#pragma once

// The connectors' own sources share these: a log line under the file's source name `kSource` through the object's
// log binder `m_log` (none in some tests), and two small text helpers of their XML.

#include "binders/cloglibrary.h"
#include "win/wtext.h"

#include <string>

#define CLOG(level, format, ...)                                                                                       \
    do {                                                                                                               \
        if (m_log) Log(*m_log, kSource, level, format, ##__VA_ARGS__);                                                 \
    } while (0)

namespace oxwyn
{

// a number as 16-bit text
inline std::u16string num(long long v)
{
    return win::fromUtf8(std::to_string(v));
}

// both texts given and equal
inline bool same(const char16_t* a, const char16_t* b)
{
    return a && b && std::u16string(a) == b;
}

} // namespace oxwyn
