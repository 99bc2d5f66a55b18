// The User page (slot selection and enabling, the ID keyboard with its refusals, the password dialogue for the
// administrator and for another slot, Default, Apply with the log-out of an emptied logged-in user) and its camera
// rights dialog (the buttons by the camera count, the All buttons, CANCEL and its stand-ins), with the round trip
// from a hand-written file through the page and Apply to the layer, the web account file and the saved file.
#include "setupfixture.h"
#include "mainpeer.h"

#include "app/props_system.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "root/dvrpath.h"
#include "setup/tsetupuser.h"
#include "setup/tsetupusercam.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <cstring>
#include <vector>

namespace
{

// Takes the array by reference so that its size is known here. The field is zeroed first and one
// byte is kept back, so a text that is too long is cut and still terminated.
template <size_t N> void setField(char (&f)[N], const char* text)
{
    std::memset(f, 0, N);
    std::strncpy(f, text, N - 1);
}

// The helpers drive the page the way a user would and let events settle after each step, while u()
// gives the edit copy that the page changes before Apply. Slot buttons have the slot number as
// their id, so click(3) selects user 3.
class SetupUserTest : public SetupFixture
{
protected:
    TSetupUser* user() { return page<TSetupUser>(Btn_System_User); }
    TSetupUserCam* dlg() { return user()->cameraDialog(); }
    UserProp& u() { return edit<UserProp>(IDX_PROP_USER); }
    // The global holds the keyboard under a more general type, so this cast relies on it really
    // being a TVKeyboard.
    TVKeyboard* keyboard() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    // Slot `slot` named, with every right and camera.
    void fill(int slot, const char* id, const char* pw = "")
    {
        // Writes both the edit and the live copy, so the two agree whichever one the code under
        // test reads.
        for (int live : {0, 1}) {
            UserEntry& e = prop<UserProp>(IDX_PROP_USER, live).users[slot];
            setField(e.name, id);
            setField(e.password, pw);
            e.setup = e.search = e.backup = e.ptz = e.network = 1;
            // Filling by bytes works because each camera flag is a single byte.
            std::memset(e.camlocal, 1, sizeof e.camlocal);
            std::memset(e.camnet, 1, sizeof e.camnet);
        }
    }
    void cameras(int n)
    {
        // Changes the camera count in both copies; the tests call it before the page is opened.
        for (int live : {0, 1}) prop<DeviceRecord>(IDX_PROP_DEVICES, live).videos = n;
    }
    void openUser(int slot = 0)
    {
        openPage(Btn_System_User);
        ASSERT_TRUE(user()->isVisible());
        // The page opens on slot 0, the administrator, so only another slot needs a click.
        if (slot) click(slot);
    }
    void click(int id)
    {
        user()->button(id)->click();
        settle();
    }
    void typeId(const QString& text, bool ok = true)
    {
        // Calls the page's slot directly, as a click on the ID field would, then answers the
        // keyboard that this opens. With ok false the keyboard is cancelled.
        user()->sl_edclicked(TSetupUser::EditId);
        settle();
        answerKeyboard(text, ok);
    }
    void clickDlg(int id)
    {
        dlg()->button(id)->click();
        settle();
    }
    // The warning shown (its text), empty when none; closes it.
    QString warning()
    {
        // Reads the text before answering, and the answer closes the window, so a second call
        // returns an empty string.
        if (!msg()->isVisible()) return QString();
        const QString text = msg()->m_text;
        answerQuestion(0);
        return text;
    }
};

TEST_F(SetupUserTest, EmptyingASlotClearsItsRightsAndDisablesThem)
{
    fill(3, "op3");
    openUser(3);
    EXPECT_EQ(user()->idEdit()->text(), "op3");
    // The loop relies on consecutive ids from Password through the five rights to Camera.
    for (int id = TSetupUser::BtnPassword; id <= TSetupUser::BtnCamera; ++id)
        EXPECT_TRUE(user()->button(id)->isEnabled()) << id;
    EXPECT_TRUE(user()->button(TSetupUser::BtnSetup)->isChecked());

    typeId(QString());
    const UserEntry& e = u().users[3];
    EXPECT_EQ(e.name[0], '\0');
    EXPECT_EQ(e.setup + e.search + e.backup + e.ptz + e.network, 0);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(e.camlocal[c] + e.camnet[c], 0) << c;
    for (int id = TSetupUser::BtnPassword; id <= TSetupUser::BtnCamera; ++id)
        EXPECT_FALSE(user()->button(id)->isEnabled()) << id;
    // The ID field has to stay usable, or an emptied slot could never be given a user again.
    EXPECT_TRUE(user()->idEdit()->isEnabled());

    // A new name makes the rights usable but does not bring back the old ones: op3 had them all,
    // back3 starts with none.
    typeId("back3");
    EXPECT_STREQ(u().users[3].name, "back3");
    for (int id = TSetupUser::BtnSetup; id <= TSetupUser::BtnNetwork; ++id) {
        EXPECT_TRUE(user()->button(id)->isEnabled()) << id;
        EXPECT_FALSE(user()->button(id)->isChecked()) << id;
    }
    // The rights follow BtnSetup in the order setup, search, backup, ptz, network, so + 1 is
    // search.
    click(TSetupUser::BtnSetup + 1);
    EXPECT_EQ(u().users[3].search, 1);
}

TEST_F(SetupUserTest, AdministratorsRightsShowButCannotChange)
{
    // One right is taken away so the test can tell that the page shows the stored values and not
    // simply every box checked.
    u().users[0].ptz = 0;
    openUser();
    EXPECT_FALSE(user()->idEdit()->isEnabled());
    EXPECT_TRUE(user()->button(TSetupUser::BtnPassword)->isEnabled());
    for (int id = TSetupUser::BtnSetup; id <= TSetupUser::BtnCamera; ++id)
        EXPECT_FALSE(user()->button(id)->isEnabled()) << id;
    EXPECT_TRUE(user()->button(TSetupUser::BtnSetup)->isChecked());
    EXPECT_FALSE(user()->button(TSetupUser::BtnSetup + 3)->isChecked());
    // Goes round the disabled button by calling its slot directly; the administrator's right must
    // stay set even then.
    user()->sl_btnclicked(TSetupUser::BtnSetup, 0);
    EXPECT_EQ(u().users[0].setup, 1);
}

// The expected name is checked twice, in slot 3 of the record and in the ID field, so a refused
// entry must also leave the old text on the page.
struct IdCase {
    const char* name;
    QString typed;
    bool ok;
    const char* stored; // slot 3 afterwards
    int warning;        // text id, 0 none, -1 "Invalid Data!!"
};

class UserId : public SetupUserTest, public testing::WithParamInterface<IdCase>
{
};

TEST_P(UserId, Typed)
{
    const IdCase& c = GetParam();
    // Slot 3 is the one being edited. Slots 5 and 6 hold the names to collide with, and slot 6
    // uses all 15 bytes that a name can have.
    fill(3, "op3");
    fill(5, "five");
    fill(6, "abcdefghijklmno");
    openUser(3);
    typeId(c.typed, c.ok);
    EXPECT_STREQ(u().users[3].name, c.stored);
    EXPECT_EQ(user()->idEdit()->text(), QString::fromUtf8(c.stored));
    // Text 252 is shown with two exclamation marks added, so -1 stands for that built text and
    // other numbers for a plain text id.
    const QString expected = c.warning == 0    ? QString()
                             : c.warning == -1 ? TString::uiText(252) + QStringLiteral("!!")
                                               : TString::uiText(c.warning);
    EXPECT_EQ(warning(), expected);
}

// A name keeps 15 bytes. The 18 letters are cut to "abcdefghijklmno", which slot 6 already has, so
// they are refused. Fourteen z and a two-byte letter need 16 bytes, so the letter is dropped
// whole. Typing a slot's own ID again is not a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Ids, UserId,
    testing::Values(IdCase{"New", "night", true, "night", 0}, IdCase{"Cancelled", "night", false, "op3", 0},
                    IdCase{"SameAsSlot5", "five", true, "op3", 233}, IdCase{"OwnIdAgain", "op3", true, "op3", 0},
                    // compared after the cut that stores it
                    IdCase{"SameAfterTheCut", "abcdefghijklmnoXYZ", true, "op3", 233},
                    IdCase{"ControlCharacter", "a\tb", true, "op3", -1},
                    // 14 ASCII bytes and a two-byte letter: the letter does not fit whole
                    IdCase{"CutOnAWholeCharacter", QString(14, 'z') + QChar(0xe9), true, "zzzzzzzzzzzzzz", 0}),
    [](const testing::TestParamInfo<IdCase>& i) { return std::string(i.param.name); });

