/*
 * Keeps one grid position (m_focusCol, m_focusRow) in step with the Qt focus and the drawn frame,
 * and turns board keys and clicks into sg_keynotify signals that the subclass answers by typing.
 * Arrows and jog go through moveFocus and vkeyMoveFocus to applyFocus; a click sets the position
 * itself. m_curRow and m_curCol remember the pressed key between press and release. createControls
 * has to run before connectTo, which skips buttons that do not exist yet. OK, Cancel, Escape and a
 * typed Return all end in sl_btnclicked.
 */
#include "toolkit/tvkeypad.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

// Applies the step first and then repairs whatever left the grid, rows before columns, because
// cols[row] may only be read with a row of 0 to 5. With cols {1,3,3,3,3,2}, a wrapping step right
// from column 2 of row 1 gives column 3, which becomes column 0 of row 2; without wrap it returns
// to column 0 of row 1.
void vkeyMoveFocus(int& col, int& row, int dx, int dy, int wrap, const int* cols, bool okOnDown)
{
    if (col < 0 || row < 0) return;
    const int oldRow = row;
    col += dx;
    row += dy;
    if (row < 0) {
        row = 5;
        col = 0;
        return;
    }
    if (row > 5) {
        row = 0;
        col = 0;
        return;
    }
    if (okOnDown && dy != 0 && row == 5) col = 0;
    if (col < 0) {
        // Wrapping left enters the row above at its last column, and from row 0 it enters row 5.
        // Without wrap the row stays and only the column goes round.
        if (wrap && --row < 0) row = 5;
        col = cols[row] - 1;
    } else if (col >= cols[row]) {
        if (wrap) {
            if (++row > 5) row = 0;
            // A vertical move into a shorter key row stops at that row's last column instead of
            // jumping to the first: column 9 moving into a row of 8 gives column 7.
            col = 0;
        } else if (row <= 4 && row != oldRow) {
            col = cols[row] - 1;
        } else {
            col = 0;
        }
    }
}

bool vkeySetCaption(VKeyEntry& key, const QString& text, QTextCodec* codec, int size)
{
    // Cleared before any check, so a refused text leaves an empty key, which mousePressEvent
    // skips.
    std::memset(key.caption, 0, sizeof key.caption);
    QByteArray bytes;
    bool whole = true;
    if (codec) {
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        bytes = codec->fromUnicode(text.constData(), text.size(), &state);
        whole = state.invalidChars == 0;
    } else {
        // toLatin1 replaces characters it cannot hold without reporting it, so they are looked for
        // beforehand.
        for (QChar c : text) whole = whole && c.unicode() < 0x100;
        bytes = text.toLatin1();
    }
    // Equal length is refused too, as the terminating NUL needs a byte: 8 bytes of caption hold at
    // most 7 of text. An embedded NUL would end the caption early.
    if (!whole || bytes.size() >= size || bytes.contains('\0')) {
        qWarning("key caption \"%s\" does not fit the key record", qPrintable(text));
        return false;
    }
    std::memcpy(key.caption, bytes.constData(), size_t(bytes.size()));
    return true;
}

// The array reference makes the compiler insist on exactly six column counts. The edit and the
// buttons stay null until createControls, hence the null tests in the other methods.
TVKeyPad::TVKeyPad(QWidget* parent, int id, const QSize& size, int pixmapId, const int (&cols)[FocusRows],
                   bool okOnDown)
    : TDefWnd(parent, id, size), m_okOnDown(okOnDown)
{
    setWindowModality(Qt::ApplicationModal);
    std::copy(std::begin(cols), std::end(cols), m_cols);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(pixmapId);
}

TVKeyPad::~TVKeyPad() = default;

void TVKeyPad::createControls(int editWidth)
{
    m_edit = new TEdit(this, 0, 0);
    m_edit->setEditMode(0);
    m_edit->setGeometry(13, 43, editWidth, 24);
    m_edit->show();

    QPixmap* face = g_obj.res ? g_obj.res->pixmap(19) : nullptr;
    m_icon.reset(face ? TRes::makeIcon(face, 4, 0) : nullptr);
    const QSize b = TRes::size(19);
    const int W = width(), H = height();
    m_btnOk = new TButton(this, m_icon.get(), TString::uiText(23), 0, TRes::themeColor(0), 4);
    m_btnOk->resize(b);
    // The buttons stand 12 pixels either side of the middle. In a window 400 wide with buttons 80
    // wide, OK starts at 108 and Cancel at 212. The window needs its final size by now, since
    // nothing here moves them later.
    m_btnOk->move(W / 2 - 12 - b.width(), H - 12 - b.height());
    m_btnOk->show();
    m_btnCancel = new TButton(this, m_icon.get(), TString::uiText(24), 1, TRes::themeColor(0), 4);
    m_btnCancel->resize(b);
    m_btnCancel->move(W / 2 + 12, H - 12 - b.height());
    m_btnCancel->show();
}

