/*
 * Builds the information bar and turns its clicks and keys into sg_request() with a button id.
 * init() must run first: it creates the buttons that the state setters use without a check. m_mode
 * chooses between live (0) and playback, and arrange() shows the buttons that belong to it. The
 * update methods store their result in m_text and ask for a repaint of the matching m_rect field;
 * evtPaint() draws from those stored texts. Date, panic and remote-id texts share one place on the
 * bar, governed by m_panic and m_en.
 */
#include "main/tinfo.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QDate>
#include <QPainter>
#include <QTime>

#include <cmath>

namespace
{

// One row of kButtons, whose index is the button id. For ids above Info_Audio x is unused, as
// createCtrl() counts their position up itself.
struct InfoButton {
    int on, off; // image ids; off 0: a single image
    int kind;
    int x;
};

// Buttons 0-8 at y 6; the playback buttons 9-16 follow each other from x 420.
const InfoButton kButtons[Info_Count] = {
    {25, 0, 4, 80},   {26, 0, 4, 216},    {35, 0, 1, 362},  {36, 37, 1, 388}, {27, 28, 4, 425}, {29, 30, 4, 524},
    {31, 32, 4, 546}, {153, 154, 4, 566}, {33, 34, 1, 594}, {38, 0, 4, 0},    {39, 0, 4, 0},    {40, 0, 4, 0},
    {41, 0, 4, 0},    {42, 0, 4, 0},      {43, 0, 4, 0},    {44, 0, 4, 0},    {45, 0, 4, 0},
};

// hdddisp as the setup pages edit it
int hddDisplay()
{
    // Read from copy 0, unlike the schedule and device settings below, which come from copy 1. A
    // missing section counts as 0, so the storage text then shows fullness and not a date.
    const auto* osd = dvrprops::section<IDX_PROP_OSD>(0);
    return osd ? osd->hdddisp : 0;
}

} // namespace

TInfo::TInfo(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size) {}

TInfo::~TInfo() = default;

void TInfo::init(QPixmap*)
{
    m_mode = 0;
    if (g_obj.res) m_background = g_obj.res->pixmap(23);
    createCtrl();
    arrange();
}

// Makes the buttons in id order, then derives the text fields from the finished button geometry,
// so the fields have to come after the loop.
void TInfo::createCtrl()
{
    const QSize small = TRes::size(25), play = TRes::size(38);
    int px = 420;
    for (int id = 0; id < Info_Count; ++id) {
        const InfoButton& b = kButtons[id];
        if (g_obj.res) {
            if (b.off) {
                m_icons[id].reset(TRes::makeIcon(g_obj.res->pixmap(b.on), 4, 1));
                TRes::addIcon(m_icons[id].get(), g_obj.res->pixmap(b.off), 4, 0);
            } else {
                m_icons[id].reset(TRes::makeIcon(g_obj.res->pixmap(b.on), 4, 0));
            }
        }
        auto* btn = new TButton(this, m_icons[id].get(), QString(), id, QColor(Qt::black), b.kind);
        if (id <= Info_Audio) {
            btn->resize(small);
            btn->move(b.x, 6);
        } else {
            btn->resize(play);
            btn->move(px, TRes::metric(225));
            // Playback buttons stand edge to edge: the first at 420, the next at 420 plus one
            // button width.
            px += play.width();
        }
        m_btn[id] = btn;
    }
    const QRect b0 = m_btn[Info_Date]->geometry();
    const int top = b0.top(), h = b0.height();
    // QRect::right() is the last pixel inside, hence the + 1 before the gap of 4. A button at 80
    // that is 20 wide has right() 99, and its text starts at 104.
    m_rect[FDate] = QRect(b0.right() + 1 + 4, top, 200, h);
    m_rect[FTime] = QRect(m_btn[Info_Time]->geometry().right() + 1 + 4, top, 200, h);
    m_rect[FStrg] = QRect(m_btn[Info_Hdd]->geometry().right() + 1 + 4, top, 100, h);
    m_rect[FAudio] = QRect(m_btn[Info_Audio]->geometry().right() + 1 + 2, top, 50, h);
    m_rect[FRate] = QRect(TRes::metric(221), TRes::metric(222), TRes::metric(223), TRes::metric(224));
    // Begins at the date button's own left edge, so this text covers the button's place; that is
    // why the button is hidden while a panic or id text is shown.
    m_rect[FId] = QRect(b0.left(), top, 132, h);

    for (TButton* b : m_btn) b->show();
    m_text[FRate] = TString::uiText(111);
    // Disabled widgets take no mouse or keyboard input, which makes these six plain indicators
    // driven by setState().
    for (int id : {Info_Date, Info_Time, Info_Hdd, Info_Lock, Info_Sched, Info_Net}) m_btn[id]->setEnabled(false);
    m_btn[Info_Lock]->setState(1);
    m_btn[Info_Net]->setState(1);
}

