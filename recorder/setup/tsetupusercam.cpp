/*
 * Shows one user's camera rights as two rows of check buttons, Local and Network, with 20 cameras
 * and an "all" button in each. The caller sets the title and user, then opens the dialog;
 * evtShow() loads the flags and takes a copy of the section. Clicks write to the section at once,
 * so OK keeps what is already there and CANCEL puts the copy back.
 */
#include "setup/tsetupusercam.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "setup/gridkeymap.h"
#include "setup/netform.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QPainter>

namespace
{

// Layout of the dialog: the title, the camera numbers, the Local and Network rows, OK and CANCEL at the bottom.
constexpr int TitleH = 30, NumbersY = 44, NumbersH = 18, RowY = 66, RowH = 34;
// Shared by the buttons and the painted captions through columnX(), so a change here moves both
// together.
constexpr int CaptionX = 8, CaptionW = 104, ColX = 118, ColW = 24, AllGap = 6;

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

} // namespace

TSetupUserCam::TSetupUserCam(QWidget* parent, int id, const QSize& size) : TSetupDialog(parent, id, size, Buttons) {}

TSetupUserCam::~TSetupUserCam() = default;

UserProp* TSetupUserCam::section()
{
    return props::section<IDX_PROP_USER>(0);
}

// Limited to 20, the number of camera columns, since evtShow() uses the result to decide which
// buttons and flags to touch.
int TSetupUserCam::cameraCount()
{
    return qBound(0, dvrprops::videos(0), 20);
}

// Column 20, the "all" button, stands a little apart: column 0 is at 118, column 19 at 574 and
// column 20 at 604 rather than 598.
int TSetupUserCam::columnX(int c) const
{
    return ColX + c * ColW + (c == 20 ? AllGap : 0);
}

void TSetupUserCam::init(QPixmap*)
{
    m_background = g_obj.res ? g_obj.res->laterPixmap(120) : nullptr;
    m_iconCheck.reset(TRes::makeCheckIcon());
    if (QPixmap* face = picture(19)) m_iconBtn.reset(TRes::makeIcon(face, 4, 0));
    for (int id = 0; id < Buttons; ++id) {
        // These ids are not grid cells; OK and CANCEL are made by createOkCancel() below.
        if (id == 42 || id == BtnOk || id == BtnCancel) continue;
        auto* b = new TButton(this, m_iconCheck.get(), QString(), id, TRes::themeColor(0), 5);
        const QSize face = TRes::size(68);
        b->resize(face);
        // The id gives the cell: 25 is row 1, column 4, so its cell starts at x 214 and y 100, and
        // the face is centred in it.
        const int row = id / RowCols, col = id % RowCols;
        b->move(columnX(col) + (ColW - face.width()) / 2, RowY + row * RowH + (RowH - face.height()) / 2);
        // The "all" buttons show from the start; camera buttons wait for evtShow(), which knows
        // how many cameras there are.
        b->setVisible(col == 20);
        m_btn[id] = b;
    }
    createOkCancel(10);
    m_keymap.resize(KeymapSize);
    evtLanguage();
}

void TSetupUserCam::setTitle(const QString& title)
{
    m_title = title;
    update();
}

// A slot outside the device's count falls back to 0, which keeps m_user a valid index into the
// users. The buttons are not refreshed here but at the next showing.
void TSetupUserCam::setUser(int slot)
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(0);
    const int users = dev ? qBound(0, int(dev->users), 8) : 0;
    m_user = slot >= 0 && slot < users ? slot : 0;
}

void TSetupUserCam::buildKeymap()
{
    // places 0-20 the Local row, 21-41 the Network row, 42 OK, 43 CANCEL
    TButton* ok = m_btn[BtnOk];
    TButton* cancel = m_btn[BtnCancel];
    // Keymap places are not button ids: place 42 holds OK, although no button is created for id
    // 42.
    gridkeymap::grid(m_keymap.data(), m_btn.data(), 2, RowCols, ok, ok);
    gridkeymap::okCancel(m_keymap[42], m_keymap[43], ok, cancel, m_btn[FirstNet], m_btn[0]);
}

