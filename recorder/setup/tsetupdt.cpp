/*
 * Shows the recorder's clock in two editors and turns what the user changes there into an offset
 * in seconds, not an absolute time. setTime keeps the clock as reference and shows it plus the
 * pending offset; the editors' slots measure each edit against that reference, and storeDiff
 * writes the sum into the section. The editors have to be disconnected while setTime fills them,
 * or the clock's own progress would count as an edit. Zone, daylight saving, server and interval
 * go into the section as they are changed, and Apply sends the sum and zeroes its parts.
 */
#include "setup/tsetupdt.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_caps.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "setup/netform.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tdate.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/ttime.h"
#include "toolkit/tvkeyboard.h"

#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace netform;

namespace
{

// One caption for each of the first six rows; Sync, the seventh, carries its text on the button.
constexpr int kCaptions[6] = {161, 162, 113, 26, 314, 315};
constexpr int kServerBytes = 64;

const TimeZoneProp* zones()
{
    return props::section<IDX_PROP_TIMEZONE>(0);
}

// Entries of the zone table in use: its count, bounded by the table.
int zoneCount(const TimeZoneProp* t)
{
    // Callers check an index against this count before reading the table, so a count outside the
    // table's size must not get through. A null table counts as empty.
    return t ? std::clamp(int(t->cnt), 0, int(kTimeZones)) : 0;
}

} // namespace

TSetupDt::TSetupDt(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

DateTimeProp* TSetupDt::section()
{
    return props::section<IDX_PROP_DT>(0);
}

QDateTime TSetupDt::clockNow()
{
    // Takes the local date and time as they read and relabels them UTC. Adding seconds then never
    // meets a daylight-saving jump: 01:30 plus 3600 is 02:30 even on a night when the local zone
    // skips that hour.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(g_api.clockSeconds());
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

void TSetupDt::build()
{
    m_iconCheck.reset(TRes::makeCheckIcon());
    m_zone = new TCombo(this, 0);
    m_zone->setGeometry(controlRect(1, WideW));
    m_dst = makeCheck(this, m_iconCheck.get(), BtnDst, 2);
    m_date = new TDate(this);
    m_date->setGeometry(controlRect(3));
    m_time = new TTime(this);
    m_time->setGeometry(controlRect(4));
    m_server = makeEdit(this, 0, 5, 3);
    m_check = new TCombo(this, 1);
    m_check->setGeometry(controlRect(6));
    m_sync = new TButton(this, nullptr, TString::uiText(163), BtnSync, Qt::white, -1);
    m_sync->setGeometry(controlRect(7, CtlW / 2));
    for (int r = 0; r < 6; ++r) m_captionRects.push_back(captionRect(r + 1));

    // one column, Timezone to Sync; Left and Right go to the page's menu button
    const QWidget* column[7] = {m_zone, m_dst, m_date, m_time, m_server, m_check, m_sync};
    const int kinds[7] = {Kind_Combo, Kind_Button, Kind_Other, Kind_Other, Kind_Edit, Kind_Combo, Kind_Button};
    for (int i = 0; i < 7; ++i) {
        const int c = addCtl(const_cast<QWidget*>(column[i]), kinds[i]);
        link(c, To_OwnPage, To_OwnPage, i < 6 ? c + 1 : To_Apply, i == 0 ? To_Category : c - 1);
    }
    m_fallback = m_zone;
}

void TSetupDt::init(QPixmap* background)
{
    m_edit = -1;
    TSetupPage::init(background);
    // Apply and Default below Sync
    const int apply = int(m_ctls.size()) - 2, def = int(m_ctls.size()) - 1;
    // Apply and Default are the last two controls once the base has been initialised, so this must
    // follow that call. The 6 is Sync, which both go up to.
    link(apply, To_Default, To_Ok, To_Category, 6);
    link(def, To_Ok, To_Apply, To_Category, 6);
    evtLanguage();
}

void TSetupDt::retranslate()
{
    const int idx = m_check->currentIndex();
    {
        // Clearing and refilling moves the current index; unblocked, that could overwrite d->check
        // through sl_changeIndex.
        const QSignalBlocker block(m_check);
        m_check->clear();
        m_check->addItems(TConfig::getdata(IDX_DATA_DT_CHECK));
        m_check->setCurrentIndex(idx);
    }
    m_sync->setCaption(TString::uiText(163));
}

void TSetupDt::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_server, &TEdit::sg_clicked, this, &TSetupDt::sl_edclicked);
    connectOwn(qobject_cast<TVKeyPad*>(g_obj.keyboard), &TVKeyPad::sg_reply, this, &TSetupDt::sl_reply);
}

void TSetupDt::disconnectFrom()
{
    TSetupPage::disconnectFrom();
    // The editors are connected apart from the other controls because setTime switches them off
    // and on by itself.
    connectEditors(false);
}

