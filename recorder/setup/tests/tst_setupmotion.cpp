// The Motion page on the real frame: the preview and trace sequences, area edits by mouse and keys, sensitivity,
// All On / All Off / Apply All / Default, the trace from the device, and the round trip from a hand-written file
// through the page and Apply to the device and the saved file.
#include "setupfixture.h"

#include "app/props_camera.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tmotiongrid.h"
#include "setup/tsetupmotion.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>

namespace
{

class SetupMotionTest : public SetupFixture
{
public:
    using SetupFixture::clickMenu;
    using Req = SetupFixture::Req;
    TSetupMotion* motion() { return page<TSetupMotion>(Btn_Device_Motion); }
    TMotionGrid* grid() { return motion()->grid(); }
    MotionProp& emotion() { return edit<MotionProp>(IDX_PROP_MOTION); }
    void open() { openShown(Btn_Device_Motion); }
    // The requests of the page's own codes (preview, trace, area, sensitivity) since the last call.
    std::vector<Req> zoneRequests()
    {
        return takeRequestsIf(
            [](int code) { return (code >= Act_MotionArea && code <= Act_MotionTrace) || isPreviewCode(code); });
    }
    // A mouse drag on the grid from one cell to another.
    void drag(QPoint from, QPoint to) { dragCells(grid(), from, to); }
    void click(int id) { clickButton(motion(), id); }
};

// ---- the preview and trace sequences ----

using SequenceCase = RequestSequence<SetupMotionTest>;

using MotionSequence = SequenceTest<SetupMotionTest>;

TEST_P(MotionSequence, SendsInOrder)
{
    runRow();
}

const SequenceCase kSequences[] = {
    {"LeavingAndComingBack",
     [](SetupMotionTest& t) {
         t.clickMenu(Btn_Device_Camera);
         t.clickMenu(Btn_Device_Motion);
     },
     {{Act_MotionTrace, -1, 0}, {Act_PipEnd, 0, 0}, {Act_PipStart, 0, 1}, {Act_MotionTrace, 0, 1}}},
    {"CameraChangeReaimsWithoutStartOrEnd",
     [](SetupMotionTest& t) { t.click(2); },
     {{Act_PipCell, 2, 0}, {Act_MotionTrace, 2, 1}}},
    {"OtherSensitivityComesFirst",
     [](SetupMotionTest& t) {
         t.emotion().cam[2].sens = 0;
         t.click(2);
     },
     {{Act_MotionSens, 2, 0}, {Act_PipCell, 2, 0}, {Act_MotionTrace, 2, 1}}},
    {"HiddenCameraIsNotShown", [](SetupMotionTest& t) { t.click(17); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Motion, MotionSequence, testing::ValuesIn(kSequences), RowName());

TEST_F(SetupMotionTest, LeavingForAnotherPageEndsTraceThenPicture)
{
    open();
    zoneRequests();
    clickMenu(Btn_Device_Alarm);
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionTrace, -1, 0}, {Act_PipEnd, 0, 0}}));
    EXPECT_EQ(grid()->isVisible(), false);
}

// ---- editing the area ----

TEST_F(SetupMotionTest, AllOffThenAOneCellDragLeavesThatCell)
{
    open();
    zoneRequests();
    click(TSetupMotion::BtnAllOff);
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionArea, 0, 0}}));
    for (uint32_t m : emotion().cam[0].mask) EXPECT_EQ(m, 0u);
    drag({3, 4}, {3, 4});
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionArea, 0, 4}}));
    for (int r = 0; r < 18; ++r) EXPECT_EQ(emotion().cam[0].mask[r], r == 4 ? 1u << 3 : 0u) << r;
    // pushed at once for the preview
    EXPECT_EQ(dalsim::camera(0).mdArea[4], 1u << 3);
    EXPECT_EQ(dalsim::camera(0).mdArea[3], 0u);
    EXPECT_TRUE(grid()->cell(3, 4));
    EXPECT_FALSE(grid()->cell(4, 4));
}

struct RuleCase {
    const char* name;
    uint32_t before; // rows 1-3
    QPoint from, to;
    uint32_t after;
};

const RuleCase kRules[] = {
    // bottom-right (5, 3) in: the whole rectangle out, cells already out as well
    {"BottomRightInTakesAllOut", 0x2Cu, {2, 1}, {5, 3}, 0x00u},
    // bottom-right out: the whole rectangle in, from whichever corner
    {"BottomRightOutPutsAllIn", 0x0Cu, {5, 1}, {2, 3}, 0x3Cu},
};

