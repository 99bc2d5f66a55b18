#pragma once

#include "caps/devcaps.h"

struct DeviceRecord;

// Builds the device record from the board's capability records; tzone stays empty.
void makeDeviceRecord(DeviceRecord* d);
// Output resolutions the board offers (1..10); 3 when no capability fetch is installed.
int outputResolutionCount();
