// The network stream page: the group loads and the Total text against the encoder record (out-of-range indexes of a
// copied section included), the refusal of Apply and of leaving while a group is over, the camera buttons, Apply All
// and Default, the keys, and the round trip from a hand-written file through the page and Apply to the saved file.
#include "setupfixture.h"

#include "app/props_camera.h"
#include "app/props_network.h"
#include "caps/devcaps.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupnetctrl.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QSettings>

#include <cstring>
#include <functional>
#include <optional>

namespace
{

// The encoder record the page reads: the simulated board's, or one a case sets.
std::optional<EncoderCaps> g_encoder;

int fetchWithOverride(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    const int r = TDVRAPI::getCaps(board, enc, vout);
    if (enc && g_encoder) *enc = *g_encoder;
    return r;
}

// Two groups of four cameras, each carrying 120 frames of the first resolution a second.
EncoderCaps twoGroups()
{
    EncoderCaps e{};
    e.num_chip = 2;
    e.num_cam_per_chip = 4;
    e.num_nridx = 2;
    e.nridx[0] = {352, 240, 240, 120, 1.0};
    e.nridx[1] = {176, 120, 240, 120, 0.5};
    e.num_fidx = 3;
    e.fidx2fps[0] = 30;
    e.fidx2fps[1] = 60;
    e.fidx2fps[2] = 15;
    return e;
}

class SetupNetCtrlTest : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        installCapsFetch(&fetchWithOverride);
    }
    void TearDown() override
    {
        SetupFixture::TearDown();
        g_encoder.reset();
        installCapsFetch(&TDVRAPI::getCaps);
    }
    TSetupNetCtrl* ctrl() { return page<TSetupNetCtrl>(Btn_Network_NetCtrl); }
    NetCtrlProp& n() { return edit<NetCtrlProp>(IDX_PROP_NETCTRL); }
    void cameras(int count)
    {
        for (int live : {0, 1}) prop<DeviceRecord>(IDX_PROP_DEVICES, live).videos = count;
    }
    void openCtrl()
    {
        openPage(Btn_Network_NetCtrl);
        ASSERT_TRUE(ctrl()->isVisible());
    }
    // Eight cameras in two groups, every stream at 30 fps and weight 1.
    void budgetDevice()
    {
        g_encoder = twoGroups();
        cameras(8);
    }
    void overBudgetNow()
    {
        budgetDevice();
        n().entry[5].fps = 1;
        openCtrl();
        ASSERT_EQ(ctrl()->overBudget(), 1);
    }
};

struct LoadCase {
    const char* name;
    std::function<void(EncoderCaps&)> caps;
    std::function<void(NetCtrlProp&, CameraProp&)> streams;
    const char* total;
    int over;
};

class NetCtrlLoads : public SetupNetCtrlTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(NetCtrlLoads, TotalAndRefusalFollowTheStreams)
{
    const LoadCase& c = GetParam();
    budgetDevice();
    if (c.caps) c.caps(*g_encoder);
    if (c.streams) c.streams(n(), edit<CameraProp>(IDX_PROP_CAM));
    openCtrl();
    EXPECT_EQ(ctrl()->totalText(), c.total);
    EXPECT_EQ(ctrl()->overBudget(), c.over);
    EXPECT_EQ(ctrl()->checkFps(), c.over);
    EXPECT_EQ(msg()->isVisible(), c.over == 1);
}

const LoadCase kLoadCases[] = {
    {"AllAtCapacity", nullptr, nullptr, "120/120 (120)", 0},
    {"OneCameraFaster", nullptr, [](NetCtrlProp& n, CameraProp&) { n.entry[5].fps = 1; }, "120/150 (120)", 1},
    {"HalfWeight", nullptr, [](NetCtrlProp& n, CameraProp&) { n.entry[0].res = 1; }, "105/120 (120)", 0},
    {"FractionalLoad", nullptr,
     [](NetCtrlProp& n, CameraProp&) {
         n.entry[4].res = 1;
         n.entry[4].fps = 2;
     },
     "120/97.5 (120)", 0},
    {"StreamOff", nullptr, [](NetCtrlProp& n, CameraProp&) { n.on[1] = 0; }, "90/120 (120)", 0},
    {"CameraDisabled", nullptr,
     [](NetCtrlProp& n, CameraProp& cam) {
         n.entry[6].fps = 1; // would be over
         cam.cam[6].disableOn = 1;
     },
     "120/90 (120)", 0},
    {"CopiedResolutionPastTheList", nullptr, [](NetCtrlProp& n, CameraProp&) { n.entry[0].res = 7; }, "120/120 (120)",
     0},
    {"CopiedRatePastTheListCountsIndex1", nullptr, [](NetCtrlProp& n, CameraProp&) { n.entry[0].fps = 9; },
     "150/120 (120)", 1},
    {"CopiedRatePastAOneRateListCountsIndex0", [](EncoderCaps& e) { e.num_fidx = 1; },
     [](NetCtrlProp& n, CameraProp&) { n.entry[0].fps = 1; }, "120/120 (120)", 0},
    {"EmptyRateList", [](EncoderCaps& e) { e.num_fidx = 0; }, nullptr, "0/0 (120)", 0},
    {"NoGroups", [](EncoderCaps& e) { e.num_chip = 0; }, [](NetCtrlProp& n, CameraProp&) { n.entry[0].fps = 1; }, "",
     0},
};
INSTANTIATE_TEST_SUITE_P(Streams, NetCtrlLoads, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.name); });

