/*
 * Runs the recorder's setup menu as a state machine over category, page and live picture. evtShow
 * opens the start category through openMenu, which rebuilds the key map in keyMatch and then shows
 * the first page through setPage. Clicks and page signals end in send or sg_requestText, and
 * answers come back through sl_reply to a single page. m_nextPage and m_page differ only while
 * pages change, which is how sl_action recognises a handover of the picture. m_running blocks
 * clicks and keys from the start of an apply run until setupRunEnded.
 */
#include "setup/tsetupwnd.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/setuppages.h"
#include "setup/tsetupdt.h"
#include "setup/tsetuppage.h"
#include "toolkit/tbutton.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeypad.h"

#include <QApplication>
#include <QBitmap>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

namespace
{

// Null while there is no resource store, so a caller has to test the result before it draws or
// masks with it.
QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// decoded when first drawn
QPixmap* laterPicture(int id)
{
    return g_obj.res ? g_obj.res->laterPixmap(id) : nullptr;
}

// Caption text ids of the menu ids 0-36.
const int kCaption[TSetupWnd::MenuIds] = {25, 23, 24, 3,   15, 3,  4,  67, 5,  5,   68, 69, 60, 70, 6,  71, 343, 72, 73,
                                          74, 13, 75, 376, 7,  76, 77, 78, 80, 353, 79, 8,  81, 82, 84, 85, 86,  90};

// The two skin images (On, Off) of each category's icon.
int categoryImage(int category)
{
    // The number returned is the On image and the next one the Off image, as createBtn adds 1 for
    // it: Btn_Record gives 48 and 49. An id not listed gets 54 and 55.
    switch (category) {
    case Btn_Display:
        return 46;
    case Btn_Record:
        return 48;
    case Btn_Device:
        return 50;
    case Btn_Network:
        return 52;
    default:
        return 54;
    }
}

// Takes the frame's mutex with its time limit; releases only what it obtained.
class MenuLock
{
public:
    // The wait is bounded, so a holder that never lets go delays the GUI thread by at most ms.
    // Construction succeeds either way; a caller that must not go on without the lock asks got().
    MenuLock(QMutex& m, int ms, const char* where) : m_mutex(m), m_got(m.tryLock(ms))
    {
        if (!m_got) qDebug("========== TSetupWnd::%s: menu lock wait lapsed ==========", where);
    }
    ~MenuLock()
    {
        // Unlocking a mutex this thread did not obtain is undefined in Qt, hence the test.
        if (m_got) m_mutex.unlock();
    }
    bool got() const { return m_got; }

private:
    QMutex& m_mutex;
    bool m_got;
};

} // namespace

// Application-modal, so the other windows get no input while the menu is up. Both backgrounds are
// fetched here but decoded at their first drawing.
TSetupWnd::TSetupWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    m_background = laterPicture(60);
    m_pageBackground = laterPicture(62);
}

TSetupWnd::~TSetupWnd() = default;

void TSetupWnd::init(QPixmap*)
{
    createBtn();
    qDebug("========== TSetupWnd::init(): createBtn ============");
    // m_page and m_lastMenu start at -1, which matches no id, so the first openMenu and setPage
    // are not taken for a repeat and skipped.
    m_startMenu = m_menu = m_nextPage = Btn_Display;
    m_pipHold = 0;
    m_askShutdown = m_lastMenu = m_page = -1;
}

