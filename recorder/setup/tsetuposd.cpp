/*
 * Describes the on-screen display page as a table and lets the base build it: each entry of kRows
 * names the control, caption, list and section together with a getter and a setter, and build()
 * hands the entries to addRow(). The rows edit three sections: date format, OSD and info. The
 * class itself adds the information-bar mapping, the alpha action after Default and one key link.
 */
#include "setup/tsetuposd.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"

namespace
{

// These casts are unchecked: a row's getter and setter must use the type that belongs to the
// section id in the same row.
const OsdProp& osd(const void* s)
{
    return *static_cast<const OsdProp*>(s);
}
OsdProp& osd(void* s)
{
    return *static_cast<OsdProp*>(s);
}
const DtformProp& dt(const void* s)
{
    return *static_cast<const DtformProp*>(s);
}
DtformProp& dt(void* s)
{
    return *static_cast<DtformProp*>(s);
}
const InfoProp& info(const void* s)
{
    return *static_cast<const InfoProp*>(s);
}
InfoProp& info(void* s)
{
    return *static_cast<InfoProp*>(s);
}

QStringList languages()
{
    return g_obj.string ? g_obj.string->languageList() : QStringList();
}

int languageIndex(const void* s)
{
    // The length is limited to the field, so a name that fills it without a terminating zero is
    // read correctly.
    const QString name = strFromUtf8(QByteArray(osd(s).lang, int(qstrnlen(osd(s).lang, sizeof osd(s).lang))));
    const int pos = g_obj.string ? g_obj.string->indexOfLanguage(name) : -1;
    // an unknown name shows English and stays stored until a language is picked
    return pos < 0 ? 2 : pos;
}

void storeLanguage(void* s, int index)
{
    const QStringList names = languages();
    // An index outside the list leaves the stored name untouched.
    if (index < 0 || index >= names.size()) return;
    strToUtf8(osd(s).lang, names[index], int(sizeof osd(s).lang));
}

// The order matters: m_rowCtls is read with RowOsd and RowInfobar, so moving a row means moving
// its index too.
const FormRow kRows[] = {
    {FormRow::Combo, 275, IDX_DATA_DTFORM_DATE, nullptr, IDX_PROP_DTFORM, [](const void* s) { return int(dt(s).date); },
     [](void* s, int v) { dt(s).date = v; }, 0},
    {FormRow::Combo, 276, IDX_DATA_DTFORM_TIME, nullptr, IDX_PROP_DTFORM, [](const void* s) { return int(dt(s).time); },
     [](void* s, int v) { dt(s).time = v; }, 0},
    {FormRow::Combo, 169, -1, &languages, IDX_PROP_OSD, &languageIndex, &storeLanguage, 0},
    {FormRow::Slider, 114, IDX_DATA_OSD_ALPHA, nullptr, IDX_PROP_OSD, [](const void* s) { return int(osd(s).alpha); },
     [](void* s, int v) { osd(s).alpha = v; }, Act_OsdAlpha},
    {FormRow::Check, 15, -1, nullptr, IDX_PROP_OSD, [](const void* s) { return osd(s).osdOn > 0 ? 1 : 0; },
     [](void* s, int v) { osd(s).osdOn = v ? 1 : 0; }, 0},
    {FormRow::Combo, 115, IDX_DATA_INFOBAR, nullptr, IDX_PROP_INFO,
     [](const void* s) { return TSetupOsd::infobarIndex(info(s).on, info(s).autoHide); },
     [](void* s, int v) {
         int on = 0, autoHide = 0;
         TSetupOsd::infobarFields(v, on, autoHide);
         info(s).on = on;
         info(s).autoHide = autoHide;
     },
     0},
    {FormRow::Combo, 400, IDX_DATA_HDD_DISP, nullptr, IDX_PROP_OSD, [](const void* s) { return int(osd(s).hdddisp); },
     [](void* s, int v) { osd(s).hdddisp = v; }, 0},
};

} // namespace

TSetupOsd::TSetupOsd(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

// autoHide wins over on, so on = 1 with autoHide = 1 shows entry 0. infobarFields() writes entry 0
// back as on = 0, autoHide = 1, entry 1 as 1 and 0, and entry 2 as 0 and 0.
int TSetupOsd::infobarIndex(int on, int autoHide)
{
    return autoHide ? 0 : on ? 1 : 2;
}

void TSetupOsd::infobarFields(int index, int& on, int& autoHide)
{
    on = index == 1 ? 1 : 0;
    autoHide = index == 0 ? 1 : 0;
}

void TSetupOsd::build()
{
    for (const FormRow& r : kRows) addRow(r);
    m_fallback = m_rowCtls[RowOsd];
}

void TSetupOsd::afterDefault()
{
    // Sends the alpha now in the section with the same action the slider row names, so the default
    // takes effect like a move of the slider.
    if (const auto* s = props::section<IDX_PROP_OSD>(0)) emit sg_action(Act_OsdAlpha, s->alpha, 0);
}

void TSetupOsd::adjustKeymap()
{
    // Default goes up to the information bar, Apply to the disk-usage row
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnDefault) e.up = m_rowCtls[RowInfobar];
}
