// The Event In page: the cycle of a cell by its column's sensor and text input, loading and Default, the keys.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_record.h"
#include "dvr/setupacts.h"
#include "setup/tsetupeventin.h"
#include "toolkit/tbutton.h"

namespace
{

class SetupEventinTest : public SetupFixture
{
protected:
    TSetupEventin* ev() { return page<TSetupEventin>(Btn_Record_Eventin); }
    EventProp& eev() { return edit<EventProp>(IDX_PROP_EVENT); }
    DeviceRecord& edev() { return edit<DeviceRecord>(IDX_PROP_DEVICES); }
};

struct CycleCase {
    const char* name;
    int sensors, textins, row, col, start;
    std::vector<int> values; // after each click
};

const CycleCase kCycles[] = {
    {"SensorAndText", 4, 1, 0, 0, 3, {0, 1, 2, 4, 3}},
    {"SensorOnly", 4, 1, 1, 1, 3, {0, 1, 2, 3, 0}},
    {"NoSensorToggles", 1, 1, 2, 3, 0, {2, 0, 2}},
    {"NoSensorFromAStoredValue", 1, 16, 5, 2, 4, {0, 2}},
};

class EventinCycleTest : public SetupEventinTest, public testing::WithParamInterface<CycleCase>
{
};

TEST_P(EventinCycleTest, ClicksCycleTheCell)
{
    const CycleCase& c = GetParam();
    edev().sensors = c.sensors;
    edev().txtin = c.textins;
    eev().cell[c.row][c.col] = uint8_t(c.start);
    openPage(Btn_Record_Eventin);
    TButton* b = ev()->cell(c.row, c.col);
    for (size_t i = 0; i < c.values.size(); ++i) {
        b->click();
        EXPECT_EQ(eev().cell[c.row][c.col], c.values[i]) << i;
        EXPECT_EQ(b->isChecked(), c.values[i] != 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, EventinCycleTest, testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupEventinTest, LoadShowsTheCellsAndDefaultTheDiagonal)
{
    edev().sensors = 8; // the diagonal's default: 3 below the sensors, else 2
    eev().cell[0][0] = 0;
    eev().cell[3][7] = 4;
    openPage(Btn_Record_Eventin);
    EXPECT_FALSE(ev()->cell(0, 0)->isChecked());
    EXPECT_TRUE(ev()->cell(3, 7)->isChecked());
    EXPECT_TRUE(ev()->cell(15, 15)->isVisible());
    EXPECT_FALSE(ev()->cell(16, 16)->isVisible());
    EXPECT_FALSE(ev()->cell(0, 16)->isVisible());
    pageState(*ev()).btnDefault()->click();
    EXPECT_TRUE(ev()->cell(0, 0)->isChecked());
    EXPECT_FALSE(ev()->cell(3, 7)->isChecked());
    EXPECT_EQ(eev().cell[0][0], 3);
    EXPECT_EQ(eev().cell[9][9], 2);
    EXPECT_EQ(eev().cell[3][7], 0);
    // the pictures differ by value: the stored 3 shows a picture other than a 1's
    const QIcon* all = ev()->cell(0, 0)->m_icon;
    ev()->cell(1, 0)->click();
    EXPECT_EQ(eev().cell[1][0], 1);
    EXPECT_NE(ev()->cell(1, 0)->m_icon, all);
}

TEST_F(SetupEventinTest, KeysWalkTheVisibleBlock)
{
    openPage(Btn_Record_Eventin);
    ASSERT_EQ(ev()->keymap().size(), 414u);
    frame()->button(Btn_Record_Eventin)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(ev()->cell(0, 0)->hasFocus());
    // Enter clicks the focused cell
    const int before = eev().cell[0][0];
    key(Qt::Key_Enter);
    EXPECT_NE(eev().cell[0][0], before);
    // off the 16 x 16 block to the right: the page button
    ev()->cell(2, 15)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(frame()->button(Btn_Record_Eventin)->hasFocus());
    // Apply's Up reaches the last visible row
    pageState(*ev()).btnApply()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(ev()->cell(15, 0)->hasFocus());
    ev()->cell(15, 3)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*ev()).btnApply()->hasFocus());
}

} // namespace
