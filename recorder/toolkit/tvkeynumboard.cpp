#include "toolkit/tvkeynumboard.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace
{

QString textOf(int id)
{
    return g_obj.string ? g_obj.string->text(id) : QString::fromUtf8(TString::sourceText(id));
}

QColor theme(int id)
{
    return g_obj.res ? g_obj.res->color(id) : QColor(Qt::white);
}

struct KeyDef {
    const char* caption;
    int code;
};

const KeyDef kKeys[TVKeyNumboard::Rows][TVKeyNumboard::Cols] = {
    {{"1", 0x31}, {"2", 0x32}, {"3", 0x33}},
    {{"4", 0x34}, {"5", 0x35}, {"6", 0x36}},
    {{"7", 0x37}, {"8", 0x38}, {"9", 0x39}},
    {{".", 0x2E}, {"0", 0x30}, {"<-", Qt::Key_Backspace}},
};

} // namespace

TVKeyNumboard::TVKeyNumboard(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    if (g_obj.res) m_pixmap = g_obj.res->pixmap(98);
    m_background = m_pixmap;
}

TVKeyNumboard::~TVKeyNumboard() = default;

void TVKeyNumboard::createKeys()
{
    const int p = mapToGlobal(QPoint(0, 0)).x() & 1;

    m_edit = new TEdit(this, 0, 0);
    m_edit->setEditMode(0);
    m_edit->setGeometry(13, 43, 192, 24);
    m_edit->show();

    QPixmap* face = g_obj.res ? g_obj.res->pixmap(19) : nullptr;
    m_icon.reset(face ? TRes::makeIcon(face, 4, 0) : nullptr);
    const QSize b = TRes::size(19);
    const int W = width(), H = height();
    m_btnOk = new TButton(this, m_icon.get(), textOf(23), 0, theme(0), 4);
    m_btnOk->resize(b);
    m_btnOk->move(W / 2 - 12 - b.width(), H - 37);
    m_btnOk->show();
    m_btnCancel = new TButton(this, m_icon.get(), textOf(24), 1, theme(0), 4);
    m_btnCancel->resize(b);
    m_btnCancel->move(W / 2 + 12, H - 37);
    m_btnCancel->show();

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            VKeyEntry& k = m_keys[r][c];
            k = VKeyEntry();
            k.x = 13 + p + 67 * c + (c % 2);
            k.y = 78 + 31 * r;
            k.w = 58 - 2 * (c % 2);
            k.h = 25;
            k.code = kKeys[r][c].code;
            vkeySetCaption(k, QString::fromLatin1(kKeys[r][c].caption), nullptr, 4);
        }
}

void TVKeyNumboard::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void TVKeyNumboard::setText(const QString& text)
{
    if (m_edit) m_edit->setText(text);
}

bool TVKeyNumboard::validEntry(const QString& text, int ipMode)
{
    bool ok = false;
    if (!ipMode) {
        text.toInt(&ok, 10);
        return ok;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    for (const QString& part : parts) {
        const int v = part.toInt(&ok, 10);
        if (!ok || v > 255) return false;
    }
    return true;
}

void TVKeyNumboard::connectTo()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) connect(b, &TButton::sg_clicked, this, &TVKeyNumboard::sl_btnclicked, Qt::UniqueConnection);
    connect(this, &TVKeyNumboard::sg_keynotify, this, &TVKeyNumboard::sl_keynotify, Qt::UniqueConnection);
}

void TVKeyNumboard::disconnectFrom()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) disconnect(b, &TButton::sg_clicked, this, &TVKeyNumboard::sl_btnclicked);
    disconnect(this, &TVKeyNumboard::sg_keynotify, this, &TVKeyNumboard::sl_keynotify);
}

void TVKeyNumboard::evtShow()
{
    m_focusRect = QRect();
    m_focusRow = 5;
    m_focusCol = 0;
    if (m_btnOk) m_btnOk->setFocus(Qt::OtherFocusReason);
    m_focus = m_btnOk;
    if (m_edit) m_edit->keepCursorAtEnd();
}

void TVKeyNumboard::evtHide()
{
    setFocusMode(0);
}

void TVKeyNumboard::evtLanguage()
{
    if (m_btnOk) m_btnOk->setCaption(textOf(23));
    if (m_btnCancel) m_btnCancel->setCaption(textOf(24));
}

QWidget* TVKeyNumboard::widgetAtFocus() const
{
    if (m_focusRow == 0) return m_edit;
    if (m_focusRow == 5) return m_focusCol == 0 ? static_cast<QWidget*>(m_btnOk) : m_btnCancel;
    return nullptr;
}

void TVKeyNumboard::repaintFrame(const QRect& r, int grow)
{
    if (r.isValid()) update(r.adjusted(-grow, -grow, grow, grow));
}

void TVKeyNumboard::applyFocus(const QRect& oldFrame)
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
        m_focusRect = keys ? m_keys[m_focusRow - 1][m_focusCol].rect() : QRect();
    }
    repaintFrame(oldFrame, 3);
    repaintFrame(m_focusRect, 3);
}

void TVKeyNumboard::moveFocus(int dx, int dy, int wrap)
{
    const int oc = m_focusCol, orow = m_focusRow;
    if (oc < 0 || orow < 0) return;
    vkeyMoveFocus(m_focusCol, m_focusRow, dx, dy, wrap, m_cols, false);
    qDebug("TVKeyNumboard::moveFocus.. old(%d,%d) new(%d,%d)\n", oc, orow, m_focusCol, m_focusRow);
    applyFocus(m_focusRect);
}

