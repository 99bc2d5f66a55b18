/*
 * Drives the board test dialog TTestWnd against the simulated layer and reads the outcome from the
 * dialog's rows and from the layer's own state. Each dialog test calls start() before it uses the
 * dialog; a test that needs special media writes dalsim.ini before that. Actions enter through the
 * dialog's slots, while the layer's notifications come back through g_api, so a test sets up its
 * BridgeSpy before the action and then lets waitFor() run the event loop. Timeouts are triggered
 * by calling their slots, and periodic work by tick(), which keeps the tests from depending on
 * real time. The clock judgement is tested apart, as a plain function of two readings.
 */
#include "main/ttestwnd.h"

#include "toolkit/tvkeyboard.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "dvrfixture.h"
#include "bridgespy.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace
{

// Holds one dialog per test. The pointer is empty until start() fills it, so a test must not touch
// wnd earlier.
class TestWndTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        // The layer's own ticks are put so far apart that they do not mix with those a test gives
        // through tick(); rows that change with each tick can then be checked step by step.
        dalsim::setTickInterval(3600 * 1000);
    }

    void TearDown() override
    {
        // the layer's threads end first: Qt can leak a queued call's slot object when its receiver goes while the
        // sender emits on another thread
        dalsim::reset();
        // Left to the member's destructor, the dialog would outlive the base fixture's TearDown.
        wnd.reset();
        DvrFixture::TearDown();
    }

    // The dialog on a board of 16 cameras and 4 audio inputs, started as main starts it.
    TTestWnd& start(const char* board = "")
    {
        DeviceRecord d = testDevice(16);
        d.audios = 4;
        d.sensors = 16;
        // At most size - 1 characters are copied, so the last byte of the field stays as
        // testDevice() left it.
        std::strncpy(d.board, board, sizeof d.board - 1);
        // The device record has to be in place before the dialog is built and started, since its
        // rows depend on it, such as the number of audio inputs.
        config(d);
        wnd = std::make_unique<TTestWnd>(nullptr, 0, QSize(496, 456));
        wnd->move(392, 132);
        // A writable array and a closing null pointer, the form in which main receives its
        // arguments; the count of 1 means the program name alone.
        char name[] = "recorder";
        char* argv[] = {name, nullptr};
        wnd->init(1, argv);
        return *wnd;
    }

    // Waits until the bridge has sent the notification `code` since `spy` began and the dialog has taken it.
    static bool waitFor(QSignalSpy& spy, int code)
    {
        // Gives up after 50 waits of 100 ms, about five seconds. The signals already recorded are
        // searched before each wait, so a notification that came before the call is found too.
        for (int i = 0; i < 50; ++i) {
            for (const auto& s : spy)
                if (s.at(0).toInt() == code) {
                    // The spy may have seen the signal before the dialog has; handling pending
                    // events delivers the queued call, so the rows are current on return.
                    QCoreApplication::processEvents();
                    return true;
                }
            spy.wait(100);
        }
        return false;
    }

    // Gives the dialog one tick by calling its slot directly, past the bridge, so the effect is
    // there on return.
    void tick() { wnd->sl_fromDvr(SIG_IO_MOVE, 1, 0, 0, QString(), QString()); }

    std::unique_ptr<TTestWnd> wnd;
};

TEST_F(TestWndTest, RowsSitWhereTheLayoutPutsThem)
{
    TTestWnd& w = start();
    EXPECT_EQ(w.size(), QSize(496, 456));
    EXPECT_EQ(w.m_btn[0]->geometry(), QRect(8, 40, 190, 21));
    // Rows are 21 pixels high and start at y = 40, so row 18 begins at 40 + 378 = 418 and ends
    // within the height of 456.
    EXPECT_EQ(w.m_label[18]->geometry(), QRect(198, 40 + 18 * 21, 290, 21));
    EXPECT_EQ(w.m_btn[TTestWnd::Row_Initialize]->text(), QStringLiteral("Initialize"));
    // The combo box and the address field take the exact cell of their row's label, so a change to
    // the label's place must move them too.
    EXPECT_EQ(w.m_cbVin->geometry(), w.m_label[TTestWnd::Row_Camera]->geometry());
    EXPECT_EQ(w.m_edMac->geometry(), w.m_label[TTestWnd::Row_Mac]->geometry());
    for (int i = 0; i < TTestWnd::Rows; ++i) {
        const bool enabled = (i >= 6 && i <= 9) || i == 13 || i >= 16;
        EXPECT_EQ(w.m_btn[i]->isEnabled(), enabled) << i;
    }
    EXPECT_EQ(g_obj.keyboard, w.m_keyboard);
    EXPECT_FALSE(w.m_keyboard->isVisible());
    EXPECT_TRUE(dalsim::running());
}

