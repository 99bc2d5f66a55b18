// The backup window on the real main window: device scan, presets, masks, ends, keys while running.
#include "mainfixture.h"
#include "dvrpeer.h"

#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tstring.h"
#include "search/tbackupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/ttime.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// One recorded request. The pointer arguments are kept as integers because some requests carry
// plain numbers in them, such as the camera mask and the audio flag of the filter.
struct Sent {
    int type;
    intptr_t p1, p2;
};

// A quarter of the capacity counts as used, so an 8000000000-byte stick has 2000000000 bytes used
// and its device line reads "2000/8000 MB".
BackupDevInfo dev(int type, int64_t capacity, int mounted = 1)
{
    BackupDevInfo d{};
    d.type = type;
    d.mounted = mounted;
    d.capacity = capacity;
    d.used = capacity / 4;
    return d;
}

// Slot 0 is the disc, which is not mounted yet, and slot 1 the USB stick. A device that is absent
// leaves its slot zeroed.
BackupDevReport report(bool usb, bool disc, int64_t discSize = 4700000000LL)
{
    BackupDevReport r{};
    if (disc) r.dev[0] = dev(1, discSize, 0);
    if (usb) r.dev[1] = dev(2, 8000000000LL);
    return r;
}

// The last field is the id a preset is matched by. Ids start at 100, so id 101 is list entry 1 and
// lies on December 11.
QVector<BackupDate> dates(int n)
{
    QVector<BackupDate> v;
    for (int k = 0; k < n; ++k) v.push_back(BackupDate{2026, 12, 10 + k, 0, 100 + k});
    return v;
}

class BackupWndTest : public MainFixture
{
protected:
    TBackupWnd* b() const { return m_main->wnd<TBackupWnd>(Wnd_Backup); }

    // The window's requests are recorded instead of reaching the main window; with m_mainMask set the main window
    // still answers the hidden-camera mask (36) as it does for the logged-in user.
    void open()
    {
        // Both the main window and any earlier recorder are cut off first. open() can run several
        // times in one test, and a recorder left connected would store each request twice.
        QObject::disconnect(b(), &TBackupWnd::sg_request, m_main.get(), nullptr);
        QObject::disconnect(m_recording);
        m_recording = QObject::connect(b(), &TBackupWnd::sg_request, [this](int type, void* p1, void* p2) {
            m_sent.push_back({type, reinterpret_cast<intptr_t>(p1), reinterpret_cast<intptr_t>(p2)});
            // The range is copied while the signal runs, so the tests can read it later without
            // relying on the sender's pointer staying valid.
            if (type == TBackupWnd::Act_Estimate || type == TBackupWnd::Act_Start)
                std::memcpy(&m_range, p1, sizeof m_range);
            if (type == TBackupWnd::Act_CamMask && m_mainMask) m_main->sl_fromBackup(type, p1, p2);
        });
        m_main->show();
        // Showing the window already sends requests, so the recorder has to be connected before
        // this.
        b()->show();
    }
    // Shown with a USB stick ready and n dates.
    void ready(int n = 3)
    {
        open();
        BackupDevReport r = report(true, false);
        // The steps follow the window's own order: scan answer, mount answer, then the list of
        // dates, against which a preset is matched.
        b()->detectExtSd(&r);
        b()->mountExtSd(&r);
        const QVector<BackupDate> d = dates(n);
        b()->infoBackupDb(&d);
        // The requests of these steps are dropped, so a test sees only what it causes itself.
        m_sent.clear();
    }
    // The request types in the order they were sent, so a comparison checks order and number as
    // well as content.
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const Sent& s : m_sent) out.push_back(s.type);
        return out;
    }
    // Returns the first request of the type, or null if none was sent. The pointer goes into
    // m_sent, so it must not be used after another request is recorded or the list is cleared.
    const Sent* find(int type) const
    {
        for (const Sent& s : m_sent)
            if (s.type == type) return &s;
        return nullptr;
    }
    // Calls the slot directly, past the button itself. A disabled button is thus not filtered out
    // by the toolkit, and a box is not toggled; tests that need the toggle call click() on the
    // button.
    void click(int id) { b()->sl_btnclicked(id, 0); }
    // The range the device layer returns with an estimate's end.
    void returnRange(int fromIdx, double from, int toIdx, double to, uint64_t size)
    {
        // This is the state behind the device interface, so it has to be filled before
        // estiBackupEnd() is called.
        BackupRange& r = bridgeState(g_api).backup().range;
        r = BackupRange{};
        r.from_idx = fromIdx;
        r.from_time = from;
        r.to_idx = toIdx;
        r.to_time = to;
        r.size = size;
    }

    std::vector<Sent> m_sent;
    // The range of the latest estimate or start; the next one overwrites it, so a test comparing
    // two must keep a copy.
    BackupRange m_range{};
    bool m_mainMask = false;
    // Kept so that open() can remove the previous recorder.
    QMetaObject::Connection m_recording;
};

