// The device calls of the preset tours (TPtztourth's thread, and the GUI and settings-apply threads that reload them).
#include "dvr/tptztourth.h"

#include "libdal/dal.h"

int TPtztourth::findDriver(const char* name)
{
    return DalPtzFindDriver(name);
}

void TPtztourth::setAddr(int addr, int driver, int baud, int panSpeed, int tiltSpeed)
{
    DalPtzSetAddr(addr, driver, baud, panSpeed, tiltSpeed);
}

void TPtztourth::gotoPreset(int addr, int index)
{
    DalPtzPreset(addr, DAL_PTZ_PRESET_GOTO, index);
}