struct PwCase {
    const char* name;
    int slot;
    std::vector<QString> answers; // "<cancel>" cancels that step; "<master>" the master password
    const char* password;         // of the slot afterwards
    int warning;                  // text id, 0 none, -1 "Invalid Data!!"
    std::vector<int> titles;      // of the keyboards opened
};

class UserPassword : public SetupUserTest, public testing::WithParamInterface<PwCase>
{
};

// Answers one keyboard after another and records the title of each, so a case checks which steps
// were asked as well as the final password.
TEST_P(UserPassword, Dialogue)
{
    const PwCase& c = GetParam();
    fill(2, "two", "old2");
    openUser(c.slot);
    click(TSetupUser::BtnPassword);
    std::vector<int> titles;
    for (const QString& a : c.answers) {
        ASSERT_TRUE(keyboard()->isVisible());
        // Each step must open blank and masked, or the text typed for the step before would be
        // carried into this one.
        EXPECT_TRUE(keyboard()->m_edit->text().isEmpty());
        EXPECT_EQ(keyboard()->m_edit->echoMode(), QLineEdit::Password);
        // 257 asks for the old password, 258 for the new one and 259 for its repetition.
        for (int t : {257, 258, 259})
            if (keyboard()->m_title == TString::uiText(t)) titles.push_back(t);
        if (a == "<cancel>")
            answerKeyboard(QString(), false);
        else
            answerKeyboard(a == "<master>" ? QString::fromStdString(dalsim::masterPassword()) : a);
    }
    // After the last answer no further keyboard may be open, which catches a dialogue that goes on
    // after a refusal or a cancel.
    EXPECT_FALSE(keyboard()->isVisible());
    EXPECT_EQ(titles, c.titles);
    EXPECT_STREQ(u().users[c.slot].password, c.password);
    const QString expected = c.warning == 0    ? QString()
                             : c.warning == -1 ? TString::uiText(252) + QStringLiteral("!!")
                                               : TString::uiText(c.warning);
    EXPECT_EQ(warning(), expected);
    // nothing of the dialogue stays behind
    EXPECT_EQ(user()->m_edit, -1);
    // Compares all 16 bytes and not a string, so characters left behind a leading terminator would
    // be noticed too.
    EXPECT_EQ(QByteArray(user()->m_newPw, 16), QByteArray(16, '\0'));
}