void TVKeyPad::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void TVKeyPad::setText(const QString& text)
{
    if (m_edit) m_edit->setText(text);
}

void TVKeyPad::connectTo()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) connect(b, &TButton::sg_clicked, this, &TVKeyPad::sl_btnclicked, Qt::UniqueConnection);
    // UniqueConnection lets connectTo run twice without a key being typed twice.
    connect(this, &TVKeyPad::sg_keynotify, this, &TVKeyPad::sl_keynotify, Qt::UniqueConnection);
}

void TVKeyPad::disconnectFrom()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) disconnect(b, &TButton::sg_clicked, this, &TVKeyPad::sl_btnclicked);
    disconnect(this, &TVKeyPad::sg_keynotify, this, &TVKeyPad::sl_keynotify);
}

void TVKeyPad::evtShow()
{
    // Each showing starts on OK with no key framed, wherever the focus was left before.
    m_focusRect = QRect();
    m_focusRow = 5;
    m_focusCol = 0;
    if (m_btnOk) m_btnOk->setFocus(Qt::OtherFocusReason);
    m_focus = m_btnOk;
    if (m_edit) m_edit->keepCursorAtEnd();
}

void TVKeyPad::evtHide()
{
    setFocusMode(0);
}

void TVKeyPad::evtLanguage()
{
    if (m_btnOk) m_btnOk->setCaption(TString::uiText(23));
    if (m_btnCancel) m_btnCancel->setCaption(TString::uiText(24));
}

QWidget* TVKeyPad::widgetAtFocus() const
{
    if (m_focusRow == 0) return m_edit;
    if (m_focusRow == 5) return m_focusCol == 0 ? static_cast<QWidget*>(m_btnOk) : m_btnCancel;
    return nullptr;
}

void TVKeyPad::repaintFrame(const QRect& r, int grow)
{
    if (r.isValid()) update(r.adjusted(-grow, -grow, grow, grow));
}

// oldFrame is passed by value on purpose: callers hand in m_focusRect, which is overwritten here
// before the old area is repainted.
void TVKeyPad::applyFocus(QRect oldFrame)
{
    setFocus(Qt::OtherFocusReason);
    if (m_focusRow == 5) {
        QWidget* b = widgetAtFocus();
        if (b) b->setFocus(Qt::OtherFocusReason);
        m_focusRect = QRect();
    } else {
        const bool keys = m_focusRow >= 1 && m_focusRow <= 4;
        setFocusMode(keys ? 1 : 0);
        if (m_edit) {
            m_edit->setFocus(Qt::OtherFocusReason);
            m_edit->update();
        }
        // Focus rows 1 to 4 are key record rows 0 to 3, hence the minus one.
        m_focusRect = keys ? keyAt(m_focusRow - 1, m_focusCol).rect() : QRect();
    }
    repaintFrame(oldFrame, 3);
    repaintFrame(m_focusRect, 3);
}

void TVKeyPad::moveFocus(int dx, int dy, int wrap)
{
    const int oc = m_focusCol, orow = m_focusRow;
    if (oc < 0 || orow < 0) return;
    vkeyMoveFocus(m_focusCol, m_focusRow, dx, dy, wrap, m_cols, m_okOnDown);
    qDebug("%s::moveFocus.. old(%d,%d) new(%d,%d)\n", metaObject()->className(), oc, orow, m_focusCol, m_focusRow);
    applyFocus(m_focusRect);
}

void TVKeyPad::pressFocused(QWidget* w)
{
    postSpace(w, true);
}

void TVKeyPad::evtKeydown(int key)
{
    // With no valid position the key is used up on putting the focus back on OK.
    if (m_focusCol < 0 || m_focusRow < 0) {
        const QRect old = m_focusRect;
        m_focusRow = 5;
        m_focusCol = 0;
        applyFocus(old);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // digitFocus has to name a key row, 1 to 4, because the row minus one indexes the key
        // records directly.
        const QPoint at = digitFocus(key - Qt::Key_0);
        const QRect old = m_focusRect;
        m_focusRow = at.y();
        m_focusCol = at.x();
        applyFocus(old);
        m_curRow = m_focusRow - 1;
        m_curCol = m_focusCol;
        // The code is kept in a local because a slot may call releaseKey during the first signal,
        // which sets m_curRow and m_curCol to -1.
        const int code = keyAt(m_curRow, m_curCol).code;
        emit sg_keynotify(Pressed, code);
        emit sg_keynotify(Released, code);
        return;
    }
    switch (key) {
    case Qt::Key_Enter:
        m_focus = widgetAtFocus();
        if (m_focus) {
            pressFocused(m_focus);
        } else if (m_focusRow >= 1 && m_focusRow <= 4) {
            m_curRow = m_focusRow - 1;
            m_curCol = m_focusCol;
            emit sg_keynotify(Pressed, keyAt(m_curRow, m_curCol).code);
        }
        break;
    // Arrows stay within their row when they run off its end; the jog keys below pass wrap 1 and
    // so walk through every row in turn.
    case Qt::Key_Left:
        moveFocus(-1, 0, 0);
        break;
    case Qt::Key_Right:
        moveFocus(1, 0, 0);
        break;
    case Qt::Key_Up:
        moveFocus(0, -1, 0);
        break;
    case Qt::Key_Down:
        moveFocus(0, 1, 0);
        break;
    case JOG_RIGHT_KEY:
        moveFocus(1, 0, 1);
        break;
    case JOG_LEFT_KEY:
        moveFocus(-1, 0, 1);
        break;
    case Qt::Key_Escape:
        // a typed password is not thrown away by one key: the first Escape goes to OK, the next one cancels
        if (m_edit && m_edit->m_editMode == 1 && !m_edit->text().isEmpty() && m_focusRow != 5 && m_btnOk) {
            const QRect old = m_focusRect;
            m_focusRow = 5;
            m_focusCol = 0;
            applyFocus(old);
            break;
        }
        sl_btnclicked(1, 0);
        break;
    default:
        break;
    }
}

