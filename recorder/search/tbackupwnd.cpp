// The backup window: device scan and mount, the date lists and the range preset, estimate and copy with their
// progress and ends, keys and drawing.
#include "search/tbackupwnd.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"
#include "toolkit/ttime.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// Layout of the 800 x 440 window: labels right-aligned before x 120, controls from x 130.
enum {
    TitleH = 40,
    LabelX = 10,
    LabelW = 110,
    CtrlX = 130,
    RowH = 26,
    Row0 = 56,
    RowStep = 36,
    BoxStep = 32,
    CamRow = 228,
    AudioRow = 266,
    ButtonRow = 304,
    StatusRow = 346,
    BottomRow = 392,
};

// Counts whole seconds from midnight, so 01:02:03 gives 1 * 3600 + 2 * 60 + 3 = 3723. timeOf turns
// such a count back into a time.
int secondsOf(const TTime* t)
{
    const QTime v = t->time();
    return v.hour() * 3600 + v.minute() * 60 + v.second();
}

// The clamp holds the result within one day. QTime wraps at midnight, so without it 86400 would
// show as 00:00:00 instead of the day's last second, 23:59:59.
QTime timeOf(int seconds)
{
    return QTime(0, 0).addSecs(std::clamp(seconds, 0, 86399));
}

// Counts decimal megabytes and drops the remainder: 1999999 bytes give "1".
QString mbText(int64_t bytes)
{
    return QString::number(bytes / 1000000);
}

} // namespace

TBackupWnd::TBackupWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    m_background = g_obj.res ? g_obj.res->laterPixmap(81) : nullptr;
}

// Defined here because the header only forward-declares QIcon, and the unique_ptr members need the
// full type to delete their icons.
TBackupWnd::~TBackupWnd() = default;

// The upper bound keeps each loop over the cameras inside the 20 box buttons and the bits of the
// 32-bit camera masks.
int TBackupWnd::videos() const
{
    return std::clamp(dvrprops::videos(1), 0, int(Cameras));
}

// Packs plain numbers into the signal's two pointer parameters, so the receiver must read them as
// integers and not follow them. The estimate and start requests bypass this helper, because their
// first parameter is a real address.
void TBackupWnd::send(int type, intptr_t p1, intptr_t p2)
{
    emit sg_request(type, reinterpret_cast<void*>(p1), reinterpret_cast<void*>(p2));
}

// ---- building ----

void TBackupWnd::init(QPixmap*)
{
    // With no device and no dates, setCtrl keeps the range controls disabled until a scan and a
    // date list have come in.
    m_device = Dev_None;
    m_numDate = 0;
    // The Exit button is the last one built and so marks the whole set as built: a repeated init
    // keeps the existing controls. The key map and the captions need them, so they follow.
    if (!m_btn[Btn_Exit]) createCtrl();
    setKeymap();
    evtLanguage();
    hide();
}

