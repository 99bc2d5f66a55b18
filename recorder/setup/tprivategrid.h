#pragma once

// The Privacy zone page's grid over the live picture: 22 columns, 15 rows on a 480-line input else 18. It draws
// only the frame of the selection being made (the device covers the zone in the picture) and reports a selection's
// start cell (kind 0) and end cell (kind 2); a mouse drag stays within the device's largest zone. GUI thread.

#include "setup/tcellgrid.h"

#include <cstdint>

class TPrivateGrid : public TCellGrid
{
    Q_OBJECT
public:
    // Rows from the encoder capabilities' first input size.
    explicit TPrivateGrid(QWidget* parent);
    TPrivateGrid(QWidget* parent, int rows);

    // The grid keeps no cells: a camera's masks only redraw the frame image.
    void setMask(const uint32_t mask[18]);
    // The largest zone in cells from the last resize; -1 (no limit) before the first.
    int maxW() const { return m_maxW; }
    int maxH() const { return m_maxH; }

protected:
    void mkImage() override;
    void finishSelection(int x0, int y0, int x1, int y1) override;
    QPoint limitDrag(QPoint end) const override;
    void resized() override;
    bool focusOnEnter() const override { return true; }
    void afterRelease() override;

private:
    int m_maxW = -1;
    int m_maxH = -1;
};