bool TVKeyPad::typedKey(const QKeyEvent& e)
{
    if (!m_edit) return false;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        sl_btnclicked(0, 0);
        return true;
    }
    const QString text = e.text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    // Backspace carries no printable text and is let through by name; arrows, Escape and the like
    // are reported as not handled.
    if (!printable && e.key() != Qt::Key_Backspace) return false;
    if (m_focusRow != 0) {
        m_focusRow = 0;
        m_focusCol = 0;
        applyFocus(m_focusRect);
    }
    if (printable)
        m_edit->insert(text);
    else
        m_edit->backspace();
    return true;
}

void TVKeyPad::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    m_focus = widgetAtFocus();
    if (m_focus) postSpace(m_focus, false);
}

void TVKeyPad::mousePressEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton) return;
    const QRect old = m_focusRect;
    QRect hit;
    // The outer loop stops once hit is set, so at most one key is pressed per click.
    for (int r = 0; r < Rows && hit.isNull(); ++r)
        for (int c = 0; c < keyColumns(); ++c) {
            const VKeyEntry& k = keyAt(r, c);
            if (k.empty() || !k.rect().contains(e->pos())) continue;
            keyClicked(k);
            m_focusRow = r + 1;
            m_focusCol = c;
            m_curRow = r;
            m_curCol = c;
            hit = k.rect();
            update(hit.adjusted(-1, -1, 1, 1));
            setFocusMode(1);
            if (m_edit) m_edit->setFocus(Qt::OtherFocusReason);
            emit sg_keynotify(Pressed, k.code);
            break;
        }
    // A click beside the keys leaves hit null, which removes the frame but keeps the focus
    // position.
    m_focusRect = hit;
    if (m_focusRect != old) {
        repaintFrame(old, 3);
        repaintFrame(m_focusRect, 3);
    }
}

void TVKeyPad::mouseReleaseEvent(QMouseEvent*)
{
    // Nothing is left to release if no key was hit or releaseKey already ran. Otherwise the
    // pressed key is released wherever the pointer now is.
    if (m_curRow < 0) return;
    const VKeyEntry& k = keyAt(m_curRow, m_curCol);
    const QRect area = k.rect();
    emit sg_keynotify(Released, k.code);
    m_curRow = m_curCol = -1;
    repaintFrame(area, 3);
}

void TVKeyPad::releaseKey(int code)
{
    m_curRow = m_curCol = -1;
    if (m_edit) {
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(m_edit, &release);
    }
}

void TVKeyPad::sl_btnclicked(int id, int)
{
    if (id != 0 && id != 1) return;
    // Copied before the line is cleared. Cancel sends the text as well, so receivers have to look
    // at the id.
    const QString text = m_edit ? m_edit->text() : QString();
    // the next caller starts from an empty line: nothing typed for one reaches another
    if (m_edit) m_edit->clear();
    // Hidden before the signal, so a directly connected receiver can show this window again
    // without it being hidden afterwards.
    hideWnd();
    emit sg_reply(id, text);
}

void TVKeyPad::paintFace(QPainter& p, int titleColor)
{
    if (m_background) p.drawPixmap(0, 0, *m_background);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(TRes::themeColor(titleColor));
    p.drawText(QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setFont(font());
}

void TVKeyPad::paintFocusFrame(QPainter& p)
{
    if (!m_focusRect.isValid()) return;
    p.setPen(QPen(TRes::themeColor(37), 2));
    p.setBrush(Qt::NoBrush);
    // The inset keeps the 2-pixel pen inside the key: a 40x30 key gives a 38x28 rectangle whose
    // stroke reaches out to 40x30.
    p.drawRect(m_focusRect.adjusted(1, 1, -1, -1));
}