TEST_F(TestWndTest, AudioRowCyclesThroughTheBoardsInputs)
{
    TTestWnd& w = start();
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        w.sl_btnclicked(TTestWnd::Row_Audio, 0);
        seen << w.rowText(TTestWnd::Row_Audio);
    }
    // The fifth press returns to the first input because the device has four. The row counts from
    // 1 and the layer's output from 0, so "1 CH" goes with output 0.
    EXPECT_EQ(seen, (QStringList{"1 CH", "2 CH", "3 CH", "4 CH", "1 CH"}));
    EXPECT_EQ(dalsim::audioOut(), 0);
}

TEST_F(TestWndTest, SensorRowShowsSixteenInputsAndIgnoresOthers)
{
    TTestWnd& w = start();
    BridgeSpy n(&g_api);
    ASSERT_TRUE(dalsim::sensor(0, 1));
    ASSERT_TRUE(dalsim::sensor(15, 1));
    ASSERT_TRUE(waitFor(n, SIG_IO_SENSOR));
    // waitFor() returns on the first sensor notification; this lets one for the second sensor
    // through if it is still queued.
    QCoreApplication::processEvents();
    // The leftmost character is sensor 0 and the rightmost sensor 15.
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorIn), QStringLiteral("1000000000000001"));
    // 16 and -1 lie just outside the valid range of 0 to 15 and must leave the row as it is.
    w.updateSensor(16, 1);
    w.updateSensor(-1, 1);
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorIn), QStringLiteral("1000000000000001"));
    w.updateSensor(15, 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorIn), QStringLiteral("1000000000000000"));
}

TEST_F(TestWndTest, DeviceScanNamesTheUsbStickAndTheDiscSize)
{
    writeFile("/dvr/dalsim.ini", "[medium0]\nname=USB1\nkind=usb\ncapacity=8G\n"
                                 "[medium1]\nname=DVD\nkind=optical\ncapacity=4700M\n");
    TTestWnd& w = start();
    BridgeSpy n(&g_api);
    w.sl_btnclicked(TTestWnd::Row_UsbOdd, 0);
    // The press just starts the scan; the result replaces this text when the notification arrives.
    EXPECT_EQ(w.rowText(TTestWnd::Row_UsbOdd), QStringLiteral("Please wait"));
    ASSERT_TRUE(waitFor(n, SIG_BD_DETECT));
    // The size is in units of 1024 * 1024 bytes, cut to a whole number: 4,700,000,000 / 1,048,576
    // is 4482.27, shown as 4482.
    EXPECT_EQ(w.rowText(TTestWnd::Row_UsbOdd), QStringLiteral("USB(OK)  ODD(OK:4482MB)"));

    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    // Without this, waitFor() would find the first scan's notification and return before the
    // second scan had finished.
    n.clear();
    w.sl_btnclicked(TTestWnd::Row_UsbOdd, 0);
    ASSERT_TRUE(waitFor(n, SIG_BD_DETECT));
    EXPECT_EQ(w.rowText(TTestWnd::Row_UsbOdd), QStringLiteral("USB(NONE)  ODD(OK:4482MB)"));
}

TEST_F(TestWndTest, DeviceScanWithoutAnyDevice)
{
    writeFile("/dvr/dalsim.ini", "[medium0]\nname=USB1\nkind=usb\ncapacity=8G\n");
    TTestWnd& w = start();
    // The stick is the only medium in the file, so pulling it out leaves neither kind for the scan
    // to find.
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    BridgeSpy n(&g_api);
    w.sl_btnclicked(TTestWnd::Row_UsbOdd, 0);
    ASSERT_TRUE(waitFor(n, SIG_BD_DETECT));
    EXPECT_EQ(w.rowText(TTestWnd::Row_UsbOdd), QStringLiteral("USB(NONE)  ODD(NONE)"));
}

// One pair of clock readings, both as seconds within the minute, and the expected verdict. The
// name becomes the last part of the test's name.
struct RtcCase {
    const char* name;
    int taken, now;
    bool ran;
};

// What counts is the step forward around the minute: 58 to 1 is three seconds and 59 to 1 is two,
// and both pass. A step of one, such as 59 to 0, is not enough, nor is a clock that stands still.
const RtcCase kRtcCases[] = {
    {"ThreeSeconds", 10, 13, true},   {"Stopped", 10, 10, false},  {"OneSecond", 10, 11, false},
    {"AcrossTheMinute", 58, 1, true}, {"WrapToZero", 59, 1, true}, {"WrapByOne", 59, 0, false},
    {"LateInTheMinute", 57, 0, true},
};

