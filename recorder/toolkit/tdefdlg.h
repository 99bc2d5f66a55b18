#pragma once

#include <QDialog>
#include <QRect>
#include <QRegion>

class QPixmap;

// The dialog base (the factory board-test dialog): the same ids, reports and evt* handlers as TDefWnd, on a
// QDialog, with an event filter hook and the hide report sent from the hide event itself. GUI thread.
class TDefDlg : public QDialog
{
    Q_OBJECT
public:
    TDefDlg(QWidget* parent, int id, const QSize& size);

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
    // Offered every event but the language change first; false drops it.
    virtual bool evtFilter(QEvent*) { return true; }

    int m_id = 0;
    QWidget* m_parent = nullptr;
    QRect m_rect;
    QRegion m_region;
    QPixmap* m_background = nullptr; // not owned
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
};
