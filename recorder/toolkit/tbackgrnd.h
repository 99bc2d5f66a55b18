#pragma once

#include <QSize>
#include <QWidget>

// A frameless full-screen background window; main shows it behind the board-test dialog. GUI thread.
class TBackgrnd : public QWidget
{
    Q_OBJECT
public:
    TBackgrnd(QWidget* parent, int id, const QSize& size);

    int m_id = 0;
};
