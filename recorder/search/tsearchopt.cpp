/*
 * Builds and runs a modal panel for the search settings. init creates the controls and the key
 * navigation grid, then has evtLanguage fill the captions and lists, which must hold entries
 * before evtShow can select the stored values. From then on the change slots write each choice
 * straight into the edit copy, so closing has nothing left to collect: it hides the panel and
 * emits the answer, and the receiver applies or reverts the copy. Keys are offered to the combos
 * first, then move the focus or press the focused control.
 */
#include "search/tsearchopt.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

namespace
{

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// Index 0 selects the edit copy. The search window reads index 1, so a choice made here doesn't
// reach a search by itself.
SearchOptProp* editOpt()
{
    return props::section<IDX_PROP_SEARCHOPT>(0);
}

// Row r starts at y = 60 + 34 * r, so row 4 is at 196. init and evtPaint share these values, which
// keeps labels level with their controls.
enum { RowTop = 60, RowStep = 34, CtrlX = 140, LabelX = 10, LabelRight = 129 };

} // namespace

TSearchOpt::TSearchOpt(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    m_background = g_obj.res ? g_obj.res->laterPixmap(123) : nullptr;
}

TSearchOpt::~TSearchOpt() = default;

void TSearchOpt::init(QPixmap*)
{
    if (QPixmap* face = picture(19)) m_iconPush.reset(TRes::makeIcon(face, 4, 0));
    m_iconCheck.reset(TRes::makeCheckIcon());
    const int W = width();
    // A 400 pixel wide window gives 400 - 140 - 20 = 240; the floor of 60 takes over below a width
    // of 220.
    const int ctrlW = std::max(60, W - CtrlX - 20), ctrlH = 26;
    for (int i = 0; i < Cb_Count; ++i) {
        m_combo[i] = new TCombo(this, i);
        m_combo[i]->setGeometry(CtrlX, RowTop + i * RowStep, ctrlW, ctrlH);
        m_combo[i]->show();
    }
    const QSize check = TRes::hasSize(69) ? TRes::size(69) : QSize(24, 24);
    // Indexed by button id, so the two check buttons must keep ids 0 and 1.
    const int rowOf[2] = {5, 4}; // De-Interlace in row 6, Show Pos in row 5
    for (int i = Btn_Deint; i <= Btn_ShowPos; ++i) {
        m_btn[i] = new TButton(this, m_iconCheck.get(), QString(), i, TRes::themeColor(0), 5);
        m_btn[i]->setGeometry(CtrlX, RowTop + rowOf[i] * RowStep + (ctrlH - check.height()) / 2, check.width(),
                              check.height());
        m_btn[i]->show();
    }
    const QSize push = TRes::hasSize(19) ? TRes::size(19) : QSize(80, 28);
    for (int i = Btn_Ok; i <= Btn_Cancel; ++i) {
        m_btn[i] = new TButton(this, m_iconPush.get(), QString(), i, TRes::themeColor(0), 4);
        // OK ends 10 pixels left of the centre and CANCEL starts 10 right of it: for W = 400 and
        // an 80 wide button, x is 110 and 210.
        const int x = W / 2 + (i == Btn_Ok ? -push.width() - 10 : 10);
        m_btn[i]->setGeometry(x, RowTop + 6 * RowStep + 8, push.width(), push.height());
        m_btn[i]->show();
    }
    // 7 rows x 2 columns, second column empty but for CANCEL
    QWidget* rows[6] = {m_combo[Cb_Mode],     m_combo[Cb_Event],  m_combo[Cb_Channel],
                        m_combo[Cb_Interval], m_btn[Btn_ShowPos], m_btn[Btn_Deint]};
    for (int r = 0; r < 6; ++r) m_grid[r * GridCols] = rows[r];
    m_grid[6 * GridCols] = m_btn[Btn_Ok];
    m_grid[6 * GridCols + 1] = m_btn[Btn_Cancel];
    // Has to follow the creation of the controls, because evtLanguage skips those that are still
    // null.
    evtLanguage();
    hide();
}

void TSearchOpt::evtLanguage()
{
    if (m_btn[Btn_Ok]) m_btn[Btn_Ok]->setCaption(TString::uiText(23));
    if (m_btn[Btn_Cancel]) m_btn[Btn_Cancel]->setCaption(TString::uiText(24));
    const int kinds[4] = {IDX_DATA_SEARCHOPT_MODE, IDX_DATA_SEARCHOPT_TYPE, -1, IDX_DATA_SEARCHOPT_DUR};
    for (int i = 0; i < Cb_Count; ++i) {
        if (!m_combo[i]) continue;
        // Clearing and refilling would otherwise signal index changes, and sl_changeIndex would
        // store them as the user's choices.
        const QSignalBlocker quiet(m_combo[i]);
        const int was = m_combo[i]->currentIndex();
        m_combo[i]->clear();
        if (kinds[i] >= 0) {
            m_combo[i]->addItems(TConfig::getdata(kinds[i]));
        } else {
            // Entries read from 1 but the stored index counts from 0: index 0 shows "1".
            const int n = dvrprops::videos(0);
            for (int c = 1; c <= n; ++c) m_combo[i]->addItem(QString::asprintf("%d", c));
        }
        if (was >= 0 && was < m_combo[i]->count()) m_combo[i]->setCurrentIndex(was);
    }
}

