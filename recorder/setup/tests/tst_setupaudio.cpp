// The Audio page: links edited by swaps, the live output while the page is shown, Default, keys, and the round trip
// from a hand-written file to the saved one.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/talarmtbl.h"
#include "setup/tsetupaudio.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QSettings>
#include <QTest>

namespace
{

// Edits the links of four channels: in[r] is the input of row r, and the table marks it in that
// column. Tests write eaudio() before the page opens, because the cells are filled from it then.
class SetupAudioTest : public SetupFixture
{
protected:
    TSetupAudio* audio() { return page<TSetupAudio>(Btn_Device_Audio); }
    TAlarmtbl* table() { return audio()->m_table; }
    AudioProp& eaudio() { return edit<AudioProp>(IDX_PROP_AUDIO); }
    std::vector<int> links() { return std::vector<int>(eaudio().in, eaudio().in + 4); }
    void clickCell(int row, int col)
    {
        QTest::mouseClick(table(), Qt::LeftButton, Qt::NoModifier, table()->cellRect(row, col).center());
    }
    // Each row of the table shows exactly its stored link.
    void expectCells()
    {
        // Holds only for links 0 to 3. A bad link is shown as the row's own input, so the test for
        // that case checks single cells.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(table()->m_cells[r][c], c == eaudio().in[r] ? 1 : 0) << r << "," << c;
    }
};

// Inputs stay unique because a click exchanges two links. In "LastRow" row 3 holds 0 and takes 3;
// row 0, which had 3, receives the 0, so {3, 2, 1, 0} becomes {0, 2, 1, 3}.
TEST_F(SetupAudioTest, AClickSwapsTheLinkWithTheChannelThatHadIt)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        int row, col;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"Swap", {0, 1, 2, 3}, 0, 2, {2, 1, 0, 3}},
        {"OwnCellChangesNothing", {0, 1, 2, 3}, 1, 1, {0, 1, 2, 3}},
        {"SwapBack", {2, 1, 0, 3}, 2, 2, {0, 1, 2, 3}},
        {"LastRow", {3, 2, 1, 0}, 3, 3, {0, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(c.before.begin(), c.before.end(), eaudio().in);
        openPage(Btn_Device_Audio);
        expectCells();
        clickCell(c.row, c.col);
        EXPECT_EQ(links(), c.after);
        expectCells();
        // Leaves the page so that the next pass opens it anew and loads the links just written.
        clickMenu(Btn_Device_Camera);
    }
    EXPECT_EQ(table()->rows(), 4);
    EXPECT_EQ(table()->m_titles, (QStringList{"Camera 1", "Camera 2", "Camera 3", "Camera 4"}));
}

// Opening the page does not repair a stored 7; row 1 merely shows input 1. The click on input 3
// swaps as usual, so row 3 receives the 7 and in turn shows its own input.
TEST_F(SetupAudioTest, ABadLinkShowsTheOwnInputAndGivesItUpOnAClick)
{
    eaudio().in[1] = 7;
    openPage(Btn_Device_Audio);
    EXPECT_EQ(table()->m_cells[1][1], 1);
    clickCell(1, 3);
    EXPECT_EQ(links(), (std::vector<int>{0, 3, 2, 7}));
    EXPECT_EQ(table()->m_cells[3][3], 1); // row 3 shows its own input again
    EXPECT_EQ(eaudio().out, 1);
}

// The box counts from 1 with 0 as All Off, the device from 0 with -1 as silent: choice 3 plays
// output 2. The request is the same for each choice, so the output number does not travel in it.
TEST_F(SetupAudioTest, TheChosenOutputPlaysWhileThePageIsShown)
{
    openPage(Btn_Device_Camera);
    takeRequests();
    clickMenu(Btn_Device_Audio);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_AudioSet, 1, 0}}));
    EXPECT_EQ(dalsim::audioOut(), 0);
    audio()->m_out->setCurrentIndex(3);
    EXPECT_EQ(eaudio().out, 3);
    EXPECT_EQ(dalsim::audioOut(), 2);
    audio()->m_out->setCurrentIndex(0); // All Off
    // All Off is still sent as a request with 1; the 0 is kept for leaving the page.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_AudioSet, 1, 0}, {Act_AudioSet, 1, 0}}));
    EXPECT_EQ(eaudio().out, 0);
    EXPECT_EQ(dalsim::audioOut(), -1);
    audio()->m_out->setCurrentIndex(2);
    clickMenu(Btn_Device_Camera);
    // Only the last request is compared, because choosing output 2 just before has sent one too.
    EXPECT_EQ(takeRequests().back(), (Req{Act_AudioSet, 0, 0}));
    EXPECT_EQ(dalsim::audioOut(), -1);
}

