#pragma once

#include "libdal/dal.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

class TConfig;
class TMain;
struct DeviceRecord;

// The recorder's output as the simulated device would show it: a test picture in each shown cell of the main
// output's current layout, and the Qt layer blended over it through the device's alpha plane.
namespace devicescreen
{

// A test picture naming its camera in each shown cell of dalsim::cells(0); dark elsewhere.
QImage cellVideo(const QSize& size);

// `osd` (the Qt layer, or a window of it placed at `at`) over `video` as the device blends them: pure black is
// transparent, other pixels weigh dalsim::AlphaMap::osdWeight of their screen position.
QImage blend(const QImage& osd, QImage video, QPoint at = QPoint());

// A sandbox root ($DVR_ROOT) with a simulated 16-camera board and a configuration manager in g_obj.config, for the
// modules that show the main window's screens. `sensors` is the device record's sensor count.
class Board
{
public:
    explicit Board(int sensors = 0);
    ~Board();
    TConfig* config() const { return m_config.get(); }
    // Sets a 1280 x 720 output in both settings copies and starts the simulated layer on it.
    void start();

private:
    QTemporaryDir m_root;
    std::unique_ptr<DeviceRecord> m_dev;
    std::unique_ptr<TConfig> m_config;
};

// Shows `main` full screen as start-up leaves it: output record read, OSD set up and, with `cameras`, the cameras
// pushed to the device.
void showMain(TMain& main, bool cameras = true);

} // namespace devicescreen
