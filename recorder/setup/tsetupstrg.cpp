/*
 * Shows the state of the disks, starts formatting and checking, and edits two storage settings.
 * The disk state arrives as a reply in initSet(), which also decides what may be formatted.
 * Overwrite and automatic deletion go straight into the storage section. Operations on disks,
 * mirroring included, instead wait in m_pending while a question is open, and sl_fromMsg() emits
 * the action once it is accepted. Button ids serve as indices into m_format and as key-map control
 * numbers, so the three must stay in step.
 */
#include "setup/tsetupstrg.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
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
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{

// Three columns of slot rows [box][label][Format] under their group captions, then the rows below them.
constexpr int ColX = 12, ColW = 216, ColGap = 4, GroupY = 8, GroupH = 26, SlotY = 40, SlotStep = 32, SlotH = 26;
// The label takes what the box, the button and two gaps leave: 216 - 24 - 60 - 8 = 124 pixels.
constexpr int BoxW = 24, FormatW = 60, LabelGap = 4, LabelW = ColW - BoxW - FormatW - 2 * LabelGap;
// The longest group has six slots and ends at 40 + 5 * 32 + 26 = 226, so the rows can start at
// 244.
constexpr int RowY = 244, RowStep = 38, RowH = 28, CaptionX = 20, CaptionW = 200, CtlX = 236;
// Must agree with the limits in groupOf(); positions and printed numbers are counted from these
// first slots.
constexpr int kGroupFirst[3] = {0, 4, 10};
constexpr int kGroupText[3] = {373, 374, 375};
constexpr int kRowText[5] = {99, 289, 101, 354, 332};

int groupOf(int slot)
{
    return slot < 4 ? 0 : slot < 10 ? 1 : 2;
}

// Slot 7 is the fourth of group 1: x = 12 + 220 = 232, y = 40 + 3 * 32 = 136.
QRect slotRow(int slot)
{
    const int g = groupOf(slot);
    return QRect(ColX + g * (ColW + ColGap), SlotY + (slot - kGroupFirst[g]) * SlotStep, ColW, SlotH);
}

int rowY(int row)
{
    return RowY + row * RowStep;
}

StorageProp* storage()
{
    return props::section<IDX_PROP_STORAGE>(0);
}

// Counts 1024 MB to the GB, so 1536 becomes 1.5.
QString gb(int mb)
{
    return formatFixed(1, mb / 1024.0);
}

} // namespace

