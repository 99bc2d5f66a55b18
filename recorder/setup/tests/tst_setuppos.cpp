// The POS page: the five inputs and the section-wide overlay, words typed on the keyboard, the port states after the
// query, keys, and the round trip from a hand-written file (older and current keys) to the saved one.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetuppos.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// These tests select one of the five inputs, change its boxes and words, and check that the values
// reach that input's entry in the edit copy, while the two overlay boxes write to fields shared by
// the section. Port states come from the simulated device, by a query the page sends shortly after
// it is shown. The file tests feed older or current keys to the loader, and the last one follows
// Apply to the device and the saved file.
class SetupPosTest : public SetupFixture
{
protected:
    TSetupPos* pos() { return page<TSetupPos>(Btn_Device_Pos); }
    PosProp& epos() { return edit<PosProp>(IDX_PROP_POS); }
    TCombo* box(int b) { return pos()->m_boxes[b]; }
    // The cast is unchecked and relies on the global keyboard being a TVKeyboard.
    TVKeyboard* keyboard() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    // Input 0 is the serial port, and 1 to 4 are USB1 to USB4. The click goes through the button,
    // so the page loads the input as it would for a user.
    void input(int n) { pos()->m_inputs[n]->click(); }
    // Waits for the port query sent 100 ms after the show, and its answer.
    void waitQuery()
    {
        // Polls while the event loop runs, for up to two seconds. Each poll drains the queue, so
        // other requests sent in that time are lost to the test.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const Req& r : takeRequests())
                    if (r.code == Act_InfoPos) return true;
                return false;
            },
            2000));
        // The request being seen does not mean that its answer has arrived; this lets the answer
        // reach the page.
        settle();
    }
    QStringList captions()
    {
        QStringList out;
        for (TButton* b : pos()->m_inputs) out << b->m_caption;
        return out;
    }
};

TEST_F(SetupPosTest, PortStatesMarkTheUsbButtonsAfterTheQuery)
{
    // The braces zero the whole struct, so USB2 and USB4 count as not present.
    PosInfo ports{};
    ports.serial = 1;
    ports.usb[0] = 1;
    // A value other than 1, to show that the mark does not depend on exactly 1.
    ports.usb[2] = 5;
    // Has to be set before the page is shown, since the query reads the states from the simulated
    // device.
    dalsim::setPosPorts(ports);
    // shown, its query not yet answered
    openSetup(Btn_Device);
    clickMenu(Btn_Device_Pos);
    EXPECT_EQ(captions(), (QStringList{"Serial", "USB1(X)", "USB2(X)", "USB3(X)", "USB4(X)"}));
    waitQuery();
    // USB1 and USB3 change to O. The serial button carries no mark before or after, although its
    // port is reported too.
    EXPECT_EQ(captions(), (QStringList{"Serial", "USB1(O)", "USB2(X)", "USB3(O)", "USB4(X)"}));
}

TEST_F(SetupPosTest, InputsHaveTheirOwnFieldsAndShareTheOverlay)
{
    openPage(Btn_Device_Pos);
    input(3);
    // State 1 is the selected input, state 2 one that is not selected.
    EXPECT_EQ(pos()->m_inputs[3]->state(), 1);
    EXPECT_EQ(pos()->m_inputs[0]->state(), 2);
    // An input's default channel is its index plus one: 4 for input 3 here, 1 for input 0 further
    // down.
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 4);
    box(TSetupPos::Box_Channel)->setCurrentIndex(9);
    box(TSetupPos::Box_Baud)->setCurrentIndex(5);
    box(TSetupPos::Box_Lines)->setCurrentIndex(4);
    box(TSetupPos::Box_OverlayPos)->setCurrentIndex(3);
    box(TSetupPos::Box_OverlayTime)->setCurrentIndex(11);
    EXPECT_EQ(epos().s[3].channel, 9);
    EXPECT_EQ(epos().s[3].baudrate, 5);
    EXPECT_EQ(epos().s[3].morelines, 4);
    // Input 0 keeps its own channel although input 3 was changed on the same box.
    EXPECT_EQ(epos().s[0].channel, 1);
    input(0);
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 1);
    // The overlay boxes keep their values across the change of input, unlike the channel box.
    EXPECT_EQ(box(TSetupPos::Box_OverlayPos)->currentIndex(), 3);
    EXPECT_EQ(box(TSetupPos::Box_OverlayTime)->currentIndex(), 11);
    EXPECT_EQ(epos().overlaypos, 3);
    // Default reloads the shown input
    input(3);
    pageState(*pos()).btnDefault()->click();
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 4);
    EXPECT_EQ(box(TSetupPos::Box_OverlayTime)->currentIndex(), 5);
    // Default reloads the page but must not jump back to the serial input.
    EXPECT_EQ(pos()->m_input, 3);
}

