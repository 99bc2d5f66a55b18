/*
 * Shows text items a page at a time, with four paging buttons and a draggable puck beside them.
 * With m_ownPaging the list holds all the items and turns m_pageCur itself; without it the list
 * holds what the owner added and reports paging through sg_notify for the owner to act on.
 * m_localPages counts the pages of the stored items, while m_AllPages scales the slider and may be
 * larger. Keys are taken while m_active is set, and m_zone tells whether they act on the lines (1)
 * or on the buttons (2). init creates the buttons that the paging, mouse and key code uses.
 */
#include "toolkit/tlistview.h"

#include "app/gobj.h"
#include "paint/fills.h"
#include "toolkit/tbutton.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace
{

// The caller owns the result, which is null when there are no resources.
QIcon* skinIcon(int image)
{
    return g_obj.res ? TRes::makeIcon(g_obj.res->pixmap(image), 4, 0) : nullptr;
}

int fontLineHeight()
{
    return QFontMetrics(QApplication::font()).height() + 2;
}

} // namespace

TListView::TListView(QWidget* parent, int, const QSize& size, int ownPaging, int selectable)
    : QWidget(parent, Qt::FramelessWindowHint), m_ownPaging(ownPaging), m_selectable(selectable)
{
    resize(size);
    layoutGeometry(size);
    // setMaxLine takes the index of the last line, so this leaves the count as it is; the call is
    // there to allocate the line values.
    setMaxLine(m_maxLine - 1);
    m_zone = m_selectable ? 1 : 2;
}

TListView::~TListView() = default;

void TListView::layoutGeometry(const QSize& size)
{
    // a list lower than one line still shows one
    m_maxLine = std::max(1, size.height() / fontLineHeight());
    // The height left over is spread over the lines as far as whole pixels go. A height of 160
    // with 18-pixel text lines gives 8 lines of 20 pixels; 170 gives 9 lines of 18 and leaves 8
    // pixels below m_height.
    m_lineHeight = std::max(1, size.height() / m_maxLine);
    // The 24 pixels on the right are kept for the buttons and the slider.
    m_textWidth = size.width() - 24;
    m_width = size.width();
    m_height = m_maxLine * m_lineHeight;
}

void TListView::init()
{
    m_selLine = -1;
    createButtons();
    for (TButton* b : {m_btnFirst, m_btnPrev, m_btnNext, m_btnLast})
        connect(b, &TButton::sg_clicked, this, &TListView::sl_btnclicked);
    connect(m_puck, &QPushButton::pressed, this, &TListView::sl_sliderPressed);
    connect(m_puck, &QPushButton::released, this, &TListView::sl_sliderReleased);
    connect(m_puck, &TButton::sg_moved, this, &TListView::sl_slidermoved);
}

void TListView::createButtons()
{
    const int images[4] = {181, 183, 184, 182};
    TButton** btns[4] = {&m_btnFirst, &m_btnPrev, &m_btnNext, &m_btnLast};
    for (int i = 0; i < 4; ++i) {
        m_icons[i].reset(skinIcon(images[i]));
        *btns[i] = new TButton(this, m_icons[i].get(), QString(), Notify_First + i, Qt::black, 4);
        (*btns[i])->resize(TRes::size(images[i]));
        (*btns[i])->show();
    }
    m_puck = new TButton(this, nullptr, QString(), 4, QColor(255, 255, 255), -1);
    m_puck->hide();
    placeButtons();
}

void TListView::placeButtons()
{
    const int W = m_width, H = m_height;
    m_btnFirst->move(W - 25, 2);
    m_btnPrev->move(W - 25, 25);
    m_btnNext->move(W - 25, H - 47);
    // The two upper buttons end at y 48, where the track begins, and the track ends just above the
    // Next button. placeSliderPuck uses the same 48 as a literal, so both have to change together.
    m_btnLast->move(W - 25, H - 24);
    m_puckHeight = 23;
    m_puck->setGeometry(W - 25, 48, 23, 23);
    m_puckTravel = H - 92;
    m_trackRect = QRect(QPoint(W - 25, 48), QPoint(W - 3, H - 47));
    m_trackTop = 48;
    m_puckX = W - 25;
}

