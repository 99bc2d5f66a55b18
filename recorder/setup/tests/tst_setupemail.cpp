// The E-mail page (switch, keyboards and what they store, Default, the test on values not yet applied, keys) and its
// Event Set dialog (buttons by the device's counts, row toggles, CANCEL and its stand-ins restoring the section),
// with the round trip from a hand-written file through the page and Apply to the saved file.
#include "setupfixture.h"

#include "app/props_network.h"
#include "dvr/setupacts.h"
#include "msgcapture.h"
#include "root/dvrpath.h"
#include "setup/tsetupemail.h"
#include "setup/tsetupemailevt.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tstatuswnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QApplication>
#include <QSettings>

#include <cstring>

namespace
{

// Zeroes the whole array before copying, so the bytes behind the text are known and the tests can
// compare sections with memcmp. At most N - 1 characters are copied, so the last byte stays zero
// and ends the text however long it is.
template <size_t N> void setField(char (&f)[N], const char* text)
{
    std::memset(f, 0, N);
    std::strncpy(f, text, N - 1);
}

// Shared helpers for the page and its dialog. Each accessor looks its object up at every call, so
// a test keeps no pointer of its own. e() is the edit copy the controls write to; what Apply has
// published is read with live<EmailProp>() instead.
class SetupEmailTest : public SetupFixture
{
protected:
    TSetupEmail* email() { return page<TSetupEmail>(Btn_Network_Email); }
    TSetupEmailEvt* dlg() { return email()->eventDialog(); }
    EmailProp& e() { return edit<EmailProp>(IDX_PROP_EMAIL); }
    TVKeyboard* keyboard() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    TVKeyNumboard* numboard() { return static_cast<TVKeyNumboard*>(g_obj.numboard); }
    // Sets the same counts in both device records, index 0 and index 1, so the rows of the dialog
    // do not depend on which of the two is read. The tests call it before they open the page.
    void counts(int sensors, int cameras, int txtin)
    {
        for (int live : {0, 1}) {
            auto& d = prop<DeviceRecord>(IDX_PROP_DEVICES, live);
            d.sensors = sensors;
            d.videos = cameras;
            d.txtin = txtin;
        }
    }
    // An ASSERT_ in a helper leaves only the helper: the failure is recorded, but the calling test
    // runs on with its next line.
    void openEmail()
    {
        openPage(Btn_Network_Email);
        ASSERT_TRUE(email()->isVisible());
    }
    // Needs the page open with e-mail switched on, since the Event button is disabled while it is
    // off.
    void openDialog()
    {
        email()->button(TSetupEmail::BtnEvent)->click();
        settle();
        ASSERT_TRUE(dlg()->isVisible());
    }
    void clickDlg(int id)
    {
        dlg()->button(id)->click();
        settle();
    }
    // Counts the buttons of a closed id range that are meant to be seen. An id without a button
    // counts as 0, and isVisibleTo asks about the button within the dialog, not whether the dialog
    // itself is on screen. With 4 sensors shown(0, 19) gives 4.
    int shown(int first, int last)
    {
        int n = 0;
        for (int id = first; id <= last; ++id) n += dlg()->button(id) && dlg()->button(id)->isVisibleTo(dlg());
        return n;
    }
    void TearDown() override
    {
        // Comes before the base class clean-up, so that an answer still on its way, such as that
        // of a test mail, does not arrive while the fixture is being taken down.
        dalsim::waitServiceAnswers();
        SetupFixture::TearDown();
    }
};

// The stored values differ from those Default sets (port 25, duration 0), so a switch that reset
// the fields would be noticed.
TEST_F(SetupEmailTest, OnOffDisablesTheOtherControlsAndKeepsTheValues)
{
    e().on = 1;
    e().authOn = 1;
    setField(e().server, "smtp.example");
    e().port = 587;
    e().dur = 2;
    openEmail();
    EXPECT_EQ(email()->edit(TSetupEmail::EdServer)->text(), "smtp.example");
    EXPECT_EQ(email()->edit(TSetupEmail::EdPort)->text(), "587");
    EXPECT_EQ(email()->durationCombo()->currentIndex(), 2);
    EXPECT_TRUE(email()->button(TSetupEmail::BtnAuth)->isChecked());
    // Taken after the page has opened, so the comparison at the end covers only what the two
    // clicks on the switch did.
    const EmailProp before = e();

    email()->button(TSetupEmail::BtnOn)->click();
    EXPECT_EQ(e().on, 0);
    for (int id : {TSetupEmail::BtnAuth, TSetupEmail::BtnSsl, TSetupEmail::BtnTest, TSetupEmail::BtnEvent})
        EXPECT_FALSE(email()->button(id)->isEnabled()) << id;
    // The field ids run from 0 to Edits - 1, so a new field is covered without a change here.
    for (int id = 0; id < TSetupEmail::Edits; ++id) EXPECT_FALSE(email()->edit(id)->isEnabled()) << id;
    EXPECT_FALSE(email()->durationCombo()->isEnabled());
    // These three stay usable while e-mail is off: the switch to turn it on again, Default, and
    // Apply to save the off state.
    for (int id : {TSetupEmail::BtnOn, TSetupEmail::BtnDefault, TSetupEmail::BtnApply})
        EXPECT_TRUE(email()->button(id)->isEnabled()) << id;

    email()->button(TSetupEmail::BtnOn)->click();
    // Two clicks must give back every byte of the section, including the fields this test does not
    // read one by one.
    EXPECT_EQ(std::memcmp(&before, &e(), sizeof before), 0);
    EXPECT_TRUE(email()->edit(TSetupEmail::EdServer)->isEnabled());
    EXPECT_EQ(email()->edit(TSetupEmail::EdServer)->text(), "smtp.example");
}

// Starts from a section with texts, flags, port and duration all set, including flags that only
// the dialog shows, so that each kind of value has something to lose.
TEST_F(SetupEmailTest, DefaultClearsTheTextsAndTheDialogFlags)
{
    e().on = 1;
    setField(e().to, "ops@example");
    setField(e().pw, "secret");
    e().port = 465;
    e().dur = 3;
    e().motion[2] = 1;
    e().smartOn = 1;
    openEmail();
    email()->button(TSetupEmail::BtnDefault)->click();
    settle();
    // Value-initialised, so all fields are zero or empty; the port is the one default that is not
    // zero.
    EmailProp expected{};
    expected.port = 25;
    EXPECT_EQ(std::memcmp(&expected, &e(), sizeof expected), 0);
    EXPECT_EQ(email()->edit(TSetupEmail::EdPort)->text(), "25");
    EXPECT_TRUE(email()->edit(TSetupEmail::EdTo)->text().isEmpty());
    EXPECT_EQ(email()->durationCombo()->currentIndex(), 0);
    // Default also turns the switch off (on is 0 in the expected section), which disables the
    // fields again.
    EXPECT_FALSE(email()->edit(TSetupEmail::EdTo)->isEnabled());
}

// One entry typed into one field, with what must be stored afterwards. For a refused entry the
// stored value is the old one the test put there.
struct TypeCase {
    const char* name;
    int edit;
    QString typed;
    QByteArray stored; // the field's bytes, or the port as text
    // True when the page must answer with its "Invalid Data!!" message.
    bool refused;
};

class EmailTyping : public SetupEmailTest, public testing::WithParamInterface<TypeCase>
{
};

// Opens the keyboard of one field, answers it, then checks three things: whether the message
// appeared, what the edit copy holds, and that the page shows the stored value and not the typed
// one.
TEST_P(EmailTyping, KeyboardAnswerStoresOrRefuses)
{
    const TypeCase& c = GetParam();
    e().on = 1;
    // Each field starts with an old value, so a refused entry (old value kept) can be told from an
    // accepted empty one (field cleared).
    setField(e().to, "old@example");
    setField(e().from, "old@example");
    setField(e().server, "old.example");
    setField(e().id, "old");
    e().port = 25;
    openEmail();
    email()->sl_edclicked(c.edit);
    settle();
    // The port is typed on the number pad, the texts on the full keyboard. The cast to the common
    // base gives both branches of the conditional one type.
    TVKeyPad* pad = c.edit == TSetupEmail::EdPort ? static_cast<TVKeyPad*>(numboard()) : keyboard();
    ASSERT_TRUE(pad->isVisible());
    if (c.edit == TSetupEmail::EdPort && !TVKeyNumboard::validEntry(c.typed, 0)) {
        // the keypad refuses it itself; the page reads what reaches it base 10
        pad->sl_btnclicked(1, 0);
        email()->sl_reply(0, c.typed);
    } else {
        answerKeyboard(c.typed);
    }
    EXPECT_EQ(msg()->isVisible(), c.refused);
    // The message is answered before the stored value is read, so the check also shows that
    // answering it does not let the refused text through.
    if (c.refused) {
        EXPECT_EQ(msg()->m_text, "Invalid Data!!");
        answerQuestion(0);
    }
    // The port is a number, not a character array, so it is compared as text and the test ends
    // here. An entry that does not convert is stored as 0, without a message.
    if (c.edit == TSetupEmail::EdPort) {
        EXPECT_EQ(QByteArray::number(e().port), c.stored);
        EXPECT_EQ(email()->edit(c.edit)->text().toUtf8(), c.stored);
        return;
    }
    // Any id not named here falls through to the password, so a case for another text field needs
    // its own branch.
    const char* f = c.edit == TSetupEmail::EdTo       ? e().to
                    : c.edit == TSetupEmail::EdServer ? e().server
                    : c.edit == TSetupEmail::EdId     ? e().id
                                                      : e().pw;
    EXPECT_EQ(QByteArray(f), c.stored);
    // The field on the page follows the stored bytes: after typing 70 letters it shows 63.
    EXPECT_EQ(email()->edit(c.edit)->text(), QString::fromUtf8(c.stored));
}

// The cuts are in bytes of UTF-8. An e with acute takes two bytes, so 40 of them are 80 bytes; 31
// fit in 62, and the 63rd byte would be half a character, so it is left out. A text with a line
// break is refused whole, not cut at the break. 99999999999 is beyond a 32-bit int and ends as 0.
const TypeCase kTypeCases[] = {
    {"Receiver", TSetupEmail::EdTo, "ops@example.org", "ops@example.org", false},
    {"EmptyServer", TSetupEmail::EdServer, "", "", false},
    {"LongServerCutTo63", TSetupEmail::EdServer, QString(70, 'a'), QByteArray(63, 'a'), false},
    {"MultibyteCutWhole", TSetupEmail::EdId, QString(40, QChar(0xe9)), QString(31, QChar(0xe9)).toUtf8(), false},
    {"ReceiverWithLineBreak", TSetupEmail::EdTo, "a@b\r\nBcc: x@y", "old@example", true},
    {"ServerWithLineBreak", TSetupEmail::EdServer, "smtp\n", "old.example", true},
    {"Port", TSetupEmail::EdPort, "587", "587", false},
    {"PortNotANumber", TSetupEmail::EdPort, "25x", "0", false},
    {"PortTooLarge", TSetupEmail::EdPort, "99999999999", "0", false},
};
// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Edits, EmailTyping, testing::ValuesIn(kTypeCases),
                         [](const testing::TestParamInfo<TypeCase>& i) { return std::string(i.param.name); });