// The administrator is asked for the old password first, while slot 2 starts at the new one. A
// wrong old password or a mismatch gives warning 206. An empty new password is refused for the
// administrator before the repetition is asked, but accepted for slot 2. Cancelling at any step
// keeps the old password without a warning.
INSTANTIATE_TEST_SUITE_P(
    Steps, UserPassword,
    testing::Values(
        PwCase{"AdminChanged", 0, {DVR_ADMIN_PASSWORD, "n1", "n1"}, "n1", 0, {257, 258, 259}},
        PwCase{"AdminWrongOld", 0, {"bad"}, DVR_ADMIN_PASSWORD, 206, {257}},
        PwCase{"AdminMasterAccepted", 0, {"<master>", "n2", "n2"}, "n2", 0, {257, 258, 259}},
        PwCase{"AdminMismatch", 0, {DVR_ADMIN_PASSWORD, "n1", "n9"}, DVR_ADMIN_PASSWORD, 206, {257, 258, 259}},
        PwCase{"AdminEmptyRefused", 0, {DVR_ADMIN_PASSWORD, ""}, DVR_ADMIN_PASSWORD, -1, {257, 258}},
        PwCase{"AdminCancelOld", 0, {"<cancel>"}, DVR_ADMIN_PASSWORD, 0, {257}},
        PwCase{"AdminCancelNew", 0, {DVR_ADMIN_PASSWORD, "<cancel>"}, DVR_ADMIN_PASSWORD, 0, {257, 258}},
        PwCase{"AdminCancelConfirm", 0, {DVR_ADMIN_PASSWORD, "n1", "<cancel>"}, DVR_ADMIN_PASSWORD, 0, {257, 258, 259}},
        PwCase{"Slot2NoOldAsked", 2, {"p2", "p2"}, "p2", 0, {258, 259}},
        PwCase{"Slot2Empty", 2, {"", ""}, "", 0, {258, 259}},
        PwCase{"Slot2Mismatch", 2, {"p2", "p3"}, "old2", 206, {258, 259}},
        PwCase{"Slot2CancelConfirm", 2, {"p2", "<cancel>"}, "old2", 0, {258, 259}},
        // a 16th byte does not fit: both typings are cut alike
        PwCase{"Slot2CutAlike", 2, {"0123456789abcdefX", "0123456789abcdefY"}, "0123456789abcde", 0, {258, 259}}),
    [](const testing::TestParamInfo<PwCase>& i) { return std::string(i.param.name); });