// Creates every button once, in the parts that openMenu later shows and hides. Buttons are
// children of this window, which deletes them; the icons belong to m_icons and m_iconFrame.
void TSetupWnd::createBtn()
{
    QFont catFont = QApplication::font();
    catFont.setPixelSize(14);
    const QSize cat = TRes::size(46);
    for (int i = 0; i < 5; ++i) {
        const int id = kSetupCategories[i];
        m_icons[id].reset(new QIcon);
        TRes::addIcon(m_icons[id].get(), laterPicture(categoryImage(id)), 4, 1);
        TRes::addIcon(m_icons[id].get(), laterPicture(categoryImage(id) + 1), 4, 0);
        auto* b = new TButton(this, m_icons[id].get(), TString::uiText(kCaption[id]), id, TRes::themeColor(2), 1);
        b->setFont(catFont);
        // centred in the face right of its picture, clear of the divider and of the frame's edge
        b->setAlign(Qt::AlignCenter, 48);
        b->resize(cat);
        b->move(i * cat.width(), 0);
        m_btn[id] = b;
        m_menuKeymap[Row_Categories][i] = b;
    }
    const int ph = TRes::size(57).height();
    for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p) {
        m_icons[p->id].reset(new QIcon);
        TRes::addIcon(m_icons[p->id].get(), laterPicture(57), 4, 1);
        TRes::addIcon(m_icons[p->id].get(), laterPicture(58), 4, 0);
        auto* b = new TButton(this, m_icons[p->id].get(), TString::uiText(p->caption), p->id, TRes::themeColor(3), 1);
        b->resize(110, ph);
        // The place in the side column follows from the id: the page with id category + 1 gets n =
        // 0 and the top place, the next one n = 1, one button height plus 2 pixels lower. Page ids
        // must therefore follow their category's id without a gap. Pages of different categories
        // share places, so only one category's buttons may be visible.
        const int n = p->id - p->category - 1;
        b->move(8, TRes::metric(20) + n * (ph + 2));
        b->setVisible(p->id == Btn_Display_Osd);
        m_btn[p->id] = b;
    }
    QPixmap* face = picture(19);
    if (face) m_iconFrame.reset(TRes::makeIcon(face, 4, 0));
    const QSize fb = TRes::size(19);
    const int H = height();
    for (int id = Btn_Shutdown; id <= Btn_Cancel; ++id) {
        auto* b = new TButton(this, m_iconFrame.get(), TString::uiText(kCaption[id]), id, TRes::themeColor(0), 4);
        b->resize(fb);
        // SHUTDOWN, OK, CANCEL stacked above the bottom
        b->move((110 - fb.width()) / 2 + 8, (H - 8) - (3 - id) * (fb.height() + 4));
        m_btn[id] = b;
        m_menuKeymap[frameRow(id)][0] = b;
    }
    m_btn[Btn_Shutdown]->hide();
    // The entries start without neighbours; keyMatch links them for the open category.
    for (int i = 0; i < MenuIds; ++i) m_keymap[i] = KeymapEntry{0, m_btn[i], nullptr, nullptr, nullptr, nullptr};
}

// Returns the built page or makes it from the table. m_pages is set before init, so the page can
// already be found through builtPage while it initialises.
TSetupPage* TSetupWnd::page(int id)
{
    if (TSetupPage* built = builtPage(id)) return built;
    const SetupPageInfo* info = setupPage(id);
    if (!info) return nullptr;
    TSetupPage* p = info->make(this, id, TRes::size(17));
    m_pages[id] = p;
    p->init(m_pageBackground);
    p->move(TRes::metric(21), TRes::metric(20));
    p->hideWnd();
    // A page built before connectTo is left to connectTo's own loop; one built later would stay
    // unheard without this.
    if (m_connected) connectPage(p);
    return p;
}

void TSetupWnd::connectPage(TSetupPage* p)
{
    // Unique connections, so that a second connectTo does not deliver every action twice.
    connect(p, &TDefWnd::sg_showed, this, &TSetupWnd::sl_showed, Qt::UniqueConnection);
    connect(p, &TSetupPage::sg_action, this, &TSetupWnd::sl_action, Qt::UniqueConnection);
    connect(p, &TSetupPage::sg_actionText, this, &TSetupWnd::sl_actionText, Qt::UniqueConnection);
}

