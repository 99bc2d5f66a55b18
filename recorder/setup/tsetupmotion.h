#pragma once

// Setup page 18: camera by camera, the motion-detection sensitivity and the area of cells, painted on the grid over
// the camera's live picture with the device's motion trace shown in it. Every edit goes to the device at once for
// the preview; Apply keeps it. Section MOTION. GUI thread.

#include "setup/tsetupzonepage.h"

#include "dvr/dvrrecords.h"

class TCombo;
class TMotionGrid;
struct MotionCamera;

class TSetupMotion : public TSetupZonePage
{
    Q_OBJECT
public:
    enum { BtnAllOn = 20, BtnAllOff, BtnApplyAll, BtnDefault, BtnApply, BtnMenu };

    TSetupMotion(QWidget* frame, int id, const QSize& size);

    void answer(int type, void* data) override;

    // Answer 48: with val 0 the trace record goes to the grid (copied during the call).
    void updateTrace(int val, const MotionTraceInfo* rec);
    // Answer 50: the grid's alpha picture again 1000 ms later, while the page is shown.
    void redrawLater();

    TMotionGrid* grid() const;
    TCombo* sensitivity() const { return m_combo; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_fromGrid(int kind, int x, int y) override;
    void sl_timeoutUpdate();

protected:
    void build() override;
    void loadCamera() override;
    void startPreview() override;
    void endPreview() override;
    void cameraChanged(int cam) override;
    void retranslate() override;
    bool popupKey(int key) override;
    void paintSide(QPainter& p) override;
    int defaultId() const override { return BtnDefault; }

private:
    // The shown camera's record, null when the camera is not below the video count.
    MotionCamera* shownCamera();
    // The grid is handed the shown camera's masks again.
    void showMasks();

    TCombo* m_combo = nullptr;
    TButton* m_btnAllOn = nullptr;
    TButton* m_btnAllOff = nullptr;
    TButton* m_btnApplyAll = nullptr;
    QRect m_labelRect;
};