void TSetupDt::connectEditors(bool on)
{
    if (on) {
        // The unique connection allows this to be called when the editors are already connected,
        // without counting an edit twice.
        connect(m_date, &QDateEdit::dateChanged, this, &TSetupDt::sl_dateChanged, Qt::UniqueConnection);
        connect(m_time, &QTimeEdit::timeChanged, this, &TSetupDt::sl_timeChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_date, &QDateEdit::dateChanged, this, &TSetupDt::sl_dateChanged);
        disconnect(m_time, &QTimeEdit::timeChanged, this, &TSetupDt::sl_timeChanged);
    }
}

void TSetupDt::evtShow()
{
    // A new showing starts with no pending edit; this has to come before setTime, which adds both
    // parts to the clock.
    m_timeDiff = m_dateDiff = 0;
    if (m_zone->count() == 0) m_zone->addItems(TConfig::getdata(IDX_DATA_TIMEZONE));
    TSetupPage::evtShow();
    // the editors count edits from the clock shown now, not from the first tick
    setTime(0, QString());
}

void TSetupDt::enableDst(int index)
{
    const TimeZoneProp* t = zones();
    // The index is checked before the table is read, so -1 or a stale index just disables the
    // button. The stored d->dst is not changed here.
    m_dst->setEnabled(index >= 0 && index < zoneCount(t) && t->zone[index].dst != 0);
}

void TSetupDt::loadCtrls()
{
    DateTimeProp* d = section();
    if (!d) return;
    // A correction left from an earlier edit would otherwise still be pending although the editors
    // show the plain clock.
    d->diff = 0;
    const auto* form = props::section<IDX_PROP_DTFORM>(0);
    // Without the format section both are 0: year first and a 24-hour clock.
    const int date = form ? form->date : 0, time = form ? form->time : 0;
    m_date->setDisplayFormat(date == 1   ? QStringLiteral("MM/dd/yyyy")
                             : date == 2 ? QStringLiteral("dd/MM/yyyy")
                                         : QStringLiteral("yyyy/MM/dd"));
    m_time->setDisplayFormat(time == 1 ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss"));
    {
        const QDateTime now = clockNow();
        // Default loads while the editors are connected; without the blockers these writes would
        // be taken for the user's edits.
        const QSignalBlocker bd(m_date), bt(m_time);
        m_date->setDate(now.date());
        m_time->setTime(now.time());
    }
    if (m_zone->count() == 0) m_zone->addItems(TConfig::getdata(IDX_DATA_TIMEZONE));
    // a name not in the list shows the first zone
    const int index = std::max(0, m_zone->findText(fieldText(d->tz), Qt::MatchExactly | Qt::MatchCaseSensitive));
    {
        const QSignalBlocker block(m_zone);
        // An empty list has no first entry, so nothing is selected.
        m_zone->setCurrentIndex(m_zone->count() > 0 ? index : -1);
    }
    enableDst(index);
    m_dst->setChecked(d->dst != 0);
    m_server->setText(fieldText(d->server));
    const QSignalBlocker block(m_check);
    // A stored value outside the list shows the first entry; the section keeps its value until the
    // user chooses.
    m_check->setCurrentIndex(d->check >= 0 && d->check < m_check->count() ? d->check : 0);
}

void TSetupDt::setTime(int reset, const QString& text)
{
    QDateTime clock;
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toUtf8().left(255);
        int y = 0, mo = 0, da = 0, h = 0, mi = 0, s = 0;
        // All six numbers must be read. A 30 February passes the scan but gives an invalid
        // QDateTime, so it falls back to the clock below as well.
        if (std::sscanf(bytes.constData(), "%04d/%02d/%02d %02d:%02d:%02d", &y, &mo, &da, &h, &mi, &s) == 6)
            clock = QDateTime(QDate(y, mo, da), QTime(h, mi, s), Qt::UTC);
    }
    // no text, or one that is no date and time: the recorder's clock
    if (!clock.isValid()) clock = clockNow();
    // The reference is the unshifted clock. If the shifted time were kept here, the next edit
    // would be measured from a time that already contains the correction.
    m_refTime = clock;
    QDateTime shown = clock;
    if (reset) {
        m_timeDiff = m_dateDiff = 0;
        if (DateTimeProp* d = section()) d->diff = 0;
    } else {
        // With 300 seconds pending, a clock of 10:00:01 shows 10:05:01, so the edit keeps running
        // with the clock.
        shown = clock.addSecs(m_timeDiff + m_dateDiff);
    }
    connectEditors(false);
    m_date->setDate(shown.date());
    m_time->setTime(shown.time());
    // A hidden page leaves the editors disconnected.
    if (isVisible()) connectEditors(true);
}

