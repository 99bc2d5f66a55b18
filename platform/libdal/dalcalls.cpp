// Device-layer functions that the simulation only records: each journals its call (by its own name) and succeeds.
#include "libdal/dal.h"

#include "libdal/dalcore.h"

#include <cstring>

extern "C" {

int DalCheckDead(void)
{
    return dal::recorded(__func__);
}

int DalEncrRefresh(void)
{
    return dal::recorded(__func__);
}

int DalEncrMountSd(void)
{
    return dal::recorded(__func__);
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
}
