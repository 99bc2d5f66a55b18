#include "main/ttestwnd.h"

#include "dvr/tdvrapi.h"

TTestWnd::TTestWnd(QWidget* parent, int id, const QSize& size) : QDialog(parent, Qt::FramelessWindowHint), m_id(id)
{
    setFixedSize(size);
}

void TTestWnd::init(int, char**)
{
    g_api.init();
}
