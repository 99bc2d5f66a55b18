#pragma once

#include <cstdint>

// Network settings sections.

// NetAddrProp::type, the connection: list 26 and the file offer Ethernet only; the address page also shows PPPoE.
enum NetType { NetType_Ethernet = 0, NetType_Pppoe = 1 };

struct NetAddrProp {
    int16_t type; // NetType
    int16_t dhcp;
    char name[32];
    char pppid[64];
    char ppppw[64];
    char ip[32];
    char mask[32];
    char gate[32];
    char dns[32];
};
static_assert(sizeof(NetAddrProp) == 292);

struct NetPortProp {
    uint16_t watch;
    uint16_t search;
    uint16_t setup;
    uint16_t web;
    int32_t upnp;
};
static_assert(sizeof(NetPortProp) == 12);

struct EmailProp {
    uint8_t on;
    uint8_t authOn;
    uint8_t sslOn;
    uint8_t reserved1;
    char server[64];
    char id[64];
    char pw[64];
    char from[64];
    char to[64];
    int32_t port;
    int32_t dur; // list 30
    uint8_t sensor[20];
    uint8_t motion[20];
    uint8_t vloss[20];
    uint8_t txtin[20];
    uint8_t smartOn;
    uint8_t reserved2[19];
    uint8_t syslogOn;
    uint8_t reserved3[19];
    uint8_t imageOn;
    uint8_t reserved4[19];
};
static_assert(sizeof(EmailProp) == 472);

// Network stream of one camera.
struct NetStreamEntry {
    uint8_t reserved1; // 1 after the defaults and every read
    uint8_t reserved2;
    uint8_t res;     // list 11
    uint8_t fps;     // list 12
    uint8_t quality; // list 13
    uint8_t reserved3[3];
    int32_t reserved4;
};
static_assert(sizeof(NetStreamEntry) == 12);

struct NetCtrlProp {
    int32_t on[20];
    NetStreamEntry entry[20];
};
static_assert(sizeof(NetCtrlProp) == 320);

struct DdnsProp {
    char type[16]; // the display text of the service's entry in list 27
    int32_t dur;   // list 28
    char serverip[100];
    int32_t serverport;
    char domain[100];
    char id[32];
    char pw[32];
    char mac[32];
};
static_assert(sizeof(DdnsProp) == 320);
