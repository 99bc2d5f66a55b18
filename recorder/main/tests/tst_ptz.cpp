// The pan-tilt-zoom window, its set-up dialog and preset keypad, and the main window's PTZ requests, read back from
// the requests the window sends and the commands the simulated layer received.
#include "mainfixture.h"
#include "mainpeer.h"

#include "app/textconv.h"
#include "dvr/tptztourth.h"
#include "main/tptzpreset.h"
#include "main/tptzsetup.h"
#include "main/tptzwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Requests seen, as "type,val1,val2 " each.
class Requests
{
public:
    // The connection has no receiver object, so Qt keeps it until the window is destroyed. The
    // lambda holds this object's address, which means that the window must send nothing after the
    // collector is gone.
    explicit Requests(TPtzWnd* w)
    {
        QObject::connect(w, &TPtzWnd::sg_request, [this](int t, int a, int b) { add(t, a, b); });
    }
    explicit Requests(TPtzsetup* w)
    {
        QObject::connect(w, &TPtzsetup::sg_request, [this](int code) { add(code, 0, 0); });
    }
    // Here the first number is the keypad's operation (0 run, 1 set, 2 clear) and the second the
    // zero-based preset.
    explicit Requests(TPtzpreset* w)
    {
        QObject::connect(w, &TPtzpreset::sg_request, [this](int op, int n) { add(op, n, 0); });
    }
    // The trailing space belongs to the format, so expected strings end with one too.
    void add(int t, int a, int b)
    {
        m_seen += std::to_string(t) + "," + std::to_string(a) + "," + std::to_string(b) + " ";
    }
    // Empties the record as it returns it, so each check sees just the requests since the one
    // before.
    std::string take()
    {
        std::string s;
        s.swap(m_seen);
        return s;
    }

private:
    std::string m_seen;
};

// Writes the commands received as text such as "Cmd(7,2) " or "Preset(7,25,6) ": address, command
// and, when it is not negative, the argument. The first six characters of the function name are
// cut off, so a name must have at least that many. The list is left in place; a test that wants a
// fresh start calls clearPtzCommands.
std::string commands()
{
    std::string out;
    for (const dalsim::PtzCommand& c : dalsim::ptzCommands())
        out += c.fn.substr(6) + "(" + std::to_string(c.addr) + "," + std::to_string(c.cmd) +
               (c.arg >= 0 ? "," + std::to_string(c.arg) : "") + ") ";
    return out;
}

// Delivers the event straight to w and returns after it was handled, whatever child lies under the
// point. A move carries no button of its own, as in Qt; `held` is the state after the event, hence
// NoButton for a release.
void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Several passes, because handling one posted event may post the next, and a single pass need not
// reach that one.
void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Runs `act`, which shows w, and waits for w's visibility report (it follows the show by a timer).
template <typename F> void shownBy(TDefWnd* w, F act)
{
    // Set up before act runs, so a report that comes during act is counted too.
    QSignalSpy spy(w, &TDefWnd::sg_showed);
    act();
    // Waiting after the report has already come would wait for a second one and time out.
    if (spy.isEmpty()) {
        ASSERT_TRUE(spy.wait(5000));
    }
    settle();
}

class PtzTest : public MainFixture
{
protected:
    // Gives camera 0 a driver and an address in both copies of the sections, 0 being the one that
    // is edited and 1 the committed one, so that they differ only by what a test changes.
    void SetUp() override
    {
        MainFixture::SetUp();
        // camera 0 on a driver at address 7, pan speed index 2 (speed 3)
        for (int live : {0, 1}) {
            PtzCameraEntry& p = prop<PtzProp>(IDX_PROP_PTZ, live).cam[0];
            std::snprintf(p.driver, sizeof p.driver, "%s", "PELCO-D");
            p.addr = 7;
            p.baud = 2;
            prop<PresetProp>(IDX_PROP_PRESET, live).cam[0].speedpan = 2;
            prop<PresetProp>(IDX_PROP_PRESET, live).cam[0].speedtilt = 2;
        }
        // The window belongs to the main window; this is a borrowed pointer.
        ptz = m_main->wnd<TPtzWnd>(Wnd_Ptz);
    }
    // The tours run on a thread of the global bridge, so they are reset before the fixture is
    // taken down and cannot send commands into the next test.
    void TearDown() override
    {
        g_api.resetPtzTour(-1);
        MainFixture::TearDown();
    }
    // A reference into the section itself: writing through it changes what the windows read.
    PresetCameraEntry& preset(int live, int cam = 0) { return prop<PresetProp>(IDX_PROP_PRESET, live).cam[cam]; }
    // The camera is set before the window is shown, because showing it puts that camera on the
    // screen. The commands are emptied last, so a test counts from its own first action.
    void openPtz(int cam = 0)
    {
        m_main->show();
        ptz->setCamera(cam);
        ptz->show();
        settle();
        dalsim::clearPtzCommands();
    }

    TPtzWnd* ptz = nullptr;
};

// ---- Drag: direction, speed, stops ----

struct DragCase {
    const char* name;
    QPoint press;
    std::vector<QPoint> moves;
    // Codes 17, 19, 21 and 23 start up, down, left and right, and the next higher code stops that
    // direction. The last number is the speed, taken from the length of the drag against the room
    // between the press and the edge: 100 pixels up give speed 3 from y = 200 but 2 from y = 300.
    const char* expected; // requests of the moves and the release
};

