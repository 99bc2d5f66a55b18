#pragma once

#include <functional>

class TMain;
class TTestWnd;

// How a run ends once the main window's event loop has returned.
enum class Ending { Upgrade, PowerOff, CleanUp };

// The upgrade flag wins over the power-off flag; with neither the program cleans up and returns.
Ending decideEnding(int upgrade, int poweroff);

// The parts of a run that never come back on the recorder or leave the process: the detach (a fork), the two
// event loops and the wait for the power to go. The default holds the program's own; a test replaces them.
struct StartupSeams {
    StartupSeams();

    // Negative in the parent of a successful detach.
    std::function<int(int argc, char** argv)> daemonize;
    // The main window's event loop, shown; its result is the run's.
    std::function<int(TMain& main)> runMainLoop;
    // The board-test dialog's modal loop, set up.
    std::function<int(TTestWnd& dialog)> runBoardTest;
    // Waits for the power to go; a SIGINT or SIGTERM (the desktop run's Ctrl-C) ends the wait.
    std::function<void()> waitForPowerOff;
};

// The body of main, in its fixed order: detach, process set-up, application, fonts, text table, image resources
// and style, video standard, device record, configuration manager, then the main window or the board test, and
// the ending. Fills g_obj. Uses the application object when one exists already.
int runRecorder(int argc, char** argv, const StartupSeams& seams = StartupSeams());

// Starts "/dvr/upgrade /dvr/fwr skip_crc_check reboot" in the background, without a shell.
bool startFirmwareInstaller();
