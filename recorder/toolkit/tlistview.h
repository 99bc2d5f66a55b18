#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QIcon;
class TButton;

// The paged list: lines of text with a paging strip (four page buttons and a slider puck) on the right. With own
// paging it holds every item and pages itself; with owner paging it holds one page and reports every page move
// with sg_notify. The owner offers front keys to keyAction. GUI thread.
class TListView : public QWidget
{
    Q_OBJECT
public:
    // What sg_notify reports: one of the four page buttons, or a page picked on the slider (its page number beside).
    enum Notify { Notify_First = 0, Notify_Prev = 1, Notify_Next = 2, Notify_Last = 3, Notify_Page = 4 };

    TListView(QWidget* parent, int id, const QSize& size, int ownPaging, int selectable);
    ~TListView() override;

    void init();
    void createButtons();
    // Lays out again for the current size and font; the line-value array follows a changed line count.
    void relayout();
    void setMaxLine(int lastLine);
    int maxLine() const { return m_maxLine; }

    void addItem(const QString& text);
    // Removes a present text (result 1) or appends a new one (result 0).
    int toggleItem(const QString& text);
    void removeItem(const QString& text);
    void clear();
    void reset() { clear(); }
    void setLineValue(int line, int value);
    QString selectedText() const;
    QString lineText(int line) const;
    int lineValue(int line) const;

    void setAllPages(int pages);
    void renewalSliderPuck(int pages);
    void moveSliderPuck(int page);
    void refreshSlider();
    void refresh();
    // The front keys while the list is active; 0 when it is not (the key was not used).
    int keyAction(int key);

    TButton* m_btnFirst = nullptr;
    TButton* m_btnPrev = nullptr;
    TButton* m_btnNext = nullptr;
    TButton* m_btnLast = nullptr;
    TButton* m_puck = nullptr;
    QStringList m_items;
    QRect m_selRect;
    QRect m_trackRect;
    int m_maxLine = 1;
    int m_textWidth = 0;
    int m_lineHeight = 1;
    int m_selLine = 0;
    std::vector<int> m_lineValues;
    int m_active = 0;
    int m_localPages = 0;
    int m_pageCur = 0;
    int m_puckHeight = 23;
    int m_puckTravel = 0;
    int m_trackTop = 48;
    int m_puckX = 0;
    double m_step = 0.0;
    int m_AllPages = 0;
    int m_sliderPage = 0;
    bool m_puckPressed = false;
    int m_btnFocus = 0;
    int m_zone = 1;
    int m_ownPaging = 0;
    int m_selectable = 0;
    int m_width = 0;
    int m_height = 0;

signals:
    void sg_notify(int what, int page);
    void sg_clicked(int val);
    void sg_oneclicked(int val);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_slidermoved(QMouseEvent* e);
    void sl_sliderPressed();
    void sl_sliderReleased();
    void sl_timeoutEnter();
    void sl_timeoutLeave();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent*) override {}
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void layoutGeometry(const QSize& size);
    void placeButtons();
    void selectLine(int line);
    void clearHighlight();
    void layoutSliderPuck();
    void placeSliderPuck(int page);
    void syncPageFromPuck();
    int linesOnPage() const;
    int trackHeight() const { return m_height - 94; }
    int lineAt(const QPoint& p) const;
    TButton* button(int index) const;

    std::unique_ptr<QIcon> m_icons[4];
};
