/*
 * Tests the live display app and its exported functions, mostly as code linked into the test.
 * LiveAppTest adds the app to the sandbox, and loadWithConnector() loads it and then replaces the
 * pane's connector entries, so Connect and Disconnect end in ScriptedConnector's counters instead
 * of a network. The load has to come first, since the entries belong to the loaded app's pane. App
 * and counters outlive a single test: SetUp resets the counters and TearDown unloads the app. The
 * last two tests load the library file itself and see its exports and its log from outside.
 */
#include "display/live/clivedisplayapp.h"
#include "display/live/liveexports.h"
#include "displayfixture.h"
#include "fakeliveconnector.h"
#include "livepanepeer.h"
#include "win/loader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{

// What the scripted connector was asked.
struct ScriptedConnector {
    // A function's static, returned by reference, lets the plain function pointers below share
    // state with the tests without a separate definition.
    static int& connects()
    {
        static int n = 0;
        return n;
    }
    static int& disconnects()
    {
        static int n = 0;
        return n;
    }
    static int32_t& answer()
    {
        static int32_t a = 1;
        return a;
    }
    static std::u16string& lastPassword()
    {
        static std::u16string p;
        return p;
    }
    // The count and the password are noted before the answer is given, so a refused attempt is
    // recorded too.
    static int32_t connect(const char16_t*, int32_t, const char16_t*, const char16_t* password)
    {
        ++connects();
        lastPassword() = password ? password : u"";
        return answer();
    }
    static int32_t disconnect()
    {
        ++disconnects();
        return 1;
    }
};

class LiveAppTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        ScriptedConnector::connects() = 0;
        ScriptedConnector::disconnects() = 0;
        ScriptedConnector::answer() = 1;
    }
    void TearDown() override
    {
        // Unloads while the sandbox folder and the log hook are still in place; the base class
        // takes both away.
        liveDisplayUnload();
        DisplayFixture::TearDown();
    }
    CLiveDisplayApp& loadWithConnector()
    {
        liveDisplayLoad(moduleFolder().toStdU16String());
        CLiveDisplayApp& app = liveDisplayApp();
        FakeLiveConnector::get().reset();
        app.m_pane.connector() = FakeLiveConnector::binding();
        // These two replace the fake's own entries, so its connects and disconnects stay 0 and
        // tests here must read ScriptedConnector instead.
        app.m_pane.connector().Connect = &ScriptedConnector::connect;
        app.m_pane.connector().DisConnect = &ScriptedConnector::disconnect;
        return app;
    }
};

struct IniCase {
    const char* name;
    const char* config; // null: no configuration ini
    const char16_t* image;
};

class IniChoiceTest : public LiveAppTest, public testing::WithParamInterface<IniCase>
{
};

TEST_P(IniChoiceTest, ImageIniFollowsTheServerType)
{
    // Must be written before the load, which picks the image ini from it.
    if (GetParam().config) writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), GetParam().config);
    liveDisplayLoad(moduleFolder().toStdU16String());
    const CLiveDisplayApp& app = liveDisplayApp();
    EXPECT_EQ(app.m_imageIni, modulePath(QString::fromUtf16(GetParam().image)));
    EXPECT_EQ(app.m_configIni, modulePath(QStringLiteral("Oxwyn.Config.ini")));
    EXPECT_EQ(app.m_displayIni, modulePath(QStringLiteral("Oxwyn.Display.ini")));
    EXPECT_EQ(app.m_stringIni, modulePath(QStringLiteral("Oxwyn.String.ini")));
    EXPECT_EQ(app.m_logoPath, modulePath(QStringLiteral("ciLogo.gif")));
    EXPECT_EQ(app.m_logFolder, modulePath(QStringLiteral("Log")));
    // The fixture had set this to the q7c ini, so the ServerType1 case shows that loading
    // overwrites it.
    EXPECT_EQ(displayLibrary().imageIni, app.m_imageIni);
}

// A missing file gives the same choice as type 2. The last case is written in lower case to show
// that section and key are found regardless of case.
const IniCase kIniCases[] = {
    {"NoConfigurationIni", nullptr, u"Oxwyn.Image.q7c.ini"},
    {"ServerType2", "[SERVER]\nServerType=2\n", u"Oxwyn.Image.q7c.ini"},
    {"ServerType1", "[server]\nservertype=1\n", u"Oxwyn.Image.ini"},
};
INSTANTIATE_TEST_SUITE_P(Files, IniChoiceTest, testing::ValuesIn(kIniCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveAppTest, SaveFolderIsTheDesktopMadeWhenMissing)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // This guards the next step: the folder is deleted with its contents, so it must lie inside
    // the sandbox home and not be the user's real desktop.
    ASSERT_TRUE(desktop.startsWith(homePath()));
    QDir(desktop).removeRecursively();
    liveDisplayLoad(moduleFolder().toStdU16String());
    EXPECT_EQ(QString::fromStdU16String(liveDisplayApp().m_saveFolder), desktop);
    EXPECT_TRUE(QDir(desktop).exists());
    EXPECT_TRUE(LogLines::contains(QStringLiteral("Save Directory = %1").arg(desktop), 0));
}

