// One settings section to the device: the push of each section that the device follows.
#include "dvr/tdvrapi.h"

#include "dvr/dvrprops.h"

#include "app/props_network.h"

// Returns 1 when the section has a push and 0 when it has none. The 1 does not tell whether the
// device took the settings, since no result of a push is looked at here. The copy argument reaches
// only the colour, privacy, motion, PTZ and network-port cases; the other pushes are called
// without it.
int TDVRAPI::pushSection(int idx, int copy)
{
    switch (idx) {
    case IDX_PROP_OSD:
        setOsdOn(-1);
        return 1;
    case IDX_PROP_SPOT:
        spotSetdevice();
        return 1;
    case IDX_PROP_COLOR:
        colorSetdevice(-1, copy);
        return 1;
    case IDX_PROP_RECORD:
    case IDX_PROP_GROUP:
    case IDX_PROP_SCHEDULE:
    case IDX_PROP_HOLIDAY:
    case IDX_PROP_EVENT:
        // These five sections share one refresh, so pushing two of them in a row runs the same
        // encRefresh twice.
        encRefresh();
        return 1;
    case IDX_PROP_CAM:
        camSetdevice(1);
        writeWebAccount();
        return 1;
    case IDX_PROP_PRIVATE:
        setPrivacy(-1, copy);
        return 1;
    case IDX_PROP_AUDIO:
        audioSetdevice();
        return 1;
    case IDX_PROP_MOTION:
        motionSetdevice(copy);
        return 1;
    case IDX_PROP_ALARM:
        sensorSetdevice();
        return 1;
    case IDX_PROP_PTZ:
        ptzSetdevice(-1, copy);
        return 1;
    case IDX_PROP_POS:
        posSetdevice();
        return 1;
    case IDX_PROP_CONTROL:
        ctrlSetdevice();
        return 1;
    case IDX_PROP_NETADDR:
        addrSetdevice();
        return 1;
    case IDX_PROP_NETPORT: {
        netuserSetdevice();
        const auto* port = dvrprops::section<IDX_PROP_NETPORT>(copy);
        // A section that cannot be had gives a null pointer, and 0 is then passed for UPnP.
        upnpSet(port ? port->upnp : 0, 0);
        return 1;
    }
    case IDX_PROP_EMAIL:
        emailSetdevice(1);
        return 1;
    case IDX_PROP_NETCTRL:
        encnSetdevice();
        return 1;
    case IDX_PROP_DDNS:
        ddnsSetdevice();
        return 1;
    case IDX_PROP_DT:
        dtSetdevice();
        return 1;
    case IDX_PROP_USER:
        // Same pair of calls as for the camera section, but with 0 instead of 1 for camSetdevice.
        camSetdevice(0);
        writeWebAccount();
        return 1;
    case IDX_PROP_STORAGE:
        strgSetdevice();
        return 1;
    case IDX_PROP_SMART:
        smartSetdevice();
        return 1;
    default:
        // the date format, the information bar, the device record and what the device reports: nothing to push
        return 0;
    }
}