// Builds every control once, as a child of the window, which then owns it. The two icons are held
// by the window itself because the buttons get plain pointers to them. The row positions are the
// ones evtPaint uses for its labels, so a moved row must be changed in both places.
void TBackupWnd::createCtrl()
{
    if (QPixmap* face = picture(19)) m_iconPush.reset(TRes::makeIcon(face, 4, 0));
    m_iconCheck.reset(TRes::makeCheckIcon());
    const QSize check = TRes::hasSize(69) ? TRes::size(69) : QSize(24, 24);
    const int N = videos();
    // Buttons 0 to 19 are the camera boxes and 20 is the audio box, on a row of its own. All 20
    // boxes are created whatever the camera count, so other code can index them without a null
    // check. The extra ones are only hidden.
    for (int i = 0; i <= Btn_Audio; ++i) {
        m_btn[i] = new TButton(this, m_iconCheck.get(), QString(), i, TRes::themeColor(0), 5);
        const int x = i == Btn_Audio ? CtrlX : CtrlX + i * BoxStep;
        const int y = i == Btn_Audio ? AudioRow : CamRow;
        // Centres the box in its row: a 24 high picture in the 26 high row starts 1 pixel down.
        m_btn[i]->setGeometry(x, y + (RowH - check.height()) / 2, check.width(), check.height());
        m_btn[i]->setVisible(i == Btn_Audio || i < N);
    }
    const QSize push = TRes::hasSize(19) ? TRes::size(19) : QSize(80, 28);
    const int pushW = push.width();
    auto place = [&](int id, int x, int y) {
        m_btn[id] = new TButton(this, m_iconPush.get(), QString(), id, TRes::themeColor(0), 4);
        m_btn[id]->setGeometry(x, y, pushW, push.height());
    };
    place(Btn_Estimate, CtrlX, ButtonRow);
    place(Btn_AllOn, CtrlX + pushW + 16, ButtonRow);
    place(Btn_AllOff, CtrlX + 2 * (pushW + 16), ButtonRow);
    place(Btn_Start, CtrlX, BottomRow);
    place(Btn_Stop, CtrlX + pushW + 16, BottomRow);
    place(Btn_Exit, width() - pushW - 30, BottomRow);

    const int listW = 170;
    // The list's id is also its row: Cb_To is 3, so its y is 56 + 3 * 36 = 164, level with its
    // label and the To time.
    for (int i = 0; i < Cb_Count; ++i) {
        m_combo[i] = new TCombo(this, i);
        // Device, Type, From, To: one row each
        m_combo[i]->setGeometry(CtrlX, Row0 + i * RowStep, listW, RowH);
        m_combo[i]->setMaxVisibleItems(8);
    }
    m_fromTime = new TTime(this);
    m_toTime = new TTime(this);
    m_fromTime->setGeometry(CtrlX + listW + 16, Row0 + 2 * RowStep, 150, RowH);
    m_toTime->setGeometry(CtrlX + listW + 16, Row0 + 3 * RowStep, 150, RowH);
    m_devLine = new QLabel(this);
    m_devLine->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_devLine->setAlignment(Qt::AlignCenter);
    m_devLine->setGeometry(CtrlX + listW + 16, Row0, 220, RowH);
    QPalette pal = m_devLine->palette();
    pal.setColor(QPalette::WindowText, TRes::themeColor(12));
    m_devLine->setPalette(pal);
}

