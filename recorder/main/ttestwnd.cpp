/*
 * Fills the rows of the board test from button clicks, device notifications and timers, which all
 * write through setRow. init has to run first: it builds the controls and connects the
 * notifications before it starts the device layer, and a second later sl_timeout reads the board.
 * sl_fromDvr then sorts the notifications, and once storage information has come in, the periodic
 * one also runs tick, which repeats some tests through their click handler. MAC address, channel
 * count and video standard are kept in members and written to the device together, so a change to
 * one sends the other two as last known.
 */
#include "main/ttestwnd.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace
{

// Indexed by the Row_ values, so the order here must follow that enum; a title out of place would
// label another row's button and result.
const char* const kTitles[TTestWnd::Rows] = {
    "Camera",    "Network IP", "Gateway", "MAC address",           "Date Time",  "Video Format",
    "HDD",       "USB/ODD",    "Audio",   "Encoder/Decoder",       "Sensor Out", "Sensor In",
    "RS-485",    "RTC",        "LED",     "Remote Controller/Key", "Watch dog",  "Format",
    "Initialize"};

// Gives 0 when the device section is absent. The audio test then wraps after each click and stays
// on channel 0.
int deviceAudios()
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    return dev ? dev->audios : 0;
}

} // namespace

TTestWnd::TTestWnd(QWidget* parent, int id, const QSize& size) : TDefDlg(parent, id, size)
{
    setFixedSize(size);
    // The clock is read through a replaceable function, so tick's verdict can be tried with chosen
    // readings instead of the hardware.
    m_rtcSeconds = [] { return g_api.rtcSeconds(); };
}

TTestWnd::~TTestWnd()
{
    // The keyboard has no parent widget, so this dialog deletes it. The shared pointer is cleared
    // first, and only if it still points to this keyboard, so that one registered later by someone
    // else is kept.
    if (m_keyboard && g_obj.keyboard == m_keyboard) g_obj.keyboard = nullptr;
    delete m_keyboard;
}

void TTestWnd::init(int argc, char** argv)
{
    m_audioCh = m_led = m_encdecRunning = m_alarmOut = 0;
    std::fill(std::begin(m_sensor), std::end(m_sensor), 0);
    m_testsRunning = 0;
    m_rtcCount = 0;

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(14);
    font.setWeight(75);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(1.0);
    font.setFixedPitch(true);
    QApplication::setFont(font);
    setFont(font);

    // The grid copies the control pointers, so the controls must exist before it is built.
    // createCtrl also connects the device notifications, so those raised while the device layer
    // starts already find sl_fromDvr.
    createCtrl();
    buildFocusGrid();
    g_api.dvrTestInit(argc, argv);
    const QPoint at = mapToGlobal(QPoint(0, 0));
    qDebug("=========== Test init rect: x:%d y:%d wid:%d hi:%d =====================", at.x(), at.y(), width(),
           height());
    // The first reading of the board waits a second after the start of the device layer and runs
    // from the event loop.
    QTimer::singleShot(1000, this, &TTestWnd::sl_timeout);
}

