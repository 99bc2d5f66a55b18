/* The recorder's device layer: capture, coding, output, storage, backup media, alarms and network services.
 *
 * Conventions for every function below:
 * - Records pass in host byte order and are owned by the caller; the layer reads or fills them only during the
 *   call. A record pointer may be null when the caller does not want it filled (the call then skips it).
 * - Unless a function says otherwise it may be called from any thread, including from inside a callback.
 * - Results are ints; 0 or more is success, a negative value means refused or failed.
 * - Callbacks are registered once with a context pointer, which comes back as their first argument. They are
 *   called on the layer's own threads, one event a call; data behind their pointer arguments is valid only during
 *   the call. No callback runs after DalStop returns.
 * - Where the recorder keeps a 32-bit field for something the layer owns (a zone name, an item text) the field
 *   holds a handle that the matching accessor turns into a pointer. */
#pragma once

#include "libdal/dalrecords.h"

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DAL_EXPORT __attribute__((visibility("default")))

/* ---- Callback types; each returns 0 unless said otherwise ---- */

typedef int (*CbIo)(void* ctx, int type, int val1, int val2);
typedef int (*CbVin)(void* ctx, int type, int val1, int val2, void* data);
typedef int (*CbPos)(void* ctx, int type, int val1, int val2, const char* text);
/* Fills DAL_MAX_CAMERAS records of `answer` for the local time `now`. */
typedef int (*CbEncCfg)(void* ctx, const struct tm* now, EncCamCfg* answer);
typedef int (*CbEncNotify)(void* ctx, int type, int val1, int val2, const char* msg);
typedef int (*CbDecInfo)(void* ctx, int type, const DecInfo* info);
/* Returns -1 to refuse CBT_NET_FU_START, 0 otherwise. */
typedef int (*CbNet)(void* ctx, int type, const void* data, void* reply, int value);
typedef int (*CbNese)(void* ctx, int type, const void* info, const char* state);
/* `info` is a number (a result, a device id, MB or a percentage, by code). `range` is the layer's range with the
 * size it worked out, for CBT_BACKUP_ESTI_STOPPED, CBT_BACKUP_ESTI_END and CBT_BACKUP_COPY_CHANGED; null for other
 * codes and when there is none. `status` is a text of the layer, never null. All valid during the call only. */
typedef int (*CbBackup)(void* ctx, int type, int info, const BackupRange* range, const char* status);

/* ---- Start, stop and commands ----
 * Every comment below names the thread a function may be called from ("GUI thread": the program's main thread;
 * "any thread": also from inside a callback), who owns the memory behind its pointers, and what it returns. */

/* Opens the device. GUI thread, once, before anything else. Returns 0. */
DAL_EXPORT int DalInit(void);
/* Starts capture and the callbacks (the I/O tick every second). GUI thread. Returns 0, -1 before DalInit. */
DAL_EXPORT int DalStart(void);
/* Stops every thread of the layer; no callback runs after it returns. Any thread but a callback's (there it
 * returns -1 and stops nothing). Returns 0. */
DAL_EXPORT int DalStop(void);
/* Closes the device after DalStop; callbacks are forgotten. GUI thread. Returns 0. */
DAL_EXPORT int DalExit(void);
/* Stores the OEM code text (copied). GUI thread. Returns 0. */
DAL_EXPORT int DalSetOem(const char* oem);
/* Stores the recorder name (copied) and the application version (a.b.c.d in the four bytes, a highest). GUI
 * thread. Returns 0. */
DAL_EXPORT int DalSetAppInfo(const char* name, uint32_t version);
/* Named command. buf (the caller's, size bytes) carries the argument text or receives the answer text,
 * NUL-terminated: "get-ethaddr", "gigabit-enabled", "get-video-type" answer; "fpgaconf", "set-ethaddr",
 * "video-type", "full-screen-4:3", "spot_osd" take; "sync" takes a file or folder path and flushes it to its disk
 * (-1 when it could not). Any thread. Returns 0, -1 for an unknown name. */