void TSetupDt::storeDiff()
{
    // The section's field has 32 bits, while the two parts are summed in 64; a far date is limited
    // instead of wrapping round.
    if (DateTimeProp* d = section())
        d->diff = int32_t(std::clamp<qint64>(m_timeDiff + m_dateDiff, INT32_MIN, INT32_MAX));
}

void TSetupDt::sl_timeChanged(const QTime& time)
{
    if (!m_refTime.isValid() || !time.isValid()) return;
    // The difference replaces the old one, it is not added: with the reference at 10:00:01, an
    // editor moved from 10:05:01 to 10:07:01 gives 420. It stays within one day and is negative
    // for an earlier time.
    m_timeDiff = m_refTime.time().secsTo(time);
    storeDiff();
}

void TSetupDt::sl_dateChanged(const QDate& date)
{
    if (!m_refTime.isValid() || !date.isValid()) return;
    // Whole days only, the time of day being counted by m_timeDiff; two days back gives -172800.
    m_dateDiff = m_refTime.date().daysTo(date) * 86400;
    storeDiff();
}

void TSetupDt::sl_btnclicked(int id, int state)
{
    DateTimeProp* d = section();
    switch (id) {
    case BtnDst:
        if (d) d->dst = d->dst ? 0 : 1;
        break;
    case BtnSync:
        emit sg_action(Act_SyncNtp, 0, 0);
        break;
    case BtnDefault:
        g_obj.config->setdefault(IDX_PROP_DT);
        loadCtrls();
        // Zeroed before setTime, which would otherwise show the clock still shifted by the dropped
        // edit.
        m_timeDiff = m_dateDiff = 0;
        setTime(0, QString());
        break;
    case BtnApply: {
        // The sum is taken before the parts are zeroed; from then on setTime shows the clock
        // unshifted.
        const qint64 pending = std::clamp<qint64>(m_timeDiff + m_dateDiff, INT32_MIN, INT32_MAX);
        emit sg_action(m_id, int(pending), 0);
        m_timeDiff = m_dateDiff = 0;
        break;
    }
    default:
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupDt::sl_changeIndex(int id, int index)
{
    DateTimeProp* d = section();
    if (!d) return;
    if (id == 0) {
        const TimeZoneProp* t = zones();
        if (index < 0 || index >= zoneCount(t)) return;
        // The section keeps the zone's name, not its position, and loadCtrls finds the entry again
        // by that text.
        setField(d->tz, fieldText(t->zone[index].local));
        enableDst(index);
    } else if (id == 1 && index >= 0) {
        d->check = index;
    }
}

void TSetupDt::sl_edclicked(int id)
{
    if (id != 0) return;
    // sl_reply accepts text only once this is set, because the keyboard is shared and its reply
    // carries no page.
    m_edit = 0;
    // One byte of the field stays free for the closing NUL.
    openKeyboard(frame(), 270, m_server->text(), kServerBytes - 1, false);
}

void TSetupDt::sl_reply(int idx, QString text)
{
    DateTimeProp* d = section();
    if (idx != 0 || m_edit != 0 || !d) return;
    if (refuseText(text)) return;
    setField(d->server, text);
    // Read back from the section, so the edit shows what was really stored, even if the text was
    // cut to fit.
    m_server->setText(fieldText(d->server));
}

void TSetupDt::evtKeydown(int key)
{
    // An open list or an editor being changed takes the key first; otherwise an arrow would also
    // move the focus.
    if (m_zone->popupKey(key) || m_check->popupKey(key) || m_date->isLock(key) || m_time->isLock(key)) return;
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case Qt::Key_Enter:
        // Remembered so that the release in evtKeyup goes to the control that got the press, even
        // if the focus has moved meanwhile.
        m_enterTarget = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        m_focus = m_enterTarget;
        if (m_enterTarget == m_server) {
            sl_edclicked(0);
            // The server edit has opened the keyboard already and gets no press, so no release
            // must follow.
            m_enterTarget = nullptr;
        } else {
            postSpace(m_enterTarget, true);
        }
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_focus = keymapNext(key, m_keymap.data(), int(m_keymap.size()));
        if (!m_focus) m_focus = m_dst;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_focus = keymapMove(key, m_keymap.data(), int(m_keymap.size()));
        if (!m_focus) m_focus = m_zone;
        break;
    default:
        return;
    }
    if (m_focus == m_date || m_focus == m_time) m_focus->repaint();
    if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
}

void TSetupDt::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    postSpace(m_enterTarget, false);
    m_enterTarget = nullptr;
}

void TSetupDt::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    // The rectangles exist only after build, so a paint before that draws no captions.
    for (int r = 0; r < 6 && r < int(m_captionRects.size()); ++r)
        p.drawText(m_captionRects[r], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kCaptions[r]));
}
