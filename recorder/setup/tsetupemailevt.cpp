/*
 * Runs a dialog of check buttons over the flags of the section that section() returns. A showing
 * goes through evtShow(): loadCtrls() reads the counts and sets the buttons, buildKeymap() links
 * them for the arrow keys, and the section's bytes are then kept for CANCEL. Clicks write straight
 * to the section. In the three grid rows a button's id is 21 * row + column. The counts cached by
 * loadCtrls() also steer clicks and painting, so captions, buttons and flags agree on which rows
 * and columns exist.
 */
#include "setup/tsetupemailevt.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "setup/gridkeymap.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QPainter>

namespace
{

// Layout of the 643 x 250 dialog: the title band, a caption column, then 20 input columns and the All column.
constexpr int TitleH = 30, NumbersY = 40, NumbersH = 16, GridY = 58, GridRowH = 22, SingleRowH = 20;
constexpr int CaptionX = 8, CaptionW = 104, ColX = 118, ColW = 24, AllGap = 6, CheckSize = 20;

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

} // namespace

TSetupEmailEvt::TSetupEmailEvt(QWidget* parent, int id, const QSize& size) : TSetupDialog(parent, id, size, Buttons) {}

TSetupEmailEvt::~TSetupEmailEvt() = default;

EmailProp* TSetupEmailEvt::section()
{
    return props::section<IDX_PROP_EMAIL>(0);
}

TSetupEmailEvt::Counts TSetupEmailEvt::counts()
{
    Counts c;
    const auto* dev = props::section<IDX_PROP_DEVICES>(0);
    if (!dev) return c;
    // Clamped to the 20 input columns, because rowCount() bounds the loops over buttons and flags;
    // 32 videos would give 20.
    c.sensors = qBound(0, int(dev->sensors), 20);
    c.cameras = qBound(0, int(dev->videos), 20);
    c.txtin = qBound(0, int(dev->txtin), 20);
    return c;
}

int TSetupEmailEvt::rowCount(int row) const
{
    // Motion and video loss are both per camera, so rows 1 and 2 share that count.
    return row == 0 ? m_counts.sensors : m_counts.cameras;
}

uint8_t* TSetupEmailEvt::rowFlags(EmailProp& e, int row) const
{
    return row == 0 ? e.sensor : row == 1 ? e.motion : e.vloss;
}

int TSetupEmailEvt::columnX(int c) const
{
    return ColX + c * ColW + (c == 20 ? AllGap : 0);
}

int TSetupEmailEvt::rowY(int row) const
{
    if (row < 3) return GridY + row * GridRowH;
    // the single rows; without text inputs the POS row takes no room
    const int first = GridY + 3 * GridRowH + 2;
    // A missing POS row pulls the later rows up by one: row 4 lies at 126 + 20 = 146 with text
    // inputs and at 126 without.
    const int k = row - 3 - (m_counts.txtin > 0 || row == 3 ? 0 : 1);
    return first + k * SingleRowH;
}

int TSetupEmailEvt::singleRow(int id) const
{
    switch (id) {
    case BtnPos:
        return 3;
    case BtnSmart:
        return 4;
    case BtnSyslog:
        return 5;
    default:
        return 6;
    }
}

void TSetupEmailEvt::init(QPixmap*)
{
    m_background = g_obj.res ? g_obj.res->laterPixmap(120) : nullptr;
    m_iconCheck.reset(TRes::makeCheckIcon());
    if (QPixmap* face = picture(19)) m_iconBtn.reset(TRes::makeIcon(face, 4, 0));

    for (int id = 0; id < Buttons; ++id) {
        // Id 63, between the grid and the single buttons, has no button; OK and CANCEL come from
        // createOkCancel() below.
        if (id == 63 || id == BtnOk || id == BtnCancel) continue;
        m_btn[id] = new TButton(this, m_iconCheck.get(), QString(), id, TRes::themeColor(0), 5);
        m_btn[id]->resize(CheckSize, CheckSize);
    }
    createOkCancel(6);
    // buildKeymap() writes entries up to 68 by index, so the size must be set before the first
    // showing.
    m_keymap.resize(KeymapSize);
    evtLanguage();
}

void TSetupEmailEvt::loadCtrls()
{
    // Refreshed first, because rowCount(), rowY() and evtPaint() read the cached counts.
    m_counts = counts();
    const EmailProp* e = section();
    if (!e) return;
    const uint8_t* rows[3] = {e->sensor, e->motion, e->vloss};
    for (int r = 0; r < 3; ++r) {
        const int y = rowY(r) + (GridRowH - CheckSize) / 2;
        for (int c = 0; c < 20; ++c) {
            TButton* b = m_btn[21 * r + c];
            b->move(columnX(c) + (ColW - CheckSize) / 2, y);
            // Columns past the count are unchecked and hidden, while their flags in the section
            // stay as they are. Motion of camera 4 is button 21 * 1 + 3 = 24.
            b->setChecked(c < rowCount(r) && rows[r][c]);
            b->setVisible(c < rowCount(r));
        }
        TButton* all = m_btn[21 * r + 20];
        all->move(columnX(20) + (ColW - CheckSize) / 2, y);
        all->show();
    }
    const bool pos = m_counts.txtin > 0;
    m_btn[BtnPos]->setVisible(pos);
    if (pos) m_btn[BtnPos]->setChecked(e->txtin[0]);
    m_btn[BtnSmart]->setChecked(e->smartOn);
    m_btn[BtnSyslog]->setChecked(e->syslogOn);
    m_btn[BtnImage]->setChecked(e->imageOn);
    for (int id : {BtnPos, BtnSmart, BtnSyslog, BtnImage})
        m_btn[id]->move(columnX(0) + (ColW - CheckSize) / 2, rowY(singleRow(id)) + (SingleRowH - CheckSize) / 2);
}

