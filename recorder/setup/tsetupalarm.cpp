/*
 * Shows one of six tabs over the alarm section and writes each change straight back to it. Two
 * tabs use combo boxes and four share one table, whose meaning links() decides from m_tab by
 * picking the array of the output in that row. showTab() is the centre: it sets m_tab, hides what
 * the tab does not use, fills the rest from the section and calls relink(), since the key
 * neighbours differ by tab. Clicks on a tab pass through it and then rebuild the key map. The
 * device counts read in build() bound the loops, so they must be set before the controls are laid
 * out.
 */
#include "setup/tsetupalarm.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/talarmtbl.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace
{

// Text ids indexed by Tab, so the order has to follow that enum.
const int kTabCaption[TSetupAlarm::Tabs] = {358, 135, 73, 376, 98, 136};

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// Rounds up, so that with an odd count the left column gets the extra box: 7 boxes give 4 and 3.
int half(int n)
{
    return (n + 1) / 2;
}

} // namespace

TSetupAlarm::TSetupAlarm(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TSetupAlarm::~TSetupAlarm() = default;

QStringList TSetupAlarm::outputTitles(int outputs, int relays)
{
    const QString alarm = TString::uiText(364);
    QStringList titles;
    // The last three outputs are the buzzer and the two pop-ups, not contacts. With 7 outputs and
    // 2 relays the titles are Alarm 1(R), Alarm 2(R), Alarm 3, Alarm 4 and then those three.
    const int physical = std::max(outputs - 3, 0);
    for (int r = 0; r < physical; ++r)
        titles << (r < relays ? QStringLiteral("%1 %2(R)").arg(alarm).arg(r + 1)
                              : QStringLiteral("%1 %2").arg(alarm).arg(r + 1));
    titles << TString::uiText(62) << TString::uiText(63) << TString::uiText(394);
    return titles;
}

void TSetupAlarm::build()
{
    if (const auto* d = props::section<IDX_PROP_DEVICES>(1)) {
        m_videos = std::clamp(d->videos, 1, 20);
        m_sensors = std::clamp(d->sensors, 1, int(kSensorEntries));
        // At least four outputs leaves one physical output beside the three fixed ones. It also
        // keeps the upper bound for the relays on the next line from falling below zero, so the
        // outputs have to be settled first.
        m_outputs = std::clamp(d->alarmouts, 4, int(kAlarmRows));
        m_relays = std::clamp(d->boardWord3, 0, m_outputs - 3);
        m_texts = std::clamp(d->txtin, 0, 20);
    }
    m_tab = Tab_SensorType;

    m_iconTab.reset(new QIcon);
    TRes::addIcon(m_iconTab.get(), picture(85), 4, 1);
    TRes::addIcon(m_iconTab.get(), picture(84), 4, 0);
    for (int t = 0; t < Tabs; ++t) {
        auto* b = new TButton(this, m_iconTab.get(), QString(), t, TRes::themeColor(8), 1);
        b->setState(t == m_tab ? 1 : 2);
        m_tabs[t] = b;
        // without text inputs the POS tab is hidden and the later tabs close up
        if (t == Tab_Pos && m_texts == 0) b->hide();
    }

    // A box's id is its index here: 0 to 22 are durations and 23 to 42 are sensor types.
    // sl_changeIndex() tells the two kinds apart by that id. They all start hidden, and showTab()
    // shows those in use.
    for (int i = 0; i < DurationBoxes + SensorBoxes; ++i) {
        auto* c = new TCombo(this, i);
        c->resize(130, 24);
        c->hide();
        m_boxes[i] = c;
    }
    // each kind in two columns of its shown boxes
    for (int kind = 0; kind < 2; ++kind) {
        const int first = kind == 0 ? 0 : FirstSensorBox;
        const int n = kind == 0 ? m_outputs : m_sensors;
        // Boxes fill the left column downwards, then the right. With 7 boxes h is 4, so box 5
        // lands in column 5 / 4 = 1 and row 5 % 4 = 1.
        const int h = half(n);
        for (int i = 0; i < n; ++i)
            m_boxes[first + i]->move(TRes::metric(37) + (i / h) * TRes::metric(39),
                                     TRes::metric(38) + (i % h) * TRes::metric(40));
    }

    const QRect content(TRes::metric(29), TRes::metric(30), TRes::metric(31), TRes::metric(32));
    m_table = new TAlarmtbl(this);
    m_table->setGeometry(content.x() + 10, content.y() + 10, content.width() - 12, content.height() - 12);
    // rows as high as 23 rows allow, or as 11 when there are fewer, so that a small table does not sit in a corner
    m_table->setCellSize((content.width() - 12) / (m_videos + TAlarmtbl::HeaderCols),
                         (content.height() - 12) / std::max(m_outputs + 1, 12));
    m_table->setTableSize(m_outputs, m_videos);
    m_table->hide();

    // key-map order: the tabs, the duration boxes, the sensor-type boxes, the table (Apply and Default follow)
    for (TButton* b : m_tabs) addCtl(b, Kind_Button);
    for (TCombo* c : m_boxes) addCtl(c, Kind_Combo);
    addCtl(m_table, Kind_Other);
    m_fallback = m_tabs[0];
    retranslate();
}

void TSetupAlarm::init(QPixmap* background)
{
    TSetupPage::init(background);
    relink();
}

void TSetupAlarm::layTabs()
{
    const QSize face = TRes::size(85);
    const QFontMetrics font(QApplication::font());
    int x = TRes::metric(33), slot = 0;
    for (int t = 0; t < Tabs; ++t) {
        TButton* b = m_tabs[t];
        // isHidden() is asked because isVisible() would be false for every tab while the page
        // itself is not shown yet.
        if (!b || b->isHidden()) continue;
        const QString caption = TString::uiText(kTabCaption[t]);
        // wide enough for the caption to keep the font of its neighbours (a button squeezes a caption that takes
        // 90 % of its width)
        const int w = qMax(face.width(), font.horizontalAdvance(caption) * 10 / 9 + 2);
        // A caption 90 pixels wide asks for 90 * 10 / 9 + 2 = 102 and so takes about 88 % of the
        // button. A tab that fits the picture goes back to the shared icon, and its own is
        // released.
        if (w == face.width()) {
            m_wideTab[t].reset();
            b->setState(b->state(), m_iconTab.get());
        } else if (w != b->width() || !m_wideTab[t]) {
            // Made anew only when the width changes or there is none yet. The comparison uses the
            // button's old width, so it has to come before setGeometry().
            m_wideTab[t].reset(new QIcon);
            for (auto [id, on] : {std::pair{85, 1}, std::pair{84, 0}}) {
                QPixmap faces = fitFaces(picture(id), TRes::frames(id), w);
                TRes::addIcon(m_wideTab[t].get(), faces.isNull() ? nullptr : &faces, TRes::frames(id), on);
            }
            b->setState(b->state(), m_wideTab[t].get());
        }
        b->setGeometry(x, TRes::metric(34) + slot * TRes::metric(36), w, face.height());
        b->setCaption(caption);
        // The usual step between tabs plus whatever this tab is wider than the picture, so the gap
        // to the next one stays the same.
        x += w + TRes::metric(35) - face.width();
        ++slot;
    }
}

void TSetupAlarm::retranslate()
{
    layTabs();
    m_titles = outputTitles(m_outputs, m_relays);
    if (m_table) m_table->m_titles = m_titles;
    const QStringList durations = TConfig::getdata(IDX_DATA_ALARM_DUR);
    const QStringList types = TConfig::getdata(IDX_DATA_SENSOR_TYPE);
    for (int i = 0; i < m_outputs; ++i) {
        m_boxes[i]->clear();
        m_boxes[i]->addItems(durations);
    }
    for (int i = 0; i < m_sensors; ++i) {
        m_boxes[FirstSensorBox + i]->clear();
        m_boxes[FirstSensorBox + i]->addItems(types);
    }
}

void TSetupAlarm::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_table, &TAlarmtbl::sg_request, this, &TSetupAlarm::sl_fromTable);
}