TEST_F(SetupPosTest, WordsFromTheKeyboard)
{
    // 13 characters of 3 bytes and one of 1 byte. The word is stored as 10 characters, or 30
    // bytes; an eleventh would need 33. The cut drops that character whole instead of leaving part
    // of its bytes.
    const QString korean = QString(13, QChar(0xAC00)) + "A"; // 40 bytes in UTF-8
    struct Case {
        const char* name;
        int field;
        QString typed;
        bool ok;
        QString stored;
        bool warned;
    };
    // The order matters, since the cases share one open page: the cancelled and the refused word
    // both expect the TOTAL that the first case stored.
    const Case cases[] = {
        {"Plain", 0, "TOTAL", true, "TOTAL", false},
        {"KoreanCutOnACharacter", 1, korean, true, QString(10, QChar(0xAC00)), false},
        {"CancelKeepsTheWord", 0, "OTHER", false, "TOTAL", false},
        {"LineBreakRefused", 0, "TO\nTAL", true, "TOTAL", true},
        {"LastIgnoreWord", 5, "VOID", true, "VOID", false},
    };
    openPage(Btn_Device_Pos);
    input(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // the keyboard gave the activation back to no window
        QApplication::setActiveWindow(m_main.get());
        pos()->m_words[c.field]->setFocus();
        key(Qt::Key_Enter); // Enter on a word field opens the keyboard
        ASSERT_TRUE(keyboard()->isVisible());
        answerKeyboard(c.typed, c.ok);
        EXPECT_EQ(msg()->isVisible(), c.warned);
        // The warning has to be answered, or it would still be open when the next case starts.
        if (msg()->isVisible()) answerQuestion(0);
        // Maps the word fields 0 to 5 to their members: start, end, then the four ignore words, so
        // field 5 is ignore4.
        char* const words[] = {epos().s[2].ta_start, epos().s[2].ta_end,  epos().s[2].ignore,
                               epos().s[2].ignore2,  epos().s[2].ignore3, epos().s[2].ignore4};
        EXPECT_EQ(QString::fromUtf8(words[c.field]), c.stored);
        EXPECT_EQ(pos()->m_words[c.field]->text(), c.stored);
    }
    // The words were typed with input 2 selected, so the serial input's first word must still be
    // empty.
    EXPECT_EQ(epos().s[0].ta_start[0], 0);
}

TEST_F(SetupPosTest, KeysFollowTheColumn)
{
    openPage(Btn_Device_Pos);
    EXPECT_EQ(pos()->keymap().size(), 33u);
    // Input 2 is selected first so that reaching its button from below can be told apart from a
    // fixed jump to the first one.
    input(2);
    box(TSetupPos::Box_Lines)->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(pos()->m_words[2]->hasFocus()); // ignore word 1, not 4
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    EXPECT_TRUE(pos()->m_inputs[2]->hasFocus()); // the selected input
    key(Qt::Key_Left);
    EXPECT_TRUE(pos()->m_inputs[1]->hasFocus());
    key(Qt::Key_Enter); // Enter on a button presses it
    EXPECT_EQ(pos()->m_input, 1);
    box(TSetupPos::Box_OverlayTime)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*pos()).btnApply()->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(pageState(*pos()).btnDefault()->hasFocus());
    key(Qt::Key_Up);
    // The overlay time box is the way up from Default as well, although Down from it leads to
    // Apply.
    EXPECT_TRUE(box(TSetupPos::Box_OverlayTime)->hasFocus());
}

class SetupPosOldFileTest : public SetupPosTest
{
protected:
    QByteArray confText() const override
    {
        // Older keys carry no input index. One current key, s[1].channel, is mixed in to show
        // which form wins when both are present.
        return "[POS]\nchannel=3\nbaudrate=2\nmorelines=1\nta_start=BEGIN\nignore4=VOID\noverlaypos=2\n"
               "overlaytime=99\ns[1].channel=7\n";
    }
};