class MotionRule : public SetupMotionTest, public testing::WithParamInterface<RuleCase>
{
};

TEST_P(MotionRule, SectionAndGridAgree)
{
    const RuleCase& c = GetParam();
    for (int r = 1; r <= 3; ++r) emotion().cam[0].mask[r] = c.before | 1u << 10;
    open();
    zoneRequests();
    drag(c.from, c.to);
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionArea, 0, c.to.y()}}));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(emotion().cam[0].mask[r], c.after | 1u << 10) << r;
        for (int x = 0; x < 22; ++x) EXPECT_EQ(grid()->cell(x, r), bool(emotion().cam[0].mask[r] >> x & 1)) << x;
    }
    EXPECT_EQ(emotion().cam[0].mask[0], 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionRule, testing::ValuesIn(kRules), RowName());

TEST_F(SetupMotionTest, AreaByKeysFromTheCameraRow)
{
    open();
    zoneRequests();
    // the camera row, down into the grid, Enter for its edit lock, a one-cell selection at (1, 0)
    motion()->button(0)->setFocus();
    keys({Qt::Key_Down, Qt::Key_Enter});
    ASSERT_TRUE(grid()->locked());
    keys({Qt::Key_Right, Qt::Key_Enter, Qt::Key_Enter});
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionArea, 0, 0}}));
    EXPECT_EQ(emotion().cam[0].mask[0], 0xFFFFFFFDu);
    // Escape leaves the lock, then closes setup as CANCEL
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid()->locked());
    EXPECT_TRUE(frame()->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
    // CANCEL put the area back
    EXPECT_EQ(emotion().cam[0].mask[0], 0xFFFFFFFFu);
}

TEST_F(SetupMotionTest, KeyMapOfTheDeviceCategory)
{
    open();
    EXPECT_EQ(motion()->keymap().size(), 42u);
    motion()->button(0)->setFocus();
    // right of the grid is the list, down from the list All On; up from the grid the shown camera
    keys({Qt::Key_Down, Qt::Key_Right});
    EXPECT_TRUE(motion()->sensitivity()->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(motion()->button(TSetupMotion::BtnAllOn)->hasFocus());
    // up from the list goes to the first camera: the shown one's button takes it
    click(3);
    keys({Qt::Key_Up, Qt::Key_Up});
    EXPECT_TRUE(motion()->button(3)->hasFocus());
}

TEST_F(SetupMotionTest, SensitivityAllOnAndCellsOutsideTheGrid)
{
    open();
    zoneRequests();
    motion()->sensitivity()->setCurrentIndex(1);
    EXPECT_EQ(emotion().cam[0].sens, 1);
    click(TSetupMotion::BtnAllOff);
    click(TSetupMotion::BtnAllOn);
    EXPECT_EQ(zoneRequests(),
              (std::vector<Req>{{Act_MotionSens, 0, 0}, {Act_MotionArea, 0, 0}, {Act_MotionArea, 0, 0}}));
    EXPECT_EQ(emotion().cam[0].mask[17], 0xFFFFFFFFu);
    EXPECT_EQ(dalsim::camera(0).mdSensitivity, 1); // Mid
    // a report outside the grid changes nothing
    emit grid()->sg_request(0, 22, 3);
    emit grid()->sg_request(1, 22, 15);
    EXPECT_TRUE(zoneRequests().empty());
}

TEST_F(SetupMotionTest, ApplyAllCopiesBelowTheVideoCountOnly)
{
    emotion().cam[4].sens = 0;
    emotion().cam[4].mask[2] = 0x123u;
    open();
    click(4);
    zoneRequests();
    click(TSetupMotion::BtnApplyAll);
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_MotionArea, -1, 0}, {Act_MotionSens, -1, 0}}));
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(emotion().cam[c].sens, 0) << c;
        EXPECT_EQ(emotion().cam[c].mask[2], 0x123u) << c;
    }
    for (int c = 16; c < 20; ++c) EXPECT_EQ(emotion().cam[c].sens, 2) << c;
    EXPECT_EQ(dalsim::camera(15).mdArea[2], 0x123u);
}

struct DefaultCase {
    const char* name;
    int sens; // of the shown camera before Default
    std::vector<SetupMotionTest::Req> expected;
};

const DefaultCase kDefaults[] = {
    {"SendsNothing", 2, {}},
    // the list moves back to High while shown: its change handling stores it and previews it
    {"OnlyTheListsChangeWhenTheSensitivityMoves", 0, {{Act_MotionSens, 0, 0}}},
};

class MotionDefault : public SetupMotionTest, public testing::WithParamInterface<DefaultCase>
{
};