void TSetupWnd::connectTo()
{
    m_connected = true;
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TSetupWnd::sl_btnclicked, Qt::UniqueConnection);
    for (TSetupPage* p : m_pages)
        if (p) connectPage(p);
    connect(this, &TSetupWnd::sg_reply, this, &TSetupWnd::sl_reply, Qt::UniqueConnection);
}

void TSetupWnd::disconnectFrom()
{
    // Pages built from now on stay unconnected until the next connectTo.
    m_connected = false;
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TSetupWnd::sl_btnclicked);
    for (TSetupPage* p : m_pages) {
        if (!p) continue;
        disconnect(p, &TDefWnd::sg_showed, this, &TSetupWnd::sl_showed);
        disconnect(p, &TSetupPage::sg_action, this, &TSetupWnd::sl_action);
        disconnect(p, &TSetupPage::sg_actionText, this, &TSetupWnd::sl_actionText);
    }
    disconnect(this, &TSetupWnd::sg_reply, this, &TSetupWnd::sl_reply);
}

bool TSetupWnd::visible(int id) const
{
    const TSetupPage* p = builtPage(id);
    return p && p->isVisible();
}

TSetupPage* TSetupWnd::shownPage() const
{
    // Category ids lie in this range too, but have no page, so visible() passes over them.
    for (int id = Btn_Display_Osd; id < MenuIds; ++id)
        if (visible(id)) return m_pages[id];
    return nullptr;
}

// Switches the side column to another category and shows its first page. The mutex is recursive,
// so sl_btnclicked can call this while it holds the lock itself.
void TSetupWnd::openMenu(int category)
{
    MenuLock lock(m_mutex, m_lockWaitMs, "openMenu");
    // evtHide sets m_lastMenu to -1, so a new showing gets past this test even for the category
    // that was open before.
    if (category == m_lastMenu) return;
    if (m_menu < 0) m_menu = category;
    // m_menu still names the category shown last, also after a hide, so its button and page
    // buttons are released before the new ones appear. State 2 is the released look, 1 the
    // selected one.
    if (TButton* old = button(m_menu)) old->setState(2);
    for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p)
        if (p->category == m_menu) {
            m_btn[p->id]->setState(2);
            m_btn[p->id]->hide();
        }
    int first = -1;
    if (isSetupCategory(category)) {
        m_btn[category]->setState(1);
        for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p)
            if (p->category == category) m_btn[p->id]->show();
        first = firstPageOf(category);
    }
    // keyMatch reads m_menu to collect the pages, so the new category has to be stored before it
    // runs.
    m_lastMenu = m_menu = category;
    keyMatch();
    setPage(first);
    m_btn[Btn_Shutdown]->setVisible(category == Btn_System);
}

