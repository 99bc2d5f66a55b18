// Device-layer functions that the simulation only records: each journals its call (by its own name) and succeeds.
#include "libdal/dal.h"

#include "libdal/dalcore.h"

extern "C" {

int DalCheckDead(void)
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

} // extern "C"
