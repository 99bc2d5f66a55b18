/*
 * Shows the device's log a page at a time and exports it to an external card. Showing the page or
 * Refresh sends the number of visible lines, the answer brings the page count, setPages asks for
 * the last page and fillList displays it. Export is a chain of requests, each started by the
 * answer before it: detect the card, open it, ask for a file name on the shared keyboard, then
 * send the export. m_page and m_pages steer the paging, while m_naming marks that the keyboard's
 * reply belongs here.
 */
#include "setup/tsetupslog.h"

#include "app/gobj.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/jobrecords.h"
#include "dvr/setupacts.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tlistview.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>

namespace
{

// Both limits are taken from the page record's own array, so they follow a change of its size.
constexpr int TextBytes = int(sizeof LogPageInfo{}.text[0]);
constexpr int MaxLines = int(sizeof LogPageInfo{}.text / sizeof LogPageInfo{}.text[0]);

QString fieldText(const char* s)
{
    // The length stops at TextBytes, so a text that fills its row without a closing zero is not
    // read beyond it.
    return QString::fromUtf8(s, int(qstrnlen(s, TextBytes)));
}

} // namespace

TSetupSlog::TSetupSlog(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupSlog::build()
{
    m_list = new TListView(this, -1, QSize(630, 460), 0, 0);
    m_list->init();
    m_list->move(20, 10);
    const QSize b = TRes::size(19);
    const int y = height() - b.height() - 16;
    m_refresh = new TButton(this, m_iconBtn.get(), TString::uiText(29), BtnRefresh, TRes::themeColor(0), 4);
    m_export = new TButton(this, m_iconBtn.get(), TString::uiText(168), BtnExport, TRes::themeColor(0), 4);
    m_refresh->setGeometry(QRect(QPoint(20, y), b));
    m_export->setGeometry(QRect(QPoint(30 + b.width(), y), b));
    // These three must stay the first controls registered, as init keeps just the first three.
    const int list = addCtl(m_list, Kind_Other);
    const int refresh = addCtl(m_refresh, Kind_Button);
    const int exp = addCtl(m_export, Kind_Button);
    link(list, To_OwnPage, To_OwnPage, refresh, To_Category);
    link(refresh, exp, exp, To_Category, list);
    link(exp, refresh, refresh, To_Category, list);
    m_fallback = m_refresh;
}

void TSetupSlog::init(QPixmap* background)
{
    TSetupPage::init(background);
    // no settings: no Default and no Apply
    m_btnDefault->hide();
    m_btnApply->hide();
    // Cuts the common buttons from the control list, leaving the list, Refresh and Export; hiding
    // them alone would keep them in it.
    m_ctls.resize(3);
    resetPaging();
}

void TSetupSlog::adjustKeymap()
{
    // the frame's SHUTDOWN, OK and CANCEL lead to Refresh instead of the missing Apply and Default
    for (KeymapEntry& e : m_keymap) {
        if (e.right == m_btnApply || e.right == m_btnDefault) e.right = m_refresh;
        if (e.left == m_btnApply || e.left == m_btnDefault) e.left = m_refresh;
    }
}

void TSetupSlog::retranslate()
{
    m_refresh->setCaption(TString::uiText(29));
    m_export->setCaption(TString::uiText(168));
}

void TSetupSlog::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_list, &TListView::sg_notify, this, &TSetupSlog::sl_fromlist);
    connectOwn(qobject_cast<TVKeyboard*>(g_obj.keyboard), &TVKeyPad::sg_reply, this, &TSetupSlog::sl_reply);
}

void TSetupSlog::disconnectFrom()
{
    TSetupPage::disconnectFrom();
    // A name request ends with the connection; otherwise a later reply meant for someone else
    // could start an export once the page is connected again.
    m_naming = false;
}

void TSetupSlog::resetPaging()
{
    m_list->clear();
    m_list->setAllPages(0);
    m_list->update();
    m_count = 0;
    m_pages = 0;
    // -1 means that no page is shown yet. With no pages either, Prev and Next both do nothing.
    m_page = -1;
}

void TSetupSlog::evtShow()
{
    TSetupPage::evtShow();
    resetPaging();
    // Sent with the request and used again in fillList for the line numbers, so both must count
    // with the same page length.
    m_linesPerPage = m_list->maxLine();
    emit sg_action(Act_LogInit, m_linesPerPage, 0);
}

void TSetupSlog::answer(int type, void* data)
{
    switch (type) {
    case Act_LogInit:
    case Act_LogRefresh:
        setPages(static_cast<const PageCounts*>(data));
        break;
    case Act_LogPage:
        fillList(static_cast<const LogPageInfo*>(data));
        break;
    case Act_DetectExtSd:
        openExtSd();
        break;
    case Act_OpenExtSd:
        askExportName(data);
        break;
    default:
        break;
    }
}

// Negative counts are treated as 0. Pages count from 0, so with 12 pages the request is for page
// 11; an empty log requests nothing.
void TSetupSlog::setPages(const PageCounts* counts)
{
    if (!counts) return;
    m_count = qMax(0, counts->total);
    m_pages = qMax(0, counts->pages);
    m_page = -1;
    m_list->setAllPages(m_pages);
    // the last page holds the newest records
    if (m_pages > 0) emit sg_action(Act_LogPage, m_pages - 1, 0);
}

