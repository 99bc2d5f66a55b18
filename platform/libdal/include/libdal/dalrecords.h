/* The device layer's records and codes: the sizes, callback codes and records that pass between the layer and
 * the recorder (see dal.h for the conventions). Header only: code above the device bridge takes its record types
 * from here and never calls the layer. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DAL_MAX_CAMERAS 32
#define DAL_MAX_DISKS 16
#define DAL_MAX_PTZ_DRIVERS 20
#define DAL_MAX_TIMEZONES 65
#define DAL_MAX_CLIENTS 50
#define DAL_MAX_CELLS 32
#define DAL_NET_REPLY_SIZE 4096

/* ---- Callback codes (second argument of each callback; the network callback's first after the context) ---- */

/* I/O callback. */
#define CBT_IO_KEY 1     /* val1 key state (1 press, 4 repeat, 2 release), val2 device key code */
#define CBT_IO_JOG 2     /* val2 direction: <= 0 left, > 0 right */
#define CBT_IO_SHUTTLE 3 /* val2 shuttle position -7..7 */
#define CBT_IO_RMC 4     /* val1 key state, val2 device key code of the remote control */
#define CBT_IO_SENSOR 5  /* val1 sensor, val2 state */
#define CBT_IO_EVENT6 6  /* two values, passed on (remote-controller id) */
#define CBT_IO_TICK 7    /* the one-second tick: val1 seconds since DalStart, val2 0 */

/* Video-input callback. */
#define CBT_VIN_VL 1      /* val1 camera, val2 video-loss state */
#define CBT_VIN_MOTION 2  /* val1 camera, val2 motion state */
#define CBT_VIN_MDTRACE 3 /* val1 camera, data a MotionTrace record */

/* Text-input (point-of-sale) callback. */
#define CBT_POS_TEXTIN 1  /* val1 channel, val2 value, text the line */
#define CBT_POS_TEXTIN2 2 /* a line of the second kind, arguments as CBT_POS_TEXTIN */
#define CBT_POS_USB 3     /* a text-input device appeared on USB */

/* Encoder-notification callback. */
#define CBT_ENC_REC_STATE 1   /* val1 camera, val2 state (1 recording, 2 event recording, other none) */
#define CBT_ENC_EVENT2 2      /* two values (disk-full state in val2) */
#define CBT_ENC_SD_MOUNT 17   /* val1 mirror, val2 data */
#define CBT_ENC_SD_RESTART 18 /* 18 and 19: disks ready again */
#define CBT_ENC_SD_RESTART2 19
#define CBT_ENC_FORMAT 34     /* msg: format progress text */
#define CBT_ENC_HDD_CHECK 35  /* msg: disk check progress text */
#define CBT_ENC_DB_CHECK 36   /* msg: database check progress text */
#define CBT_ENC_DB_REBUILD 37 /* msg: database rebuild progress text */
#define CBT_ENC_SMART_ERR 49
#define CBT_ENC_SMART_TEMP 50

/* Decoder callback: type -1 rate, -2 date and time, -3 all-channel mask, 0..31 channel information,
 * 32 + n a text-input line of channel n. */
#define CBT_DEC_RATE (-1)
#define CBT_DEC_DATETIME (-2)
#define CBT_DEC_CHALL (-3)
#define CBT_DEC_TEXTIN_CH 32

/* Network callback. */
#define CBT_NET_SET 0x10      /* the network settings changed */
#define CBT_NET_FU_START 0x20 /* value: version on offer (1021 = 1.0.2.1) or 0; result -1 refuses */
#define CBT_NET_FU_END 0x21   /* data: text "fname:%s size:%d ver:%s", value: 1 valid, 0 not */
#define CBT_NET_FU_STOP 0x22  /* the PC stopped the upgrade */
#define CBT_NET_PACKET 0x30   /* data: NetPacketHead + payload (big-endian), value: bytes at data, reply: NetReply */
#define CBT_NET_LINK 0x41     /* value: 1 cable connected, 0 not */
/* A PC's log-in was refused. data: the user id it gave (printable ASCII, at most 19 bytes, NUL-terminated), value:
 * the PC's IPv4 address, its first byte in the low 8 bits. */
#define CBT_NET_LOGIN_FAIL 0x42

