// The control: its dispatch table over the page's settings, the server type and the live library, Connect with the
// log-in, the pane switches, sizes and the messages to its container.
#include "axctrl/axctrlids.h"
#include "axctrl/cdlglogin.h"
#include "ctrlfixture.h"
#include "win/profile.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace
{

// The Win32 message number, used to pick these messages out of what the container recorded.
constexpr UINT WM_SHOWWINDOW = 0x0018;

void cancel(QDialog* d)
{
    d->reject();
}

// Makes an answer for answerDialogs that fills in the log-in dialog and accepts it. The texts are
// captured by value because the answer runs later, from a timer, when the arguments may be gone.
std::function<void(QDialog*)> login(const QString& user, const QString& password)
{
    return [user, password](QDialog* d) {
        auto* dlg = qobject_cast<CDlgLogin*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->userEdit()->setText(user);
        dlg->passwordEdit()->setText(password);
        dlg->accept();
    };
}

// One row gives the address and password as the page passes them and as the control must keep
// them. The address ends at its first colon, so "host:1:2" becomes "host"; the password loses
// blanks and tabs at both ends, so "  s3cret \t" becomes "s3cret".
struct InfoCase {
    const char* name;
    const char* ip;
    const char* password;
    const char* wantIp;
    const char* wantPassword;
};

const InfoCase kInfoCases[] = {
    {"PlainAddress", "10.0.0.5", "pw", "10.0.0.5", "pw"},
    {"PortStripped", "10.0.0.5:8000", "pw", "10.0.0.5", "pw"},
    {"OnlyFirstColon", "host:1:2", "pw", "host", "pw"},
    {"PasswordTrimmed", "h", "  s3cret \t", "h", "s3cret"},
    {"BlanksOnlyEmpty", "h", "   ", "h", ""},
};

class ServerInfo : public CtrlFixture, public testing::WithParamInterface<InfoCase>
{
};

} // namespace

