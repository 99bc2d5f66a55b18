/*
 * Builds and runs the dialog that edits one camera's PRESET record. The caller picks the camera
 * with setCamera and then shows the window, so that evtShow can copy the record into the controls.
 * Preset flags and names are written to the edit copy as they change, while the speeds, dwell
 * time, tour flag and steps stay in the controls until OK runs storeCtrl. Cancel reverts the whole
 * section, which also undoes the writes already made. Names come back from the shared on-screen
 * keyboard through sl_reply, with m_editRow and m_page telling which preset they belong to.
 */
#include "main/tptzsetup.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{

QPixmap* picture(int id)
{
    // Null while g_obj.res is not set, which createCtrl tests before it makes an icon.
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// The camera's PRESET record in the edit copy; null outside the section.
PresetCameraEntry* editRecord(int cam)
{
    // The range is checked here because setCamera stores any number it is given.
    if (!g_obj.config || cam < 0 || cam >= kPresetCameraEntries) return nullptr;
    auto* p = props::section<IDX_PROP_PRESET>(0);
    return p ? &p->cam[cam] : nullptr;
}

} // namespace

TPtzsetup::TPtzsetup(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    // init ignores the pixmap passed to it; this is the one evtPaint draws.
    m_background = g_obj.res ? g_obj.res->laterPixmap(141) : nullptr;
}

// Defined here, where QIcon is a complete type: the header only forward-declares it, and the
// unique_ptr members need the full type to delete their icons.
TPtzsetup::~TPtzsetup() = default;

void TPtzsetup::init(QPixmap*)
{
    // The order matters: createCtrl marks page 0 as current to match m_page, buildGrid copies the
    // pointers createCtrl made, and evtLanguage fills the dwell list and the page captions.
    m_camera = 0;
    m_page = 0;
    createCtrl();
    buildGrid();
    evtLanguage();
}

