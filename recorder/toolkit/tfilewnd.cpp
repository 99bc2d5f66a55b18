/*
 * Lets the user pick one file name from a listing that the owner of the window supplies page by
 * page. Showing the window resets the page state and emits Req_List; the owner's answer through
 * initListview leads to a request for page 0, and readListview then fills the list. Paging events
 * from the list become further Req_Page requests, measured against m_curPage and m_pages. A chosen
 * line is copied into the m_fileName label, and OK sends that text out. init has to run before the
 * show, paging and key methods, since they use the child widgets it creates, and setPath has to
 * precede the showing it is meant for.
 */
#include "toolkit/tfilewnd.h"

#include "app/gobj.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrfilelist.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tlistview.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstring>

TFileWnd::TFileWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(123);
}

// Defaulted here and not in the header, where QIcon is just forward-declared: the unique_ptr needs
// the complete type to delete it.
TFileWnd::~TFileWnd() = default;

void TFileWnd::init(QPixmap*)
{
    const int W = width(), H = height();
    const QSize b = TRes::size(19);
    // Both buttons draw with this one icon, which the window owns; without resources they get a
    // null icon.
    m_icon.reset(g_obj.res ? TRes::makeIcon(g_obj.res->pixmap(19), 4, 0) : nullptr);
    m_btnOk = new TButton(this, m_icon.get(), TString::uiText(23), 0, TRes::themeColor(0, Qt::gray), 4);
    m_btnCancel = new TButton(this, m_icon.get(), TString::uiText(24), 1, TRes::themeColor(0, Qt::gray), 4);
    // Three button widths are centred and the middle one stays empty. With W 400 and a button 80
    // wide, x0 is 80, so OK starts at 80 and Cancel at 240.
    const int x0 = (W - 3 * b.width()) / 2;
    const int y = H - b.height() - b.height() / 2;
    m_btnOk->setGeometry(x0, y, b.width(), b.height());
    m_btnCancel->setGeometry(x0 + 2 * b.width(), y, b.width(), b.height());
    m_btnOk->show();
    m_btnCancel->show();

    m_device = new TCombo(this, 0);
    m_device->setGeometry(100, 40, W - 110, TRes::metric(8));
    m_device->show();
    m_titleRect = QRect(QPoint(0, 0), QPoint(W - 1, 29));
    m_deviceRect = QRect(QPoint(10, 40), QPoint(99, 63));
    m_nameRect = QRect(QPoint(10, 236), QPoint(99, 259));

    // Own paging is 0, so the list holds a single page and reports page moves to sl_fromlist; the
    // last argument makes its lines selectable.
    m_list = new TListView(this, -1, QSize(W - 20, 160), 0, 1);
    m_list->init();
    m_list->move(10, 76);
    m_list->show();

    m_fileName = new QLabel(this);
    m_fileName->setGeometry(100, 236, W - 110, 24);
    m_fileName->show();

    linkKeymap();
    evtLanguage();
}

// The rows close a ring: the device combo leads to the list, the list to OK, and both buttons to
// the combo, while OK and Cancel name each other. The rows hold plain widget pointers, so init has
// to create the widgets first. evtKeydown passes the row count as a literal 4, which must follow
// if a row is added.
void TFileWnd::linkKeymap()
{
    m_keymap[0] = {14, m_device, m_device, m_device, m_list, m_btnOk};
    m_keymap[1] = {14, m_list, m_list, m_list, m_btnOk, m_device};
    m_keymap[2] = {14, m_btnOk, m_btnCancel, m_btnCancel, m_device, m_list};
    m_keymap[3] = {14, m_btnCancel, m_btnOk, m_btnOk, m_device, m_list};
}

// Just stores the two strings; evtShow sends them, so a change made while the window is open waits
// for the next showing.
void TFileWnd::setPath(const QString& path, const QString& filter)
{
    m_path = path;
    m_filter = filter;
}

void TFileWnd::evtShow()
{
    m_device->clear();
    m_device->addItem(TString::uiText(106));
    m_device->setEnabled(false);
    linkKeymap();
    evtLanguage();
    m_keyFocus = m_list;
    m_list->setFocus(Qt::OtherFocusReason);
    m_list->clear();
    m_list->update();
    // The owner cuts the listing into pages of as many lines as the list can show.
    m_lines = m_list->maxLine();
    m_pages = 0;
    m_fileCount = 0;
    // No page has arrived yet. With -1 here and 0 pages, both the Prev and the Next test in
    // sl_fromlist fail, so neither sends a request.
    m_curPage = -1;
    emit sg_request(Req_List, m_lines, m_path, m_filter);
}

void TFileWnd::evtHide()
{
    m_fileName->clear();
}

void TFileWnd::initListview(const FileListInfo* info)
{
    if (!info) return;
    m_fileCount = info->count;
    m_curPage = -1;
    m_pages = info->pages;
    qDebug("initLiveview.. m_pages:%d\n", m_pages);
    if (m_pages > 0 && m_list) {
        // The slider is sized for the full page count before page 0 is requested, because
        // readListview merely moves the puck. An empty listing requests nothing.
        m_list->renewalSliderPuck(m_pages);
        emit sg_request(Req_Page, 0, QString(), QString());
    }
}

