#pragma once

#include "toolkit/tdefwnd.h"

#include <memory>

class QIcon;
class TButton;
class TCombo;

// The search options panel: edits the edit copy of the SEARCHOPT section in place (mode, event type, channel,
// interval, Show Pos, De-Interlace); OK and CANCEL hide it and answer 2 or 3 through sg_request. Its own window,
// application-modal, centred on the screen. GUI thread.
class TSearchOpt : public TDefWnd
{
    Q_OBJECT
public:
    enum { Cb_Mode, Cb_Event, Cb_Channel, Cb_Interval, Cb_Count };
    enum { Btn_Deint, Btn_ShowPos, Btn_Ok, Btn_Cancel, Btn_Count };
    enum { Reply_Ok = 2, Reply_Cancel = 3 };
    enum { GridRows = 7, GridCols = 2 };

    TSearchOpt(QWidget* parent, int id, const QSize& size);
    ~TSearchOpt() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override {}
    void evtLanguage() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtPaint(QPaintEvent* e) override;

    TCombo* m_combo[Cb_Count] = {};
    TButton* m_btn[Btn_Count] = {};
    QWidget* m_grid[GridRows * GridCols] = {};

signals:
    void sg_request(int type);

public slots:
    void sl_changeIndex(int id, int index);
    void sl_btnclicked(int id, int state);

private:
    std::unique_ptr<QIcon> m_iconPush;
    std::unique_ptr<QIcon> m_iconCheck;
};