// Fills the table that evtKeydown and evtKeyup use to find the focused control and its neighbours.
// It copies the control pointers, so it must run after createCtrl. The order of the E_ values is
// the jog order, and their count must stay equal to KeymapSize: 6 + 20 + 7 = 33.
void TBackupWnd::setKeymap()
{
    // jog order: Device, Type, From date, From time, To date, To time, cameras 1-20, Audio, Estimation, All On,
    // All Off, Start, Stop, Exit
    enum { E_Dev, E_Type, E_FromDate, E_FromTime, E_ToDate, E_ToTime, E_Cam0 };
    const int E_Audio = E_Cam0 + Cameras, E_Esti = E_Audio + 1, E_AllOn = E_Esti + 1, E_AllOff = E_AllOn + 1,
              E_Start = E_AllOff + 1, E_Stop = E_Start + 1, E_Exit = E_Stop + 1;
    QWidget* w[KeymapSize] = {};
    w[E_Dev] = m_combo[Cb_Device];
    w[E_Type] = m_combo[Cb_Type];
    w[E_FromDate] = m_combo[Cb_From];
    w[E_FromTime] = m_fromTime;
    w[E_ToDate] = m_combo[Cb_To];
    w[E_ToTime] = m_toTime;
    for (int c = 0; c < Cameras; ++c) w[E_Cam0 + c] = m_btn[c];
    w[E_Audio] = m_btn[Btn_Audio];
    w[E_Esti] = m_btn[Btn_Estimate];
    w[E_AllOn] = m_btn[Btn_AllOn];
    w[E_AllOff] = m_btn[Btn_AllOff];
    w[E_Start] = m_btn[Btn_Start];
    w[E_Stop] = m_btn[Btn_Stop];
    w[E_Exit] = m_btn[Btn_Exit];
    // The arguments after the entry itself are its right, left, down and up neighbours, in the
    // order of KeymapEntry's fields.
    auto link = [&](int e, int r, int l, int d, int u) { m_keymap[e] = KeymapEntry{e, w[e], w[r], w[l], w[d], w[u]}; };
    link(E_Dev, E_Dev, E_Dev, E_Type, E_Exit);
    link(E_Type, E_Type, E_Type, E_FromDate, E_Dev);
    link(E_FromDate, E_FromTime, E_FromTime, E_ToDate, E_Type);
    link(E_FromTime, E_FromDate, E_FromDate, E_ToTime, E_Type);
    link(E_ToDate, E_ToTime, E_ToTime, E_Cam0, E_FromDate);
    link(E_ToTime, E_ToDate, E_ToDate, E_Cam0, E_FromTime);
    // The camera boxes form a ring: right from index 19 goes to (19 + 1) % 20 = 0, and left from 0
    // goes to (0 + 19) % 20 = 19. Adding Cameras before the subtraction keeps the remainder from
    // going negative.
    for (int c = 0; c < Cameras; ++c)
        link(E_Cam0 + c, E_Cam0 + (c + 1) % Cameras, E_Cam0 + (c + Cameras - 1) % Cameras, E_Audio, E_ToDate);
    link(E_Audio, E_Audio, E_Audio, E_Esti, E_Cam0);
    link(E_Esti, E_AllOn, E_AllOff, E_Start, E_Audio);
    link(E_AllOn, E_AllOff, E_Esti, E_Stop, E_Audio);
    link(E_AllOff, E_Esti, E_AllOn, E_Stop, E_Audio);
    link(E_Start, E_Stop, E_Stop, E_Exit, E_Esti);
    link(E_Stop, E_Start, E_Start, E_Exit, E_AllOn);
    link(E_Exit, E_Exit, E_Exit, E_Dev, E_Stop);
}

void TBackupWnd::evtLanguage()
{
    if (!m_btn[Btn_Exit]) return;
    const int kinds[2] = {IDX_DATA_BACKUP_DEV, IDX_DATA_BACKUP_TYPE};
    for (int i : {Cb_Device, Cb_Type}) {
        // Refilling a list moves its index. Unblocked, that could reach sl_changeIndex as a user's
        // choice and send a device or type request just because the language changed.
        const QSignalBlocker quiet(m_combo[i]);
        const int was = m_combo[i]->currentIndex();
        m_combo[i]->clear();
        m_combo[i]->addItems(TConfig::getdata(kinds[i]));
        // The old choice is put back by position, so it survives the change of texts as long as
        // the new list is long enough.
        if (was >= 0 && was < m_combo[i]->count()) m_combo[i]->setCurrentIndex(was);
    }
    // Text ids in the order of the button ids from Btn_Estimate to Btn_Exit. A button added
    // between those two needs its text at the same place here, and a larger loop count.
    const int texts[] = {189, 133, 134, 166, 112, 32};
    for (int k = 0; k < 6; ++k) m_btn[Btn_Estimate + k]->setCaption(TString::uiText(texts[k]));
}

void TBackupWnd::connectTo()
{
    // Qt::UniqueConnection makes a second connectTo harmless: a click still reaches the slot once.
    // The controls must exist by now, so init comes first.
    for (TButton* b : m_btn) connect(b, &TButton::sg_clicked, this, &TBackupWnd::sl_btnclicked, Qt::UniqueConnection);
    for (TCombo* c : m_combo)
        connect(c, &TCombo::sg_changeIndex, this, &TBackupWnd::sl_changeIndex, Qt::UniqueConnection);
}

