/*
 * Lets the user step through the eight user records and reports the chosen index. init() creates
 * the buttons and fills the key table that evtKeydown() works with. The arrow buttons move m_user
 * through step(), which skips records without a name, and evtPaint() looks that name up again
 * through userId(). OK hides the window and emits sg_request(2, m_user); Cancel and Escape hide it
 * without a request.
 */
#include "main/tlogin.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QPainter>

namespace
{

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

} // namespace

TLogin::TLogin(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    // While this window is shown, the application's other windows get no input.
    setWindowModality(Qt::ApplicationModal);
    m_background = g_obj.res ? g_obj.res->laterPixmap(92) : nullptr;
}

TLogin::~TLogin() = default;

QString TLogin::userId(int idx)
{
    const auto* users = dvrprops::section<IDX_PROP_USER>(1);
    if (!users || idx < 0 || idx >= 8) return QString();
    const UserEntry& u = users->users[idx];
    // The length is bounded by the field, so a name that fills it without a closing zero is still
    // read correctly.
    return QString::fromUtf8(u.name, int(qstrnlen(u.name, sizeof u.name)));
}

void TLogin::init(QPixmap*)
{
    const int W = width(), H = height();
    const QSize b = TRes::size(19);
    // Three button widths are centred: OK, an empty one, Cancel. With W 320 and buttons 80 wide,
    // OK stands at 40 and Cancel at 200.
    const int x0 = (W - 3 * b.width()) / 2;
    const int y0 = H - b.height() - b.height() / 2;
    if (QPixmap* face = picture(19)) m_iconBtn.reset(TRes::makeIcon(face, 4, 0));
    m_btnOk = new TButton(this, m_iconBtn.get(), TString::uiText(23), 2, TRes::themeColor(0), 4);
    m_btnOk->resize(b);
    m_btnOk->move(x0, y0);
    m_btnOk->show();
    m_btnCancel = new TButton(this, m_iconBtn.get(), TString::uiText(24), 3, TRes::themeColor(0), 4);
    m_btnCancel->resize(b);
    m_btnCancel->move(x0 + 2 * b.width(), y0);
    m_btnCancel->show();

    // This QRect constructor takes the last pixel inside as its second corner, hence the - 1.
    m_titleRect = QRect(QPoint(0, 0), QPoint(W - 1, TRes::metric(152) - 1));
    m_nameRect = QRect(QPoint(82, 54), QPoint(236, 72));

    const QSize a = TRes::size(21);
    if (QPixmap* p = picture(21)) m_iconPrev.reset(TRes::makeIcon(p, 4, 0));
    if (QPixmap* p = picture(22)) m_iconNext.reset(TRes::makeIcon(p, 4, 0));
    m_btnPrev = new TButton(this, m_iconPrev.get(), QString(), 0, Qt::black, 4);
    m_btnPrev->resize(a);
    m_btnPrev->move(80 - 12, 54);
    m_btnPrev->show();
    m_btnNext = new TButton(this, m_iconNext.get(), QString(), 1, Qt::black, 4);
    m_btnNext->resize(a);
    m_btnNext->move(239, 54);
    m_btnNext->show();

    // Filled after the buttons exist, as the table stores their pointers. Next to its own button,
    // an entry names the other one in the same row twice and then the one in the other row twice,
    // so moves wrap round.
    m_keymap[0] = {14, m_btnPrev, m_btnNext, m_btnNext, m_btnOk, m_btnOk};
    m_keymap[1] = {14, m_btnNext, m_btnPrev, m_btnPrev, m_btnCancel, m_btnCancel};
    m_keymap[2] = {14, m_btnOk, m_btnCancel, m_btnCancel, m_btnPrev, m_btnPrev};
    m_keymap[3] = {14, m_btnCancel, m_btnOk, m_btnOk, m_btnNext, m_btnNext};
    evtLanguage();
}

void TLogin::setUser(int index)
{
    // An index outside 0 to 7 falls back to record 0; whether that record has a name is not
    // checked.
    m_user = index >= 0 && index <= 7 ? index : 0;
}

// Tries the seven other records in the given direction and stops at the first with a name. If
// there is none, m_user stays as it was.
void TLogin::step(int dir)
{
    for (int k = 1; k <= 7; ++k) {
        // The remainder of a negative number is negative in C++, so 8 is added: from 0 one step
        // back gives -1, then 7.
        const int idx = ((m_user + dir * k) % 8 + 8) % 8;
        if (!userId(idx).isEmpty()) {
            m_user = idx;
            return;
        }
    }
}

void TLogin::sl_btnclicked(int id, int)
{
    switch (id) {
    case 0:
    case 1:
        step(id == 0 ? -1 : 1);
        update(m_nameRect);
        break;
    case 2:
        hideWnd();
        // Lets the hiding take effect before the request goes out, since its receiver may open
        // another window or take a while.
        QCoreApplication::processEvents();
        emit sg_request(2, m_user);
        break;
    case 3:
        hideWnd();
        break;
    default:
        break;
    }
}

void TLogin::connectTo()
{
    for (TButton* b : {m_btnPrev, m_btnNext, m_btnOk, m_btnCancel})
        if (b) connect(b, &TButton::sg_clicked, this, &TLogin::sl_btnclicked, Qt::UniqueConnection);
}

void TLogin::disconnectFrom()
{
    for (TButton* b : {m_btnPrev, m_btnNext, m_btnOk, m_btnCancel})
        if (b) disconnect(b, &TButton::sg_clicked, this, &TLogin::sl_btnclicked);
}

void TLogin::evtShow()
{
    // Captions are set again at each showing, which picks up a language changed meanwhile. m_user
    // is left alone, so the last choice is offered again.
    evtLanguage();
    m_focus = m_btnOk;
    if (m_btnOk) m_btnOk->setFocus(Qt::OtherFocusReason);
}

void TLogin::evtLanguage()
{
    if (m_btnOk) m_btnOk->setCaption(TString::uiText(23));
    if (m_btnCancel) m_btnCancel->setCaption(TString::uiText(24));
}

void TLogin::evtKeydown(int key)
{
    qDebug("============ TLogin::evtKeydown(%d) ===========\n", key);
    if (key == Qt::Key_Escape) {
        hideWnd();
        return;
    }
    const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
    keymapKeydown(key, m_keymap, 4, jog ? static_cast<QWidget*>(m_btnPrev) : m_btnOk);
}

void TLogin::evtKeyup(int key)
{
    keymapKeyup(key);
}

void TLogin::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(17));
    p.drawText(m_titleRect, Qt::AlignCenter, TString::uiText(19));
    p.setPen(TRes::themeColor(18));
    p.drawText(m_nameRect, Qt::AlignCenter, userId(m_user));
}
