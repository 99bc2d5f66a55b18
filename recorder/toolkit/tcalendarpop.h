#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

class QIcon;
class TButton;

// The strip that offers the numbers 1..count for a calendar day with several entries: six values at a time, two
// buttons to move through them and a close button. A top-level application-modal pop-up of TCalendar, which
// forwards keys to keyAction. GUI thread.
class TCalendarPop : public QWidget
{
    Q_OBJECT
public:
    enum { Visible = 6 };

    TCalendarPop(QWidget* parent, const QSize& size);
    ~TCalendarPop() override;

    // Offers 1..count, the last six shown.
    void setCount(int count);
    // Selects the last value shown and shows the strip.
    void open();
    // 0 when the strip did not use the key.
    int keyAction(int key);
    // Index of the selected cell, -1 when none.
    int selectedCell() const;
    void selectCell(int i);

    int m_count = 0;
    int m_first = 0;
    int m_visible = Visible;
    int m_itemsX = 0;
    int m_itemWidth = 1;
    TButton* m_btnPrev = nullptr;
    TButton* m_btnNext = nullptr;
    TButton* m_btnClose = nullptr;
    QRect m_sel;

signals:
    void sg_clicked(int value);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent*) override {}
    void keyReleaseEvent(QKeyEvent*) override {}
    void paintEvent(QPaintEvent* e) override;

private:
    int cellAt(int x) const;
    bool shows(int i) const { return i >= 0 && i < m_visible && m_first + i + 1 <= m_count; }
    void clearSelection();
    void choose(int i);

    std::unique_ptr<QIcon> m_icons[2];
};
