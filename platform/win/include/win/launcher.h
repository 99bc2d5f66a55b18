#pragma once

// Starting the suite's tools ("KZRemoteBackup.exe", "Search.Vantrel.exe") in place of CreateProcess and
// WaitForInputIdle. The program is taken by its full path in the calling module's own folder ("X.exe" names "X"),
// its arguments are a list (each passed as one argument, whatever blanks or "/" it holds; no shell), its working
// folder is its own folder, and it outlives its starter. A secret (a password) goes only to the child's standard
// input, never on its command line. The starter may wait for the tool's ready line, with a time limit.

#include "win/types.h"

#include <string>
#include <vector>

namespace win
{

enum class LaunchResult {
    NotStarted, // refused path, missing program, or the start failed
    Started,    // running; not waited for, or no ready line within the time limit
    Ready,      // running and reported ready
};

struct LaunchOptions {
    std::u16string secret;      // written to the child's standard input, then closed; empty: nothing written
    bool waitReady = true;      // wait for the ready line
    int readyTimeoutMs = 30000; // the time limit of that wait
};

// Starts programPath (a full path in the folder of the module that holds caller; null: the calling code's module).
WIN_EXPORT LaunchResult launchTool(const std::u16string& programPath, const std::vector<std::u16string>& args,
                                   const LaunchOptions& options = {}, const void* caller = nullptr);

// The line a tool writes on its standard output when it is ready for input.
constexpr const char* kToolReadyLine = "READY";

// In the started tool: the secret its starter wrote on standard input (empty when none, or when standard input is
// a terminal); at most 4096 bytes.
WIN_EXPORT std::u16string readLaunchSecret();
// In the started tool: writes the ready line and points standard output at /dev/null.
WIN_EXPORT void announceReady();

} // namespace win
