#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>

// The audio selector (window id 13): box 0 switches the audio output off, box n selects audio input n - 1; a
// choice reports the channel (-1 off). GUI thread.
class TAudioWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { Boxes = 17 };

    TAudioWnd(QWidget* parent, int id, const QSize& size);

    void evtShow() override;
    void evtKeydown(int key) override;
    void evtPaint(QPaintEvent* e) override;

    void setCurrent(int box) { m_current = box; }

    int m_count = 1;
    QRect m_boxRect[Boxes];
    int m_current = 0;
    QPixmap* m_offImage = nullptr; // not owned

signals:
    void sg_request(int ch);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Puts the pointer in the middle of a selector strip unless it is parked at the output's edge.
void centrePointerOn(QWidget* w);
