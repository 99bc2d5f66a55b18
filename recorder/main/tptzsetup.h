#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class TButton;
class TCombo;
class TEdit;

// The pan-tilt-zoom set-up dialog (window id 1, 620 x 440): pan and tilt speeds, the preset tour (on, dwell time,
// 32 steps) and the 32 presets' set flags and names of one camera, in four pages of eight rows. Set flags, Clear
// and names go into the edit copy's PRESET record at once, the rest at OK; CANCEL puts the live section back.
// Answers sg_request(Btn_Ok) for OK and sg_request(Btn_Cancel) for CANCEL. Top-level, application-modal. GUI thread.
class TPtzsetup : public TDefWnd
{
    Q_OBJECT
public:
    enum {
        Btn_Page0 = 0,
        Btn_Tour = 4,
        Btn_Set0 = 5,
        Btn_Clear0 = 13,
        Btn_ClearAll = 21,
        Btn_Ok = 22,
        Btn_Cancel = 23,
        Btn_Count = 24
    };
    enum { Cb_Pan = 0, Cb_Tilt = 1, Cb_Dwell = 2, Cb_Step0 = 3, Cb_Count = 35 };
    enum { Rows = 8, Pages = 4, Steps = 32, GridRows = 15, GridCols = 9, Labels = 13 };

    TPtzsetup(QWidget* parent, int id, const QSize& size);
    ~TPtzsetup() override;

    void init(QPixmap* background) override;
    void setCamera(int cam) { m_camera = cam; }
    void loadPage();
    void storeCtrl();

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    TButton* m_btn[Btn_Count] = {};
    TCombo* m_combo[Cb_Count] = {};
    QRect m_label[Labels];
    TEdit* m_edit[Rows] = {};
    QWidget* m_grid[GridRows * GridCols] = {};
    int m_camera = 0;
    int m_page = 0;
    int m_editRow = 0;

signals:
    void sg_request(int code);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_edclicked(int id);
    void sl_reply(int idx, QString text);

private:
    void createCtrl();
    void buildGrid();
    void setPage(int page);

    std::unique_ptr<QIcon> m_okIcon;
    std::unique_ptr<QIcon> m_checkIcon;
    std::unique_ptr<QIcon> m_pageIcon;
};
