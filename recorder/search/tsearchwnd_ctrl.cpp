// The search window's visible side: its controls per search type, layout, buttons, keys and key map, painting and
// the double click on the playback picture.
#include "search/tsearchwnd.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "search/tdatasetth.h"
#include "search/tsearchopt.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"
#include "toolkit/tposview.h"
#include "toolkit/tres.h"
#include "toolkit/ttime.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

// Gives null while no resources are loaded; callers test the result and go on without the picture,
// so a missing skin leaves buttons without icons instead of stopping the window.
QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// The split codes of buttons 27-38 and their skin pictures (off, on).
const int kSplitCode[12] = {1, 2, 3, 4, 7, 8, 6, 9, 13, 14, 15, 12};
// Read with the same index as kSplitCode, so both tables must keep one order: button 33 is index
// 6, sends code 6 and wears pictures 163 and 164.
const int kSplitPic[12][2] = {{155, 156}, {173, 174}, {157, 158}, {175, 176}, {159, 160}, {161, 162},
                              {163, 164}, {177, 178}, {165, 166}, {167, 168}, {169, 170}, {171, 172}};
// In the order of buttons 39-44, which is also the order of the requests in sl_btnclicked: fast
// rewind, slow rewind, pause, play, slow forward, fast forward.
const int kPbPic[6] = {38, 40, 41, 43, 42, 44};

// Label rectangles: the mode and the type controls' rows.
enum { Lb_Mode, Lb_Row0, Lb_Row1, Lb_Row2 };

} // namespace

QSize TSearchWnd::screenSize() const
{
    const QSize s = g_obj.res ? g_obj.res->screenSize() : QSize();
    return s.isValid() ? s : size();
}

// Null also when the window itself has the focus, or a control inside the option window:
// isAncestorOf accepts neither the widget itself nor children of another top-level window. The key
// handlers must therefore test the result.
QWidget* TSearchWnd::focusedCtrl() const
{
    QWidget* f = QApplication::focusWidget();
    return f && isAncestorOf(f) ? f : nullptr;
}

// The clamp bounds the loops over channel buttons. kSearchChannels must stay within the 20 slots
// from Btn_Ch0 (7) to Btn_Split0 (27), or channel buttons would land in the split buttons' slots.
int TSearchWnd::videos() const
{
    return std::clamp(dvrprops::videos(1), 0, int(kSearchChannels));
}

