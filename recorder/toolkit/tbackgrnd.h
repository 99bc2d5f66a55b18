#pragma once

#include "toolkit/tdefwnd.h"

// The plain black full-screen window behind the factory board-test dialog (g_obj slot 8). GUI thread.
class TBackgrnd : public TDefWnd
{
    Q_OBJECT
public:
    TBackgrnd(QWidget* parent, int id, const QSize& size);

    void evtPaint(QPaintEvent* e) override;
};
