#pragma once

// The Motion page's grid over the live picture: one dot a cell, green inside the detection area, black outside,
// red while the device reports motion there. A finished selection toggles its rectangle by the rule of its
// bottom-right cell and reports its end cell (kind 1). GUI thread.

#include "setup/tcellgrid.h"

#include "dvr/dvrrecords.h"

#include <cstdint>

class TMotionGrid : public TCellGrid
{
    Q_OBJECT
public:
    // Columns and rows from the MOTION section of the edit copy (md_col and md_row).
    explicit TMotionGrid(QWidget* parent);
    TMotionGrid(QWidget* parent, int cols, int rows);

    // Every cell out, the trace cleared, no selection or lock.
    void reset() override;
    // Cell (x, y) = bit x of mask[y] inside the grid; redraws the dots.
    void setMask(const uint32_t mask[18]);
    // The device's newest trace of the shown camera, copied during the call and drawn 1 ms later; dropped while a
    // selection is open.
    void setTrace(const MotionTraceInfo* rec);

    bool cell(int col, int row) const { return inside(col, row) && m_cells[row][col]; }
    // The dot's square of a cell in image coordinates.
    QRect dotRect(int col, int row) const;

    static constexpr QRgb Green = 0xFF00FF00u, Black = 0xFF000000u, Red = 0xFFFF0000u;

public slots:
    void sl_timeout();

protected:
    void mkImage() override;
    void finishSelection(int x0, int y0, int x1, int y1) override;
    // Qt paints a child sub-window at full opacity: the grid paints itself at 70 %.
    double paintOpacity() const override { return 0.7; }

private:
    QRgb dotColor(int col, int row) const;

    uint8_t m_cells[MaxRows][MaxCols] = {};
    uint32_t m_trace[MaxRows] = {}; // the newest record
    uint32_t m_drawn[MaxRows] = {}; // the trace as last drawn
};
