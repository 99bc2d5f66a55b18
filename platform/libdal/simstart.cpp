// The simulated device's start-up side: the disk mount that the recorder waits for after the start.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"

extern "C" {

int DalEncrMountSd(void)
{
    dal::Core::instance().record("DalEncrMountSd", "");
    // the disks under the root are always there: the mount is reported on the encoder thread before this returns
    dalsim::fireEncNotify(CBT_ENC_SD_MOUNT, 0, 0, nullptr);
    return 0;
}

} // extern "C"