/* Network-service callback. */
#define CBT_NESE_NTP_UPDATE 17
#define CBT_NESE_NTP_OK 19
#define CBT_NESE_NTP_FAIL 20
#define CBT_NESE_DDNS_UPDATE 33 /* 33 and 34 */
#define CBT_NESE_DDNS_UPDATE2 34
#define CBT_NESE_DDNS_OK 35
#define CBT_NESE_DDNS_FAIL 36
#define CBT_NESE_EMAIL_STATE 49
#define CBT_NESE_EMAIL_OK 51
#define CBT_NESE_EMAIL_FAIL 52
#define CBT_NESE_UPNP_UPDATE 65 /* 65 and 66 */
#define CBT_NESE_UPNP_UPDATE2 66
#define CBT_NESE_UPNP_OK 67
#define CBT_NESE_UPNP_FAIL 68

/* Backup callback. */
#define CBT_BACKUP_OPEN_DB 0x21
#define CBT_BACKUP_SCAN_BD 0x22
#define CBT_BACKUP_SET_BD 0x23
#define CBT_BACKUP_INFO_BD 0x24
#define CBT_BACKUP_MOUNT 0x26
#define CBT_BACKUP_NO_SPACE 0x27
#define CBT_BACKUP_ESTI_START 0x30
#define CBT_BACKUP_ESTI_PROG 0x31
#define CBT_BACKUP_ESTI_STOPPED 0x32
#define CBT_BACKUP_ESTI_END 0x33
#define CBT_BACKUP_COPY_START 0x40
#define CBT_BACKUP_COPY_SIZE 0x41
#define CBT_BACKUP_COPY_PROG 0x42
#define CBT_BACKUP_COPY_SUCCESS 0x43
#define CBT_BACKUP_COPY_FAILED 0x44
#define CBT_BACKUP_COPY_FAILED_NODATA 0x45
#define CBT_BACKUP_COPY_STOPPED 0x46
#define CBT_BACKUP_COPY_CHANGED 0x47
#define CBT_BACKUP_COPY_END 0x48
#define CBT_BACKUP_MKISO_START 0x50
#define CBT_BACKUP_MKISO_PROG 0x51
#define CBT_BACKUP_MKISO_FAILED 0x53
#define CBT_BACKUP_BURNING_START 0x60
#define CBT_BACKUP_BURNING_PROG 0x61
#define CBT_BACKUP_BURNING_SUCCESS 0x62
#define CBT_BACKUP_BURNING_FAILED 0x63
#define CBT_BACKUP_BURNING_FIXATE 0x64

/* Other fixed codes. */
#define DAL_PTZ_PRESET_STORE 23
#define DAL_PTZ_PRESET_CLEAR 24
#define DAL_PTZ_PRESET_GOTO 25
#define DAL_COLOR_BRIGHTNESS 0
#define DAL_COLOR_SATURATION 1
#define DAL_COLOR_HUE 2
#define DAL_COLOR_CONTRAST 3
#define DAL_VIEW_FULL 1
#define DAL_VIEW_LIVE_PIP 2
#define DAL_VIEW_PLAY_PIP 3
#define DAL_DEC_MODE_NORMAL 0
#define DAL_DEC_MODE_THUMBNAIL 1
#define DAL_DEC_MODE_PANORAMA 2

/* ---- Capability records ---- */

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
    int32_t res2_count; /* the output resolutions indexed by the DISPLAY section's res; the last is the screen */
    int32_t res2_w[10];
    int32_t res2_h[10];
    int32_t reserved2[152];
    int32_t layout_count;
    int32_t layout_codes[25];
    int32_t alpha;
    int32_t reserved3[673];
} VoutCaps;

/* PTZ driver list of DalPtzGetCaps. */
typedef struct PtzDriverEntry {
    char name[32]; /* NUL-terminated driver name */
    uint8_t reserved[240];
} PtzDriverEntry;

typedef struct PtzCaps {
    int32_t count;
    PtzDriverEntry drivers[DAL_MAX_PTZ_DRIVERS];
} PtzCaps;

/* Time-zone entry of DalSysGetCaps; `name` is a handle for DalSysTzName. */
typedef struct TzEntry {
    int32_t name;
    int32_t reserved[2];
    int32_t dst; /* daylight-saving value of the zone */
} TzEntry;

typedef struct TzCaps {
    int32_t count;
    TzEntry zones[DAL_MAX_TIMEZONES];
} TzCaps;

/* ---- Callback records ---- */