DAL_EXPORT int DalCmd(const char* name, char* buf, int size);
/* Liveness check of the layer. Any thread. Returns 0 while it runs. */
DAL_EXPORT int DalCheckDead(void);
/* Checks a firmware file (path read during the call); *valid (the caller's) becomes 1 for a good file, else 0.
 * Any thread. Returns 0. */
DAL_EXPORT int DalCheckValidFwr(const char* path, int* valid);
/* Fills the caller's records that are not null from the board. Any thread. Returns 0. */
DAL_EXPORT int DalGetCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);
/* Tells the layer the logged-in user (id copied); "" logs out. Any thread. Returns 0. */
DAL_EXPORT int DalLogin(const char* id);
/* User slot i: id, password (both copied), rights bits (1 setup, 2 search, 4 backup, 8 PTZ, 16 network), camera
 * masks. Any thread. Returns 0. */
DAL_EXPORT int DalSetUserInfo(int slot, const char* id, const char* pw, int rights, uint32_t local_mask,
                              uint32_t net_mask);
/* Copies the master password into the caller's buf (at least 128 bytes, NUL-terminated). Any thread. Returns 0. */
DAL_EXPORT int DalGetMasterPwd(char* buf);
/* Name bytes of camera cam (NUL-terminated, copied). Any thread. Returns 0. */
DAL_EXPORT int DalSetCamName(int cam, const char* name);

/* ---- Recording and disks ---- */

/* Registers the encoder configuration and notification callbacks with one context (the caller's, kept until
 * DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalEncrSetCb(CbEncCfg cfg, CbEncNotify notify, void* ctx);
/* Starts recording. Any thread. Returns 0, negative without a usable disk. */
DAL_EXPORT int DalEncrStart(void);
/* Stops recording. Any thread. Returns 0. */
DAL_EXPORT int DalEncrStop(void);
/* Asks the encoder configuration callback again. Any thread. Returns 0. */
DAL_EXPORT int DalEncrRefresh(void);
/* Mounts the disks; the mount arrives as CBT_ENC_SD_MOUNT on the encoder thread (the simulation reports it before
 * returning, once started). Any thread. Returns 0 when started. */
DAL_EXPORT int DalEncrMountSd(void);
/* Starts a disk check; progress arrives as CBT_ENC_HDD_CHECK. Any thread. Returns 0 when started. */
DAL_EXPORT int DalEncrFsckSd(void);
/* Formats disk slot `disk` (-1 every disk, -2 mirroring changed); progress arrives as CBT_ENC_FORMAT. Any thread.
 * Returns 0 when started. */
DAL_EXPORT int DalEncrFormatSd(int disk, int flag);
/* Auto-delete of recordings older than `seconds` (0: never; -1: overwrite off). Any thread. Returns 0. */
DAL_EXPORT int DalEncrSetAd(int seconds);
/* S.M.A.R.T. check on/off, period in days, time of day in seconds. Any thread. Returns 0. */
DAL_EXPORT int DalEncrSetSmart(int on, int day, int seconds);
/* Fills the caller's DAL_MAX_DISKS SdInfo entries and usage. Any thread. Returns 0; non-zero leaves them
 * unchanged. */
DAL_EXPORT int DalEncrGetSdInfo(SdInfo* list, double* usage);
/* Fills the caller's DAL_MAX_DISKS SmartEntry entries. Any thread. Returns 0. */
DAL_EXPORT int DalEncrGetSmart(SmartEntry* list, int flag);
/* Date of the oldest recording into the caller's three ints. Any thread. Returns 0. */
DAL_EXPORT int DalEncrGetRecInfo(int* year, int* month, int* day);
/* Checks the disks into the caller's record. Any thread. Returns 0. */
DAL_EXPORT int Db6CheckSd(DiskCheck* check);

/* ---- Network streams, address, services, clock ---- */

/* Network streams of DAL_MAX_CAMERAS cameras (the caller's entries, read during the call). Any thread. Returns 0. */
DAL_EXPORT int DalEncnSetCfg(const EncnCamCfg* cams);
/* Bandwidth of DAL_MAX_CAMERAS streams (the caller's entries). Any thread. Returns kbit/s, 0 or more. */
DAL_EXPORT int DalEncnGetBwKbps(const EncnCamCfg* cams);
/* Registers the network callback (remote setup, firmware, link) with its context (kept until DalExit). GUI
 * thread. Returns 0. */
