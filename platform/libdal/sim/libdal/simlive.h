// The output and camera side of the simulated device layer (internal): layouts, alpha plane, zoom, spot output and
// what each camera was told.
#pragma once

namespace dal
{

// Output resolutions of the display-output record unless a test set its own (dalsim::setCaps): the first is the
// default setting's (a 720p TV), the last the screen at start-up, which holds every other.
constexpr int kOutputResCount = 3;
constexpr int kOutputResW[kOutputResCount] = {1280, 1024, 1280};
constexpr int kOutputResH[kOutputResCount] = {720, 768, 1024};

// The output resolutions in effect (dal.cpp): their count, and the size of entry res (an index outside the list
// takes the first entry).
int outputResCount();
void outputRes(int res, int* w, int* h);

// Layout codes a board of `cameras` offers, into codes (at most max). Returns the count.
int boardLayouts(int cameras, int* codes, int max);

// The "spot_osd" command: text "ch:%d src_buf:%p src_w:%d src_h:%d src_pitch:%d"; the picture is copied during
// the call. Returns 0, -1 for a text that does not describe a 120 x 20 picture of a known camera.
int spotOsdCommand(const char* text);

// Back to the state at load.
void resetLive();

// The desktop run's own motion trace (simtrace.cpp): started or stopped after a camera's trace was switched, and
// stopped before the layer's threads stop.
void traceSwitched();
void stopTrace();

} // namespace dal
