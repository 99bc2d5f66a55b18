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

int DalVoutSetLive(int live)
{
    dal::Core::instance().record("DalVoutSetLive", dal::args(live));
    return 0;
}

int DalIoRunAlarm(int mask, int value)
{
    dal::Core::instance().record("DalIoRunAlarm", dal::args(mask, value));
    return 0;
}

int DalIoRunBuzzer(int on)
{
    dal::Core::instance().record("DalIoRunBuzzer", dal::args(on));
    return 0;
}

int DalIoSetBuzzer(int on)
{
    dal::Core::instance().record("DalIoSetBuzzer", dal::args(on));
    return 0;
}

int DalIoSetRmc(int id, int flag)
{
    dal::Core::instance().record("DalIoSetRmc", dal::args(id, flag));
    return 0;
}

int DalIoSetSensor(int sensor, int on, int normally_open)
{
    dal::Core::instance().record("DalIoSetSensor", dal::args(sensor, on, normally_open));
    return 0;
}

int DalIoTestLed(int on)
{
    dal::Core::instance().record("DalIoTestLed", dal::args(on));
    return 0;
}

int DalAoutSet(int ch)
{
    dal::Core::instance().record("DalAoutSet", dal::args(ch));
    return 0;
}

int DalAinLink(const int32_t* table)
{
    dal::Core::instance().record("DalAinLink", dal::args(static_cast<const void*>(table)));
    return 0;
}

int DalPosScan(PosInfo* info)
{
    dal::Core::instance().record("DalPosScan", dal::args(static_cast<const void*>(info)));
    return 0;
}

int DalPosSet(const PosCfg* cfg)
{
    dal::Core::instance().record("DalPosSet", dal::args(static_cast<const void*>(cfg)));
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
}