void TTestWnd::createCtrl()
{
    const int w = width(), h = height();
    const int hw = (w - 16) / 2;
    // Integer division shares the height below the title among the rows. With a height of 618,
    // (618 - 48) / 19 gives 30, so the rows run from 40 to 610 and leave 8 pixels at the bottom.
    const int rh = (h - 48) / Rows;
    for (int i = 0; i < Rows; ++i) {
        const int y = 40 + i * rh;
        auto* b = new TButton(this, nullptr, QLatin1String(kTitles[i]), i, QColor(255, 255, 255), -1);
        b->setGeometry(8, y, hw - 50, rh);
        // Buttons are enabled for the tests a person may start: HDD to encoder/decoder, RTC, and
        // watchdog to initialize. The other rows are filled from elsewhere, though tick still
        // calls the click handler for some of them directly.
        b->setEnabled((i >= Row_Hdd && i <= Row_EncDec) || i == Row_Rtc || i >= Row_Watchdog);
        m_btn[i] = b;
        auto* l = new QLabel(this);
        // The label starts where the button ends: 8 + (hw - 50) is hw - 42. With a width of 616,
        // hw is 300, the button covers 8 to 258 and the label 258 to 608.
        l->setGeometry(hw - 42, y, hw + 50, rh);
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        m_label[i] = l;
    }
    m_cbVin = new TCombo(this, 0);
    m_cbVin->setGeometry(m_label[Row_Camera]->geometry());
    m_cbVin->addItems({QStringLiteral("20 CH"), QStringLiteral("12 CH"), QStringLiteral("6 CH")});
    m_edMac = new TEdit(this, 0, 1);
    m_edMac->setGeometry(m_label[Row_Mac]->geometry());
    m_edMac->setReadOnly(true);
    m_cbNtsc = new TCombo(this, 1);
    m_cbNtsc->setGeometry(m_label[Row_VideoFormat]->geometry());
    m_cbNtsc->addItems({QStringLiteral("NTSC"), QStringLiteral("PAL")});
    // These three rows show an input control in the label's place. Their labels are still created,
    // because they supply the geometry and keep m_label filled for each row.
    for (int row : {int(Row_Camera), int(Row_Mac), int(Row_VideoFormat)}) m_label[row]->hide();

    // the full keyboard for the MAC address; the board test has no main window to make it
    m_keyboard = new TVKeyboard(nullptr, 2, TRes::size(2));
    // Registered before the keys are made and the window is placed; the destructor takes the
    // registration back.
    g_obj.keyboard = m_keyboard;
    m_keyboard->createKeys();
    m_keyboard->move(mapToGlobal(rect().center()) - QPoint(m_keyboard->width() / 2, m_keyboard->height() / 2));
    m_keyboard->hideWnd();

    g_api.init();

    for (int i = 1; i < Rows; ++i) connect(m_btn[i], &TButton::sg_clicked, this, &TTestWnd::sl_btnclicked);
    connect(m_edMac, &TEdit::sg_clicked, this, &TTestWnd::sl_edclicked);
    connect(m_cbVin, &TCombo::sg_changeIndex, this, &TTestWnd::sl_changeIndex);
    connect(m_cbNtsc, &TCombo::sg_changeIndex, this, &TTestWnd::sl_changeIndex);
    // The unique connections keep a repeated call from delivering each notification twice, which
    // would run tick twice for one signal.
    connect(&g_api, &TDVRAPI::sg_dvrNotify, this, &TTestWnd::sl_fromDvr, Qt::UniqueConnection);
    connect(this, &TTestWnd::sg_ctrlStatus, this, &TTestWnd::sl_ctrlStatus, Qt::UniqueConnection);
    connect(m_keyboard, &TVKeyboard::sg_reply, this, &TTestWnd::sl_reply);
}

// Two cells per row, the button on the left and the row's input control on the right. Null marks a
// row without one, and keynavi walks this table for the arrow keys.
void TTestWnd::buildFocusGrid()
{
    for (int r = 0; r < Rows; ++r) {
        m_grid[r * 2] = m_btn[r];
        m_grid[r * 2 + 1] = nullptr;
    }
    m_grid[Row_Camera * 2 + 1] = m_cbVin;
    m_grid[Row_Mac * 2 + 1] = m_edMac;
    m_grid[Row_VideoFormat * 2 + 1] = m_cbNtsc;
}

QString TTestWnd::rowText(int row) const
{
    return row >= 0 && row < Rows && m_label[row] ? m_label[row]->text() : QString();
}

void TTestWnd::setRow(int row, const QString& text)
{
    if (row >= 0 && row < Rows && m_label[row]) m_label[row]->setText(text);
}

void TTestWnd::evtShow()
{
    g_api.testOutputs();
    // The fill is put off until the window has had time to appear, because sl_timeoutAlpha passes
    // its position on the screen to the device.
    QTimer::singleShot(100, this, &TTestWnd::sl_timeoutAlpha);
}

void TTestWnd::sl_timeoutAlpha()
{
    qDebug("sl_tmeoutAlpha\n");
    const QPoint at = mapToGlobal(QPoint(0, 0));
    g_api.alphaFill(at.x(), at.y(), width(), height(), 3);
}

void TTestWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (g_obj.res) g_obj.res->drawPanel(&p, rect(), 0, 1);
    p.setPen(TRes::themeColor(33, QColor(0x30, 0x38, 0x44)));
    // A QRect made from two points includes both, so the title band is 32 pixels high, from 0 to
    // 31.
    p.drawText(QRect(QPoint(0, 0), QPoint(width() - 1, 31)), Qt::AlignCenter, QStringLiteral(" Board Test"));
}

