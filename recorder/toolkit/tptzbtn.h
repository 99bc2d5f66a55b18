#pragma once

#include <QPolygon>
#include <QWidget>

class QPixmap;

// The 72 x 72 pan and tilt pad: four triangles (Up, Down, Left, Right) that report press and release as
// sg_keynotify(state, direction), with nine pictures for highlighted and pressed directions. In key mode (Return
// on the pad) the owner routes arrows, Enter and jog through keyAction. GUI thread.
class TPtzbtn : public QWidget
{
    Q_OBJECT
public:
    enum { Up = 0, Down = 1, Left = 2, Right = 3, Neutral = 8 };
    // What sg_keynotify reports of a direction.
    enum KeyState { Released = 0, Pressed = 1 };

    explicit TPtzbtn(QWidget* parent);

    // state 1 for a press, anything else for a release; 0 when the pad is not in key mode.
    int keyAction(int key, int state);
    // The direction whose triangle holds p, or -1.
    int hitTest(const QPoint& p) const;

    QPixmap* m_images[9] = {};
    int m_state = Neutral;
    int m_keyDir = Up;
    QPolygon m_hit[4];
    int m_keyMode = 0;

signals:
    void sg_keynotify(int state, int key);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent*) override {}
    void focusOutEvent(QFocusEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
