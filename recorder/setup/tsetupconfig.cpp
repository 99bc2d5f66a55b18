/*
 * Runs the whole-system operations as a chain of requests and replies, with m_reqId remembering
 * which one is under way. Upgrade, export and import first have the USB stick detected, then
 * mounted, then ask for a name through the shared keyboard or file window, and finally send the
 * name on as an action. Upgrade, factory defaults and the service actions also pass through a
 * question whose answer arrives in sl_fromMsg(). Digit keys take a separate path into the
 * service-code buffer and never reach the key map.
 */
#include "setup/tsetupconfig.h"

#include "app/gobj.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QLabel>
#include <QPainter>

namespace
{

// A digit sequence and the action it leads to. The action is parked in m_service, where 0 means
// none, so it must not be 0.
struct ServiceCode {
    const char* code;
    int action;
};
// in search order: every disk formatted, the event log, the board-test marker, the configuration file
const ServiceCode kCodes[] = {
    {DVR_SERVICE_FORMAT_CODE, Act_ServiceFormat},
    {DVR_SERVICE_LOGCLEAR_CODE, Act_ServiceLogClear},
    {DVR_SERVICE_BOARDTEST_CODE, Act_ServiceBoardTest},
    {DVR_SERVICE_CONFFILE_CODE, Act_ServiceConfFile},
};

// Caption text ids indexed by button id: upgrade, export, import, default.
constexpr int kCaptions[4] = {167, 168, 31, 88};

} // namespace

TSetupConfig::TSetupConfig(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

const char* TSetupConfig::serviceCode(int i)
{
    return i >= 0 && i < 4 ? kCodes[i].code : "";
}

void TSetupConfig::build()
{
    const int x = TRes::metric(4), y = TRes::metric(5), rowH = TRes::metric(8), step = rowH + TRes::metric(6);
    m_version = new QLabel(this);
    m_version->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setGeometry(x, y, TRes::metric(7), rowH);
    m_captionVersion = QRect(TRes::metric(9), y, TRes::metric(10), rowH);
    const QSize b = TRes::size(19);
    for (int i = 0; i < 4; ++i) {
        // Row 0 holds the version, so button i sits on row i + 1.
        const int top = y + (i + 1) * step;
        m_btn[i] = new TButton(this, m_iconBtn.get(), TString::uiText(kCaptions[i]), i, TRes::themeColor(0), 4);
        m_btn[i]->setGeometry(QRect(QPoint(x, top), b));
        if (i == BtnExport) m_captionConfig = QRect(TRes::metric(9), top, TRes::metric(10), b.height());
        // The buttons are added in id order and are the first controls here, so the control
        // numbers in the links below equal the button ids 0 to 3.
        addCtl(m_btn[i], Kind_Button);
    }
    link(0, To_OwnPage, To_OwnPage, 1, To_Category);
    link(1, To_OwnPage, To_OwnPage, 2, 0);
    link(2, To_OwnPage, To_OwnPage, 3, 1);
    link(3, To_OwnPage, To_OwnPage, To_Category, 2);
    m_fallback = m_btn[BtnUpgrade];
}

void TSetupConfig::init(QPixmap* background)
{
    TSetupPage::init(background);
    // the page's own Default asks first and resets every section: not the base's Default and Apply
    m_btnDefault->hide();
    m_btnApply->hide();
    // Cuts the control list back to the four buttons from build(), so the hidden base buttons no
    // longer take part.
    m_ctls.resize(4);
    m_reqId = ReqNone;
}

void TSetupConfig::adjustKeymap()
{
    // the frame's SHUTDOWN, OK and CANCEL lead to Upgrade instead of the missing Apply and Default
    for (KeymapEntry& e : m_keymap) {
        // The hidden buttons cannot take the focus, so sideways links that pointed at them are
        // redirected.
        if (e.right == m_btnApply || e.right == m_btnDefault) e.right = m_btn[BtnUpgrade];
        if (e.left == m_btnApply || e.left == m_btnDefault) e.left = m_btn[BtnUpgrade];
    }
}

void TSetupConfig::retranslate()
{
    for (int i = 0; i < 4; ++i) m_btn[i]->setCaption(TString::uiText(kCaptions[i]));
}

void TSetupConfig::load()
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(0);
    m_version->setText(dvrprops::versionText(dev ? dev->version : 0));
}

void TSetupConfig::evtShow()
{
    TSetupPage::evtShow();
}

void TSetupConfig::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    p.setPen(TRes::themeColor(5));
    p.drawText(m_captionVersion, Qt::AlignRight | Qt::AlignVCenter, TString::uiText(305));
    p.drawText(m_captionConfig, Qt::AlignRight | Qt::AlignVCenter, TString::uiText(90));
}

void TSetupConfig::connectTo()
{
    TSetupPage::connectTo();
    // Both windows are shared through g_obj, so the reply slots check m_reqId before they act on
    // an answer.
    connectOwn(qobject_cast<TVKeyboard*>(g_obj.keyboard), &TVKeyPad::sg_reply, this, &TSetupConfig::sl_replyVk);
    connectOwn(qobject_cast<TFileWnd*>(g_obj.fileWnd), &TFileWnd::sg_reply, this, &TSetupConfig::sl_replyFile);
}

void TSetupConfig::answer(int type, void* data)
{
    // The replies carry the same numbers as the requests: a detect reply leads to the mount
    // request, and a mount reply to the name.
    if (type == Act_DetectExtSd) openExtSd(data);
    if (type == Act_OpenExtSd) chooseFile(data);
}

