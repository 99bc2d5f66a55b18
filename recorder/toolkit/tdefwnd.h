#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>

class QKeyEvent;
class QPixmap;

// Jog dial codes as they arrive in a window's key handler.
enum { JOG_LEFT_KEY = 14, JOG_RIGHT_KEY = 15 };

// One control of a window's key map: the control and the controls that the four arrows move to (a control without
// a neighbour in a direction names itself there). The array order is the jog dial's order.
struct KeymapEntry {
    int id = 0;
    QWidget* widget = nullptr;
    QWidget* right = nullptr;
    QWidget* left = nullptr;
    QWidget* down = nullptr;
    QWidget* up = nullptr;
};

// Stores the focus-mode flag (slot 3 of the application object table) that the widget style reads.
void setFocusMode(int mode);

// The base of every window: window id, rectangle and region, the show and hide reports, and the evt* handlers that
// windows override instead of Qt's. Also the key-map navigation shared by all windows. GUI thread.
class TDefWnd : public QWidget
{
    Q_OBJECT
public:
    TDefWnd(QWidget* parent, int id, const QSize& size);

    virtual void init(QPixmap* background);
    virtual void connectTo() {}
    virtual void disconnectFrom() {}
    virtual void evtSpare() {}
    virtual void evtShow() {}
    virtual void evtHide() {}
    virtual void evtResize() {}
    virtual void evtPaint(QPaintEvent*) {}
    virtual void evtKeydown(int) {}
    virtual void evtKeyup(int) {}
    virtual void evtLanguage() {}
    // Only TDefDlg consults it.
    virtual bool evtFilter(QEvent*) { return true; }
    // A key of a USB keyboard, with its text, offered to the window that takes the keys before it goes the board
    // keys' way; true when the window took it.
    virtual bool typedKey(const QKeyEvent&) { return false; }

    // Reports the hiding and hides: the one way a window is closed.
    void hideWnd();
    // Moves the window so that it is centred over `other`; null leaves it where it is.
    void centerOn(QWidget* other);

    static QWidget* keymapFocus(KeymapEntry* map, int count);
    static QWidget* keymapNext(int key, KeymapEntry* map, int count);
    static QWidget* keymapMove(int key, KeymapEntry* map, int count);
    static QWidget* keynavi(int key, QWidget** grid, int rows, int cols, bool wrap, int separateColumn, int entryRow);
    static bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }
    // Posts a Space press or release (no text) to w: how Enter presses the focused control.
    static void postSpace(QWidget* w, bool press);

    // The window key convention for jog, Enter and arrows over a key map; `def` is the control that takes the
    // focus when the map gives none. Returns true when the key was one of these.
    bool keymapKeydown(int key, KeymapEntry* map, int count, QWidget* def);
    bool keymapKeyup(int key);

    int m_id = 0;
    QWidget* m_parent = nullptr;
    QRect m_rect;
    QRegion m_region;
    QPixmap* m_background = nullptr; // not owned: the pictures belong to the image resources
    QWidget* m_focus = nullptr;

signals:
    void sg_showed(int id, int bshow, QRegion rgn);

public slots:
    void sl_shown();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool m_hiding = false; // hiding from hideEvent sends a second hide event
};