void TSetupAlarm::load()
{
    showTab(m_tab);
}

// Sets first even when it returns 0 for the table tabs, so loops over the shown boxes simply do
// nothing there.
int TSetupAlarm::shownBoxes(int& first) const
{
    first = m_tab == Tab_SensorType ? FirstSensorBox : 0;
    if (m_tab == Tab_SensorType) return m_sensors;
    if (m_tab == Tab_Duration) return m_outputs;
    return 0;
}

// Points into the section itself, so a write through the result is the edit. The result is null
// without a section, for a row outside the table and on the two tabs that have no links, and
// callers have to check for it.
uint8_t* TSetupAlarm::links(int row)
{
    auto* a = props::section<IDX_PROP_ALARM>(0);
    if (!a || row < 0 || row >= kAlarmRows) return nullptr;
    AlarmOutputEntry& o = a->out[row];
    switch (m_tab) {
    case Tab_Sensor:
        return o.sensorOn;
    case Tab_Motion:
        return o.motionOn;
    case Tab_Pos:
        return o.txtinOn;
    case Tab_VideoLoss:
        return o.vlossOn;
    default:
        return nullptr;
    }
}

void TSetupAlarm::showTab(int tab)
{
    m_tab = std::clamp(tab, 0, Tabs - 1);
    const auto* a = props::section<IDX_PROP_ALARM>(0);
    const bool sensorType = m_tab == Tab_SensorType, duration = m_tab == Tab_Duration;
    for (int i = 0; i < DurationBoxes; ++i)
        if (!duration) m_boxes[i]->hide();
    for (int i = 0; i < SensorBoxes; ++i)
        if (!sensorType) m_boxes[FirstSensorBox + i]->hide();
    if (sensorType || duration) {
        m_table->hide();
        int first = 0;
        const int n = shownBoxes(first);
        for (int i = 0; i < n; ++i) {
            TCombo* c = m_boxes[first + i];
            const int v = !a ? 0 : sensorType ? a->sensortype[i] : a->out[i].dur;
            // A stored value outside the list shows the nearest choice: with 5 choices, 9 shows as
            // 4 and -2 as 0.
            c->setCurrentIndex(std::max(0, std::min(v, c->count() - 1)));
            c->show();
        }
    } else {
        // The rows are the outputs on every table tab; only the meaning and number of the columns
        // change.
        const int cols = m_tab == Tab_Sensor ? m_sensors : m_tab == Tab_Pos ? m_texts : m_videos;
        m_table->setTableSize(m_outputs, cols);
        for (int r = 0; r < m_table->rows(); ++r)
            if (const uint8_t* l = links(r))
                for (int c = 0; c < m_table->cols(); ++c) m_table->m_cells[r][c] = l[c] ? 1 : 0;
        m_table->show();
        m_table->update();
    }
    relink();
}