void TPtzsetup::createCtrl()
{
    const int W = width(), H = height();
    m_okIcon.reset(picture(19) ? TRes::makeIcon(picture(19), 4, 0) : nullptr);
    m_checkIcon.reset(TRes::makeCheckIcon());
    m_pageIcon.reset(TRes::makeCheckIcon(65, 66));

    auto place = [](QWidget* w, int x, int y, QSize s) {
        w->resize(s);
        w->move(x, y);
        w->show();
    };

    const QSize okSize = TRes::size(19);
    const int okY = H - 25 - 25 / 2;
    m_btn[Btn_Ok] = new TButton(this, m_okIcon.get(), TString::uiText(23), Btn_Ok, TRes::themeColor(0), 4);
    // The two buttons take the outer slots of three 85-pixel slots centred in the window: at a
    // width of 620, OK starts at 182 and Cancel at 352.
    place(m_btn[Btn_Ok], (W - 3 * 85) / 2, okY, okSize);
    m_btn[Btn_Cancel] = new TButton(this, m_okIcon.get(), TString::uiText(24), Btn_Cancel, TRes::themeColor(0), 4);
    place(m_btn[Btn_Cancel], (W - 3 * 85) / 2 + 2 * 85, okY, okSize);

    const int top = TRes::metric(163), line = TRes::metric(164), comboH = TRes::metric(167);
    const int comboX = TRes::metric(162), comboW = W / 2 - comboX - 20;
    for (int i = Cb_Pan; i <= Cb_Dwell; ++i) m_combo[i] = new TCombo(this, i);
    // An entry's index is one less than the speed it shows, and the index is what the record
    // stores: picking 7 stores 6. The pan-tilt-zoom window adds the 1 again when it reads the pan
    // speed.
    for (int s = 1; s <= 7; ++s) {
        m_combo[Cb_Pan]->addItem(QString::number(s));
        m_combo[Cb_Tilt]->addItem(QString::number(s));
    }
    place(m_combo[Cb_Pan], comboX, top, QSize(comboW, comboH));
    place(m_combo[Cb_Tilt], W / 2 + comboX, top, QSize(comboW, comboH));
    // The dwell list is still empty at this point; its entries depend on the language and come
    // from evtLanguage.
    place(m_combo[Cb_Dwell], comboX, top + line, QSize(comboW, comboH));

    const QSize check = TRes::size(69);
    m_btn[Btn_Tour] = new TButton(this, m_checkIcon.get(), QString(), Btn_Tour, TRes::themeColor(0), 5);
    place(m_btn[Btn_Tour], W / 2 + comboX, top + line + (comboH - check.height()) / 2, check);

    const QSize pageSize = TRes::size(65);
    const int pageY = top + 2 * line + TRes::metric(168);
    for (int pg = 0; pg < Pages; ++pg) {
        auto* b = new TButton(this, m_pageIcon.get(), QString(), Btn_Page0 + pg, TRes::themeColor(8), 1);
        b->setAlign(Qt::AlignRight | Qt::AlignVCenter, 5);
        // State 1 marks the current page and 2 the others, the same pair setPage uses.
        b->setState(pg == 0 ? 1 : 2);
        place(b, TRes::metric(177), pageY + (25 + TRes::metric(178)) * pg, pageSize);
        m_btn[Btn_Page0 + pg] = b;
    }

    const int checkX = TRes::metric(172);
    const int editX = checkX + check.width() + 6, editW = TRes::metric(170);
    const int clearX = editX + editW + 6;
    for (int k = 0; k < Rows; ++k) {
        const int y = top + 2 * line + 2 + 6 + TRes::metric(169) * k;
        m_btn[Btn_Set0 + k] = new TButton(this, m_checkIcon.get(), QString(), Btn_Set0 + k, TRes::themeColor(0), 5);
        place(m_btn[Btn_Set0 + k], checkX, y + 3, check);
        m_edit[k] = new TEdit(this, k, 1);
        place(m_edit[k], editX, y, QSize(editW, comboH));
        m_btn[Btn_Clear0 + k] =
            new TButton(this, nullptr, TString::uiText(197), Btn_Clear0 + k, QColor(255, 255, 255), -1);
        place(m_btn[Btn_Clear0 + k], clearX, y, QSize(85, comboH));
        m_label[4 + k] = QRect(QPoint(TRes::metric(171), y + 3), QPoint(checkX - 11, y + 18));
        if (k == 0) {
            m_btn[Btn_ClearAll] =
                new TButton(this, nullptr, TString::uiText(297), Btn_ClearAll, QColor(255, 255, 255), -1);
            place(m_btn[Btn_ClearAll], clearX + 85 + 18, y, QSize(85, comboH));
        }
    }

    for (int i = 0; i < Steps; ++i) {
        auto* c = new TCombo(this, Cb_Step0 + i);
        // The "x" takes index 0, so for the other entries the index equals the preset number, and
        // a stored 0 means that the step names no preset.
        c->addItem(QStringLiteral("x"));
        for (int n = 1; n <= kPresets; ++n) c->addItem(QString::number(n));
        // Eight steps to a row: step 10, counted from 0, lands in row 1, column 2, which is 124
        // pixels right of the first column.
        place(c, TRes::metric(174) + 62 * (i % 8), TRes::metric(173) + TRes::metric(175) * (i / 8),
              QSize(58, TRes::metric(176)));
        m_combo[Cb_Step0 + i] = c;
    }

    // Slots 0 to 3 label the upper fields, 4 to 11 the preset rows and 12 the step grid. A QRect
    // made from two points includes both corners, hence the -1 in the bottom edges.
    m_label[0] = QRect(QPoint(10, top), QPoint(comboX - 11, top + comboH - 1));
    m_label[1] = QRect(QPoint(W / 2 + 10, top), QPoint(W / 2 + comboX - 11, top + comboH - 1));
    m_label[2] = m_label[0].translated(0, line);
    m_label[3] = m_label[1].translated(0, line);
    // the grid's caption stands in front of its first row
    const int gridY = TRes::metric(173);
    m_label[12] = QRect(QPoint(10, gridY), QPoint(TRes::metric(174) - 6, gridY + TRes::metric(176) - 1));
}