// Builds the controls without their final places. evtResize, placeCtrl and setKeymap return at
// once while m_calendar is null, so resizes before this call do nothing. Afterwards setType
// chooses what is visible and placeCtrl lays it out.
void TSearchWnd::createCtrl()
{
    const int N = videos();
    for (int i = 0; i < Cb_Count; ++i) m_combo[i] = new TCombo(this, i);
    m_combo[Cb_Event]->setMaxVisibleItems(8);
    m_combo[Cb_Channel]->setMaxVisibleItems(7);
    m_combo[Cb_Interval]->setMaxVisibleItems(6);
    m_edit = new TEdit(this, 0, 1);
    m_edit->setReadOnly(true);
    m_gotoTime = new TTime(this);
    m_gotoTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    // The window owns the icon and the seven push buttons share it through a raw pointer, which is
    // null when the picture is missing.
    if (QPixmap* face = picture(19)) m_iconPush.reset(TRes::makeIcon(face, 4, 0));
    for (int i = Btn_Goto; i <= Btn_Play; ++i)
        m_btn[i] = new TButton(this, m_iconPush.get(), QString(), i, TRes::themeColor(0), 4);
    // Slots from N up to Btn_Split0 stay null. Code that walks m_btn has to stop at videos() or
    // test the pointer, as the show loop at the end does.
    for (int c = 0; c < N; ++c) {
        m_btn[Btn_Ch0 + c] = new TButton(this, nullptr, QString::asprintf("%d", c + 1), Btn_Ch0 + c, Qt::white, -1);
        m_btn[Btn_Ch0 + c]->resize(20, 20);
    }
    const QSize splitSize = TRes::size(155);
    for (int k = 0; k < 12; ++k) {
        // Two pictures go into one icon: state 0 is the off face, state 1 the on face. Without the
        // off picture no icon is made, so the on face is added inside the same test.
        if (QPixmap* off = picture(kSplitPic[k][0])) {
            m_iconSplit[k].reset(TRes::makeIcon(off, TRes::frames(kSplitPic[k][0]), 0));
            TRes::addIcon(m_iconSplit[k].get(), picture(kSplitPic[k][1]), TRes::frames(kSplitPic[k][1]), 1);
        }
        m_btn[Btn_Split0 + k] = new TButton(this, m_iconSplit[k].get(), QString(), Btn_Split0 + k, Qt::black, 1);
        m_btn[Btn_Split0 + k]->resize(splitSize);
    }
    const QSize pbSize = TRes::size(25);
    for (int k = 0; k < 6; ++k) {
        if (QPixmap* face = picture(kPbPic[k])) m_iconPb[k].reset(TRes::makeIcon(face, 4, 0));
        m_btn[Btn_Pb0 + k] = new TButton(this, m_iconPb[k].get(), QString(), Btn_Pb0 + k, Qt::black, 4);
        m_btn[Btn_Pb0 + k]->resize(pbSize);
    }
    // With 12 channels the last four split buttons (codes 13, 14, 15 and 12) are hidden and the
    // fifth and sixth (codes 7 and 8) are disabled.
    if (N == 12) {
        for (int k = 8; k < 12; ++k) m_btn[Btn_Split0 + k]->setVisible(false);
        m_btn[Btn_Split0 + 4]->setEnabled(false);
        m_btn[Btn_Split0 + 5]->setEnabled(false);
    }

    m_calendar = new TCalendar(this, -1, QSize(196, 190));
    m_calendar->init();
    m_calendar->setMarkMode(1);
    m_lineGraph = new TLineGraph(this, std::max(1, N), -1, QSize(600, 120));
    m_lineGraph->init();
    m_lineGraph->placeButtons();
    m_listView = new TListView(this, -1, QSize(600, 130), 0, 1);
    m_listView->init();
    m_posView = new TPosView(this, -1, QSize(300, 130));
    m_posView->setMaxLine(6);

    const QSize optSize = TRes::hasSize(123) ? TRes::size(123) : QSize(380, 300);
    m_opt = new TSearchOpt(nullptr, -1, optSize);
    // The Window flag makes the options a top-level window of their own, while the parent link
    // still has them deleted with this window. They stay hidden until Btn_Option shows them.
    m_opt->setParent(this, Qt::Window | Qt::FramelessWindowHint);
    m_opt->init(nullptr);
    m_dataset = new TDatasetTh(this);

    // The four split buttons hidden for 12 channels are left out, since show() would bring them
    // back.
    for (int i = 0; i < Btn_Count; ++i)
        if (m_btn[i] && !(N == 12 && i >= Btn_Split0 + 8 && i < Btn_Split0 + 12)) m_btn[i]->show();
}

// The extra first entry shifts the meaning of an index: with it index 3 is channel 3, without it
// index 3 is channel 4. Whoever reads the index must know which form the current type uses.
// Signals are blocked so that refilling does not look like a choice by the user.
void TSearchWnd::fillChannelList(bool withAll)
{
    TCombo* c = m_combo[Cb_Channel];
    const QSignalBlocker quiet(c);
    c->clear();
    if (withAll) c->addItem(TString::uiText(52));
    for (int i = 1; i <= videos(); ++i) c->addItem(QString::asprintf("%d", i));
    c->setCurrentIndex(0);
}

// Types 0, 3 and 4 work on the time line, 1 and 2 on the list. Types 3 and 4 pick their channel in
// the combo, so the channel buttons go away there. A type of -1 hides everything handled here.
void TSearchWnd::setTypeVisible(int type)
{
    const bool timeLine = type == 0 || type == 3 || type == 4;
    m_gotoTime->setVisible(timeLine);
    m_btn[Btn_Goto]->setVisible(timeLine);
    m_lineGraph->setVisible(timeLine);
    m_combo[Cb_Event]->setVisible(type == 1);
    m_combo[Cb_Channel]->setVisible(type == 1 || type == 3 || type == 4);
    m_combo[Cb_Interval]->setVisible(type == 3);
    m_listView->setVisible(type == 1 || type == 2);
    m_edit->setVisible(type == 2);
    m_posView->setVisible(type == 2);
    for (int c = 0; c < videos(); ++c) m_btn[Btn_Ch0 + c]->setVisible(type >= 0 && type <= 2);
}

// Switches visibility, channel list, time line rows and key map, but moves nothing: placeCtrl has
// to run with the same type to lay the controls out. Setting the current type again does nothing,
// so the chosen channel survives.
void TSearchWnd::setType(int type)
{
    if (type == m_type) return;
    setTypeVisible(type);
    if (type == 1) {
        fillChannelList(true);
        m_ch = 0;
    } else if (type == 3 || type == 4) {
        fillChannelList(false);
        m_ch = 0;
    }
    if (type == 0) m_lineGraph->setRows(std::max(1, videos()), 0);
    if (type == 3 || type == 4) m_lineGraph->setRows(1, m_ch);
    // Must be set before setKeymap, which links the controls according to m_type. The background
    // is stale because the field captions are painted into it.
    m_type = type;
    m_backStale = true;
    update();
    setKeymap();
}