// Rebuilds both key maps for the open category: m_menuKeymap, which the pages read, and m_keymap,
// which evtKeydown walks while no page is shown. Up and down form a ring from the category button
// through its page buttons to OK and back to the category.
void TSetupWnd::keyMatch()
{
    // A category with fewer pages than the last one would otherwise leave hidden buttons in the
    // lower rows.
    for (int r = Row_FirstPage; r <= Row_LastPage; ++r) m_menuKeymap[r][0] = nullptr;
    std::vector<int> pages;
    for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p)
        if (p->category == m_menu) pages.push_back(p->id);
    for (size_t i = 0; i < pages.size() && Row_FirstPage + i <= Row_LastPage; ++i)
        m_menuKeymap[Row_FirstPage + i][0] = m_btn[pages[i]];

    TButton* cat = button(m_menu);
    // Without pages the ring closes directly: down from the category leads to OK, and up from a
    // frame button to the category.
    TButton* first = pages.empty() ? m_btn[Btn_Ok] : m_btn[pages.front()];
    TButton* last = pages.empty() ? cat : m_btn[pages.back()];
    for (int i = 0; i < 5; ++i) {
        KeymapEntry& e = m_keymap[kSetupCategories[i]];
        // The five categories wrap round: from index 4 right gives 5 % 5 = 0, and from index 0
        // left gives 4 % 5 = 4. Adding 4 instead of subtracting 1 keeps the index from going
        // negative.
        e.right = m_btn[kSetupCategories[(i + 1) % 5]];
        e.left = m_btn[kSetupCategories[(i + 4) % 5]];
        e.up = m_btn[Btn_Ok];
        e.down = first;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        KeymapEntry& e = m_keymap[pages[i]];
        // The cast gives both branches of the conditional one pointer type.
        e.up = i == 0 ? static_cast<QWidget*>(cat) : m_btn[pages[i - 1]];
        e.down = i + 1 < pages.size() ? m_btn[pages[i + 1]] : m_btn[Btn_Ok];
        e.left = e.right = nullptr;
    }
    m_keymap[Btn_Shutdown].right = m_btn[Btn_Ok];
    m_keymap[Btn_Shutdown].left = m_btn[Btn_Cancel];
    m_keymap[Btn_Ok].right = m_btn[Btn_Cancel];
    m_keymap[Btn_Ok].left = m_btn[Btn_Shutdown];
    m_keymap[Btn_Cancel].right = m_btn[Btn_Shutdown];
    m_keymap[Btn_Cancel].left = m_btn[Btn_Ok];
    for (int id = Btn_Shutdown; id <= Btn_Cancel; ++id) {
        m_keymap[id].up = last;
        m_keymap[id].down = cat;
    }
    m_focus = cat;
    if (cat) cat->setFocus(Qt::OtherFocusReason);
    qDebug("=============== TSetupWnd::keyMatch() focus:%p ============", static_cast<void*>(m_focus));
}

// Replaces the shown page. An id that is no page, or the page already shown, changes nothing.
void TSetupWnd::setPage(int id)
{
    TSetupPage* next = page(id);
    if (!next || id == m_page) return;
    // Set before the old page is hidden, while m_page keeps the old id until the end. Between the
    // two, sl_action sees them differ and can hold back the old page's Act_PipEnd. Moving either
    // assignment breaks the handover.
    m_nextPage = id;
    if (TSetupPage* cur = builtPage(m_page)) {
        if (cur->isVisible()) cur->hideWnd();
        m_btn[m_page]->setState(2);
    }
    qDebug("========== TSetupWnd::setPage cur:%d pre:%d ========", m_nextPage, m_page);
    if (!next->isVisible()) next->show();
    m_btn[id]->setState(1);
    m_page = id;
}

void TSetupWnd::evtShow()
{
    // the frame's rounded outline: what image 61 covers
    if (QPixmap* outline = mask().isEmpty() ? picture(61) : nullptr) {
        const QBitmap bits = outline->mask();
        if (!bits.isNull()) setMask(bits);
    }
    openMenu(m_startMenu);
    QWidget* f = m_focus ? m_focus : m_btn[Btn_Display];
    if (f) f->setFocus(Qt::OtherFocusReason);
}

void TSetupWnd::evtHide()
{
    // With both at -1 the next evtShow opens its category and page afresh. m_menu is kept, since
    // openMenu needs it to release the old buttons.
    m_page = -1;
    m_lastMenu = -1;
    // A category given by setStartMenu counts for one showing; the next starts at Btn_Display
    // again. m_running is not touched here, because the run started by OK goes on after the window
    // is hidden.
    m_startMenu = Btn_Display;
    m_pipHold = 0;
    m_focus = nullptr;
    // the shared tool windows answer their callers with Cancel
    for (QWidget* w : {g_obj.keyboard, g_obj.numboard})
        if (w && w->isVisible()) static_cast<TVKeyPad*>(w)->sl_btnclicked(1, 0);
    if (g_obj.fileWnd && g_obj.fileWnd->isVisible()) static_cast<TFileWnd*>(g_obj.fileWnd)->sl_btnclicked(1, 0);
    for (TSetupPage* p : m_pages)
        if (p && p->isVisible()) p->closeDialogs();
    // Queued events are handled before this returns, so slots of this window can run in the middle
    // of the hide; the state above is reset by then.
    QCoreApplication::processEvents();
}

void TSetupWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background)
        p.drawPixmap(0, 0, *m_background);
    else
        p.fillRect(rect(), TRes::themeColor(33));
}

// The captions come from kCaption by id, while createBtn takes those of the page buttons from the
// page table, so a changed text id has to be entered in both.
void TSetupWnd::evtLanguage()
{
    for (int i = 0; i < MenuIds; ++i)
        if (m_btn[i]) m_btn[i]->setCaption(TString::uiText(kCaption[i]));
}

// Asks the first visible page of these three whether it may be left; a nonzero leaveCheck refuses.
// Other pages can be left at any time.
bool TSetupWnd::leaveRefused()
{
    for (int id : {Btn_Record_Record, Btn_Record_Group, Btn_Network_NetCtrl})
        if (visible(id)) return m_pages[id]->leaveCheck() != 0;
    return false;
}

void TSetupWnd::send(int code, int val1, int val2)
{
    qDebug("========== TSetupWnd::sl_action %d %d %d  page1:%d page2:%d ========", code, val1, val2, m_nextPage,
           m_page);
    emit sg_request(code, val1, val2);
}

// Handles all menu buttons, and also Cancel when it comes from Escape or from a page's Act_Cancel.
void TSetupWnd::sl_btnclicked(int id, int)
{
    if (id < 0 || id >= MenuIds) return;
    // sender() is set only inside a slot run by a signal, so during a run clicks are dropped while
    // a plain call from code still passes.
    if (m_running && sender()) {
        qDebug("========== TSetupWnd::sl_btnclicked(%d): settings run going ==========", id);
        return;
    }
    MenuLock lock(m_mutex, m_lockWaitMs, "sl_btnclicked");
    if (!lock.got()) return;
    // Shutdown and Cancel skip the check: a page with an unacceptable state must not keep the user
    // from giving up the changes.
    if (id != Btn_Shutdown && id != Btn_Cancel && leaveRefused()) return;
    switch (id) {
    case Btn_Shutdown: {
        // The live picture is ended before the question appears; sl_fromMsg starts it again unless
        // the answer is OK.
        if (TSetupPage* p = shownPage(); p && p->info() && p->info()->preview) send(Act_PipEnd, 0, 0);
        auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
        if (!msg) return;
        // The message window serves other callers as well, so the connection lasts for one
        // question. Dropping an earlier one first keeps an answer from arriving twice.
        disconnect(m_msgConn);
        m_msgConn = connect(msg, &TMsgWnd::sg_request, this, &TSetupWnd::sl_fromMsg);
        m_askShutdown = 0;
        msg->setButtons(3);
        msg->setTitle(TString::uiText(25));
        msg->setText(TString::uiText(235) + QStringLiteral("?"));
        msg->centerOn(this);
        msg->show();
        return;
    }
    case Btn_Ok:
    case Btn_Cancel: {
        m_pipHold = 0;
        // The preview page ends its picture here, while m_nextPage and m_page are still equal, so
        // sl_action passes its Act_PipEnd on instead of holding it for a next page.
        if (TSetupPage* p = shownPage(); p && p->info() && p->info()->preview) p->evtHide();
        hideWnd();
        // Raised before the request goes out: a receiver that finishes the run within the signal
        // calls setupRunEnded, and setting the flag afterwards would leave the menu blocked.
        if (id == Btn_Ok) m_running = 1;
        send(id, 0, 0);
        return;
    }
    default:
        if (isSetupCategory(id))
            openMenu(id);
        else
            setPage(id);
    }
}

