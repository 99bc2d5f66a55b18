#pragma once

#include "libdal/dal.h"

struct DeviceRecord;

// Fills the capability records that are not null from the board: DalGetCaps, then DalVoutGetCaps, always both and
// in this order. Returns 0; no failure is reported. Any thread.
int fetchCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);

// Builds the device record from the board's capability records; tzone stays empty.
void makeDeviceRecord(DeviceRecord* d);
