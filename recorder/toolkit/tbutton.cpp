/*
 * Draws a push button from an icon's frames and reports clicks, and for kind 6 presses and
 * releases, under the button's id. Focus, clicks and presses set m_look, setState sets m_state,
 * and paintEvent turns the two into the icon mode and on/off state it draws. Hovering gives the
 * button the focus and leaving takes it away, so mouse and keyboard share one highlight. The icon
 * is borrowed, so it must outlive the button or be replaced through setState first.
 */
#include "toolkit/tbutton.h"

#include "toolkit/tres.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TButton::TButton(QWidget* parent, QIcon* icon, const QString& text, int id, const QColor& color, int kind)
    : QPushButton(text, parent), m_textColor(color), m_icon(icon), m_caption(text), m_id(id),
      m_kind(kind < 0 ? 0 : kind)
{
    if (m_kind == 5) setCheckable(true);
    connect(this, &QPushButton::clicked, this, &TButton::sl_clicked);
    connect(this, &QPushButton::pressed, this, &TButton::sl_pressed);
    connect(this, &QPushButton::released, this, &TButton::sl_released);
}

void TButton::setCaption(const QString& text)
{
    QFont font = QApplication::font();
    const int tw = QFontMetrics(font).horizontalAdvance(text);
    const int limit = int(width() * 0.9);
    // Measured in the application font, so repeated calls do not narrow the text further. The
    // stretch is a percentage rounded down to a step of 5: at width 100 the limit is 90, and a
    // 120-pixel text gives 90 * 20 / 120 = 15, so 75 %.
    if (tw > 0 && tw >= limit) font.setStretch((limit * 20 / tw) * 5);
    setFont(font);
    m_caption = text;
    setText(text);
}

void TButton::setState(int state, QIcon* icon)
{
    m_state = state;
    if (icon) {
        m_icon = icon;
        // A new icon may sit at the address of a freed one, and without this reset the pointer
        // compare in paintEvent would miss it.
        m_readyIcon = nullptr;
    }
    update();
}

void TButton::setAlign(int align, int offset)
{
    m_align = align;
    m_textOffset = offset;
}

void TButton::sl_clicked()
{
    // Painting the press left m_look at 2; a click puts it back to the focused look.
    m_look = 1;
    update();
    emit sg_clicked(m_id, m_state);
}

void TButton::sl_pressed()
{
    if (m_kind == 6) emit sg_pressed(m_id);
}

void TButton::sl_released()
{
    if (m_kind == 6) emit sg_released(m_id);
}

void TButton::mouseMoveEvent(QMouseEvent* e)
{
    emit sg_moved(e);
}

void TButton::focusInEvent(QFocusEvent*)
{
    m_look = 1;
    update();
}

void TButton::focusOutEvent(QFocusEvent*)
{
    m_look = 0;
    // Losing the focus in mid-press also lets the button up, or paintEvent would set the pressed
    // look again.
    setDown(false);
    update();
}

void TButton::enterEvent(QEvent*)
{
    setFocus(Qt::OtherFocusReason);
}

void TButton::leaveEvent(QEvent*)
{
    clearFocus();
}

void TButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    if (!m_caption.isEmpty()) setCaption(m_caption);
}

void TButton::paintEvent(QPaintEvent*)
{
    if (isDown()) m_look = 2;
    if (m_kind == 0 || !m_icon) {
        // as QPushButton paints itself
        QStyleOptionButton option;
        initStyleOption(&option);
        TPaintKey key;
        key.add(int(option.state)).add(int(option.features)).add(int(option.direction)).add(option.text);
        key.add(option.icon.cacheKey()).add(option.iconSize.width()).add(option.iconSize.height());
        key.add(option.palette.cacheKey()).add(option.rect);
        m_paintCache.paint(this, key,
                           [&](QPainter& p) { style()->drawControl(QStyle::CE_PushButton, &option, &p, this); });
        return;
    }
    // a hold button always shows its normal Off face
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State iconState = QIcon::Off;
    if (m_kind != 6) {
        mode = m_look == 1 ? QIcon::Active : m_look == 2 ? QIcon::Selected : QIcon::Normal;
        if (!isEnabled()) mode = QIcon::Disabled;
        if (m_kind == 5)
            iconState = isChecked() ? QIcon::On : QIcon::Off;
        else
            iconState = m_state == 1 ? QIcon::On : QIcon::Off;
    }
    // an icon's pictures wait for its first draw; once drawn there is nothing left to decode
    if (m_icon != m_readyIcon) {
        TRes::ready(m_icon);
        m_readyIcon = m_icon;
    }
    auto draw = [&](QPainter& p) {
        const QSize size = m_icon->actualSize(QSize(500, 500), QIcon::Normal, QIcon::Off);
        p.drawPixmap(0, 0, m_icon->pixmap(size, mode, iconState));
        if (m_caption.isEmpty()) return;
        const int w = width() - 1, h = height() - 1;
        p.setPen(m_textColor);
        QRect text(QPoint(m_textOffset + 4, 0), QPoint(w - 4, h));
        if (m_look == 2) text.translate(1, 1);
        p.drawText(text, m_align, m_caption);
    };
    // a disabled button reads as one: its face and caption are dimmed whatever its picture's disabled frame is; a
    // check box's disabled frame is drawn to read as one on the dark panel, and dimmed it would vanish
    if (!isEnabled() && m_kind != 5) {
        // Drawn outside the cache, as the key does not hold the opacity.
        QPainter p(this);
        p.setOpacity(0.4);
        draw(p);
        return;
    }
    TPaintKey key;
    key.add(int(mode)).add(int(iconState)).add(m_icon->cacheKey()).add(m_caption).add(m_textColor);
    // A hold button keeps the Normal mode while pressed, so the shifted caption needs its own
    // entry in the key.
    key.add(m_textOffset).add(m_align).add(m_look == 2);
    m_paintCache.paint(this, key, draw);
}
