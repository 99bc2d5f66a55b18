#pragma once

// Extra exports of our Pendrel.so for tests, bound by name like the others.

extern "C" {
// how often init and term ran, and the lines written, since the library was mapped
using PendrelSimCountsFn = void (*)(int* inits, int* terms, int* lines);
}
constexpr const char* kPendrelSimCounts = "PendrelSim_Counts";

// The log file: "Pendrel/Pendrel.log" under the user's data folder ($XDG_DATA_HOME, else ~/.local/share), 0600.
constexpr const char* kPendrelLogFile = "Pendrel/Pendrel.log";
