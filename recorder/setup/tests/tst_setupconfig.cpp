// The configuration page: the version text, the upgrade, export, import and default flows with their questions and
// cancels, the replies taken only while an operation is under way, and the service codes typed on the page.
#include "setupfixture.h"
#include "mainpeer.h"

#include "dvr/setupacts.h"
#include "dvr/tdvrth.h"
#include "setup/tsetupconfig.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace
{

// Each stick operation on the configuration page is a chain: a button asks for detection, the
// reply leads to the mount, and then the file chooser or keyboard opens. The tests play the main
// window by calling the frame's reply in that order, then check what is sent, either as a numbered
// request or as a text signal. Service codes are typed as plain digit keys and gathered in a
// buffer. The file variant runs real exports and imports to follow passwords through the stick
// copy, the edit copy, the device and the saved file.
class SetupConfigTest : public SetupFixture
{
protected:
    // This name hides the fixture's page template, so the base class has to be named to reach it.
    TSetupConfig* page() { return SetupFixture::page<TSetupConfig>(Btn_System_Config); }
    TFileWnd* chooser() { return static_cast<TFileWnd*>(g_obj.fileWnd); }
    TVKeyboard* keyboard() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    void typeDigits(const QString& digits)
    {
        // The digit keys of Qt have consecutive codes, so adding the digit's value to Key_0 gives
        // its key.
        for (QChar d : digits) key(Qt::Key_0 + d.digitValue());
    }
};

TEST_F(SetupConfigTest, ShowsTheVersionWord)
{
    struct Case {
        int version;
        const char* text;
    };
    // The last three digits are one part each and whatever stands before them is the first part:
    // 12345 gives 12.3.4.5.
    for (const Case& c : {Case{1021, "1.0.2.1"}, Case{1000, "1.0.0.0"}, Case{12345, "12.3.4.5"}}) {
        SCOPED_TRACE(c.version);
        edit<DeviceRecord>(IDX_PROP_DEVICES).version = c.version;
        // Another page is opened in between so that the configuration page is shown anew and takes
        // up the changed version.
        openPage(Btn_System_Slog);
        openPage(Btn_System_Config);
        EXPECT_EQ(page()->m_version->text(), c.text);
    }
    EXPECT_EQ(page()->keymap().size(), 18u);
}

TEST_F(SetupConfigTest, RepliesOnlyWhileAStickOperationIsUnderWay)
{
    openPage(Btn_System_Config);
    struct Case {
        int reqId;
        bool mounts;
    };
    for (const Case& c : {Case{-1, false}, Case{3, false}, Case{0, true}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.reqId);
        // The operation is set directly, without its button, so the replies can be tested for
        // values that start no stick operation as well.
        page()->m_reqId = c.reqId;
        takeRequests();
        page()->openExtSd(nullptr);
        EXPECT_EQ(takeCodes(), c.mounts ? std::vector<int>{Act_OpenExtSd} : std::vector<int>{});
        // For 0 to 2 a mounted stick is expected and a window may open; only the idle values must
        // leave chooser and keyboard closed.
        if (c.mounts) continue;
        page()->chooseFile(nullptr);
        EXPECT_FALSE(chooser()->isVisible());
        EXPECT_FALSE(keyboard()->isVisible());
    }
}

TEST_F(SetupConfigTest, OperationsSendOnlyWhatTheUserConfirmed)
{
    enum Ask { None, Chooser, Keyboard };
    struct Case {
        const char* name;
        int button;
        Ask opens;
        // In the keyboard cases the filter field holds the name already filled in when the
        // keyboard opens.
        QString title, filter; // of the chooser or keyboard
        QString answer;        // the chosen or typed name; empty: cancelled
        int question;          // title text of the question asked, 0 none
        // 0 confirms and 1 declines. It counts only where a question is expected.
        int reply;             // answer to it
        // Two ways out are kept apart: numbered requests here, and below the text signal that
        // carries a file name. A cancelled case must leave both empty.
        std::vector<Req> sent;
        int textCode;
        QString textSent;
    };
    // Import and export go ahead once a name is given, while upgrade and default ask first. Each
    // operation has a cancelled case, so a request sent too early would show.
    const Case cases[] = {
        {"ImportAtOnce",
         2,
         Chooser,
         "Configuration File import",
         "*.conf",
         "a.conf",
         0,
         0,
         {},
         Act_ConfImport,
         "a.conf"},
        {"ImportCancelled", 2, Chooser, "Configuration File import", "*.conf", "", 0, 0, {}, 0, ""},
        {"ImportControlCharRefused", 2, Chooser, "Configuration File import", "*.conf", "a\tb.conf", 0, 0, {}, 0, ""},
        {"UpgradeAsksFirst",
         0,
         Chooser,
         "Firmware File import",
         "*.fwr",
         "fw.fwr",
         167,
         0,
         {},
         Act_ConfUpgrade,
         "fw.fwr"},
        {"UpgradeCancelled", 0, Chooser, "Firmware File import", "*.fwr", "fw.fwr", 167, 1, {}, 0, ""},
        {"ExportPreset",
         1,
         Keyboard,
         "Configuration File export",
         "dvr.conf",
         "dvr.conf",
         0,
         0,
         {},
         Act_ConfExport,
         "dvr.conf"},
        {"ExportCancelled", 1, Keyboard, "Configuration File export", "dvr.conf", "", 0, 0, {}, 0, ""},
        {"DefaultCancelled", 3, None, "", "", "", 294, 1, {}, 0, ""},
        {"DefaultConfirmed", 3, None, "", "", "", 294, 0, {{Act_ConfDefault, 0, 0}}, 0, ""},
    };
    // the layer finds no stick: the main window's answers come from the case alone
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    openPage(Btn_System_Config);
    QSignalSpy texts(frame(), &TSetupWnd::sg_requestText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeRequests();
        texts.clear();
        page()->m_btn[c.button]->click();
        settle();
        // Default needs no stick, so it goes straight from the button to its question.
        if (c.opens != None) {
            // the main window's answers: the stick found and mounted
            frame()->reply(Act_DetectExtSd, 0, nullptr);
            settle();
            // The mount is answered only after the page has handled the detection reply, since
            // that reply is what makes it ask for the mount.
            frame()->reply(Act_OpenExtSd, 0, nullptr);
            settle();
        }
        if (c.opens == Chooser) {
            ASSERT_TRUE(chooser()->isVisible());
            // Taking the codes here also empties the list, so the later check sees only what
            // follows the user's answer.
            EXPECT_EQ(takeCodes(), (std::vector<int>{Act_DetectExtSd, Act_OpenExtSd}));
            EXPECT_EQ(chooser()->m_title, c.title);
            EXPECT_EQ(chooser()->m_path, "/backup");
            EXPECT_EQ(chooser()->m_filter, c.filter);
            // The chooser is closed by hand and its reply signal emitted in its place; a cancel is
            // the closing without any reply.
            chooser()->hideWnd();
            if (!c.answer.isEmpty()) emit chooser()->sg_reply(c.answer);
            settle();
        } else if (c.opens == Keyboard) {
            ASSERT_TRUE(keyboard()->isVisible());
            EXPECT_EQ(takeCodes(), (std::vector<int>{Act_DetectExtSd, Act_OpenExtSd}));
            EXPECT_EQ(keyboard()->m_title, c.title);
            EXPECT_EQ(keyboard()->m_edit->text(), c.filter);
            // An empty answer stands for cancel, so the keyboard is then left without accepting.
            answerKeyboard(c.answer, !c.answer.isEmpty());
        }
        if (c.question) {
            ASSERT_TRUE(msg()->isVisible());
            EXPECT_EQ(msg()->m_title, TString::uiText(c.question));
            EXPECT_EQ(msg()->m_text, TString::uiText(235) + "?");
            // The answer must be given before the requests are checked, because a confirmed
            // operation sends its request only then.
            answerQuestion(c.reply);
        } else if (QString(c.name).contains("ControlChar")) {
            ASSERT_TRUE(msg()->isVisible());
            EXPECT_EQ(msg()->m_text, "Invalid Data!!");
            answerQuestion(0);
        } else {
            EXPECT_FALSE(msg()->isVisible());
        }
        EXPECT_EQ(takeRequests(), c.sent);
        // The signal must come exactly once, with the operation's code first and the chosen name
        // second.
        if (c.textCode) {
            ASSERT_EQ(texts.size(), 1);
            EXPECT_EQ(texts[0][0].toInt(), c.textCode);
            EXPECT_EQ(texts[0][1].toString(), c.textSent);
        } else {
            EXPECT_EQ(texts.size(), 0);
        }
        // Work started by this case has to end before the next one uses the same page.
        waitRun();
    }
}

TEST_F(SetupConfigTest, ServiceCodesAskBeforeTheirAction)
{
    // The codes are asked from the page, so the cases hold whatever their digits are.
    const QString format = TSetupConfig::serviceCode(0), logClear = TSetupConfig::serviceCode(1),
                  board = TSetupConfig::serviceCode(2), conf = TSetupConfig::serviceCode(3);
    struct Case {
        const char* name;
        QString before, code; // digits before, then the code (an arrow between them when `arrow`)
        bool arrow;
        int reply; // -1 no question expected
        std::vector<Req> sent;
        QString left; // the buffer afterwards
    };
    // The buffer empties at nine digits without a match. One stray digit and an eight-digit code
    // make nine, and the code is still found at the end. With two strays the ninth place is taken
    // by the code's seventh digit, the buffer empties, and only the last digit is left.
    const Case cases[] = {
        {"NineDigitsWithoutACodeEmptyTheBuffer", "", "123456789", false, -1, {}, ""},
        {"ATenthDigitStartsAgain", "123456789", "1", false, -1, {}, "1"},
        {"OneStrayDigitThenTheCode", "9", logClear, false, 0, {{Act_ServiceLogClear, 0, 0}}, ""},
        {"TwoStrayDigitsHideTheCode", "99", logClear, false, -1, {}, logClear.right(1)},
        {"AnArrowBetweenDigitsEmptiesTheBuffer", format.left(4), format.mid(4), true, -1, {}, format.mid(4)},
        {"FormatCancelled", "", format, false, 1, {}, ""},
        {"ConfFileCancelled", "", conf, false, 1, {}, ""},
        {"BoardTestConfirmed", "", board, false, 0, {{Act_ServiceBoardTest, 0, 0}}, ""},
    };
    // Both files are planted so that their absence at the end shows that the confirmed log
    // clearing and board test ran.
    writeFile("/dvr/board_ok.txt", "ok");
    writeFile("/dvr/SYSTEM.log", "log");
    openPage(Btn_System_Config);
    // the trace of the page's keys
    static QStringList trace;
    trace.clear();
    const QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { trace << m; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may leave digits behind, such as the single 1 of the tenth-digit case, and these
        // would shift the count of the next one.
        page()->m_code.clear();
        takeRequests();
        typeDigits(c.before);
        // Any digits typed so far are dropped by the arrow, so the two halves of a code must not
        // join into a match.
        if (c.arrow) key(Qt::Key_Down);
        typeDigits(c.code);
        EXPECT_EQ(msg()->isVisible(), c.reply >= 0);
        if (c.reply >= 0) {
            EXPECT_EQ(msg()->m_title, TString::uiText(205));
            answerQuestion(c.reply);
        }
        EXPECT_EQ(takeRequests(), c.sent);
        // After a question the buffer is empty whether it was confirmed or cancelled, so a further
        // digit cannot ask again.
        EXPECT_EQ(page()->m_code, c.left);
    }
    // Put back before the checks, so that messages of later tests do not go on landing in this
    // list.
    qInstallMessageHandler(old);
    for (const QString& code : {format, logClear, board, conf})
        for (const QString& line : trace) EXPECT_FALSE(line.contains(code)) << line.toStdString();
    // A whole code would never show if each key were logged on its own line, so the single digit
    // keys are looked for too: evtKeydown(48) for 0 up to evtKeydown(57) for 9.
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        EXPECT_FALSE(trace.join('\n').contains(QString::asprintf("evtKeydown(%d)", k)));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/SYSTEM.log")));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/board_ok.txt")));
}

