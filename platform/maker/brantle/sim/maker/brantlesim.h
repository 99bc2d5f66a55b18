#pragma once

// Extra exports of our Brantle.so for tests, bound by name like the others.

extern "C" {
// decoders created and deleted, and decode calls made, since the library was mapped
using BrantleSimCountsFn = void (*)(int* creates, int* deletes, int* decodes);
}
constexpr const char* kBrantleSimCounts = "BrantleSim_Counts";