TEST_F(SetupNetCtrlTest, OverBudgetRefusesApplyAndLeavingButNotCancel)
{
    overBudgetNow();
    takeRequests();
    ctrl()->button(TSetupNetCtrl::BtnApply)->click();
    settle();
    ASSERT_TRUE(msg()->isVisible());
    EXPECT_EQ(msg()->m_title, "Warning");
    EXPECT_EQ(msg()->m_text, "Maximum FPS is 120");
    answerQuestion(0);
    EXPECT_TRUE(takeCodes().empty());
    EXPECT_EQ(n().entry[5].fps, 1);

    // the frame's OK, a category and a page button are refused with the same warning
    for (int id : {int(Btn_Ok), int(Btn_System), int(Btn_Network_Port)}) {
        SCOPED_TRACE(id);
        clickMenu(id);
        EXPECT_TRUE(msg()->isVisible());
        answerQuestion(0);
        EXPECT_TRUE(ctrl()->isVisible());
        EXPECT_TRUE(takeCodes().empty());
    }
    // lowering the rate lets Apply go
    ctrl()->button(5)->click();
    EXPECT_EQ(ctrl()->combo(1)->currentIndex(), 1);
    ctrl()->combo(1)->setCurrentIndex(2);
    EXPECT_EQ(n().entry[5].fps, 2);
    ctrl()->button(TSetupNetCtrl::BtnApply)->click();
    settle();
    EXPECT_FALSE(msg()->isVisible());
    EXPECT_EQ(takeCodes(), (std::vector<int>{Btn_Network_NetCtrl}));
    waitRun();
    // over again: CANCEL is never refused
    ctrl()->combo(1)->setCurrentIndex(1);
    clickMenu(Btn_Cancel);
    EXPECT_FALSE(msg()->isVisible());
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

TEST_F(SetupNetCtrlTest, CameraButtonsSelectAndApplyAllCopies)
{
    budgetDevice();
    n().on[3] = 0;
    n().entry[3].res = 1;
    n().entry[3].quality = 2;
    openCtrl();
    int shown = 0;
    for (int c = 0; c < TSetupNetCtrl::Cameras; ++c) shown += ctrl()->button(c)->isVisible();
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(ctrl()->button(0)->m_caption, "Camera1");
    EXPECT_EQ(ctrl()->button(1)->m_caption, "2");

    ctrl()->button(3)->click();
    EXPECT_EQ(ctrl()->m_cam, 3);
    EXPECT_EQ(ctrl()->button(3)->state(), 1);
    EXPECT_EQ(ctrl()->button(0)->state(), 2);
    EXPECT_FALSE(ctrl()->button(TSetupNetCtrl::BtnOn)->isChecked());
    EXPECT_FALSE(ctrl()->combo(0)->isEnabled());
    EXPECT_EQ(ctrl()->combo(0)->currentIndex(), 1);
    EXPECT_EQ(ctrl()->combo(2)->currentIndex(), 2);
    ctrl()->button(TSetupNetCtrl::BtnOn)->click();
    EXPECT_EQ(n().on[3], 1);
    EXPECT_TRUE(ctrl()->combo(0)->isEnabled());
    ctrl()->combo(1)->setCurrentIndex(1); // 60 fps at half weight
    EXPECT_EQ(ctrl()->totalText(), "120/120 (120)");

    // Apply All copies the camera to every other one and can push a group over
    ctrl()->button(TSetupNetCtrl::BtnApplyAll)->click();
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(n().on[c], 1) << c;
        EXPECT_EQ(std::memcmp(&n().entry[c], &n().entry[3], sizeof n().entry[c]), 0) << c;
    }
    EXPECT_EQ(n().entry[8].res, 0); // beyond the camera count
    EXPECT_EQ(ctrl()->totalText(), "120/120 (120)");
    ctrl()->combo(0)->setCurrentIndex(0);
    ctrl()->button(TSetupNetCtrl::BtnApplyAll)->click();
    EXPECT_EQ(ctrl()->totalText(), "240/240 (120)");

    // Default resets the section; the selected camera stays
    ctrl()->button(TSetupNetCtrl::BtnDefault)->click();
    EXPECT_EQ(n().entry[3].fps, 0);
    EXPECT_EQ(ctrl()->m_cam, 3);
    EXPECT_EQ(ctrl()->totalText(), "120/120 (120)");
    // a disabled camera's On switch is greyed
    edit<CameraProp>(IDX_PROP_CAM).cam[2].disableOn = 1;
    ctrl()->button(2)->click();
    EXPECT_FALSE(ctrl()->button(TSetupNetCtrl::BtnOn)->isEnabled());
    EXPECT_FALSE(ctrl()->combo(1)->isEnabled());
    // a selection at or beyond the count falls back to camera 0
    ctrl()->m_cam = 12;
    ctrl()->showCamera();
    EXPECT_EQ(ctrl()->m_cam, 0);
    EXPECT_EQ(ctrl()->button(0)->state(), 1);
}