DAL_EXPORT int DalNetSetCb(CbNet cb, void* ctx);
/* Reads the interface address into the caller's record. Any thread. Returns 0. */
DAL_EXPORT int DalNetGetEth0(NetAddr* addr);
/* Sets the interface address from the caller's record; the MAC stays the board's. Any thread. Returns 0, -1 for
 * a null record. */
DAL_EXPORT int DalNetSetEth0(const NetAddr* addr);
/* The four service ports. Any thread. Returns 0. */
DAL_EXPORT int DalNetSetPort(int watch, int search, int setup, int web);
/* The connected clients into the caller's list; `count` may exceed the DAL_MAX_CLIENTS entries it holds. Any
 * thread. Returns 0. */
DAL_EXPORT int DalNetGetClientInfo(NetClientList* list);
/* Disconnects every network client. Any thread. Returns 0. */
DAL_EXPORT int DalNetDisconnectAll(void);
/* Registers the network-service callback with its context (kept until DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalNeseSetCb(CbNese cb, void* ctx);
/* E-mail settings (the caller's record, copied). Any thread. Returns 0. */
DAL_EXPORT int DalNeseSetEmail(const EmailCfg* cfg);
/* Sends a test mail (record copied); the result arrives as CBT_NESE_EMAIL_OK/FAIL. Any thread. Returns 0 when
 * started. */
DAL_EXPORT int DalNeseTestEmail(const EmailCfg* cfg);
/* Queues one line of the next mail (copied). Any thread. Returns 0. */
DAL_EXPORT int DalNeseAddEmailText(const char* text);
/* Attaches a picture of camera cam to the next mail. Any thread. Returns 0. */
DAL_EXPORT int DalNeseAddEmailImage(int cam);
/* DDNS settings (the caller's record, copied). Any thread. Returns 0. */
DAL_EXPORT int DalNeseSetDdns(const DdnsCfg* cfg);
/* Tests DDNS (record copied); the result arrives as CBT_NESE_DDNS_OK/FAIL. Any thread. Returns 0 when started. */
DAL_EXPORT int DalNeseTestDdns(const DdnsCfg* cfg);
/* Last DDNS state into the caller's record. Any thread. Returns 0. */
DAL_EXPORT int DalNeseGetDdnsResult(DdnsResult* res);
/* Maps the ports by UPnP (record copied). Any thread. Returns 0. */
DAL_EXPORT int DalNeseSetUpnp(const UpnpPorts* ports);
/* Tests UPnP (record copied); the result arrives as CBT_NESE_UPNP_OK/FAIL. Any thread. Returns 0 when started. */
DAL_EXPORT int DalNeseTestUpnp(const UpnpPorts* ports);
/* Last UPnP state into the caller's record. Any thread. Returns 0. */
DAL_EXPORT int DalNeseGetUpnpResult(UpnpResult* res);
/* Time server (copied) and synchronisation period in seconds. Any thread. Returns 0. */
DAL_EXPORT int DalNeseSetNtp(const char* server, int period);
/* Tests the time server (copied); the result arrives as CBT_NESE_NTP_OK/FAIL. Any thread. Returns 0 when
 * started. */
DAL_EXPORT int DalNeseTestNtp(const char* server);
/* Fills the caller's time-zone list. Any thread. Returns 0. */
DAL_EXPORT int DalSysGetCaps(TzCaps* list);
/* Name text of a zone handle of TzEntry, "" for an unknown handle; the text is the library's and lives as long as
 * it. Any thread. */
DAL_EXPORT const char* DalSysTzName(int32_t handle);
/* Sets the time zone of an entry of DalSysGetCaps (the caller's, read during the call) and its daylight saving.
 * Any thread. Returns 0. */
DAL_EXPORT int DalSysSetTz(const TzEntry* zone, int dst);
/* Sets the device clock (seconds since 1970). Any thread. Returns 0. */
DAL_EXPORT int DalSysSetTime(int64_t seconds);
/* The device clock (seconds since 1970), the time that DalSysSetTime moves. Any thread. */
DAL_EXPORT int64_t DalSysGetTime(void);
/* Product path of the folder where the layer stores what a remote-setup PC uploads ("/tmp/..."). Any thread; the
 * text is the layer's and lives as long as the library. */
