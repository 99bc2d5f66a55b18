/*
 * Wires a relay to the bridge signal to signal and spies on the relay, which sits in the first
 * base because QSignalSpy needs it during its own construction.
 */
#include "bridgespy.h"

#include "dvr/tdvrapi.h"

BridgeRelay::BridgeRelay(TDVRAPI* api)
{
    connect(api, &TDVRAPI::sg_dvrNotify, this, &BridgeRelay::sg_dvrNotify);
    connect(api, &TDVRAPI::sg_fromDvr, this, &BridgeRelay::sg_fromDvr);
}

BridgeSpy::BridgeSpy(TDVRAPI* api, Signal which)
    : detail::RelayHolder{std::make_unique<BridgeRelay>(api)},
      QSignalSpy(relay.get(), which == Notify ? SIGNAL(sg_dvrNotify(int, int, int, int, QString, QString))
                                              : SIGNAL(sg_fromDvr(int, int, int, int, QByteArray)))
{
}