void TVKeyNumboard::evtKeydown(int key)
{
    if (m_focusCol < 0 || m_focusRow < 0) {
        const QRect old = m_focusRect;
        m_focusRow = 5;
        m_focusCol = 0;
        applyFocus(old);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int n = key - Qt::Key_0;
        const QRect old = m_focusRect;
        m_focusRow = n == 0 ? 4 : (n - 1) / 3 + 1;
        m_focusCol = n == 0 ? 1 : (n - 1) % 3;
        applyFocus(old);
        m_curRow = m_focusRow - 1;
        m_curCol = m_focusCol;
        const int code = m_keys[m_curRow][m_curCol].code;
        emit sg_keynotify(1, code);
        emit sg_keynotify(0, code);
        return;
    }
    switch (key) {
    case Qt::Key_Enter:
        m_focus = widgetAtFocus();
        if (m_focus) {
            postSpace(m_focus, true);
        } else if (m_focusRow >= 1 && m_focusRow <= 4) {
            m_curRow = m_focusRow - 1;
            m_curCol = m_focusCol;
            emit sg_keynotify(1, m_keys[m_curRow][m_curCol].code);
        }
        break;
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
        sl_btnclicked(1, 0);
        break;
    default:
        break;
    }
}

void TVKeyNumboard::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    m_focus = widgetAtFocus();
    if (m_focus) postSpace(m_focus, false);
}

void TVKeyNumboard::mousePressEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton) return;
    const QRect old = m_focusRect;
    QRect hit;
    for (int r = 0; r < Rows && hit.isNull(); ++r)
        for (int c = 0; c < Cols; ++c) {
            const VKeyEntry& k = m_keys[r][c];
            if (k.empty() || !k.rect().contains(e->pos())) continue;
            m_focusRow = r + 1;
            m_focusCol = c;
            m_curRow = r;
            m_curCol = c;
            hit = k.rect();
            update(hit.adjusted(-1, -1, 1, 1));
            setFocusMode(1);
            if (m_edit) m_edit->setFocus(Qt::OtherFocusReason);
            emit sg_keynotify(1, k.code);
            break;
        }
    m_focusRect = hit;
    if (m_focusRect != old) {
        repaintFrame(old, 3);
        repaintFrame(m_focusRect, 3);
    }
}

void TVKeyNumboard::mouseReleaseEvent(QMouseEvent*)
{
    if (m_curRow < 0) return;
    const VKeyEntry& k = m_keys[m_curRow][m_curCol];
    const QRect area = k.rect();
    emit sg_keynotify(0, k.code);
    m_curRow = m_curCol = -1;
    repaintFrame(area, 3);
}

void TVKeyNumboard::sl_keynotify(int state, int code)
{
    if (state == 0) {
        const bool had = m_curRow >= 0;
        const QRect area = had ? m_keys[m_curRow][m_curCol].rect() : QRect();
        m_curRow = m_curCol = -1;
        if (m_edit) {
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
            QCoreApplication::sendEvent(m_edit, &release);
        }
        repaintFrame(area, 1);
        return;
    }
    if (m_curRow < 0 || !m_edit) return;
    const VKeyEntry& key = m_keys[m_curRow][m_curCol];
    if (std::strcmp(key.caption, "<-") == 0) {
        m_edit->backspace();
    } else if (m_ipMode) {
        m_edit->insert(QString::fromLatin1(key.caption));
        const QStringList parts = m_edit->text().split(QLatin1Char('.'));
        if (parts.size() < 4 && parts.last().size() == 3) m_edit->insert(QStringLiteral("."));
    } else if (std::strcmp(key.caption, ".") != 0) {
        m_edit->insert(QString::fromLatin1(key.caption));
    }
    update(key.rect().adjusted(-1, -1, 1, 1));
}

void TVKeyNumboard::sl_btnclicked(int id, int)
{
    const QString text = m_edit ? m_edit->text() : QString();
    if (id == 0 && !validEntry(text, m_ipMode)) {
        auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd);
        if (!msg) return;
        msg->setButtons(1);
        msg->setTitle(textOf(205));
        msg->setText(textOf(252) + QStringLiteral("!!"));
        msg->centerOn(this);
        msg->show();
        return;
    }
    if (id != 0 && id != 1) return;
    hideWnd();
    emit sg_reply(id, text);
}

void TVKeyNumboard::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_pixmap) p.drawPixmap(0, 0, *m_pixmap);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(theme(21));
    p.drawText(QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setFont(font());
    p.setPen(theme(22));
    const char* pressed = m_curRow >= 0 ? m_keys[m_curRow][m_curCol].caption : nullptr;
    for (const auto& row : m_keys)
        for (const VKeyEntry& k : row) {
            QRect r = k.rect();
            if (pressed && std::strcmp(k.caption, pressed) == 0) r.translate(1, 1);
            p.drawText(r, Qt::AlignCenter, QString::fromLatin1(k.caption));
        }
    if (m_focusRect.isValid()) {
        p.setPen(QPen(theme(37), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_focusRect.adjusted(1, 1, -1, -1));
    }
}