TEST_F(SetupAudioTest, DefaultRestoresTheLinksAndTheOutputFollows)
{
    // The temporary vector lives to the end of the full expression, so its iterator stays valid
    // during the copy.
    std::copy_n(std::vector<int>{3, 2, 1, 0}.begin(), 4, eaudio().in);
    eaudio().out = 0;
    openPage(Btn_Device_Audio);
    takeRequests();
    pageState(*audio()).btnDefault()->click();
    EXPECT_EQ(links(), (std::vector<int>{0, 1, 2, 3}));
    expectCells();
    EXPECT_EQ(audio()->m_out->currentIndex(), 1);
    // Restoring the links and moving the box from 0 to 1 together send a single request.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_AudioSet, 1, 0}}));
    EXPECT_EQ(dalsim::audioOut(), 0);
}

// In edit mode the arrows move the table's cursor, outside it they move the focus. Enter, Right,
// Enter therefore gives row 0 input 1 and row 1 input 0, and Escape is needed before Down can
// leave the table.
TEST_F(SetupAudioTest, KeysReachTheTableAndItsEditMode)
{
    openPage(Btn_Device_Audio);
    EXPECT_EQ(audio()->keymap().size(), 19u);
    // the page button leads into the table
    frame()->button(Btn_Device_Audio)->setFocus();
    key(Qt::Key_Right);
    ASSERT_TRUE(table()->hasFocus());
    keys({Qt::Key_Enter, Qt::Key_Right, Qt::Key_Enter});
    EXPECT_EQ(links(), (std::vector<int>{1, 0, 2, 3}));
    keys({Qt::Key_Escape, Qt::Key_Down});
    EXPECT_TRUE(audio()->m_out->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Up});
    EXPECT_TRUE(audio()->m_out->hasFocus());
    // nothing focused: the Default button
    audio()->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*audio()).btnDefault()->hasFocus());
}

class SetupAudioFileTest : public SetupAudioTest
{
protected:
    // Holds an input out of range (9) and a 2 that collides once channel 2 falls back to its own
    // input, so loading has to settle both.
    QByteArray confText() const override { return "[AUDIO]\nin00=1\nin01=0\nin02=9\nin03=2\nout=4\n"; }
};

TEST_F(SetupAudioFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPage(Btn_Device_Audio);
    // 9 is not an input of four: channel 2 reads its own, and channel 3 gives up the repeated 2
    EXPECT_EQ(links(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(audio()->m_out->currentIndex(), 4);
    clickCell(3, 0); // channel 4 takes input 1 from channel 2
    // Counted from 0, row 3 held 3 and takes 0 from row 1, which receives the 3.
    EXPECT_EQ(links(), (std::vector<int>{1, 3, 2, 0}));
    audio()->m_out->setCurrentIndex(2);
    // Forgets the calls made while editing, so the DalAinLink found below belongs to Apply.
    dalsim::clearJournal();
    pageState(*audio()).btnApply()->click();
    settle();
    waitRun();
    bool linked = false;
    for (const dalsim::Call& c : dalsim::takeJournal()) linked |= c.fn == "DalAinLink";
    EXPECT_TRUE(linked);
    const std::vector<int32_t> device = dalsim::audioLinks();
    // Guards the range below; the device may report more than four links, and only the first four
    // are compared.
    ASSERT_GE(device.size(), 4u);
    EXPECT_EQ(std::vector<int>(device.begin(), device.begin() + 4), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(dalsim::audioOut(), 1);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("AUDIO/in01").toInt(), 3);
    EXPECT_EQ(file.value("AUDIO/in03").toInt(), 0);
    EXPECT_EQ(file.value("AUDIO/out").toInt(), 2);
    EXPECT_EQ(fileKeys("AUDIO"), (QStringList{"in00", "in01", "in02", "in03", "out"}));
}

} // namespace
