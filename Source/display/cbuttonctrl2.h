#pragma once

#include <QPushButton>

// The preset dialog's bitmap button: looks "<caption>U", "<caption>D" and "<caption>F" (up, down, focus) from the
// library's resources; takes the focus when the pointer enters. Window thread.
class CButtonCtrl2 : public QPushButton
{
    Q_OBJECT
public:
    CButtonCtrl2(const QString& caption, QWidget* parent);
    bool loadBitmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_up, m_down, m_focus;
};
