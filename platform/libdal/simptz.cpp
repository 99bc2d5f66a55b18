// The simulated pan-tilt-zoom side of the device layer: the driver list, the address entries the recorder sets,
// the camera-to-address links and every movement and preset command received, in order.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simptzfwr.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace
{

using dal::core;

// Drivers by index; index 0 stands for no driver.
const char* const kPtzDrivers[] = {"NONE", "PELCO-D", "PELCO-P", "SAMSUNG", "LG"};
// Five names give 5, so valid driver indexes run from 0 to 4.
const int kDriverCount = int(sizeof kPtzDrivers / sizeof kPtzDrivers[0]);

struct PtzSim {
    std::map<int, dalsim::PtzAddress> addresses;
    // Indexed by camera; -1 means no address linked, so the constructor must fill it, as 0 could
    // be a real address.
    int links[DAL_MAX_CAMERAS];
    std::vector<dalsim::PtzCommand> commands;
    PtzSim() { std::fill(std::begin(links), std::end(links), -1); }
};

std::mutex g_ptzLock;                // guards g_ptz
std::condition_variable g_ptzChange; // a command arrived
PtzSim g_ptz;

// Takes g_ptzLock itself, so a caller must not already hold it. Commands without an index pass -1
// as arg.
void received(const char* fn, int addr, int cmd, int arg)
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    g_ptz.commands.push_back({fn, addr, cmd, arg});
    g_ptzChange.notify_all();
}

} // namespace

extern "C" {

int DalPtzGetCaps(PtzCaps* list)
{
    core().record(__func__, dal::args(static_cast<const void*>(list)));
    // A null list still counts as success, and the call has already been recorded.
    if (!list) return 0;
    // The zeroed count is what the loop below uses as its write index; it ends at 5.
    std::memset(list, 0, sizeof *list);
    for (const char* name : kPtzDrivers)
        std::snprintf(list->drivers[list->count++].name, sizeof list->drivers[0].name, "%s", name);
    return 0;
}

// Exact, case-sensitive match: "PELCO-P" gives 2, while a null or unknown name gives -1.
int DalPtzFindDriver(const char* name)
{
    core().record(__func__, dal::args(name));
    for (int i = 0; name && i < kDriverCount; ++i)
        if (!std::strcmp(name, kPtzDrivers[i])) return i;
    return -1;
}

int DalPtzSetAddr(int addr, int driver, int baud, int pan_speed, int tilt_speed)
{
    core().record(__func__, dal::args(addr, driver, baud, pan_speed, tilt_speed));
    std::lock_guard<std::mutex> lock(g_ptzLock);
    // A repeated address replaces its earlier entry; the values are stored unchecked.
    g_ptz.addresses[addr] = {driver, baud, pan_speed, tilt_speed};
    return 0;
}

int DalPtzLinkCamAddr(int cam, int addr)
{
    core().record(__func__, dal::args(cam, addr));
    if (cam < 0 || cam >= DAL_MAX_CAMERAS) return -1;
    std::lock_guard<std::mutex> lock(g_ptzLock);
    // The address needs no entry from DalPtzSetAddr first.
    g_ptz.links[cam] = addr;
    return 0;
}

int DalPtzCmd(int addr, int cmd)
{
    core().record(__func__, dal::args(addr, cmd));
    received(__func__, addr, cmd, -1);
    return 0;
}

int DalPtzStop(int addr, int cmd)
{
    core().record(__func__, dal::args(addr, cmd));
    received(__func__, addr, cmd, -1);
    return 0;
}

int DalPtzPreset(int addr, int cmd, int index)
{
    core().record(__func__, dal::args(addr, cmd, index));
    received(__func__, addr, cmd, index);
    return 0;
}

} // extern "C"

namespace dal
{

void resetPtz()
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    // A fresh PtzSim also puts every link back to -1.
    g_ptz = PtzSim();
}

} // namespace dal

namespace dalsim
{

PtzAddress ptzAddress(int addr)
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    // find rather than [], so that asking about an unset address adds no entry.
    const auto it = g_ptz.addresses.find(addr);
    return it == g_ptz.addresses.end() ? PtzAddress() : it->second;
}

// An out-of-range camera and an unlinked one both give -1.
int ptzLink(int cam)
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    return cam >= 0 && cam < DAL_MAX_CAMERAS ? g_ptz.links[cam] : -1;
}

// Returns a copy, so the caller can walk it while new commands arrive.
std::vector<PtzCommand> ptzCommands()
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    return g_ptz.commands;
}

void clearPtzCommands()
{
    std::lock_guard<std::mutex> lock(g_ptzLock);
    g_ptz.commands.clear();
}

// Counts every command since the last clear, including those before the call, so clear first to
// wait for new ones. The wait releases the lock to let received() add; false means the time ran
// out with too few.
bool waitPtzCommands(size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(g_ptzLock);
    return g_ptzChange.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] { return g_ptz.commands.size() >= count; });
}

} // namespace dalsim
