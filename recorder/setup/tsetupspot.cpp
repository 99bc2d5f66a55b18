/*
 * Edits the spot section through two table-driven rows and a grid of camera lists. The rows are
 * described by kRows and handled by the base, while the grid is built, loaded and stored here.
 * Each slot list is one entry of the section's orders, and updateEnabled() runs after every load
 * and slot change so that the slots can only be filled from the front.
 */
#include "setup/tsetupspot.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <algorithm>

namespace
{

const SpotProp& spot(const void* s)
{
    return *static_cast<const SpotProp*>(s);
}
SpotProp& spot(void* s)
{
    return *static_cast<SpotProp*>(s);
}

// The order must match enum Row, and the number of rows must equal FirstSlotId, because ids below
// that go to the base as rows.
const FormRow kRows[] = {
    {FormRow::Combo, 366, IDX_DATA_SPOT_MODE, nullptr, IDX_PROP_SPOT, [](const void* s) { return spot(s).mode; },
     [](void* s, int v) { spot(s).mode = v; }, 0},
    {FormRow::Combo, 255, IDX_DATA_SEQ_DWELL, nullptr, IDX_PROP_SPOT, [](const void* s) { return spot(s).dwell; },
     [](void* s, int v) { spot(s).dwell = v; }, 0},
};

// The grid of slot lists: four columns 64 pixels apart, five rows.
constexpr int GridCols = 4, SlotW = 48, SlotStepX = 64, SlotH = 28, SlotStepY = 40, GridX = 270;

} // namespace

TSetupSpot::TSetupSpot(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TCombo* TSetupSpot::combo(int row) const
{
    return qobject_cast<TCombo*>(m_rowCtls[size_t(row)]);
}

void TSetupSpot::build()
{
    for (const FormRow& r : kRows) addRow(r);
    const int top = m_nextRowY;
    m_switchRect = QRect(20, top, 230, SlotH);
    const QStringList cams = TConfig::getdata(IDX_DATA_SPOT_CH);
    // Taken after the rows and before the slots are added, so that control numbers can be worked
    // out from slot numbers.
    m_firstSlotCtl = int(m_ctls.size());
    for (int i = 0; i < Slots; ++i) {
        auto* c = new TCombo(this, FirstSlotId + i);
        c->addItems(cams);
        // Slot 6 falls in column 2 of row 1: x = 270 + 2 * 64 = 398, y = top + 40.
        c->setGeometry(GridX + (i % GridCols) * SlotStepX, top + (i / GridCols) * SlotStepY, SlotW, SlotH);
        m_slots[i] = c;
        addCtl(c, Kind_Combo);
    }
    // the slot grid: along the rows, down the columns, then Apply
    for (int i = 0; i < Slots; ++i) {
        // Slot 6 leads right to 7, left to 5, down to 10 and up to 2. The last slot wraps right to
        // the first, the bottom row leads to Apply and the top row to the dwell combo.
        const int ctl = m_firstSlotCtl + i;
        link(ctl, i + 1 < Slots ? ctl + 1 : m_firstSlotCtl, i == 0 ? To_OwnPage : ctl - 1,
             i + GridCols < Slots ? ctl + GridCols : To_Apply, i >= GridCols ? ctl - GridCols : RowDwell);
    }
    m_fallback = m_rowCtls[RowMode];
}

void TSetupSpot::adjustKeymap()
{
    QWidget* last = m_slots[Slots - 1];
    for (KeymapEntry& e : m_keymap) {
        if (e.widget == m_rowCtls[RowDwell]) e.down = m_slots[0];
        if (e.widget == m_btnApply || e.widget == m_btnDefault) e.up = last;
    }
    // the jog keys without a control end on Default
    m_jogFallback = m_btnDefault;
}

void TSetupSpot::load()
{
    TSetupPage::load();
    const auto* s = props::section<IDX_PROP_SPOT>(0);
    const int n = videoCount();
    for (int i = 0; i < Slots; ++i) {
        m_slots[i]->setVisible(i < n);
        if (i >= n || !s) continue;
        // An order of -1 means empty and shows as entry 0, so camera order 3 shows as entry 4.
        m_slots[i]->setCurrentIndex(std::clamp(s->orders[i] + 1, 0, m_slots[i]->count() - 1));
    }
    updateEnabled();
}

// The flag is raised after the slot is enabled, which leaves the first empty one usable. Orders 0,
// 2, -1, 5 enable the first three slots and disable the fourth, whose 5 stays stored and counts
// again once the gap is filled.
void TSetupSpot::updateEnabled()
{
    const auto* s = props::section<IDX_PROP_SPOT>(0);
    const int n = videoCount();
    bool ended = false;
    for (int i = 0; i < n && s; ++i) {
        m_slots[i]->setEnabled(!ended);
        if (s->orders[i] < 0) ended = true;
    }
}

void TSetupSpot::sl_changeIndex(int id, int index)
{
    if (id < FirstSlotId) {
        TSetupPage::sl_changeIndex(id, index);
        return;
    }
    const int i = id - FirstSlotId;
    auto* s = props::section<IDX_PROP_SPOT>(0);
    if (!s || i >= Slots) return;
    // The reverse of load(): entry 0 is stored as -1.
    if (i < videoCount()) s->orders[i] = index - 1;
    updateEnabled();
}

void TSetupSpot::retranslate()
{
    const QStringList cams = TConfig::getdata(IDX_DATA_SPOT_CH);
    const int n = videoCount();
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < m_slots[i]->count() && k < cams.size(); ++k) m_slots[i]->setItemText(k, cams[k]);
}

void TSetupSpot::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    p.setPen(TRes::themeColor(5));
    p.drawText(m_switchRect, Qt::AlignRight | Qt::AlignVCenter, TString::uiText(367));
}