// A recorder whose settings file holds a password in every field that has one.
class SetupConfigFileTest : public SetupConfigTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it creates the main window that the wait below looks at.
        SetupConfigTest::SetUp();
        // the device start the shown main window runs, which levels the edit copy with the live one, is over
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(*m_main).ready() != 0; }, 10000));
        waitRun();
    }
    QByteArray confText() const override
    {
        // Every password differs, so one that leaks or lands in the wrong field can be told by its
        // text. The second operator has setup, network and camera rights, which must be gone once
        // that slot is given to someone else.
        return "[NETADDR]\nppppw=ppp-secret\npppid=dsl\n"
               "[NETEMAIL]\non=1\nid=mailer\npw=mail-secret\nserver=mail.example\n"
               "[NETDDNS]\ntype=NO-IP\nid=dyn\npw=ddns-secret\ndomain=cam.example\n"
               "[USER]\nid00=admin\npw00=admin-secret\n"
               "id01=op1\npw01=op1-secret\nsearch01=1\ncamlocal01=1111\n"
               "id02=op2\npw02=op2-secret\nsetup02=1\nnetwork02=1\ncamnet02=11\n";
    }
    // Export, Import: the button, then the main window's answers that the stick was found and mounted.
    void stickButton(int button)
    {
        page()->m_btn[button]->click();
        // The page must have sent its detection request before the reply to it arrives.
        settle();
        frame()->reply(Act_DetectExtSd, 0, nullptr);
        settle();
        frame()->reply(Act_OpenExtSd, 0, nullptr);
        settle();
    }
    void importFile(const QString& name)
    {
        stickButton(2);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(chooser()->isVisible());
        chooser()->hideWnd();
        emit chooser()->sg_reply(name);
        settle();
        // The import works on after the signal returns, and the caller reads the edit copy right
        // away.
        waitRun();
    }
    // The log-in of a user slot with a typed password, as the log-in window and its keyboard give it.
    bool logIn(int slot, const QString& typed)
    {
        // Cleared first, so that the result tells of this attempt and not of an earlier log-in.
        mainState(*m_main).loggedIn() = 0;
        m_main->sl_fromLogin(0, slot);
        // The typed text is handed straight to the slot, so the keyboard that the log-in opened is
        // closed here.
        keyboard()->hide();
        m_main->sl_fromPwdVK(0, typed);
        const bool in = mainState(*m_main).loggedIn() != 0;
        // A refusal may show a message; it is answered so that it does not stay open over the next
        // attempt.
        if (msg()->isVisible()) answerQuestion(0);
        return in;
    }
};