// Sets button visibility for m_mode. Split and sequence stay as they are in both modes, and so
// does audio in playback, because that loop ends at Info_Net.
void TInfo::arrange()
{
    if (m_mode == 0) {
        for (int id = Info_FastRew; id <= Info_Stop; ++id) m_btn[id]->hide();
        for (int id = Info_Hdd; id <= Info_Audio; ++id) m_btn[id]->show();
        // This hides the date button but does not bring it back; updatePanic() and updateId() do
        // that once neither text is wanted.
        if (m_panic || m_en) m_btn[Info_Date]->hide();
        const auto* sched = dvrprops::section<IDX_PROP_SCHEDULE>(1);
        m_btn[Info_Sched]->setState(sched && sched->on ? 1 : 2);
        updateClock();
        setFocus(Qt::OtherFocusReason);
        m_text[FRate] = TString::uiText(111);
    } else {
        for (int id = Info_Hdd; id <= Info_Net; ++id) m_btn[id]->hide();
        for (int id = Info_FastRew; id <= Info_Stop; ++id) m_btn[id]->show();
    }
    buildNavRow();
    update();
}

void TInfo::buildNavRow()
{
    // The left-to-right order for the arrow keys. It is the same in both modes, so in live mode
    // the last eight entries are hidden buttons.
    const int ids[10] = {Info_Split, Info_Seq,     Info_FastRew, Info_Rew,     Info_SlowRew,
                         Info_Pause, Info_SlowFwd, Info_Play,    Info_FastFwd, Info_Stop};
    for (int i = 0; i < 10; ++i) m_nav[i] = m_btn[ids[i]];
    m_focus = m_btn[Info_Split];
    m_focus->setFocus(Qt::OtherFocusReason);
}

void TInfo::connectTo()
{
    // UniqueConnection makes a repeated connectTo() harmless; without it a click would emit its
    // request twice.
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TInfo::sl_btnclicked, Qt::UniqueConnection);
}

void TInfo::disconnectFrom()
{
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TInfo::sl_btnclicked);
}

void TInfo::evtShow()
{
    arrange();
    // arrange() has just given the focus to the split button. The bar takes it back here, while
    // m_focus still names that button.
    setFocus(Qt::OtherFocusReason);
}

void TInfo::sl_btnclicked(int id, int)
{
    // The mask has bits 0 to 16 set except bit 7, so Info_Net makes no request. The range check
    // stands first, because shifting by a negative id would be undefined.
    if (id < 0 || id >= Info_Count || !m_btn[id] || !((0x1ff7f >> id) & 1)) return;
    emit sg_request(id);
}

// Playback keys pick an id and share the call at the end, whatever the mode; arrows and Enter
// return on their own.
void TInfo::evtKeydown(int key)
{
    int id = -1;
    switch (key) {
    case Qt::Key_F24:
        id = Info_FastRew;
        break;
    case Qt::Key_F25:
        id = Info_Rew;
        break;
    case Qt::Key_F27:
        id = Info_SlowRew;
        break;
    case Qt::Key_Pause:
        id = Info_Pause;
        break;
    case Qt::Key_F28:
        id = Info_SlowFwd;
        break;
    case Qt::Key_Play:
        id = Info_Play;
        break;
    case Qt::Key_F26:
        id = Info_FastFwd;
        break;
    case Qt::Key_Stop:
        id = Info_Stop;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QWidget* next = keynavi(key, m_nav, 1, 10, true, -1, 0);
        m_focus = next ? next : m_btn[Info_Split];
        m_focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Enter:
        // Enter is handed to the focused button as a press here and as a release in evtKeyup(), so
        // the pair has to reach the same m_focus.
        postSpace(m_focus, true);
        return;
    default:
        return;
    }
    sl_btnclicked(id, 0);
}

