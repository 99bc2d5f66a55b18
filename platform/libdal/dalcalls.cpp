// Device-layer functions that the simulation only records: each journals its call (by its own name) and succeeds.
#include "libdal/dal.h"

#include "libdal/dalcore.h"

#include <cstring>

extern "C" {

int DalSetOem(const char* oem)
{
    return dal::recorded(__func__, oem);
}

int DalSetAppInfo(const char* name, uint32_t version)
{
    return dal::recorded(__func__, name, version);
}

int DalCheckDead(void)
{
    return dal::recorded(__func__);
}

int DalEncrRefresh(void)
{
    return dal::recorded(__func__);
}

int DalEncrFsckSd(void)
{
    return dal::recorded(__func__);
}

int DalEncrFormatSd(int disk, int flag)
{
    return dal::recorded(__func__, disk, flag);
}

int DalEncrSetAd(int days)
{
    return dal::recorded(__func__, days);
}

int DalEncrSetSmart(int on, int day, int seconds)
{
    return dal::recorded(__func__, on, day, seconds);
}

int DalEncrGetSdInfo(SdInfo* list, double* usage)
{
    return dal::recorded(__func__, list, usage);
}

int DalEncrGetSmart(SmartEntry* list, int flag)
{
    return dal::recorded(__func__, list, flag);
}

int DalEncrGetRecInfo(int* year, int* month, int* day)
{
    return dal::recorded(__func__, year, month, day);
}

int Db6CheckSd(DiskCheck* check)
{
    return dal::recorded(__func__, check);
}

int DalNetDisconnectAll(void)
{
    return dal::recorded(__func__);
}

int DalNeseSetEmail(const EmailCfg* cfg)
{
    return dal::recorded(__func__, cfg);
}

int DalNeseAddEmailText(const char* text)
{
    return dal::recorded(__func__, text);
}

int DalNeseAddEmailImage(int cam)
{
    return dal::recorded(__func__, cam);
}

int DalNeseSetDdns(const DdnsCfg* cfg)
{
    return dal::recorded(__func__, cfg);
}

int DalNeseSetNtp(const char* server, int period)
{
    return dal::recorded(__func__, server, period);
}

int DalSysSetTz(const TzEntry* zone, int dst)
{
    return dal::recorded(__func__, zone, dst);
}

int DalVoutSetLive(int live)
{
    return dal::recorded(__func__, live);
}

int DalIoTestLed(int on)
{
    return dal::recorded(__func__, on);
}

int DalPtzSetAddr(int addr, int driver, int baud, int pan_speed, int tilt_speed)
{
    return dal::recorded(__func__, addr, driver, baud, pan_speed, tilt_speed);
}

int DalPtzLinkCamAddr(int cam, int addr)
{
    return dal::recorded(__func__, cam, addr);
}

int DalPtzCmd(int addr, int cmd)
{
    return dal::recorded(__func__, addr, cmd);
}

int DalPtzStop(int addr, int cmd)
{
    return dal::recorded(__func__, addr, cmd);
}

int DalPtzPreset(int addr, int cmd, int index)
{
    return dal::recorded(__func__, addr, cmd, index);
}

int DalBackupScanBd(void)
{
    return dal::recorded(__func__);
}

int DalBackupGetBd(BackupDevReport* report)
{
    return dal::recorded(__func__, report);
}

int DalBackupSetBd(int dev)
{
    return dal::recorded(__func__, dev);
}

int DalBackupMount(void)
{
    return dal::recorded(__func__);
}

int DalBackupUmount(void)
{
    return dal::recorded(__func__);
}

int DalBackupOpenDb(uint32_t cam_off, uint32_t audio_off)
{
    return dal::recorded(__func__, cam_off, audio_off);
}

int DalBackupCloseDb(void)
{
    return dal::recorded(__func__);
}

int DalBackupNumDate(void)
{
    return dal::recorded(__func__);
}

int DalBackupGetDateInfo(int idx, BackupDate* date)
{
    return dal::recorded(__func__, idx, date);
}

int DalBackupSetFilter(uint32_t cam_off, uint32_t audio_off)
{
    return dal::recorded(__func__, cam_off, audio_off);
}

int DalBackupSetType(int type)
{
    return dal::recorded(__func__, type);
}

int DalBackupSetDvrInfo(const char* name)
{
    return dal::recorded(__func__, name);
}

int DalBackupSetCamName(int cam, const char* name)
{
    return dal::recorded(__func__, cam, name);
}

int DalBackupEstiRange(const BackupRange* range)
{
    return dal::recorded(__func__, range);
}

int DalBackupStart(const BackupRange* range)
{
    return dal::recorded(__func__, range);
}

int DalBackupStop(void)
{
    return dal::recorded(__func__);
}
}
