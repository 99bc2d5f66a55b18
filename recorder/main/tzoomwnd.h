#pragma once

#include "toolkit/tdefwnd.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

class QIcon;
class QMenu;
class TButton;

// The digital zoom screen: one camera magnified two times by the device, a 160 x 120 navigator in the top-right
// corner whose rectangle marks the magnified part, a camera title and the camera and exit buttons. It does no
// device work: each step goes to the main window as sg_request. Window id 11, full screen. GUI thread.
class TZoomWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { NavW = 160, NavH = 120 };
    // What sg_request asks of the main window: another camera (val1), the end of the zoom, the zoom's start on
    // camera val1, the camera menu shown or hidden, the magnified part moved to (val1, val2) percent.
    enum Request { Req_Camera = 0, Req_Leave = 1, Req_Start = 2, Req_MenuShown = 5, Req_MenuHidden = 6, Req_Move = 7 };

    TZoomWnd(QWidget* parent, int id, const QSize& size);
    ~TZoomWnd() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int) override {}
    void evtLanguage() override;

    void setCamera(int cam) { m_camera = cam; }
    int camera() const { return m_camera; }
    QMenu* camMenu() const { return m_camMenu; }
    TButton* button(int id) const { return id == 0 || id == 1 ? m_btn[id] : nullptr; }
    QRect navRect() const { return m_navRect; }
    QRect zoomRect() const { return m_zoomRect; }

    void createCtrl();
    void fillCamMenu();
    void placeZoom(QPoint p);
    void runCamMenu();

signals:
    void sg_request(int type, int val1 = -1, int val2 = -1, int val3 = -1);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_mCamshowtm();
    void sl_mCamshow();
    void sl_mCamhide();
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_timeout();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void layoutCtrl();
    void leave();

    TButton* m_btn[2] = {};
    QMenu* m_camMenu = nullptr;
    QImage m_navImage;
    QRect m_navRect;
    QRect m_zoomRect;
    QRect m_titleRect;
    int m_camera = 0;
    QPoint m_drag{0, 0};
    int m_drawing = 0;
    QFont m_titleFont;
    std::unique_ptr<QIcon> m_icon;
};