DAL_EXPORT const char* DalNetUploadDir(void);

/* ---- Playback ---- */

/* Registers the decoder callback with its context (kept until DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalDecSetCb(CbDecInfo cb, void* ctx);
/* Plays day id (-1: today's newest date record) of the database at path ("" the disk in use's), without the cameras of
 * cam_mask, from pos seconds of the day, at rate (seconds of recording a tick of the layer). While it plays the layer's
 * decoder thread reports CBT_DEC_DATETIME each tick and CBT_DEC_RATE on a new rate; at the end of the recording it
 * reports the rate 0 and stops. Any thread; path is copied. Returns 0 when playing, -1 when nothing is recorded there.
 */
DAL_EXPORT int DalDecStart(const char* path, int day_id, uint32_t cam_mask, double pos, double rate);
/* Stops playback; no decoder report follows (unless called from one). Any thread. Returns 0. */
DAL_EXPORT int DalDecStop(void);
/* Playback rate (negative backwards, 0 holds). Returns 0, -1 when not playing. */
DAL_EXPORT int DalDecRate(double rate);
/* Holds playback and steps one frame forward (non-zero) or backward (0). Returns 0, -1 when not playing. */
DAL_EXPORT int DalDecStep(int forward);
/* Moves to secs of the day of day id (the one playing). Returns 0, -1 when not playing or not recorded there. */
DAL_EXPORT int DalDecPos(int day_id, double secs);
/* Day id being played, -1 when not playing. */
DAL_EXPORT int DalDecCurDateId(void);
/* De-interlacing on/off. Any thread. Returns 0. */
DAL_EXPORT int DalDecSetDeint(int on);
/* Decoding mode: DAL_DEC_MODE_*. Any thread. Returns 0. */
DAL_EXPORT int DalDecSetMode(int mode);
/* Thumbnail mode: count, channel, seconds between thumbnails. Returns 0. */
DAL_EXPORT int DalDecSetThumbnail(int count, int ch, int dur);
/* Panorama mode of channel ch. Any thread. Returns 0. */
DAL_EXPORT int DalDecSetPanorama(int ch);

/* ---- Video inputs ---- */

/* Registers the video-input callback with its context (kept until DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalVinSetCb(CbVin cb, void* ctx);
/* Camera switched off. Any thread. Returns 0. */
DAL_EXPORT int DalVinSetCamOff(int cam, int off);
/* Colour control DAL_COLOR_* of camera cam. Any thread. Returns 0. */
DAL_EXPORT int DalVinSetColor(int cam, int control, int value);
/* Motion sensitivity and 18 row masks of camera cam (the caller's, read during the call); null masks keep the
 * area. Any thread. Returns 0. */
DAL_EXPORT int DalVinSetMd(int cam, int sensitivity, const uint32_t* masks);
/* Motion trace of camera cam on/off. Any thread. Returns 0. */
DAL_EXPORT int DalVinSetMdTrace(int cam, int on);
/* Privacy zone of camera cam: start and size as fractions; a zero rectangle clears it. Any thread. Returns 0. */
DAL_EXPORT int DalVinSetPrivacy(int cam, int zone, double sx, double sy, double cx, double cy);

/* ---- Output ---- */

/* Refreshes the caller's display-output record from the output; a null record is ignored. Any thread. Returns 0. */
DAL_EXPORT int DalVoutGetCaps(VoutCaps* vout);
/* Shows layout code lay on output out with DAL_MAX_CELLS channels of chain (the caller's, -1 empty). Any thread.
 * Returns 0, -1 for an unknown layout code. */
DAL_EXPORT int DalVoutSetLayout(int out, int lay, const int32_t* chain);
/* Cells of the layout on output out into the caller's *count and up to DAL_MAX_CELLS cells. Any thread.
 * Returns 0. */