// Lays the controls out as a table for the arrow keys: rows 0 and 1 hold the upper fields, 2 to 9
// the presets with the page buttons in column 0, 10 to 13 the steps and 14 OK and Cancel. Cells
// without a control stay null. A control added in createCtrl needs a cell here to be reached by
// the arrows.
void TPtzsetup::buildGrid()
{
    std::fill(std::begin(m_grid), std::end(m_grid), nullptr);
    auto cell = [this](int r, int c) -> QWidget*& { return m_grid[r * GridCols + c]; };
    cell(0, 1) = m_combo[Cb_Pan];
    cell(0, 2) = m_combo[Cb_Tilt];
    cell(1, 1) = m_combo[Cb_Dwell];
    cell(1, 2) = m_btn[Btn_Tour];
    for (int pg = 0; pg < Pages; ++pg) cell(2 + pg, 0) = m_btn[Btn_Page0 + pg];
    for (int k = 0; k < Rows; ++k) {
        cell(2 + k, 1) = m_btn[Btn_Set0 + k];
        cell(2 + k, 2) = m_edit[k];
        cell(2 + k, 3) = m_btn[Btn_Clear0 + k];
    }
    cell(2, 4) = m_btn[Btn_ClearAll];
    for (int i = 0; i < Steps; ++i) cell(10 + i / 8, 1 + i % 8) = m_combo[Cb_Step0 + i];
    cell(14, 1) = m_btn[Btn_Ok];
    cell(14, 2) = m_btn[Btn_Cancel];
}

void TPtzsetup::connectTo()
{
    // Qt::UniqueConnection keeps a second call from doubling the connections, which would run each
    // slot twice for one click.
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TPtzsetup::sl_btnclicked, Qt::UniqueConnection);
    for (TEdit* e : m_edit)
        if (e) connect(e, &TEdit::sg_clicked, this, &TPtzsetup::sl_edclicked, Qt::UniqueConnection);
    if (auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard))
        connect(kbd, &TVKeyboard::sg_reply, this, &TPtzsetup::sl_reply, Qt::UniqueConnection);
}

void TPtzsetup::disconnectFrom()
{
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TPtzsetup::sl_btnclicked);
    for (TEdit* e : m_edit)
        if (e) disconnect(e, &TEdit::sg_clicked, this, &TPtzsetup::sl_edclicked);
    if (auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard))
        disconnect(kbd, &TVKeyboard::sg_reply, this, &TPtzsetup::sl_reply);
}

void TPtzsetup::evtShow()
{
    // Without a record the combos and the tour box keep what they showed before, while loadPage
    // empties the preset rows.
    if (const PresetCameraEntry* e = editRecord(m_camera)) {
        // a value outside its list shows its first entry rather than none
        auto index = [](int v, int count) { return v >= 0 && v < count ? v : 0; };
        m_combo[Cb_Pan]->setCurrentIndex(index(e->speedpan, m_combo[Cb_Pan]->count()));
        m_combo[Cb_Tilt]->setCurrentIndex(index(e->speedtilt, m_combo[Cb_Tilt]->count()));
        m_combo[Cb_Dwell]->setCurrentIndex(index(e->dur, m_combo[Cb_Dwell]->count()));
        m_btn[Btn_Tour]->setChecked(e->tourOn != 0);
        for (int i = 0; i < Steps; ++i) m_combo[Cb_Step0 + i]->setCurrentIndex(index(e->seq[i], kPresets + 1));
    }
    loadPage();
    evtLanguage();
}

void TPtzsetup::loadPage()
{
    // Fills the eight rows from the record for the current page; with no record they become
    // unchecked and blank.
    const PresetCameraEntry* e = editRecord(m_camera);
    for (int k = 0; k < Rows; ++k) {
        const PresetEntry* p = e ? &e->preset[m_page * Rows + k] : nullptr;
        m_btn[Btn_Set0 + k]->setChecked(p && p->on);
        // The length is bounded by the array, so a name that fills it without a closing zero is
        // still read correctly.
        m_edit[k]->setText(p ? QString::fromUtf8(p->name, int(qstrnlen(p->name, sizeof p->name))) : QString());
    }
}