// QRect takes both corner points as inside, hence the -1. With a width of 1920 and a right margin
// of 10 the last column is 1909, which leaves exactly columns 1910 to 1919 free.
QRect TSearchWnd::videoRect() const
{
    const int W = width(), H = height();
    return QRect(QPoint(TRes::metric(198), TRes::metric(199)),
                 QPoint(W - 1 - TRes::metric(200), H - 1 - TRes::metric(201)));
}

// The left column is stacked downwards through y, so a change in one block's height moves the
// blocks after it. The calendar is instead tied to the bottom edge, and the right part hangs below
// videoRect.
void TSearchWnd::placeCtrl(int type)
{
    if (!m_calendar) return;
    m_backStale = true;
    const int H = height();
    const int N = videos();
    const int x0 = 10;
    // left column
    m_label[Lb_Mode] = QRect(x0, 10, 60, 24);
    m_combo[Cb_Mode]->setGeometry(x0 + 66, 10, 119, 24);
    const QSize push = TRes::size(19);
    // Buttons 1 to 6 fill two columns and three rows: Btn_Backup (3) gives k = 2, so column 0, row
    // 1. The 3 in the next block's y is this row count.
    for (int i = Btn_Refresh; i <= Btn_Play; ++i) {
        const int k = i - Btn_Refresh;
        m_btn[i]->setGeometry(x0 + (k % 2) * (push.width() + 10), 44 + (k / 2) * (push.height() + 5), push.width(),
                              push.height());
    }
    int y = 44 + 3 * (push.height() + 5) + 6;
    const bool twelve = N == 12;
    const int perRow = twelve ? 4 : 5, colStep = twelve ? 40 : 35, rowStep = twelve ? 35 : 30;
    for (int c = 0; c < N; ++c) m_btn[Btn_Ch0 + c]->move(x0 + 10 + (c % perRow) * colStep, y + (c / perRow) * rowStep);
    // Rows are rounded up: 16 channels at 5 per row give (16 + 4) / 5 = 4 rows, 120 pixels; 12
    // channels at 4 per row give 3 rows of 35, 105 pixels.
    if (N > 0) y += ((N + perRow - 1) / perRow) * rowStep;
    for (int k = 0; k < 12; ++k) m_btn[Btn_Split0 + k]->move(x0 + 10 + (k % 3) * 55, y + (k / 3) * 25);
    y += 4 * 25 + 4;
    for (int k = 0; k < 6; ++k) m_btn[Btn_Pb0 + k]->move(x0 + 10 + k * 30, y);
    y += TRes::size(25).height() + 4;
    m_pbTimeRect = QRect(x0, y, 100, 22);
    m_rateRect = QRect(x0 + 110, y, 80, 22);
    // Takes the height left under the time and rate texts, held between 120 and 190. With H = 1080
    // and y = 700, 344 pixels are left, so the calendar is 190 high and starts at 880.
    const int calH = std::max(120, std::min(190, H - (y + 26) - 10));
    m_calendar->setGeometry(x0, H - calH - 10, 196, calH);

    // right part: the type's controls under the video area, each with its label, then the time line or list
    const QRect v = videoRect();
    const int top = v.bottom() + 6;
    // The fields start 70 pixels right of the video's left edge, past the 64 wide labels, and end
    // 10 pixels before metric 191, where the time line or list begins.
    const int lx = v.left(), cx = v.left() + 70, cw = TRes::metric(191) - cx - 10, ch = 26, step = 32;
    for (int i = Lb_Row0; i <= Lb_Row2; ++i) m_label[i] = QRect(lx, top + (i - Lb_Row0) * step, 64, ch);
    auto row = [&](QWidget* w, int r) { w->setGeometry(cx, top + r * step, cw, ch); };
    // The rows chosen here must agree with the captions paintBack draws for the same type. The
    // goto button needs no label because it carries its own caption.
    switch (type) {
    case 0:
        row(m_gotoTime, 0);
        row(m_btn[Btn_Goto], 1);
        break;
    case 1:
        row(m_combo[Cb_Event], 0);
        row(m_combo[Cb_Channel], 1);
        break;
    case 2:
        row(m_edit, 0);
        break;
    case 3:
        row(m_combo[Cb_Channel], 0);
        row(m_gotoTime, 1);
        row(m_combo[Cb_Interval], 2);
        m_btn[Btn_Goto]->setGeometry(cx, top + 3 * step - 4, cw, ch);
        break;
    case 4:
        row(m_combo[Cb_Channel], 0);
        row(m_gotoTime, 1);
        row(m_btn[Btn_Goto], 2);
        break;
    default:
        break;
    }
    const int gx = TRes::metric(191), gw = std::max(100, width() - 10 - gx), gh = std::max(60, H - 6 - top);
    m_lineGraph->setGeometry(gx, top, gw, gh);
    m_lineGraph->resizeGraph(QSize(gw, gh));
    // its zoom buttons and the cursor-time row follow its size
    m_lineGraph->placeButtons();
    // The text search shares the width with the position view: for gw = 1000 the list gets 600,
    // and after a gap of 6 the view gets 394.
    const int listW = type == 2 ? gw * 3 / 5 : gw;
    m_listView->setGeometry(gx, top, listW, gh);
    m_listView->relayout();
    m_listView->setAllPages(0);
    m_posView->setGeometry(gx + listW + 6, top, std::max(40, gw - listW - 6), gh);
    update();
}