void TTestWnd::evtKeydown(int key)
{
    // The key is shown before anything else can consume it, so the remote controller and key test
    // also registers keys that a combo popup or the focus movement takes.
    setRow(Row_Key, TDVRAPI::keyName(key));
    for (TCombo* c : {m_cbVin, m_cbNtsc})
        if (c->popupKey(key)) return;
    QWidget* focus = QApplication::focusWidget();
    switch (key) {
    case Qt::Key_Enter:
        // Enter opens the keyboard when the MAC field has the focus; any other focused control
        // gets it as Space. evtKeyup sends the matching release, without which a button would stay
        // pressed and not click.
        if (focus == m_edMac)
            sl_edclicked(0);
        else if (focus)
            postKey(focus, QEvent::KeyPress, Qt::Key_Space);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // When keynavi reports no move, the focus goes to the USB/ODD button, which is enabled, so
        // the arrow keys have a place to start from.
        if (!TDefWnd::keynavi(key, m_grid, Rows, 2, true, -1, 0)) m_btn[Row_UsbOdd]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void TTestWnd::evtKeyup(int key)
{
    QWidget* focus = QApplication::focusWidget();
    if (key == Qt::Key_Enter && focus) postKey(focus, QEvent::KeyRelease, Qt::Key_Space);
}

void TTestWnd::postKey(QWidget* to, QEvent::Type type, int key)
{
    // The event is on the heap because postEvent takes ownership and the queue deletes it after
    // delivery. An event on the stack would be gone by then.
    QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::NoModifier, QString(), false, 1));
}

// Loads the keyboard with the current address before showing it. The answer comes back through
// sl_reply, either from the keyboard's own signal or from sl_fromDvr when Enter arrives as a
// device key.
void TTestWnd::sl_edclicked(int id)
{
    qDebug("sl_edclicked.. id:%d\n", id);
    const QString title = g_obj.string ? g_obj.string->text(137) + QLatin1Char(' ') + g_obj.string->text(159)
                                       : QStringLiteral("Type MAC Address");
    m_keyboard->setTitle(title);
    m_keyboard->setText(m_edMac->text());
    m_keyboard->setMaxLength(18);
    m_keyboard->setPasswordMode(0);
    m_keyboard->setMacMode(1);
    m_keyboard->centerOn(this);
    m_keyboard->show();
}

void TTestWnd::sl_reply(int id, QString str)
{
    if (id != 0) return;
    m_edMac->setText(str);
    m_mac = str;
    g_api.setEthAddr(m_mac, m_vin, m_ntsc);
}

void TTestWnd::sl_changeIndex(int id, int idx)
{
    if (id == 0) {
        // Index 0 is 20 channels, 1 is 12 and 2 is 6, the order in which createCtrl adds the
        // items. Choosing index 1 thus stores 12 and asks for test layout 4.
        m_vin = idx == 1 ? 12 : idx == 2 ? 6 : 20;
        g_api.setEthAddr(m_mac, m_vin, m_ntsc);
        g_api.testLayout(m_vin == 20 ? 9 : m_vin == 12 ? 4 : 2);
    } else if (id == 1) {
        // The combo index is the inverse of the flag: index 0 is NTSC with m_ntsc 1, index 1 is
        // PAL with m_ntsc 0. takeVctl maps it back the same way.
        m_ntsc = idx == 1 ? 0 : 1;
        g_api.setEthAddr(m_mac, m_vin, m_ntsc);
    }
}

int TTestWnd::takeVctl()
{
    QString mac;
    int count = 0, ntsc = -1;
    TDVRAPI::getVctl(mac, count, ntsc);
    // A count of zero or less and a negative standard mean that the board gave none. The starting
    // values 0 and -1 lead here too if getVctl leaves them untouched.
    if (count <= 0) count = 20;
    if (ntsc < 0) ntsc = 1;
    m_mac = mac;
    m_ntsc = ntsc;
    int idx = 0;
    if (count == 12) idx = 1;
    if (count == 6) idx = 2;
    if (count == 12 || count == 20 || count == 6) m_vin = count;
    // Setting the combos must stay silent. Otherwise sl_changeIndex could take it for a user's
    // choice, write the values just read back to the device and switch the layout.
    const QSignalBlocker quietVin(m_cbVin), quietNtsc(m_cbNtsc);
    m_cbVin->setCurrentIndex(idx);
    m_edMac->setText(m_mac);
    m_cbNtsc->setCurrentIndex(m_ntsc ? 0 : 1);
    return idx;
}