// Opening sends the scan first and the mask question second, and leaves all camera boxes and the
// audio box checked.
TEST_F(BackupWndTest, ShowScansAndAsksForTheHiddenCameras)
{
    open();
    EXPECT_EQ(codes(), (std::vector<int>{TBackupWnd::Act_DetectExtSd, TBackupWnd::Act_CamMask}));
    for (int i = 0; i <= TBackupWnd::Btn_Audio; ++i) EXPECT_TRUE(b()->m_btn[i]->isChecked()) << i;
}

// One scan answer and what the window must make of it.
struct ScanCase {
    const char* name;
    bool usb, disc;
    int64_t discSize;
    int device;                // m_device after the scan
    bool deviceListOn;         // the Device list can be changed
    // Compared as a whole, so an empty list means that the scan must send nothing.
    std::vector<int> requests; // sent by the scan
    // Both arguments of the mount request; empty when no mount is expected.
    std::vector<intptr_t> mountArgs;
};

class BackupScan : public BackupWndTest, public testing::WithParamInterface<ScanCase>
{
};

TEST_P(BackupScan, PicksTheDevice)
{
    const ScanCase& c = GetParam();
    open();
    // Drops the requests sent by the show, leaving only those the scan answer causes.
    m_sent.clear();
    BackupDevReport r = report(c.usb, c.disc, c.discSize);
    b()->detectExtSd(&r);
    EXPECT_EQ(b()->m_device, c.device);
    EXPECT_EQ(b()->m_combo[TBackupWnd::Cb_Device]->isEnabled(), c.deviceListOn);
    EXPECT_EQ(codes(), c.requests);
    if (!c.mountArgs.empty()) {
        const Sent* m = find(TBackupWnd::Act_MountExtSd);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->p1, c.mountArgs[0]);
        EXPECT_EQ(m->p2, c.mountArgs[1]);
    }
    // Without a device, the line shows a text instead of sizes and the range cannot be edited.
    if (c.device == TBackupWnd::Dev_None) {
        EXPECT_EQ(b()->m_devLine->text(), TString::uiText(43));
        EXPECT_FALSE(b()->m_combo[TBackupWnd::Cb_From]->isEnabled());
    }
}

// The stick wins when both devices are present, and only then is there a choice in the Device
// list. A disc of size 0 is still mounted, but the second request that a disc with a size causes
// is left out.
INSTANTIATE_TEST_SUITE_P(Devices, BackupScan,
                         testing::Values(ScanCase{"UsbAndDisc", true, true, 4700000000LL, 0, true, {28}, {1, 1}},
                                         ScanCase{"UsbAlone", true, false, 0, 0, false, {28}, {1, 1}},
                                         ScanCase{"DiscAlone", false, true, 4700000000LL, 1, false, {28, 30}, {0, 0}},
                                         ScanCase{"EmptyDisc", false, true, 0, 1, false, {28}, {0, 0}},
                                         ScanCase{"Nothing", false, false, 0, 2, false, {}, {}}),
                         [](const testing::TestParamInfo<ScanCase>& i) { return std::string(i.param.name); });

// With both devices present a scan picks the stick, as the UsbAndDisc case shows. Once the user
// has chosen the disc, the scan after a hide and show must keep that choice.
TEST_F(BackupWndTest, ChosenDiscIsKeptAtTheNextShow)
{
    open();
    BackupDevReport r = report(true, true);
    b()->detectExtSd(&r);
    b()->sl_changeIndex(TBackupWnd::Cb_Device, 1);
    EXPECT_EQ(b()->m_device, int(TBackupWnd::Dev_Disc));
    const Sent* sel = find(TBackupWnd::Act_SelectExtSd);
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->p2, 0);
    b()->hide();
    b()->show();
    m_sent.clear();
    b()->detectExtSd(&r);
    EXPECT_EQ(b()->m_device, int(TBackupWnd::Dev_Disc));
    EXPECT_EQ(b()->m_combo[TBackupWnd::Cb_Device]->currentIndex(), 1);
}