// Drops the old image at once to free its memory; the next evtPaint sees the stale mark and builds
// one in the new size.
void TSearchWnd::resizeCtrl()
{
    m_backBuf = QImage();
    m_backStale = true;
}

// Runs from evtPaint when m_backStale is set. Whatever changes the size, the type or the language
// has to set that mark, or the old captions and frame stay on screen.
void TSearchWnd::paintBack()
{
    m_backStale = false;
    const int W = width(), H = height();
    // opaque and the window's size: each paint copies it instead of blending it
    m_backBuf = QImage(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    m_backBuf.fill(QColor(30, 34, 42));
    QPainter p(&m_backBuf);
    if (QPixmap* bg = picture(144)) {
        // keep the picture's corners: top 200 rows from its top, the rest from its bottom; halves left and right
        const int bw = bg->width(), bh = bg->height();
        // At 1920 x 1080 top is 200, rest 880 and both halves 960. A picture of that same size is
        // put together unchanged, as its lower part is read from row 1080 - 880 = 200.
        const int top = std::min(200, H), rest = H - top, left = W / 2, right = W - left;
        p.drawPixmap(0, 0, *bg, 0, 0, left, top);
        p.drawPixmap(left, 0, *bg, bw - right, 0, right, top);
        p.drawPixmap(0, top, *bg, 0, bh - rest, left, rest);
        p.drawPixmap(left, top, *bg, bw - right, bh - rest, right, rest);
    }
    QRect v = videoRect();
    // Just the painted black area is shifted for these two widths; videoRect itself, which the
    // layout uses, keeps its values.
    if (W == 1920)
        v = QRect(QPoint(v.left() + 4, v.top() - 6), QPoint(v.right() - 12, v.bottom() - 2));
    else if (W == 1680)
        v = QRect(QPoint(v.left(), v.top() - 6), QPoint(v.right() - 16, v.bottom() - 2));
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(v, QColor(0, 0, 0, 255));
    // the captions of the search's fields, which change with its type and the language
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(font());
    p.setPen(TRes::themeColor(10));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    drawTextFit(&p, m_label[Lb_Mode], flags, TString::uiText(379));
    auto label = [&](int row, int text) { drawTextFit(&p, m_label[Lb_Row0 + row], flags, TString::uiText(text)); };
    switch (m_type) {
    case 0:
        label(0, 26);
        break;
    case 1:
        label(0, 27);
        label(1, 381);
        break;
    case 2:
        label(0, 380);
        break;
    case 3:
        label(0, 381);
        label(1, 26);
        label(2, 382);
        break;
    case 4:
        label(0, 381);
        label(1, 26);
        break;
    default:
        break;
    }
}

void TSearchWnd::evtResize()
{
    if (!m_calendar) return;
    resizeCtrl();
    placeCtrl(m_type);
}

void TSearchWnd::evtLanguage()
{
    // Indexed by the Cb_ values. The -1 stands at Cb_Channel, which the loop leaves out because
    // its list is made of numbers and depends on the search type.
    const int kinds[4] = {IDX_DATA_SEARCHOPT_MODE, IDX_DATA_SEARCHOPT_TYPE, -1, IDX_DATA_SEARCHOPT_DUR};
    for (int i : {Cb_Mode, Cb_Event, Cb_Interval}) {
        const QSignalBlocker quiet(m_combo[i]);
        const int was = m_combo[i]->currentIndex();
        m_combo[i]->clear();
        m_combo[i]->addItems(TConfig::getdata(kinds[i]));
        if (was >= 0 && was < m_combo[i]->count()) m_combo[i]->setCurrentIndex(was);
    }
    {
        // Read before the refill, which resets the index to 0. fillChannelList has its own signal
        // blocker that ends on return, so restoring the index needs a second one. The condition
        // must match setType, or the kept index would point at another channel.
        const int was = m_combo[Cb_Channel]->currentIndex();
        fillChannelList(m_type != 3 && m_type != 4);
        const QSignalBlocker quiet(m_combo[Cb_Channel]);
        if (was >= 0 && was < m_combo[Cb_Channel]->count()) m_combo[Cb_Channel]->setCurrentIndex(was);
    }
    m_backStale = true;
    update();
    const int captions[7] = {28, 29, 30, 11, 31, 32, 33};
    for (int i = Btn_Goto; i <= Btn_Play; ++i) m_btn[i]->setCaption(TString::uiText(captions[i]));
    if (m_opt) m_opt->evtLanguage();
}

// ---- buttons and keys ----

void TSearchWnd::sl_btnclicked(int id, int)
{
    // Both ranges are tested before the switch and turned into a value from 0: button 9 asks for
    // channel 2, and button 31 is split index 4, which sends code 7.
    if (id >= Btn_Ch0 && id < Btn_Ch0 + kSearchChannels) {
        send(Act_Channel, id - Btn_Ch0);
        return;
    }
    if (id >= Btn_Split0 && id < Btn_Split0 + 12) {
        send(Act_Split, kSplitCode[id - Btn_Split0]);
        return;
    }
    switch (id) {
    case Btn_Goto: {
        const QTime t = m_gotoTime->time();
        // Seconds since midnight: 01:02:03 becomes 3723. The value stays in m_position, so the
        // later playback buttons and keys send it too.
        m_position = t.hour() * 3600 + t.minute() * 60 + t.second();
        qDebug("Btn_Goto.. hour:%d min:%d sec:%d\n", t.hour(), t.minute(), t.second());
        send(Act_CtrlPlay, m_position);
        break;
    }
    case Btn_Refresh:
        dbload(1, 1);
        break;
    case Btn_Option:
        if (m_opt) m_opt->show();
        break;
    case Btn_Backup:
        // Blocks further input to the window once a backup is asked for. Nothing in this method
        // enables it again, so whoever finishes the backup has to.
        setEnabled(false);
        send(Act_Backup);
        break;
    case Btn_Import:
        send(Act_DetectUsb);
        break;
    case Btn_Exit:
        hideWnd();
        send(Act_Exit);
        break;
    case Btn_Play:
        hideWnd();
        send(Act_ToPlay, m_position);
        break;
    case Btn_Pb0:
        send(Act_CtrlFastRew, m_position);
        break;
    case Btn_Pb0 + 1:
        send(Act_CtrlSlowRew, m_position);
        break;
    case Btn_Pb0 + 2:
        send(Act_CtrlPause, m_position);
        break;
    case Btn_Pb0 + 3:
        // During playback -1 goes out in place of a position; it cannot be mistaken for a second
        // of the day. The Play key in evtKeydown follows the same rule.
        send(Act_CtrlPlay, playing() ? -1 : m_position);
        break;
    case Btn_Pb0 + 4:
        send(Act_CtrlSlowFwd, m_position);
        break;
    case Btn_Pb0 + 5:
        send(Act_CtrlFastFwd, m_position);
        break;
    default:
        break;
    }
}

// Keys pass through stages: a visible option window takes them all, then playback keys send their
// request, then the controls may use the key up, and what remains acts on the focus. Sending a
// request does not end the handling, so a control still sees that key.
void TSearchWnd::evtKeydown(int key)
{
    qDebug("============ TSearchWnd::evtKeydown(%d) ===========\n", key);
    if (m_opt && m_opt->isVisible()) {
        // The event must come from the heap, because postEvent takes ownership and Qt deletes it
        // after delivery.
        QApplication::postEvent(m_opt, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return;
    }
    const double rate = g_api.playback().rate;
    const bool pb = playing();
    int req = -1;
    intptr_t param = m_position;
    switch (key) {
    case Qt::Key_F26:
        req = Act_CtrlFastFwd;
        break;
    case Qt::Key_F24:
        req = Act_CtrlFastRew;
        break;
    case Qt::Key_F17:
        // Repeated presses speed the rewind up to a limit: at rate -8 the key asks for fast
        // rewind, while at -64, at -0.5 or when nothing plays it asks for plain rewind.
        req = (pb && rate > -64 && rate <= -1) ? Act_CtrlFastRew : Act_CtrlRew;
        break;
    case Qt::Key_F25:
        req = Act_CtrlRew;
        break;
    case Qt::Key_F27:
        req = Act_CtrlSlowRew;
        break;
    case Qt::Key_F28:
        req = Act_CtrlSlowFwd;
        break;
    case Qt::Key_F31:
        // Slows down in the direction already playing: a negative rate gives slow rewind; forward,
        // paused or stopped gives slow forward.
        req = (pb && rate < 0) ? Act_CtrlSlowRew : Act_CtrlSlowFwd;
        break;
    case Qt::Key_Stop:
    case Qt::Key_Pause:
        req = Act_CtrlPause;
        break;
    case Qt::Key_Play:
        req = Act_CtrlPlay;
        if (pb) param = -1;
        break;
    default:
        break;
    }
    if (req >= 0) send(req, param);

    // These come before the focus moves, so that arrows steer inside a control that claims them.
    // Hidden controls are skipped by the visibility tests, and the first that returns true ends
    // the handling.
    if (m_calendar->isVisible() && m_calendar->keyAction(key)) return;
    if (m_lineGraph->isVisible() && m_lineGraph->keyAction(key)) return;
    if (m_listView->isVisible() && m_listView->keyAction(key)) return;
    if (m_gotoTime->isLock(key)) return;
    for (TCombo* c : m_combo)
        if (c->popupKey(key)) return;

    QWidget* focus = focusedCtrl();
    switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!focus) return;
        if (focus == m_gotoTime) {
            // Locks the time field for editing; from then on the isLock call above is asked about
            // keys before the arrows can move the focus away.
            m_gotoTime->setLock(1);
        } else if (focus == m_calendar || focus == m_lineGraph || focus == m_listView) {
            QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        } else {
            // Other controls are worked by a space press. Its release is posted by evtKeyup, so
            // the two methods must treat the same widgets alike.
            postSpace(focus, true);
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QWidget* next = keymapMove(key, m_keymap, KeymapSize);
        // With no neighbour found, for instance when the focus is on nothing in the map, the mode
        // list is the fixed starting point.
        if (!next) next = m_combo[Cb_Mode];
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Exit, 0);
        return;
    default:
        return;
    }
}