void TPtzsetup::setPage(int page)
{
    // The old button has to be reset before m_page changes, since m_page is what finds it. Only
    // the highlight moves here; the rows follow when loadPage runs.
    m_btn[Btn_Page0 + m_page]->setState(2);
    m_page = page;
    m_btn[Btn_Page0 + m_page]->setState(1);
}

void TPtzsetup::storeCtrl()
{
    PresetCameraEntry* e = editRecord(m_camera);
    if (!e) return;
    // A combo with no selection reports -1, which is stored as 0, the first entry. Preset flags
    // and names are not touched, as they are already in the record.
    e->speedpan = uint8_t(qMax(0, m_combo[Cb_Pan]->currentIndex()));
    e->speedtilt = uint8_t(qMax(0, m_combo[Cb_Tilt]->currentIndex()));
    e->dur = uint8_t(qMax(0, m_combo[Cb_Dwell]->currentIndex()));
    e->tourOn = m_btn[Btn_Tour]->isChecked() ? 1 : 0;
    for (int i = 0; i < Steps; ++i) e->seq[i] = int16_t(qMax(0, m_combo[Cb_Step0 + i]->currentIndex()));
}

void TPtzsetup::sl_btnclicked(int id, int)
{
    if (id < 0 || id >= Btn_Count || !m_btn[id]) return;
    PresetCameraEntry* e = editRecord(m_camera);
    auto clearPreset = [](PresetEntry& p) {
        p.on = 0;
        std::memset(p.name, 0, sizeof p.name);
    };
    if (id < Btn_Tour) {
        setPage(id);
        loadPage();
        update();
    } else if (id >= Btn_Set0 && id < Btn_Set0 + Rows) {
        // The preset index is page times eight plus row: on page 2 the third row gives 18, the
        // preset that evtPaint labels 19.
        if (e) e->preset[m_page * Rows + id - Btn_Set0].on = m_btn[id]->isChecked() ? 1 : 0;
    } else if (id >= Btn_Clear0 && id < Btn_Clear0 + Rows) {
        const int k = id - Btn_Clear0;
        if (e) clearPreset(e->preset[m_page * Rows + k]);
        m_edit[k]->clear();
        m_btn[Btn_Set0 + k]->setChecked(false);
    } else if (id == Btn_ClearAll) {
        // Clears the presets of all pages in the record, then just the eight visible rows; the
        // other pages show it when loadPage reads them.
        if (e)
            for (PresetEntry& p : e->preset) clearPreset(p);
        for (int k = 0; k < Rows; ++k) {
            m_btn[Btn_Set0 + k]->setChecked(false);
            m_edit[k]->clear();
        }
    } else if (id == Btn_Ok) {
        // The store comes before hiding because evtHide sets m_camera back to 0, and the values
        // would then go to the first camera's record.
        storeCtrl();
        hideWnd();
        emit sg_request(Btn_Ok);
    } else if (id == Btn_Cancel) {
        if (g_obj.config) g_obj.config->revert(IDX_PROP_PRESET, nullptr, nullptr);
        hideWnd();
        emit sg_request(Btn_Cancel);
    }
}

void TPtzsetup::sl_edclicked(int id)
{
    if (id < 0 || id >= Rows || !m_edit[id]) return;
    auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kbd) return;
    // Remembered until the reply arrives, because the keyboard's answer does not say which row
    // asked for it.
    m_editRow = id;
    kbd->setTitle(TString::uiText(262));
    kbd->setMaxLength(31);
    kbd->setText(m_edit[id]->text());
    kbd->setPasswordMode(0);
    kbd->show();
}