void TBackupWnd::disconnectFrom()
{
    for (TButton* b : m_btn) disconnect(b, &TButton::sg_clicked, this, &TBackupWnd::sl_btnclicked);
    for (TCombo* c : m_combo) disconnect(c, &TCombo::sg_changeIndex, this, &TBackupWnd::sl_changeIndex);
}

// ---- showing and the controls' states ----

void TBackupWnd::evtShow()
{
    // A zero capacity makes startJob refuse until a device has been reported, so figures from the
    // last showing can't start a job.
    std::memset(&m_bd, 0, sizeof m_bd);
    m_percent = 0;
    m_numDate = 0;
    m_running = 0;
    for (int c = 0; c < Cameras; ++c) m_btn[c]->setVisible(c < videos());
    setCtrl();
    setCtrlStart();
    evtLanguage();
    // Set after setCtrlStart, which may have moved the focus to the button of an earlier job.
    m_focus = m_btn[Btn_Exit];
    m_focus->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i <= Btn_Audio; ++i) m_btn[i]->setChecked(true);
    update();
    // Raised before the request goes out, so that an answer arriving within the call can clear it
    // again. While it is set, deviceChanged starts no second scan.
    m_scanning = true;
    send(Act_DetectExtSd);
    // setCamOff only stores the mask. The camera boxes follow it at the next setCtrl or
    // setCtrlStart.
    send(Act_CamMask);
}

// Brings the controls in line with the device, the date list and the preset range, and clears the
// status text. It puts the preset back over any range the user has entered, so it belongs to a
// change of device or dates, not to the start or end of a job. setCtrlStart handles those and
// leaves the values alone.
void TBackupWnd::setCtrl()
{
    const auto* dt = props::section<IDX_PROP_DTFORM>(0);
    // The A in the format makes Qt show 12-hour times with an AM/PM mark. A missing section gives
    // the 24-hour form.
    const QString format = dt && dt->time == 1 ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss");
    m_fromTime->setDisplayFormat(format);
    m_toTime->setDisplayFormat(format);
    for (int c = 0; c < Cameras; ++c) m_btn[c]->setEnabled(!m_running && !(m_camOff & (1u << c)));

    const bool ready = m_device != Dev_None && m_numDate > 0;
    for (QWidget* w : {static_cast<QWidget*>(m_combo[Cb_Type]), static_cast<QWidget*>(m_combo[Cb_From]),
                       static_cast<QWidget*>(m_combo[Cb_To]), static_cast<QWidget*>(m_fromTime),
                       static_cast<QWidget*>(m_toTime), static_cast<QWidget*>(m_devLine)})
        w->setEnabled(ready);
    writeDevLine();

    if (m_numDate > 0) {
        // Falls back to the last date in the list when the preset date is not in it, as with the
        // initial m_rangeDate of -1.
        int day = m_numDate - 1;
        for (int i = 0; i < m_combo[Cb_From]->count(); ++i)
            if (m_combo[Cb_From]->itemData(i).toInt() == m_rangeDate) {
                day = i;
                break;
            }
        const QSignalBlocker a(m_combo[Cb_From]), b(m_combo[Cb_To]);
        m_combo[Cb_From]->setCurrentIndex(day);
        m_combo[Cb_To]->setCurrentIndex(day);
        const int start = m_rangeTime[0] * 3600 + m_rangeTime[1] * 60 + m_rangeTime[2];
        m_fromTime->setTime(timeOf(start));
        // The preset ends on the day it starts, because both lists get the same date. A start of
        // 23:55:00 is 86100 seconds; with 600 more it would be 86700, so the end becomes 86399, or
        // 23:59:59.
        m_toTime->setTime(timeOf(std::min(start + m_rangeDur, 86399)));
    }
    m_status.clear();
}

void TBackupWnd::writeDevLine()
{
    if (m_device == Dev_None)
        m_devLine->setText(TString::uiText(43));
    else
        m_devLine->setText(QStringLiteral("%1/%2 MB").arg(mbText(m_bd.used), mbText(m_bd.capacity)));
}