void TSetupEmailEvt::buildKeymap()
{
    // the 63 grid buttons row by row (each row ends with its All), then POS, S.M.A.R.T., System log, Add Image,
    // OK and CANCEL
    TButton* ok = m_btn[BtnOk];
    TButton* cancel = m_btn[BtnCancel];
    gridkeymap::grid(m_keymap.data(), m_btn.data(), 3, RowCols, ok, m_btn[BtnPos]);
    const int singles[4] = {BtnPos, BtnSmart, BtnSyslog, BtnImage};
    for (int i = 0; i < 4; ++i) {
        // Entries follow the order of movement, not the button ids: entry 63 is POS, whose id is
        // 65. Left and right stay on the button, and up from POS goes to button 42, the first of
        // the video-loss row.
        KeymapEntry& k = m_keymap[63 + i];
        k.id = 14;
        k.widget = m_btn[singles[i]];
        k.right = k.left = k.widget;
        k.down = i < 3 ? m_btn[singles[i + 1]] : ok;
        k.up = i > 0 ? m_btn[singles[i - 1]] : m_btn[42];
    }
    gridkeymap::okCancel(m_keymap[67], m_keymap[68], ok, cancel, m_btn[BtnImage], m_btn[0]);
}

void TSetupEmailEvt::evtShow()
{
    loadCtrls();
    buildKeymap();
    evtLanguage();
    m_focus = m_btn[0];
    m_btn[0]->setFocus(Qt::OtherFocusReason);
    // taken after loading: what CANCEL gives back
    const EmailProp* e = section();
    keepRestore(e, sizeof *e);
}

void TSetupEmailEvt::sl_btnclicked(int id, int)
{
    EmailProp* e = section();
    if (!e) return;
    // The All ids 20, 41 and 62 are below 63 too, so they must be caught before the single-cell
    // branch, which would take them for an input in column 20.
    if (id == AllSensor || id == AllMotion || id == AllVloss) {
        const int row = id / 21;
        const int t = m_toggle[row];
        uint8_t* flags = rowFlags(*e, row);
        // Just the shown columns are written: with 8 cameras, flags 8 to 19 keep their values.
        // m_toggle flips after each click whatever the flags hold, so All first sets the row and
        // next time clears it.
        for (int i = 0; i < rowCount(row); ++i) {
            flags[i] = uint8_t(t);
            m_btn[21 * row + i]->setChecked(t != 0);
        }
        m_toggle[row] = 1 - t;
        return;
    }
    if (id >= 0 && id < 63) {
        const int row = id / 21, col = id % 21;
        uint8_t& f = rowFlags(*e, row)[col];
        // The new state comes from the flag, not from the button; setChecked() then brings the
        // button in line.
        f = f == 0 ? 1 : 0;
        m_btn[id]->setChecked(f != 0);
        return;
    }
    switch (id) {
    case BtnSmart:
        e->smartOn = e->smartOn ? 0 : 1;
        break;
    case BtnPos:
        e->txtin[0] = e->txtin[0] ? 0 : 1;
        break;
    case BtnSyslog:
        e->syslogOn = e->syslogOn ? 0 : 1;
        break;
    case BtnImage:
        e->imageOn = e->imageOn ? 0 : 1;
        break;
    case BtnOk:
    case BtnCancel:
        finish(id == BtnOk, e);
        break;
    default:
        break;
    }
}

void TSetupEmailEvt::evtKeydown(int key)
{
    KeymapEntry* map = m_keymap.data();
    const int n = int(m_keymap.size());
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(BtnCancel, 0);
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Kept in m_focus so that evtKeyup() sends the release to the button that got the press.
        m_focus = keymapFocus(map, n);
        if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
        postSpace(m_focus, true);
        return;
    default:
        keymapKeydown(key, map, n, m_btn[0]);
        return;
    }
}

void TSetupEmailEvt::evtKeyup(int key)
{
    if (key == Qt::Key_Enter || key == Qt::Key_Return) postSpace(m_focus, false);
}

void TSetupEmailEvt::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
    p.setPen(TRes::themeColor(5));
    p.drawText(QRect(0, 2, width(), TitleH), Qt::AlignCenter, TString::uiText(319));
    for (int c = 0; c < m_counts.cameras; ++c)
        p.drawText(QRect(columnX(c), NumbersY, ColW, NumbersH), Qt::AlignCenter, QString::number(c + 1));
    p.drawText(QRect(columnX(20) - 8, NumbersY, ColW + 16, NumbersH), Qt::AlignCenter, TString::uiText(52));

    const int align = Qt::AlignRight | Qt::AlignVCenter;
    auto caption = [&](int row, int h, int text, bool fit) {
        // loadCtrls() places the buttons with the same rowY(), so captions and buttons move up
        // together when POS is absent.
        const QRect r(CaptionX, rowY(row), CaptionW, h);
        if (fit)
            drawTextFit(&p, r, align, TString::uiText(text));
        else
            p.drawText(r, align, TString::uiText(text));
    };
    caption(0, GridRowH, 96, false);
    caption(1, GridRowH, 97, false);
    caption(2, GridRowH, 98, true);
    if (m_counts.txtin > 0) caption(3, SingleRowH, 376, false);
    caption(4, SingleRowH, 85, false);
    caption(5, SingleRowH, 86, true);
    caption(6, SingleRowH, 365, true);
}
