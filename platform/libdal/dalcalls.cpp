// Device-layer functions that the simulation only records: each journals its call and succeeds.
#include "libdal/dal.h"

#include "libdal/dalcore.h"

#include <cstring>

extern "C" {

int DalSetOem(const char* oem)
{
    dal::Core::instance().record("DalSetOem", dal::args(oem));
    return 0;
}

int DalSetAppInfo(const char* name, uint32_t version)
{
    dal::Core::instance().record("DalSetAppInfo", dal::args(name, unsigned(version)));
    return 0;
}

int DalCheckDead(void)
{
    dal::Core::instance().record("DalCheckDead", dal::args());
    return 0;
}

int DalLogin(const char* id)
{
    dal::Core::instance().record("DalLogin", dal::args(id));
    return 0;
}

int DalSetUserInfo(int slot, const char* id, const char* pw, int rights, uint32_t local_mask, uint32_t net_mask)
{
    dal::Core::instance().record("DalSetUserInfo",
                                 dal::args(slot, id, pw, rights, unsigned(local_mask), unsigned(net_mask)));
    return 0;
}

int DalEncrRefresh(void)
{
    dal::Core::instance().record("DalEncrRefresh", dal::args());
    return 0;
}

int DalEncrMountSd(void)
{
    dal::Core::instance().record("DalEncrMountSd", dal::args());
    return 0;
}

int DalEncrFsckSd(void)
{
    dal::Core::instance().record("DalEncrFsckSd", dal::args());
    return 0;
}

int DalEncrFormatSd(int disk, int flag)
{
    dal::Core::instance().record("DalEncrFormatSd", dal::args(disk, flag));
    return 0;
}

int DalEncrSetAd(int days)
{
    dal::Core::instance().record("DalEncrSetAd", dal::args(days));
    return 0;
}

int DalEncrSetSmart(int on, int day, int seconds)
{
    dal::Core::instance().record("DalEncrSetSmart", dal::args(on, day, seconds));
    return 0;
}

int DalEncrGetSdInfo(SdInfo* list, double* usage)
{
    dal::Core::instance().record("DalEncrGetSdInfo",
                                 dal::args(static_cast<const void*>(list), static_cast<const void*>(usage)));
    return 0;
}

int DalEncrGetSmart(SmartEntry* list, int flag)
{
    dal::Core::instance().record("DalEncrGetSmart", dal::args(static_cast<const void*>(list), flag));
    return 0;
}

int DalEncrGetRecInfo(int* year, int* month, int* day)
{
    dal::Core::instance().record(
        "DalEncrGetRecInfo",
        dal::args(static_cast<const void*>(year), static_cast<const void*>(month), static_cast<const void*>(day)));
    return 0;
}

int Db6CheckSd(DiskCheck* check)
{
    dal::Core::instance().record("Db6CheckSd", dal::args(static_cast<const void*>(check)));
    return 0;
}

int DalEncnSetCfg(const EncnCamCfg* cams)
{
    dal::Core::instance().record("DalEncnSetCfg", dal::args(static_cast<const void*>(cams)));
    return 0;
}

int DalEncnGetBwKbps(const EncnCamCfg* cams)
{
    dal::Core::instance().record("DalEncnGetBwKbps", dal::args(static_cast<const void*>(cams)));
    return 0;
}

int DalNetSetPort(int watch, int search, int setup, int web)
{
    dal::Core::instance().record("DalNetSetPort", dal::args(watch, search, setup, web));
    return 0;
}

int DalNetGetClientInfo(NetClientList* list)
{
    dal::Core::instance().record("DalNetGetClientInfo", dal::args(static_cast<const void*>(list)));
    return 0;
}

int DalNetDisconnectAll(void)
{
    dal::Core::instance().record("DalNetDisconnectAll", dal::args());
    return 0;
}

int DalNeseSetEmail(const EmailCfg* cfg)
{
    dal::Core::instance().record("DalNeseSetEmail", dal::args(static_cast<const void*>(cfg)));
    return 0;
}

int DalNeseTestEmail(const EmailCfg* cfg)
{
    dal::Core::instance().record("DalNeseTestEmail", dal::args(static_cast<const void*>(cfg)));
    return 0;
}

int DalNeseAddEmailText(const char* text)
{
    dal::Core::instance().record("DalNeseAddEmailText", dal::args(text));
    return 0;
}

int DalNeseAddEmailImage(int cam)
{
    dal::Core::instance().record("DalNeseAddEmailImage", dal::args(cam));
    return 0;
}

int DalNeseSetDdns(const DdnsCfg* cfg)
{
    dal::Core::instance().record("DalNeseSetDdns", dal::args(static_cast<const void*>(cfg)));
    return 0;
}

int DalNeseTestDdns(const DdnsCfg* cfg)
{
    dal::Core::instance().record("DalNeseTestDdns", dal::args(static_cast<const void*>(cfg)));
    return 0;
}

int DalNeseGetDdnsResult(DdnsResult* res)
{
    dal::Core::instance().record("DalNeseGetDdnsResult", dal::args(static_cast<const void*>(res)));
    return 0;
}

int DalNeseSetUpnp(const UpnpPorts* ports)
{
    dal::Core::instance().record("DalNeseSetUpnp", dal::args(static_cast<const void*>(ports)));
    return 0;
}

int DalNeseTestUpnp(const UpnpPorts* ports)
{
    dal::Core::instance().record("DalNeseTestUpnp", dal::args(static_cast<const void*>(ports)));
    return 0;
}

int DalNeseGetUpnpResult(UpnpResult* res)
{
    dal::Core::instance().record("DalNeseGetUpnpResult", dal::args(static_cast<const void*>(res)));
    return 0;
}

int DalNeseSetNtp(const char* server, int period)
{
    dal::Core::instance().record("DalNeseSetNtp", dal::args(server, period));
    return 0;
}

int DalNeseTestNtp(const char* server)
{
    dal::Core::instance().record("DalNeseTestNtp", dal::args(server));
    return 0;
}

int DalSysSetTz(const TzEntry* zone, int dst)
{
    dal::Core::instance().record("DalSysSetTz", dal::args(static_cast<const void*>(zone), dst));
    return 0;
}

int DalSysSetTime(int64_t seconds)
{
    dal::Core::instance().record("DalSysSetTime", dal::args(static_cast<long long>(seconds)));
    return 0;
}

int DalDecStart(const char* path, int day_id, uint32_t cam_mask, double pos, double rate)
{
    dal::Core::instance().record("DalDecStart", dal::args(path, day_id, unsigned(cam_mask), pos, rate));
    return 0;
}

int DalDecStop(void)
{
    dal::Core::instance().record("DalDecStop", dal::args());
    return 0;
}

int DalDecRate(double rate)
{
    dal::Core::instance().record("DalDecRate", dal::args(rate));
    return 0;
}

int DalDecStep(int forward)
{
    dal::Core::instance().record("DalDecStep", dal::args(forward));
    return 0;
}

int DalDecPos(int day_id, double secs)
{
    dal::Core::instance().record("DalDecPos", dal::args(day_id, secs));
    return 0;
}

int DalDecCurDateId(void)
{
    dal::Core::instance().record("DalDecCurDateId", dal::args());
    return 0;
}

int DalDecSetDeint(int on)
{
    dal::Core::instance().record("DalDecSetDeint", dal::args(on));
    return 0;
}

int DalDecSetMode(int mode)
{
    dal::Core::instance().record("DalDecSetMode", dal::args(mode));
    return 0;
}

int DalDecSetThumbnail(int count, int ch, int dur)
{
    dal::Core::instance().record("DalDecSetThumbnail", dal::args(count, ch, dur));
    return 0;
}

int DalDecSetPanorama(int ch)
{
    dal::Core::instance().record("DalDecSetPanorama", dal::args(ch));
    return 0;
}

int DalVoutSetLive(int live)
{
    dal::Core::instance().record("DalVoutSetLive", dal::args(live));
    return 0;
}






int DalIoTestLed(int on)
{
    dal::Core::instance().record("DalIoTestLed", dal::args(on));
    return 0;
}





int DalPtzSetAddr(int addr, int driver, int baud, int pan_speed, int tilt_speed)
{
    dal::Core::instance().record("DalPtzSetAddr", dal::args(addr, driver, baud, pan_speed, tilt_speed));
    return 0;
}

int DalPtzLinkCamAddr(int cam, int addr)
{
    dal::Core::instance().record("DalPtzLinkCamAddr", dal::args(cam, addr));
    return 0;
}

int DalPtzCmd(int addr, int cmd)
{
    dal::Core::instance().record("DalPtzCmd", dal::args(addr, cmd));
    return 0;
}

int DalPtzStop(int addr, int cmd)
{
    dal::Core::instance().record("DalPtzStop", dal::args(addr, cmd));
    return 0;
}

int DalPtzPreset(int addr, int cmd, int index)
{
    dal::Core::instance().record("DalPtzPreset", dal::args(addr, cmd, index));
    return 0;
}

int DalBackupScanBd(void)
{
    dal::Core::instance().record("DalBackupScanBd", dal::args());
    return 0;
}

int DalBackupGetBd(BackupDevReport* report)
{
    dal::Core::instance().record("DalBackupGetBd", dal::args(static_cast<const void*>(report)));
    return 0;
}

int DalBackupSetBd(int dev)
{
    dal::Core::instance().record("DalBackupSetBd", dal::args(dev));
    return 0;
}

int DalBackupMount(void)
{
    dal::Core::instance().record("DalBackupMount", dal::args());
    return 0;
}

int DalBackupUmount(void)
{
    dal::Core::instance().record("DalBackupUmount", dal::args());
    return 0;
}

int DalBackupOpenDb(uint32_t cam_off, uint32_t audio_off)
{
    dal::Core::instance().record("DalBackupOpenDb", dal::args(unsigned(cam_off), unsigned(audio_off)));
    return 0;
}

int DalBackupCloseDb(void)
{
    dal::Core::instance().record("DalBackupCloseDb", dal::args());
    return 0;
}

int DalBackupNumDate(void)
{
    dal::Core::instance().record("DalBackupNumDate", dal::args());
    return 0;
}

int DalBackupGetDateInfo(int idx, BackupDate* date)
{
    dal::Core::instance().record("DalBackupGetDateInfo", dal::args(idx, static_cast<const void*>(date)));
    return 0;
}

int DalBackupSetFilter(uint32_t cam_off, uint32_t audio_off)
{
    dal::Core::instance().record("DalBackupSetFilter", dal::args(unsigned(cam_off), unsigned(audio_off)));
    return 0;
}

int DalBackupSetType(int type)
{
    dal::Core::instance().record("DalBackupSetType", dal::args(type));
    return 0;
}

int DalBackupSetDvrInfo(const char* name)
{
    dal::Core::instance().record("DalBackupSetDvrInfo", dal::args(name));
    return 0;
}

int DalBackupSetCamName(int cam, const char* name)
{
    dal::Core::instance().record("DalBackupSetCamName", dal::args(cam, name));
    return 0;
}

int DalBackupEstiRange(const BackupRange* range)
{
    dal::Core::instance().record("DalBackupEstiRange", dal::args(static_cast<const void*>(range)));
    return 0;
}

int DalBackupStart(const BackupRange* range)
{
    dal::Core::instance().record("DalBackupStart", dal::args(static_cast<const void*>(range)));
    return 0;
}

int DalBackupStop(void)
{
    dal::Core::instance().record("DalBackupStop", dal::args());
    return 0;
}

int Db6fOpen(const char* path, const char* base, int a, int b, int flag, uint32_t cam_mask)
{
    dal::Core::instance().record("Db6fOpen", dal::args(path, base, a, b, flag, unsigned(cam_mask)));
    return path ? 1 : 0; // an open handle; the database holds nothing yet
}

int Db6fClose(int dbf)
{
    dal::Core::instance().record("Db6fClose", dal::args(dbf));
    return 0;
}

int Db6fNumMonth(int dbf, int year, int month)
{
    dal::Core::instance().record("Db6fNumMonth", dal::args(dbf, year, month));
    return 0;
}

int Db6fMonthIdx(int dbf, int year, int month)
{
    dal::Core::instance().record("Db6fMonthIdx", dal::args(dbf, year, month));
    return 0;
}

int Db6fReadMonth(int dbf, int idx, int n, MonthIndex* month)
{
    dal::Core::instance().record("Db6fReadMonth", dal::args(dbf, idx, n, static_cast<const void*>(month)));
    return 0;
}

int Db6fDateIdxInSameDate(int dbf, const SearchDate* date, int choice)
{
    dal::Core::instance().record("Db6fDateIdxInSameDate", dal::args(dbf, static_cast<const void*>(date), choice));
    return 0;
}

int Db6fReadDate(int dbf, int idx, int n, SearchDate* date)
{
    dal::Core::instance().record("Db6fReadDate", dal::args(dbf, idx, n, static_cast<const void*>(date)));
    return 0;
}

int Db6fReadReiDay(int dbf, int idx, uint64_t* normal, uint64_t* event)
{
    dal::Core::instance().record(
        "Db6fReadReiDay", dal::args(dbf, idx, static_cast<const void*>(normal), static_cast<const void*>(event)));
    return 0;
}

int Db6fReadReiHour(int dbf, int idx, int hour, uint64_t* normal, uint64_t* event)
{
    dal::Core::instance().record("Db6fReadReiHour", dal::args(dbf, idx, hour, static_cast<const void*>(normal),
                                                              static_cast<const void*>(event)));
    return 0;
}

int Db6fReadItem(int dbf, int idx, int first, int n, void* work, SearchItem* items)
{
    dal::Core::instance().record(
        "Db6fReadItem", dal::args(dbf, idx, first, n, static_cast<const void*>(work), static_cast<const void*>(items)));
    return 0;
}

int Db6fFilterType(int dbf, const EventFilter* filter)
{
    dal::Core::instance().record("Db6fFilterType", dal::args(dbf, static_cast<const void*>(filter)));
    return 0;
}

int Db6fFilterTextin(int dbf, const char* text, int flag)
{
    // the text is a 64-byte field that need not be terminated
    const std::string t = text ? std::string(text, strnlen(text, 64)) : std::string();
    dal::Core::instance().record("Db6fFilterTextin", dal::args(dbf, text ? t.c_str() : nullptr, flag));
    return 0;
}
}