// Refits the lines, buttons and slider to the widget's present size, so the widget has to be
// resized first. Before init there are no buttons and just the line geometry is renewed.
void TListView::relayout()
{
    const int lines = m_maxLine;
    layoutGeometry(size());
    // values set since the last setMaxLine survive when the count stays; a new count gets a fresh array
    if (m_maxLine != lines) m_lineValues.assign(m_maxLine, 0);
    if (m_btnFirst) {
        for (TButton* b : {m_btnFirst, m_btnPrev, m_btnNext, m_btnLast}) b->resize(23, 23);
        m_puck->hide();
        placeButtons();
    }
    if (!m_puck) return;
    setAllPages(m_localPages);
    renewalSliderPuck(m_localPages);
    if (m_ownPaging) placeSliderPuck(m_pageCur);
}

// Takes the index of the last line, not a count: 7 gives 8 lines. The values of all lines go back
// to 0.
void TListView::setMaxLine(int lastLine)
{
    qDebug("TListView::setMaxLine:%d\n", lastLine);
    m_maxLine = std::max(1, lastLine + 1);
    m_lineValues.assign(m_maxLine, 0);
}

void TListView::addItem(const QString& text)
{
    // Items are unique by text; adding one that is present changes nothing.
    if (m_items.contains(text)) return;
    m_items.append(text);
    // Rounds up: 17 items at 8 lines make (17 + 7) / 8 = 3 pages. The list then turns to the last
    // one, index 2, where the new item is. No repaint of the lines is requested here.
    m_localPages = (m_items.count() + m_maxLine - 1) / m_maxLine;
    m_pageCur = std::max(0, m_localPages - 1);
    if (m_localPages > 0) moveSliderPuck(m_pageCur);
}

// Returns 1 when the text was present and has been removed, 0 when it has been added.
int TListView::toggleItem(const QString& text)
{
    if (m_items.contains(text)) {
        removeItem(text);
        return 1;
    }
    addItem(text);
    if (m_items.count() % m_maxLine != 0) {
        m_AllPages = m_localPages;
        setAllPages(m_localPages);
        if (m_ownPaging) placeSliderPuck(m_pageCur);
    }
    return 0;
}

void TListView::removeItem(const QString& text)
{
    m_items.removeOne(text);
    const int count = m_items.count();
    m_localPages = count / m_maxLine;
    if (count % m_maxLine) {
        m_pageCur = m_localPages;
        ++m_localPages;
    } else {
        // Removing the last item leaves m_pageCur at -1, which is why lineText and paintEvent test
        // their index for being negative. The next addItem sets it right.
        m_pageCur = m_localPages - 1;
        moveSliderPuck(m_pageCur);
    }
    setAllPages(m_localPages);
    renewalSliderPuck(m_localPages);
    if (m_ownPaging) placeSliderPuck(m_pageCur);
    // Reads the page back from the puck and tells the owner about it, since the removal may have
    // changed the page.
    syncPageFromPuck();
}

void TListView::clear()
{
    m_items.clear();
    std::fill(m_lineValues.begin(), m_lineValues.end(), 0);
    m_selRect = QRect();
    m_selLine = 0;
    m_localPages = 0;
    m_pageCur = 0;
}

void TListView::setLineValue(int line, int value)
{
    // Values belong to the lines on screen and not to the items, so they do not move along when
    // the page turns.
    if (line >= 0 && line < m_maxLine && line < int(m_lineValues.size())) m_lineValues[line] = value;
}

int TListView::lineValue(int line) const
{
    if (line < 0 || line >= int(m_lineValues.size())) return -1;
    return m_lineValues[line];
}

QString TListView::lineText(int line) const
{
    if (line < 0) return QString();
    const int index = m_pageCur * m_maxLine + line;
    return index >= 0 && index < m_items.count() ? m_items[index] : QString();
}

QString TListView::selectedText() const
{
    return lineText(m_selLine);
}

void TListView::setAllPages(int pages)
{
    m_AllPages = pages;
    if (pages >= 0) layoutSliderPuck();
    // Leaves the puck at the last page. Callers that page by themselves put it back with
    // placeSliderPuck afterwards.
    moveSliderPuck(m_AllPages - 1);
}

void TListView::renewalSliderPuck(int pages)
{
    qDebug("renewalSliderPuck.. allpages:%d m_AllPages:%d\n", pages, m_AllPages);
    // An unchanged count keeps the present layout. Unlike setAllPages, this does not move the puck
    // to another page.
    if (pages == m_AllPages) return;
    m_AllPages = pages;
    layoutSliderPuck();
}

void TListView::moveSliderPuck(int page)
{
    // Remembered even before the puck exists.
    m_sliderPage = page;
    if (!m_puck) return;
    const int top = m_btnPrev->y() + m_btnPrev->height();
    m_puck->move(m_puckX, int(top + page * m_step + 0.5));
}