void TFileWnd::readListview(const FileListPage* page)
{
    if (!page || !m_list) return;
    qDebug("TFileWnd::readListview.. num:%d\n", page->num);
    m_list->clear();
    // the record has room for 200 names of at most 63 bytes; nothing is read beyond it
    const int num = std::max(0, std::min<int>(page->num, kFileListSlots));
    for (int i = 0; i < num; ++i) {
        const char* name = page->names[i];
        // strnlen bounds the read for a name that fills its slot without a terminating zero. The
        // list drops a text it already holds.
        m_list->addItem(QString::fromUtf8(name, int(strnlen(name, kFileNameSize))));
    }
    m_curPage = page->page;
    // addItem has just moved the puck by the list's own single page, so the position of the
    // listing's page is set after the loop.
    m_list->moveSliderPuck(m_curPage);
    m_list->update();
}

void TFileWnd::sl_fromlist(int id, int page)
{
    switch (id) {
    case TListView::Notify_First:
        emit sg_request(Req_Page, 0, QString(), QString());
        break;
    case TListView::Notify_Prev:
        if (m_curPage > 0) emit sg_request(Req_Page, m_curPage - 1, QString(), QString());
        break;
    case TListView::Notify_Next:
        // With 3 pages and page 2 shown, 2 < 2 fails and the request is not sent.
        if (m_curPage < m_pages - 1) emit sg_request(Req_Page, m_curPage + 1, QString(), QString());
        break;
    case TListView::Notify_Last:
        emit sg_request(Req_Page, m_pages - 1, QString(), QString());
        break;
    case TListView::Notify_Page:
        emit sg_request(Req_Page, page, QString(), QString());
        break;
    default:
        break;
    }
}

void TFileWnd::sl_clickedList(int value)
{
    // The value belongs to the clicked line and is -1 when there is no such line; the name itself
    // comes from the list's selection.
    if (value >= 0) m_fileName->setText(m_list->selectedText());
}

void TFileWnd::sl_btnclicked(int id, int)
{
    // Read before hiding, because evtHide clears the label.
    const QString name = m_fileName->text();
    if (id == 0) {
        hideWnd();
        emit sg_reply(name);
    } else if (id == 1) {
        hideWnd();
    }
}

void TFileWnd::connectTo()
{
    connect(m_btnOk, &TButton::sg_clicked, this, &TFileWnd::sl_btnclicked);
    connect(m_btnCancel, &TButton::sg_clicked, this, &TFileWnd::sl_btnclicked);
    connect(m_list, &TListView::sg_notify, this, &TFileWnd::sl_fromlist);
    connect(m_list, &TListView::sg_clicked, this, &TFileWnd::sl_clickedList);
    connect(m_list, &TListView::sg_oneclicked, this, &TFileWnd::sl_clickedList);
}

void TFileWnd::disconnectFrom()
{
    disconnect(m_btnOk, &TButton::sg_clicked, this, &TFileWnd::sl_btnclicked);
    disconnect(m_btnCancel, &TButton::sg_clicked, this, &TFileWnd::sl_btnclicked);
    disconnect(m_list, &TListView::sg_notify, this, &TFileWnd::sl_fromlist);
    disconnect(m_list, &TListView::sg_clicked, this, &TFileWnd::sl_clickedList);
    disconnect(m_list, &TListView::sg_oneclicked, this, &TFileWnd::sl_clickedList);
}

void TFileWnd::evtKeydown(int key)
{
    // The list takes the key first. It returns 0 while inactive, and then the key moves the focus
    // between the widgets of this window.
    if (m_list->keyAction(key)) return;
    if (key == Qt::Key_Escape) {
        sl_btnclicked(1, 0);
        return;
    }
    if (key == Qt::Key_Enter) {
        m_focus = keymapFocus(m_keymap, 4);
        if (m_focus) {
            // Enter activates the list, while a button reacts to Space. Here just the press is
            // posted; evtKeyup posts the release for the widget remembered in m_focus, which
            // completes the click. The event queue owns and deletes the posted event.
            const int posted = m_focus == m_list ? Qt::Key_Enter : Qt::Key_Space;
            QCoreApplication::postEvent(m_focus,
                                        new QKeyEvent(QEvent::KeyPress, posted, Qt::NoModifier, QString(), false, 1));
        }
        return;
    }
    QWidget* next = nullptr;
    // Qt numbers Left, Up, Right and Down consecutively, so the range covers the four arrows.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        next = keymapMove(key, m_keymap, 4);
    else if (key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY)
        next = keymapNext(key, m_keymap, 4);
    else
        return;
    m_keyFocus = next ? next : m_btnOk;
    m_keyFocus->setFocus(Qt::OtherFocusReason);
}

void TFileWnd::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_focus) postSpace(m_focus, false);
}

void TFileWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(29, Qt::gray));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a width of
    // 400 the adjusted rectangle is 399 wide and its right edge lands on x 399, still inside the
    // window.
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)).adjusted(0, 0, -1, -1));
    p.setPen(TRes::themeColor(28, Qt::gray));
    p.drawText(m_titleRect, Qt::AlignCenter, m_title);
    p.setPen(TRes::themeColor(29, Qt::gray));
    drawTextFit(&p, m_deviceRect, Qt::AlignLeft | Qt::AlignVCenter, TString::uiText(6));
    drawTextFit(&p, m_nameRect, Qt::AlignLeft | Qt::AlignVCenter, TString::uiText(193));
}

void TFileWnd::evtLanguage()
{
    // There are no buttons to relabel before init. The two field labels need nothing here, as
    // evtPaint looks up their text at each paint.
    if (!m_btnOk) return;
    m_btnOk->setCaption(TString::uiText(23));
    m_btnCancel->setCaption(TString::uiText(24));
}