/* Encoder configuration of one camera, the answer of CbEncCfg (DAL_MAX_CAMERAS records). */
typedef struct EncCamCfg {
    int32_t audio;
    int32_t cont_on;
    int32_t cont_res;
    int32_t cont_quality;
    int32_t cont_fidx;
    int32_t event_on;
    int32_t event_res;
    int32_t event_quality;
    int32_t event_duration; /* seconds after an event */
    int32_t prealarm;       /* seconds before an event */
    int32_t event_fidx;
    uint32_t sensor_mask;
    uint32_t motion_mask;
    uint32_t textin_mask;
} EncCamCfg;

/* Decoder information of one channel. */
typedef struct DecChannelInfo {
    int32_t width;
    int32_t height;
    int32_t quality; /* 0 low, 1 medium, 2 high, other super */
    int32_t audio;
    double fps;
    int32_t year, month, day;
    int32_t reserved;
    double time; /* seconds of the day */
    char textin[2000];
} DecChannelInfo;

/* Decoder status record passed with every decoder callback. */
typedef struct DecInfo {
    int32_t year, month, day;
    int32_t reserved1;
    double time; /* seconds of the day */
    double rate;
    DecChannelInfo channels[DAL_MAX_CAMERAS];
    uint32_t chall_mask;
    int32_t reserved2;
} DecInfo;

/* Motion trace of one camera: bit c of row r = motion in grid cell (r, c). */
typedef struct MotionTrace {
    uint32_t rows[18];
} MotionTrace;

/* Head of a remote-setup packet of CBT_NET_PACKET; the payload follows. */
typedef struct NetPacketHead {
    uint8_t reserved[2];
    uint16_t command;
    uint32_t length;
} NetPacketHead;

/* Reply of CBT_NET_PACKET, sent by the layer after the callback returns; len 0 sends nothing. len is the layer's own
 * count in host order; the integers inside buf are big-endian, as the peer reads them. */
typedef struct NetReply {
    uint32_t len;
    uint8_t buf[DAL_NET_REPLY_SIZE];
} NetReply;

/* ---- Output ---- */

/* One cell of the layout on the output. */
typedef struct LayoutCell {
    int32_t show;
    int32_t channel;
    int32_t x, y, w, h;
} LayoutCell;

/* ---- Network ---- */

/* Address of the network interface. */
typedef struct NetAddr {
    int32_t dhcp;
    uint8_t ip[4];
    uint8_t mask[4];
    uint8_t gateway[4];
    uint8_t dns[4];
    uint8_t mac[6];
    uint8_t pad[2];
} NetAddr;

typedef struct NetClient {
    int32_t kind; /* 1 live, 2 search, 3 remote setup, other else */
    int32_t reserved;
    uint8_t ip[4];
} NetClient;

typedef struct NetClientList {
    int32_t count;
    int32_t counts[3];
    int32_t reserved[2];
    NetClient clients[DAL_MAX_CLIENTS];
} NetClientList;

/* Network stream of one camera (DAL_MAX_CAMERAS entries). */
typedef struct EncnCamCfg {
    int16_t on;
    int16_t res;
    int16_t quality;
    int16_t fidx;
} EncnCamCfg;

typedef struct EmailCfg {
    int32_t interval;
    char server[256];
    int32_t port;
    char name[256];
    char from[256];
    int32_t auth_on;
    int32_t ssl_on;
    char id[256];
    char pw[256];
    char to[256];
} EmailCfg;

typedef struct DdnsCfg {
    int32_t kind; /* 1 maker, 2 DynDNS, 7 NO-IP, 8 DDNS, 9 VARDEK */
    char text_a[256];
    int32_t port;
    int32_t interval;
    union {
        char text_b[256];
        int32_t state; /* kind 8 */
    };
    char text_c[256];
    char text_d[256];
} DdnsCfg;

typedef struct UpnpPorts {
    int32_t watch, search, setup, web;
} UpnpPorts;

typedef struct DdnsResult {
    int32_t result; /* 0 = the last registration succeeded */
    int32_t year, month, day, hour, minute, second;
    uint8_t data[520];
} DdnsResult;

typedef struct UpnpResult {
    int32_t result; /* 0 = all mappings succeeded */
    int32_t port[4];
    int32_t ok[4];
    int32_t year, month, day, hour, minute, second;
    char address[256];
} UpnpResult;

/* ---- Point of sale ---- */

