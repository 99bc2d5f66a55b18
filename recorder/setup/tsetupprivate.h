#pragma once

// Setup page 16: camera by camera, one privacy zone, drawn as a rectangle of cells on the grid over the camera's
// live picture and cut to the device's largest zone. Every finished zone goes to the device at once so that the
// picture shows it covered; Apply keeps it. Section PRIVATE. GUI thread.

#include "setup/tsetupzonepage.h"

#include <cstdint>

class TPrivateGrid;

class TSetupPrivate : public TSetupZonePage
{
    Q_OBJECT
public:
    enum { BtnAllOff = 20, BtnApplyAll, BtnDefault, BtnApply, BtnMenu };

    TSetupPrivate(QWidget* frame, int id, const QSize& size);

    TPrivateGrid* grid() const;

    // The rectangle of cells from (x0, y0) to (x1, y1) of a cols x rows grid, cut at its right and bottom to the
    // device's largest zone. False when that zone is smaller than one cell: no zone fits.
    static bool cutToLargestZone(int x0, int y0, int x1, int y1, int cols, int rows, QRect& cells);

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_fromGrid(int kind, int x, int y) override;

protected:
    void build() override;
    void loadCamera() override;
    void startPreview() override;
    void endPreview() override;
    void cameraChanged(int cam) override;
    int defaultId() const override { return BtnDefault; }

private:
    // The shown camera's 18 masks, null when the camera is not below the video count.
    uint32_t* shownMasks();

    TButton* m_btnAllOff = nullptr;
    TButton* m_btnApplyAll = nullptr;
};