// The stick is found by the scan but comes back from the mount as not mounted. The window must
// drop it and ask for nothing further.
TEST_F(BackupWndTest, FailedMountLeavesNoDevice)
{
    open();
    BackupDevReport r = report(true, false);
    b()->detectExtSd(&r);
    r.dev[1].mounted = 0;
    m_sent.clear();
    b()->mountExtSd(&r);
    EXPECT_EQ(b()->m_device, int(TBackupWnd::Dev_None));
    EXPECT_TRUE(codes().empty());
}

// A preset range as a date id, a start time and a length in seconds, with the list entry and the
// time texts expected from it.
struct PresetCase {
    const char* name;
    int dateId, h, m, s, length;
    int timeFormat;
    int day;
    QString from, to;
};

class BackupPreset : public BackupWndTest, public testing::WithParamInterface<PresetCase>
{
};

TEST_P(BackupPreset, SetsTheRangeControls)
{
    const PresetCase& c = GetParam();
    prop<DtformProp>(IDX_PROP_DTFORM, 0).time = c.timeFormat;
    // The preset is given before the window is shown and before its dates are known. It must be
    // kept until infoBackupDb() brings the list in which its id can be looked up.
    b()->setRange(c.dateId, c.h, c.m, c.s, c.length);
    ready(3);
    EXPECT_EQ(b()->m_combo[TBackupWnd::Cb_From]->currentIndex(), c.day);
    EXPECT_EQ(b()->m_combo[TBackupWnd::Cb_To]->currentIndex(), c.day);
    EXPECT_EQ(b()->m_fromTime->text(), c.from);
    EXPECT_EQ(b()->m_toTime->text(), c.to);
}

// The list holds ids 100 to 102, so 101 is entry 1 and the unknown 7 falls to the last, entry 2.
// From 23:55:00, 600 seconds would pass midnight, so the end stops at 23:59:59 of the same day. In
// the twelve-hour format 13:05 plus 600 seconds reads PM 01:15:00.
INSTANTIATE_TEST_SUITE_P(
    Presets, BackupPreset,
    testing::Values(PresetCase{"KnownDate", 101, 10, 0, 0, 600, 0, 1, "10:00:00", "10:10:00"},
                    PresetCase{"UnknownDateTakesTheLast", 7, 10, 0, 0, 600, 0, 2, "10:00:00", "10:10:00"},
                    PresetCase{"EndOfDay", 100, 23, 55, 0, 600, 0, 0, "23:55:00", "23:59:59"},
                    PresetCase{"TwelveHours", 100, 13, 5, 0, 600, 1, 0, "PM 01:05:00", "PM 01:15:00"}),
    [](const testing::TestParamInfo<PresetCase>& i) { return std::string(i.param.name); });

// Follows one estimate from the boxes to the running state. A set bit in the filter means a camera
// left out, so cameras 3 and 6 give 4 + 32 = 36. Times are seconds of the day: 10:00:00 is 36000,
// and 600 seconds later is 36600.
TEST_F(BackupWndTest, EstimateSendsTheMaskAndTheRange)
{
    b()->setRange(101, 10, 0, 0, 600);
    b()->setCamOff(1u << 2); // camera 3 hidden from the user
    ready(3);
    EXPECT_FALSE(b()->m_btn[2]->isEnabled());
    // All On must not bring the hidden camera back: bit 2 is still expected in the filter below.
    click(TBackupWnd::Btn_AllOn);
    b()->m_btn[5]->setChecked(false); // camera 6 left out
    b()->m_btn[TBackupWnd::Btn_Audio]->setChecked(false);
    click(TBackupWnd::Btn_Estimate);
    // The filter has to go out before the estimate it applies to.
    EXPECT_EQ(codes(), (std::vector<int>{TBackupWnd::Act_Filter, TBackupWnd::Act_Estimate}));
    const Sent* f = find(TBackupWnd::Act_Filter);
    EXPECT_EQ(f->p1, intptr_t((1u << 2) | (1u << 5)));
    EXPECT_EQ(f->p2, 1);
    EXPECT_EQ(m_range.from_idx, 1);
    EXPECT_EQ(m_range.from_time, 36000.0);
    EXPECT_EQ(m_range.to_idx, 1);
    EXPECT_EQ(m_range.to_time, 36600.0);
    EXPECT_EQ(m_range.size, 0u);
    // running: only Stop; Escape and Exit do nothing
    EXPECT_EQ(b()->m_running, 1);
    EXPECT_TRUE(b()->m_btn[TBackupWnd::Btn_Stop]->isEnabled());
    EXPECT_FALSE(b()->m_btn[TBackupWnd::Btn_Exit]->isEnabled());
    b()->evtKeydown(Qt::Key_Escape);
    // The slot is called although the button is disabled, so this checks the window's own refusal.
    click(TBackupWnd::Btn_Exit);
    EXPECT_TRUE(b()->isVisible());
    EXPECT_EQ(find(TBackupWnd::Act_Exit), nullptr);
}

