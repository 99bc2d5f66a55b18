/*
 * Shows a modal box with a title, either one wrapped text or a list of lines, and up to two
 * buttons, and reports the answer by signal. init creates the buttons and records the base height,
 * which every later size is worked out from, so it must run while the window still has its ungrown
 * height. setText and setLines replace each other's content and refit the height, and setButtons
 * picks the visible buttons. A click or Escape ends in sl_btnclicked, which hides the box and then
 * emits the answer.
 */
#include "toolkit/tmsgwnd.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <algorithm>

TMsgWnd::TMsgWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(86);
}

TMsgWnd::~TMsgWnd() = default;

// The pixmap passed in is ignored; evtPaint draws the one the constructor fetched.
void TMsgWnd::init(QPixmap*)
{
    const int W = width(), H = height();
    m_baseHeight = H;
    const QSize b = TRes::size(19);
    QPixmap* face = g_obj.res ? g_obj.res->pixmap(19) : nullptr;
    // One icon serves both buttons: m_icon owns it and the buttons get a plain pointer.
    m_icon.reset(face ? TRes::makeIcon(face, 4, 0) : nullptr);
    const QColor text = TRes::themeColor(0);
    m_btnOk = new TButton(this, m_icon.get(), TString::uiText(23), Answer_Ok, text, 4);
    m_btnOk->resize(b);
    // The pair sits around the middle: for W = 300 and buttons 85 wide, OK spans 53 to 138 and
    // CANCEL starts at 162, a gap of 24.
    m_btnOk->move(W / 2 - 12 - 85, H - 37);
    m_btnOk->show();
    m_btnCancel = new TButton(this, m_icon.get(), TString::uiText(24), Answer_Cancel, text, 4);
    m_btnCancel->resize(b);
    m_btnCancel->move(W / 2 + 12, H - 37);
    m_btnCancel->show();
    m_keymap[0] = {14, m_btnOk, m_btnCancel, m_btnCancel, m_btnOk, m_btnOk};
    m_keymap[1] = {14, m_btnCancel, m_btnOk, m_btnOk, m_btnCancel, m_btnCancel};
}

void TMsgWnd::setText(const QString& text)
{
    m_lines.clear();
    m_text = text;
    fitHeight();
    if (isVisible()) repaint();
}

void TMsgWnd::setLines(const QStringList& lines)
{
    m_text.clear();
    m_lines = lines;
    fitHeight();
    if (isVisible()) repaint();
}

namespace
{

// The skin's message box: a title band, the message band and the button band.
constexpr int kTitleBand = 44, kButtonBand = 40;

} // namespace

QRect TMsgWnd::bodyRect() const
{
    return QRect(0, kTitleBand, width(), height() - kTitleBand - kButtonBand);
}

// Only m_lines counts towards the height, so a long m_text wraps inside the box without enlarging
// it. With a base height of 184 the message band is 100; eight lines of 16 need 136, so the box
// becomes 220 high. Because h starts from m_baseHeight and not from the present height, fewer
// lines shrink it again. Before init the base is 0 and nothing is resized.
void TMsgWnd::fitHeight()
{
    if (m_baseHeight <= 0) return;
    const int base = m_baseHeight - kTitleBand - kButtonBand;
    const int need = int(m_lines.size()) * fontMetrics().height() + 8;
    const int h = m_baseHeight + std::max(0, need - base);
    const int delta = h - height();
    if (delta == 0) return;
    resize(width(), h);
    // the buttons keep their place above the bottom edge
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) b->move(b->x(), b->y() + delta);
}

void TMsgWnd::setButtons(int mode)
{
    if (!m_btnOk || !m_btnCancel) return;
    m_btnOk->hide();
    m_btnCancel->hide();
    // Places are taken from the current height; if the text changes later, fitHeight shifts hidden
    // and visible buttons alike.
    const int W = width(), H = height();
    switch (mode) {
    case 1:
        m_btnOk->move((W - m_btnOk->width()) / 2, H - m_btnOk->height() - 8);
        m_btnOk->show();
        break;
    case 2:
        m_btnCancel->move((W - m_btnCancel->width()) / 2, H - m_btnCancel->height() - 8);
        m_btnCancel->show();
        break;
    case 3:
        m_btnOk->move(W / 2 - 12 - 85, H - 8 - 25);
        m_btnCancel->move(W / 2 + 12, H - 8 - 25);
        m_btnOk->show();
        m_btnCancel->show();
        break;
    default:
        break;
    }
}