void TSetupUserCam::evtShow()
{
    // Kept in a member so that evtPaint() numbers exactly the columns shown here.
    m_cameras = cameraCount();
    const UserProp* u = section();
    for (int c = 0; c < 20; ++c) {
        const bool shown = c < m_cameras;
        m_btn[c]->setVisible(shown);
        m_btn[FirstNet + c]->setVisible(shown);
        if (shown && u) {
            m_btn[c]->setChecked(u->users[m_user].camlocal[c] != 0);
            m_btn[FirstNet + c]->setChecked(u->users[m_user].camnet[c] != 0);
        }
    }
    buildKeymap();
    evtLanguage();
    m_focus = m_btn[0];
    m_btn[0]->setFocus(Qt::OtherFocusReason);
    // taken last: what CANCEL gives back
    keepRestore(u, sizeof *u);
}

void TSetupUserCam::sl_btnclicked(int id, int)
{
    UserProp* u = section();
    if (!u) return;
    UserEntry& e = u->users[m_user];
    if (id == AllLocal || id == AllNet) {
        // The "all" button's own checked state decides the value for the row. All 20 flags are
        // written, hidden cameras included: with 16 cameras, entries 16 to 19 change too.
        const bool on = m_btn[id]->isChecked();
        uint8_t* flags = id == AllLocal ? e.camlocal : e.camnet;
        const int first = id == AllLocal ? 0 : FirstNet;
        for (int c = 0; c < 20; ++c) {
            flags[c] = on ? 1 : 0;
            m_btn[first + c]->setChecked(on);
        }
        return;
    }
    if (id >= 0 && id < 20) {
        // The stored flag is flipped and the button set from it, so the two agree whatever state
        // the button was in.
        e.camlocal[id] = e.camlocal[id] ? 0 : 1;
        m_btn[id]->setChecked(e.camlocal[id] != 0);
        return;
    }
    if (id >= FirstNet && id < AllNet) {
        // Network ids start at FirstNet, so id 25 is camnet[4], the camera numbered 5 on screen.
        uint8_t& f = e.camnet[id - FirstNet];
        f = f ? 0 : 1;
        m_btn[id]->setChecked(f != 0);
        return;
    }
    if (id == BtnOk || id == BtnCancel) finish(id == BtnOk, u);
}

void TSetupUserCam::evtKeydown(int key)
{
    if (key == Qt::Key_Escape) {
        // Escape takes the same path as CANCEL, so the edits are given up in the same way.
        sl_btnclicked(BtnCancel, 0);
        return;
    }
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_btn[0]);
}

void TSetupUserCam::evtKeyup(int key)
{
    keymapKeyup(key);
}

void TSetupUserCam::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
    p.setPen(TRes::themeColor(6));
    p.drawText(QRect(0, 4, width(), TitleH), Qt::AlignCenter, m_title);
    p.setPen(TRes::themeColor(7));
    for (int c = 0; c < m_cameras; ++c)
        p.drawText(QRect(columnX(c), NumbersY, ColW, NumbersH), Qt::AlignCenter, QString::asprintf("%d", c + 1));
    // The caption's box is 8 pixels wider than the column on each side, which keeps it centred
    // over the button while leaving room for a longer word.
    p.drawText(QRect(columnX(20) - 8, NumbersY, ColW + 16, NumbersH), Qt::AlignCenter, TString::uiText(52));
    const int align = Qt::AlignRight | Qt::AlignVCenter;
    p.drawText(QRect(CaptionX, RowY, CaptionW, RowH), align, TString::uiText(191));
    p.drawText(QRect(CaptionX, RowY + RowH, CaptionW, RowH), align, TString::uiText(7));
}
