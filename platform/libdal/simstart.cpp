// The simulated device's start-up side: the board's name and the disk mount that the recorder waits for after the
// start.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"

#include <mutex>
#include <string>

namespace
{

const char kDefaultBoard[] = "Zorb-sim";

std::mutex g_startLock; // guards g_boardName
std::string g_boardName = kDefaultBoard;

} // namespace

namespace dal
{

std::string boardName()
{
    std::lock_guard<std::mutex> lock(g_startLock);
    return g_boardName;
}

void resetStart()
{
    std::lock_guard<std::mutex> lock(g_startLock);
    g_boardName = kDefaultBoard;
}

} // namespace dal

namespace dalsim
{

void setBoardName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_startLock);
    g_boardName = name;
}

} // namespace dalsim

extern "C" {

int DalEncrMountSd(void)
{
    dal::core().record("DalEncrMountSd", "");
    // the disks under the root are always there: the mount is reported on the encoder thread before this returns
    dalsim::fireEncNotify(CBT_ENC_SD_MOUNT, 0, 0, nullptr);
    return 0;
}

} // extern "C"
