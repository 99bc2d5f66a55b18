#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// The recorder's output as the simulated device would show it: a test picture in each shown cell of the main
// output's current layout, and the Qt layer blended over it through the device's alpha plane.
namespace devicescreen
{

// A test picture naming its camera in each shown cell of dalsim::cells(0); dark elsewhere.
QImage cellVideo(const QSize& size);

// `osd` (the Qt layer, or a window of it placed at `at`) over `video` as the device blends them: pure black is
// transparent, other pixels weigh dalsim::AlphaMap::osdWeight of their screen position.
QImage blend(const QImage& osd, QImage video, QPoint at = QPoint());

} // namespace devicescreen