// A control's position in m_ctls is the number that link() works with, and it depends on the order
// of the addCtl() calls.
int TSetupAlarm::ctlOf(QWidget* w) const
{
    for (int i = 0; i < int(m_ctls.size()); ++i)
        if (m_ctls[i].w == w) return i;
    return To_Self;
}

// Runs again after every tab change, because moving down from the tabs and up from Apply and
// Default must reach the controls now shown.
void TSetupAlarm::relink()
{
    const int selected = ctlOf(m_tabs[m_tab]);
    const int table = ctlOf(m_table);
    int first = 0;
    const int n = shownBoxes(first);
    const int h = half(n);
    for (int t = 0; t < Tabs; ++t) {
        const int down = t == Tab_SensorType ? ctlOf(m_boxes[FirstSensorBox])
                         : t == Tab_Duration ? ctlOf(m_boxes[0])
                                             : table;
        link(ctlOf(m_tabs[t]), t + 1 < Tabs ? ctlOf(m_tabs[t + 1]) : To_OwnPage,
             t > 0 ? ctlOf(m_tabs[t - 1]) : To_OwnPage, down, To_Category);
    }
    for (int i = 0; i < n; ++i) {
        const int box = ctlOf(m_boxes[first + i]);
        const int row = i % h;
        // One less is the box above, as the boxes of a kind were added one after another. From the
        // top row of either column the way up leads to the selected tab.
        const int up = row > 0 ? box - 1 : selected;
        // With 7 boxes, box 0 goes right to box 4, while box 3 has no partner 7 and goes to box 6.
        if (i < h) {
            // beside it in the right column; the last row of a shorter right column takes its last box
            const int right = i + h < n                 ? box + h
                              : (row == h - 1 && n > h) ? ctlOf(m_boxes[first + n - 1])
                                                        : To_OwnPage;
            link(box, right, To_OwnPage, row + 1 < h ? box + 1 : To_Apply, up);
        } else {
            link(box, To_OwnPage, box - h, i + 1 < n ? box + 1 : To_Apply, up);
        }
    }
    link(table, To_OwnPage, To_OwnPage, To_Apply, selected);
    // Up from the buttons leads to the bottom box of the left column, or to the table when the tab
    // shows no boxes.
    const int above = n > 0 ? ctlOf(m_boxes[first + h - 1]) : table;
    link(ctlOf(m_btnApply), To_Default, To_Ok, To_Category, above);
    link(ctlOf(m_btnDefault), To_Ok, To_Apply, To_Category, above);
}

