#pragma once

#include "toolkit/tdefwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class QLabel;
class QMouseEvent;
class TButton;

// The preset keypad of the pan-tilt-zoom window (window id 2, 144 x 312): a preset number of at most 255 typed on
// its keys or the front keys, then Run, Set (a name from the full keyboard) or Clear. Set and Clear write the
// camera's PRESET record of the edit copy; every action is answered with sg_request. Application-modal child of
// the pan-tilt-zoom window. GUI thread.
class TPtzpreset : public TDefWnd
{
    Q_OBJECT
public:
    enum { Btn_Run, Btn_Set, Btn_Clear, Btn_Exit, Btn_Count };
    enum { Op_Run, Op_Set, Op_Clear };
    enum { KeyRows = 4, KeyCols = 3 };
    // What sg_keynotify reports of a key.
    enum KeyState { Released = 0, Pressed = 1 };

    TPtzpreset(QWidget* parent, int id, const QSize& size);
    ~TPtzpreset() override;

    void init(QPixmap* background) override;
    void setCamera(int cam) { m_camera = cam; }
    // Frames and types the key of a digit (no release follows); a negative code takes the frame away.
    void pressKey(int code);
    void warnRange();
    QString number() const;

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

    TButton* m_btn[Btn_Count] = {};
    QLabel* m_label = nullptr;
    int m_camera = 0;
    VKeyEntry m_keys[KeyRows][KeyCols];
    const VKeyEntry* m_pressed = nullptr;
    QRect m_frame; // the key under the pointer or last typed; null when none
    int m_fresh = 0;

signals:
    void sg_request(int op, int n);
    void sg_keynotify(int state, int code);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_keynotify(int state, int code);
    void sl_reply(int idx, QString strtxt);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void createCtrl();
    const VKeyEntry* keyAt(const QPoint& p) const;
    void repaintGrown(const QRect& r);

    std::unique_ptr<QIcon> m_icon;
};
