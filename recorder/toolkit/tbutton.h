#pragma once

#include "toolkit/tpaintcache.h"

#include <QColor>
#include <QPushButton>
#include <QString>

class QIcon;

// The toolkit's push button: a four-frame skin face with a caption, a window-local id sent with every click, and
// focus that follows the mouse. Kind 0 is a plain style-painted button, 1 and 4 show the face of `m_state`, 5 is
// a toggle and 6 a hold button that also reports press and release. GUI thread.
class TButton : public QPushButton
{
    Q_OBJECT
public:
    TButton(QWidget* parent, QIcon* icon, const QString& text, int id, const QColor& color, int kind);

    // Sets the caption, stretched narrower when it does not fit 90 % of the width.
    void setCaption(const QString& text);
    void setState(int state, QIcon* icon = nullptr);
    int state() const { return m_state; }
    void setAlign(int align, int offset);

    QColor m_textColor;
    QIcon* m_icon = nullptr; // not owned: the window made it
    const QIcon* m_readyIcon = nullptr; // the icon last handed to TRes::ready
    QString m_caption;
    int m_id = 0;
    int m_kind = 0;
    int m_state = 2;
    int m_look = 0; // 0 normal, 1 focused or just clicked, 2 pressed
    int m_align = Qt::AlignCenter;
    int m_textOffset = 0;

signals:
    void sg_clicked(int id, int state);
    void sg_pressed(int id);
    void sg_released(int id);
    void sg_moved(QMouseEvent* e);

public slots:
    void sl_clicked();
    void sl_pressed();
    void sl_released();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TPaintCache m_paintCache{false};
};