TEST_F(SetupNetCtrlTest, KeysReachTheSelectedCamera)
{
    budgetDevice();
    openCtrl();
    ASSERT_EQ(ctrl()->keymap().size(), 40u);
    ctrl()->button(4)->click();
    ctrl()->button(TSetupNetCtrl::BtnOn)->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(ctrl()->button(4)->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(ctrl()->button(TSetupNetCtrl::BtnOn)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(ctrl()->combo(1)->hasFocus());
    // Right from the last camera shown passes the hidden ones to the page button
    ctrl()->button(7)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(frame()->button(Btn_Network_NetCtrl)->hasFocus());
    takeRequests();
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    waitRun();
}

class SetupNetCtrlFileTest : public SetupNetCtrlTest
{
protected:
    QByteArray confText() const override
    {
        return "[NETCONTROL]\ndata00=01 01 02 00\ndata01=00 00 00 00\ndata02=01 00 03 02\n";
    }
};

TEST_F(SetupNetCtrlFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openCtrl();
    // the simulated board: four groups of four, 30 fps at weight 1 fills a group
    EXPECT_EQ(ctrl()->combo(0)->currentIndex(), 1);
    EXPECT_EQ(ctrl()->combo(2)->currentIndex(), 2);
    EXPECT_EQ(ctrl()->totalText(), "45/120/120/120 (120)");
    ctrl()->button(1)->click();
    EXPECT_FALSE(ctrl()->button(TSetupNetCtrl::BtnOn)->isChecked());
    ctrl()->button(TSetupNetCtrl::BtnOn)->click();
    ctrl()->combo(1)->setCurrentIndex(1);
    ctrl()->combo(2)->setCurrentIndex(3);
    dalsim::clearJournal();
    ctrl()->button(TSetupNetCtrl::BtnApply)->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::journalNames("DalEncnSetCfg").size(), 1u);
    EXPECT_EQ(live<NetCtrlProp>(IDX_PROP_NETCTRL).entry[1].fps, 1);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETCONTROL/data00").toString(), "01 01 02 00");
    EXPECT_EQ(file.value("NETCONTROL/data01").toString(), "01 00 03 01");
    EXPECT_EQ(file.value("NETCONTROL/data02").toString(), "01 00 03 02");
    EXPECT_EQ(file.value("NETCONTROL/data15").toString(), "01 00 00 00");
    EXPECT_TRUE(ctrl()->isVisible());
}

TEST_F(SetupNetCtrlTest, BandwidthIsTheDeviceEstimateOfTheEditedStreams)
{
    openCtrl();
    EXPECT_EQ(ctrl()->bandwidthText(), "32768 Kbps"); // 16 streams of 2048
    for (int c = 0; c < 16; ++c) n().on[c] = 0;
    EXPECT_EQ(ctrl()->bandwidthText(), "0 Kbps");
    n().on[0] = 1;
    // the simulated estimate: 512 x 4 (full size) x 3 (Super) / 3 at the first rate
    EXPECT_EQ(ctrl()->bandwidthText(), "2048 Kbps");
    n().entry[0].quality = 3; // Low: 512 x 4 x 1 / 3
    EXPECT_EQ(ctrl()->bandwidthText(), "682 Kbps");
    n().entry[0].res = 1; // quarter size at the third rate: 512 x 1 x 1 / 3, shifted by 2
    n().entry[0].fps = 2;
    EXPECT_EQ(ctrl()->bandwidthText(), "42 Kbps");
}

} // namespace
