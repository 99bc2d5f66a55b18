// The Record and Group pages: the load total and its budget, the days estimate, what a record type enables, Apply
// All and the audio box, the leave check, the Group page's selector and its jump to the group over the budget, the
// keys; and the round trip from a hand-written file through the Record page and Apply to the encoder and the file.
#include "setupfixture.h"

#include "app/props_camera.h"
#include "app/props_record.h"
#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "dvrpeer.h"
#include "setuppagepeer.h"
#include "libdal/dal.h"
#include "root/dvrpath.h"
#include "setup/tsetupgroup.h"
#include "setup/tsetuprecord.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QSettings>

#include <cmath>

namespace
{

// Full size at 30 fps weighs 30; the simulated board's rates are 30, 15, 7.5, 5, 2, 1 and its weights 1, 0.5, 0.25.
const RecordEntry kNone{0, 0, 0, 0, 0, 0, 0, 0, 10, 0};
const RecordEntry kFull{1, 0, 0, 0, 0, 0, 0, 0, 10, 0};

class SetupRecordTest : public SetupFixture
{
protected:
    TSetupRecord* rec() { return page<TSetupRecord>(Btn_Record_Record); }
    TSetupGroup* grp() { return page<TSetupGroup>(Btn_Record_Group); }
    RecordProp& erec() { return edit<RecordProp>(IDX_PROP_RECORD); }
    GroupProp& egrp() { return edit<GroupProp>(IDX_PROP_GROUP); }
    DeviceRecord& edev() { return edit<DeviceRecord>(IDX_PROP_DEVICES); }
    // Cameras 0 .. n-1 at full size and rate, the others recording nothing.
    static void fill(RecordEntry* t, int n)
    {
        for (int i = 0; i < kRecordCameras; ++i) t[i] = i < n ? kFull : kNone;
    }
    bool warningShown() { return msg()->isVisible() && msg()->m_title == TString::uiText(205); }
    StrgInfo capacity(int mb)
    {
        StrgInfo s{};
        s.totalMb = mb;
        return s;
    }
};

struct BudgetCase {
    const char* name;
    int full;     // cameras at full size and rate
    int extraFps; // a further camera's frame-rate index at a quarter size, -1 none
    int disabled; // a camera disabled in CAMERA, -1 none
    int frames;
    const char* total;
    bool red;
    int check;
};

const BudgetCase kBudget[] = {
    {"EqualPasses", 4, -1, -1, 120, "120", false, 0},        {"HalfOverPassesInRed", 4, 4, -1, 120, "120.5", true, 0},
    {"OneOverFails", 5, -1, -1, 149, "150", true, 1},        {"AllNone", 0, -1, -1, 120, "0", false, 0},
    {"DisabledAddsNothing", 5, -1, 4, 120, "120", false, 0},
};

class RecordBudgetTest : public SetupRecordTest, public testing::WithParamInterface<BudgetCase>
{
};

TEST_P(RecordBudgetTest, TotalColourAndCheck)
{
    const BudgetCase& c = GetParam();
    fill(erec().entry, c.full);
    if (c.extraFps >= 0) erec().entry[c.full] = RecordEntry{1, 0, 2, uint8_t(c.extraFps), 0, 0, 0, 0, 10, 0};
    if (c.disabled >= 0) edit<CameraProp>(IDX_PROP_CAM).cam[c.disabled].disableOn = 1;
    edev().frames = c.frames;
    openPage(Btn_Record_Record);
    EXPECT_EQ(rec()->totalText(), QString(c.total));
    EXPECT_EQ(rec()->totalRed(), c.red);
    EXPECT_EQ(rec()->checkFps(), c.check);
    EXPECT_EQ(warningShown(), c.check == 1);
    if (c.check) {
        EXPECT_EQ(msg()->m_text, TString::uiText(243) + QString::asprintf(" %d", c.frames));
    }
    // the days once a capacity came: nothing recorded gives 0.00
    EXPECT_EQ(rec()->daysText(), QString());
    StrgInfo s = capacity(1000000);
    frame()->reply(Act_InfoStrg, 0, &s);
    EXPECT_DOUBLE_EQ(rec()->m_hddTotal, 1000000.0 * 1024 * 1024);
    if (c.full == 0) {
        EXPECT_EQ(rec()->daysText(), "0.00");
    } else {
        EXPECT_FALSE(rec()->daysText().isEmpty());
    }
    // no record: the capacity stays
    frame()->reply(Act_InfoStrg, 0, nullptr);
    EXPECT_DOUBLE_EQ(rec()->m_hddTotal, 1000000.0 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Loads, RecordBudgetTest, testing::ValuesIn(kBudget),
                         [](const auto& info) { return std::string(info.param.name); });

// A device whose frame rate is no number: the load fails the check rather than passing as the smallest integer.
TEST_F(SetupRecordTest, LoadThatIsNoNumberFails)
{
    dalsim::Caps caps = dalsim::caps();
    caps.encoder.fidx2fps[0] = std::nan("");
    ASSERT_TRUE(dalsim::setCaps(caps));
    openPage(Btn_Record_Record);
    EXPECT_TRUE(rec()->totalRed());
    EXPECT_EQ(rec()->checkFps(), 1);
    EXPECT_TRUE(warningShown());
}

// With one recording resolution both resolution combos stay off whatever the type.
TEST_F(SetupRecordTest, OneResolutionKeepsTheResolutionCombosOff)
{
    dalsim::Caps caps = dalsim::caps();
    caps.encoder.num_rridx = 1;
    ASSERT_TRUE(dalsim::setCaps(caps));
    openPage(Btn_Record_Record);
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        rec()->setting(TSetupRecord::SetType)->setCurrentIndex(type);
        EXPECT_FALSE(rec()->setting(TSetupRecord::SetContRes)->isEnabled());
        EXPECT_FALSE(rec()->setting(TSetupRecord::SetEvtRes)->isEnabled());
        EXPECT_EQ(rec()->setting(TSetupRecord::SetContFps)->isEnabled(), type != 2);
    }
}

TEST_F(SetupRecordTest, DaysOfTheEstimate)
{
    fill(erec().entry, 16);
    openPage(Btn_Record_Record);
    StrgInfo s = capacity(2000000);
    frame()->reply(Act_InfoStrg, 0, &s);
    const double days = 2000000.0 * 1024 * 1024 / (TDVRAPI::estimateRecordRate(erec().entry) * 86400);
    EXPECT_NEAR(rec()->estimatedDays(), days, 1e-9);
    const qint64 v = qint64(days * 100);
    EXPECT_EQ(rec()->daysText(), QString::asprintf("%lld.%02lld", v / 100, v % 100));
}

struct EnableCase {
    const char* name;
    int recType;
    std::vector<bool> enabled; // settings 1-8
};

const EnableCase kEnable[] = {
    {"None", 0, {false, false, false, false, false, false, false, false}},
    {"Continuously", 1, {true, true, true, false, false, false, false, false}},
    {"Event", 2, {false, false, false, true, true, true, true, true}},
    {"Both", 3, {true, true, true, true, true, true, true, false}},
};

class RecordEnableTest : public SetupRecordTest, public testing::WithParamInterface<EnableCase>
{
};

TEST_P(RecordEnableTest, TypeEnablesItsCombos)
{
    for (int page : {Btn_Record_Record, Btn_Record_Group}) {
        SCOPED_TRACE(page);
        openPage(page);
        auto* p = qobject_cast<TSetupRecord*>(frame()->page(page));
        p->setting(TSetupRecord::SetType)->setCurrentIndex(GetParam().recType);
        EXPECT_EQ(p->shownTable()[0].recType, GetParam().recType);
        for (int s = 1; s < TSetupRecord::Settings; ++s)
            EXPECT_EQ(p->setting(s)->isEnabled(), GetParam().enabled[size_t(s - 1)]) << s;
        EXPECT_TRUE(p->m_btnApplyAll->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, RecordEnableTest, testing::ValuesIn(kEnable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupRecordTest, ApplyOverTheBudgetSendsNothingUntilLowered)
{
    fill(erec().entry, 16);
    edev().frames = 470;
    openPage(Btn_Record_Record);
    takeRequests();
    pageState(*rec()).btnApply()->click();
    EXPECT_TRUE(warningShown());
    EXPECT_TRUE(takeRequests().empty());
    answerQuestion(0);
    // leaving for another page is refused as well
    clickMenu(Btn_Record_Group);
    EXPECT_TRUE(rec()->isVisible());
    EXPECT_TRUE(warningShown());
    answerQuestion(0);
    // camera 1 at 15 fps: 465
    rec()->cameraButton(1)->click();
    rec()->setting(TSetupRecord::SetContFps)->setCurrentIndex(1);
    EXPECT_EQ(rec()->totalText(), "465");
    takeRequests();
    pageState(*rec()).btnApply()->click();
    EXPECT_FALSE(warningShown());
    EXPECT_EQ(takeCodes(), (std::vector<int>{Btn_Record_Record}));
    waitRun();
}

TEST_F(SetupRecordTest, ApplyAllAndTheAudioBox)
{
    openPage(Btn_Record_Record);
    TSetupRecord* p = rec();
    // four audio inputs: camera 5 has no box
    p->cameraButton(4)->click();
    EXPECT_FALSE(p->m_btnAudio->isVisible());
    const RecordEntry before = erec().entry[4];
    p->sl_btnclicked(TSetupRecord::BtnAudio, 0);
    EXPECT_EQ(erec().entry[4].audioOn, before.audioOn);
    // from camera 1 (audio on, event at 7.5) over every camera, those without audio input too
    p->cameraButton(0)->click();
    EXPECT_TRUE(p->m_btnAudio->isVisible());
    p->setting(TSetupRecord::SetType)->setCurrentIndex(2);
    p->setting(TSetupRecord::SetEvtFps)->setCurrentIndex(2);
    p->m_btnApplyAll->click();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(erec().entry[i].recType, 2) << i;
        EXPECT_EQ(erec().entry[i].audioOn, 1) << i;
        EXPECT_EQ(erec().entry[i].evtFps, 2) << i;
    }
    // the box toggles the selected camera's audio
    p->m_btnAudio->click();
    EXPECT_EQ(erec().entry[0].audioOn, 0);
    // Default resets all twenty
    pageState(*p).btnDefault()->click();
    for (int i = 0; i < kRecordCameras; ++i) EXPECT_EQ(erec().entry[i].recType, 1) << i;
    EXPECT_EQ(p->setting(TSetupRecord::SetType)->currentIndex(), 1);
}

TEST_F(SetupRecordTest, GroupWarningOkShowsTheGroupOverTheBudget)
{
    for (int g = 0; g < kRecordGroups; ++g) fill(egrp().group[g], 4);
    fill(egrp().group[2], 16);
    fill(erec().entry, 4); // the Record page, shown first, lets the frame go
    edev().frames = 200;
    openPage(Btn_Record_Group);
    TSetupGroup* p = grp();
    p->groupCombo()->setCurrentIndex(1);
    EXPECT_EQ(p->m_group, 1);
    EXPECT_EQ(p->totalText(), "120");
    takeRequests();
    pageState(*p).btnApply()->click();
    EXPECT_TRUE(warningShown());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(p->m_group, 1);
    answerQuestion(0);
    EXPECT_EQ(p->m_group, 2);
    EXPECT_EQ(p->groupCombo()->currentIndex(), 2);
    EXPECT_EQ(p->totalText(), "480");

    // an OK that answers another question leaves the group
    p->groupCombo()->setCurrentIndex(0);
    p->ask(25, QStringLiteral("?"), nullptr);
    answerQuestion(0);
    EXPECT_EQ(p->m_group, 0);
    // a selector index outside the groups is ignored
    emit p->groupCombo()->sg_changeIndex(0, 4);
    EXPECT_EQ(p->m_group, 0);

    // Apply All on group A only; Default resets all four
    fill(egrp().group[2], 4);
    p->setting(TSetupRecord::SetType)->setCurrentIndex(0);
    p->m_btnApplyAll->click();
    EXPECT_EQ(egrp().group[0][9].recType, 0);
    EXPECT_EQ(egrp().group[1][9].recType, 0); // filled with kNone above camera 4
    EXPECT_EQ(egrp().group[1][0].recType, 1);
    pageState(*p).btnDefault()->click();
    const int types[] = {1, 2, 3, 1};
    for (int g = 0; g < kRecordGroups; ++g) EXPECT_EQ(egrp().group[g][9].recType, types[g]) << g;
    edev().frames = 480; // the defaults record every camera at full rate
    takeRequests();
    pageState(*p).btnApply()->click();
    EXPECT_EQ(takeCodes(), (std::vector<int>{Btn_Record_Group}));
    waitRun();
}

TEST_F(SetupRecordTest, KeyMapsAndTheSelectedCamerasButton)
{
    openPage(Btn_Record_Record);
    EXPECT_EQ(rec()->keymap().size(), 45u);
    rec()->cameraButton(2)->click();
    rec()->setting(TSetupRecord::SetType)->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(rec()->cameraButton(2)->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(rec()->setting(TSetupRecord::SetType)->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(rec()->m_btnApplyAll->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(rec()->m_btnAudio->hasFocus());
    // a camera without audio input: down from Rec Type passes the hidden box
    rec()->cameraButton(8)->click();
    rec()->setting(TSetupRecord::SetType)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(rec()->setting(TSetupRecord::SetContRes)->hasFocus());

    clickMenu(Btn_Record_Group);
    EXPECT_EQ(grp()->keymap().size(), 46u);
    grp()->groupCombo()->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(grp()->cameraButton(0)->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(grp()->groupCombo()->hasFocus());
}

class RecordRoundTripTest : public SetupRecordTest
{
protected:
    void SetUp() override
    {
        SetupRecordTest::SetUp();
        CapsState& caps = bridgeState(g_api).caps();
        TDVRAPI::getCaps(&caps.board, &caps.enc, &caps.vout);
        DalEncrSetCb(TDVRAPI::CbEncCfg, TDVRAPI::CbEncNotify, &g_api);
    }
    QByteArray confText() const override
    {
        return "[RECORD]\ndata02=03 01 01 02 01 02 01 03 02 20\n[CAMERA]\ndisableOn05=1\n";
    }
};

TEST_F(RecordRoundTripTest, FromFileThroughThePageToTheEncoderAndTheSavedFile)
{
    openPage(Btn_Record_Record);
    rec()->cameraButton(2)->click();
    TSetupRecord* p = rec();
    EXPECT_EQ(p->setting(TSetupRecord::SetType)->currentIndex(), 3);
    EXPECT_EQ(p->setting(TSetupRecord::SetContRes)->currentIndex(), 1);
    EXPECT_EQ(p->setting(TSetupRecord::SetContQuality)->currentIndex(), 2);
    EXPECT_EQ(p->setting(TSetupRecord::SetEvtFps)->currentIndex(), 3);
    EXPECT_EQ(p->setting(TSetupRecord::SetDuration)->currentIndex(), 20);
    EXPECT_EQ(p->setting(TSetupRecord::SetPreAlarm)->currentIndex(), 2);
    EXPECT_FALSE(p->setting(TSetupRecord::SetPreAlarm)->isEnabled());

    p->setting(TSetupRecord::SetType)->setCurrentIndex(2);
    p->setting(TSetupRecord::SetPreAlarm)->setCurrentIndex(4);
    dalsim::clearJournal();
    pageState(*p).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::journalNames("DalEncrRefresh").size(), 1u);
    const EncCamCfg c = dalsim::encoderConfig(2);
    EXPECT_EQ(c.cont_on, 0);
    EXPECT_EQ(c.event_on, 1);
    EXPECT_EQ(c.prealarm, 4);
    EXPECT_EQ(c.event_duration, 20);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("RECORD/data02").toString(), "02 01 01 02 01 02 01 03 04 20");
    EXPECT_EQ(file.value("CAMERA/disableOn05").toInt(), 1);
}

} // namespace