class RtcTest : public testing::TestWithParam<RtcCase>
{
};

TEST_P(RtcTest, ClockRowJudgesTwoReadings)
{
    EXPECT_EQ(TTestWnd::rtcRan(GetParam().taken, GetParam().now), GetParam().ran);
}

// GoogleTest needs these names to be unique and made of letters and digits, so a new case must
// have a name of that form.
INSTANTIATE_TEST_SUITE_P(Readings, RtcTest, testing::ValuesIn(kRtcCases),
                         [](const testing::TestParamInfo<RtcCase>& i) { return std::string(i.param.name); });

TEST_F(TestWndTest, TestsTickOnlyAfterTheFirstDiskNoticeAndTheClockRowPassesAcrossAMinute)
{
    TTestWnd& w = start();
    int readings[] = {58, 1};
    int next = 0;
    // Gives 58 on the first call and 1 on each later one. The lambda refers to local variables of
    // this test while the dialog lives on until TearDown; the replacement further down ends that.
    w.m_rtcSeconds = [&] { return readings[std::min(next++, 1)]; };

    // Before the first disk notice a tick updates the date and time but neither drives the LED or
    // the alarm outputs nor fills their rows.
    tick();
    EXPECT_TRUE(w.rowText(TTestWnd::Row_Led).isEmpty());
    EXPECT_TRUE(w.rowText(TTestWnd::Row_SensorOut).isEmpty());
    EXPECT_FALSE(w.rowText(TTestWnd::Row_DateTime).isEmpty());
    EXPECT_TRUE(dalsim::journalNames("DalIoRunAlarm").empty());
    EXPECT_TRUE(dalsim::journalNames("DalIoTestLed").empty());

    BridgeSpy n(&g_api);
    // The mount notice is what sets m_testsRunning; from then on each tick switches the LED and
    // the outputs over.
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SD_MOUNT, 0, 0));
    ASSERT_TRUE(waitFor(n, SIG_SD_INFO));
    EXPECT_EQ(w.m_testsRunning, 1);
    EXPECT_FALSE(w.rowText(TTestWnd::Row_Hdd).isEmpty());

    tick();
    EXPECT_EQ(w.rowText(TTestWnd::Row_Led), QStringLiteral("ON"));
    EXPECT_EQ(dalsim::ledState(), 1);
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorOut), QStringLiteral("1111111111111111"));
    tick();
    EXPECT_EQ(w.rowText(TTestWnd::Row_Led), QStringLiteral("OFF"));
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorOut), QStringLiteral("0"));
    EXPECT_TRUE(w.rowText(TTestWnd::Row_Rtc).isEmpty());
    tick();
    tick();
    // By the fourth tick since the notice both readings are in: from 58 to 1 is three seconds
    // across the minute, which passes.
    EXPECT_EQ(w.rowText(TTestWnd::Row_Rtc), QStringLiteral("OK"));

    // the button starts the check again
    w.sl_btnclicked(TTestWnd::Row_Rtc, 0);
    EXPECT_TRUE(w.rowText(TTestWnd::Row_Rtc).isEmpty());
    w.m_rtcSeconds = [] { return 7; };
    // A clock that stays at 7 gives a step of 0, so the same four ticks now end in failure.
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(w.rowText(TTestWnd::Row_Rtc), QStringLiteral("Failed"));
}