void TSetupWnd::sl_fromMsg(int answer)
{
    disconnect(m_msgConn);
    // 0 means the question is open, -1 that none is. It is cleared before acting, so one question
    // is answered once.
    const int asked = m_askShutdown;
    m_askShutdown = -1;
    if (asked != 0) return;
    if (answer == TMsgWnd::Answer_Ok) {
        send(Act_Shutdown, 0, 0);
        hideWnd();
        return;
    }
    // the question ended the live picture: the preview page shows it again
    if (TSetupPage* p = shownPage(); p && p->info() && p->info()->preview) send(Act_PipStart, p->previewCamera(), 0);
}

// Limits a page to its own requests: Cancel, its own id as Apply, the picture codes if it has a
// preview, and the codes listed in its table entry. Calls that do not come from a page are let
// through.
bool TSetupWnd::actionAllowed(int code) const
{
    const auto* p = qobject_cast<const TSetupPage*>(sender());
    if (!p) return true;
    if (code == Act_Cancel || code == p->m_id) return true;
    const SetupPageInfo* info = p->info();
    if (!info) return false;
    if (info->preview && code >= Act_PipStart && code <= Act_PipCell) return true;
    for (int a : info->acts)
        if (a == code) return true;
    return false;
}

void TSetupWnd::sl_action(int code, int val1, int val2)
{
    if (!actionAllowed(code)) {
        qDebug("========== TSetupWnd::sl_action %d dropped: not a code of page %d ========", code,
               static_cast<TDefWnd*>(sender())->m_id);
        return;
    }
    if (code == Act_Cancel) {
        sl_btnclicked(Btn_Cancel, 0);
        return;
    }
    // First half of the handover between two preview pages: the old page's end is swallowed and
    // remembered, so the picture is not torn down just to be started again.
    if (code == Act_PipEnd && m_nextPage != m_page && isPreviewPage(m_nextPage) && isPreviewPage(m_page)) {
        m_pipHold = 1;
        qDebug("========== TSetupWnd::sl_action repipshow predict ========");
        return;
    }
    if (code == Act_PipStart && m_pipHold == 1) {
        // Second half: the new page's start is sent as Act_PipCell, and the hold is used up. With
        // no hold pending, Act_PipStart goes out unchanged.
        code = Act_PipCell;
        m_pipHold = 0;
        qDebug("========== TSetupWnd::sl_action repipshow ========");
    }
    // A page sends its own id for Apply, which starts a run just as OK does; the flag is again set
    // before the signal.
    if (isSetupPage(code)) m_running = 1;
    send(code, val1, val2);
}

void TSetupWnd::sl_actionText(int code, QString text, int val2)
{
    if (!actionAllowed(code)) {
        qDebug("========== TSetupWnd::sl_actionText %d dropped ========", code);
        return;
    }
    emit sg_requestText(code, text, val2);
}

// Hands the answer to the first page of its route that qualifies and to no other. For
// Act_InfoStrg, with Btn_System_Strg hidden and Btn_Record_Record visible, the second page gets
// it.
void TSetupWnd::sl_reply(int type, int val, void* data)
{
    qDebug("========== TSetupWnd::sl_reply %d %d %p ========", type, val, data);
    if (type < Act_InfoMotion || type > Act_OpenExtSd) return;
    // where each answer goes: the pages in order, and whether the page must be visible or only built (a page not
    // built yet reads its state when it is)
    struct Route {
        int type;
        int pages[3];
        bool whenVisible;
    };
    static const Route kRoutes[] = {
        {Act_InfoMotion, {Btn_Device_Motion, -1, -1}, true},
        {Act_MotionRedraw, {Btn_Device_Motion, -1, -1}, true},
        {Act_InfoPos, {Btn_Device_Pos, -1, -1}, true},
        {Act_InfoDhcp, {Btn_Network_Addr, -1, -1}, false},
        {Act_InfoUpnp, {Btn_Network_Port, -1, -1}, false},
        {Act_InfoDdns, {Btn_Network_Ddns, -1, -1}, false},
        {Act_InfoNet, {Btn_Network_Status, -1, -1}, false},
        {Act_InfoStrg, {Btn_System_Strg, Btn_Record_Record, Btn_Record_Group}, true},
        {Act_InfoSmart, {Btn_System_Smart, -1, -1}, false},
        {Act_LogInit, {Btn_System_Slog, -1, -1}, false},
        {Act_LogRefresh, {Btn_System_Slog, -1, -1}, false},
        {Act_LogPage, {Btn_System_Slog, -1, -1}, false},
        {Act_DetectExtSd, {Btn_System_Slog, Btn_System_Config, -1}, true},
        {Act_OpenExtSd, {Btn_System_Slog, Btn_System_Config, -1}, true},
    };
    for (const Route& r : kRoutes) {
        if (r.type != type) continue;
        for (int id : r.pages) {
            TSetupPage* p = builtPage(id);
            // The -1 fillers give a null page and are passed over here as well. If no page
            // qualifies, the answer is dropped.
            if (!p || (r.whenVisible && !p->isVisible())) continue;
            p->answer(type, data);
            return;
        }
        return;
    }
}