// Switches the controls between idle and running. Stop is the inverse of the others, so either
// Stop or Exit is enabled, which the arrow keys' fallback in evtKeydown relies on. Callers set
// m_running first.
void TBackupWnd::setCtrlStart()
{
    const bool idle = !m_running;
    for (int i = 0; i < Btn_Count; ++i) {
        bool on = idle;
        if (i == Btn_Stop) on = !idle;
        // A camera in the off mask stays disabled even when idle.
        if (i < Cameras && (m_camOff & (1u << i))) on = false;
        m_btn[i]->setEnabled(on);
    }
    // the range controls follow the buttons only where a device with dates lets them
    const bool ready = idle && m_device != Dev_None && m_numDate > 0;
    for (QWidget* w : {static_cast<QWidget*>(m_combo[Cb_Type]), static_cast<QWidget*>(m_combo[Cb_From]),
                       static_cast<QWidget*>(m_combo[Cb_To]), static_cast<QWidget*>(m_fromTime),
                       static_cast<QWidget*>(m_toTime), static_cast<QWidget*>(m_devLine)})
        w->setEnabled(ready);
    // Stop while running; afterwards the button that started the job
    QWidget* to = idle ? m_jobButton : m_btn[Btn_Stop];
    if (usable(to)) {
        m_focus = to;
        to->setFocus(Qt::OtherFocusReason);
    }
}

// ---- the main window's answers ----

void TBackupWnd::setRange(int dateId, int hours, int minutes, int seconds, int length)
{
    m_rangeDate = dateId;
    m_rangeTime[0] = hours;
    m_rangeTime[1] = minutes;
    m_rangeTime[2] = seconds;
    m_rangeDur = length;
}

// Picks the device from the scan and takes it one step further. A USB stick is mounted first, and
// its dates are asked for in mountExtSd; a disc's dates are asked for at once if it has a
// capacity. With two devices the earlier choice is kept, or USB taken if there was none. With
// none, a choice left from before matches neither branch and falls back to Dev_None.
void TBackupWnd::detectExtSd(const BackupDevReport* report)
{
    m_scanning = false;
    // a window closed meanwhile (log-out, upgrade) goes no further
    if (!report || !isVisible()) return;
    // Copied because sl_changeIndex later takes the other device's figures from it without a new
    // scan.
    m_report = *report;
    // The report and the device list count in opposite orders: the disc is dev[0] but list index
    // 1, USB is dev[1] but list index 0. Code that goes from one to the other has to swap them.
    const BackupDevInfo& disc = m_report.dev[0];
    const BackupDevInfo& usb = m_report.dev[1];
    const int count = (usb.type != 0) + (disc.type != 0);
    const QSignalBlocker quiet(m_combo[Cb_Device]);
    if (count == 2) {
        m_combo[Cb_Device]->setEnabled(true);
        if (m_device == Dev_None) m_device = Dev_Usb;
    } else {
        m_combo[Cb_Device]->setEnabled(false);
        if (count == 1) m_device = usb.type != 0 ? Dev_Usb : Dev_Disc;
    }
    if (usb.type == 2 && m_device == Dev_Usb) {
        m_bd = usb;
        m_combo[Cb_Device]->setCurrentIndex(0);
        send(Act_MountExtSd, 1, 1);
    } else if (disc.type == 1 && m_device == Dev_Disc) {
        m_bd = disc;
        m_combo[Cb_Device]->setCurrentIndex(1);
        send(Act_MountExtSd, 0, 0);
        if (disc.capacity > 0) send(Act_OpenDb);
    } else {
        m_device = Dev_None;
        setCtrl();
    }
    const QSignalBlocker quietType(m_combo[Cb_Type]);
    m_combo[Cb_Type]->setCurrentIndex(m_type);
}