// What the boxes send with 31 before an estimate: (camera-off mask, audio off).
TEST_F(BackupWndTest, BoxesGiveTheFilter)
{
    struct Case {
        const char* name;
        std::vector<int> clicks; // buttons clicked after the show checked every box
        // The first value has one bit per camera left out: 0xFFFF is all sixteen, and clicking
        // camera 16 on again clears bit 15, leaving 0x7FFF.
        intptr_t mask, audioOff;
    } cases[] = {
        {"AudioBoxAlone", {TBackupWnd::Btn_Audio}, 0, 1},
        {"AllOff", {TBackupWnd::Btn_AllOff}, 0xFFFF, 1},
        {"AllOffThenAudioAndCamera16", {TBackupWnd::Btn_AllOff, TBackupWnd::Btn_Audio, 15}, 0x7FFF, 0},
        {"AllOffThenAllOn", {TBackupWnd::Btn_AllOff, TBackupWnd::Btn_AllOn}, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a new show, which checks every box again, and from an empty
        // request list.
        ready(3);
        for (int id : c.clicks) b()->m_btn[id]->click();
        click(TBackupWnd::Btn_Estimate);
        const Sent* f = find(TBackupWnd::Act_Filter);
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->p1, c.mask) << c.name;
        EXPECT_EQ(f->p2, c.audioOff) << c.name;
        BackupDevInfo d = dev(2, 8000000000LL);
        // The estimate is ended before the window is hidden, so the next case does not start in
        // the running state. The hide is needed because showing a visible window again would bring
        // no new show event.
        b()->runBackupEnd(QString(), &d);
        b()->hide();
    }
}

// A covert camera is kept from a user, as in playback, but not from "admin".
struct CovertCase {
    // The login name is what differs between the cases; the camera setup and the rights are the
    // same.
    const char* name;
    const char* user;
    bool masked;
};

class BackupCovert : public BackupWndTest, public testing::WithParamInterface<CovertCase>
{
};

TEST_P(BackupCovert, MasksTheCameraForAUserOnly)
{
    const CovertCase& c = GetParam();
    // Index 4 is camera 5, so its bit in the masks is 1 << 4, or 16.
    prop<CameraProp>(IDX_PROP_CAM, 1).cam[4].covertOn = 1;
    UserProp& users = prop<UserProp>(IDX_PROP_USER, 1);
    std::strcpy(users.users[0].name, "admin");
    std::strcpy(users.users[1].name, "bob");
    // Both users get the same camera rights, so a difference in the mask can come only from the
    // covert flag and the login.
    for (int u : {0, 1}) std::fill(std::begin(users.users[u].camlocal), std::end(users.users[u].camlocal), 1);
    g_api.setLoginUser(c.user);
    // Set before ready(), because the window asks for the mask while it is being shown.
    m_mainMask = true;
    ready(3);
    EXPECT_EQ(b()->m_camOff, c.masked ? 1u << 4 : 0u);
    EXPECT_EQ(b()->m_btn[4]->isEnabled(), !c.masked);
    EXPECT_TRUE(b()->m_btn[3]->isEnabled());
    // Switching all boxes off and on must neither enable the covert camera nor take its bit out of
    // the filter.
    click(TBackupWnd::Btn_AllOff);
    click(TBackupWnd::Btn_AllOn);
    EXPECT_EQ(b()->m_btn[4]->isEnabled(), !c.masked);
    click(TBackupWnd::Btn_Estimate);
    const Sent* f = find(TBackupWnd::Act_Filter);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->p1, c.masked ? intptr_t(1) << 4 : 0);
    EXPECT_EQ(f->p2, 0);
    // the box stays disabled through the running state and after its end
    BackupDevInfo d = dev(2, 8000000000LL);
    b()->runBackupEnd(QString(), &d);
    EXPECT_EQ(b()->m_btn[4]->isEnabled(), !c.masked);
}

