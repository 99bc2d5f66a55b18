/*
 * Edits the weekly timetable in the SCHEDULE section and shows what each camera records in the
 * group under the pointer. The five group buttons act as one choice whose id becomes the value the
 * grid paints with. The grid reports back through sl_changeValue: edited cells are copied to the
 * section at once, and a hover refills the status table from the GROUP section. load() goes the
 * other way and fills the switches and the grid from the section.
 */
#include "setup/tsetupschedule.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_record.h"
#include "app/tproperty.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"
#include "toolkit/tscheduler.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

namespace
{

// Legend colours of groups A to D. Index 0 is group A, whose button and cell value are 1.
const QColor kGroupColors[4] = {QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255), QColor(100, 100, 100)};

// Layout: the grid at the metrics' place, the switches above it, the group buttons right of it, the status below.
constexpr int SwitchY = 8, SwitchH = 24, GroupX = 540, GroupY = 64, GroupStep = 30, StatusHeader = 24, StatusLine = 22;

// Names the encoder's resolution entry by size, height first: 720x480 is D1, 704x240 is 2CIF and
// 352x240 is CIF. Testing the width first would call a 704x480 entry 2CIF. An index outside the
// encoder's list gives "-".
QString resolutionName(const EncoderCaps& enc, int idx)
{
    if (idx < 0 || idx >= enc.num_rridx || idx >= 8) return QStringLiteral("-");
    const ResEntry& r = enc.rridx[idx];
    return r.yres > 479 ? QStringLiteral("D1") : r.xres > 703 ? QStringLiteral("2CIF") : QStringLiteral("CIF");
}

// The event is queued and handled after the caller returns. It has to come from the heap, since
// Qt's queue takes ownership and deletes it.
void postKey(QWidget* w, QEvent::Type type, int key)
{
    if (w) QCoreApplication::postEvent(w, new QKeyEvent(type, key, Qt::NoModifier));
}

} // namespace