// Ends the USB path of detectExtSd. The date list is requested only for a stick that is really
// mounted; otherwise the window goes back to the state without a device.
void TBackupWnd::mountExtSd(const BackupDevReport* report)
{
    if (!report || !isVisible()) return;
    m_bd = report->dev[1];
    if (m_bd.type != 2 || m_bd.mounted == 0) {
        m_device = Dev_None;
        setCtrl();
        return;
    }
    m_device = Dev_Usb;
    send(Act_OpenDb);
}

// The count is set first because setCtrl, called at the end, uses it to enable the range controls
// and choose a day. A null list empties both combos and leaves the range disabled.
void TBackupWnd::infoBackupDb(const QVector<BackupDate>* dates)
{
    m_numDate = dates ? dates->size() : 0;
    for (int i : {Cb_From, Cb_To}) {
        const QSignalBlocker quiet(m_combo[i]);
        m_combo[i]->clear();
        if (!dates) continue;
        for (const BackupDate& d : *dates) {
            const QString text = g_obj.config ? g_obj.config->datetext(d.year, d.month, d.day)
                                              : QString::asprintf("%04d/%02d/%02d", d.year, d.month, d.day);
            // The date id travels as item data, so setCtrl can find the preset day whatever the
            // language or format of the text.
            m_combo[i]->addItem(text, d.date_id);
        }
    }
    setCtrl();
}

void TBackupWnd::updateProgress(const BackupDevInfo* dev)
{
    if (dev) m_bd = *dev;
    writeDevLine();
}

void TBackupWnd::setStatus(int percent, const QString& text)
{
    // The bar's width is computed from this value, so the clamp keeps the bar inside its frame.
    m_percent = std::clamp(percent, 0, 100);
    m_status = text;
    update(statusRect());
}

// Leaves m_percent alone, so a message appears over the bar as it last stood.
void TBackupWnd::setStatusText(const QString& text)
{
    m_status = text;
    update(statusRect());
}

void TBackupWnd::runBackupEnd(const QString& text, const BackupDevInfo* dev)
{
    if (dev) m_bd = *dev;
    m_running = 0;
    setCtrlStart();
    writeDevLine();
    // a copy that did not finish shows why over the last progress
    if (!text.isEmpty()) setStatusText(text);
}

// Shows the estimate's size and, if the range in g_api differs from the one sent, moves the
// controls to it and adds a second text. It reads that range from g_api, not from its argument.
void TBackupWnd::estiBackupEnd(const QVector<BackupDate>*)
{
    m_running = 0;
    setCtrlStart();
    const BackupRange r = g_api.backup().range;
    if (r.size == 0 || r.from_time < 0 || r.to_time < 0) {
        setStatusText(TString::uiText(236));
        return;
    }
    char text[48];
    // The space flag puts a blank before a positive number: 1500000000 bytes give "[0 MB/
    // 1500MB]".
    std::snprintf(text, sizeof text, "[0 MB/% lldMB]", static_cast<long long>(r.size / 1000000));
    QString status = QString::fromLatin1(text);
    // the controls as a range shows in them: the To time is its last second
    auto dayOf = [&](int idx) { return (idx < 0 || idx >= m_numDate) ? m_numDate - 1 : idx; };
    auto shown = [&](const BackupRange& x) {
        int to = int(std::trunc(x.to_time));
        // An end of 3600 seconds shows as 3599, or 00:59:59; an end of 0 stays 0.
        if (to > 0) --to;
        return std::array<int, 4>{dayOf(x.from_idx), int(std::trunc(x.from_time)), dayOf(x.to_idx), to};
    };
    const std::array<int, 4> now = shown(r);
    // a range the layer gave back as it was sent stays in the controls as sent: shown with its To time a second
    // short, a Start after the estimate would copy a second less, and a minute less when that second began one
    if (now == shown(m_range)) {
        setStatusText(status);
        return;
    }
    {
        const QSignalBlocker a(m_combo[Cb_From]), b(m_combo[Cb_To]);
        m_combo[Cb_From]->setCurrentIndex(now[0]);
        m_combo[Cb_To]->setCurrentIndex(now[2]);
    }
    m_fromTime->setTime(timeOf(now[1]));
    m_toTime->setTime(timeOf(now[3]));
    setStatusText(status + QLatin1Char(' ') + TString::uiText(238));
}