void TTestWnd::showNetwork()
{
    const DhcpInfo d = g_api.net().dhcpInfo;
    // The length is bounded by the array size, so an address that fills its array without a
    // terminating zero is not read past the end.
    setRow(Row_Ip, QString::fromLatin1(d.addr, int(qstrnlen(d.addr, sizeof d.addr))));
    setRow(Row_Gateway, QString::fromLatin1(d.gateway, int(qstrnlen(d.gateway, sizeof d.gateway))));
}

// Runs a second after init and again a second after each time change. The client information and
// the address check come before showNetwork, which reads the stored result; later address changes
// arrive as SIG_NET_ADDR.
void TTestWnd::sl_timeout()
{
    const int idx = takeVctl();
    qDebug("idx:%d m_vin:%d fntsc:%d\n", idx, m_vin, m_ntsc);
    m_cbVin->setEnabled(false);
    g_api.getClientInfo();
    g_api.checkIp();
    showNetwork();
    m_cbNtsc->setEnabled(false);
    setRow(Row_UsbOdd, g_api.scanBd());
    setRow(Row_Hdd, g_api.diskStatusText());
    setRow(Row_SensorIn, sensorText());
    update();
}

void TTestWnd::sl_btnclicked(int id, int)
{
    switch (id) {
    case Row_Hdd:
        setRow(Row_Hdd, g_api.diskStatusText());
        break;
    case Row_UsbOdd:
        setRow(Row_UsbOdd, g_api.scanBd());
        break;
    case Row_Audio: {
        // The row names the channel just tested, counted from 1, before the index moves on. With 4
        // audio channels the clicks show 1, 2, 3, 4 and then 1 again.
        const int r = g_api.testAout(m_audioCh);
        setRow(Row_Audio, r < 0 ? QStringLiteral("Failed") : QStringLiteral("%1 CH").arg(m_audioCh + 1));
        if (++m_audioCh >= deviceAudios()) m_audioCh = 0;
        break;
    }
    case Row_EncDec:
        if (!m_encdecRunning) {
            if (g_api.testEncStart() < 0) {
                setRow(Row_EncDec, QStringLiteral("Encoding failed"));
                break;
            }
            m_encdecRunning = 1;
            setRow(Row_EncDec, QStringLiteral("Encoding start"));
            // The encoders get five seconds before sl_timeoutDec adds decoding. A second click is
            // the stop request.
            QTimer::singleShot(5000, this, &TTestWnd::sl_timeoutDec);
        } else {
            // Cleared at once, not in the delayed stop, so that a pending sl_timeoutDec finds the
            // test ended and does not start decoding.
            m_encdecRunning = 0;
            QTimer::singleShot(10, this, &TTestWnd::sl_encdecStop);
        }
        break;
    case Row_SensorOut:
        setRow(Row_SensorOut, g_api.testAlarmOut(m_alarmOut));
        m_alarmOut = m_alarmOut ? 0 : 1;
        break;
    case Row_Rtc:
        setRow(Row_Rtc, QString());
        // Count 0 makes the next tick take a fresh first reading; the verdict follows three ticks
        // after it.
        m_rtcCount = 0;
        break;
    case Row_Led:
        m_led = m_led ? 0 : 1;
        g_api.testLed(m_led);
        setRow(Row_Led, m_led ? QStringLiteral("ON") : QStringLiteral("OFF"));
        break;
    case Row_Watchdog:
        // a marker that could not be written is no pass, whatever the watchdog does next
        setRow(Row_Watchdog, g_api.setBoardOk(1) == 0 ? QStringLiteral("Enabled") : QStringLiteral("Failed"));
        // A working watchdog restarts the board before this timer fires. Reaching sl_timeoutWdt
        // therefore means that it did not, and the marker is taken back.
        QTimer::singleShot(30000, this, &TTestWnd::sl_timeoutWdt);
        break;
    case Row_Format: {
        setRow(Row_Format, QStringLiteral("Please wait"));
        // The row's text serves as the state here, so these strings must match exactly what the
        // encoder and decoder steps write. While encoding, only the encoders need stopping; once
        // decoding has started, sl_encdecStop ends both.
        const QString encdec = rowText(Row_EncDec);
        if (encdec == QLatin1String("Encoding start")) {
            m_encdecRunning = 0;
            g_api.testEncStop();
        } else if (encdec == QLatin1String("Decoding start")) {
            m_encdecRunning = 0;
            sl_encdecStop();
        }
        g_api.serviceReset(3);
        break;
    }
    case Row_Initialize:
        g_api.serviceReset(1);
        g_api.serviceReset(2);
        setRow(Row_Initialize, QStringLiteral("OK"));
        break;
    case Row_SensorIn:
    case Row_Rs485:
    case Row_Key:
        break;
    default:
        qDebug("sl_btnclicked.. id:%d\n", id);
        break;
    }
}