TSetupSchedule::TSetupSchedule(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupSchedule::build()
{
    const auto* dev = props::section<IDX_PROP_DEVICES>(0);
    // Limited to kRecordCameras because fillStatus uses this count to index the entries of a
    // group.
    m_cameras = dev ? qBound(0, dev->videos, int(kRecordCameras)) : 0;

    if (!m_iconCheck) m_iconCheck.reset(TRes::makeCheckIcon());
    const int box = TRes::size(68).height() + 4;
    auto check = [&](int id) {
        auto* b = new TButton(this, m_iconCheck.get(), QString(), id, TRes::themeColor(0), 5);
        b->resize(box + 4, box);
        return b;
    };
    m_scheduleOn = check(BtnScheduleOn);
    m_holidayOn = check(BtnHolidayOn);
    m_scheduleOn->move(TRes::metric(134) + 170, SwitchY + (SwitchH - box) / 2);
    m_holidayOn->move(TRes::metric(134) + 400, SwitchY + (SwitchH - box) / 2);

    m_grid = new TScheduler(this, 0, QSize(TRes::metric(136), TRes::metric(137)));
    m_grid->init();
    m_grid->move(TRes::metric(134), TRes::metric(135));
    // Group A is the starting choice. This value and the checked button below have to agree, as
    // neither sets the other here.
    m_grid->m_value = 1;

    // The position is also the button's id and the cell value it paints: 0 for none, 1 to 4 for
    // groups A to D.
    for (int i = 0; i < 5; ++i) {
        m_group[i] = check(i);
        m_group[i]->move(GroupX, GroupY + i * GroupStep);
    }
    m_group[1]->setChecked(true);

    const int sched = addCtl(m_scheduleOn, Kind_Button);
    const int hol = addCtl(m_holidayOn, Kind_Button);
    const int grid = addCtl(m_grid, Kind_Other);
    int groups[5];
    for (int i = 0; i < 5; ++i) groups[i] = addCtl(m_group[i], Kind_Button);
    link(sched, hol, To_OwnPage, grid, To_Category);
    link(hol, To_OwnPage, sched, grid, To_Category);
    link(grid, groups[0], To_OwnPage, To_Apply, hol);
    for (int i = 0; i < 5; ++i)
        link(groups[i], To_OwnPage, grid, i < 4 ? groups[i + 1] : To_Apply, i ? groups[i - 1] : hol);
    m_pageButtonLeft = hol;
    m_fallback = m_grid;
}

void TSetupSchedule::connectTo()
{
    TSetupPage::connectTo();
    // One signal carries both cell edits and hover; its first argument tells them apart.
    connectOwn(m_grid, &TScheduler::sg_changeValue, this, &TSetupSchedule::sl_changeValue);
}

void TSetupSchedule::adjustKeymap()
{
    // Apply goes up to the last group button, Default to the grid
    for (KeymapEntry& e : m_keymap) {
        if (e.widget == m_btnApply) e.up = m_group[4];
        if (e.widget == m_btnDefault) e.up = m_grid;
    }
}

void TSetupSchedule::load()
{
    const auto* s = props::section<IDX_PROP_SCHEDULE>(0);
    if (!s) return;
    m_status.clear();
    m_scheduleOn->setChecked(s->on != 0);
    m_holidayOn->setChecked(s->holiydayOn != 0);
    // Until the pointer reports a group, every camera shows the "None" text. One line per camera
    // keeps the list in step with the cells evtPaint draws.
    for (int i = 0; i < m_cameras; ++i) m_status << TString::uiText(43);
    m_grid->setData(reinterpret_cast<const char*>(s->cells));
    update();
}

void TSetupSchedule::sl_btnclicked(int id, int state)
{
    auto* s = props::section<IDX_PROP_SCHEDULE>(0);
    if (id >= BtnNone && id <= BtnGroupD) {
        // Sets all five, including the one clicked, so exactly one stays checked even when the
        // current choice is clicked again.
        for (int i = 0; i < 5; ++i) m_group[i]->setChecked(i == id);
        m_grid->m_value = id;
        return;
    }
    if (id == BtnScheduleOn && s) {
        // Reads the state from the button, so it relies on the button having toggled before its
        // signal arrives.
        s->on = m_scheduleOn->isChecked() ? 1 : 0;
        return;
    }
    if (id == BtnHolidayOn && s) {
        s->holiydayOn = m_holidayOn->isChecked() ? 1 : 0;
        return;
    }
    // Default (the section reset, then load()), Apply and Menu
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupSchedule::sl_changeValue(int kind, int value, char** cells)
{
    if (kind == TScheduler::Change_Cells) {
        auto* s = props::section<IDX_PROP_SCHEDULE>(0);
        // Takes the whole timetable each time, not just the edited cells. The grid must therefore
        // hand over one contiguous block at least as large as the section's cells.
        if (s && cells && *cells) std::memcpy(s->cells, *cells, sizeof s->cells);
    } else if (kind == TScheduler::Change_Hover) {
        // The hover value counts groups from 0, as fillStatus expects, unlike the cells, where 0
        // is none and group A is 1.
        fillStatus(value);
        update(statusRect());
    }
}

// Only type 2 takes the event settings; type 3 shows "C.E" with the continuous ones. Type 3 with a
// 704x240 entry and a rate of 7.5 gives "C.E/2CIF/7.5". A type outside 1 to 3 gives the "None"
// text, and without a config the rate is 0.
QString TSetupSchedule::statusText(int recType, int contRes, int contFps, int evtRes, int evtFps)
{
    if (recType < 1 || recType > 3) return TString::uiText(43);
    EncoderCaps enc{};
    TDVRAPI::getCaps(nullptr, &enc, nullptr);
    const bool evt = recType == 2;
    const int res = evt ? evtRes : contRes;
    const int fps = evt ? evtFps : contFps;
    const char* kind = recType == 1 ? "C" : recType == 2 ? "E" : "C.E";
    const double rate = g_obj.config ? g_obj.config->fpsFromIndex(fps) : 0.0;
    return QString::fromLatin1(kind) + QLatin1Char('/') + resolutionName(enc, res) + QLatin1Char('/') +
           formatFixed(1, rate);
}

// Adds one line per camera in every case; a group outside 0 to 3 or a missing section fills them
// all with "None".
void TSetupSchedule::fillStatus(int group)
{
    m_status.clear();
    const auto* g = props::section<IDX_PROP_GROUP>(0);
    for (int i = 0; i < m_cameras; ++i) {
        if (group < 0 || group > 3 || !g) {
            m_status << TString::uiText(43);
            continue;
        }
        const RecordEntry& e = g->group[group][i];
        m_status << statusText(e.recType, e.contRes, e.contFps, e.evtRes, e.evtFps);
    }
}

// Grows with the camera count: 16 cameras make 4 rows and a height of 24 + 4 * 22 + 4 = 116. Both
// the hover update and the painting use it, so the repainted area matches the table.
QRect TSetupSchedule::statusRect() const
{
    const int top = TRes::metric(135) + TRes::metric(137) + 10;
    return QRect(TRes::metric(134), top, TRes::metric(136), StatusHeader + statusRows() * StatusLine + 4);
}

void TSetupSchedule::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    const QColor text = TRes::themeColor(5);
    p.setPen(text);
    p.drawText(QRect(m_scheduleOn->x() - 160, SwitchY, 152, SwitchH), Qt::AlignRight | Qt::AlignVCenter,
               TString::uiText(324));
    p.drawText(QRect(m_holidayOn->x() - 160, SwitchY, 152, SwitchH), Qt::AlignRight | Qt::AlignVCenter,
               TString::uiText(325));

    // the legend: "Group", None, then the four colours with their letters
    const int legendX = GroupX + m_group[0]->width() + 6, legendW = width() - legendX - 12;
    p.drawText(QRect(GroupX, GroupY - 28, width() - GroupX - 12, 24), Qt::AlignCenter, TString::uiText(68));
    drawTextFit(&p, QRect(legendX, GroupY, legendW, m_group[0]->height()), Qt::AlignLeft | Qt::AlignVCenter,
                TString::uiText(43));
    static const char* kLetters[4] = {"A", "B", "C", "D"};
    // Colour i belongs to button i + 1, because button 0 is None and has no colour. Of the four
    // colours only blue, with a grey value of 39, falls below 100 and gets a white letter.
    for (int i = 0; i < 4; ++i) {
        const QRect r(legendX, GroupY + (i + 1) * GroupStep, legendW, m_group[i + 1]->height());
        p.fillRect(r, kGroupColors[i]);
        // a dark letter on the light colours, a white one on the dark blue
        p.setPen(qGray(kGroupColors[i].rgb()) < 100 ? QColor(Qt::white) : QColor(10, 10, 10));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(kLetters[i]));
    }

    // the status table of the group under the pointer: camera number, then its status
    const QRect area = statusRect();
    const QRect header(area.x(), area.y(), area.width(), StatusHeader);
    p.fillRect(header, TRes::themeColor(35));
    p.setPen(text);
    p.drawText(header, Qt::AlignCenter, TString::uiText(79));
    const int colW = area.width() / 4, numW = 26;
    // Four cameras to a row: n = 5, camera 6, lands in column 1 of row 1. The second bound covers
    // a paint before load() has filled the list.
    for (int n = 0; n < m_cameras && n < m_status.size(); ++n) {
        const int x = area.x() + (n % 4) * colW, y = header.bottom() + 2 + (n / 4) * StatusLine;
        p.setPen(TRes::themeColor(35));
        p.drawRect(QRect(x, y, colW - 2, StatusLine - 2));
        p.setPen(text);
        p.drawText(QRect(x, y, numW, StatusLine - 2), Qt::AlignCenter, QString::number(n + 1));
        drawTextFit(&p, QRect(x + numW + 2, y, colW - numW - 6, StatusLine - 2), Qt::AlignLeft | Qt::AlignVCenter,
                    m_status[n]);
    }
}

void TSetupSchedule::evtKeydown(int key)
{
    // The grid is asked first, so a key it has locked reaches neither Escape, which would cancel
    // the setup, nor the focus movement.
    if (m_grid->isLock(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    if (key == Qt::Key_Enter) {
        m_focus = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        // the grid takes Enter itself (its key edit mode); other controls a Space
        if (m_focus == m_grid)
            postKey(m_grid, QEvent::KeyPress, Qt::Key_Enter);
        else
            postSpace(m_focus, true);
        return;
    }
    const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), jog ? static_cast<QWidget*>(m_group[0]) : m_grid);
}

void TSetupSchedule::evtKeyup(int key)
{
    keymapKeyup(key);
}
