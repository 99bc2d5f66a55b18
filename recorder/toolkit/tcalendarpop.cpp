/*
 * Draws and drives a strip of up to six consecutive numbers out of 1..m_count and emits the one
 * picked. Cell i stands for the number m_first + 1 + i, so scrolling changes m_first and leaves
 * the cells where they are. The selection is stored as the rectangle m_sel, which selectCell sets
 * and selectedCell turns back into an index. keyAction walks a ring made of the selected number
 * and the three buttons. setCount has to run before open, which derives the starting cell from the
 * count.
 */
#include "toolkit/tcalendarpop.h"

#include "app/gobj.h"
#include "toolkit/tbutton.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// The parent is ignored: the strip is a window of its own, so it is neither clipped nor deleted by
// the widget passed in.
TCalendarPop::TCalendarPop(QWidget*, const QSize& size) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setWindowModality(Qt::ApplicationModal);
    resize(size);
    const QSize b = TRes::size(21);
    const int W = size.width();
    const int y = std::max(0, (size.height() - b.height()) / 2);
    for (int i = 0; i < 2; ++i) m_icons[i].reset(g_obj.res ? TRes::makeIcon(g_obj.res->pixmap(21 + i), 4, 0) : nullptr);
    m_btnPrev = new TButton(this, m_icons[0].get(), QString(), 0, Qt::black, 4);
    m_btnNext = new TButton(this, m_icons[1].get(), QString(), 1, Qt::black, 4);
    m_btnClose = new TButton(this, nullptr, QStringLiteral("X"), 2, QColor(255, 255, 255), -1);
    m_btnPrev->setGeometry(1, y, b.width(), b.height());
    m_btnNext->setGeometry(W - 2 * b.width() - 1, y, b.width(), b.height());
    m_btnClose->setGeometry(W - b.width() - 1, y, b.width(), b.height());
    m_itemsX = b.width();
    // Three button widths are set aside, one left of the numbers and two right of them. With W =
    // 360 and buttons 30 wide, each cell gets (360 - 90) / 6 = 45 pixels, starting at x = 30.
    m_itemWidth = std::max(1, (W - 3 * b.width()) / 6);
    for (TButton* btn : {m_btnPrev, m_btnNext, m_btnClose})
        connect(btn, &TButton::sg_clicked, this, &TCalendarPop::sl_btnclicked);
}

TCalendarPop::~TCalendarPop() = default;

void TCalendarPop::setCount(int count)
{
    m_count = count;
    // With 9 entries m_first becomes 3 and the cells show 4..9; with 4 entries it stays 0 and two
    // cells are empty.
    m_first = count > Visible ? count - Visible : 0;
}

void TCalendarPop::open()
{
    m_sel = QRect();
    // The cell of the last number: 9 - 3 - 1 = 5 for nine entries. A count of 0 gives -1, which
    // selectCell refuses, so nothing is selected.
    selectCell(m_count - m_first - 1);
    show();
    setFocus(Qt::OtherFocusReason);
}

int TCalendarPop::selectedCell() const
{
    if (!m_sel.isValid()) return -1;
    // Inverts the x computed in selectCell; the 2 is the same inset in both places and has to
    // change in both.
    return (m_sel.left() - m_itemsX - 2) / m_itemWidth;
}

void TCalendarPop::selectCell(int i)
{
    if (i < 0 || i >= m_visible) return;
    const int x = m_itemsX + 2 + i * m_itemWidth;
    const QRect box(QPoint(x, 2), QPoint(x + m_itemWidth - 5, height() - 3));
    if (box == m_sel) return;
    // Covers the old and the new box, one pixel wider on each side because paintEvent draws the
    // frame with a pen 2 wide.
    const QRect dirty = (m_sel.isValid() ? m_sel.united(box) : box).adjusted(-1, -1, 1, 1);
    m_sel = box;
    repaint(dirty);
    // Runs whatever events are pending, so other handlers may execute before selectCell returns.
    QCoreApplication::processEvents();
}

void TCalendarPop::clearSelection()
{
    if (!m_sel.isValid()) return;
    const QRect old = m_sel;
    m_sel = QRect();
    update(old.adjusted(-1, -1, 1, 1));
}

