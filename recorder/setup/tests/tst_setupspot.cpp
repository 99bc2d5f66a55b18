// The Spot page: mode, dwell and the switching slots (disabled after the first empty one), the slots of a 4-camera
// board, the key map, and the sequence the spot output runs after Apply.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_display.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupspot.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QSettings>

namespace
{

class SetupSpotTest : public SetupFixture
{
protected:
    TSetupSpot* spot() { return page<TSetupSpot>(Btn_Display_Spot); }
    SpotProp& espot() { return edit<SpotProp>(IDX_PROP_SPOT); }
    // Slots shown, and which of them are enabled, as one text: "e" enabled, "d" disabled.
    std::string slotStates()
    {
        std::string out;
        for (int i = 0; i < TSetupSpot::Slots; ++i)
            if (spot()->slot(i)->isVisible()) out += spot()->slot(i)->isEnabled() ? 'e' : 'd';
        return out;
    }
};

TEST_F(SetupSpotTest, SlotsAfterTheFirstEmptyOneAreDisabled)
{
    struct Case {
        int slot, index;
        const char* states;
    };
    openPage(Btn_Display_Spot);
    EXPECT_EQ(slotStates(), std::string(16, 'e'));
    EXPECT_EQ(spot()->slot(0)->count(), 17);
    EXPECT_EQ(spot()->slot(0)->itemText(0), "X");
    for (const Case& c : {Case{3, 0, "eeeeddddddddddddd"}, Case{1, 0, "eeddddddddddddddd"},
                          Case{1, 5, "eeeeddddddddddddd"}, Case{3, 9, "eeeeeeeeeeeeeeeee"}}) {
        SCOPED_TRACE(c.slot);
        spot()->slot(c.slot)->setCurrentIndex(c.index);
        EXPECT_EQ(espot().orders[c.slot], c.index - 1);
        EXPECT_EQ(slotStates(), std::string(c.states).substr(0, 16));
    }
    // a file's empty slot shows "X" and disables the rest on show
    espot().orders[5] = -1;
    clickMenu(Btn_Display_Osd);
    clickMenu(Btn_Display_Spot);
    EXPECT_EQ(spot()->slot(5)->currentText(), "X");
    EXPECT_EQ(slotStates(), "eeeeeedddddddddd");
    pageState(*spot()).btnDefault()->click();
    EXPECT_EQ(espot().mode, 1);
    EXPECT_EQ(espot().dwell, 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(espot().orders[i], i);
    EXPECT_EQ(slotStates(), std::string(16, 'e'));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupSpotTest, KeyMapWalksTheGrid)
{
    openPage(Btn_Display_Spot);
    ASSERT_EQ(spot()->keymap().size(), 35u);
    frame()->button(Btn_Display_Spot)->setFocus();
    keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(spot()->slot(0)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Right});
    EXPECT_TRUE(spot()->slot(5)->hasFocus());
    // slots 16-19 are not on this board: Down from the last row of slots ends on Apply
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*spot()).btnApply()->hasFocus());
    // a disabled slot is passed over
    spot()->slot(6)->setCurrentIndex(0);
    spot()->slot(5)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*spot()).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(spot()->slot(3)->hasFocus());
    spot()->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(spot()->combo(TSetupSpot::RowMode)->hasFocus());
    spot()->setFocus();
    key(JOG_RIGHT_KEY);
    EXPECT_TRUE(pageState(*spot()).btnDefault()->hasFocus());
}

TEST_F(SetupSpotTest, AppliedSequenceRunsOnTheSpotOutput)
{
    openPage(Btn_Display_Spot);
    spot()->combo(TSetupSpot::RowMode)->setCurrentIndex(0);
    spot()->combo(TSetupSpot::RowDwell)->setCurrentIndex(2);
    for (int i = 0; i < 3; ++i) spot()->slot(i)->setCurrentIndex(6 + i); // cameras 5, 6, 7
    spot()->slot(3)->setCurrentIndex(0);
    pageState(*spot()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(live<SpotProp>(IDX_PROP_SPOT).orders[3], -1);
    // the camera on the spot output after each tick
    std::vector<int> shown;
    for (int t = 0; t < 12; ++t) {
        m_main->tick(); // the main window's one-second tick
        const dalsim::Output out = dalsim::output(2);
        shown.push_back(out.chain.empty() ? -2 : out.chain[0]);
    }
    // from the first change on, each camera stays three ticks, in slot order
    size_t first = 0;
    while (first + 1 < shown.size() && shown[first] == shown[0]) ++first;
    ASSERT_LE(first, 3u);
    std::vector<int> runs;
    for (size_t i = first; i + 3 <= shown.size(); i += 3) {
        EXPECT_EQ(shown[i], shown[i + 1]);
        EXPECT_EQ(shown[i], shown[i + 2]);
        runs.push_back(shown[i]);
    }
    ASSERT_GE(runs.size(), 3u);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_GE(runs[i], 5);
        EXPECT_LE(runs[i], 7);
        if (i > 0) {
            EXPECT_EQ(runs[i], runs[i - 1] == 7 ? 5 : runs[i - 1] + 1);
        }
    }
}

class SetupSpotFourTest : public SetupSpotTest
{
protected:
    void device(DeviceRecord& d) const override { d.videos = 4; }
    QByteArray confText() const override
    {
        return "[SPOT]\nmode=0\ndwell=3\norders00=3\norders01=25\norders02=1\norders05=2\n";
    }
};

TEST_F(SetupSpotFourTest, FourCamerasShowAndSaveFourSlots)
{
    openPage(Btn_Display_Spot);
    EXPECT_EQ(slotStates(), "eedd");
    EXPECT_EQ(spot()->slot(0)->count(), 5);
    EXPECT_EQ(spot()->slot(0)->currentText(), "4");
    EXPECT_EQ(spot()->slot(1)->currentText(), "X"); // a file slot of 25
    EXPECT_EQ(spot()->combo(TSetupSpot::RowMode)->currentIndex(), 0);
    EXPECT_EQ(spot()->combo(TSetupSpot::RowDwell)->currentIndex(), 3);
    spot()->slot(1)->setCurrentIndex(1);
    EXPECT_EQ(slotStates(), "eeee");
    spot()->slot(0)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*spot()).btnApply()->hasFocus());
    spot()->combo(TSetupSpot::RowDwell)->setCurrentIndex(4);
    pageState(*spot()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(fileKeys("SPOT"), (QStringList{"dwell", "mode", "orders00", "orders01", "orders02", "orders03"}));
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("SPOT/orders01").toInt(), 0);
    EXPECT_EQ(file.value("SPOT/dwell").toInt(), 4);
}

} // namespace