// Ignored during a scan or a job, because a new scan would replace m_device and m_bd while they
// are in use.
void TBackupWnd::deviceChanged(int state)
{
    if (m_scanning || m_running) return;
    if (state) {
        m_scanning = true;
        send(Act_DetectExtSd);
    } else {
        setStatusText(QString());
    }
}

// ---- user actions ----

void TBackupWnd::sl_changeIndex(int id, int index)
{
    if (index < 0) return;
    if (id == Cb_Device) {
        // Choosing the current device again does nothing, which spares the user's range from the
        // reset in setCtrl.
        if (index == m_device) return;
        m_device = index;
        setStatusText(QString());
        m_bd = m_report.dev[index == Dev_Usb ? 1 : 0];
        setCtrl();
        send(Act_SelectExtSd, 0, index == Dev_Usb ? 1 : 0);
    } else if (id == Cb_Type) {
        if (index == m_type) return;
        send(Act_Type, index);
        m_type = index;
    }
}

// Checks the device and the range, sends the camera and audio filter, then the job itself. The
// filter goes first so that it is in place when the job starts. Nothing is sent and no state but
// the status text changes when a check fails.
void TBackupWnd::startJob(int request)
{
    if (m_bd.capacity <= 0) {
        setStatusText(TString::uiText(237));
        return;
    }
    const int from = m_combo[Cb_From]->currentIndex(), to = m_combo[Cb_To]->currentIndex();
    const int fromSecs = secondsOf(m_fromTime), toSecs = secondsOf(m_toTime);
    // no date, or a range that ends before it starts: nothing to copy
    if (from < 0 || to < 0 || from > to || (from == to && fromSecs >= toSecs)) {
        setStatusText(TString::uiText(236));
        return;
    }
    // A set bit leaves a camera out. With cameras 1 to 4, camera 2 unchecked and camera 4 switched
    // off by m_camOff, the mask is 2 | 8 = 10. The audio flag works the same way: 1 means no
    // audio.
    uint32_t mask = 0;
    for (int c = 0; c < videos(); ++c)
        if (!m_btn[c]->isChecked()) mask |= 1u << c;
    mask |= m_camOff;
    send(Act_Filter, intptr_t(mask), m_btn[Btn_Audio]->isChecked() ? 0 : 1);
    std::memset(&m_range, 0, sizeof m_range);
    m_range.from_idx = from;
    m_range.from_time = fromSecs;
    m_range.to_idx = to;
    m_range.to_time = toSecs;
    // Set before the request is emitted, so that an end reported from within the emit is not
    // overwritten by a late "running" state.
    m_running = 1;
    m_jobButton = m_btn[request == Act_Estimate ? Btn_Estimate : Btn_Start];
    setCtrlStart();
    // Passes the address of a member, not of a local, so the range remains valid after this call
    // returns. estiBackupEnd also compares against it.
    emit sg_request(request, &m_range, nullptr);
}

void TBackupWnd::sl_btnclicked(int id, int)
{
    switch (id) {
    case Btn_Estimate:
        startJob(Act_Estimate);
        break;
    case Btn_Start:
        startJob(Act_Start);
        break;
    case Btn_AllOn:
    case Btn_AllOff:
        // Sets hidden and disabled boxes too. That has no effect on a job, since startJob reads
        // only the boxes of existing cameras and adds m_camOff itself.
        for (int i = 0; i <= Btn_Audio; ++i) m_btn[i]->setChecked(id == Btn_AllOn);
        break;
    case Btn_Stop:
        send(Act_Stop);
        break;
    case Btn_Exit:
        // Escape calls this slot directly, past the button's own state. The check keeps the window
        // open while a job runs, when Exit is disabled.
        if (!m_btn[Btn_Exit]->isEnabled()) break;
        hideWnd();
        send(Act_Exit);
        break;
    default:
        break;
    }
}