INSTANTIATE_TEST_SUITE_P(Users, BackupCovert,
                         testing::Values(CovertCase{"User", "bob", true}, CovertCase{"Admin", "admin", false}),
                         [](const testing::TestParamInfo<CovertCase>& i) { return std::string(i.param.name); });

// Start with a range that is reversed or empty, or an estimate without a device, must send no
// request, stay idle and say why in the status.
TEST_F(BackupWndTest, NothingToCopySendsNothing)
{
    struct Case {
        const char* name;
        int from, to;
        QTime fromTime, toTime;
        // Number of the text that the status must show.
        int text;
    } cases[] = {
        {"ReversedDays", 2, 1, QTime(10, 0), QTime(11, 0), 236},
        {"SameDayReversedTimes", 1, 1, QTime(11, 0), QTime(10, 0), 236},
        {"EmptyRange", 1, 1, QTime(10, 0), QTime(10, 0), 236},
    };
    ready(3);
    for (const Case& c : cases) {
        m_sent.clear();
        // Each case sets all four range controls, so none depends on what the case before it left
        // behind.
        b()->m_combo[TBackupWnd::Cb_From]->setCurrentIndex(c.from);
        b()->m_combo[TBackupWnd::Cb_To]->setCurrentIndex(c.to);
        b()->m_fromTime->setTime(c.fromTime);
        b()->m_toTime->setTime(c.toTime);
        click(TBackupWnd::Btn_Start);
        EXPECT_TRUE(codes().empty()) << c.name;
        EXPECT_EQ(b()->m_status, TString::uiText(c.text)) << c.name;
        EXPECT_EQ(b()->m_running, 0) << c.name;
    }
    // no device: no space
    b()->hide();
    open();
    // Two zeroed slots: the scan found neither device.
    BackupDevReport none{};
    b()->detectExtSd(&none);
    m_sent.clear();
    click(TBackupWnd::Btn_Estimate);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(b()->m_status, TString::uiText(237));
}

// What the device layer answers to an estimate and what the window shows for it. An empty toText
// leaves the To time unchecked.
struct EndCase {
    const char* name;
    int fromIdx;
    double from;
    int toIdx;
    double to;
    uint64_t size;
    QString status;
    QString toText;
};

class BackupEstimateEnd : public BackupWndTest, public testing::WithParamInterface<EndCase>
{
};

TEST_P(BackupEstimateEnd, ShowsTheSizeAndTheRange)
{
    const EndCase& c = GetParam();
    // the range sent is 00:00:00 to 01:00:00
    b()->setRange(100, 0, 0, 0, 3600);
    ready(3);
    click(TBackupWnd::Btn_Estimate);
    // The answer is put in place first, then the end is signalled, as estiBackupEnd() is handed
    // only the dates and not the range.
    returnRange(c.fromIdx, c.from, c.toIdx, c.to, c.size);
    QVector<BackupDate> d = dates(3);
    b()->estiBackupEnd(&d);
    EXPECT_EQ(b()->m_running, 0);
    EXPECT_TRUE(b()->m_btn[TBackupWnd::Btn_Exit]->isEnabled());
    EXPECT_EQ(b()->m_status, c.status);
    if (!c.toText.isEmpty()) {
        EXPECT_EQ(b()->m_toTime->text(), c.toText);
    }
}

