#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QApplication;
class QWidget;
class TRes;

// How a run ends once the main window's event loop has returned.
enum class Ending { Upgrade, PowerOff, CleanUp };

// The upgrade flag wins over the power-off flag; with neither the program cleans up and returns.
Ending decideEnding(int upgrade, int poweroff);

// The steps of start-up that belong to the layers above this library (device bridge, toolkit, windows). The
// program's own set comes with the main window's library; tests give their own.
class StartupSteps
{
public:
    virtual ~StartupSteps() = default;

    // Negative in the parent of a successful detach.
    virtual int daemonize(int argc, char** argv) = 0;
    virtual void initProcess() = 0;
    // May return null when an application object already exists (tests).
    virtual std::unique_ptr<QApplication> createApplication(int& argc, char** argv) = 0;
    virtual TRes* createRes() = 0;
    virtual void loadRes(TRes* res, const QString& path) = 0;
    virtual void applyStyle(TRes* res) = 0;
    virtual void setScreenSize(TRes* res, const QSize& size) = 0;
    virtual void deleteRes(TRes* res) = 0;
    virtual void initVideoType() = 0;

    virtual void createMainWindow(const QSize& size) = 0;
    virtual void showMainWindow() = 0;
    virtual int exec() = 0;
    virtual int upgradeFlag() = 0;
    virtual int powerOffFlag() = 0;
    virtual void destroyMainWindow() = 0;
    // Never returns on the recorder: the power goes.
    virtual void sleepForever() = 0;

    virtual QWidget* createBackground() = 0;
    virtual void alphaFill(int x, int y, int w, int h, int alpha) = 0;
    virtual QWidget* createTestWnd() = 0;
    virtual void initTestWnd(int argc, char** argv) = 0;
    virtual int execTestWnd() = 0;
};

// The body of main, in its fixed order: detach, process set-up, application, fonts, text table, image resources
// and style, video standard, device record, configuration manager, then the main window or the board test, and
// the ending. Fills g_obj.
int runRecorder(int argc, char** argv, StartupSteps& steps);

// Starts "/dvr/upgrade /dvr/fwr skip_crc_check reboot" in the background, without a shell.
bool startFirmwareInstaller();