void TSetupAlarm::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < Tabs) {
        // The old tab is released before the new one is pressed, so clicking the selected tab
        // again leaves it pressed.
        if (m_tabs[m_tab]) m_tabs[m_tab]->setState(2);
        m_tabs[id]->setState(1);
        showTab(id);
        // Has to come after showTab(), which sets the links the key map is built from.
        buildKeymap();
        update();
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupAlarm::sl_changeIndex(int id, int index)
{
    auto* a = props::section<IDX_PROP_ALARM>(0);
    // A negative index means no choice, as when a list is emptied, and must not reach the section.
    if (!a || index < 0) return;
    if (id >= FirstSensorBox && id < FirstSensorBox + SensorBoxes)
        a->sensortype[id - FirstSensorBox] = uint8_t(index);
    else if (id >= 0 && id < DurationBoxes)
        a->out[id].dur = index;
}

void TSetupAlarm::sl_fromTable(int row, int col, int val)
{
    uint8_t* l = links(row);
    // The column is checked here because links() checks only the row.
    if (!l || col < 0 || col >= 20) return;
    l[col] = val ? 1 : 0;
}

void TSetupAlarm::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(QPen(TRes::themeColor(35), 4));
    p.drawRect(QRect(TRes::metric(29), TRes::metric(30), TRes::metric(31), TRes::metric(32)));
    p.setPen(TRes::themeColor(5));
    int first = 0;
    const int n = shownBoxes(first);
    for (int i = 0; i < n; ++i) {
        const QRect box = m_boxes[first + i]->geometry();
        if (m_tab == Tab_SensorType)
            p.drawText(QRect(box.x() - 40, box.y() + (box.height() - 20) / 2, 31, 20),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        else
            p.drawText(QRect(box.x() - 100, box.y() + (box.height() - 20) / 2, 91, 20),
                       Qt::AlignRight | Qt::AlignVCenter, m_titles.value(i));
    }
}

void TSetupAlarm::evtKeydown(int key)
{
    qDebug("============ TSetupAlarm::evtKeydown(%d) ===========", key);
    // An open list takes the key first, then a locked table; only a key that neither wants moves
    // the focus or closes the page.
    for (TCombo* c : m_boxes)
        if (c->popupKey(key)) return;
    if (m_table->isLock(key)) return;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_tabs[0]);
        // onto tab 0 from above or below is onto the selected tab
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_focus == m_tabs[0] && m_tab != 0) {
            m_focus = m_tabs[m_tab];
            m_focus->setFocus(Qt::OtherFocusReason);
        }
        return;
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        m_focus = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        passEnter(m_table, true);
        return;
    default:
        return;
    }
}

// Completes the Enter press that evtKeydown() passed on.
void TSetupAlarm::evtKeyup(int key)
{
    if (key != Qt::Key_Enter && key != Qt::Key_Return) return;
    passEnter(m_table, false);
}
