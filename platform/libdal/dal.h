/* The recorder's device layer: capture, coding, output, storage, backup media, alarms and network services.
 * Records pass in host byte order. Unless a function says otherwise it may be called from any thread, and a
 * record pointer may be null when the caller does not want it filled. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DAL_EXPORT __attribute__((visibility("default")))

/* Board capability record. */
typedef struct BoardCaps {
    int32_t word1; /* carried unchanged into the device record */
    int32_t word2;
    char model[256];
    char board[512];
    int32_t videos;
    int32_t audios;
    int32_t reserved1[2];
    int32_t sensors;
    int32_t relays;
    int32_t alarms;
    int32_t storage;
    int32_t reserved2[8];
} BoardCaps;

/* One recording or network-stream resolution of the encoder record. */
typedef struct ResEntry {
    int32_t xres;
    int32_t yres;
    int32_t max_fps;
    int32_t max_fps_per_chip;
    double ratio; /* weight of the resolution relative to the first one */
} ResEntry;

/* Encoder capability record; the configuration file keeps a copy in the group "AvcCaps". */
typedef struct EncoderCaps {
    int32_t num_chip;
    int32_t num_cam_per_chip;
    uint8_t reserved1[28];
    int32_t num_rridx;
    ResEntry rridx[8];
    int32_t num_nridx;
    int32_t pad1;
    ResEntry nridx[8];
    int32_t num_fidx;
    int32_t pad2;
    double fidx2fps[60];
    int32_t ref_fps;
    int32_t num_vin_res;
    int32_t vin_xres[4];
    int32_t vin_yres[4];
    int32_t md_row;
    int32_t md_col;
    int32_t num_privacy;
    int32_t pad3;
    double privacy_cx;
    double privacy_cy;
} EncoderCaps;

/* Display-output capability record. */
typedef struct VoutCaps {
    int32_t reserved1[2];
    int32_t res1_count;
    int32_t res1_w[10];
    int32_t res1_h[10];
    int32_t res2_count; /* the output resolutions indexed by the DISPLAY section's res */
    int32_t res2_w[10];
    int32_t res2_h[10];
    int32_t reserved2[152];
    int32_t layout_count;
    int32_t layout_codes[25];
    int32_t alpha;
    int32_t reserved3[673];
} VoutCaps;

/* Fills the records that are not null from the board. Returns 0. */
DAL_EXPORT int DalGetCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);
/* Refreshes the display-output record from the output; a null record is ignored. Returns 0. */
DAL_EXPORT int DalVoutGetCaps(VoutCaps* vout);

/* Disk-check record filled by Db6CheckSd. */
typedef struct SdCheck {
    int32_t status;    /* negative when no usable recording disk was found */
    int32_t mirror;    /* disks used as mirrored pairs */
    int32_t hasDb[16]; /* slot carries the recording database */
} SdCheck;

DAL_EXPORT int DalStop(void);
DAL_EXPORT int DalExit(void);
/* Named command with an in/out buffer of len bytes (0: data is an input text). */
DAL_EXPORT int DalCmd(const char* cmd, void* data, int len);
DAL_EXPORT int DalCheckDead(void);
DAL_EXPORT int DalEncrStart(void);
DAL_EXPORT int DalEncrStop(void);
DAL_EXPORT int DalEncrRefresh(void);
DAL_EXPORT int DalEncrFormatSd(int disk, int flag);
DAL_EXPORT int DalNetDisconnectAll(void);
DAL_EXPORT int DalDecStop(void);
DAL_EXPORT int DalVoutSetVgaRes(int out, int res);
DAL_EXPORT int DalVoutSetViw(int out, int full, int x, int y);
DAL_EXPORT int DalVoutSetAlpha(int x, int y, int w, int h, int level);
DAL_EXPORT int DalVoutNumBigCell(int layout);
/* Watchdog: on/off and time-out in seconds (-1 keeps it); clear is the keep-alive. */
DAL_EXPORT int DalIoSetWdt(int on, int seconds);
DAL_EXPORT int DalIoClearWdt(int unused);
DAL_EXPORT int DalIoRunBuzzer(int on);
DAL_EXPORT int Db6CheckSd(SdCheck* check);
/* The device layer's logger. */
DAL_EXPORT int db6_printf(int level, const char* file, int line, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

#ifdef __cplusplus
}

static_assert(sizeof(BoardCaps) == 840, "BoardCaps");
static_assert(offsetof(BoardCaps, board) == 264 && offsetof(BoardCaps, videos) == 776, "BoardCaps");
static_assert(offsetof(BoardCaps, sensors) == 792 && offsetof(BoardCaps, storage) == 804, "BoardCaps");
static_assert(sizeof(ResEntry) == 24, "ResEntry");
static_assert(sizeof(EncoderCaps) == 992, "EncoderCaps");
static_assert(offsetof(EncoderCaps, num_rridx) == 36 && offsetof(EncoderCaps, nridx) == 240, "EncoderCaps");
static_assert(offsetof(EncoderCaps, fidx2fps) == 440 && offsetof(EncoderCaps, ref_fps) == 920, "EncoderCaps");
static_assert(offsetof(EncoderCaps, md_row) == 960 && offsetof(EncoderCaps, privacy_cx) == 976, "EncoderCaps");
static_assert(sizeof(VoutCaps) == 3584, "VoutCaps");
static_assert(offsetof(VoutCaps, res2_count) == 92 && offsetof(VoutCaps, layout_count) == 784, "VoutCaps");
static_assert(offsetof(VoutCaps, alpha) == 888, "VoutCaps");
#endif