// Start after an estimate that moved nothing copies the range estimated: with the To time a second short, a range
// ending one second into a minute would lose that minute of every camera.
TEST_F(BackupWndTest, StartAfterAnUnchangedEstimateSendsTheSameRange)
{
    // The To time is 10:30:01, which is 36000 + 1800 + 1 = 37801 seconds.
    b()->setRange(100, 10, 20, 1, 600); // 10:20:01 to 10:30:01
    ready(3);
    click(TBackupWnd::Btn_Estimate);
    // A copy, since the start further down overwrites m_range.
    const BackupRange sent = m_range;
    // The layer answers with exactly the range it was sent, so nothing moved; 11000000 bytes show
    // as 11MB.
    returnRange(sent.from_idx, sent.from_time, sent.to_idx, sent.to_time, 11000000);
    QVector<BackupDate> d = dates(3);
    b()->estiBackupEnd(&d);
    EXPECT_EQ(b()->m_status, QStringLiteral("[0 MB/ 11MB]"));
    click(TBackupWnd::Btn_Start);
    EXPECT_EQ(m_range.from_time, sent.from_time);
    EXPECT_EQ(m_range.to_time, 37801.0);
}

// Sizes are shown in units of 1000000 bytes, so 1500000000 reads 1500MB. With From moved from 0 to
// 60 the status gets an extra text and To shows one second less, 3600 as 00:59:59; an unmoved
// range keeps 01:00:00. A size of zero or a negative time is reported as nothing to copy.
INSTANTIATE_TEST_SUITE_P(Ends, BackupEstimateEnd,
                         testing::Values(EndCase{"Unchanged", 0, 0, 0, 3600, 1500000000ull, "[0 MB/ 1500MB]",
                                                 "01:00:00"},
                                         EndCase{"Moved", 0, 60, 0, 3600, 1500000000ull,
                                                 "[0 MB/ 1500MB] " + TString::uiText(238), "00:59:59"},
                                         EndCase{"NoBytes", 0, 0, 0, 3600, 0, TString::uiText(236), ""},
                                         EndCase{"NegativeTime", 0, -1, 0, 3600, 100, TString::uiText(236), ""}),
                         [](const testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

// 140 percent is held at 100 and -3 at 0. The end of a copy leaves the percentage where it was,
// here 40, shows the text it was given and refreshes the device line.
TEST_F(BackupWndTest, ProgressIsClampedAndACopyEndKeepsItsText)
{
    ready(3);
    b()->setStatus(140, QStringLiteral("[10 MB/20 MB]"));
    EXPECT_EQ(b()->m_percent, 100);
    b()->setStatus(-3, QString());
    EXPECT_EQ(b()->m_percent, 0);
    click(TBackupWnd::Btn_Start);
    b()->setStatus(40, QStringLiteral("[8 MB/20 MB]"));
    BackupDevInfo d = dev(2, 8000000000LL);
    b()->runBackupEnd(TString::uiText(204), &d);
    EXPECT_EQ(b()->m_running, 0);
    EXPECT_EQ(b()->m_percent, 40);
    EXPECT_EQ(b()->m_status, TString::uiText(204));
    EXPECT_EQ(b()->m_devLine->text(), QStringLiteral("2000/8000 MB"));
}

// The first change starts a scan, and a second one before the answer adds no request.
TEST_F(BackupWndTest, DeviceChangesRescanOnlyWhenIdle)
{
    ready(3);
    b()->deviceChanged(1);
    EXPECT_EQ(codes(), std::vector<int>{TBackupWnd::Act_DetectExtSd});
    b()->deviceChanged(1); // a scan runs
    EXPECT_EQ(codes().size(), 1u);
    BackupDevReport r = report(true, false);
    // The answer ends the scan, so the next change is acted on again; the status text set in
    // between must then be cleared.
    b()->detectExtSd(&r);
    b()->setStatus(50, QStringLiteral("x"));
    b()->deviceChanged(0);
    EXPECT_TRUE(b()->m_status.isEmpty());
}

// The main window's side: a refused estimate ends the running state.
TEST_F(BackupWndTest, RefusedEstimateEndsTheRunningState)
{
    // open() is not used here: the requests must reach the main window, because its refusal is
    // what is tested.
    m_main->show();
    b()->show();
    // a stick and dates as the window knows them, while the layer has no backup database open: refused
    b()->m_device = TBackupWnd::Dev_Usb;
    b()->m_bd = dev(2, 8000000000LL);
    const QVector<BackupDate> d = dates(2);
    b()->infoBackupDb(&d);
    click(TBackupWnd::Btn_Estimate);
    // Checked right after the click with no event loop run, so the refusal has to arrive within
    // the call.
    EXPECT_EQ(b()->m_running, 0);
    EXPECT_TRUE(b()->m_btn[TBackupWnd::Btn_Exit]->isEnabled());
}

} // namespace