TEST_F(SetupConfigFileTest, ExportedCopyHasNoPasswordAndAnImportKeepsTheRecordersOwn)
{
    const char* secrets[] = {"ppp-secret", "mail-secret", "ddns-secret", "admin-secret", "op1-secret", "op2-secret"};
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    g_api.worker()->setHoldTime(0);
    openPage(Btn_System_Config);

    // Export: every password key of the file is on the stick, empty
    stickButton(1);
    ASSERT_TRUE(keyboard()->isVisible());
    answerKeyboard("dvr.conf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(rootPath("/backup/dvr.conf")); }, 10000));
    // The file can exist before the export has finished with it, so the worker is awaited too
    // before the copy is read.
    ASSERT_TRUE(g_api.worker()->wait(10000));
    QByteArray copy = readFile("/backup/dvr.conf");
    // The raw bytes are searched, which finds a password anywhere in the file and not just under
    // its own key.
    for (const char* secret : secrets) EXPECT_FALSE(copy.contains(secret)) << secret;
    {
        // The block ends this settings object before the same file is rewritten further down.
        const QSettings stick(rootPath("/backup/dvr.conf"), QSettings::IniFormat);
        for (const char* k : {"NETADDR/ppppw", "NETEMAIL/pw", "NETDDNS/pw", "USER/pw00", "USER/pw01", "USER/pw02"}) {
            // A missing key would also read as an empty text, so its presence is checked
            // separately.
            EXPECT_TRUE(stick.contains(k)) << k;
            EXPECT_EQ(stick.value(k).toString(), "") << k;
        }
        EXPECT_EQ(stick.value("USER/id01").toString(), "op1");
        EXPECT_EQ(stick.value("NETEMAIL/id").toString(), "mailer");
    }

    // the copy edited on a PC: another DDNS domain, a new user in slot 2, the administrator renamed
    for (const char* line : {"\ndomain=cam.example\n", "\nid02=op2\n", "\nid00=admin\n"})
        ASSERT_TRUE(copy.contains(line)) << line;
    // The line breaks on both sides tie each replacement to a whole line. Replacing does nothing
    // when the text is not found, hence the assertion before it.
    copy.replace("\ndomain=cam.example\n", "\ndomain=new.example\n").replace("\nid02=op2\n", "\nid02=stranger\n");
    copy.replace("\nid00=admin\n", "\nid00=boss\n");
    writeFile("/backup/dvr.conf", copy);
    importFile("dvr.conf");
    const UserProp& edited = edit<UserProp>(IDX_PROP_USER);
    // the administrator keeps a password under any ID: without one nobody could set the others'
    EXPECT_STREQ(edited.users[0].name, "boss");
    EXPECT_STREQ(edited.users[0].password, "admin-secret");
    // The ID in slot 1 is unchanged, so the empty password in the file is filled from the
    // recorder's own.
    EXPECT_STREQ(edited.users[1].password, "op1-secret");
    EXPECT_EQ(edited.users[1].search, 1);
    EXPECT_STREQ(edited.users[2].name, "stranger");
    // A changed ID must not inherit the password of the user who had the slot: stranger would
    // otherwise get in with that of op2.
    EXPECT_TRUE(passwordUnset(edited.users[2]));
    EXPECT_STREQ(live<UserProp>(IDX_PROP_USER).users[2].name, "op2"); // the edit copy only

    // OK: only the sections that changed are pushed
    dalsim::clearJournal();
    // Until here the import lives in the edit copy; OK carries it to the live copy, the device and
    // the file.
    clickMenu(Btn_Ok);
    waitRun();
    std::vector<std::string> names;
    for (const dalsim::Call& c : dalsim::takeJournal()) names.push_back(c.fn);
    // Only whether a function was called counts, not how often, since one section may need several
    // calls.
    const auto pushed = [&](const char* fn) { return std::count(names.begin(), names.end(), fn) > 0; };
    EXPECT_TRUE(pushed("DalNeseSetDdns"));
    EXPECT_TRUE(pushed("DalSetUserInfo"));
    for (const char* unchanged : {"DalNeseSetEmail", "DalNetSetEth0", "DalSetAppInfo"})
        EXPECT_FALSE(pushed(unchanged)) << unchanged;
    EXPECT_EQ(dalsim::user(1).password, "op1-secret");
    EXPECT_EQ(dalsim::user(2).id, ""); // no account until a password is set
    // The web accounts are a separate output of the user list, so the user without a password must
    // be missing there as well.
    EXPECT_FALSE(readFile("/var/volatile/web_account.txt").contains("stranger"));

    // the saved file: the passwords as they were, the new slot without password or rights
    const QSettings saved(rootPath("/dvr/t.conf"), QSettings::IniFormat);
    // Slot 2 had setup and network at 1 and cameras 11 for the old user. All are saved as 0 for
    // the new one, the camera rights as sixteen zeros.
    const std::pair<const char*, QString> kept[] = {
        {"NETADDR/ppppw", "ppp-secret"}, {"NETEMAIL/pw", "mail-secret"}, {"NETDDNS/pw", "ddns-secret"},
        {"USER/pw00", "admin-secret"},   {"USER/pw01", "op1-secret"},    {"NETDDNS/domain", "new.example"},
        {"USER/id02", "stranger"},       {"USER/pw02", ""},              {"USER/setup02", "0"},
        {"USER/network02", "0"},         {"USER/camnet02", QString(16, '0')},
    };
    for (const auto& [key, value] : kept) EXPECT_EQ(saved.value(key).toString(), value) << key;

    // the new slot takes no password, not even an empty one; a kept one still logs in
    EXPECT_FALSE(logIn(2, ""));
    // The former user's password must not open the slot under its new name.
    EXPECT_FALSE(logIn(2, "op2-secret"));
    EXPECT_TRUE(logIn(1, "op1-secret"));
    // The administrator was renamed to boss, yet the old password still works.
    EXPECT_TRUE(logIn(0, "admin-secret"));
}

TEST_F(SetupConfigFileTest, FileOfAnotherModelIsRefused)
{
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    // The sections are well formed and only the model differs, so a refusal can be put down to
    // that.
    writeFile("/backup/other.conf", "[DEVICES]\nmodel=XR-9\nvideos=16\n[NETDDNS]\ndomain=other.example\n");
    openPage(Btn_System_Config);
    // The spy is set up before the import so that a status sent while it runs is caught.
    QSignalSpy status(m_main.get(), &TMain::sg_ctrlStatus);
    importFile("other.conf");
    // Other status signals may come as well, so the list is searched for one of the text kind,
    // given first, with the message as third value.
    const bool refused = std::any_of(status.begin(), status.end(), [](const QList<QVariant>& a) {
        return a[0].toInt() == SIG_STATUS_TEXT && a[2].toString() == "Failded!! Invalid Configuration File!!";
    });
    EXPECT_TRUE(refused);
    // The DDNS domain still comes from the recorder's own file, so that section of the refused
    // file did not reach the edit copy.
    EXPECT_STREQ(edit<DdnsProp>(IDX_PROP_DDNS).domain, "cam.example");
}

} // namespace
