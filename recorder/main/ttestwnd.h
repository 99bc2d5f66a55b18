#pragma once

#include <QDialog>
#include <QSize>

// The factory board-test dialog, shown instead of the main window while the factory marker is missing. GUI thread.
class TTestWnd : public QDialog
{
    Q_OBJECT
public:
    TTestWnd(QWidget* parent, int id, const QSize& size);

    // Sets the dialog up and prepares the device bridge; argv is the program's command line.
    void init(int argc, char** argv);

    int m_id = 0;
};