DAL_EXPORT int DalVoutGetLayoutInfo(int out, int reserved, int32_t* count, LayoutCell* cells);
/* Any thread. Returns the number of cells of layout code lay, 0 for an unknown code. */
DAL_EXPORT int DalVoutNumCell(int lay);
/* Any thread. Returns the number of big cells of layout code lay, 0 for an unknown code. */
DAL_EXPORT int DalVoutNumBigCell(int lay);
/* Puts the main output's video under an on-screen picture the caller drew: each pixel of the caller's ARGB32
 * picture (width x height, rows top first, `stride` bytes apart, its top-left at the output's) becomes what the
 * output shows there, the picture blended over the video of the cell under it at the alpha plane's level, a pure
 * black pixel (0xFF000000) showing the video alone. For outputs that mix the layers in their own hardware (the
 * recorder's) nothing is done. GUI thread. Returns 0 when it composed; -1 when this output does not compose in
 * memory or for a bad argument; with a null picture only whether it would. */
DAL_EXPORT int DalVoutCompose(uint32_t* argb, int width, int height, int stride);
/* Alpha level 0-7 on a rectangle of the main output. Any thread. Returns 0. */
DAL_EXPORT int DalVoutSetAlpha(int x, int y, int w, int h, int level);
/* Covert camera. Any thread. Returns 0. */
DAL_EXPORT int DalVoutSetCovert(int cam, int on);
/* Main output shows live video (1) or the decoder (0). Any thread. Returns 0. */
DAL_EXPORT int DalVoutSetLive(int live);
/* Output resolution index of VoutCaps' second list. Any thread. Returns 0. */
DAL_EXPORT int DalVoutSetVgaRes(int out, int res);
/* View window DAL_VIEW_* at x, y (-1 = default). Any thread. Returns 0. */
DAL_EXPORT int DalVoutSetViw(int out, int kind, int x, int y);
/* Zoom of the main output; ratios -1.0 end the zoom. Any thread. Returns 0. */
DAL_EXPORT int DalVoutZoom(int out, int factor, int x, int y, double fact, double xr, double yr);

/* ---- I/O, watchdog, audio, point of sale ---- */

/* Registers the I/O callback (keys, sensors, the one-second tick) with its context (kept until DalExit). GUI
 * thread. Returns 0. */
DAL_EXPORT int DalIoSetCb(CbIo cb, void* ctx);
/* Watchdog on/off with a time-out in seconds (-1 keeps the time-out). Any thread. Returns 0. */
DAL_EXPORT int DalIoSetWdt(int on, int seconds);
/* Keep-alive of the watchdog. Any thread. Returns 0. */
DAL_EXPORT int DalIoClearWdt(int reserved);
/* Alarm outputs: the bits of mask take the bits of value (mask -1: all). Any thread. Returns 0. */
DAL_EXPORT int DalIoRunAlarm(int mask, int value);
/* Buzzer on/off now. Any thread. Returns 0. */
DAL_EXPORT int DalIoRunBuzzer(int on);
/* Key buzzer on/off. Any thread. Returns 0. */
DAL_EXPORT int DalIoSetBuzzer(int on);
/* Remote-controller id (-1 all). Any thread. Returns 0. */
DAL_EXPORT int DalIoSetRmc(int id, int flag);
/* Sensor s enabled, normally open (1) or closed (0). Any thread. Returns 0. */
DAL_EXPORT int DalIoSetSensor(int sensor, int on, int normally_open);
/* LED test on/off. Any thread. Returns 0. */
DAL_EXPORT int DalIoTestLed(int on);
/* The desktop's stand-in for the front panel, where a desktop keyboard and mouse drive the layer (the desktop run):
 * a key of the desktop keyboard, `key` and `modifiers` as Qt numbers them, pressed (state 1), repeated (4) or
 * released (2), is fired through the I/O callback as the board key it stands for, on the I/O thread; the call
 * waits for it. GUI thread. Returns 0 when the key stands for a board key and was fired; -1 for any other key,
 * before DalStart, and on a device with a front panel of its own. */
DAL_EXPORT int DalIoDesktopKey(int key, int modifiers, int state);
/* The same for the jog dial, turned by the desktop mouse's wheel: direction <= 0 left, > 0 right. GUI thread.
 * Returns 0 when fired, -1 where there is no stand-in. */