void TMsgWnd::sl_btnclicked(int id, int)
{
    if (id != Answer_Ok && id != Answer_Cancel) return;
    // Hiding comes first, so a slot that shows the box again from sg_request is not undone on
    // return.
    hideWnd();
    emit sg_request(id);
}

void TMsgWnd::connectTo()
{
    // UniqueConnection keeps a repeated call from delivering each click twice.
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) connect(b, &TButton::sg_clicked, this, &TMsgWnd::sl_btnclicked, Qt::UniqueConnection);
}

void TMsgWnd::disconnectFrom()
{
    for (TButton* b : {m_btnOk, m_btnCancel})
        if (b) disconnect(b, &TButton::sg_clicked, this, &TMsgWnd::sl_btnclicked);
}

void TMsgWnd::evtShow()
{
    m_focus = m_btnOk;
    if (m_btnOk) m_btnOk->setFocus(Qt::OtherFocusReason);
    evtLanguage();
}

void TMsgWnd::evtHide()
{
    m_title.clear();
    m_text.clear();
}

void TMsgWnd::evtLanguage()
{
    if (m_btnOk) m_btnOk->setCaption(TString::uiText(23));
    if (m_btnCancel) m_btnCancel->setCaption(TString::uiText(24));
}

void TMsgWnd::evtKeydown(int key)
{
    qDebug("============ TMsgWnd::evtKeydown(%d) ===========\n", key);
    // Escape answers CANCEL even when setButtons has hidden that button.
    if (key == Qt::Key_Escape) {
        sl_btnclicked(Answer_Cancel, 0);
        return;
    }
    keymapKeydown(key, m_keymap, 2, m_btnOk);
}

void TMsgWnd::evtKeyup(int key)
{
    keymapKeyup(key);
}

void TMsgWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) {
        const int bh = m_background->height(), W0 = m_background->width();
        // For a picture 184 high in a box of 220, extra is 36: the 100 rows of the middle band are
        // drawn over 136, while title and button bands keep their scale.
        const int extra = height() - bh;
        if (extra <= 0) {
            p.drawPixmap(0, 0, *m_background);
        } else {
            // a taller box stretches the message band of the picture
            p.drawPixmap(QRect(0, 0, W0, kTitleBand), *m_background, QRect(0, 0, W0, kTitleBand));
            const QRect band(0, kTitleBand, W0, bh - kTitleBand - kButtonBand);
            p.drawPixmap(QRect(0, kTitleBand, W0, band.height() + extra), *m_background, band);
            p.drawPixmap(QRect(0, height() - kButtonBand, W0, kButtonBand), *m_background,
                         QRect(0, bh - kButtonBand, W0, kButtonBand));
        }
    }
    const int W = width();
    const int titleH = TRes::metric(153);
    QFont title = font();
    title.setBold(true);
    p.setFont(title);
    p.setPen(TRes::themeColor(13));
    p.drawText(QRect(0, 0, W, titleH), Qt::AlignCenter, m_title);
    p.setFont(font());
    p.setPen(TRes::themeColor(14));
    const int n = m_lines.size();
    const QRect body = bodyRect();
    if (n > 0) {
        // the lines share the message band evenly, none of them on the button band's line
        const int band = body.height() / n;
        // Integer division can leave spare rows, and half of them go above the first line: a body
        // of 100 with seven lines gives bands of 14 and one row on top.
        const int top = body.top() + (body.height() - band * n) / 2;
        for (int k = 0; k < n; ++k) p.drawText(QRect(0, top + k * band, W, band), Qt::AlignCenter, m_lines[k]);
    } else {
        p.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}