void TListView::refreshSlider()
{
    moveSliderPuck(m_pageCur);
    setAllPages(m_AllPages);
}

void TListView::refresh()
{
    if (isVisible()) update();
}

void TListView::layoutSliderPuck()
{
    if (!m_puck) return;
    // With one page or none there is nothing to slide; the zero step also makes syncPageFromPuck
    // return early.
    if (m_AllPages == 0 || m_AllPages == 1) {
        m_step = 0.0;
        m_puck->hide();
        return;
    }
    if (m_AllPages < 0) return;
    // The puck takes one page's share of the track, but at least 23 pixels, and the step spreads
    // the rest over the gaps between pages. A track of 200 with 4 pages gives a puck of 51, a
    // travel of 149 and a step of about 49.7; with 20 pages the puck stays at 23.
    const double h = double(trackHeight()) / m_AllPages;
    m_puckHeight = h >= 23.0 ? int(h) + 1 : 23;
    m_puck->show();
    m_puck->resize(23, m_puckHeight);
    m_puckTravel = trackHeight() - m_puckHeight;
    m_step = double(m_puckTravel) / (m_AllPages - 1);
}

void TListView::placeSliderPuck(int page)
{
    m_sliderPage = page;
    // Fewer than two pages would divide by zero below.
    if (!m_puck || m_localPages < 2) return;
    m_puck->move(m_puckX, 48 + page * m_puckTravel / (m_localPages - 1));
}

void TListView::syncPageFromPuck()
{
    if (m_step == 0.0 || !m_puck) return;
    const int offset = m_puck->y() - m_trackTop;
    // The reverse of moveSliderPuck, rounded to the nearest page: an offset of 100 with a step of
    // 49.7 gives page 2.
    int page = offset < 0 ? 0 : int(offset / m_step + 0.5);
    page = std::max(0, std::min(page, m_AllPages - 1));
    if (m_ownPaging) {
        m_pageCur = page;
        repaint();
        // Snaps the puck to the exact place of its page. Without own paging it stays where it was
        // dropped until the owner moves it.
        placeSliderPuck(page);
    }
    emit sg_notify(Notify_Page, page);
}

void TListView::sl_sliderPressed()
{
    m_puckPressed = true;
}

void TListView::sl_slidermoved(QMouseEvent* e)
{
    if (!m_puckPressed) return;
    // The pointer position counts from the puck's own top, so the sum is in list coordinates. The
    // result is held between the start of the track and the Next button.
    int top = m_puck->y() + e->y();
    if (top < m_trackTop) top = m_trackTop;
    if (top + m_puckHeight >= m_btnNext->y()) top = m_btnNext->y() - m_puckHeight;
    m_puck->move(m_puckX, top);
    syncPageFromPuck();
    update();
}

void TListView::sl_sliderReleased()
{
    m_puckPressed = false;
    syncPageFromPuck();
    update();
}

void TListView::sl_btnclicked(int id, int)
{
    if (id < Notify_First || id > Notify_Last) return;
    // With less than a full page of items there is no page to turn here, but the owner is still
    // notified below and can load another page.
    if (m_items.count() >= m_maxLine) {
        switch (id) {
        case Notify_First:
            m_pageCur = 0;
            break;
        case Notify_Prev:
            m_pageCur = std::max(0, m_pageCur - 1);
            break;
        case Notify_Next:
            m_pageCur = std::min(m_pageCur + 1, m_localPages - 1);
            break;
        default:
            m_pageCur = m_localPages - 1;
            break;
        }
    }
    if (m_ownPaging) placeSliderPuck(m_pageCur);
    refresh();
    emit sg_notify(id, 0);
}

int TListView::lineAt(const QPoint& p) const
{
    const int line = p.y() / m_lineHeight;
    if (p.y() < 0 || line > m_maxLine - 1 || p.x() > m_textWidth) return -1;
    return line;
}

void TListView::mousePressEvent(QMouseEvent* e)
{
    m_active = 1;
    const int line = lineAt(e->pos());
    if (line < 0) return;
    setFocus(Qt::OtherFocusReason);
    if (m_selectable) {
        selectLine(line);
        if (m_selLine >= 0) refresh();
    }
}