void TSearchOpt::evtShow()
{
    if (const SearchOptProp* s = editOpt()) {
        // Listed in Cb_ order. A stored index past the end of its list selects nothing, and
        // sl_changeIndex ignores the resulting -1, so the stored value survives.
        const int fields[Cb_Count] = {s->mode, s->type, s->channel, s->interval};
        for (int i = 0; i < Cb_Count; ++i)
            if (m_combo[i]) m_combo[i]->setCurrentIndex(fields[i] < m_combo[i]->count() ? fields[i] : -1);
        m_btn[Btn_ShowPos]->setChecked(s->pos > 0);
        m_btn[Btn_Deint]->setChecked(s->deinterlace != 0);
    }
    m_focus = m_combo[Cb_Mode];
    if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
}

void TSearchOpt::connectTo()
{
    for (TButton* b : m_btn) connect(b, &TButton::sg_clicked, this, &TSearchOpt::sl_btnclicked, Qt::UniqueConnection);
    for (TCombo* c : m_combo)
        connect(c, &TCombo::sg_changeIndex, this, &TSearchOpt::sl_changeIndex, Qt::UniqueConnection);
}

void TSearchOpt::disconnectFrom()
{
    for (TButton* b : m_btn) disconnect(b, &TButton::sg_clicked, this, &TSearchOpt::sl_btnclicked);
    for (TCombo* c : m_combo) disconnect(c, &TCombo::sg_changeIndex, this, &TSearchOpt::sl_changeIndex);
}

void TSearchOpt::sl_changeIndex(int id, int index)
{
    SearchOptProp* s = editOpt();
    if (!s || index < 0) return;
    switch (id) {
    case Cb_Mode:
        s->mode = index;
        break;
    case Cb_Event:
        s->type = index;
        break;
    case Cb_Channel:
        s->channel = index;
        break;
    case Cb_Interval:
        s->interval = index;
        break;
    default:
        break;
    }
}

void TSearchOpt::sl_btnclicked(int id, int)
{
    SearchOptProp* s = editOpt();
    switch (id) {
    case Btn_Deint:
        if (s) s->deinterlace = m_btn[Btn_Deint]->isChecked() ? 1 : 0;
        break;
    case Btn_ShowPos:
        if (s) s->pos = m_btn[Btn_ShowPos]->isChecked() ? 1 : 0;
        break;
    case Btn_Ok:
    case Btn_Cancel:
        // Hidden first, so the receiver acts with the panel already gone. Escape takes this path
        // too.
        hideWnd();
        emit sg_request(id == Btn_Ok ? Reply_Ok : Reply_Cancel);
        break;
    default:
        break;
    }
}

void TSearchOpt::evtKeydown(int key)
{
    qDebug("============ TSearchOpt::evtKeydown(%d) ===========\n", key);
    for (TCombo* c : m_combo)
        if (c && c->popupKey(key)) return;
    switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Sends only the press; evtKeyup sends the matching release to the focused control.
        if (m_focus) postSpace(m_focus, true);
        return;
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Cancel, 0);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QWidget* next = keynavi(key, m_grid, GridRows, GridCols, true, -1, -1);
        if (!next) next = m_combo[Cb_Mode];
        m_focus = next;
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

void TSearchOpt::evtKeyup(int key)
{
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && m_focus) postSpace(m_focus, false);
}

void TSearchOpt::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background)
        p.drawPixmap(rect(), *m_background);
    else
        p.fillRect(rect(), QColor(40, 44, 52));
    p.setPen(TRes::themeColor(28));
    p.drawText(QRect(0, 0, width(), 40), Qt::AlignCenter, TString::uiText(298));
    p.setPen(TRes::themeColor(29));
    // In row order, so a change to the rows in init must be repeated here.
    const int labels[6] = {299, 300, 301, 302, 396, 22};
    for (int r = 0; r < 6; ++r)
        drawTextFit(&p, QRect(LabelX, RowTop + r * RowStep, LabelRight - LabelX, 26), Qt::AlignRight | Qt::AlignVCenter,
                    TString::uiText(labels[r]));
}