void TSetupWnd::sl_showed(int id, int bshow, QRegion)
{
    // Showing the address page asks for the DHCP state; the answer returns through sl_reply as
    // Act_InfoDhcp.
    if (id == Btn_Network_Addr && bshow) send(Act_InfoDhcp, 0, 0);
}

QRect TSetupWnd::previewRect() const
{
    for (int id : {Btn_Display_Color, Btn_Device_Motion, Btn_Device_Ptz, Btn_Device_Private}) {
        if (!visible(id)) continue;
        // previewArea is in the page's coordinates, so its corner is mapped by the page and not by
        // this window.
        const QRect a = m_pages[id]->previewArea();
        return QRect(m_pages[id]->mapToGlobal(a.topLeft()), a.size());
    }
    return QRect(0, 0, -1, -1);
}

void TSetupWnd::setDtTime(int flag, const QString& text)
{
    // The time is passed on only while the date page is on screen.
    if (!visible(Btn_System_Dt)) return;
    if (auto* dt = qobject_cast<TSetupDt*>(m_pages[Btn_System_Dt])) dt->setTime(flag, text);
}

// Keys go to the shown page if there is one; the menu's own key map is used only without a page.
void TSetupWnd::evtKeydown(int key)
{
    if (m_running) {
        qDebug("========== TSetupWnd::evtKeydown (%08x): settings run going ==========", key);
        return;
    }
    if (TSetupPage* p = shownPage()) {
        MenuLock lock(m_mutex, m_lockWaitMs, "evtKeydown");
        if (!lock.got()) return;
        // Posted, not sent: the page handles the key from the event loop, after this function has
        // released the lock. The event queue takes ownership of the event.
        QCoreApplication::postEvent(p, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1));
        return;
    }
    qDebug("========== TSetupWnd::evtKeydown (%08x) ==================", key);
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Cancel, 0);
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_focus = keymapNext(key, m_keymap, MenuIds);
        break;
    case Qt::Key_Enter:
        m_focus = keymapFocus(m_keymap, MenuIds);
        // Enter presses the focused button here and evtKeyup releases it, so both have to act on
        // the same m_focus.
        postSpace(m_focus, true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_focus = keymapMove(key, m_keymap, MenuIds);
        break;
    default:
        return;
    }
    // The map may yield no widget; the Display button is then the place to go on from.
    if (!m_focus) m_focus = m_btn[Btn_Display];
    if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
}

void TSetupWnd::evtKeyup(int key)
{
    // Releases are dropped during a run just as presses are.
    if (m_running) return;
    if (TSetupPage* p = shownPage()) {
        MenuLock lock(m_mutex, m_lockWaitMs, "evtKeyup");
        if (!lock.got()) return;
        QCoreApplication::postEvent(p, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1));
        return;
    }
    if (key == Qt::Key_Enter) postSpace(m_focus, false);
}