// ---- keys ----

void TBackupWnd::evtKeydown(int key)
{
    qDebug("============ TBackupWnd::evtKeydown(%d) ===========\n", key);
    // An open list comes first, then a time field being edited. Only keys they don't take move the
    // focus or close the window, so Escape can be used up here.
    for (TCombo* c : m_combo)
        if (c->popupKey(key)) return;
    for (TTime* t : {m_fromTime, m_toTime})
        if (t->isLock(key)) return;
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Exit, 0);
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        QWidget* next = keymapNext(key, m_keymap, KeymapSize);
        if (!next) next = m_btn[0];
        m_focus = next;
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        QWidget* f = keymapFocus(m_keymap, KeymapSize);
        // Enter opens a time field for editing; on other controls it acts as a press of the space
        // bar, whose release follows in evtKeyup.
        if (f == m_fromTime || f == m_toTime)
            static_cast<TTime*>(f)->setLock(1);
        else
            postSpace(f, true);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QWidget* next = keymapMove(key, m_keymap, KeymapSize);
        // Without a neighbour to go to, the focus lands on whichever of Exit and Stop is enabled.
        if (!next) next = m_btn[Btn_Exit]->isEnabled() ? m_btn[Btn_Exit] : m_btn[Btn_Stop];
        m_focus = next;
        next->setFocus(Qt::OtherFocusReason);
        if (next == m_fromTime || next == m_toTime) next->update();
        return;
    }
    default:
        return;
    }
}

void TBackupWnd::evtKeyup(int key)
{
    if (key != Qt::Key_Enter && key != Qt::Key_Return) return;
    QWidget* f = keymapFocus(m_keymap, KeymapSize);
    // Time fields got no press from evtKeydown, so they get no release either.
    if (f && f != m_fromTime && f != m_toTime) postSpace(f, false);
}

// ---- drawing ----

QRect TBackupWnd::statusRect() const
{
    return QRect(CtrlX, StatusRow, width() - CtrlX - 30, RowH);
}

void TBackupWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background)
        p.drawPixmap(rect(), *m_background);
    else
        p.fillRect(rect(), QColor(40, 44, 52));
    p.setPen(TRes::themeColor(11));
    p.drawText(QRect(0, 0, width(), TitleH), Qt::AlignCenter, TString::uiText(11));

    p.setPen(TRes::themeColor(12));
    const struct {
        int text, y;
    } labels[] = {
        {6, Row0},      {137, Row0 + RowStep}, {155, Row0 + 2 * RowStep}, {154, Row0 + 3 * RowStep}, {71, CamRow},
        {72, AudioRow}, {79, StatusRow}};
    // The texts are fitted to the label column, so a long translation does not run into the
    // controls.
    for (const auto& l : labels)
        drawTextFit(&p, QRect(LabelX, l.y, LabelW, RowH), Qt::AlignRight | Qt::AlignVCenter, TString::uiText(l.text));
    for (int c = 0; c < videos(); ++c) {
        const QRect box = m_btn[c]->geometry();
        p.drawText(QRect(box.x() - 6, CamRow - 22, box.width() + 12, 20), Qt::AlignCenter, QString::number(c + 1));
    }

    const QRect bar = statusRect();
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    // QRect's corner points are inclusive, hence the -1. With a bar 640 wide from x 130, 50
    // percent ends at 129 + 320 = 449. At 0 percent the end lies left of the start and nothing is
    // filled.
    const int right = bar.left() - 1 + bar.width() * m_percent / 100;
    if (right >= bar.left())
        p.fillRect(QRect(QPoint(bar.left(), bar.top()), QPoint(right, bar.bottom())), QColor(0, 0, 255));
    p.setPen(QPen(QColor(246, 142, 85), 2));
    p.drawText(bar, Qt::AlignCenter, m_status);
}
