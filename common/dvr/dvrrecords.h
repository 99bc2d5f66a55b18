#pragma once

#include <QImage>

#include <cstdint>

// State records of the device bridge. Reply records travel to setup pages and remote peers byte for byte.

enum { kDvrCameras = 20, kDvrCells = 32, kDvrDisks = 16, kDvrAlarmCounts = 23 };

// One display cell of the layout shown, as the output reports it.
struct VidCell {
    int32_t show;
    int32_t ch;
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

struct VidWnd {
    int32_t count;
    VidCell cell[kDvrCells];
};

// One on-screen item of a live cell.
struct OsdItem {
    QImage* picture;
    int32_t w;
    int32_t h;
    int32_t x;
    int32_t y;
    int32_t visible;
    int32_t ch;
};

// Per camera: its on-screen items and its flags.
struct CamStatus {
    OsdItem item[8];
    int32_t cellCh;
    int32_t nameWidth;
    int32_t rec;
    int32_t evt;
    int32_t sensor;
    int32_t motion;
    int32_t vloss;
    int32_t txtin;
};

// Text-input area of one channel in the overlay picture.
struct TextArea {
    int32_t shown;
    int32_t valid;
    int32_t drawnW;
    int32_t drawnH;
    int32_t drawnX;
    int32_t drawnY;
    int32_t cols;
    int32_t rows;
    int32_t areaW;
    int32_t areaH;
    int32_t areaX;
    int32_t areaY;
};

struct TextOverlay {
    QImage* picture;
    int32_t width;
    int32_t height;
    TextArea area[kDvrCameras];
    int32_t countdown[kDvrCameras];
};

struct DecInfoBlock {
    uint8_t raw[65576];
};
static_assert(sizeof(DecInfoBlock) == 65576);

struct MotionTraceInfo {
    uint8_t raw[72];
};
static_assert(sizeof(MotionTraceInfo) == 72);

struct DhcpInfo {
    char addr[64];
    char mask[64];
    char gateway[64];
};
static_assert(sizeof(DhcpInfo) == 192);

struct NetStatusInfo {
    char mac[64];
    int32_t counts[3];
    int32_t clients;
    char client[50][64];
};
static_assert(sizeof(NetStatusInfo) == 3280);

struct StrgDisk {
    char text[64];
    int32_t usedMb;
    int32_t totalMb;
};

struct StrgInfo {
    double usage;
    StrgDisk disk[kDvrDisks];
    char type[64];
    int32_t usedMb;
    int32_t totalMb;
    int32_t reserved1;
    int32_t mirror;
    int32_t status;
    int32_t reserved2;
};
static_assert(sizeof(StrgInfo) == 1248);

struct SmartInfo {
    int32_t valid[kDvrDisks];
    int32_t tests[kDvrDisks];
    int32_t errors[kDvrDisks];
    int32_t temperature[kDvrDisks];
};
static_assert(sizeof(SmartInfo) == 256);