TEST_P(ServerInfo, AddressAndPasswordRules)
{
    const InfoCase& c = GetParam();
    makeControl();
    const QString want = QString::fromUtf8(c.wantPassword);
    // The numbers are the server port, the playback port and, last, the remote setup switch. The
    // distinct ports 4000 and 4001 would show a swap.
    ASSERT_EQ(call("SetServerInfo2", DISPATCH_METHOD,
                   {QString::fromUtf8(c.ip), 4000, 4001, QStringLiteral("user"), QString::fromUtf8(c.password), 1}),
              S_OK);
    EXPECT_EQ(m_ctrl->serverIp(), QString::fromUtf8(c.wantIp));
    EXPECT_EQ(m_ctrl->password(), want);
    EXPECT_EQ(get("ServerIP").toString(), QString::fromUtf8(c.wantIp));
    EXPECT_EQ(get("ServerPort").toInt(), 4000);
    EXPECT_EQ(get("ServerPlaybackPort").toInt(), 4001);
    EXPECT_EQ(get("enableRemoteSetup").toInt(), 1);
    // the page never reads the password back
    EXPECT_EQ(get("UserPassword").toString(), QString());
    // The call with five arguments has no remote setup switch and must set it back to 0. The 1
    // left by the call above makes that visible.
    ASSERT_EQ(call("SetServerInfo", DISPATCH_METHOD,
                   {QString::fromUtf8(c.ip), 1, 2, QStringLiteral("user"), QString::fromUtf8(c.password)}),
              S_OK);
    EXPECT_EQ(get("enableRemoteSetup").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ctrl, ServerInfo, testing::ValuesIn(kInfoCases),
                         [](const testing::TestParamInfo<InfoCase>& i) { return std::string(i.param.name); });

using CtrlTest = CtrlFixture;

TEST_F(CtrlTest, PropertiesMarkModifiedAndPasswordIsWriteOnly)
{
    makeControl();
    EXPECT_FALSE(m_ctrl->isModified());
    // The first put on a new control is what turns the modified flag on. The password is then
    // checked on the object itself, as the dispatch getter answers an empty text.
    EXPECT_EQ(put("UserPassword", QStringLiteral("secret")), S_OK);
    EXPECT_TRUE(m_ctrl->isModified());
    EXPECT_EQ(m_ctrl->password(), QStringLiteral("secret"));
    EXPECT_EQ(get("UserPassword").toString(), QString());
    EXPECT_EQ(put("MaxChannel", 16), S_OK);
    EXPECT_EQ(get("MaxChannel").toInt(), 16);
    // a number given as a text converts; one that is no number does not
    EXPECT_EQ(put("ServerPort", QStringLiteral("5123")), S_OK);
    EXPECT_EQ(get("ServerPort").toInt(), 5123);
    EXPECT_EQ(put("ServerPort", QStringLiteral("port")), DISP_E_TYPEMISMATCH);
    // A put to Version is accepted with S_OK, yet the getter goes on answering an empty text.
    EXPECT_EQ(put("Version", QStringLiteral("2.0")), S_OK);
    EXPECT_EQ(get("Version").toString(), QString());
}

TEST_F(CtrlTest, DispatchErrorsAndElevation)
{
    makeControl();
    // Names are found without regard to case: "connectserver" gives the same id, 9, as
    // ConnectServer.
    EXPECT_EQ(oxwyn::dispidOf(QStringLiteral("connectserver")), 9);
    EXPECT_EQ(oxwyn::dispidOf(QStringLiteral("AboutBox")), DISPID_ABOUTBOX);
    EXPECT_EQ(oxwyn::dispidOf(QStringLiteral("Navigate")), DISPID_UNKNOWN);
    // Three different refusals: an id outside the table, one argument where SetServerInfo takes
    // five, and a method called as a property put.
    EXPECT_EQ(oxwyn::invokeDispatch(m_ctrl.get(), 99, DISPATCH_METHOD, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(call("SetServerInfo", DISPATCH_METHOD, {QStringLiteral("ip")}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(call("ConnectServer", DISPATCH_PROPERTYPUT, {1}), DISP_E_MEMBERNOTFOUND);

    // Both methods answer twice: the caller's argument is overwritten with a false VT_BOOL, and
    // the result is a true one. The argument starts as the integer 7, so one left untouched would
    // fail the type check.
    for (DISPID id : {oxwyn::dispidTrusElevate, oxwyn::dispidTrusNeedElevate}) {
        VARIANT ret;
        VariantInit(&ret);
        ret.vt = VT_I4;
        ret.lVal = 7;
        DISPPARAMS params{&ret, 1};
        VARIANT result;
        VariantInit(&result);
        ASSERT_EQ(oxwyn::invokeDispatch(m_ctrl.get(), id, DISPATCH_METHOD, &params, &result), S_OK);
        EXPECT_EQ(ret.vt, VT_BOOL);
        EXPECT_EQ(ret.boolVal, VARIANT_FALSE);
        EXPECT_EQ(result.vt, VT_BOOL);
        EXPECT_NE(result.boolVal, VARIANT_FALSE);
    }
}

TEST_F(CtrlTest, CreationMakesTheFolderCurrentAndReadsTheImageIni)
{
    // The ini is written before the control exists, because the control picks the size up while it
    // is being made.
    writeModuleFile(QStringLiteral("Oxwyn.Image.ini"),
                    "[SEARCH_MAIN_POSITION]\nSEARCH_MAIN_CX=1200\nSEARCH_MAIN_CY=900\n");
    m_container = makeContainer();
    m_ctrl = std::make_unique<COxwynCtrl>();
    // The rectangle is empty, so the 1200 by 900 expected below can come only from the ini.
    m_ctrl->createWindow(m_container->hwnd(), QRect());
    // The current folder belongs to the whole process, which is why the fixture saves it in SetUp
    // and puts it back in TearDown.
    EXPECT_EQ(QDir::currentPath(), moduleFolder());
    EXPECT_EQ(m_ctrl->moduleFolder(), moduleFolder());
    EXPECT_EQ(m_ctrl->configIni(), moduleFolder() + QStringLiteral("/Oxwyn.Config.ini"));
    EXPECT_EQ(m_ctrl->paneSize(), QSize(1200, 900));
    EXPECT_EQ(m_ctrl->parentWidget(), m_container->widget());
    EXPECT_TRUE(LogLines::has(0, QStringLiteral("Module Directory = ") + moduleFolder()));
}

struct TypeCase {
    const char* name;
    const char* text;
    int type;
    const char* readBack;
};

// The match is exact and respects case: "Embedded" gives type 2, and the other texts here, even
// "embedded" and the empty one, give type 1, which reads back as "HDDVR".
const TypeCase kTypeCases[] = {
    {"Embedded", "Embedded", 2, "Embedded"},
    {"LowerCaseIsHddvr", "embedded", 1, "HDDVR"},
    {"Hddvr", "HDDVR", 1, "HDDVR"},
    {"Empty", "", 1, "HDDVR"},
};

class ServerType : public CtrlFixture, public testing::WithParamInterface<TypeCase>
{
};

// Setting the property has several effects that are checked in turn: the type is kept and written
// to the ini, the live library is loaded, and its pane is made as a child of the control. The fake
// library must be installed before the put, since the put loads it.
TEST_P(ServerType, WritesTheIniAndLoadsTheLivePane)
{
    const TypeCase& c = GetParam();
    installFake("live");
    makeControl();
    ASSERT_EQ(put("ServerType", QString::fromUtf8(c.text)), S_OK);
    EXPECT_EQ(m_ctrl->serverType(), c.type);
    EXPECT_EQ(get("ServerType").toString(), QString::fromUtf8(c.readBack));
    const std::u16string ini = modulePath(QStringLiteral("Oxwyn.Config.ini"));
    // The default of 0 is neither of the two types, so a missing key fails the check.
    EXPECT_EQ(GetPrivateProfileIntW(u"SERVER", u"ServerType", 0, ini.c_str()), static_cast<UINT>(c.type));
    EXPECT_EQ(journalWith(QStringLiteral("live Create")), QStringList{QStringLiteral("live Create %1").arg(c.type)});
    ASSERT_NE(m_ctrl->livePane(), nullptr);
    EXPECT_EQ(m_ctrl->livePane()->parentWidget(), m_ctrl.get());
    EXPECT_TRUE(m_ctrl->isModified());
    EXPECT_TRUE(LogLines::has(0, QStringLiteral("Oxwyn.Live.Display.dll load success.")));
}

INSTANTIATE_TEST_SUITE_P(Ctrl, ServerType, testing::ValuesIn(kTypeCases),
                         [](const testing::TestParamInfo<TypeCase>& i) { return std::string(i.param.name); });

// The second put changes the ini from 2 to 1 but must not make another pane: the pointer stays the
// same and the journal holds a single Create line.
TEST_F(CtrlTest, SecondServerTypeWritesTheIniAndKeepsThePane)
{
    installFake("live");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    QWidget* pane = m_ctrl->livePane();
    put("ServerType", QStringLiteral("HDDVR"));
    const std::u16string ini = modulePath(QStringLiteral("Oxwyn.Config.ini"));
    EXPECT_EQ(GetPrivateProfileIntW(u"SERVER", u"ServerType", 0, ini.c_str()), 1u);
    EXPECT_EQ(m_ctrl->livePane(), pane);
    EXPECT_EQ(journalWith(QStringLiteral("Create")).size(), 1);
}

TEST_F(CtrlTest, ALibraryThatCannotServeIsLoggedAndNotUsed)
{
    // none at all
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    EXPECT_FALSE(m_ctrl->liveLoaded());
    EXPECT_TRUE(LogLines::has(2, QStringLiteral("Oxwyn.Live.Display.dll load Failed.")));
    // The user is empty here, which would normally bring up the log-in. The answer is set so that
    // a dialog opened by mistake would be recorded and cancelled; without a live library none may
    // open.
    answerDialogs({cancel});
    m_ctrl->ConnectServer();
    EXPECT_TRUE(m_dialogs.isEmpty());
    // The control is a child of the container's widget, and makeControl replaces the container
    // first, so the old control has to go before that.
    m_ctrl.reset();

    // one without "Connect2"
    installFake("live_noconnect2");
    // Drops the first half's lines, so that the checks below see only what the second control
    // logs.
    LogLines::clear();
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    EXPECT_FALSE(m_ctrl->liveLoaded());
    EXPECT_TRUE(LogLines::has(2, QStringLiteral("has no export Connect2")));
    EXPECT_TRUE(journalWith(QStringLiteral("Create")).isEmpty());
    // A user is given so that the missing connection cannot be put down to an unanswered log-in.
    m_ctrl->SetServerInfo2(QStringLiteral("h"), 1, 1, QStringLiteral("u"), QStringLiteral("p"), 0);
    m_ctrl->ConnectServer();
    EXPECT_TRUE(journalWith(QStringLiteral("Connect")).isEmpty());
}

TEST_F(CtrlTest, APaneThatIsNotMadeIsLogged)
{
    installFake("live");
    // The file is empty: its presence alone tells the fake library to fail its Create. The library
    // itself still loads, so this is a different error from a failed load.
    writeModuleFile(QLatin1String(kFakeFailCreate), "");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    EXPECT_EQ(m_ctrl->livePane(), nullptr);
    EXPECT_TRUE(LogLines::has(2, QStringLiteral("Oxwyn.Live.Display.dll Display Create Failed.")));
}

TEST_F(CtrlTest, ConnectWithAnEmptyUserAsksForTheLogin)
{
    installFake("live");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    m_ctrl->SetServerInfo2(QStringLiteral("127.0.0.1:80"), 5000, 5001, QString(), QString(), 1);

    answerDialogs({cancel});
    ASSERT_EQ(call("ConnectServer", DISPATCH_METHOD), S_OK);
    EXPECT_EQ(m_dialogs, QStringList{QStringLiteral("201")});
    EXPECT_TRUE(journalWith(QStringLiteral("Connect")).isEmpty()) << "Cancel connects nothing";

    answerDialogs({login(QStringLiteral("admin"), QStringLiteral("pw 1"))});
    m_ctrl->ConnectServer();
    // The line ends with the user, the password "pw 1" and the remote setup switch 1. The log-in's
    // user is also kept in the control, so the next ConnectServer has one and does not ask.
    EXPECT_EQ(journalWith(QStringLiteral("Connect")),
              QStringList{QStringLiteral("live Connect2 127.0.0.1 5000 admin pw 1 1")});
    EXPECT_EQ(m_ctrl->userId(), QStringLiteral("admin"));

    // with a user the dialog does not show again
    m_dialogs.clear();
    m_ctrl->ConnectServer();
    EXPECT_TRUE(m_dialogs.isEmpty());
    EXPECT_EQ(journalWith(QStringLiteral("Connect2")).size(), 2);
}

// Type HDDVR goes through the library's Connect, whose journal line has no remote setup value at
// its end, where the Embedded type uses Connect2.
TEST_F(CtrlTest, HddvrConnectsWithConnectAndAFailureIsShown)
{
    installFake("live");
    makeControl();
    put("ServerType", QStringLiteral("HDDVR"));
    m_ctrl->SetServerInfo(QStringLiteral("h"), 7, 8, QString::fromStdU16String(kFakeRefusedUser), QStringLiteral("p"));
    QString text;
    // Capturing text by reference works because ConnectServer returns only after the modal box has
    // closed, while the local is still in scope.
    answerDialogs({[&text](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) text = box->windowTitle() + QLatin1Char('|') + box->text();
        d->reject();
    }});
    m_ctrl->ConnectServer();
    EXPECT_EQ(journalWith(QStringLiteral("Connect")), QStringList{QStringLiteral("live Connect h 7 refused p")});
    EXPECT_EQ(text, QStringLiteral("Connection|Connect failed."));
    // the page may try again
    m_ctrl->setUserId(QStringLiteral("admin"));
    m_dialogs.clear();
    // With another user the library accepts the connection, so an empty list shows that the
    // earlier failure does not block a new try and that no error box opens.
    m_ctrl->ConnectServer();
    EXPECT_TRUE(m_dialogs.isEmpty());
}

TEST_F(CtrlTest, LoginAgainAsksWithTheUserAndConnects)
{
    installFake("live");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    // The user "old" and password "bad" are both to be replaced: the user by the name in the
    // message, the password by what is typed in the dialog.
    m_ctrl->SetServerInfo2(QStringLiteral("h"), 9, 9, QStringLiteral("old"), QStringLiteral("bad"), 0);
    QString shownUser;
    answerDialogs({[&shownUser](QDialog* d) {
        auto* dlg = qobject_cast<CDlgLogin*>(d);
        shownUser = dlg->userEdit()->text();
        dlg->passwordEdit()->setText(QStringLiteral("good"));
        dlg->accept();
    }});
    const std::u16string user = u"admin";
    // Value 7 asks for a new log-in, with lParam pointing to the user's UTF-16 name. SendMessageW
    // returns after the message is handled, so the local string lives long enough.
    SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 7, reinterpret_cast<LPARAM>(user.c_str()));
    EXPECT_EQ(shownUser, QStringLiteral("admin"));
    EXPECT_EQ(journalWith(QStringLiteral("Connect")), QStringList{QStringLiteral("live Connect2 h 9 admin good 0")});

    answerDialogs({cancel});
    SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 7, reinterpret_cast<LPARAM>(user.c_str()));
    // Cancel adds no connection: the count is still the one from the accepted log-in.
    EXPECT_EQ(journalWith(QStringLiteral("Connect")).size(), 1);
}

// Value 4 shows the search pane and value 1 the live pane. The search library is loaded and its
// pane made at the first switch to it; later switches only show it again and send it a message.
TEST_F(CtrlTest, PaneSwitchesLoadTheSearchLibraryOnce)
{
    installFake("live");
    installFake("search");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    m_ctrl->SetServerInfo2(QStringLiteral("h:1"), 9000, 9001, QStringLiteral("u"), QStringLiteral("p"), 1);
    QWidget* live = m_ctrl->livePane();
    ASSERT_TRUE(live && live->isVisible());

    EXPECT_EQ(SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 4, 0), 0);
    // The search pane gets type 2, the address without its port, and 9001, the playback port,
    // where the live connection uses the server port.
    EXPECT_EQ(journalWith(QStringLiteral("search")), QStringList{QStringLiteral("search Create 2 h 9001 u p")});
    ASSERT_NE(m_ctrl->searchPane(), nullptr);
    EXPECT_TRUE(m_ctrl->searchPane()->isVisible());
    EXPECT_FALSE(live->isVisible());
    EXPECT_EQ(m_ctrl->searchPane()->geometry(), QRect(0, 0, 1024, 768));

    SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 1, 0);
    EXPECT_TRUE(live->isVisible());
    EXPECT_FALSE(m_ctrl->searchPane()->isVisible());
    EXPECT_EQ(journalWith(QStringLiteral("live message")), QStringList{QStringLiteral("live message 1125 2")});

    SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 4, 0);
    EXPECT_EQ(journalWith(QStringLiteral("search Create")).size(), 1);
    // The list holds one line after two switches to search, so the message went out at the second
    // one only; the first made the pane instead.
    EXPECT_EQ(journalWith(QStringLiteral("search message")), QStringList{QStringLiteral("search message 1125 4")});
    EXPECT_TRUE(m_ctrl->searchPane()->isVisible());

    // destroyed: the live library goes first
    m_ctrl.reset();
    EXPECT_EQ(journalWith(QStringLiteral("unload")),
              (QStringList{QStringLiteral("live unload"), QStringLiteral("search unload")}));
}