// One keyboard object serves all fields, so the hidden display set for the password must be undone
// when the next field opens it. The test also follows the password through Apply and searches the
// log for it.
TEST_F(SetupEmailTest, PasswordKeyboardHidesThePasswordAndTheNextKeyboardDoesNot)
{
    // Created first, so that it also catches what is logged while the page opens.
    MsgCapture log;
    e().on = 1;
    setField(e().pw, "mail-secret");
    setField(e().to, "ops@example");
    openEmail();
    EXPECT_EQ(email()->edit(TSetupEmail::EdPw)->echoMode(), QLineEdit::Password);
    email()->sl_edclicked(TSetupEmail::EdPw);
    settle();
    ASSERT_TRUE(keyboard()->isVisible());
    // The text is in the keyboard's field in full; only its display is hidden. The limit of 63 is
    // the length at which the cases above cut a long server name.
    EXPECT_EQ(keyboard()->m_edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(keyboard()->m_edit->text(), "mail-secret");
    EXPECT_EQ(keyboard()->m_edit->maxLength(), 63);
    answerKeyboard("new-secret");
    EXPECT_STREQ(e().pw, "new-secret");

    email()->sl_edclicked(TSetupEmail::EdTo);
    settle();
    EXPECT_EQ(keyboard()->m_edit->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(keyboard()->m_edit->text(), "ops@example");
    // a cancelled keyboard changes nothing
    answerKeyboard("other@example", false);
    EXPECT_STREQ(e().to, "ops@example");
    EXPECT_EQ(email()->edit(TSetupEmail::EdTo)->text(), "ops@example");

    email()->button(TSetupEmail::BtnApply)->click();
    settle();
    waitRun();
    EXPECT_STREQ(live<EmailProp>(IDX_PROP_EMAIL).pw, "new-secret");
    // The old password and the new one both contain "secret", so one search finds either of them
    // in debug output and warnings.
    for (const QString& line : log.debug + log.warnings) {
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
    }
}

// Two rounds, with e-mail off and on. Both send the request, but only the second leads to a mail
// call, and neither changes the live section.
TEST_F(SetupEmailTest, TestMailUsesTheEditedValuesBeforeApply)
{
    struct Case {
        int on;
        bool sent;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.on);
        e().on = c.on;
        openEmail();
        // The fields are disabled while e-mail is off, so only the second round types a server.
        if (c.on) {
            email()->sl_edclicked(TSetupEmail::EdServer);
            settle();
            answerKeyboard("smtp.edited");
        }
        // Drops the requests and journal entries made by opening the page and typing, so that what
        // is found below comes from the Test button alone.
        takeRequests();
        dalsim::clearJournal();
        email()->sl_btnclicked(TSetupEmail::BtnTest, 0);
        settle();
        // The request goes out in both rounds, so an off switch does not stop the button; it is
        // the service call further on that is missing.
        EXPECT_EQ(takeCodes(), (std::vector<int>{Act_TestEmail}));
        // The journal is read only after the service has answered; read earlier, it could show no
        // call in the round that expects one.
        dalsim::waitServiceAnswers();
        settle();
        EXPECT_EQ(dalsim::journalNames("DalNeseTestEmail").size(), c.sent ? 1u : 0u);
        // The live server is still empty although "smtp.edited" was typed, so the test must have
        // used the edit copy without applying it.
        EXPECT_EQ(live<EmailProp>(IDX_PROP_EMAIL).server[0], 0);
        if (!c.on) {
            auto* status = m_main->wnd<TStatusWnd>(Wnd_Status);
            EXPECT_EQ(status->m_text, "Failed!! Invalid Setting!!");
        }
        // Leaves through Cancel and lets it finish before the next round opens the page again.
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

TEST_F(SetupEmailTest, KeysWalkThePageAndEnterOpensTheKeyboard)
{
    e().on = 1;
    openEmail();
    // Guards the size of the key table: a control added to the page or taken away changes it, and
    // the walks below then need another look.
    ASSERT_EQ(email()->keymap().size(), 27u);
    email()->button(TSetupEmail::BtnOn)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(email()->edit(TSetupEmail::EdTo)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(email()->edit(TSetupEmail::EdServer)->hasFocus());
    key(Qt::Key_Enter);
    ASSERT_TRUE(keyboard()->isVisible());
    // The page remembers which field opened the keyboard, since the same keyboard answers for all
    // of them.
    EXPECT_EQ(email()->m_edit, TSetupEmail::EdServer);
    answerKeyboard("", false);
    QApplication::setActiveWindow(m_main.get());
    // with e-mail off, Down from the switch passes every disabled row
    email()->button(TSetupEmail::BtnOn)->setFocus();
    key(Qt::Key_Enter);
    EXPECT_EQ(e().on, 0);
    key(Qt::Key_Down);
    // Either button is accepted, as the point is that no disabled control takes the focus.
    EXPECT_TRUE(email()->button(TSetupEmail::BtnDefault)->hasFocus() ||
                email()->button(TSetupEmail::BtnApply)->hasFocus());
    // Emptied just before the key, so the single Cancel request must come from Escape.
    takeRequests();
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    waitRun();
}

// ---- the Event Set dialog ----

struct CountCase {
    const char* name;
    // Passed to counts() before the dialog opens; the buttons shown and the row below VideoLoss
    // follow from them.
    int sensors, cameras, txtin;
};

class EmailEventCounts : public SetupEmailTest, public testing::WithParamInterface<CountCase>
{
};

// Checks the dialog against the device's counts: how many buttons each row shows, where All
// stands, and that the keys pass over what is hidden.
TEST_P(EmailEventCounts, RowsFollowTheDevice)
{
    const CountCase& c = GetParam();
    counts(c.sensors, c.cameras, c.txtin);
    e().on = 1;
    // Stored even in the case without text inputs, to see at the end what OK does to a flag whose
    // button is hidden.
    e().txtin[0] = 1;
    openEmail();
    openDialog();
    // Each row has 20 button ids: sensors from 0, motion from 21, video loss from 42. The last two
    // both follow the camera count.
    EXPECT_EQ(shown(0, 19), c.sensors);
    EXPECT_EQ(shown(21, 40), c.cameras);
    EXPECT_EQ(shown(42, 61), c.cameras);
    for (int all : {TSetupEmailEvt::AllSensor, TSetupEmailEvt::AllMotion, TSetupEmailEvt::AllVloss}) {
        EXPECT_TRUE(dlg()->button(all)->isVisible());
        // All must stand to the right of the button with the id before it, whatever number of
        // buttons the device leaves visible.
        EXPECT_GT(dlg()->button(all)->x(), dlg()->button(all - 1)->x());
    }
    EXPECT_EQ(dlg()->button(TSetupEmailEvt::BtnPos)->isVisible(), c.txtin > 0);
    // The same size is expected for both devices: hidden buttons keep their entries in the key
    // table and are passed over while walking.
    EXPECT_EQ(dlg()->keymap().size(), 69u);
    // Down from the VideoLoss row reaches POS, or S.M.A.R.T. without text inputs
    dlg()->button(42)->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(dlg()->button(c.txtin > 0 ? TSetupEmailEvt::BtnPos : TSetupEmailEvt::BtnSmart)->hasFocus());
    // Left from input 1 wraps to the row's All
    dlg()->button(21)->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(dlg()->button(TSetupEmailEvt::AllMotion)->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(dlg()->button(21)->hasFocus());
    // the page's keys went to the dialog: the page's own focus never moved
    EXPECT_TRUE(dlg()->isVisible());
    // OK must leave the flag of a hidden POS button as it was, not write 0 for a button the user
    // could not see.
    if (c.txtin == 0) {
        dlg()->sl_btnclicked(TSetupEmailEvt::BtnOk, 0);
        EXPECT_EQ(e().txtin[0], 1);
    }
}

// One device with fewer sensors than cameras and a text input, one with 16 of each and none, so
// the row lengths and both states of POS are covered.
const CountCase kCountCases[] = {
    {"Sensors4Cameras8Pos", 4, 8, 1},
    {"Sensors16Cameras16NoTextInputs", 16, 16, 0},
};
INSTANTIATE_TEST_SUITE_P(Devices, EmailEventCounts, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

// All sets the whole row while any shown button is off, and clears it once all are on. The second
// click comes after OK and a new opening, so the stored flags must carry the state over.
TEST_F(SetupEmailTest, AllChecksTheRowThenClearsItAcrossOpenings)
{
    counts(4, 8, 1);
    e().on = 1;
    // One flag of eight makes the row mixed, and All must complete it, not invert each button.
    e().motion[1] = 1;
    e().motion[12] = 1; // beyond the camera count: never touched
    openEmail();
    openDialog();
    clickDlg(TSetupEmailEvt::AllMotion);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(e().motion[i], 1) << i;
        EXPECT_TRUE(dlg()->button(21 + i)->isChecked()) << i;
    }
    clickDlg(TSetupEmailEvt::BtnOk);
    EXPECT_FALSE(dlg()->isVisible());
    openDialog();
    clickDlg(TSetupEmailEvt::AllMotion);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e().motion[i], 0) << i;
    EXPECT_EQ(e().motion[12], 1);
    // a single button inverts its flag; the other rows were not touched
    clickDlg(21 + 3);
    // Id 24 is motion button 21 plus 3, so it stands for camera index 3.
    EXPECT_EQ(e().motion[3], 1);
    EXPECT_EQ(e().sensor[0] + e().vloss[0], 0);
    clickDlg(TSetupEmailEvt::BtnSmart);
    clickDlg(TSetupEmailEvt::BtnImage);
    EXPECT_EQ(e().smartOn, 1);
    EXPECT_EQ(e().imageOn, 1);
    clickDlg(TSetupEmailEvt::BtnOk);
    // OK keeps the flags in the edit copy; the page's Default clears them
    email()->button(TSetupEmail::BtnDefault)->click();
    EXPECT_EQ(e().motion[3] + e().smartOn + e().imageOn, 0);
}

// The dialog opens over the page, clear of the frame's menu buttons, and its rows stand apart from its buttons.
TEST_F(SetupEmailTest, EventDialogLiesOverThePage)
{
    // The fullest dialog: 16 sensors, 16 cameras and POS, so the rows take the most room these
    // tests give them.
    counts(16, 16, 1);
    e().on = 1;
    openEmail();
    openDialog();
    // Dialog, page and menu buttons have different parents, so all rectangles are turned into
    // global coordinates before they are compared.
    const QRect shown(dlg()->mapToGlobal(QPoint(0, 0)), dlg()->size());
    EXPECT_TRUE(QRect(email()->mapToGlobal(QPoint(0, 0)), email()->size()).contains(shown));
    for (int id = Btn_Network_Addr; id <= Btn_Network_Status; ++id) {
        const QWidget* b = frame()->button(id);
        EXPECT_FALSE(shown.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << id;
    }
    const int okTop = dlg()->button(TSetupEmailEvt::BtnOk)->y();
    // The ids below BtnOk are the event buttons. Ids without a button and hidden buttons are
    // passed over, since they take no visible room.
    for (int id = 0; id < TSetupEmailEvt::BtnOk; ++id)
        if (const TButton* b = dlg()->button(id); b && b->isVisibleTo(dlg())) {
            // QRect::bottom() is the last row of pixels inside the button, so this asks for at
            // least 8 free pixels above OK.
            EXPECT_LT(b->geometry().bottom() + 8, okTop) << id;
        }
}

class EmailEventCancel : public SetupEmailTest, public testing::WithParamInterface<const char*>
{
};

// The dialog writes each click straight into the edit copy, so every way out other than OK has to
// put back the section as it was on opening.
TEST_P(EmailEventCancel, RestoresTheSectionByteForByte)
{
    const std::string how = GetParam();
    counts(4, 8, 1);
    e().on = 1;
    setField(e().server, "smtp.example");
    e().vloss[2] = 1;
    e().txtin[0] = 1;
    openEmail();
    const EmailProp before = e();
    openDialog();
    // Touches every kind of button in both directions: sensors 0 and 3 are switched on, while 44
    // (video loss of camera index 2) and POS were stored as 1 and are switched off. The int casts
    // are needed because a braced list in a range-for must have a single type.
    for (int id :
         {0, 3, int(TSetupEmailEvt::AllMotion), 44, int(TSetupEmailEvt::BtnPos), int(TSetupEmailEvt::BtnSyslog)})
        clickDlg(id);
    // Without this check the last comparison would also pass if the clicks had changed nothing.
    ASSERT_NE(std::memcmp(&before, &e(), sizeof before), 0);
    if (how == "Cancel") {
        clickDlg(TSetupEmailEvt::BtnCancel);
    } else if (how == "Escape") {
        key(Qt::Key_Escape); // the frame posts it to the page, the page to the dialog
        settle();
    } else if (how == "PageHidden") {
        // Another page is chosen while the dialog is still open, so hiding the page has to close
        // and restore it.
        clickMenu(Btn_Network_Port);
    } else {
        // the frame hidden with the dialog open (a log-out, an upgrade)
        frame()->hide();
        settle();
    }
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(std::memcmp(&before, &e(), sizeof before), 0);
}

// The strings are compared inside the test, and any word other than the first three runs the
// hidden-frame way, so a new way needs its own branch.
INSTANTIATE_TEST_SUITE_P(Ways, EmailEventCancel, testing::Values("Cancel", "Escape", "PageHidden", "FrameHidden"));

TEST_F(SetupEmailTest, EnterInTheDialogWorksTheFocusedButton)
{
    counts(4, 8, 1);
    e().on = 1;
    openEmail();
    openDialog();
    // The first sensor button has the focus as soon as the dialog opens, so Enter works without a
    // click or another key first.
    EXPECT_TRUE(dlg()->button(0)->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_EQ(e().sensor[0], 1);
    // Up from the Sensor row is OK; Enter there closes and keeps
    key(Qt::Key_Up);
    EXPECT_TRUE(dlg()->button(TSetupEmailEvt::BtnOk)->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(e().sensor[0], 1);
}

// ---- round trip ----

class SetupEmailFileTest : public SetupEmailTest
{
protected:
    // The configuration file the test starts from. A row of flags is a string with one digit per
    // input, index 0 first: motion=0100... sets camera index 1, vloss=0010... camera index 2.
    QByteArray confText() const override
    {
        return "[NETEMAIL]\non=1\nauthOn=1\nsslOn=0\ndur=1\nport=465\nserver=smtp.example\nfrom=dvr@example\n"
               "to=ops@example\nid=dvr\npw=mail-secret\nmotion=0100000000000000\nvloss=0010000000000000\n"
               "smartOn=1\nsyslogOn=0\nimageOn=0\n";
    }
};

// Changes some values in the dialog and some on the page and leaves others alone, then checks
// after Apply that the changes and the untouched values both reach the file.
TEST_F(SetupEmailFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openEmail();
    EXPECT_TRUE(email()->button(TSetupEmail::BtnOn)->isChecked());
    EXPECT_TRUE(email()->button(TSetupEmail::BtnAuth)->isChecked());
    EXPECT_EQ(email()->edit(TSetupEmail::EdServer)->text(), "smtp.example");
    EXPECT_EQ(email()->edit(TSetupEmail::EdPort)->text(), "465");
    EXPECT_EQ(email()->durationCombo()->currentIndex(), 1);
    openDialog();
    EXPECT_TRUE(dlg()->button(21 + 1)->isChecked());
    EXPECT_TRUE(dlg()->button(42 + 2)->isChecked());
    EXPECT_TRUE(dlg()->button(TSetupEmailEvt::BtnSmart)->isChecked());
    // Adds camera index 5 to the motion row, next to index 1 from the file.
    clickDlg(21 + 5);
    clickDlg(TSetupEmailEvt::BtnImage);
    clickDlg(TSetupEmailEvt::BtnOk);

    email()->sl_edclicked(TSetupEmail::EdTo);
    settle();
    answerKeyboard("night@example");
    email()->sl_edclicked(TSetupEmail::EdPort);
    settle();
    answerKeyboard("587");
    email()->button(TSetupEmail::BtnSsl)->click();
    email()->durationCombo()->setCurrentIndex(3);
    // Cleared after all edits and right before Apply, so the one call expected below belongs to
    // Apply.
    dalsim::clearJournal();
    email()->button(TSetupEmail::BtnApply)->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::journalNames("DalNeseSetEmail").size(), 1u);
    const EmailProp& l = live<EmailProp>(IDX_PROP_EMAIL);
    EXPECT_STREQ(l.to, "night@example");
    EXPECT_EQ(l.port, 587);
    // Opened only after waitRun, when Apply has done its saving.
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETEMAIL/to").toString(), "night@example");
    EXPECT_EQ(file.value("NETEMAIL/port").toInt(), 587);
    EXPECT_EQ(file.value("NETEMAIL/sslOn").toInt(), 1);
    EXPECT_EQ(file.value("NETEMAIL/dur").toInt(), 3);
    // 0100000000000000 with index 5 added. The video loss row below was loaded into the dialog but
    // not clicked, and must come back digit for digit.
    EXPECT_EQ(file.value("NETEMAIL/motion").toString(), "0100010000000000");
    EXPECT_EQ(file.value("NETEMAIL/vloss").toString(), "0010000000000000");
    EXPECT_EQ(file.value("NETEMAIL/imageOn").toInt(), 1);
    EXPECT_EQ(file.value("NETEMAIL/smartOn").toInt(), 1);
    EXPECT_EQ(file.value("NETEMAIL/server").toString(), "smtp.example");
    // Apply saves without leaving the page.
    EXPECT_TRUE(email()->isVisible());
}

} // namespace