TEST_F(TestWndTest, EnterOnTheMacOpensTheKeyboardAndItsAnswerGoesToTheBoard)
{
    TTestWnd& w = start();
    w.show();
    // Qt gives keyboard focus to a widget in the active window, so the window is activated before
    // the address field takes the focus that Enter depends on.
    QApplication::setActiveWindow(&w);
    w.m_edMac->setFocus();
    QCoreApplication::processEvents();
    w.evtKeydown(Qt::Key_Enter);
    TVKeyboard* kb = w.m_keyboard;
    ASSERT_TRUE(kb->isVisible());
    EXPECT_EQ(kb->m_macMode, 1);
    // An address such as the one below has 17 characters, so it fits the limit.
    EXPECT_EQ(kb->m_edit->maxLength(), 18);

    // the device's Enter on the keyboard's OK key (where it starts) takes the entry
    ASSERT_EQ(kb->m_focusRow, TVKeyboard::FocusRows - 1);
    ASSERT_EQ(kb->m_focusCol, 0);
    kb->m_edit->setText(QStringLiteral("00:1c:a0:12:34:56"));
    // While the keyboard is open, the dialog passes the device's keys on to it. OK then closes it
    // and takes the text into the field, into m_mac and to the board.
    w.sl_fromDvr(SIG_KEY, 1, Qt::Key_Enter, 0, QString(), QString());
    EXPECT_FALSE(kb->isVisible());
    EXPECT_EQ(w.m_edMac->text(), QStringLiteral("00:1c:a0:12:34:56"));
    EXPECT_EQ(w.m_mac, QStringLiteral("00:1c:a0:12:34:56"));
    EXPECT_EQ(dalsim::lastCmdText(), "00:1c:a0:12:34:56");

    // Cancel leaves it, by the device's keys as by the keyboard's answer
    w.sl_edclicked(0);
    ASSERT_TRUE(kb->isVisible());
    // Column 1 of the same row is Cancel.
    kb->m_focusCol = 1;
    kb->m_edit->setText(QStringLiteral("00:00:00:00:00:00"));
    w.sl_fromDvr(SIG_KEY_RMC, 1, Qt::Key_Enter, 0, QString(), QString());
    EXPECT_FALSE(kb->isVisible());
    // An answer of 1 means Cancel, so the text that comes with it must be ignored and no new
    // command sent to the board.
    w.sl_reply(1, QStringLiteral("00:00:00:00:00:00"));
    EXPECT_EQ(w.m_mac, QStringLiteral("00:1c:a0:12:34:56"));
    EXPECT_EQ(dalsim::lastCmdText(), "00:1c:a0:12:34:56");
}

TEST_F(TestWndTest, ChannelCountPicksTheLayoutOfTheTest)
{
    TTestWnd& w = start();
    // The first argument names the combo box, 0 for the camera count and 1 for the video standard;
    // the second is the chosen entry. Entry 1 gives 12 cameras in layout 4, entry 2 gives 6 in
    // layout 2.
    w.sl_changeIndex(0, 1);
    EXPECT_EQ(w.m_vin, 12);
    EXPECT_EQ(dalsim::output(0).layout, 4);
    w.sl_changeIndex(0, 2);
    EXPECT_EQ(w.m_vin, 6);
    EXPECT_EQ(dalsim::output(0).layout, 2);
    w.sl_changeIndex(1, 1);
    EXPECT_EQ(w.m_ntsc, 0);
}

TEST_F(TestWndTest, EncoderStoppedBeforeTheDecoderStartLeavesTheDecoderOff)
{
    TTestWnd& w = start();
    w.sl_btnclicked(TTestWnd::Row_EncDec, 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_EncDec), QStringLiteral("Encoding start"));
    EXPECT_TRUE(dalsim::recording());
    w.sl_btnclicked(TTestWnd::Row_EncDec, 0);
    QTRY_COMPARE(w.rowText(TTestWnd::Row_EncDec), QStringLiteral("Decoding Stop"));
    EXPECT_FALSE(dalsim::recording());
    // the decoder start that was due after five seconds
    w.sl_timeoutDec();
    EXPECT_EQ(w.rowText(TTestWnd::Row_EncDec), QStringLiteral("Decoding Stop"));
    EXPECT_FALSE(dalsim::decPlaying());
}

TEST_F(TestWndTest, WatchdogRowWritesTheMarkerAndRemovesItWhenTheBoardLivesOn)
{
    TTestWnd& w = start();
    w.sl_btnclicked(TTestWnd::Row_Watchdog, 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_Watchdog), QStringLiteral("Enabled"));
    // The length is given because the marker ends in a zero byte, which a plain string conversion
    // would drop.
    EXPECT_EQ(readFile("/dvr/board_ok.txt"), QByteArray("ok\0", 3));
    EXPECT_TRUE(dalsim::watchdog().on);
    // Reaching this timeout means that the watchdog did not restart the board, so the row reports
    // failure and the marker must go.
    w.sl_timeoutWdt();
    EXPECT_EQ(w.rowText(TTestWnd::Row_Watchdog), QStringLiteral("Failed"));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/board_ok.txt")));
}

TEST_F(TestWndTest, WatchdogRowFailsWhenTheMarkerCannotBeWritten)
{
    TTestWnd& w = start();
    // A directory of the marker's name makes opening it for writing fail whatever rights the user
    // running the test has.
    QDir().mkpath(rootPath("/dvr/board_ok.txt"));
    w.sl_btnclicked(TTestWnd::Row_Watchdog, 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_Watchdog), QStringLiteral("Failed"));
}

