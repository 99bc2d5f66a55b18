#pragma once

#include "toolkit/tdefwnd.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QMenu;
class QMouseEvent;
class QPainter;
class TButton;
class TPtzpreset;
class TPtzsetup;

// The camera title of the full-screen camera windows (pan-tilt-zoom, zoom): its font, the camera's name in the edit
// copy (empty outside it), and text drawn light on a dark outline. GUI thread.
QFont cameraTitleFont();
QString cameraTitle(int cam);
void drawOutlined(QPainter* p, const QRect& r, int flags, const QString& text);

// Requests of the pan-tilt-zoom window to the main window: sg_request(type, camera or pop-up id, value).
enum {
    Ptz_Camera = 11,
    Ptz_Exit = 13,
    Ptz_Show = 14,
    Ptz_UpStart = 17,
    Ptz_UpStop,
    Ptz_DownStart,
    Ptz_DownStop,
    Ptz_LeftStart,
    Ptz_LeftStop,
    Ptz_RightStart,
    Ptz_RightStop,
    Ptz_PresetRun,
    Ptz_PresetSet,
    Ptz_PresetClear,
    Ptz_LensFirst = 28,
    Ptz_LensLast = 39,
    Ptz_PopupShown = 40,
    Ptz_PopupHidden = 41,
    Ptz_SetupOk = 42,
};

// The pan-tilt-zoom control screen (window id 10, full screen, black where the video shows): one camera, driven by
// a pointer drag, hold buttons and keys, with the camera menu, the preset keypad and the set-up dialog over it.
// It calls no device operation: every action is a request to the main window. Owns its pop-ups. GUI thread.
class TPtzWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum {
        Btn_Up,
        Btn_Down,
        Btn_Left,
        Btn_Right,
        Btn_ZoomL,
        Btn_ZoomR,
        Btn_FocusL,
        Btn_FocusR,
        Btn_IrisL,
        Btn_IrisR,
        Btn_Preset,
        Btn_Camera,
        Btn_Setup,
        Btn_Exit,
        Btn_Count,
        Holds = 10
    };
    enum { Popup_Menu, Popup_Setup, Popup_Preset };

    TPtzWnd(QWidget* parent, int id, const QSize& size);
    ~TPtzWnd() override;

    void init(QPixmap* background) override;
    void setCamera(int cam) { m_camera = cam; }
    void setRemote(int flag);
    QRect popupRect(int id) const;

    void createCtrl();
    void fillCamMenu();
    void runCamMenu();
    // What choosing a camera in the menu does.
    void chooseCamera(int cam);
    void placeArrows(QPoint c, bool show);
    void showArrow(int d);
    void hideArrows();
    void hideButtons();
    void showCmdButtons(int show);
    int dragDirection(const QPoint& p);
    int dragSpeed(const QPoint& p) const;

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    TButton* m_btn[Btn_Count] = {};
    QMenu* m_camMenu = nullptr;
    QRect m_titleRect{QPoint(32, 32), QPoint(211, 51)};
    QRect m_labelRect[3];
    QRegion m_dragRgn;
    QPoint m_dragPt{0, 0};
    int m_camera = 0;
    int m_dragDir = -1;
    int m_speed = 1;
    QIcon m_frontIcons[6];
    QIcon m_remoteIcons[6];
    TPtzsetup* m_setup = nullptr;
    TPtzpreset* m_preset = nullptr;
    int m_drawing = 0;
    int m_remote = 0;
    QFont m_titleFont;
    unsigned m_held = 0; // bit n: hold id n was started and not yet stopped

signals:
    void sg_request(int type, int val1, int val2 = 0);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_btnpressed(int id);
    void sl_btnreleased(int id);
    void sl_mCamshowtm();
    void sl_mCamshow();
    void sl_mCamhide();
    void sl_timeout();
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_fromPreset(int op, int n);
    void sl_fromSet(int code);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void layoutCtrl();
    void placePopups();
    QWidget* openPopup() const;
    // Acts on a camera key (some only in one of the two key sets); false when the key is not one of them.
    bool cameraKey(int key, bool press);

    QIcon m_cmdIcon;
    QIcon m_arrowIcons[4];
};
