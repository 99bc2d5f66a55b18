#pragma once

#include <QWidget>

class CAxPaneLive;

// The live pane's window: hands painting, sizing, showing and left clicks to the pane. Window thread.
class LivePaneWidget : public QWidget
{
public:
    LivePaneWidget(CAxPaneLive* pane, QWidget* parent);
    ~LivePaneWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CAxPaneLive* m_pane;
};