// Number 42 with "08:15" and "Login" gives "00042:[08:15] Login". The texts are appended rather
// than formatted, so a percent sign in them does no harm.
QString TSetupSlog::lineText(int number, const QString& when, const QString& event)
{
    return QString::asprintf("%05d:[", number) + when + QStringLiteral("] ") + event;
}

void TSetupSlog::fillList(const LogPageInfo* page)
{
    if (!page) return;
    m_list->clear();
    // Bounded by the rows of the record and the lines of the list, so a wrong count cannot read
    // past the arrays; a negative one gives no lines.
    const int n = qBound(0, page->count, qMin(MaxLines, m_list->maxLine()));
    // Numbers run on across pages: with 20 lines, page 3 starts at 61. The product is formed in 64
    // bits.
    const qint64 first = qint64(m_linesPerPage) * page->page + 1;
    for (int i = 0; i < n && page->page >= 0; ++i)
        m_list->addItem(lineText(int(first + i), fieldText(page->time[i]), fieldText(page->text[i])));
    m_page = page->page;
    m_list->update();
    m_list->moveSliderPuck(m_page);
}

void TSetupSlog::sl_fromlist(int button, int page)
{
    switch (button) {
    case TListView::Notify_First:
        emit sg_action(Act_LogPage, 0, 0);
        break;
    case TListView::Notify_Prev:
        // Steps m_page before the answer comes, so two quick presses from page 5 ask for 4 and
        // then 3. The other moves leave m_page to fillList, which takes it from the answer.
        if (m_page > 0) emit sg_action(Act_LogPage, --m_page, 0);
        break;
    case TListView::Notify_Next:
        if (m_page < m_pages - 1) emit sg_action(Act_LogPage, ++m_page, 0);
        break;
    case TListView::Notify_Last:
        emit sg_action(Act_LogPage, m_pages - 1, 0);
        break;
    case TListView::Notify_Page:
        emit sg_action(Act_LogPage, page, 0);
        break;
    default:
        break;
    }
}

void TSetupSlog::sl_btnclicked(int id, int)
{
    if (id == BtnRefresh) {
        resetPaging();
        emit sg_action(Act_LogRefresh, m_linesPerPage, 0);
    } else if (id == BtnExport) {
        emit sg_action(Act_DetectExtSd, 0, 0);
    } else if (m_btnMenu && id == m_btnMenu->m_id) {
        hideWnd();
    }
}

void TSetupSlog::openExtSd()
{
    emit sg_action(Act_OpenExtSd, 0, 0);
}

void TSetupSlog::askExportName(const void*)
{
    auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kb) return;
    kb->setTitle(TString::uiText(333));
    // the length first: the preset must not be cut to the keyboard's last length
    kb->setMaxLength(NameBytes - 1);
    // The preset has 22 characters: 14 digits of the current time and "_log.txt".
    kb->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral("_log.txt"));
    kb->setPasswordMode(0);
    m_naming = true;
    kb->centerOn(frame());
    kb->show();
}

void TSetupSlog::sl_reply(int idx, QString text)
{
    // The keyboard is shared, so a reply counts only after askExportName. The flag is cleared
    // before the checks: a cancelled or refused name also ends the request.
    if (!m_naming) return;
    m_naming = false;
    if (idx != 0) return;
    // a line break or other control character makes no file name
    if (refuseText(text)) return;
    strToUtf8(m_fileName, text, NameBytes);
    // Sends the stored bytes converted back, not the typed text, so the exported name is exactly
    // what fitted into m_fileName.
    emit sg_actionText(Act_LogExport, QString::fromUtf8(m_fileName), 0);
}

void TSetupSlog::evtKeydown(int key)
{
    // The list gets each key first and may consume it, Escape and Enter included.
    if (m_list->keyAction(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    if (key == Qt::Key_Enter) {
        // Remembered so that the release goes to the control that got the press, even if the focus
        // has moved meanwhile.
        m_enterTarget = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        if (m_enterTarget == m_list)
            QCoreApplication::postEvent(
                m_list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString(), false, 1));
        else
            postSpace(m_enterTarget, true);
        return;
    }
    QWidget* next = nullptr;
    // Qt numbers the four arrow keys consecutively from Left to Down, so the range holds just
    // these.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        next = keymapMove(key, m_keymap.data(), int(m_keymap.size()));
    else if (key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY)
        next = keymapNext(key, m_keymap.data(), int(m_keymap.size()));
    else
        return;
    m_focus = next ? next : m_refresh;
    m_focus->setFocus(Qt::OtherFocusReason);
}

void TSetupSlog::evtKeyup(int key)
{
    if (key != Qt::Key_Enter || !m_enterTarget) return;
    // The list got a plain Enter press and needs no Space release; the other controls do, to
    // complete the click.
    if (m_enterTarget != m_list) postSpace(m_enterTarget, false);
    m_enterTarget = nullptr;
}