TEST_F(LiveAppTest, ASecondConnectSendsNothingAndKeepsTheValues)
{
    loadWithConnector();
    EXPECT_EQ(Connect(u"10.0.0.5", 9000, u"admin", u"1234"), TRUE);
    EXPECT_EQ(ScriptedConnector::connects(), 1);
    EXPECT_EQ(Connect2(u"10.0.0.6", 9100, u"guest", u"5678", 1), TRUE);
    EXPECT_EQ(ScriptedConnector::connects(), 1);
    const CLiveDisplayApp& app = liveDisplayApp();
    EXPECT_EQ(app.m_address, u"10.0.0.6");
    EXPECT_EQ(app.m_port, 9100);
    EXPECT_EQ(app.m_userId, u"guest");
    EXPECT_EQ(app.m_checkUser, 1);
    // after Disconnect a new session is opened
    Disconnect();
    EXPECT_EQ(ScriptedConnector::disconnects(), 1);
    EXPECT_FALSE(app.m_connected);
    EXPECT_TRUE(app.password().empty());
    EXPECT_EQ(Connect(u"10.0.0.6", 9100, u"guest", u"5678"), TRUE);
    EXPECT_EQ(ScriptedConnector::connects(), 2);
    EXPECT_EQ(ScriptedConnector::lastPassword(), u"5678");
}

TEST_F(LiveAppTest, AFailedConnectionLogsWithoutThePassword)
{
    loadWithConnector();
    ScriptedConnector::answer() = 0;
    // Loading writes log lines of its own; clearing here makes the count of one below cover the
    // connection attempt alone.
    LogLines::clear();
    EXPECT_EQ(Connect(u"192.168.1.20", 8016, u"admin", u"s3cret"), FALSE);
    const auto lines = LogLines::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, 2);
    EXPECT_EQ(lines[0].second, QStringLiteral("Oxwyn.Live Server(192.168.1.20::8016, admin) Connect Failed."));
    EXPECT_FALSE(lines[0].second.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(liveDisplayApp().password().empty());
    EXPECT_FALSE(liveDisplayApp().m_connected);
}

TEST_F(LiveAppTest, DisconnectBeforeAnyConnectionOnlyClearsTheFlag)
{
    loadWithConnector();
    Disconnect();
    EXPECT_FALSE(liveDisplayApp().m_connected);
    // without a connector nothing is sent and connecting fails
    liveDisplayUnload();
    liveDisplayLoad(moduleFolder().toStdU16String());
    Disconnect();
    // The count of 1 comes from the first Disconnect, which reached the connector although nothing
    // was connected. The second, after the reload dropped the bound entries, added none.
    EXPECT_EQ(ScriptedConnector::disconnects(), 1);
    EXPECT_EQ(Connect(u"10.0.0.5", 9000, u"admin", u"1234"), FALSE);
}

TEST_F(LiveAppTest, CreateMakesThePaneWindow)
{
    loadWithConnector();
    QWidget* pane = Create(m_parent.widget(), 1);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->parentWidget(), m_parent.widget());
    EXPECT_EQ(pane->objectName(), QStringLiteral("14000"));
    // the size of the image ini's pane (its defaults here)
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(liveDisplayApp().m_serverType, 1);
    EXPECT_EQ(livePaneState(liveDisplayApp().m_pane).serverType(), 1);
    // A repeated Create returns the existing pane and does not build another.
    EXPECT_EQ(Create(m_parent.widget(), 1), pane);
    EXPECT_NE(liveDisplayApp().m_mouseMoveMessage, 0u);
}

TEST_F(LiveAppTest, TheLibraryLoadsFromItsFolderAndExportsItsFour)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Oxwyn.Live.Display.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Skelvra_VS2010.so")));
    writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), "[SERVER]\nServerType=1\n");
    HMODULE lib = LoadLibraryW(modulePath(QStringLiteral("Oxwyn.Live.Display.dll")).c_str());
    ASSERT_NE(lib, nullptr);
    for (const char* name : {"Create", "Connect", "Connect2", "Disconnect"})
        EXPECT_NE(GetProcAddress(lib, name), nullptr) << name;
    // nothing else of the library leaves it
    EXPECT_EQ(GetProcAddress(lib, "_Z14liveDisplayAppv"), nullptr);
    auto connect = reinterpret_cast<LiveConnectProc>(GetProcAddress(lib, "Connect"));
    // no window, no connector: connecting fails
    EXPECT_EQ(connect(u"10.0.0.1", 1, u"a", u"b"), FALSE);
    auto create = reinterpret_cast<LiveCreateProc>(GetProcAddress(lib, "Create"));
    QWidget* pane = create(m_parent.widget(), 2);
    EXPECT_NE(pane, nullptr);
    // The pane is still open under m_parent here, so the unload is tried with a live window.
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST_F(LiveAppTest, TheLibraryLogsThroughPendrelUnderItsName)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Oxwyn.Live.Display.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    HMODULE lib = LoadLibraryW(modulePath(QStringLiteral("Oxwyn.Live.Display.dll")).c_str());
    ASSERT_NE(lib, nullptr);
    auto connect = reinterpret_cast<LiveConnectProc>(GetProcAddress(lib, "Connect"));
    EXPECT_EQ(connect(u"10.1.2.3", 8016, u"admin", u"hunter2"), FALSE);
    EXPECT_TRUE(FreeLibrary(lib));
    QFile log(homePath() + QStringLiteral("/.local/share/Pendrel/Pendrel.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("[Oxwyn.Live.Display] 0 (0) Module Directory = ")) << text.constData();
    // The 2 before the brackets is the same level the log hook reports for this message in the
    // linked test above.
    EXPECT_TRUE(text.contains("[Oxwyn.Live.Display] 2 (0) Oxwyn.Live Server(10.1.2.3::8016, admin) Connect Failed."))
        << text.constData();
    EXPECT_FALSE(text.contains("hunter2"));
}

} // namespace