void TTestWnd::sl_timeoutDec()
{
    // the test was stopped while the encoders were starting
    if (!m_encdecRunning) return;
    // The encoders are already running at this point, so a failed decoder start must stop them
    // too. With the flag cleared, the next click starts the test afresh.
    if (g_api.testDecStart() < 0) {
        g_api.testEncStop();
        setRow(Row_EncDec, QStringLiteral("Decoding failed"));
        m_encdecRunning = 0;
        return;
    }
    setRow(Row_EncDec, QStringLiteral("Decoding start"));
}

void TTestWnd::sl_encdecStop()
{
    g_api.decStopLive();
    g_api.testEncStop();
    setRow(Row_EncDec, QStringLiteral("Decoding Stop"));
}

void TTestWnd::sl_timeoutWdt()
{
    g_api.setBoardOk(0);
    setRow(Row_Watchdog, QStringLiteral("Failed"));
}

bool TTestWnd::rtcRan(int taken, int now)
{
    // Adding 60 keeps the difference positive across a minute's turn. From 58 to 1 it is (1 - 58 +
    // 60) % 60 = 3, which passes; from 10 to 11 it is 1, which fails.
    return (now - taken + 60) % 60 > 1;
}

void TTestWnd::tick()
{
    // Going through the click handler flips the alarm output and the LED on each tick, so both can
    // be seen or heard to switch. The RS-485 case there does nothing.
    for (int id : {int(Row_SensorOut), int(Row_Rs485), int(Row_Led)}) sl_btnclicked(id, 0);
    g_api.runSpot();
    // The first reading is taken at count 0 and compared at count 3. The count then runs on, so
    // the verdict stands until a click on the RTC row sets it back to 0.
    if (m_rtcCount == 0) m_rtcTaken = m_rtcSeconds ? m_rtcSeconds() : 0;
    if (m_rtcCount == 3) {
        const int now = m_rtcSeconds ? m_rtcSeconds() : 0;
        setRow(Row_Rtc, rtcRan(m_rtcTaken, now) ? QStringLiteral("OK") : QStringLiteral("Failed"));
    }
    QString mac;
    int count = 0, ntsc = -1;
    // An address changed outside this dialog is picked up here. The field is rewritten only when
    // it differs, and a failed read leaves it alone.
    if (TDVRAPI::getVctl(mac, count, ntsc) && mac != m_mac) {
        m_mac = mac;
        m_edMac->setText(m_mac);
    }
    ++m_rtcCount;
}

