#pragma once

#include <cstdint>

// Network settings sections.

struct NetAddrProp {
    uint8_t raw[292];
};
static_assert(sizeof(NetAddrProp) == 292);

struct NetPortProp {
    uint8_t raw[12];
};
static_assert(sizeof(NetPortProp) == 12);

struct EmailProp {
    uint8_t raw[472];
};
static_assert(sizeof(EmailProp) == 472);

struct NetCtrlProp {
    uint8_t raw[320];
};
static_assert(sizeof(NetCtrlProp) == 320);

struct DdnsProp {
    uint8_t raw[288];
    char mac[32];
};
static_assert(sizeof(DdnsProp) == 320);