DAL_EXPORT int DalIoDesktopJog(int direction);
/* Audio output channel, -1 off. Any thread. Returns 0. */
DAL_EXPORT int DalAoutSet(int ch);
/* Audio input of each of 32 channels (the caller's table, read during the call). Any thread. Returns 0. */
DAL_EXPORT int DalAinLink(const int32_t* table);
/* Registers the text-input callback with its context (kept until DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalPosSetCb(CbPos cb, void* ctx);
/* Text-input port states into the caller's record. Any thread. Returns 0. */
DAL_EXPORT int DalPosScan(PosInfo* info);
/* Text-input settings (the caller's record, copied). Any thread. Returns 0. */
DAL_EXPORT int DalPosSet(const PosCfg* cfg);

/* ---- Pan-tilt-zoom ---- */

/* Fills the caller's driver list. Any thread. Returns 0. */
DAL_EXPORT int DalPtzGetCaps(PtzCaps* list);
/* Index of a driver by name (read during the call). Any thread. Returns 1 or more; 0 or less when unknown. */
DAL_EXPORT int DalPtzFindDriver(const char* name);
/* Address entry: driver, baud field, pan and tilt speed. Any thread. Returns 0. */
DAL_EXPORT int DalPtzSetAddr(int addr, int driver, int baud, int pan_speed, int tilt_speed);
/* Links camera cam to address addr. Any thread. Returns 0. */
DAL_EXPORT int DalPtzLinkCamAddr(int cam, int addr);
/* Starts command 0-9 (left, right, up, down, lens) at addr. Any thread. Returns 0. */
DAL_EXPORT int DalPtzCmd(int addr, int cmd);
/* Stops command 0-9 at addr. Any thread. Returns 0. */
DAL_EXPORT int DalPtzStop(int addr, int cmd);
/* Preset command DAL_PTZ_PRESET_* with a 0-based preset index. Any thread. Returns 0. */
DAL_EXPORT int DalPtzPreset(int addr, int cmd, int index);

/* ---- Backup ---- */

/* Registers the backup callback with its context (kept until DalExit). GUI thread. Returns 0. */
DAL_EXPORT int DalBackupSetCb(CbBackup cb, void* ctx);
/* Starts a device scan; the answer arrives as CBT_BACKUP_SCAN_BD. Any thread. Returns 0 when started. */
DAL_EXPORT int DalBackupScanBd(void);
/* Fills the caller's report of both backup devices. Any thread. Returns 0. */
DAL_EXPORT int DalBackupGetBd(BackupDevReport* report);
/* Selects backup device 0 (optical) or 1 (USB); the answer arrives as CBT_BACKUP_SET_BD. Any thread. Returns 0
 * when asked; the outcome comes with the answer. */
DAL_EXPORT int DalBackupSetBd(int dev);
/* Mounts the selected device; the answer arrives as CBT_BACKUP_MOUNT. Any thread. Returns 0 when started. */
DAL_EXPORT int DalBackupMount(void);
/* Unmounts the selected device. Any thread. Returns 0. */
DAL_EXPORT int DalBackupUmount(void);
/* Opens the backup view of the database; the dates arrive with CBT_BACKUP_OPEN_DB. Any thread. Returns 0 when
 * started. */
DAL_EXPORT int DalBackupOpenDb(uint32_t cam_off, uint32_t audio_off);
/* Closes the backup view. Any thread. Returns 0. */
DAL_EXPORT int DalBackupCloseDb(void);
/* Any thread. Returns the number of dates of the backup view, 0 or more. */
DAL_EXPORT int DalBackupNumDate(void);
/* Date entry idx into the caller's record. Any thread. Returns 0, -1 out of range. */
DAL_EXPORT int DalBackupGetDateInfo(int idx, BackupDate* date);
/* Camera and audio filter of the backup. Any thread. Returns 0. */
DAL_EXPORT int DalBackupSetFilter(uint32_t cam_off, uint32_t audio_off);
/* Backup format: 0 exe, 1 avi. Any thread. Returns 0. */
DAL_EXPORT int DalBackupSetType(int type);
/* Recorder name written to the backup (copied). Any thread. Returns 0. */
DAL_EXPORT int DalBackupSetDvrInfo(const char* name);
/* Camera name written to the backup (copied). Any thread. Returns 0. */
DAL_EXPORT int DalBackupSetCamName(int cam, const char* name);
/* Estimates the size of a range (the caller's record, copied); CBT_BACKUP_ESTI_* follow. Any thread. Returns 0
 * when started. */
