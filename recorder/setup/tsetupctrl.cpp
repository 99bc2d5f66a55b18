/*
 * Describes its two settings as table rows, each with a getter and a setter on the section, and
 * leaves drawing, loading and storing to the base class's row handling.
 */
#include "setup/tsetupctrl.h"

#include "app/optionlists.h"
#include "app/props_alarm.h"
#include "app/tproperty.h"
#include "toolkit/tbutton.h"

namespace
{

const ControlProp& ctl(const void* s)
{
    return *static_cast<const ControlProp*>(s);
}
ControlProp& ctl(void* s)
{
    return *static_cast<ControlProp*>(s);
}

// The order must match enum Row, which build() and adjustKeymap() use to index m_rowCtls. The
// buzzer counts as on for any value above 0 and is written back as 1 or 0.
const FormRow kRows[] = {
    {FormRow::Combo, 140, IDX_DATA_DVRID, nullptr, IDX_PROP_CONTROL, [](const void* s) { return ctl(s).dvrid; },
     [](void* s, int v) { ctl(s).dvrid = v; }, 0},
    {FormRow::Check, 410, -1, nullptr, IDX_PROP_CONTROL, [](const void* s) { return ctl(s).keybuzzer > 0 ? 1 : 0; },
     [](void* s, int v) { ctl(s).keybuzzer = v ? 1 : 0; }, 0},
};

} // namespace

TSetupCtrl::TSetupCtrl(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupCtrl::build()
{
    for (const FormRow& r : kRows) addRow(r);
    m_fallback = m_rowCtls[RowId];
    m_jogFallback = m_rowCtls[RowBuzzer];
}

void TSetupCtrl::adjustKeymap()
{
    // Default goes up to the id list
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnDefault) e.up = m_rowCtls[RowId];
}