void TInfo::evtKeyup(int key)
{
    if (key == Qt::Key_Enter) postSpace(m_focus, false);
}

void TInfo::evtLanguage()
{
    m_text[FRate] = TString::uiText(111);
}

void TInfo::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(1));
    // Panic comes before the remote id, and the id before the date, since all three occupy the
    // same stretch of the bar.
    if (m_panic) {
        p.setPen(QColor(255, 0, 0));
        p.drawText(m_rect[FId], Qt::AlignCenter, m_text[FId]);
        p.setPen(TRes::themeColor(1));
    } else if (m_en) {
        p.drawText(m_rect[FId], Qt::AlignLeft | Qt::AlignVCenter, m_text[FId]);
    } else {
        p.drawText(m_rect[FDate], Qt::AlignLeft | Qt::AlignVCenter, m_text[FDate]);
    }
    p.drawText(m_rect[FTime], Qt::AlignLeft | Qt::AlignVCenter, m_text[FTime]);
    p.drawText(m_rect[FAudio], Qt::AlignLeft | Qt::AlignVCenter, m_text[FAudio]);
    if (m_mode) {
        p.drawText(m_rect[FRate], Qt::AlignCenter, m_text[FRate]);
    } else {
        // With this setting the storage text is a date, and its field is 100 pixels wide against
        // 200 for the date field. Nothing is drawn after it, so the font needs no resetting.
        if (hddDisplay() == 1) {
            QFont f = font();
            f.setPixelSize(11);
            p.setFont(f);
        }
        p.drawText(m_rect[FStrg], Qt::AlignLeft | Qt::AlignVCenter, m_text[FStrg]);
    }
}

// With now set the field is painted before the call returns; otherwise the repaint waits for the
// event loop and may be merged with others.
void TInfo::setText(Field f, const QString& text, bool now)
{
    m_text[f] = text;
    if (now)
        repaint(m_rect[f]);
    else
        update(m_rect[f]);
}

void TInfo::setMode(int mode)
{
    // Stored before arrange(), which reads it. The updateId() call then ends a remote-id display
    // left from the previous mode.
    m_mode = mode;
    arrange();
    updateId(0, -1, -1);
}

void TInfo::setSeqState(bool on)
{
    m_btn[Info_Seq]->setState(on ? 1 : 2);
}

void TInfo::setLockState(bool on)
{
    m_btn[Info_Lock]->setState(on ? 1 : 2);
}

void TInfo::setNetState(bool on)
{
    m_btn[Info_Net]->setState(on ? 1 : 2);
}

// ch counts from 0 and is shown from 1. With 4 audio inputs, channel 3 shows "4", while -1 and 4
// switch the indicator off and empty the text.
void TInfo::updateAudio(int ch)
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    const int audios = dev ? dev->audios : 0;
    const bool on = ch >= 0 && ch < audios;
    m_btn[Info_Audio]->setState(on ? 1 : 2);
    setText(FAudio, on ? QString::number(ch + 1) : QString(), false);
}

// The first match decides: a type other than UI text 100 is returned as it is, then a set hdddisp
// gives the oldest recording's date, then the full flag gives text 196, and the percentage is what
// remains. Without a valid oldest date the result is empty.
QString TInfo::strgText(const QString& type, int fFull, const QDateTime* oldest, double percent, int hdddisp)
{
    if (type != TString::uiText(100)) return type;
    if (hdddisp) {
        const QDate d = oldest ? oldest->date() : QDate();
        return g_obj.config && d.isValid() ? g_obj.config->datetext(d.year(), d.month(), d.day()) : QString();
    }
    if (fFull) return TString::uiText(196);
    return formatFixed(1, percent) + QLatin1Char('%');
}