void TSetupConfig::sl_btnclicked(int id, int)
{
    if (id >= BtnUpgrade && id <= BtnImport) {
        // The first three button ids equal ReqUpgrade, ReqExport and ReqImport, so the id is
        // stored as the request. Changing one enum means changing the other.
        m_reqId = id;
        emit sg_action(Act_DetectExtSd, 0, 0);
    } else if (id == BtnDefault) {
        // Factory defaults need no stick, so the question comes at once.
        m_reqId = ReqDefault;
        askQuestion(294);
    } else if (m_btnMenu && id == m_btnMenu->m_id) {
        hideWnd();
    }
}

void TSetupConfig::openExtSd(const void*)
{
    // One comparison does both bounds: ReqNone (-1) turns into a huge unsigned number and fails, 0
    // to 2 pass, and ReqDefault (3) fails.
    if (unsigned(m_reqId) <= unsigned(ReqImport)) emit sg_action(Act_OpenExtSd, 0, 0);
}

void TSetupConfig::chooseFile(const void*)
{
    if (m_reqId == ReqExport) {
        auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard);
        if (!kb) return;
        kb->setTitle(TString::uiText(308));
        // Leaves room for the NUL in m_fileName: 255 of its 256 bytes.
        kb->setMaxLength(NameBytes - 1);
        kb->setText(QStringLiteral("dvr.conf"));
        kb->setPasswordMode(0);
        kb->centerOn(this);
        kb->show();
        return;
    }
    if (m_reqId != ReqUpgrade && m_reqId != ReqImport) return;
    auto* file = qobject_cast<TFileWnd*>(g_obj.fileWnd);
    if (!file) return;
    const bool upgrade = m_reqId == ReqUpgrade;
    file->setTitle(TString::uiText(upgrade ? 306 : 307));
    file->setPath(QStringLiteral("/backup"), upgrade ? QStringLiteral("*.fwr") : QStringLiteral("*.conf"));
    file->centerOn(this);
    file->show();
}

bool TSetupConfig::takeName(const QString& name)
{
    if (refuseText(name)) return false;
    // The name has to outlive this call: for an upgrade it waits in m_fileName until the question
    // is answered.
    strToUtf8(m_fileName, name, NameBytes);
    return true;
}

void TSetupConfig::askQuestion(int title)
{
    ask(title, TString::uiText(235) + QStringLiteral("?"), [this](int idx) { sl_fromMsg(idx); });
}

void TSetupConfig::sl_replyVk(int idx, QString text)
{
    qDebug("TSetupConfig::sl_replyVk.. m_reqId:%d str:%s\n", m_reqId, qUtf8Printable(text));
    if (idx != 0 || m_reqId != ReqExport) return;
    // The kept copy is sent, not `text`, so the receiver gets the name as it was cut to fit the
    // buffer.
    if (takeName(text)) emit sg_actionText(Act_ConfExport, QString::fromUtf8(m_fileName), 0);
}

void TSetupConfig::sl_replyFile(QString name)
{
    qDebug("TSetupConfig::sl_replyFile.. m_reqId:%d str:%s\n", m_reqId, qUtf8Printable(name));
    if (m_reqId == ReqUpgrade) {
        // An upgrade is confirmed first, under the title of the Upgrade button (167); an import
        // below is sent straight away.
        if (takeName(name)) askQuestion(167);
    } else if (m_reqId == ReqImport) {
        if (takeName(name)) emit sg_actionText(Act_ConfImport, QString::fromUtf8(m_fileName), 0);
    }
}

void TSetupConfig::sl_fromMsg(int idx)
{
    // Taken and cleared before the answer is looked at, so a declined service question leaves
    // nothing behind for the next question to trigger.
    const int service = m_service;
    m_service = 0;
    if (idx != TMsgWnd::Answer_Ok) return;
    // Tested before m_reqId, which may still hold an earlier upgrade or default request when a
    // service code is typed.
    if (service) {
        emit sg_action(service, 0, 0);
    } else if (m_reqId == ReqUpgrade) {
        emit sg_actionText(Act_ConfUpgrade, QString::fromUtf8(m_fileName), 0);
    } else if (m_reqId == ReqDefault) {
        emit sg_action(Act_ConfDefault, 0, 0);
    }
}

bool TSetupConfig::checkServiceCode(int key)
{
    // Any other key empties the buffer, so a code counts only when its digits are typed without a
    // break. The key itself is then handled normally by evtKeydown().
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        m_code.clear();
        return false;
    }
    // Qt's digit key codes equal the characters '0' to '9', so the key converts directly.
    m_code += QChar(key);
    for (const ServiceCode& c : kCodes) {
        // The code may stand anywhere in the buffer: after one stray digit, the ninth key still
        // completes an 8-digit code.
        if (!m_code.contains(QLatin1String(c.code))) continue;
        m_code.clear();
        // a service action changes the disks or files: it is asked first
        m_service = c.action;
        ask(205, TString::uiText(235) + QStringLiteral("?"), [this](int idx) { sl_fromMsg(idx); });
        return true;
    }
    // Nine digits without a match are dropped together, and the next digit starts a new attempt.
    if (m_code.size() > CodeDigits) m_code.clear();
    return true;
}

void TSetupConfig::evtKeydown(int key)
{
    // digits are not traced: they may be a service code
    if (checkServiceCode(key)) return;
    qDebug("============ TSetupConfig::evtKeydown(%d) ===========\n", key);
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_btn[BtnUpgrade]);
}