TEST_F(SetupUserTest, DefaultRestoresTheFactoryUsers)
{
    // Moves the users, the administrator's password and rights and the lock time away from the
    // defaults, so that each has something to restore.
    fill(3, "op3", "x");
    setField(u().users[0].password, "changed");
    u().users[0].ptz = 0;
    u().autolock = 2;
    openUser(3);
    click(TSetupUser::BtnDefault);
    EXPECT_STREQ(u().users[0].name, "admin");
    EXPECT_STREQ(u().users[0].password, DVR_ADMIN_PASSWORD);
    const UserEntry& a = u().users[0];
    // With flags of 0 or 1, a sum of 5 means that all five rights are on; likewise 2 per camera
    // below means local and network.
    EXPECT_EQ(a.setup + a.search + a.backup + a.ptz + a.network, 5);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(a.camlocal[c] + a.camnet[c], 2) << c;
    for (int s = 1; s < 8; ++s) EXPECT_EQ(u().users[s].name[0], '\0') << s;
    EXPECT_EQ(u().autolock, 10);
    // the page still shows slot 3, now empty
    EXPECT_EQ(user()->m_selch, 3);
    EXPECT_TRUE(user()->idEdit()->text().isEmpty());
    EXPECT_EQ(user()->lockCombo()->currentIndex(), 10);
    EXPECT_FALSE(user()->button(TSetupUser::BtnSetup)->isEnabled());
}

TEST_F(SetupUserTest, LockComboStoresTheIndex)
{
    openUser();
    user()->lockCombo()->setCurrentIndex(3);
    EXPECT_EQ(u().autolock, 3);
}

// ---- camera rights dialog ----

TEST_F(SetupUserTest, DialogShowsTheCamerasAndAllSetsOneRow)
{
    cameras(8);
    fill(3, "op3");
    // Leaves one local camera on and one network camera off, so each row has a single button that
    // differs from the rest.
    std::memset(u().users[3].camlocal, 0, 20);
    u().users[3].camlocal[1] = 1;
    u().users[3].camnet[4] = 0;
    openUser(3);
    click(TSetupUser::BtnCamera);
    ASSERT_TRUE(dlg()->isVisible());
    EXPECT_EQ(dlg()->user(), 3);
    // Counts the buttons meant to be shown within the dialog. There are 20 in each row, and only
    // as many as the board has cameras may appear.
    int local = 0, net = 0;
    for (int c = 0; c < 20; ++c) {
        local += dlg()->button(c)->isVisibleTo(dlg());
        net += dlg()->button(TSetupUserCam::FirstNet + c)->isVisibleTo(dlg());
    }
    EXPECT_EQ(local, 8);
    EXPECT_EQ(net, 8);
    EXPECT_TRUE(dlg()->button(TSetupUserCam::AllLocal)->isVisibleTo(dlg()));
    EXPECT_TRUE(dlg()->button(TSetupUserCam::AllNet)->isVisibleTo(dlg()));
    EXPECT_TRUE(dlg()->button(1)->isChecked());
    EXPECT_FALSE(dlg()->button(TSetupUserCam::FirstNet + 4)->isChecked());

    const UserEntry before = u().users[3];
    // With only some cameras on, the first click on All turns the whole row on; with all of them
    // on, the next click turns it off. All 20 flags change, including the 12 cameras without a
    // button on this board.
    clickDlg(TSetupUserCam::AllLocal);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(u().users[3].camlocal[c], 1) << c;
    for (int c = 0; c < 8; ++c) EXPECT_TRUE(dlg()->button(c)->isChecked()) << c;
    clickDlg(TSetupUserCam::AllLocal);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(u().users[3].camlocal[c], 0) << c;
    // The network row must be untouched by the button of the local row.
    EXPECT_EQ(std::memcmp(before.camnet, u().users[3].camnet, 20), 0);
    clickDlg(TSetupUserCam::FirstNet + 4);
    EXPECT_EQ(u().users[3].camnet[4], 1);
    clickDlg(TSetupUserCam::BtnOk);
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(u().users[3].camnet[4], 1);
}