TEST_F(SetupPosOldFileTest, OlderKeysLoadTheSerialInput)
{
    openPage(Btn_Device_Pos);
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 3);
    EXPECT_EQ(box(TSetupPos::Box_Baud)->currentIndex(), 2);
    EXPECT_EQ(box(TSetupPos::Box_Lines)->currentIndex(), 1);
    EXPECT_EQ(pos()->m_words[0]->text(), "BEGIN");
    EXPECT_EQ(pos()->m_words[5]->text(), "VOID");
    EXPECT_EQ(box(TSetupPos::Box_OverlayPos)->currentIndex(), 2);
    EXPECT_EQ(box(TSetupPos::Box_OverlayTime)->currentIndex(), 5); // out of range: the default
    input(1);
    // Input 1 shows its default, 2, and not the 7 from the file: once the older keys are taken,
    // the indexed one is ignored.
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 2); // the current keys are not read
}

class SetupPosFileTest : public SetupPosTest
{
protected:
    QByteArray confText() const override
    {
        // Input 0 has a channel, a baud rate and a line count outside their lists, and the overlay
        // position is out of range too. Input 1's channel 0 is a valid choice, so it must not be
        // taken for a missing value. The start word is given as raw UTF-8 bytes.
        return "[POS]\ns[0].channel=99\ns[0].baudrate=-1\ns[0].morelines=5\ns[0].ta_start=\xEC\x8B\x9C\xEC\x9E\x91\n"
               "s[1].channel=0\ns[1].baudrate=3\ns[1].ta_end=END\noverlaypos=4\noverlaytime=2\n";
    }
};

TEST_F(SetupPosFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPage(Btn_Device_Pos);
    // values outside their lists read as the defaults
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 1);
    EXPECT_EQ(box(TSetupPos::Box_Baud)->currentIndex(), 0);
    EXPECT_EQ(box(TSetupPos::Box_Lines)->currentIndex(), 0);
    EXPECT_EQ(box(TSetupPos::Box_OverlayPos)->currentIndex(), 0);
    // 2 is within the list and is kept, so a bad overlay position does not reset the overlay time
    // beside it.
    EXPECT_EQ(box(TSetupPos::Box_OverlayTime)->currentIndex(), 2);
    EXPECT_EQ(pos()->m_words[0]->text(), QString::fromUtf8("\xEC\x8B\x9C\xEC\x9E\x91"));
    input(1);
    EXPECT_EQ(box(TSetupPos::Box_Channel)->currentIndex(), 0);
    EXPECT_EQ(pos()->m_words[1]->text(), "END");
    box(TSetupPos::Box_Channel)->setCurrentIndex(12);
    // Calls the slot directly, which opens the keyboard for word field 3, the second ignore word.
    pos()->sl_edclicked(3);
    answerKeyboard("VOID");

    dalsim::clearJournal();
    pageState(*pos()).btnApply()->click();
    settle();
    waitRun();
    bool set = false;
    // Other device calls may be in the journal as well; one DalPosSet among them is enough.
    for (const dalsim::Call& c : dalsim::takeJournal()) set |= c.fn == "DalPosSet";
    EXPECT_TRUE(set);
    const PosCfg device = dalsim::posSetup();
    // The device gets the channel one lower than the page's index: 12 on the page is 11 here,
    // while the file keeps 12.
    EXPECT_EQ(device.inputs[1].channel, 11);
    EXPECT_EQ(device.inputs[1].baud, 3);
    // Word field 3 is ignore2 in the properties and entry 1 in the device's zero-based list.
    EXPECT_STREQ(device.inputs[1].ignore[1], "VOID");
    EXPECT_STREQ(device.inputs[0].start, "\xEC\x8B\x9C\xEC\x9E\x91");
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    file.beginGroup("POS");
    // Input 0 was never edited, yet the 99 from the file is saved as 1: the default taken at
    // loading replaces the bad value.
    EXPECT_EQ(file.value("s[0].channel").toInt(), 1);
    EXPECT_EQ(file.value("s[1].channel").toInt(), 12);
    EXPECT_EQ(file.value("s[1].ignore2").toString(), "VOID");
    EXPECT_EQ(file.value("overlaytime").toInt(), 2);
    // Saving writes indexed keys and no older channel key, which would otherwise make the next
    // load take the older form.
    EXPECT_FALSE(file.contains("channel"));
}

} // namespace