// A 1280 x 720 window; the drag point is the press position.
const DragCase kDrags[] = {
    {"UpFrom200To100Speed3", {600, 200}, {{600, 100}}, "17,0,3 18,0,0 "},
    {"DownFrom200To300Speed1", {600, 200}, {{600, 300}}, "19,0,1 20,0,0 "},
    {"LeftSpeedByRoomToTheLeftEdge", {600, 300}, {{300, 300}}, "21,0,3 22,0,0 "},
    {"RightSpeedByRoomToTheRightEdge", {600, 300}, {{1000, 300}}, "23,0,4 24,0,0 "},
    {"EqualUpRightIsUp", {600, 300}, {{650, 250}}, "17,0,1 18,0,0 "},
    {"EqualDownLeftIsDown", {600, 300}, {{550, 350}}, "19,0,1 20,0,0 "},
    {"DeadZoneSendsNothing", {600, 300}, {{605, 295}}, ""},
    {"EveryMoveRestarts", {600, 300}, {{600, 200}, {600, 100}}, "17,0,2 17,0,4 18,0,0 "},
    {"TurnStopsTheOldDirectionFirst", {600, 300}, {{700, 300}, {600, 200}}, "23,0,1 24,0,0 17,0,2 18,0,0 "},
    {"BackIntoTheDeadZoneStops", {600, 300}, {{700, 300}, {602, 301}}, "23,0,1 24,0,0 "},
    {"OutsideTheRegionStillMeasuresFromThePress", {20, 20}, {{20, 400}}, "19,0,3 20,0,0 "},
    // pressed on the top row and dragged beyond it: no room upward, the lowest speed
    {"NoRoomGivesTheLowestSpeed", {600, 0}, {{600, -40}}, "17,0,1 18,0,0 "},
};

class DragTest : public PtzTest, public testing::WithParamInterface<DragCase>
{
};