typedef struct PosInfo {
    int32_t serial;
    int32_t usb[4];
    uint8_t unused[12];
} PosInfo;

typedef struct PosInputCfg {
    int32_t baud;
    int32_t channel; /* -1 = off */
    char start[32];
    char end[32];
    char ignore[4][32];
    int32_t morelines;
    int32_t zero;
} PosInputCfg;

typedef struct PosCfg {
    PosInputCfg inputs[8];
} PosCfg;

/* ---- Storage ---- */

/* One disk slot of DalEncrGetSdInfo (DAL_MAX_DISKS entries). */
typedef struct SdInfo {
    uint8_t reserved1[256];
    char model[512];
    int32_t type;   /* 1 hard disk, 2 CD/DVD drive, other none */
    int32_t health; /* non-zero when good */
    int64_t raw_bytes;
    int64_t used_bytes;
    uint8_t reserved2[8];
    int64_t db_bytes; /* capacity of a disk that carries the recording database */
    uint8_t reserved3[288];
} SdInfo;

typedef struct DiskCheckEntry {
    int32_t status; /* 1 = a disk is present */
    int32_t good;
    uint8_t reserved[1088];
} DiskCheckEntry;

/* Disk-check record of Db6CheckSd. */
typedef struct DiskCheck {
    int32_t disk;   /* disk in use, negative = none */
    int32_t mirror; /* mirror disk / mirror flag */
    int32_t has_db[DAL_MAX_DISKS];
    uint8_t reserved[832];
    DiskCheckEntry disks[DAL_MAX_DISKS];
} DiskCheck;

typedef struct SmartEntry {
    int32_t reserved;
    int32_t tests;
    int32_t errors;
    int32_t temperature;
} SmartEntry;

/* ---- Search database ---- */

typedef struct MonthIndex {
    int32_t year;
    int32_t month;
    int32_t count[32]; /* date records of day d, count[0] unused */
} MonthIndex;

typedef struct SearchDate {
    int32_t year, month, day;
    int32_t items;
    int32_t day_id;
} SearchDate;

typedef struct SearchItem {
    uint8_t type; /* 0-31 recording, 32-63 sensor, 64-95 motion, 96-127 video loss, 128-159 text input */
    uint8_t hour;
    uint8_t minute;
    uint8_t second2; /* second << 1 */
    int32_t duration;
    union {
        struct {
            uint8_t res;
            uint8_t unused[2];
            uint8_t fidx;
        } rec;
        int32_t text; /* text items: handle for Db6fItemText */
    };
    int32_t text_len;
} SearchItem;

typedef struct EventFilter {
    uint8_t blocks[9][32];
} EventFilter;

#define DB6_WORK_SIZE 164
#define DB6_CHANNELS 20 /* channels of the day index */

/* ---- Backup ---- */

typedef struct BackupDevInfo {
    uint8_t data[768];
    int32_t type; /* 0 none, 1 optical, 2 USB */
    int32_t mounted;
    uint8_t reserved1[8];
    int64_t capacity;
    int64_t used;
    uint8_t reserved2[8];
} BackupDevInfo;

/* Device 0 optical, device 1 USB. */
typedef struct BackupDevReport {
    BackupDevInfo dev[2];
} BackupDevReport;

typedef struct BackupDate {
    int32_t year, month, day;
    int32_t reserved;
    int32_t date_id;
} BackupDate;

typedef struct BackupRange {
    int32_t from_idx;
    int32_t zero1;
    double from_time;
    int32_t to_idx;
    int32_t zero2;
    double to_time;
    uint64_t size;
} BackupRange;

#ifdef __cplusplus
}