TEST_P(MotionDefault, ChangesTheEditCopyOnly)
{
    emotion().cam[0].sens = GetParam().sens;
    emotion().cam[0].mask[5] = 0;
    emotion().cam[7].mask[1] = 0;
    open();
    zoneRequests();
    dalsim::clearJournal();
    click(TSetupMotion::BtnDefault);
    EXPECT_EQ(zoneRequests(), GetParam().expected);
    EXPECT_EQ(emotion().cam[0].mask[5], 0xFFFFFFFFu);
    EXPECT_EQ(emotion().cam[7].mask[1], 0xFFFFFFFFu);
    EXPECT_EQ(emotion().cam[0].sens, 2);
    EXPECT_TRUE(grid()->cell(0, 5));
    EXPECT_EQ(dalsim::journalNames("DalVinSetMd").size(), GetParam().expected.size());
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionDefault, testing::ValuesIn(kDefaults), RowName());

TEST_F(SetupMotionTest, TheDevicesTraceIsDrawnOnAreaCells)
{
    emotion().cam[0].mask[2] = 0x0Fu;
    open();
    EXPECT_EQ(dalsim::camera(0).mdTrace, 1);
    EXPECT_EQ(dalsim::camera(1).mdTrace, 0);
    // the bridge's video-input callback, as the device start registers it
    DalVinSetCb(&TDVRAPI::CbVin, &g_api);
    MotionTrace t{};
    t.rows[2] = 0x30Cu; // columns 2, 3 (in the area), 8, 9 (out)
    ASSERT_TRUE(dalsim::motionTrace(0, t));
    const auto dot = [&](int c, int r) { return grid()->image().pixel(grid()->dotRect(c, r).center()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return dot(2, 2) == TMotionGrid::Red; }, 5000));
    EXPECT_EQ(dot(3, 2), TMotionGrid::Red);
    EXPECT_EQ(dot(1, 2), TMotionGrid::Green);
    EXPECT_EQ(dot(8, 2), TMotionGrid::Black);
}

// ---- the grid's size and the round trip ----

class SetupMotionFileTest : public SetupMotionTest
{
protected:
    QByteArray confText() const override
    {
        // a grid size outside the masks reads as the device's (15 rows of 22 columns)
        return "[MOTION]\nmd_row=40\nmd_col=0\nsens00=1\nsens01=0\nmask0000=4294967295\nmask0001=4095\nmask0002=0\n"
               "mask0102=7\n";
    }
};

TEST_F(SetupMotionFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    EXPECT_EQ(grid()->rows(), 15);
    EXPECT_EQ(grid()->cols(), 22);
    open();
    EXPECT_EQ(motion()->sensitivity()->currentIndex(), 1);
    EXPECT_TRUE(grid()->cell(21, 0));
    EXPECT_TRUE(grid()->cell(11, 1));
    EXPECT_FALSE(grid()->cell(12, 1));
    EXPECT_FALSE(grid()->cell(0, 2));
    EXPECT_TRUE(grid()->cell(0, 3)); // a missing key: the whole row

    // (0, 2) is out: a drag from (2, 2) up to (0, 1) puts columns 0-2 of rows 1-2 in
    drag({2, 2}, {0, 1});
    EXPECT_EQ(emotion().cam[0].mask[2], 7u);
    EXPECT_EQ(dalsim::camera(0).mdArea[2], 7u);
    motion()->sensitivity()->setCurrentIndex(2);
    dalsim::clearJournal();
    click(TSetupMotion::BtnApply);
    waitRun();
    EXPECT_EQ(live<MotionProp>(IDX_PROP_MOTION).cam[0].mask[2], 7u);
    EXPECT_FALSE(dalsim::journalNames("DalVinSetMd").empty());
    EXPECT_EQ(dalsim::camera(1).mdArea[2], 7u);
    EXPECT_EQ(dalsim::camera(0).mdSensitivity, 0); // High
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("MOTION/md_row").toInt(), 15);
    EXPECT_EQ(file.value("MOTION/md_col").toInt(), 22);
    EXPECT_EQ(file.value("MOTION/sens00").toInt(), 2);
    EXPECT_EQ(file.value("MOTION/sens01").toInt(), 0);
    EXPECT_EQ(file.value("MOTION/mask0002").toUInt(), 7u);
    EXPECT_EQ(file.value("MOTION/mask0001").toUInt(), 4095u);
    EXPECT_EQ(file.value("MOTION/mask0317").toUInt(), 4294967295u);
    EXPECT_TRUE(motion()->isVisible());
}

} // namespace
