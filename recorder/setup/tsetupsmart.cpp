/*
 * Binds a check and five combos to the SMART section and shows the values reported for each disk
 * in labels below them. build() fixes the slot count, and the later loops over disks stop there
 * because no label exists beyond it. Edits go straight into the section, while loadCtrls() brings
 * the section back to the widgets. Disk values take another path: evtShow() starts the delay,
 * sl_showStatus() emits the request, and answer() hands the reply to initSet(). Captions and slot
 * numbers are painted, not widgets.
 */
#include "setup/tsetupsmart.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_alarm.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace
{

constexpr int RowStep = 30, RowH = 26, CaptionX = 20, CaptionW = 230, CtlX = 270, CtlW = 260;
constexpr int HeaderY = 258, GroupY = 284, SlotY = 310, SlotStep = 27, SlotH = 24;
constexpr int ColX = 16, ColW = 212, ColGap = 4, NumW = 34, CountW = 62, HeatW = 110;
// The first slot of each group. It must agree with the limits in groupOf(), because rows and
// printed numbers are counted from it.
constexpr int kGroupFirst[3] = {0, 4, 10};
constexpr int kGroupText[3] = {373, 374, 375};
constexpr int kLists[4] = {IDX_DATA_SMART_DAY, IDX_DATA_SMART_ERRCNT, IDX_DATA_SMART_TIME, IDX_DATA_SMART_HEAT};

int groupOf(int slot)
{
    return slot < 4 ? 0 : slot < 10 ? 1 : 2;
}

SmartProp* smart()
{
    return props::section<IDX_PROP_SMART>(0);
}

// Reads set 1, not the edit copy 0 that smart() uses. The result can be null; callers then fall
// back to no slots, 4 outputs and no relays.
const DeviceRecord* liveDevice()
{
    return props::section<IDX_PROP_DEVICES>(1);
}

} // namespace