TEST_F(TestWndTest, FormatRowFollowsTheStatusAndTheDevicesTexts)
{
    TTestWnd& w = start();
    BridgeSpy n(&g_api);
    w.sl_btnclicked(TTestWnd::Row_EncDec, 0);
    w.sl_btnclicked(TTestWnd::Row_Format, 0);
    // Formatting first ends the encoding started by the press before, so nothing is recording on
    // the disk being formatted.
    EXPECT_FALSE(dalsim::recording());
    EXPECT_EQ(w.m_encdecRunning, 0);
    // the status window's title of the format, then the device's progress texts
    QCoreApplication::processEvents();
    EXPECT_NE(w.rowText(TTestWnd::Row_Format), QStringLiteral("Please wait"));
    dalsim::waitDiskJobs();
    ASSERT_TRUE(waitFor(n, SIG_SD_INFO));
    EXPECT_TRUE(w.rowText(TTestWnd::Row_Format).startsWith(QStringLiteral("Format"))) << qPrintable(w.rowText(17));
    // Hiding the status window is the signal that the format is over, and it turns the progress
    // text into the final result.
    w.sl_ctrlStatus(SIG_STATUS_HIDE, QString(), QString());
    EXPECT_EQ(w.rowText(TTestWnd::Row_Format), QStringLiteral("OK"));
}

TEST_F(TestWndTest, InitializeRemovesTheConfigurationAndTheLog)
{
    TTestWnd& w = start();
    writeFile("/dvr/SYSTEM.log", "x");
    g_obj.config->save(-1);
    // Makes sure that there is a file to remove; otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(QFile::exists(rootPath("/dvr/t.conf")));
    w.sl_btnclicked(TTestWnd::Row_Initialize, 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_Initialize), QStringLiteral("OK"));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/t.conf")));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/SYSTEM.log")));
}

TEST_F(TestWndTest, DeviceKeysReachTheDialogAndNameTheKeyRow)
{
    TTestWnd& w = start();
    w.show();
    w.sl_fromDvr(SIG_KEY, 1, Qt::Key_Up, 0, QString(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.rowText(TTestWnd::Row_Key), TDVRAPI::keyName(Qt::Key_Up));
    // The comparison above would also hold for two empty texts, so the row is checked for content
    // as well.
    EXPECT_FALSE(w.rowText(TTestWnd::Row_Key).isEmpty());
}

TEST_F(TestWndTest, AddressChangeOfTheLayerReachesTheNetworkRows)
{
    TTestWnd& w = start();
    // Starts from the layer's current address, so everything but the two fields copied below stays
    // unchanged.
    NetAddr a = dalsim::address();
    const uint8_t ip[4] = {10, 1, 2, 3}, gw[4] = {10, 1, 2, 254};
    std::memcpy(a.ip, ip, 4);
    std::memcpy(a.gateway, gw, 4);
    BridgeSpy n(&g_api);
    ASSERT_TRUE(dalsim::changeAddress(a));
    ASSERT_TRUE(waitFor(n, SIG_NET_ADDR));
    EXPECT_EQ(w.rowText(TTestWnd::Row_Ip), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(w.rowText(TTestWnd::Row_Gateway), QStringLiteral("10.1.2.254"));
}

} // namespace

namespace
{

TEST_F(TestWndTest, FirstSecondShowsTheBoardsMacAndTheMacFollowsTheBoardOnTheTick)
{
    TTestWnd& w = start();
    // Runs the dialog's first one-second timeout at once, without waiting for it.
    w.sl_timeout();
    EXPECT_EQ(w.m_edMac->text(), QStringLiteral("00:1c:a0:51:00:01"));
    // 16 inputs is none of the three counts: the first entry, the count left as it was
    EXPECT_EQ(w.m_cbVin->currentIndex(), 0);
    EXPECT_EQ(w.m_vin, 20);
    EXPECT_FALSE(w.m_cbVin->isEnabled());
    EXPECT_FALSE(w.m_cbNtsc->isEnabled());
    EXPECT_EQ(w.m_cbNtsc->currentIndex(), 0);
    EXPECT_EQ(w.rowText(TTestWnd::Row_SensorIn), QStringLiteral("0000000000000000"));

    // Sets directly what the first disk notice would set, so that the tick does its full work.
    w.m_testsRunning = 1;
    w.m_rtcSeconds = [] { return 0; };
    char mac[128] = "00:1c:a0:00:00:07";
    // The address is changed in the layer behind the dialog's back, so the tick has to read it
    // from the board to bring field and m_mac up to date.
    DalCmd("set-ethaddr", mac, sizeof mac);
    tick();
    EXPECT_EQ(w.m_edMac->text(), QStringLiteral("00:1c:a0:00:00:07"));
    EXPECT_EQ(w.m_mac, QStringLiteral("00:1c:a0:00:00:07"));
}

} // namespace