void TCalendarPop::choose(int i)
{
    // Receivers connected directly run while the strip is still visible; it hides after they
    // return.
    emit sg_clicked(m_first + 1 + i);
    hide();
}

int TCalendarPop::keyAction(int key)
{
    TButton* buttons[3] = {m_btnPrev, m_btnNext, m_btnClose};
    int focused = -1;
    for (int i = 0; i < 3 && focused < 0; ++i)
        if (buttons[i]->hasFocus()) focused = i;
    // With neither a focused button nor a selection the key is left to the caller. Past this point
    // every key counts as used, and m_sel is valid whenever focused is -1.
    if (focused < 0 && !m_sel.isValid()) return 0;
    if (key < Qt::Key_Escape || key > Qt::Key_Right) return 1;
    const int sel = selectedCell();
    switch (key) {
    case Qt::Key_Escape:
        hide();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused < 0) {
            choose(sel);
        } else {
            TDefWnd::postSpace(buttons[focused], true);
            TDefWnd::postSpace(buttons[focused], false);
        }
        break;
    // Left runs backwards round the ring previous button, numbers, next button, close button;
    // Right runs forwards. A number loses its selection when the focus moves on to a button.
    case Qt::Key_Left:
        if (focused < 0) {
            if (sel > 0) {
                selectCell(sel - 1);
            } else {
                m_btnPrev->setFocus(Qt::OtherFocusReason);
                clearSelection();
            }
        } else if (focused == 0) {
            m_btnClose->setFocus(Qt::OtherFocusReason);
        } else if (focused == 2) {
            m_btnNext->setFocus(Qt::OtherFocusReason);
        } else {
            setFocus(Qt::OtherFocusReason);
            // Steps back over empty cells: with 4 entries it goes from cell 5 down to cell 3.
            int last = m_visible - 1;
            while (last > 0 && !shows(last)) --last;
            selectCell(last);
        }
        break;
    case Qt::Key_Right:
        if (focused < 0) {
            if (shows(sel + 1)) {
                selectCell(sel + 1);
            } else {
                m_btnNext->setFocus(Qt::OtherFocusReason);
                clearSelection();
            }
        } else if (focused == 0) {
            setFocus(Qt::OtherFocusReason);
            selectCell(0);
        } else if (focused == 1) {
            m_btnClose->setFocus(Qt::OtherFocusReason);
        } else {
            m_btnPrev->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
    return 1;
}

void TCalendarPop::sl_btnclicked(int id, int)
{
    const int first = m_first;
    if (id == 0) {
        m_first = std::max(0, m_first - 1);
    } else if (id == 1) {
        // Moves one number at a time and stops when the last one is in the sixth cell: with 9
        // entries m_first ends at 3. The selection box stays on its cell, so the number it marks
        // changes.
        if (m_first < m_count - Visible) ++m_first;
    } else if (id == 2) {
        hide();
        return;
    }
    if (m_first != first) repaint();
}

int TCalendarPop::cellAt(int x) const
{
    // Division rounds towards zero, so without this test a point just left of the numbers would
    // count as cell 0.
    if (x < m_itemsX) return -1;
    const int i = (x - m_itemsX) / m_itemWidth;
    return shows(i) ? i : -1;
}

void TCalendarPop::mousePressEvent(QMouseEvent*)
{
    setFocus(Qt::OtherFocusReason);
}

void TCalendarPop::mouseReleaseEvent(QMouseEvent* e)
{
    const int i = cellAt(e->x());
    if (i >= 0) selectCell(i);
}

void TCalendarPop::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int i = cellAt(e->x());
    if (i >= 0) choose(i);
}

void TCalendarPop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), TRes::themeColor(35, Qt::gray));
    p.setPen(TRes::themeColor(33, Qt::gray));
    for (int i = 0; i < m_visible; ++i)
        if (shows(i))
            p.drawText(QRect(m_itemsX + i * m_itemWidth, 0, m_itemWidth, height()), Qt::AlignCenter,
                       QString::number(m_first + i + 1));
    if (hasFocus()) {
        p.setPen(QPen(TRes::themeColor(37, Qt::gray), 2));
        p.setBrush(Qt::NoBrush);
        // Without a selection the frame goes round the whole strip, to show that the strip itself
        // has the focus.
        p.drawRect(m_sel.isValid() ? m_sel : QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    }
}