void TListView::mouseReleaseEvent(QMouseEvent* e)
{
    const QRect& t = m_trackRect;
    const int x = e->x(), y = e->y();
    const bool inTrack = t.left() < x && x <= t.right() && t.top() < y && y <= t.bottom();
    if (!inTrack) {
        // A drag released beside the track still ends here and reports its page.
        if (m_puckPressed) {
            m_puckPressed = false;
            syncPageFromPuck();
        }
        return;
    }
    // A click in the track moves by a tenth of the pages, or by one page when there are few: 45
    // pages give a jump of 4.
    const int jump = m_AllPages > 10 ? m_AllPages / 10 : 1;
    if (y < m_puck->y()) {
        m_sliderPage -= jump;
        if (m_sliderPage <= 0) m_sliderPage = 0;
    } else if (y > m_puck->y()) {
        m_sliderPage = std::min(m_sliderPage + jump, m_AllPages - 1);
    }
    if (m_ownPaging) {
        m_pageCur = m_sliderPage;
        placeSliderPuck(m_sliderPage);
        syncPageFromPuck();
    }
    emit sg_notify(Notify_Page, m_sliderPage);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (lineAt(e->pos()) < 0 || m_selLine < 0) return;
    // The signal carries the value set for the line, not its index.
    emit sg_clicked(lineValue(m_selLine));
}

// The first Enter activates the list, and later ones go on to keyAction. Arrow keys have no effect
// here; a window passes them in by calling keyAction itself, as TFileWnd::evtKeydown does.
void TListView::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    qDebug("TListView::keyPressEvent.. key:%08x\n", key);
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        keyAction(key);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_active) {
            keyAction(key);
            return;
        }
        m_active = 1;
        if (m_selectable) {
            m_btnFocus = -1;
            m_zone = 1;
            selectLine(m_selLine < 0 ? 0 : m_selLine);
        } else {
            m_btnFocus = 0;
            m_zone = 2;
            m_btnFirst->setFocus(Qt::OtherFocusReason);
        }
        update();
    }
}

void TListView::enterEvent(QEvent*)
{
    // With the list as the timer's context, the call is dropped if the list is destroyed within
    // the 200 ms.
    QTimer::singleShot(200, this, &TListView::sl_timeoutEnter);
}

void TListView::leaveEvent(QEvent*)
{
    QTimer::singleShot(200, this, &TListView::sl_timeoutLeave);
}

void TListView::hideEvent(QHideEvent*)
{
    QTimer::singleShot(200, this, &TListView::sl_timeoutLeave);
}

void TListView::sl_timeoutEnter()
{
    m_active = 1;
    setFocus(Qt::OtherFocusReason);
}

void TListView::sl_timeoutLeave()
{
    m_active = 0;
    clearFocus();
    update();
}

// Removes the outline but keeps m_selLine, so selectedText still names the line. The repainted
// area is a pixel larger on each side to cover the thick outline.
void TListView::clearHighlight()
{
    if (!m_selRect.isValid()) return;
    const QRect old = m_selRect;
    m_selRect = QRect();
    update(old.adjusted(-1, -1, 1, 1));
}

void TListView::selectLine(int line)
{
    if (m_selRect.isValid()) {
        m_selLine = -1;
        clearHighlight();
    }
    if (line < 0 || m_items.count() <= line) return;
    m_selLine = line;
    const int top = line * m_lineHeight;
    m_selRect = QRect(QPoint(1, top + 1), QPoint(m_textWidth - 2, top + m_lineHeight - 2));
    update();
}

int TListView::linesOnPage() const
{
    // With 19 items and 8 lines a page, the last page has 3 lines and the others 8; the key
    // handling wraps at this count.
    const int rest = m_items.count() % m_maxLine;
    return rest != 0 && m_pageCur == m_localPages - 1 ? rest : m_maxLine;
}

