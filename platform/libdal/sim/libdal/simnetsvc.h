// The network service of the simulated device layer (internal): one loopback port for the PC's live, playback,
// setup and backup connections, on a thread of its own. Off unless the settings file says `net=on`.
#pragma once

#include "libdal/dal.h"

namespace dal
{

// Starts the service when the settings file asks for it (DalStart); stops it (DalStop, reset).
void netStart();
void netStop();
// Stops it and restores the bounds of dalsim::setNetLimits (reset).
void netReset();
// The port DalNetSetPort gives, used when the settings file names none.
void netSetPort(int port);
// Network streams as DalEncnSetCfg sets them (DAL_MAX_CAMERAS entries).
void netSetStreams(const EncnCamCfg* cams);
// A live event for the sessions that asked for them: kind 0 video loss, 1 motion, 2 sensor. Any thread.
void netEvent(int kind, int camera, int status);
// Appends the logged-in PC clients to a client list (DalNetGetClientInfo). Any thread.
void netAddClients(NetClientList* list);
// Closes every connection (DalNetDisconnectAll); does not wait. Any thread.
void netDisconnectAll();

} // namespace dal