TEST_P(DragTest, DirectionSpeedAndStops)
{
    const DragCase& c = GetParam();
    // A window of its own rather than the main window's: the size fixes the room to each edge, on
    // which the expected speeds rest, and no main window turns the requests into commands.
    TPtzWnd w(nullptr, Wnd_Ptz, QSize(1280, 720));
    w.init(nullptr);
    Requests seen(&w);
    mouse(&w, QEvent::MouseButtonPress, c.press, Qt::LeftButton);
    for (const QPoint& p : c.moves) mouse(&w, QEvent::MouseMove, p, Qt::LeftButton);
    mouse(&w, QEvent::MouseButtonRelease, c.moves.back(), Qt::NoButton);
    EXPECT_EQ(seen.take(), c.expected);
    // After the release neither a drag direction nor a started movement may be left, including the
    // rows that never left the dead zone.
    EXPECT_EQ(w.m_dragDir, -1);
    EXPECT_EQ(w.m_held, 0u);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DragTest, testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PtzTest, MovesWithAnotherButtonHeldAreNotADrag)
{
    TPtzWnd w(nullptr, Wnd_Ptz, QSize(1280, 720));
    w.init(nullptr);
    Requests seen(&w);
    mouse(&w, QEvent::MouseButtonPress, {600, 300}, Qt::LeftButton);
    // The left button is still down here, yet the second one is enough to keep the move from
    // counting as a drag.
    mouse(&w, QEvent::MouseMove, {600, 100}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(seen.take(), "");
    // the arrows stand around the press point
    EXPECT_EQ(w.m_btn[TPtzWnd::Btn_Up]->pos(), QPoint(600 - 12, 300 - 48));
    EXPECT_EQ(w.m_btn[TPtzWnd::Btn_Right]->pos(), QPoint(600 + 24, 300 - 12));
}

TEST_F(PtzTest, PressNearTheOpenKeypadStartsNoDrag)
{
    openPtz();
    shownBy(ptz->m_preset, [&] { ptz->sl_btnclicked(TPtzWnd::Btn_Preset, 0); });
    Requests seen(ptz);
    // The keypad keeps a margin of 60 pixels on its left. A press exactly on that border starts
    // nothing, one pixel further out a drag begins.
    const int left = ptz->m_preset->x() - 60;
    mouse(ptz, QEvent::MouseButtonPress, {left, 300}, Qt::LeftButton);
    mouse(ptz, QEvent::MouseMove, {left, 100}, Qt::LeftButton);
    EXPECT_EQ(seen.take(), "");
    mouse(ptz, QEvent::MouseButtonPress, {left - 1, 300}, Qt::LeftButton);
    mouse(ptz, QEvent::MouseMove, {left - 1, 100}, Qt::LeftButton);
    // Compares just the start of an upward move; its speed is the subject of the drag table.
    EXPECT_EQ(seen.take().substr(0, 3), "17,");
}

// ---- Keys ----

struct KeyRow {
    int key;
    const char* remote; // requests of press and release in remote mode
    const char* front;  // and in front-panel mode
};

// The arrows act alike in both modes, with the speed 3 that belongs to index 2. In remote mode a
// lens key gives a start code on the press and the following stop code on the release. In
// front-panel mode other keys take over, and a press and release together give just the one odd
// code.
const KeyRow kKeys[] = {
    {Qt::Key_Up, "17,0,3 18,0,0 ", "17,0,3 18,0,0 "},
    {Qt::Key_Down, "19,0,3 20,0,0 ", "19,0,3 20,0,0 "},
    {Qt::Key_Left, "21,0,3 22,0,0 ", "21,0,3 22,0,0 "},
    {Qt::Key_Right, "23,0,3 24,0,0 ", "23,0,3 24,0,0 "},
    {Qt::Key_F25, "30,0,0 31,0,0 ", ""},
    {Qt::Key_Play, "28,0,0 29,0,0 ", "29,0,0 "},
    {Qt::Key_F27, "32,0,0 33,0,0 ", ""},
    {Qt::Key_F28, "34,0,0 35,0,0 ", ""},
    {Qt::Key_F24, "36,0,0 37,0,0 ", ""},
    {Qt::Key_F26, "38,0,0 39,0,0 ", "33,0,0 "},
    {Qt::Key_F17, "", "31,0,0 "},
    {Qt::Key_F31, "", "35,0,0 "},
    {Qt::Key_Pause, "", "37,0,0 "},
    {Qt::Key_Stop, "", "39,0,0 "},
    {Qt::Key_A, "", ""},
};

TEST_F(PtzTest, CameraKeysByRemoteMode)
{
    openPtz();
    Requests seen(ptz);
    // One window serves both modes; take() empties the record after each key, so a leftover
    // request shows up in the row that caused it.
    for (int remote : {1, 0}) {
        ptz->setRemote(remote);
        for (const KeyRow& k : kKeys) {
            SCOPED_TRACE(testing::Message() << "key " << k.key << " remote " << remote);
            ptz->evtKeydown(k.key);
            ptz->evtKeyup(k.key);
            EXPECT_EQ(seen.take(), remote ? k.remote : k.front);
        }
    }
    // the lens buttons carry the icons of the mode
    ptz->setRemote(1);
    // Compares addresses: the button points into the window's own icon arrays, so these must live
    // as long as the button does.
    EXPECT_EQ(ptz->m_btn[TPtzWnd::Btn_ZoomL]->m_icon, &ptz->m_remoteIcons[0]);
    ptz->setRemote(0);
    EXPECT_EQ(ptz->m_btn[TPtzWnd::Btn_ZoomL]->m_icon, &ptz->m_frontIcons[0]);
}

TEST_F(PtzTest, KeypadOpenKeepsCameraKeysAndTakesTheOthers)
{
    openPtz();
    // The mode matters for the Stop key below, which gives a request in front-panel mode and none
    // in remote mode.
    ptz->setRemote(0);
    shownBy(ptz->m_preset, [&] { ptz->evtKeydown(Qt::Key_Enter); }); // opens the keypad
    ASSERT_TRUE(ptz->m_preset->isVisible());
    // the command buttons at the bottom left give way to it
    EXPECT_FALSE(ptz->m_btn[TPtzWnd::Btn_Camera]->isVisible());
    EXPECT_FALSE(ptz->m_btn[TPtzWnd::Btn_Exit]->isVisible());
    // Created after the keypad is open, so the request that reports the opening is not in the
    // record.
    Requests seen(ptz);
    ptz->evtKeydown(Qt::Key_5);
    ptz->evtKeyup(Qt::Key_5);
    // The digit reaches the keypad through the event queue, so it is not there until the events
    // have run.
    settle();
    EXPECT_EQ(ptz->m_preset->number(), "5");
    ptz->evtKeydown(Qt::Key_Up);
    ptz->evtKeyup(Qt::Key_Up);
    ptz->evtKeydown(Qt::Key_Stop); // never reaches the keypad's Clear
    ptz->evtKeyup(Qt::Key_Stop);
    settle();
    // The digit 5 left no request, while the arrow and Stop went to the camera and did not touch
    // the number.
    EXPECT_EQ(seen.take(), "17,0,3 18,0,0 39,0,0 ");
    EXPECT_EQ(ptz->m_preset->number(), "5");
    ptz->evtKeydown(Qt::Key_Enter); // Run on the keypad
    settle();
    // Enter opened the keypad before and now runs the number typed: preset 5 is sent as index 4.
    EXPECT_EQ(seen.take(), "25,0,4 ");
    ptz->evtKeydown(Qt::Key_Escape); // closes the keypad, not the window
    settle();
    EXPECT_FALSE(ptz->m_preset->isVisible());
    EXPECT_TRUE(ptz->isVisible());
    EXPECT_TRUE(ptz->m_btn[TPtzWnd::Btn_Camera]->isVisible());
    // 40 and 41 report a panel opening and closing; the second number is 1 for the set-up dialog
    // and 2 for the keypad.
    EXPECT_EQ(seen.take(), "41,2,0 ");
}

TEST_F(PtzTest, MenuKeyOpensTheSetupDialogAndEscapeLeaves)
{
    openPtz(3);
    Requests seen(ptz);
    shownBy(ptz->m_setup, [&] { ptz->evtKeydown(Qt::Key_Menu); });
    ASSERT_TRUE(ptz->m_setup->isVisible());
    // The dialog takes over the window's camera, so it edits the presets of the camera on the
    // screen.
    EXPECT_EQ(ptz->m_setup->m_camera, 3);
    EXPECT_EQ(seen.take(), "40,1,0 ");
    // keys go to the open dialog: Escape cancels it
    ptz->evtKeydown(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(ptz->m_setup->isVisible());
    EXPECT_TRUE(ptz->isVisible());
    EXPECT_EQ(seen.take(), "41,1,0 ");
    // With the dialog closed the same key now leaves the window, and the request names the camera
    // that was shown.
    ptz->evtKeydown(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(ptz->isVisible());
    EXPECT_EQ(seen.take(), "13,3,0 ");
}

// ---- Leaving with the camera moving ----

TEST_F(PtzTest, LeavingDuringADragOrAHeldKeyStopsTheCamera)
{
    openPtz();
    mouse(ptz, QEvent::MouseButtonPress, {500, 300}, Qt::LeftButton);
    mouse(ptz, QEvent::MouseMove, {700, 300}, Qt::LeftButton);
    ptz->evtKeydown(Qt::Key_Up);
    // Two movements run at once, right from the drag (command 1) and up from the key (command 2).
    // Leaving has to stop both, or the camera would go on moving with no window to stop it.
    ASSERT_EQ(commands(), "Cmd(7,1) Cmd(7,2) ");
    ptz->evtKeydown(Qt::Key_Escape);
    EXPECT_EQ(commands(), "Cmd(7,1) Cmd(7,2) Stop(7,2) Stop(7,1) ");
    EXPECT_FALSE(ptz->isVisible());
    // the release that comes later finds no drag
    dalsim::clearPtzCommands();
    // Leaving has already cleared the drag, so this late release must not send a second stop.
    mouse(ptz, QEvent::MouseButtonRelease, {700, 300}, Qt::NoButton);
    EXPECT_EQ(commands(), "");
}

// ---- Camera menu ----

TEST_F(PtzTest, CameraMenuOffersOnlyCamerasTheUserMaySee)
{
    hideCamera(3);
    ptz->fillCamMenu();
    std::vector<int> offered;
    // The action carries the zero-based camera in its data, while its text counts from 1.
    for (QAction* a : ptz->m_camMenu->actions()) offered.push_back(a->data().toInt());
    // Sixteen cameras less the hidden one.
    ASSERT_EQ(offered.size(), 15u);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 3), 0);
    EXPECT_EQ(ptz->m_camMenu->actions().front()->text(), "Camera1");
}

TEST_F(PtzTest, ChoosingACameraShowsItAndPausesItsTour)
{
    openPtz(2);
    Requests seen(ptz);
    ptz->chooseCamera(2); // the same camera again still asks
    ptz->chooseCamera(5);
    // The request names the new camera first and the one left behind second; choosing the same
    // camera gives 2 and 2.
    EXPECT_EQ(seen.take(), "11,2,2 11,5,2 ");
    EXPECT_EQ(shownLayout(), 1);
    EXPECT_EQ(firstCell(), 5);
}

// ---- The main window's requests ----

struct RequestCase {
    const char* name;
    int type, val2;
    const char* expected;
};

// The expected text starts with the driver address 7. Movements use command 0 for left, 1 right, 2
// up and 3 down, and the lens uses 4 to 9. Presets go out as 25 to go to, 23 to store and 24 to
// clear, with the zero-based number unchanged. The last three rows are codes that must send
// nothing to the camera.
const RequestCase kRequests[] = {
    {"UpStart", 17, 5, "Cmd(7,2) "},
    {"UpStop", 18, 0, "Stop(7,2) "},
    {"DownStart", 19, 5, "Cmd(7,3) "},
    {"DownStop", 20, 0, "Stop(7,3) "},
    {"LeftStart", 21, 5, "Cmd(7,0) "},
    {"LeftStop", 22, 0, "Stop(7,0) "},
    {"RightStart", 23, 5, "Cmd(7,1) "},
    {"RightStop", 24, 0, "Stop(7,1) "},
    {"GoToPreset", 25, 6, "Preset(7,25,6) "},
    {"StorePreset", 26, 6, "Preset(7,23,6) "},
    {"ClearPreset", 27, 6, "Preset(7,24,6) "},
    {"Lens4Start", 28, 0, "Cmd(7,4) "},
    {"Lens4Stop", 29, 0, "Stop(7,4) "},
    {"Lens5Start", 30, 0, "Cmd(7,5) "},
    {"Lens7Stop", 35, 0, "Stop(7,7) "},
    {"Lens9Start", 38, 0, "Cmd(7,9) "},
    {"Lens9Stop", 39, 0, "Stop(7,9) "},
    {"Twelve", 12, 0, ""},
    {"FortyThree", 43, 0, ""},
    {"Ten", 10, 0, ""},
};

class RequestTest : public PtzTest, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(RequestTest, DrivesTheCamera)
{
    const RequestCase& c = GetParam();
    dalsim::clearPtzCommands();
    m_main->sl_fromPtz(c.type, 0, c.val2);
    EXPECT_EQ(commands(), c.expected);
    // The odd codes from 17 to 23 are the four starts. The speed is set at the address for up and
    // down as well, not just for left and right.
    if (c.type >= 17 && c.type <= 23 && c.type % 2) {
        EXPECT_EQ(dalsim::ptzAddress(7).panSpeed, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RequestTest, testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PtzTest, StoreAndClearCommitThePresetSection)
{
    // Changes the edited copy alone; the request has to carry it over to the committed copy.
    preset(0).preset[4].on = 1;
    std::strcpy(preset(0).preset[4].name, "Gate");
    m_main->sl_fromPtz(Ptz_PresetSet, 0, 4);
    EXPECT_EQ(preset(1).preset[4].on, 1);
    EXPECT_STREQ(preset(1).preset[4].name, "Gate");
    EXPECT_TRUE(mainState(*m_main).wnd()[Wnd_Status]->isVisible());
}

TEST_F(PtzTest, SetupOkClearsOnTheDeviceThenCommitsThenPushesAndStartsTheTour)
{
    g_api.tourThread()->setPassInterval(5);
    PresetCameraEntry& live = preset(1);
    live.preset[2].on = 1; // set before the dialog ...
    live.preset[4].on = 1;
    PresetCameraEntry& edit = preset(0);
    // Both copies start equal, so the differences written below are the only ones that the OK can
    // find.
    edit = live;
    edit.preset[2].on = 0; // ... and cleared in it
    edit.speedpan = 5;
    edit.tourOn = 1;
    // Tour steps hold preset numbers from 1, with 0 for no step, so this 5 arrives at the camera
    // as argument 4.
    edit.seq[0] = 5;
    dalsim::clearPtzCommands();
    m_main->sl_fromPtz(Ptz_SetupOk, 0, 0);
    // cleared at the camera, which only a comparison before the commit can see
    ASSERT_GE(dalsim::ptzCommands().size(), 1u);
    // Looks at the first command only, 15 characters long, since the tour thread may already have
    // added more behind it.
    EXPECT_EQ(commands().substr(0, 15), "Preset(7,24,2) ");
    EXPECT_EQ(live.preset[2].on, 0);
    EXPECT_EQ(live.speedpan, 5);
    // pushed from the committed copy
    EXPECT_EQ(dalsim::ptzAddress(7).panSpeed, 6);
    EXPECT_EQ(dalsim::ptzLink(0), 7);
    // and the tour runs although the window stays open
    ASSERT_TRUE(dalsim::waitPtzCommands(2, 5000));
    EXPECT_EQ(dalsim::ptzCommands()[1].cmd, DAL_PTZ_PRESET_GOTO);
    EXPECT_EQ(dalsim::ptzCommands()[1].arg, 4);
}

TEST_F(PtzTest, SetupOkThroughTheWindowLeavesItAtTheCommittedSpeed)
{
    openPtz();
    shownBy(ptz->m_setup, [&] { ptz->sl_btnclicked(TPtzWnd::Btn_Setup, 0); });
    TPtzsetup* s = ptz->m_setup;
    s->m_combo[TPtzsetup::Cb_Pan]->setCurrentIndex(5);
    Requests seen(ptz);
    s->sl_btnclicked(TPtzsetup::Btn_Ok, 0);
    settle();
    // The dialog reports its closing before the OK is passed on. The commit runs within that
    // second request, so the checks below see the new values.
    EXPECT_EQ(seen.take(), "41,1,0 42,0,0 ");
    EXPECT_EQ(preset(1).speedpan, 5);
    // The window's own speed follows the commit as well; otherwise the next arrow key would still
    // move at the old one.
    EXPECT_EQ(ptz->m_speed, 6);
}

TEST_F(PtzTest, WithoutTheWindowOnlyLeavingIsHandled)
{
    QWidget* w = mainState(*m_main).wnd()[Wnd_Ptz];
    // Stands for a main window that has no PTZ window. The pointer is kept and put back at the
    // end, so that the fixture finds its window again.
    mainState(*m_main).wnd()[Wnd_Ptz] = nullptr;
    // A camera other than the one in the Show request, so that a request handled by mistake would
    // change the cell.
    g_api.zoomCell(4);
    m_main->sl_fromPtz(Ptz_UpStart, 0, 3);
    m_main->sl_fromPtz(Ptz_Show, 2, 0);
    EXPECT_EQ(commands(), "");
    EXPECT_EQ(firstCell(), 4);
    // Leaving must release this lock even without the window, or the lock would stay on.
    g_api.setOsdLock(1);
    m_main->sl_fromPtz(Ptz_Exit, 4, 0);
    EXPECT_EQ(bridgeState(g_api).live().osdLock, 0);
    mainState(*m_main).wnd()[Wnd_Ptz] = w;
}

TEST_F(PtzTest, ShowingTakesTheCameraAloneAndTheWholeScreen)
{
    openPtz(6);
    EXPECT_EQ(shownLayout(), 1);
    EXPECT_EQ(firstCell(), 6);
    // The picture covers the whole main window, and the region kept for this window is empty, so
    // nothing is cut out of the picture.
    EXPECT_EQ(mainState(*m_main).pipRect(), QRect(0, 0, m_main->width(), m_main->height()));
    EXPECT_TRUE(mainState(*m_main).rgn()[Wnd_Ptz].isEmpty());
    EXPECT_TRUE(ptz->m_btn[TPtzWnd::Btn_Preset]->isVisible());
    // The arrows appear around the point of a press, and there has been none yet.
    EXPECT_FALSE(ptz->m_btn[TPtzWnd::Btn_Up]->isVisible());
}

// ---- Set-up dialog ----

class PtzSetupTest : public PtzTest
{
protected:
    // The dialog has no parent and no main window behind it, so its codes are collected just as it
    // sends them and no commit follows. What changes is the edited copy.
    void SetUp() override
    {
        PtzTest::SetUp();
        dlg = std::make_unique<TPtzsetup>(nullptr, 1, QSize(620, 440));
        dlg->init(nullptr);
        seen = std::make_unique<Requests>(dlg.get());
    }
    void TearDown() override
    {
        seen.reset();
        dlg.reset();
        PtzTest::TearDown();
    }
    // The camera comes first, because the fields are filled from that camera's entry.
    void open(int cam)
    {
        dlg->setCamera(cam);
        dlg->show();
        settle();
    }
    // Every preset named and set in both copies.
    void nameAll(int cam)
    {
        for (int live : {0, 1})
            for (int k = 0; k < kPresets; ++k) {
                PresetEntry& p = preset(live, cam).preset[k];
                p.on = 1;
                // Names run from P1 for index 0, so the text in a field tells which preset it
                // shows.
                std::snprintf(p.name, sizeof p.name, "P%d", k + 1);
            }
    }

    std::unique_ptr<TPtzsetup> dlg;
    std::unique_ptr<Requests> seen;
};

// Requests of the dialog have one value; the helper shows them as "code,0,0".
TEST_F(PtzSetupTest, ClearOnPageTwoClearsThatPagesPreset)
{
    nameAll(2);
    open(2);
    dlg->sl_btnclicked(TPtzsetup::Btn_Page0 + 1, 0);
    // A page holds eight presets, so page two starts at index 8, named P9.
    EXPECT_EQ(dlg->m_edit[0]->text(), "P9");
    // The third row of page two is index 8 + 2 = 10, not index 2; the loop checks that its
    // neighbours are untouched.
    dlg->sl_btnclicked(TPtzsetup::Btn_Clear0 + 2, 0);
    for (int k = 0; k < kPresets; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(preset(0, 2).preset[k].on, k == 10 ? 0 : 1);
        EXPECT_EQ(preset(0, 2).preset[k].name[0] == 0, k == 10);
    }
    EXPECT_EQ(dlg->m_edit[2]->text(), "");
    EXPECT_FALSE(dlg->m_btn[TPtzsetup::Btn_Set0 + 2]->isChecked());
}

TEST_F(PtzSetupTest, ClearAllThenCancelRestoresTheSection)
{
    nameAll(1);
    // A copy of the whole section, so the byte comparison also catches a change to another camera.
    const PresetProp before = prop<PresetProp>(IDX_PROP_PRESET, 0);
    open(1);
    dlg->sl_btnclicked(TPtzsetup::Btn_ClearAll, 0);
    // Clearing acts on the edited copy at once, before OK or Cancel, which is why Cancel has
    // something to restore.
    for (const PresetEntry& p : preset(0, 1).preset) {
        EXPECT_EQ(p.on, 0);
        EXPECT_EQ(p.name[0], 0);
    }
    dlg->sl_btnclicked(TPtzsetup::Btn_Cancel, 0);
    EXPECT_EQ(std::memcmp(&before, &prop<PresetProp>(IDX_PROP_PRESET, 0), sizeof before), 0);
    EXPECT_FALSE(dlg->isVisible());
    // 23 is the dialog's code for Cancel, 22 the one for OK.
    EXPECT_EQ(seen->take(), "23,0,0 ");
}

TEST_F(PtzSetupTest, StepsOutsideTheListShowXAndOkStoresThem)
{
    PresetCameraEntry& e = preset(0, 0);
    // The list ends at 32: a step of 40 lies above it and -1 below, while 32 is the last valid
    // one.
    e.seq[0] = 40;
    e.seq[1] = 32;
    e.seq[2] = -1;
    e.speedpan = 4;
    e.dur = 3;
    e.tourOn = 0;
    open(0);
    EXPECT_EQ(dlg->m_combo[TPtzsetup::Cb_Step0]->currentText(), "x");
    EXPECT_EQ(dlg->m_combo[TPtzsetup::Cb_Step0 + 1]->currentText(), "32");
    EXPECT_EQ(dlg->m_combo[TPtzsetup::Cb_Step0 + 2]->currentText(), "x");
    EXPECT_EQ(dlg->m_combo[TPtzsetup::Cb_Pan]->currentText(), "5");
    EXPECT_EQ(dlg->m_combo[TPtzsetup::Cb_Dwell]->count(), 5);
    dlg->m_btn[TPtzsetup::Btn_Tour]->click();
    dlg->sl_btnclicked(TPtzsetup::Btn_Ok, 0);
    // A step shown as "x" is stored as 0, so opening and confirming the dialog turns values out of
    // range into "no step". The valid 32, the speed and the dwell index come back unchanged.
    EXPECT_EQ(e.seq[0], 0);
    EXPECT_EQ(e.seq[1], 32);
    EXPECT_EQ(e.seq[2], 0);
    EXPECT_EQ(e.speedpan, 4);
    EXPECT_EQ(e.dur, 3);
    EXPECT_EQ(e.tourOn, 1);
    EXPECT_EQ(seen->take(), "22,0,0 ");
}

TEST_F(PtzSetupTest, TourCheckWaitsForOk)
{
    open(0);
    dlg->m_btn[TPtzsetup::Btn_Tour]->click();
    // The check mark lives in the button alone until OK copies it, unlike the set flags below.
    EXPECT_EQ(preset(0).tourOn, 0);
    dlg->sl_btnclicked(TPtzsetup::Btn_Cancel, 0);
    EXPECT_EQ(preset(0).tourOn, 0);
    // the set flags take effect at once, and hiding goes back to page 1
    open(0);
    dlg->sl_btnclicked(TPtzsetup::Btn_Page0 + 3, 0);
    // The last row of page four: 3 * 8 + 7 = 31, the highest preset.
    dlg->m_btn[TPtzsetup::Btn_Set0 + 7]->click();
    EXPECT_EQ(preset(0).preset[31].on, 1);
    dlg->sl_btnclicked(TPtzsetup::Btn_Ok, 0);
    EXPECT_EQ(dlg->m_page, 0);
    // The page buttons follow the return to page one: state 1 marks the page shown, 2 the others.
    EXPECT_EQ(dlg->m_btn[TPtzsetup::Btn_Page0]->state(), 1);
    EXPECT_EQ(dlg->m_btn[TPtzsetup::Btn_Page0 + 3]->state(), 2);
}

TEST_F(PtzSetupTest, FirstArrowFocusesPanSpeedAndEnterToggles)
{
    open(0);
    // Without a focused field the first arrow has no place to move from and goes to the pan speed.
    dlg->m_focus = nullptr;
    // Qt gives keyboard focus to widgets of the active window, so the dialog is made active first.
    QApplication::setActiveWindow(dlg.get());
    dlg->evtKeydown(Qt::Key_Down);
    EXPECT_EQ(dlg->m_focus, dlg->m_combo[TPtzsetup::Cb_Pan]);
    dlg->evtKeydown(Qt::Key_Down);
    EXPECT_EQ(dlg->m_focus, dlg->m_combo[TPtzsetup::Cb_Dwell]);
    dlg->evtKeydown(Qt::Key_Right);
    // Enter works on the focused field, so the test stops here if the focus is elsewhere.
    ASSERT_EQ(dlg->m_focus, dlg->m_btn[TPtzsetup::Btn_Tour]);
    dlg->evtKeydown(Qt::Key_Enter);
    dlg->evtKeyup(Qt::Key_Enter);
    settle();
    EXPECT_TRUE(dlg->m_btn[TPtzsetup::Btn_Tour]->isChecked());
}

// ---- Names: cut on a character boundary ----

TEST_F(PtzSetupTest, LongKoreanNameIsCutOnACharacterBoundary)
{
    const QString name = QString::fromUtf8("가나다라마바사아자차카"); // 11 characters, 33 bytes
    // Each of these characters takes three bytes in UTF-8. Ten make 30 bytes, and the eleventh
    // would have to be split to fit, so it is dropped whole.
    const QString cut = name.left(10);
    // One keyboard object serves the dialog and the keypad; the cast gives null if another type is
    // installed there.
    auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    ASSERT_NE(kbd, nullptr);

    // in the set-up dialog
    open(0);
    dlg->sl_edclicked(1);
    ASSERT_TRUE(kbd->isVisible());
    kbd->setText(name);
    // Button 0 confirms the keyboard's text and button 1 cancels it.
    kbd->sl_btnclicked(0, 0);
    const PresetEntry& p2 = preset(0).preset[1];
    // Checks the byte length on its own: a cut inside a character would leave a different count
    // before the text is even decoded.
    EXPECT_EQ(qstrlen(p2.name), 30u);
    EXPECT_EQ(strFromUtf8(p2.name), cut);
    EXPECT_EQ(dlg->m_edit[1]->text(), cut);
    // Closes the dialog, so that the keypad below is the one that uses the shared keyboard.
    dlg->sl_btnclicked(TPtzsetup::Btn_Ok, 0);

    // and on the keypad
    TPtzpreset pad(nullptr, 2, QSize(144, 312));
    Requests padSeen(&pad);
    pad.show();
    settle();
    pad.evtKeydown(Qt::Key_7);
    pad.sl_btnclicked(TPtzpreset::Btn_Set, 0);
    ASSERT_TRUE(kbd->isVisible());
    kbd->setText(name);
    kbd->sl_btnclicked(0, 0);
    const PresetEntry& p7 = preset(0).preset[6];
    EXPECT_EQ(p7.on, 1);
    EXPECT_EQ(qstrlen(p7.name), 30u);
    EXPECT_EQ(strFromUtf8(p7.name), cut);
    // The number 7 is reported as index 6, with 1 for set.
    EXPECT_EQ(padSeen.take(), "1,6,0 ");
}

// ---- Preset keypad ----

class PresetPadTest : public PtzTest
{
protected:
    // The keypad stands alone here, without the PTZ window, so its operations are recorded but no
    // camera receives them.
    void SetUp() override
    {
        PtzTest::SetUp();
        pad = std::make_unique<TPtzpreset>(nullptr, 2, QSize(144, 312));
        seen = std::make_unique<Requests>(pad.get());
        pad->show();
        settle();
    }
    void TearDown() override
    {
        seen.reset();
        pad.reset();
        PtzTest::TearDown();
    }
    // Sends digits as key presses without releases. The text must hold digits only, as each
    // character is turned into a key by its distance from '0'.
    void type(const char* digits)
    {
        for (const char* d = digits; *d; ++d) pad->evtKeydown(Qt::Key_0 + (*d - '0'));
    }

    std::unique_ptr<TPtzpreset> pad;
    std::unique_ptr<Requests> seen;
};

TEST_F(PresetPadTest, EntryKeepsFourDigitsUpTo255)
{
    // A digit that would make the number exceed 255 is ignored and the rest stays: 25 followed by
    // 6 would be 256, so 25 remains. Leading zeros count as digits, so 0001 is full and a fifth
    // digit is dropped.
    const struct {
        const char* typed;
        const char* shown;
    } rows[] = {{"256", "25"}, {"255", "255"}, {"0001", "0001"}, {"00015", "0001"}, {"300", "30"}, {"9", "9"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        // Closing and showing the keypad again empties the number, so the rows do not run into
        // each other.
        pad->evtKeydown(Qt::Key_Escape);
        pad->show();
        settle();
        type(r.typed);
        EXPECT_EQ(pad->number(), r.shown);
    }
    // the digit typed frames its key
    EXPECT_EQ(pad->m_frame, QRect(97, 141, 38, 24));
}

TEST_F(PresetPadTest, RunSetClearWithZeroFiveAndForty)
{
    auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd);
    auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    std::strcpy(preset(0).preset[4].name, "Old");
    // Index 39 % 32 = 7 is where a 40 would land if it were wrapped into the 32 recorded presets.
    // It is set here so that a wrong clear would show in the comparison below.
    preset(0).preset[39 % 32].on = 1;
    const PresetProp before = prop<PresetProp>(IDX_PROP_PRESET, 0);

    // 0: refused with a warning and the number emptied
    for (int action : {TPtzpreset::Btn_Run, TPtzpreset::Btn_Set, TPtzpreset::Btn_Clear}) {
        type("0");
        pad->sl_btnclicked(action, 0);
        EXPECT_TRUE(msg->isVisible());
        EXPECT_EQ(msg->m_title, "Warning");
        EXPECT_EQ(pad->number(), "");
        msg->sl_btnclicked(0, 0);
    }
    EXPECT_EQ(seen->take(), "");

    // 40: run and cleared at the camera, never recorded
    type("40");
    pad->sl_btnclicked(TPtzpreset::Btn_Run, 0);
    EXPECT_EQ(pad->number(), "40"); // stays until the next digit
    // A number above 32 has no entry to hold a name, so Set neither opens the keyboard nor sends a
    // request.
    pad->sl_btnclicked(TPtzpreset::Btn_Set, 0);
    EXPECT_FALSE(kbd->isVisible());
    pad->sl_btnclicked(TPtzpreset::Btn_Clear, 0);
    EXPECT_EQ(seen->take(), "0,39,0 2,39,0 ");
    EXPECT_EQ(std::memcmp(&before, &prop<PresetProp>(IDX_PROP_PRESET, 0), sizeof before), 0);

    // 5: the next digit starts a new number
    type("5");
    // The 40 has been used by an action, so the digit replaces it; appended it would have read 40
    // followed by 5.
    EXPECT_EQ(pad->number(), "5");
    pad->sl_btnclicked(TPtzpreset::Btn_Run, 0);
    pad->sl_btnclicked(TPtzpreset::Btn_Set, 0);
    ASSERT_TRUE(kbd->isVisible());
    // The keyboard opens with the stored name although the preset is not switched on.
    EXPECT_EQ(kbd->m_edit->text(), "Old");
    kbd->sl_btnclicked(1, 0); // cancelled: nothing
    // A cancelled name leaves the preset off.
    EXPECT_EQ(preset(0).preset[4].on, 0);
    pad->sl_btnclicked(TPtzpreset::Btn_Set, 0);
    kbd->setText(QStringLiteral("Gate"));
    kbd->sl_btnclicked(0, 0);
    EXPECT_EQ(preset(0).preset[4].on, 1);
    EXPECT_STREQ(preset(0).preset[4].name, "Gate");
    pad->sl_btnclicked(TPtzpreset::Btn_Clear, 0);
    EXPECT_EQ(preset(0).preset[4].on, 0);
    EXPECT_EQ(preset(0).preset[4].name[0], 0);
    // Set was pressed twice but appears once: the request follows the confirmed name, not the
    // button.
    EXPECT_EQ(seen->take(), "0,4,0 1,4,0 2,4,0 ");

    // an empty number does nothing
    pad->evtKeydown(Qt::Key_Escape);
    pad->show();
    settle();
    pad->sl_btnclicked(TPtzpreset::Btn_Run, 0);
    EXPECT_EQ(seen->take(), "");
}

TEST_F(PresetPadTest, PointerPressesAndFramesTheKeys)
{
    // The corner (53, 110) is that of the 5 key, and the offset puts the pointer inside it.
    mouse(pad.get(), QEvent::MouseButtonPress, {53 + 5, 110 + 5}, Qt::LeftButton);
    mouse(pad.get(), QEvent::MouseButtonRelease, {53 + 5, 110 + 5}, Qt::NoButton);
    // The 0 key is wider than the others: 100 pixels right of its left edge still hits it.
    mouse(pad.get(), QEvent::MouseButtonPress, {9 + 100, 172 + 5}, Qt::LeftButton);
    mouse(pad.get(), QEvent::MouseButtonRelease, {9 + 100, 172 + 5}, Qt::NoButton);
    EXPECT_EQ(pad->number(), "50");
    // No key may stay pressed after the release.
    EXPECT_EQ(pad->m_pressed, nullptr);
    mouse(pad.get(), QEvent::MouseMove, {97 + 1, 79 + 1}, Qt::NoButton);
    EXPECT_EQ(pad->m_frame, QRect(97, 79, 38, 24));
    // This point lies above the rows of digits, so the frame of the key left behind must
    // disappear.
    mouse(pad.get(), QEvent::MouseMove, {60, 40}, Qt::NoButton);
    EXPECT_FALSE(pad->m_frame.isValid());
}

} // namespace