TSetupSmart::TSetupSmart(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

// Three of the counted outputs are not numbered alarms, so `outputs` - 3 numbered rows are built
// and two fixed texts follow. The fallback of 4 outputs and 0 relays gives "Alarm 1" and the two
// texts, 3 entries. The clamps keep the numbered rows from going negative and the relays from
// exceeding them.
QStringList TSetupSmart::alarmList(int outputs, int relays)
{
    const QString alarm = TString::uiText(364);
    const int rows = std::clamp(outputs, 3, int(kAlarmRows));
    const int physical = rows - 3;
    relays = std::clamp(relays, 0, physical);
    QStringList list;
    for (int r = 0; r < physical; ++r)
        list << (r < relays ? QStringLiteral("%1 %2(R)").arg(alarm).arg(r + 1)
                            : QStringLiteral("%1 %2").arg(alarm).arg(r + 1));
    list << TString::uiText(62) << TString::uiText(63);
    return list;
}

// Fahrenheit is worked out in whole numbers: 40 gives 9 * 40 / 5 + 32 = 104.
QString TSetupSmart::heatText(int celsius)
{
    const QChar degree(0xB0);
    return QStringLiteral("%1%2C (%3%4F)")
        .arg(celsius)
        .arg(degree)
        .arg(formatFixed(1, (9 * celsius) / 5 + 32))
        .arg(degree);
}

void TSetupSmart::build()
{
    const DeviceRecord* d = liveDevice();
    // The upper limit keeps every slot index inside the fixed arrays, whatever the record says.
    m_slots = d ? std::clamp(int(d->storage), 0, int(Slots)) : 0;

    // Each row and each heading moves y on by 30: the check is at 12, the headings at 42 and 132,
    // the combos at 72, 102, 162, 192 and 222. The last combo ends at 248, just above HeaderY, so
    // another row needs the disk table moved down.
    int y = 12;
    auto caption = [this](int yy, int text, bool heading) {
        if (heading)
            m_captions.push_back({QRect(CaptionX, yy, 400, RowH), text, int(Qt::AlignLeft | Qt::AlignBottom)});
        else
            m_captions.push_back({QRect(CaptionX, yy, CaptionW, RowH), text, int(Qt::AlignRight | Qt::AlignVCenter)});
    };
    m_iconCheck.reset(TRes::makeCheckIcon());
    m_on = netform::makeCheck(this, m_iconCheck.get(), BtnOn, 0);
    m_on->move(CtlX, y + (RowH - m_on->height()) / 2);
    caption(y, 326, false);
    addCtl(m_on, Kind_Button);
    y += RowStep;
    const int rowText[Combos] = {327, 164, 328, 165, 74};
    for (int c = 0; c < Combos; ++c) {
        // the headings "S.M.A.R.T." before the check day, "Temperature" before the check time
        if (c == 0 || c == 2) {
            caption(y, c == 0 ? 85 : 65, true);
            y += RowStep;
        }
        // The combo's id is c, which sl_changeIndex() switches on, but its key-map control number
        // is c + 1 because the check was added first.
        auto* combo = new TCombo(this, c);
        combo->setGeometry(CtlX, y, CtlW, RowH);
        m_combos[size_t(c)] = combo;
        caption(y, rowText[c], false);
        addCtl(combo, Kind_Combo);
        y += RowStep;
    }
    // The first four lists come from the configuration; the fifth depends on the recorder's
    // outputs and is built by alarmList().
    for (int c = 0; c < 4; ++c) m_combos[size_t(c)]->addItems(TConfig::getdata(kLists[c]));
    m_combos[4]->addItems(alarmList(d ? d->alarmouts : 4, d ? d->boardWord3 : 0));

    m_header = QRect(ColX, HeaderY, 3 * ColW + 2 * ColGap, RowH);
    for (int g = 0; g < 3; ++g) m_groupRects[size_t(g)] = QRect(ColX + g * (ColW + ColGap), GroupY, ColW, RowH);
    for (int i = 0; i < m_slots; ++i) {
        const int g = groupOf(i);
        // Slot 7 is in group 1, so x = 16 + 216 = 232 and yy = 310 + 3 * 27 = 391.
        const int x = ColX + g * (ColW + ColGap), yy = SlotY + (i - kGroupFirst[g]) * SlotStep;
        m_numbers[size_t(i)] = QRect(x, yy, NumW, SlotH);
        m_count[size_t(i)] = netform::makeLabel(this, QRect(x + NumW + 2, yy, CountW, SlotH), false);
        m_heat[size_t(i)] = netform::makeLabel(this, QRect(x + NumW + CountW + 6, yy, HeatW, SlotH), false);
    }

    // a vertical chain On, combos 0-4, Apply; Left and Right to the page's menu button
    link(0, To_OwnPage, To_OwnPage, 1, To_Category);
    for (int c = 1; c <= Combos; ++c) link(c, To_OwnPage, To_OwnPage, c < Combos ? c + 1 : To_Apply, c - 1);
    m_fallback = m_on;
}

void TSetupSmart::init(QPixmap* background)
{
    TSetupPage::init(background);
    // Apply and Default (key-map controls 6 and 7) lead up to the alarm list and down to the category
    link(6, To_Default, To_Ok, To_Category, Combos);
    // Combos is 5, and control 5 is the alarm combo because control 0 is the check.
    link(7, To_Ok, To_Apply, To_Category, Combos);
    m_fallback = m_on;
}

void TSetupSmart::evtShow()
{
    TSetupPage::evtShow();
    m_showTimer->start(100);
}

// Without the section the widgets stay as they are.
void TSetupSmart::loadCtrls()
{
    const SmartProp* s = smart();
    if (!s) return;
    const bool on = s->on != 0;
    m_on->setChecked(on);
    const int index[Combos] = {s->day, s->errorcnt, s->time, s->heat, s->alarm};
    for (int c = 0; c < Combos; ++c) {
        TCombo* combo = m_combos[size_t(c)];
        // A stored index outside the list is shown as its nearest entry.
        combo->setCurrentIndex(std::clamp(index[c], 0, combo->count() - 1));
        combo->setEnabled(on);
    }
    if (!on)
        for (int i = 0; i < m_slots; ++i) {
            m_count[size_t(i)]->clear();
            m_heat[size_t(i)]->clear();
        }
}

// Entries are renamed in place, not cleared and added again, so the number of entries and the
// chosen index stay. Both lengths bound the loops because a new list may be shorter than the one
// filled in build().
void TSetupSmart::retranslate()
{
    for (int c = 0; c < 4; ++c) {
        const QStringList texts = TConfig::getdata(kLists[c]);
        TCombo* combo = m_combos[size_t(c)];
        for (int k = 0; k < combo->count() && k < texts.size(); ++k) combo->setItemText(k, texts[k]);
    }
    const DeviceRecord* d = liveDevice();
    const QStringList alarms = alarmList(d ? d->alarmouts : 4, d ? d->boardWord3 : 0);
    for (int k = 0; k < m_combos[4]->count() && k < alarms.size(); ++k) m_combos[4]->setItemText(k, alarms[k]);
}

void TSetupSmart::answer(int type, void* data)
{
    if (type == Act_InfoSmart) initSet(static_cast<const SmartInfo*>(data));
}

// A slot without valid values is skipped, not emptied, so it keeps the text of an earlier reply.
// The first label reads errors/tests: 2 errors in 50 tests give "2/50".
void TSetupSmart::initSet(const SmartInfo* info)
{
    if (!info) return;
    for (int i = 0; i < m_slots; ++i) {
        qDebug("========= setupsmart[%d] : valid:%d ============", i, info->valid[i]);
        if (!info->valid[i]) continue;
        netform::setFittedText(m_count[size_t(i)], QStringLiteral("%1/%2").arg(info->errors[i]).arg(info->tests[i]));
        netform::setFittedText(m_heat[size_t(i)], heatText(info->temperature[i]));
    }
}

void TSetupSmart::sl_btnclicked(int id, int state)
{
    switch (id) {
    case BtnOn:
        // The section is changed first, since loadCtrls() takes the check, the enabling and the
        // emptying of labels from it. Switching on sends no request here; the labels fill with the
        // next reply.
        if (SmartProp* s = smart()) s->on = !s->on;
        loadCtrls();
        break;
    default:
        // Default (the section reset, reloaded), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

// Stores the list index as it is. The ids follow the order of rowText in build(), so reordering
// the rows means changing the cases too.
void TSetupSmart::sl_changeIndex(int id, int index)
{
    SmartProp* s = smart();
    if (!s) return;
    switch (id) {
    case 0:
        s->day = index;
        break;
    case 1:
        s->errorcnt = index;
        break;
    case 2:
        s->time = index;
        break;
    case 3:
        s->heat = index;
        break;
    case 4:
        s->alarm = index;
        break;
    default:
        break;
    }
}

void TSetupSmart::sl_show()
{
    sl_showStatus();
}

// The section is read when the call comes, so checks switched off during the delay send no
// request.
void TSetupSmart::sl_showStatus()
{
    const SmartProp* s = smart();
    if (s && s->on) emit sg_action(Act_InfoSmart, 0, 0);
}

// The base painting is not called, so the background has to be drawn here before the texts.
void TSetupSmart::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    for (const Caption& c : m_captions) p.drawText(c.rect, c.flags, TString::uiText(c.text));
    drawTextFit(&p, m_header, Qt::AlignCenter, TString::uiText(188));
    // a group's caption over its rows only
    for (int g = 0; g < 3; ++g)
        if (kGroupFirst[g] < m_slots)
            drawTextFit(&p, m_groupRects[size_t(g)], Qt::AlignCenter, TString::uiText(kGroupText[g]));
    // Numbers restart in each group: slots 0, 4 and 10 are all printed as 1. The two trailing
    // spaces keep the right-aligned number off the count label.
    for (int i = 0; i < m_slots; ++i)
        p.drawText(m_numbers[size_t(i)], Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1  ").arg(i - kGroupFirst[groupOf(i)] + 1));
}