TButton* TListView::button(int index) const
{
    TButton* const buttons[4] = {m_btnFirst, m_btnPrev, m_btnNext, m_btnLast};
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

int TListView::keyAction(int key)
{
    // Returning 0 tells the caller that the key is free for its own use. An active list returns 1
    // for any key, even one without an action.
    if (!m_active) return 0;
    const int lines = linesOnPage();
    qDebug("sidx:%d lastidx:%d maxline:%d m_pageCur:%d m_AllPages:%d\n", m_pageCur * m_maxLine, lines, m_maxLine,
           m_pageCur, m_AllPages);
    auto focusButton = [this](int index) {
        m_btnFocus = index;
        if (TButton* b = button(index)) b->setFocus(Qt::OtherFocusReason);
    };
    switch (key) {
    case Qt::Key_Up:
        // Among the lines Up and Down wrap around; among the buttons they stop at the first and
        // the last.
        if (m_zone == 1)
            selectLine(m_selLine <= 0 ? lines - 1 : m_selLine - 1);
        else if (m_zone == 2)
            focusButton(m_btnFocus < 0 ? 0 : std::max(0, m_btnFocus - 1));
        break;
    case Qt::Key_Down:
        if (m_zone == 1)
            selectLine(m_selLine >= lines - 1 ? 0 : m_selLine + 1);
        else if (m_zone == 2)
            focusButton(m_btnFocus < 0 ? 0 : std::min(3, m_btnFocus + 1));
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_zone == 1) {
            m_zone = 2;
            focusButton(m_btnFocus < 0 ? 0 : m_btnFocus);
        } else if (m_zone == 2) {
            m_zone = 1;
            for (TButton* b : {m_btnFirst, m_btnPrev, m_btnNext, m_btnLast, m_puck}) b->clearFocus();
            if (m_selectable) {
                m_btnFocus = -1;
                // Draws the highlight again on the line that was selected before the focus went to
                // the buttons.
                selectLine(m_selLine);
            }
        }
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_active = 1;
        if (m_zone == 1) {
            if (m_items.isEmpty()) {
                setFocus(Qt::OtherFocusReason);
                m_btnFirst->setFocus(Qt::OtherFocusReason);
            } else if (m_selLine >= 0) {
                // With nothing selected Enter emits no signal.
                emit sg_clicked(lineValue(m_selLine));
            }
        } else if (m_zone == 2) {
            if (TButton* b = button(m_btnFocus)) {
                TDefWnd::postSpace(b, true);
                TDefWnd::postSpace(b, false);
            }
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        clearHighlight();
        // From now on keys go back to the caller, so in TFileWnd a second Escape closes the
        // window.
        m_active = 0;
        setFocus(Qt::OtherFocusReason);
        update();
        break;
    case JOG_RIGHT_KEY:
        if (m_btnFocus == -1) {
            if (m_selLine + 1 < lines) {
                selectLine(m_selLine + 1);
            } else {
                clearHighlight();
                m_selLine = -1;
                focusButton(0);
            }
        } else {
            focusButton(std::min(3, m_btnFocus + 1));
        }
        break;
    case JOG_LEFT_KEY:
        if (m_btnFocus == -1) {
            if (m_selLine - 1 >= 0) {
                selectLine(m_selLine - 1);
            } else {
                clearHighlight();
                m_selLine = -1;
                focusButton(3);
            }
        } else {
            focusButton(std::max(0, m_btnFocus - 1));
        }
        break;
    default:
        break;
    }
    return 1;
}

void TListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width();
    // the lines and their frame; what the whole lines leave below them shows the window under the list
    p.fillRect(QRect(0, 0, W, m_height + 1), TRes::themeColor(33, Qt::gray));
    p.setFont(QApplication::font());
    p.setPen(TRes::themeColor(34, Qt::gray));
    const QColor even = TRes::themeColor(33, Qt::gray).darker(120);
    for (int i = 0; i < m_maxLine; ++i) {
        const QRect line(0, i * m_lineHeight, m_textWidth, m_lineHeight);
        p.fillRect(line, i % 2 == 0 ? even : TRes::themeColor(33, Qt::gray));
        const int index = m_pageCur * m_maxLine + i;
        // clear of the frame on the left, and a pixel down: a line is hardly taller than the font, whose box
        // centred leaves the letters high, and the first line under the frame's top
        if (index >= 0 && index < m_items.count())
            p.drawText(line.translated(4, 1), Qt::AlignLeft | Qt::AlignVCenter, m_items[index]);
    }
    fills::line(p, 0, m_maxLine * m_lineHeight, m_textWidth, m_maxLine * m_lineHeight, TRes::themeColor(34, Qt::gray));
    // The frame lights up for focus or for the active state, since the focus may sit on a child
    // button while the list still takes the keys.
    const bool lit = hasFocus() || m_active;
    fills::rectOutline(p, QRect(QPoint(1, 1), QPoint(W - 2, m_height - 1)), TRes::themeColor(lit ? 37 : 35, Qt::gray),
                       2);
    // The selection rectangle is kept while the keys are on the buttons and merely not drawn, so
    // it can return with the zone.
    if (m_selRect.isValid() && m_active && m_zone == 1)
        fills::rectOutline(p, m_selRect, TRes::themeColor(37, Qt::gray), 2);
    if (lit)
        fills::rectOutline(p, QRect(QPoint(0, 0), QPoint(m_width - 1, m_height - 1)), TRes::themeColor(37, Qt::gray),
                           2);
}