static_assert(sizeof(BoardCaps) == 840, "BoardCaps");
static_assert(offsetof(BoardCaps, board) == 264 && offsetof(BoardCaps, videos) == 776, "BoardCaps");
static_assert(offsetof(BoardCaps, sensors) == 792 && offsetof(BoardCaps, storage) == 804, "BoardCaps");
static_assert(sizeof(ResEntry) == 24, "ResEntry");
static_assert(sizeof(EncoderCaps) == 992, "EncoderCaps");
static_assert(offsetof(EncoderCaps, num_rridx) == 36 && offsetof(EncoderCaps, nridx) == 240, "EncoderCaps");
static_assert(offsetof(EncoderCaps, fidx2fps) == 440 && offsetof(EncoderCaps, ref_fps) == 920, "EncoderCaps");
static_assert(offsetof(EncoderCaps, vin_yres) == 944, "EncoderCaps");
static_assert(offsetof(EncoderCaps, md_row) == 960 && offsetof(EncoderCaps, privacy_cx) == 976, "EncoderCaps");
static_assert(sizeof(VoutCaps) == 3584, "VoutCaps");
static_assert(offsetof(VoutCaps, res2_count) == 92 && offsetof(VoutCaps, layout_count) == 784, "VoutCaps");
static_assert(offsetof(VoutCaps, alpha) == 888, "VoutCaps");
static_assert(sizeof(PtzDriverEntry) == 272 && offsetof(PtzCaps, drivers) == 4, "PtzCaps");
static_assert(sizeof(TzEntry) == 16 && offsetof(TzEntry, dst) == 12 && offsetof(TzCaps, zones) == 4, "TzCaps");
static_assert(sizeof(EncCamCfg) == 56, "EncCamCfg");
static_assert(sizeof(DecChannelInfo) == 2048 && offsetof(DecChannelInfo, time) == 40, "DecChannelInfo");
static_assert(offsetof(DecChannelInfo, textin) == 48, "DecChannelInfo");
static_assert(sizeof(DecInfo) == 65576 && offsetof(DecInfo, channels) == 32, "DecInfo");
static_assert(offsetof(DecInfo, rate) == 24 && offsetof(DecInfo, chall_mask) == 65568, "DecInfo");
static_assert(sizeof(MotionTrace) == 72, "MotionTrace");
static_assert(sizeof(NetPacketHead) == 8 && sizeof(NetReply) == 4100, "NetReply");
static_assert(sizeof(LayoutCell) == 24, "LayoutCell");
static_assert(sizeof(NetAddr) == 28 && offsetof(NetAddr, mac) == 20, "NetAddr");
static_assert(sizeof(NetClientList) == 24 + 12 * DAL_MAX_CLIENTS, "NetClientList");
static_assert(offsetof(NetClientList, clients) + offsetof(NetClient, ip) == 32, "NetClientList");
static_assert(sizeof(EncnCamCfg) * DAL_MAX_CAMERAS == 256, "EncnCamCfg");
static_assert(sizeof(EmailCfg) == 1552 && offsetof(EmailCfg, auth_on) == 776, "EmailCfg");
static_assert(offsetof(EmailCfg, to) == 1296, "EmailCfg");
static_assert(sizeof(DdnsCfg) == 1036 && offsetof(DdnsCfg, state) == 268 && offsetof(DdnsCfg, text_d) == 780,
              "DdnsCfg");
static_assert(sizeof(UpnpPorts) == 16, "UpnpPorts");
static_assert(sizeof(DdnsResult) == 548, "DdnsResult");
static_assert(sizeof(UpnpResult) == 316 && offsetof(UpnpResult, address) == 60, "UpnpResult");
static_assert(sizeof(PosInfo) == 32, "PosInfo");
static_assert(sizeof(PosInputCfg) == 208 && offsetof(PosInputCfg, morelines) == 200, "PosInputCfg");
static_assert(sizeof(PosCfg) == 1664, "PosCfg");
static_assert(sizeof(SdInfo) == 1096 && offsetof(SdInfo, type) == 768 && offsetof(SdInfo, db_bytes) == 800, "SdInfo");
static_assert(sizeof(DiskCheck) == 904 + 16 * 1096 && offsetof(DiskCheck, disks) == 904, "DiskCheck");
static_assert(sizeof(SmartEntry) == 16, "SmartEntry");
static_assert(sizeof(MonthIndex) == 136, "MonthIndex");
static_assert(sizeof(SearchDate) == 20, "SearchDate");
static_assert(sizeof(SearchItem) == 16 && offsetof(SearchItem, text) == 8 && offsetof(SearchItem, text_len) == 12,
              "SearchItem");
static_assert(sizeof(EventFilter) == 288, "EventFilter");
static_assert(sizeof(BackupDevInfo) == 808 && offsetof(BackupDevInfo, capacity) == 784, "BackupDevInfo");
static_assert(sizeof(BackupDevReport) == 1616, "BackupDevReport");
static_assert(sizeof(BackupDate) == 20, "BackupDate");
static_assert(sizeof(BackupRange) == 40 && offsetof(BackupRange, to_time) == 24, "BackupRange");
#endif
