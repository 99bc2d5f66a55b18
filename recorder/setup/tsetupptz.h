#pragma once

// Setup page 20: for each camera its pan-tilt-zoom driver, line address and baud rate, each change pushed to the
// device at once (51), with the camera's live picture in the preview area and a direction pad that moves it while a
// direction is held. Section PTZ. GUI thread.

#include "setup/tsetuppage.h"

class TCombo;
class TPtzbtn;

class TSetupPtz : public TSetupPage
{
    Q_OBJECT
public:
    enum Box { Box_Driver, Box_Address, Box_Baud, Boxes };

    TSetupPtz(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // The driver-list entry of a stored name: the position of the equal device driver name, 0 (None) for an empty
    // or unknown one.
    static int driverIndex(const char* name, int size);

    TCombo* m_boxes[Boxes] = {};
    TPtzbtn* m_pad = nullptr;
    bool m_previewOn = false;
    int m_pressed = -1; // the pad direction held now, -1 none

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_ptzclicked(int state, int button);

protected:
    void build() override;
    void load() override;
    void afterDefault() override;
    void retranslate() override;
    void cameraChanged(int cam) override;
    int defaultId() const override { return CameraButtons; }

private:
    // Ends a move still held (52-55 with 0), so that no camera keeps turning.
    void releasePad();

    std::vector<QRect> m_labels;
};
