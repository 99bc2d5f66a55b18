#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>

#include <memory>

class QIcon;
class TButton;

// The split selector (window id 12): a strip of the output's layout buttons followed by one numbered box per
// camera; a choice reports (split code, -1) or (-1, camera). Owns its buttons and their icons. GUI thread.
class TSplitWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { Buttons = 12, Boxes = 20 };

    TSplitWnd(QWidget* parent, int id, const QSize& size);
    ~TSplitWnd() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtKeydown(int key) override;
    void evtPaint(QPaintEvent* e) override;

    // Lights the button of a split code; a code without a button lights none.
    void setSplit(int code);
    // The button of a split code, -1 when it has none.
    static int buttonOf(int code);
    // Layout buttons the output offers (at most 12).
    static int layoutCount();

    TButton* m_layoutBtn[Buttons] = {};
    int m_videos = 0;
    QRect m_camRect[Boxes];
    int m_current = 0;

signals:
    void sg_request(int split, int num);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void light(int button);

    std::unique_ptr<QIcon> m_icons[Buttons];
};