void TTestWnd::updateClock()
{
    setRow(Row_DateTime, QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

void TTestWnd::updateSensor(int ch, int val)
{
    // Channels outside the 16 entries of m_sensor are dropped before the write.
    if (ch < 0 || ch > 15) return;
    m_sensor[ch] = val;
    qDebug("updateSensor.. ch:%d val:%d\n", ch, val);
    setRow(Row_SensorIn, sensorText());
}

QString TTestWnd::sensorText() const
{
    QString text;
    // Channel 0 comes first. With only channel 2 at 1 the text is 0010000000000000.
    for (int v : m_sensor) text += QString::number(v);
    return text;
}

void TTestWnd::sl_fromDvr(int type, int val1, int val2, int, QString str, QString strm)
{
    switch (type) {
    case SIG_STATUS_SHOW:
        emit sg_ctrlStatus(type, str, strm);
        qDebug("========= show status msg ================\n");
        break;
    case SIG_STATUS_HIDE:
        emit sg_ctrlStatus(type, str, strm);
        qDebug("========= hide status msg ================\n");
        break;
    case SIG_STATUS_TEXT:
        emit sg_ctrlStatus(type, str, strm);
        break;
    case SIG_STORAGE_JOB:
        setRow(Row_Format, str);
        break;
    case SIG_KEY:
    case SIG_KEY_RMC:
        // For keys, val1 is 1 on a press and 2 on a release, and val2 is the key. A visible
        // on-screen keyboard gets the presses instead of this dialog.
        if (val1 == 1) {
            const bool keyboard = m_keyboard && m_keyboard->isVisible();
            if (keyboard && val2 == Qt::Key_Enter && m_keyboard->m_focusRow == TVKeyboard::FocusRows - 1) {
                // Enter on the keyboard's OK or Cancel: the answer is taken here, not from the keyboard
                const bool ok = m_keyboard->m_focusCol == 0;
                // The text is read before the keyboard is hidden, and sl_reply is called only for
                // OK, in column 0; Cancel leaves the address as it was.
                const QString text = m_keyboard->m_edit ? m_keyboard->m_edit->text() : QString();
                m_keyboard->hideWnd();
                if (ok) sl_reply(0, text);
                break;
            }
            postKey(keyboard ? static_cast<QWidget*>(m_keyboard) : this, QEvent::KeyPress, val2);
        } else if (val1 == 2) {
            postKey(this, QEvent::KeyRelease, val2);
        }
        break;
    case SIG_IO_MOVE:
        updateClock();
        // The clock row runs from the start, but the tests wait for SIG_SD_INFO, which sets the
        // flag.
        if (m_testsRunning) tick();
        break;
    case SIG_IO_SENSOR:
        qDebug("=========== sl_fromDvr sensor val1:%d val2:%d =============", val1, val2);
        updateSensor(val1, val2);
        break;
    case SIG_NTP_TIMECHANGE: {
        // The device's time minus the system's, in seconds: 1000 against 940 gives 60. The
        // subtraction is done in 64 bits and setTime receives the difference, not the time itself.
        const int diff = int(qint64(val1) - QDateTime::currentSecsSinceEpoch());
        qDebug("SIG_NTP_TIMECHANGE.. diff:%d\n", diff);
        g_api.setTime(diff);
        QTimer::singleShot(1000, this, &TTestWnd::sl_timeout);
        break;
    }
    case SIG_NET_SETUP:
        takeVctl();
        break;
    case SIG_NET_ADDR:
        showNetwork();
        break;
    case SIG_SD_INFO:
        setRow(Row_Hdd, g_api.diskStatusText());
        m_testsRunning = 1;
        break;
    case SIG_BD_DETECT: {
        // Entry 1 is the USB device and entry 0 the optical drive; each counts as present only
        // with its own type value. The shift by 20 turns bytes into megabytes, so 734003200 is
        // shown as 700MB.
        const BackupDevReport r = g_api.backup().report;
        QString text = QStringLiteral("USB");
        text += r.dev[1].type == 2 ? QStringLiteral("(OK)") : QStringLiteral("(NONE)");
        text += QStringLiteral("  ODD");
        text += r.dev[0].type == 1 ? QString::asprintf("(OK:%lldMB)", static_cast<long long>(r.dev[0].capacity >> 20))
                                   : QStringLiteral("(NONE)");
        setRow(Row_UsbOdd, text);
        break;
    }
    default:
        break;
    }
}

void TTestWnd::sl_ctrlStatus(int f, QString strt, QString strm)
{
    qDebug("========== sl_ctrlStatus : type:%d %s %s =============\n", f, qUtf8Printable(strt), qUtf8Printable(strm));
    if (f == SIG_STATUS_HIDE)
        setRow(Row_Format, QStringLiteral("OK"));
    else if (f == SIG_STATUS_SHOW || f == SIG_STATUS_TEXT)
        setRow(Row_Format, strt);
    // repaint draws the label at once, whereas a normal update would wait for the event loop and
    // could lag behind the progress of a format.
    if (m_label[Row_Format]) m_label[Row_Format]->repaint();
}