DAL_EXPORT int DalBackupEstiRange(const BackupRange* range);
/* Backs a range up (record copied); CBT_BACKUP_COPY_* follow. Any thread. Returns 0 when started. */
DAL_EXPORT int DalBackupStart(const BackupRange* range);
/* Stops an estimate or a backup. Any thread. Returns 0. */
DAL_EXPORT int DalBackupStop(void);

/* ---- Search database ----
 * One database per recording disk. Paths are the device's own ("/data0/data.db6", "/backup/..."); the layer finds
 * them. A handle is used by one thread at a time; records are the caller's, filled during the call. */

/* Opens the database at path; the disk in use ("/data%d/data.db6" of the disk) always has one. cam_mask: bit n
 * leaves camera n out of every read; base, a, b and flag are kept as given. Returns a handle, 0 on failure. */
DAL_EXPORT int Db6fOpen(const char* path, const char* base, int a, int b, int flag, uint32_t cam_mask);
/* Closes a handle. Returns 0, -1 for an unknown handle. */
DAL_EXPORT int Db6fClose(int dbf);
/* Number of months that hold a date record (re-read now); -1 for an unknown handle. */
DAL_EXPORT int Db6fNumMonth(int dbf, int year, int month);
/* Index (oldest 0) of a month among those counted by the last Db6fNumMonth; -1 when it holds no date record. */
DAL_EXPORT int Db6fMonthIdx(int dbf, int year, int month);
/* Fills n month records from month idx: count[d] = date records of day d. Returns the number filled. */
DAL_EXPORT int Db6fReadMonth(int dbf, int idx, int n, MonthIndex* month);
/* Date index of the choice-th (from 0) date record of the year, month and day in `date`; -1 when none. */
DAL_EXPORT int Db6fDateIdxInSameDate(int dbf, const SearchDate* date, int choice);
/* Fills n date records from date index idx; items counts the list items that pass the filters. Returns the
 * number filled. */
DAL_EXPORT int Db6fReadDate(int dbf, int idx, int n, SearchDate* date);
/* DB6_CHANNELS hour masks (bit h: recorded in hour h) of normal and event recording of date index idx.
 * Returns 0, -1 for an unknown date index. */
DAL_EXPORT int Db6fReadReiDay(int dbf, int idx, uint64_t* normal, uint64_t* event);
/* DB6_CHANNELS minute masks (bit m: recorded in minute m) of one hour. Returns 0, -1 on a bad index or hour. */
DAL_EXPORT int Db6fReadReiHour(int dbf, int idx, int hour, uint64_t* normal, uint64_t* event);
/* Fills up to n items of date index idx from item `first`, in time order, that pass the filters; work is
 * DB6_WORK_SIZE bytes. A text item's `text` is a handle for Db6fItemText. Returns the number filled. */
DAL_EXPORT int Db6fReadItem(int dbf, int idx, int first, int n, void* work, SearchItem* items);
/* NUL-terminated text of an item's text handle from the last Db6fReadItem of dbf, owned by the layer and valid
 * until the next Db6f call on dbf; null when unknown. */
DAL_EXPORT const char* Db6fItemText(int dbf, int32_t text);
/* Item filter: block k (type codes 32k..32k+31), byte ch, 1 = keep. Null drops the filter. Returns 0. */
DAL_EXPORT int Db6fFilterType(int dbf, const EventFilter* filter);
/* Text filter (64 bytes, need not be terminated): only text items containing it; "" drops it. Returns 0. */
DAL_EXPORT int Db6fFilterTextin(int dbf, const char* text, int flag);

/* ---- Logger ---- */

/* The layer's logger: level, source name and line, then printf format. Any thread. Returns the length written. */
DAL_EXPORT int db6_printf(int level, const char* src, int line, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

#ifdef __cplusplus
}
#endif
