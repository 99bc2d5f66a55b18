#pragma once

#include "libdal/dalrecords.h"

#include <QByteArray>

#include <cstdint>

// The board test's fixed values and tables, free of bridge state.
namespace bridge
{

// The application version v (1021) as four bytes, most significant first (1.0.2.1).
uint32_t appVersion(int v);
// The network interface's MAC address as "xx:xx:xx:xx:xx:xx".
QByteArray boardMac();
// True when an argument after the program name contains "-daemon".
bool wantsFixedAddress(int argc, char** argv);
// The factory LAN address written over an address record; the MAC and the rest stay.
void testAddress(NetAddr* rec);
// Channel order of the layout tests: i for i below videos, -1 elsewhere (DAL_MAX_CELLS entries).
void testTable(int videos, int32_t* table);

} // namespace bridge