void TSearchWnd::evtKeyup(int key)
{
    if (m_opt && m_opt->isVisible()) {
        QApplication::postEvent(m_opt, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        return;
    }
    if (key != Qt::Key_Enter && key != Qt::Key_Return) return;
    QWidget* focus = focusedCtrl();
    if (!focus) return;
    if (focus == m_calendar || focus == m_lineGraph || focus == m_listView)
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
    else
        postSpace(focus, false);
}

// ---- key map ----

void TSearchWnd::setKeymap()
{
    // Depends on m_type and the created controls, so it has to run again after each change of
    // type. Links lead to controls that setTypeVisible shows for that type; a new control needs
    // its entry here and a larger KeymapSize.
    if (!m_calendar) return;
    // entries: 0 mode list, 1-44 buttons 1-44, then the calendar and the type's controls
    enum { E_Cal = 45, E_Time, E_Goto, E_Line, E_Event, E_List, E_Edit, E_Pos, E_Chan, E_Intv };
    QWidget* w[KeymapSize] = {};
    w[0] = m_combo[Cb_Mode];
    // Entry number and button id are the same from 1 to 44, which lets link take Btn_ values
    // directly. Btn_Goto is id 0, already used by the mode list, and so has the separate entry
    // E_Goto.
    for (int i = 1; i < Btn_Count; ++i) w[i] = m_btn[i];
    w[E_Cal] = m_calendar;
    w[E_Time] = m_gotoTime;
    w[E_Goto] = m_btn[Btn_Goto];
    w[E_Line] = m_lineGraph;
    w[E_Event] = m_combo[Cb_Event];
    w[E_List] = m_listView;
    w[E_Edit] = m_edit;
    w[E_Pos] = m_posView;
    w[E_Chan] = m_combo[Cb_Channel];
    w[E_Intv] = m_combo[Cb_Interval];
    // Every direction first leads back to the widget itself, so an entry that gets no link below
    // keeps the focus where it is.
    for (int i = 0; i < KeymapSize; ++i) m_keymap[i] = KeymapEntry{i, w[i], w[i], w[i], w[i], w[i]};
    auto link = [&](int e, QWidget* r, QWidget* l, QWidget* d, QWidget* u) {
        m_keymap[e].right = r;
        m_keymap[e].left = l;
        m_keymap[e].down = d;
        m_keymap[e].up = u;
    };
    const int N = videos();
    // Without channels the chain closes over the gap: Exit and Play lead down to the first split
    // button, and the top split row leads up to Exit.
    QWidget* firstCh = N > 0 ? m_btn[Btn_Ch0] : m_btn[Btn_Split0];
    QWidget* lastCh = N > 0 ? m_btn[Btn_Ch0 + N - 1] : m_btn[Btn_Exit];
    link(0, w[0], w[0], m_btn[Btn_Refresh], m_calendar);
    link(Btn_Refresh, m_btn[Btn_Option], m_btn[Btn_Option], m_btn[Btn_Backup], w[0]);
    link(Btn_Option, m_btn[Btn_Refresh], m_btn[Btn_Refresh], m_btn[Btn_Import], w[0]);
    link(Btn_Backup, m_btn[Btn_Import], m_btn[Btn_Import], m_btn[Btn_Exit], m_btn[Btn_Refresh]);
    link(Btn_Import, m_btn[Btn_Backup], m_btn[Btn_Backup], m_btn[Btn_Play], m_btn[Btn_Option]);
    link(Btn_Exit, m_btn[Btn_Play], m_btn[Btn_Play], firstCh, m_btn[Btn_Backup]);
    link(Btn_Play, m_btn[Btn_Exit], m_btn[Btn_Exit], firstCh, m_btn[Btn_Import]);
    for (int c = 0; c < N; ++c) {
        const int e = Btn_Ch0 + c;
        // Left and right wrap around; adding N before the -1 keeps the remainder from going
        // negative. With 16 channels, c = 0 goes left to 15, and c = 12 goes down to the split
        // buttons because 17 is past the end.
        link(e, m_btn[Btn_Ch0 + (c + 1) % N], m_btn[Btn_Ch0 + (c + N - 1) % N],
             c + 5 < N ? m_btn[e + 5] : m_btn[Btn_Split0], c >= 5 ? m_btn[e - 5] : m_btn[Btn_Exit]);
    }
    for (int k = 0; k < 12; ++k) {
        const int e = Btn_Split0 + k;
        // Three buttons to a row, as placed: k = 10 leads down to the play button, k = 1 up to the
        // last channel. Adding 11 modulo 12 is one step back.
        link(e, m_btn[Btn_Split0 + (k + 1) % 12], m_btn[Btn_Split0 + (k + 11) % 12],
             k + 3 < 12 ? m_btn[e + 3] : m_btn[Btn_Pb0 + 3], k >= 3 ? m_btn[e - 3] : lastCh);
    }
    for (int k = 0; k < 6; ++k)
        link(Btn_Pb0 + k, m_btn[Btn_Pb0 + (k + 1) % 6], m_btn[Btn_Pb0 + (k + 5) % 6], m_calendar,
             m_btn[Btn_Split0 + 11]);
    QWidget* cal = m_calendar;
    switch (m_type) {
    case 0:
        link(E_Cal, w[E_Time], w[E_Line], w[0], m_btn[Btn_Pb0 + 3]);
        link(E_Time, w[E_Line], cal, w[E_Goto], w[E_Goto]);
        link(E_Goto, w[E_Line], cal, w[E_Time], w[E_Time]);
        link(E_Line, cal, w[E_Time], w[E_Line], w[E_Line]);
        break;
    case 1:
        link(E_Cal, w[E_Event], w[E_List], w[0], m_btn[Btn_Pb0 + 3]);
        link(E_Event, w[E_List], cal, w[E_Event], w[E_Event]);
        link(E_List, cal, w[E_Event], w[E_List], w[E_List]);
        break;
    case 2:
        link(E_Cal, w[E_Edit], w[E_List], w[0], m_btn[Btn_Pb0 + 3]);
        link(E_Edit, w[E_List], cal, w[E_Edit], w[E_Edit]);
        link(E_List, cal, w[E_Edit], w[E_List], w[E_List]);
        break;
    case 3:
        link(E_Cal, w[E_Chan], w[E_Line], w[0], m_btn[Btn_Pb0 + 3]);
        link(E_Chan, w[E_Line], cal, w[E_Intv], w[E_Goto]);
        link(E_Intv, w[E_Line], cal, w[E_Time], w[E_Chan]);
        link(E_Time, w[E_Line], cal, w[E_Goto], w[E_Intv]);
        link(E_Goto, w[E_Line], cal, w[E_Chan], w[E_Time]);
        link(E_Line, cal, w[E_Chan], w[E_Line], w[E_Line]);
        break;
    case 4:
        link(E_Cal, w[E_Chan], w[E_Line], w[0], m_btn[Btn_Pb0 + 3]);
        link(E_Chan, w[E_Line], cal, w[E_Time], w[E_Goto]);
        link(E_Time, w[E_Line], cal, w[E_Goto], w[E_Chan]);
        link(E_Goto, w[E_Line], cal, w[E_Chan], w[E_Time]);
        link(E_Line, cal, w[E_Chan], w[E_Line], w[E_Line]);
        break;
    default:
        link(E_Cal, cal, cal, w[0], m_btn[Btn_Pb0 + 3]);
        break;
    }
}

// ---- playback time and rate ----

QString TSearchWnd::rateText(double rate)
{
    if (rate == 0) return TString::uiText(111);
    // The cast cuts towards zero, so 2.5 reads "X 2" and -4 reads "X -4". Slower rates need
    // decimals: 0.5 is formatted with 1, 0.25 with 2.
    if (rate >= 1 || rate <= -1) return QString::asprintf("X %d", int(rate));
    if (std::abs(rate) >= 0.5) return QStringLiteral("X") + formatFixed(1, rate);
    return QStringLiteral("X") + formatFixed(2, rate);
}

// The date is ignored, as just the time is shown. Comparing the finished text limits repaints to
// real changes, and only the small time field is repainted.
void TSearchWnd::updatePbTime(int, int, int, int hour, int minute, int second)
{
    if (!playing() || !g_obj.config) return;
    const QString t = g_obj.config->timetext(hour, minute, second);
    if (t == m_pbTime) return;
    m_pbTime = t;
    update(m_pbTimeRect);
}

void TSearchWnd::updateRate(double rate)
{
    // Kept even when nothing plays, while the shown text changes during playback only.
    m_rate = rate;
    if (!playing()) return;
    const QString t = rateText(rate);
    if (t == m_rateText) return;
    m_rateText = t;
    update(m_rateRect);
}

// ---- painting ----

void TSearchWnd::evtPaint(QPaintEvent*)
{
    if (m_backStale) paintBack();
    QPainter p(this);
    if (!m_backBuf.isNull()) p.drawImage(0, 0, m_backBuf);
    if (playing()) {
        p.setPen(TRes::themeColor(1));
        p.drawText(m_pbTimeRect, Qt::AlignCenter, m_pbTime);
        p.drawText(m_rateRect, Qt::AlignLeft | Qt::AlignVCenter, m_rateText);
    }
    if (m_overlaySkip > 0) {
        // Counts paints, not time: a value of 2 leaves the overlays out of the next two paints,
        // and the third draws them again.
        --m_overlaySkip;
        return;
    }
    // the bridge's overlays, drawn under its picture lock
    g_api.drawOsd(&p, videos());
}

// ---- double click on the playback picture ----

void TSearchWnd::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) return;
    const TDVRAPI::LiveViews views = g_api.liveViews();
    const TDVRAPI::View live = views.live;
    if (live.layout == 1) {
        TDVRAPI::View saved = views.saved;
        // A saved view that is single itself, or not set, would lead nowhere, so the last layout
        // in the list with page 0 takes its place and is saved.
        if (saved.layout == 1 || saved.layout < 0) {
            saved = {g_api.layoutAt(g_api.voutCaps().layout_count - 1), 0};
            g_api.saveView(saved);
        }
        g_api.dispLayout(saved.layout, saved.page);
    } else {
        const int cell = g_api.findCell(e->pos().x(), e->pos().y());
        // A click outside the cells changes no view, but the audio is still set below.
        if (cell >= 0) {
            g_api.saveView(live);
            g_api.dispLayout(1, cell);
        }
    }
    // audio follows the shown channel
    const auto* audio = props::section<IDX_PROP_AUDIO>(1);
    const auto* dev = props::section<IDX_PROP_DEVICES>(1);
    const int inputs = dev ? dev->audios : 0;
    // The setting counts from 1, so 0 or a missing section gives -1, which stands for no output
    // here; an input beyond the device's count ends the same way.
    int a = audio ? audio->out - 1 : -1;
    if (a < 0 || a >= inputs) {
        a = -1;
    } else {
        // Read again because dispLayout above may have changed the view. In single view the page
        // is the channel: page 5 with 8 inputs plays input 5, with 4 inputs nothing. In other
        // layouts the configured input stays, unless the page number reaches the input count.
        const TDVRAPI::View now = g_api.liveViews().live;
        if (now.layout == 1)
            a = now.page < inputs ? now.page : -1;
        else if (now.page >= inputs)
            a = -1;
    }
    g_api.setAout(a);
}