void TPtzsetup::sl_reply(int idx, QString text)
{
    // Replies with an index other than 0 leave the name as it was.
    if (idx != 0 || m_editRow < 0 || m_editRow >= Rows) return;
    PresetCameraEntry* e = editRecord(m_camera);
    if (!e) return;
    PresetEntry& p = e->preset[m_page * Rows + m_editRow];
    strToUtf8(p.name, text, int(sizeof p.name));
    // the field shows what was stored: a long name is cut on a character boundary
    m_edit[m_editRow]->setText(QString::fromUtf8(p.name, int(qstrnlen(p.name, sizeof p.name))));
}

void TPtzsetup::evtKeydown(int key)
{
    // An open combo list gets the key first, so that Escape, for example, need not cancel the
    // whole dialog.
    for (TCombo* c : m_combo)
        if (c && c->popupKey(key)) return;
    switch (key) {
    case Qt::Key_Enter:
        // Enter acts as the space bar on the focused control: the press is posted here and the
        // release in evtKeyup, so both are needed for a click.
        if (m_focus) postSpace(m_focus, true);
        break;
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Cancel, 0);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // m_page + 2 is the grid row of the current page's button, as buildGrid places it.
        m_focus = keynavi(key, m_grid, GridRows, GridCols, true, 0, m_page + 2);
        if (!m_focus) {
            m_focus = m_combo[Cb_Pan];
            m_focus->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

void TPtzsetup::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_focus) postSpace(m_focus, false);
}

void TPtzsetup::evtHide()
{
    // The next opening starts on the first page; evtShow then loads its rows.
    setPage(0);
    m_camera = 0;
}

void TPtzsetup::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(23));
    p.drawText(QRect(TRes::metric(154), TRes::metric(156), width() - 2 * TRes::metric(154), TRes::metric(157)),
               Qt::AlignLeft | Qt::AlignVCenter, TString::uiText(13) + QStringLiteral(" ") + TString::uiText(2));
    p.setPen(QPen(TRes::themeColor(24), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(TRes::metric(158), TRes::metric(159), TRes::metric(160), TRes::metric(161)));
    p.setPen(TRes::themeColor(24));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    drawTextFit(&p, m_label[0], flags, TString::uiText(198));
    p.drawText(m_label[1], flags, TString::uiText(199));
    drawTextFit(&p, m_label[2], flags, TString::uiText(260));
    p.drawText(m_label[3], flags, TString::uiText(200));
    // Numbers run on across pages: page 1 labels its rows 9 to 16.
    for (int k = 0; k < Rows; ++k)
        drawTextFit(&p, m_label[4 + k], flags, TString::uiText(201) + QString::asprintf(" %d", m_page * Rows + 1 + k));
    p.drawText(m_label[12], flags, TString::uiText(200));
}

void TPtzsetup::evtLanguage()
{
    if (m_btn[Btn_Ok]) m_btn[Btn_Ok]->setCaption(TString::uiText(23));
    if (m_btn[Btn_Cancel]) m_btn[Btn_Cancel]->setCaption(TString::uiText(24));
    if (TCombo* dwell = m_combo[Cb_Dwell]) {
        const QStringList entries = TConfig::getdata(42);
        // The first call adds the entries; later ones only replace their texts, so the list is not
        // emptied under the current selection.
        if (dwell->count() == 0) {
            dwell->addItems(entries);
        } else {
            for (int i = 0; i < entries.size() && i < dwell->count(); ++i) dwell->setItemText(i, entries[i]);
        }
    }
    // Each page button carries the number of its first preset: 1, 9, 17 and 25.
    for (int pg = 0; pg < Pages; ++pg)
        if (m_btn[Btn_Page0 + pg])
            m_btn[Btn_Page0 + pg]->setCaption(TString::uiText(201) + QString::asprintf(" %d", pg * Rows + 1));
    for (int k = 0; k < Rows; ++k)
        if (m_btn[Btn_Clear0 + k]) m_btn[Btn_Clear0 + k]->setCaption(TString::uiText(197));
    if (m_btn[Btn_ClearAll]) m_btn[Btn_ClearAll]->setCaption(TString::uiText(297));
}