TEST_F(CtrlTest, ASearchLibraryThatIsMissingFailsTheSwitch)
{
    installFake("live");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    // The failure comes back as the message's result, where a switch that works returns 0.
    EXPECT_EQ(SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 4, 0), E_FAIL);
    EXPECT_TRUE(LogLines::has(2, QStringLiteral("Oxwyn.Search.Display.dll load Failed.")));
    // the live pane stays in view
    EXPECT_TRUE(m_ctrl->livePane()->isVisible());
}

TEST_F(CtrlTest, PanesAreAtLeastTheMinimumSize)
{
    installFake("live");
    installFake("search");
    makeControl();
    put("ServerType", QStringLiteral("Embedded"));
    SendMessageW(m_ctrl->hwnd(), UM_CHANGE_PANE, 4, 0);
    // At 800 by 600 both sides are below the minimum, so the panes become 1000 by 720 and reach
    // past the control. At 1280 by 800 both are above it and the pane takes the control's size.
    // The live pane is hidden by now and must follow all the same.
    m_ctrl->resize(800, 600);
    EXPECT_EQ(m_ctrl->livePane()->size(), QSize(1000, 720));
    EXPECT_EQ(m_ctrl->searchPane()->size(), QSize(1000, 720));
    m_ctrl->resize(1280, 800);
    EXPECT_EQ(m_ctrl->livePane()->size(), QSize(1280, 800));
}

TEST_F(CtrlTest, TermAndShowWindowReachTheContainer)
{
    makeControl();
    m_ctrl->hide();
    SendMessageW(m_ctrl->hwnd(), UM_COMMON_TERM, 0, 0);
    // Lets queued messages arrive before the container's record is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_container->messages(WM_QUIT).size(), 1u);
    const auto shows = m_container->messages(WM_SHOWWINDOW);
    ASSERT_FALSE(shows.empty());
    // The last one is checked because showing the control may have sent others before; FALSE
    // stands for hiding.
    EXPECT_EQ(shows.back().wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(CtrlTest, AboutBoxNamesTheControlAndItsVersion)
{
    makeControl();
    QString text;
    answerDialogs({[&text](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) text = box->text();
        d->reject();
    }});
    // Called by id with neither parameters nor a result, so the dispatch code must accept null for
    // both.
    ASSERT_EQ(oxwyn::invokeDispatch(m_ctrl.get(), DISPID_ABOUTBOX, DISPATCH_METHOD, nullptr, nullptr), S_OK);
    EXPECT_EQ(text, QStringLiteral("Oxwyn Control\nVersion 1.0"));
}