TSetupStrg::TSetupStrg(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

int TSetupStrg::slotCount()
{
    const auto* d = props::section<IDX_PROP_DEVICES>(0);
    return d ? std::clamp(int(d->storage), 0, int(Slots)) : 0;
}

QString TSetupStrg::gbText(int usedMb, int totalMb)
{
    return gb(usedMb) + QLatin1Char('/') + gb(totalMb) + QStringLiteral(" GB");
}

// Disks pair up as 0 and 1, 2 and 3, and so on. An empty pair is passed over; a pair with one disk
// missing, or with the second more than 50 MB smaller than the first, rules mirroring out. With a
// first disk of 1000 MB a second of 950 will do and one of 949 will not, while a larger one is
// always accepted. With no disks at all the result is true.
bool TSetupStrg::mirrorPossible(const StrgInfo& info, int count)
{
    bool possible = true;
    // An odd count still compares its last slot with the one after it; the first condition keeps
    // that index below Slots.
    for (int i = 0; i + 1 < Slots && i < count; i += 2) {
        const int a = info.disk[i].totalMb, b = info.disk[i + 1].totalMb;
        qDebug("initSet.. i:%d total:%d, %d", i, a, b);
        if (a <= 0 && b <= 0) continue;
        if (a <= 0 || b <= 0 || b < a - 50) possible = false;
    }
    return possible;
}

void TSetupStrg::build()
{
    const QColor white(Qt::white);
    // All 16 rows are created whatever the recorder has; showSlots() later hides those not needed.
    for (int i = 0; i < Slots; ++i) {
        const QRect row = slotRow(i);
        m_boxes[size_t(i)] = QRect(row.x(), row.y(), BoxW, SlotH);
        m_slotLabel[size_t(i)] =
            netform::makeLabel(this, QRect(row.x() + BoxW + LabelGap, row.y(), LabelW, SlotH), false);
        auto* b = new TButton(this, nullptr, TString::uiText(103), i, white, -1);
        // QRect::right() is the last pixel inside the row, so 1 is added to end the button flush
        // with it: 227 - 60 + 1 = 168 in the first column.
        b->setGeometry(row.right() - FormatW + 1, row.y(), FormatW, SlotH);
        m_format[size_t(i)] = b;
    }
    for (int g = 0; g < 3; ++g) m_groupRects[size_t(g)] = QRect(ColX + g * (ColW + ColGap), GroupY, ColW, GroupH);
    for (int r = 0; r < 5; ++r) m_rowCaptions[size_t(r)] = QRect(CaptionX, rowY(r), CaptionW, RowH);

    const QSize b = TRes::size(19);
    m_total = netform::makeLabel(this, QRect(CtlX, rowY(0), 220, RowH), false);
    m_format[BtnTotal] = new TButton(this, m_iconBtn.get(), TString::uiText(103), BtnTotal, TRes::themeColor(0), 4);
    m_format[BtnTotal]->setGeometry(QRect(QPoint(CtlX + 230, rowY(0) + (RowH - b.height()) / 2), b));
    m_format[BtnRun] = new TButton(this, m_iconBtn.get(), TString::uiText(239), BtnRun, TRes::themeColor(0), 4);
    m_format[BtnRun]->setGeometry(QRect(QPoint(CtlX, rowY(1) + (RowH - b.height()) / 2), b));
    m_iconCheck.reset(TRes::makeCheckIcon());
    m_overwrite = netform::makeCheck(this, m_iconCheck.get(), BtnOverwrite, 0);
    m_mirror = netform::makeCheck(this, m_iconCheck.get(), BtnMirror, 0);
    m_overwrite->move(CtlX, rowY(2) + (RowH - m_overwrite->height()) / 2);
    m_mirror->move(CtlX, rowY(3) + (RowH - m_mirror->height()) / 2);
    m_autoDelete = new TCombo(this, 0);
    m_autoDelete->addItems(TConfig::getdata(IDX_DATA_AUTODELETE));
    m_autoDelete->setGeometry(CtlX, rowY(4), 220, RowH);

    // key-map controls: the 16 slots, Format 16, Run, Overwrite, Mirroring, the combo (0-20)
    for (int i = 0; i < Slots + 2; ++i) addCtl(m_format[size_t(i)], Kind_Button);
    addCtl(m_overwrite, Kind_Button);
    addCtl(m_mirror, Kind_Button);
    addCtl(m_autoDelete, Kind_Combo);
    for (int i = 0; i < Slots; ++i) {
        // Up and Down stay within a group, whose ends lead to the category and to the Format
        // button for the whole storage. Right and Left go to the same row of the next group: slot
        // 1 leads to 5, and 5 to 11. Group 0 has only four rows, so from slots 8 and 9 Left goes
        // to its last slot, 3.
        const int g = groupOf(i), first = kGroupFirst[g], last = g == 0 ? 3 : g == 1 ? 9 : 15;
        const int up = i == first ? To_Category : i - 1;
        const int down = i == last ? BtnTotal : i + 1;
        int right = To_OwnPage, left = To_OwnPage;
        if (g == 0) right = i + 4;
        if (g == 1) {
            right = i + 6;
            left = i <= 7 ? i - 4 : 3;
        }
        if (g == 2) left = i - 6;
        link(i, right, left, down, up);
    }
    link(BtnTotal, To_OwnPage, To_OwnPage, BtnRun, Slots - 1);
    link(BtnRun, To_OwnPage, To_OwnPage, BtnOverwrite, BtnTotal);
    link(BtnOverwrite, To_OwnPage, To_OwnPage, BtnMirror, BtnRun);
    link(BtnMirror, To_OwnPage, To_OwnPage, 20, BtnOverwrite);
    link(20, To_OwnPage, To_OwnPage, To_Apply, BtnMirror);
    m_fallback = m_overwrite;
}

// Until the first reply, a cancelled mirroring change puts the check back to off.
void TSetupStrg::init(QPixmap* background)
{
    m_lastMirror = 0;
    TSetupPage::init(background);
    // Apply and Default (key-map controls 21 and 22) lead up to the combo
    link(21, To_Default, To_Ok, To_Category, 20);
    link(22, To_Ok, To_Apply, To_Category, 20);
    m_fallback = m_overwrite;
}

// The count is kept for evtPaint(), which draws the boxes and numbers of these slots itself.
void TSetupStrg::showSlots(int count)
{
    m_shownSlots = count;
    for (int i = 0; i < Slots; ++i) {
        m_slotLabel[size_t(i)]->setVisible(i < count);
        m_format[size_t(i)]->setVisible(i < count);
    }
}

// The mirroring check is not set here: its state comes from the disks in initSet(), not from the
// storage section.
void TSetupStrg::load()
{
    showSlots(slotCount());
    const StorageProp* s = storage();
    if (!s) return;
    m_overwrite->setChecked(s->overwrite != 0);
    m_autoDelete->setCurrentIndex(std::clamp(int(s->autodelete), 0, m_autoDelete->count() - 1));
}

void TSetupStrg::retranslate()
{
    const QStringList ages = TConfig::getdata(IDX_DATA_AUTODELETE);
    for (int k = 0; k < m_autoDelete->count() && k < ages.size(); ++k) m_autoDelete->setItemText(k, ages[k]);
    // Up to and including BtnTotal the buttons share one caption; Run has its own.
    for (int i = 0; i <= BtnTotal; ++i) m_format[size_t(i)]->setCaption(TString::uiText(103));
    m_format[BtnRun]->setCaption(TString::uiText(239));
}

void TSetupStrg::answer(int type, void* data)
{
    if (type == Act_InfoStrg) initSet(static_cast<const StrgInfo*>(data));
}

// A disk's state is recognised by comparing its text with the interface texts 100 and 104, so the
// record has to carry the same wording. The first is replaced by the used and total size, the
// second is shown as it is, and both allow formatting. Other texts are shown with formatting
// disabled.
void TSetupStrg::initSet(const StrgInfo* info)
{
    if (!info) return;
    const int n = slotCount();
    // Kept for sl_fromMsg(), which restores the check from it.
    m_lastMirror = info->mirror;
    const bool possible = mirrorPossible(*info, n);
    qDebug("TSetupStrg::initSet mirror:%d", possible ? 1 : 0);
    const QString hdd = TString::uiText(100), notFormat = TString::uiText(104);
    for (int i = 0; i < n; ++i) {
        const StrgDisk& d = info->disk[i];
        QString text = netform::fieldText(d.text);
        bool enable = false;
        if (text == hdd) {
            text = gbText(d.usedMb, d.totalMb);
            enable = true;
        } else if (text == notFormat) {
            enable = true;
        }
        // the second disk of a mirrored pair is formatted with the first
        if (info->mirror && (i & 1)) enable = false;
        m_format[size_t(i)]->setEnabled(enable);
        netform::setFittedText(m_slotLabel[size_t(i)], text);
    }
    // slots the recorder does not have cannot be formatted
    for (int i = n; i < Slots; ++i) m_format[size_t(i)]->setEnabled(false);
    showSlots(n);
    // The row for the whole storage follows the same texts, but Run is enabled only in the first
    // case: unformatted storage can be formatted, not checked.
    const QString type = netform::fieldText(info->type);
    if (type == hdd) {
        netform::setFittedText(m_total, hdd + QLatin1Char(' ') + gbText(info->usedMb, info->totalMb));
        m_format[BtnTotal]->setEnabled(true);
        m_format[BtnRun]->setEnabled(true);
    } else if (type == notFormat) {
        netform::setFittedText(m_total, notFormat + QLatin1Char(' ') + gb(info->totalMb) + QStringLiteral(" GB"));
        m_format[BtnTotal]->setEnabled(true);
        m_format[BtnRun]->setEnabled(false);
    } else {
        netform::setFittedText(m_total, type);
        m_format[BtnTotal]->setEnabled(false);
        m_format[BtnRun]->setEnabled(false);
    }
    m_mirror->setChecked(info->mirror != 0);
    // The check shows the reported state even when the disks do not qualify; it just cannot be
    // changed then.
    m_mirror->setEnabled(possible);
}

// Ids up to BtnRun are disk operations and only open a question. The id is stored before asking
// because the answer handler receives nothing but the answer.
void TSetupStrg::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id <= BtnRun) {
        m_pending = id;
        ask(id == BtnRun ? 289 : 103, TString::uiText(235) + QLatin1Char('?'), [this](int a) { sl_fromMsg(a); });
        return;
    }
    switch (id) {
    case BtnOverwrite:
        // Needs no question, since only the edit copy changes.
        if (StorageProp* s = storage()) s->overwrite = !s->overwrite;
        break;
    case BtnMirror:
        m_pending = BtnMirror;
        ask(103, TString::uiText(357) + QLatin1Char('?'), [this](int a) { sl_fromMsg(a); });
        break;
    default:
        // Default (the section reset, reloaded), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupStrg::sl_changeIndex(int id, int index)
{
    if (id != 0) return;
    if (StorageProp* s = storage()) s->autodelete = index;
}

void TSetupStrg::sl_fromMsg(int idx)
{
    // Copied and cleared first, so that each return below leaves no operation pending.
    const int pending = m_pending;
    m_pending = -1;
    if (idx != TMsgWnd::Answer_Ok) {
        // a cancelled mirroring change puts the check back as the disks last reported it
        if (pending == BtnMirror) m_mirror->setChecked(m_lastMirror != 0);
        return;
    }
    if (pending == BtnRun) {
        emit sg_action(Act_StrgCheck, 0, 0);
        return;
    }
    // A slot's button id is already its format code, while the whole storage and mirroring have
    // codes of their own. FormatMirror is the lowest code let through and Slots - 1 the highest.
    int code = pending;
    if (pending == BtnTotal) code = FormatAll;
    if (pending == BtnMirror) code = FormatMirror;
    if (code < FormatMirror || code >= Slots) return;
    // The state of the mirroring check goes along with every format, a single slot's included; for
    // a mirroring change it is the state asked for.
    emit sg_action(Act_StrgFormat, code, m_mirror->isChecked() ? 1 : 0);
}

void TSetupStrg::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    const QColor pen = TRes::themeColor(5);
    p.setPen(pen);
    // a group's caption over its rows only
    for (int g = 0; g < 3; ++g)
        if (kGroupFirst[g] < m_shownSlots)
            drawTextFit(&p, m_groupRects[size_t(g)], Qt::AlignCenter, TString::uiText(kGroupText[g]));
    p.setPen(QPen(pen, 2));
    for (int i = 0; i < m_shownSlots; ++i) {
        // The pen is 2 pixels wide and centred on the outline, so the box is drawn 1 pixel in to
        // stay within its rectangle.
        const QRect box = m_boxes[size_t(i)].adjusted(1, 1, -1, -1);
        p.drawRect(box);
        // Numbers start again in each group: slot 10 is printed as 1.
        p.drawText(box, Qt::AlignCenter, QString::number(i - kGroupFirst[groupOf(i)] + 1));
    }
    p.setPen(pen);
    for (int r = 0; r < 5; ++r)
        p.drawText(m_rowCaptions[size_t(r)], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kRowText[r]));
}
