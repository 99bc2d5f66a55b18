#pragma once

// Setup page 28: the network stream of every camera (on, resolution, frame rate, quality). Edits the NETCTRL section
// of the edit copy in place, shows the weighted frame-rate load of each encoder group against its capacity and the
// device's bandwidth estimate, and refuses Apply and leaving the page while a group is over its capacity. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>
#include <QString>

#include <memory>

struct EncoderCaps;

class TSetupNetCtrl : public TSetupPage
{
    Q_OBJECT
public:
    enum {
        Cameras = 20,
        BtnOn = 20,
        BtnApplyAll = 21,
        BtnDefault = 22,
        BtnApply = 23,
        BtnMenu = 24,
        Buttons = 25,
    };

    TSetupNetCtrl(QWidget* frame, int id, const QSize& size);
    ~TSetupNetCtrl() override;

    void init(QPixmap* background) override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;

    // The frame's veto before OK, a category or a page button: 1 (after the warning) while a group is over.
    int checkFps();
    int leaveCheck() override { return checkFps(); }

    // Weighted frame rate of the streams of group g (negative: every camera), from the edit copy.
    double groupLoad(int g) const;
    static double groupLoad(const EncoderCaps& enc, int g);
    // 1 when any group's load is above the capacity.
    int overBudget() const;
    // "45/37.5 (120)": each group's load and the capacity; empty without groups.
    QString totalText() const;
    QString bandwidthText() const;
    double totalNetBwKbps() const;
    // Shows the selected camera's stream; a camera beyond the count falls back to camera 0.
    void showCamera();

    TButton* button(int id) const { return id >= 0 && id < Buttons ? m_btn[id] : nullptr; }
    TCombo* combo(int id) const { return id >= 0 && id < 3 ? m_combo[id] : nullptr; }
    int m_cam = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;

protected:
    void build() override;
    void load() override { showCamera(); }
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    static int cameraCount();
    void warn();
    void refillCombos();

    TButton* m_btn[Buttons] = {};
    TCombo* m_combo[3] = {};
    std::unique_ptr<QIcon> m_iconCam;
    std::unique_ptr<QIcon> m_iconNarrow;
    QRect m_settingsFrame;
    QRect m_captionRect[6]; // On, Resolution, FPS, Quality, Total, Bandwidth
    QRect m_totalRect;
    QRect m_bandRect;
};
