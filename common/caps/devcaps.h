// The board's capability records for the layers above the device layer. The settings library reads them here
// without linking the layer: the device bridge installs the fetch that asks the layer (TDVRAPI::getCaps).
#pragma once

#include "libdal/dalrecords.h"

using CapsFetch = int (*)(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);

// Installs the fetch every reader goes through. The device bridge installs its own when the program loads, before
// main runs; tests install the one they need. Any thread.
void installCapsFetch(CapsFetch fetch);

// Fills the capability records that are not null through the installed fetch and returns its result (the bridge's
// is always 0). With none installed the records are zeroed and the result is -1. Any thread.
int fetchCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);

// The encoder record alone, fetched now.
EncoderCaps encoderCaps();

// Frames per second of frame-rate index fidx. An index outside the list (negative, or not below num_fidx, which
// counts at most 60) counts the first rate, as the frame-rate option list answers it.
double frameRateAt(const EncoderCaps& enc, int fidx);

// Weight of recording resolution res relative to the first one; 1 for a resolution outside the list (negative, or
// not below num_rridx, which counts at most 8).
double resolutionWeight(const EncoderCaps& enc, int res);