void TInfo::updateStrg(const char* sztype, int fFull, const QDateTime* oldest, double percent)
{
    qDebug("TInfo::updateStrg.. sztype:%s fFull:%d\n", sztype ? sztype : "", fFull);
    const QString type = QString::fromUtf8(sztype ? sztype : "");
    // The type is compared with a translated text, so the caller has to pass text 100 of the
    // current language in UTF-8.
    m_btn[Info_Hdd]->setState(type == TString::uiText(100) ? 1 : 2);
    setText(FStrg, strgText(type, fFull, oldest, percent, hddDisplay()), false);
}

// Small rates keep decimals and larger ones lose them: 0.25 goes to formatFixed() with 2, 0.5 with
// 1, and 1.9 is cut to "X 1". Truncation works towards zero, so -1.5 gives "X -1".
QString TInfo::rateText(double rate)
{
    if (rate == 0.0) return TString::uiText(111);
    if (rate > -0.5 && rate < 0.5) return QLatin1Char('X') + formatFixed(2, rate);
    if (rate > -1.0 && rate < 1.0) return QLatin1Char('X') + formatFixed(1, rate);
    return QString::asprintf("X %d", int(std::trunc(rate)));
}

void TInfo::updateRate(double rate)
{
    if (m_mode == 0) return;
    const QString text = rateText(rate);
    // Different rates can share a text, such as 2.1 and 2.9 with "X 2"; the immediate repaint is
    // then spared.
    if (text == m_text[FRate]) return;
    printf("TInfo::updateRate.. r:%.2f %.1f %.0f txt:%s\n", rate, rate, rate, text.toUtf8().constData());
    setText(FRate, text, true);
}

void TInfo::updatePanic(int panic)
{
    m_panic = panic;
    qDebug("TInfo::updatePanic.. panic:%d\n", panic);
    if (panic) {
        m_text[FId] = QStringLiteral("PANIC");
        m_btn[Info_Date]->hide();
    } else {
        m_btn[Info_Date]->setVisible(!m_en);
    }
    update(m_rect[FId]);
}

void TInfo::updateId(int en, int id, int sel)
{
    m_en = en;
    qDebug("TInfo::updateId.. en:%d id:%d sel:%d m_panic:%d\n", en, id, sel, m_panic);
    if (en) {
        QString s;
        // Worked values: 7 gives "07", 250 gives "XX" and 1007 gives "X7". A negative id stands
        // for all devices.
        if (sel > 999)
            s = QString::asprintf("X%d", sel % 10);
        else if (sel >= 100)
            s = QStringLiteral("XX");
        else
            s = QString::asprintf("%02d", sel);
        m_text[FId] = id >= 0 ? QString::asprintf("ID:%02d SEL:", id) + s : QStringLiteral("ID:All SEL:") + s;
        m_btn[Info_Date]->hide();
    } else {
        m_btn[Info_Date]->setVisible(!m_panic);
    }
    update(m_rect[FId]);
}

void TInfo::updateClock()
{
    // Live mode only; in playback the same two fields carry the date and time given to
    // updateDateTime().
    if (m_mode != 0 || !g_obj.config) return;
    const QDateTime now = QDateTime::currentDateTime();
    m_text[FDate] = g_obj.config->datetext(now.date().year(), now.date().month(), now.date().day());
    m_text[FTime] = g_obj.config->timetext(now.time().hour(), now.time().minute(), now.time().second());
    if (m_panic || m_en) repaint(m_rect[FId]);
    repaint(m_rect[FDate]);
    repaint(m_rect[FTime]);
}

void TInfo::updateDate(int y, int m, int d)
{
    // Accepts mode 1 exactly, whereas arrange() treats any mode other than 0 as playback.
    if (m_mode != 1 || !g_obj.config) return;
    const QString text = g_obj.config->datetext(y, m, d);
    if (text != m_text[FDate]) setText(FDate, text, true);
    if (m_panic || m_en) repaint(m_rect[FId]);
}

void TInfo::updateDateTime(int y, int m, int d, int h, int mi, int s)
{
    if (m_mode != 1 || !g_obj.config) return;
    const QString date = g_obj.config->datetext(y, m, d);
    const QString time = g_obj.config->timetext(h, mi, s);
    // Date and time are compared separately, so a passing second repaints the time field alone.
    if (date != m_text[FDate]) setText(FDate, date, true);
    if (time != m_text[FTime]) setText(FTime, time, true);
}