class UserCamCancel : public SetupUserTest, public testing::WithParamInterface<std::string>
{
};

TEST_P(UserCamCancel, UndoesTheDialogAndKeepsThePagesEarlierChanges)
{
    cameras(8);
    fill(3, "op3");
    openUser(3);
    click(TSetupUser::BtnSetup + 2); // backup off, on the page before the dialog
    // Taken after the change on the page and before the dialog opens. This is the state to return
    // to, with backup already off, and not the state from when the page was opened.
    const UserProp before = u();
    click(TSetupUser::BtnCamera);
    ASSERT_TRUE(dlg()->isVisible());
    for (int id : {0, int(TSetupUserCam::AllNet), 5}) clickDlg(id);
    // Makes sure the clicks really changed something; otherwise the comparison at the end would
    // pass without any undoing.
    ASSERT_NE(std::memcmp(&before, &u(), sizeof before), 0);
    const std::string how = GetParam();
    if (how == "Cancel") {
        clickDlg(TSetupUserCam::BtnCancel);
    } else if (how == "Escape") {
        key(Qt::Key_Escape); // the frame posts it to the page, the page to the dialog
        settle();
    } else {
        // the frame hidden with the dialog open (a log-out, an upgrade)
        frame()->hide();
        settle();
    }
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(std::memcmp(&before, &u(), sizeof before), 0);
    // Undoing the dialog must not also undo the right switched off on the page before it.
    EXPECT_EQ(u().users[3].backup, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, UserCamCancel, testing::Values("Cancel", "Escape", "FrameHidden"));

TEST_F(SetupUserTest, KeysReachTheSelectedUserAndTheDialog)
{
    cameras(8);
    fill(3, "op3");
    openUser(3);
    user()->idEdit()->setFocus();
    // Up from the ID field leads to the button of the selected user, here 3, and not to a fixed
    // one.
    key(Qt::Key_Up);
    EXPECT_TRUE(user()->button(3)->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(user()->idEdit()->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_TRUE(keyboard()->isVisible());
    answerKeyboard(QString(), false);
    // down the column: Password, the five rights, Camera
    QApplication::setActiveWindow(frame()); // as the window system gives the frame back its keys
    settle();
    // Seven steps lead from the ID field past Password and the five rights to Camera: 1 + 5 + 1.
    for (int i = 0; i < 7; ++i) key(Qt::Key_Down);
    ASSERT_TRUE(user()->button(TSetupUser::BtnCamera)->hasFocus());
    key(Qt::Key_Enter);
    ASSERT_TRUE(dlg()->isVisible());
    EXPECT_TRUE(dlg()->button(0)->hasFocus());
    // fill() had set every camera, so Enter on the first button turns local camera 0 off, and OK
    // below must keep it off.
    key(Qt::Key_Enter);
    EXPECT_EQ(u().users[3].camlocal[0], 0);
    key(Qt::Key_Up); // Up from the Local row: OK
    EXPECT_TRUE(dlg()->button(TSetupUserCam::BtnOk)->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_FALSE(dlg()->isVisible());
    EXPECT_EQ(u().users[3].camlocal[0], 0);
}

// ---- Apply ----

TEST_F(SetupUserTest, ApplyAfterEmptyingTheLoggedInUserLogsThemOut)
{
    fill(2, "guest", "g");
    // Sets the log-in state directly instead of going through the log-in window, with slot 2 as
    // the current user.
    mainState(*m_main).loginUser() = 2;
    mainState(*m_main).loginSel() = 2;
    mainState(*m_main).loggedIn() = 1;
    openUser(2);
    typeId(QString());
    user()->button(TSetupUser::BtnApply)->click();
    settle();
    // The log-out is checked only after the work started by Apply has finished.
    waitRun();
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_EQ(m_main->loginUser(), 0);
    const LogRecord rec = g_api.log()->lastrecord();
    EXPECT_EQ(rec.type, 0x2002);
    // The log entry must still carry the old name, although the slot has been emptied by then.
    EXPECT_STREQ(rec.text, "guest");
}

class SetupUserFileTest : public SetupUserTest
{
protected:
    QByteArray confText() const override
    {
        // Camera rights are stored as one digit per camera, the first camera first: 1100 allows
        // cameras 0 and 1, and 1010 allows cameras 0 and 2.
        return "[USER]\nautolock=5\nid00=admin\npw00=adm-pw\nid01=op1\npw01=op1-pw\nsetup01=0\nsearch01=1\n"
               "backup01=0\nptz01=1\nnetwork01=1\ncamlocal01=1100\ncamnet01=1010\n";
    }
};

TEST_F(SetupUserFileTest, RoundTripFromFileThroughThePageToTheLayerAndTheSavedFile)
{
    // Four cameras match the four digits in the file, and the saved texts below have the same
    // length again.
    cameras(4);
    openUser(1);
    EXPECT_EQ(user()->idEdit()->text(), "op1");
    EXPECT_EQ(user()->lockCombo()->currentIndex(), 5);
    EXPECT_TRUE(user()->button(TSetupUser::BtnSetup + 1)->isChecked());
    EXPECT_FALSE(user()->button(TSetupUser::BtnSetup)->isChecked());
    typeId("night");
    click(TSetupUser::BtnSetup); // setup on
    // Two answers are enough, because a slot other than the administrator's is not asked for its
    // old password.
    click(TSetupUser::BtnPassword);
    answerKeyboard("new-pw");
    answerKeyboard("new-pw");
    click(TSetupUser::BtnCamera);
    // Adds network camera 3, which turns 1010 into the 1011 expected in the saved file.
    clickDlg(TSetupUserCam::FirstNet + 3);
    clickDlg(TSetupUserCam::BtnOk);
    user()->lockCombo()->setCurrentIndex(0);
    dalsim::clearJournal();
    user()->button(TSetupUser::BtnApply)->click();
    settle();
    waitRun();

    const dalsim::UserSlot slot = dalsim::user(1);
    EXPECT_EQ(slot.id, "night");
    EXPECT_EQ(slot.password, "new-pw");
    // One bit per right: setup 1, search 2, ptz 8, network 16. Setup was switched on above, the
    // others came from the file, and the 4 for backup is missing because backup01 is 0.
    EXPECT_EQ(slot.rights, 1 | 2 | 8 | 16);
    // The first digit of the file text becomes the lowest bit, so 1100 gives 0x3 and not 0xC.
    EXPECT_EQ(slot.localMask, 0x3u);
    QFile web(dvrPath("/var/volatile/web_account.txt"));
    ASSERT_TRUE(web.open(QIODevice::ReadOnly));
    const QByteArray account = web.readAll();
    EXPECT_TRUE(account.contains("id1 = night\n"));
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("USER/autolock").toInt(), 0);
    EXPECT_EQ(file.value("USER/id01").toString(), "night");
    EXPECT_EQ(file.value("USER/setup01").toInt(), 1);
    EXPECT_EQ(file.value("USER/camlocal01").toString(), "1100");
    EXPECT_EQ(file.value("USER/camnet01").toString(), "1011");
    // The administrator's entry was not touched on the page and must come through the saving
    // unchanged.
    EXPECT_EQ(file.value("USER/id00").toString(), "admin");
}

} // namespace
