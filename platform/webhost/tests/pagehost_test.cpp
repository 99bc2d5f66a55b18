// The page: its script, and the real control file found through the registry, made through its class factory and
// scripted through its dispatch table, with the control tests' display libraries beside it.
#include "webhost/pagehost.h"
#include "webhost/pagescript.h"
#include "pcsandbox.h"
#include "skelvra/widgetwindow.h"
#include "win/registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace
{

// One row of the parser test. shape is compared for failing rows too, so their "" demands that a
// failed parse leaves no statements in the output.
struct ScriptCase {
    const char* name;
    const char* text;
    bool ok;
    const char* shape; // statements as name, '=' or '(' and argument types (s text, i number, b bool)
};

// Flattens statements to one string, so a single comparison covers names, put or call, and
// argument types, but not argument values: "ServerPort = -5; Disconnect();" becomes "ServerPort=i
// Disconnect(".
QString shapeOf(const std::vector<PageStatement>& statements)
{
    QStringList out;
    for (const PageStatement& s : statements) {
        QString one = s.name + (s.put ? QLatin1Char('=') : QLatin1Char('('));
        // Whatever is neither text nor bool is written as i, so a double would also pass for a
        // number.
        for (const QVariant& a : s.args)
            one += a.userType() == QMetaType::QString ? QLatin1Char('s')
                   : a.userType() == QMetaType::Bool  ? QLatin1Char('b')
                                                      : QLatin1Char('i');
        out << one;
    }
    return out.join(QLatin1Char(' '));
}

// Each name becomes part of a gtest name, so it must be unique and hold only letters, digits or
// underscores.
const ScriptCase kScripts[] = {
    {"PageScript", "ServerType=\"Embedded\"\nSetServerInfo2(\"127.0.0.1\", 5000, 5000, \"\", \"\", 1)\nConnectServer()",
     true, "ServerType=s SetServerInfo2(siissi ConnectServer("},
    {"Semicolons", "ServerPort = -5; Disconnect();", true, "ServerPort=i Disconnect("},
    {"CommentsAndBlankLines", "# a page\n\n// more\nAboutBox()\n", true, "AboutBox("},
    {"EscapedQuote", "UserID = \"a\\\"b\"", true, "UserID=s"},
    {"Bool", "Division = true", true, "Division=b"},
    {"UnendedText", "UserID = \"abc", false, ""},
    {"NoParenthesis", "ConnectServer", false, ""},
    {"WordValue", "UserID = admin", false, ""},
    {"TrailingText", "ConnectServer() x", false, ""},
    {"MissingComma", "SetServerInfo(\"a\" 1)", false, ""},
};

class PageScript : public testing::TestWithParam<ScriptCase>
{
};

} // namespace

TEST_P(PageScript, Parses)
{
    std::vector<PageStatement> out;
    QString error;
    EXPECT_EQ(parsePageScript(QString::fromUtf8(GetParam().text), &out, &error), GetParam().ok) << qPrintable(error);
    // In the TrailingText row a whole ConnectServer() comes before the fault, and even that must
    // not remain in out.
    EXPECT_EQ(shapeOf(out), QString::fromUtf8(GetParam().shape));
    if (!GetParam().ok) {
        EXPECT_TRUE(error.startsWith(QStringLiteral("line "))) << qPrintable(error);
    }
}

INSTANTIATE_TEST_SUITE_P(Host, PageScript, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& i) { return std::string(i.param.name); });

namespace
{

// Gives each test a sandbox holding the control and the display library beside it, and puts back
// the working directory, which is process-wide and would otherwise carry over into later tests.
class PageHostTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        // Saved before the asserts, because gtest runs TearDown even after a fatal failure here.
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(installFromPc(QStringLiteral("Oxwyn.so")));
        ASSERT_TRUE(installFile(QStringLiteral(AXCTRL_FAKES "/live/Oxwyn.Live.Display.so"),
                                QStringLiteral("Oxwyn.Live.Display.so")));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_savedCurrent);
        PcSandbox::TearDown();
    }
    // EXPECT is used because ASSERT needs a function returning void; a failed parse is reported
    // and the test goes on.
    std::vector<PageStatement> script(const char* text)
    {
        std::vector<PageStatement> out;
        QString error;
        EXPECT_TRUE(parsePageScript(QString::fromUtf8(text), &out, &error)) << qPrintable(error);
        return out;
    }
    // Empty parts are skipped, so the log's final newline adds no entry.
    QStringList journal() const
    {
        return QString::fromUtf8(readModuleFile(QStringLiteral("fake.log")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString m_savedCurrent;
};

} // namespace

TEST_F(PageHostTest, RunsThePageScriptOnTheRegisteredControl)
{
    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
    {
        // The inner scope destroys the host before the journal is checked for the unload and
        // before the control is unregistered.
        PageHost host;
        QString error;
        ASSERT_TRUE(host.createControl(QStringLiteral("OXWYN.OxwynCtrl.1"), &error)) << qPrintable(error);
        ASSERT_TRUE(host.activate(QSize(800, 600), &error)) << qPrintable(error);
        ASSERT_NE(host.controlWindow(), nullptr);
        EXPECT_EQ(wnd::widgetOf(host.controlWindow())->parentWidget(), host.page());
        ASSERT_TRUE(host.run(script("ServerType=\"Embedded\"\n"
                                    "SetServerInfo2(\"127.0.0.1:99\", 5000, 5001, \"admin\", \" pw \", 1)\n"
                                    "ConnectServer()"),
                             &error))
            << qPrintable(error);
        // Comparing the whole journal also rules out extra creates or connects. The address loses
        // its ":99", port 5000 is logged but 5001 is not, and " pw " arrives trimmed.
        EXPECT_EQ(journal(), (QStringList{QStringLiteral("live Create 2"),
                                          QStringLiteral("live Connect2 127.0.0.1 5000 admin pw 1")}));
        QVariant v;
        // With only a name filled in, the statement reads a property, and the result lands in v.
        PageStatement get;
        get.name = QStringLiteral("UserPassword");
        EXPECT_EQ(host.call(get, &v), S_OK);
        // The password given above must not read back. A null QString equals an empty one, so
        // either passes.
        EXPECT_EQ(v.toString(), QString());
        get.name = QStringLiteral("ServerIP");
        EXPECT_EQ(host.call(get, &v), S_OK);
        EXPECT_EQ(v.toString(), QStringLiteral("127.0.0.1"));

        // a statement the control does not know stops the script
        EXPECT_FALSE(host.run(script("Navigate(\"x\")"), &error));
        EXPECT_TRUE(error.contains(QStringLiteral("Navigate"))) << qPrintable(error);

        // the live pane's end of process ends the page
        QSignalSpy quit(&host, &PageHost::quitRequested);
        SendMessageW(host.controlWindow(), UM_COMMON_TERM, 0, 0);
        // wait succeeds only for a signal that arrives while it runs, so quitRequested must come
        // from the event loop after SendMessageW has returned; one emitted during the send would
        // time out here.
        EXPECT_TRUE(quit.wait(5000));
    }
    EXPECT_EQ(journal().last(), QStringLiteral("live unload"));

    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), false), S_OK);
    PageHost host;
    QString error;
    EXPECT_FALSE(host.createControl(QStringLiteral("OXWYN.OxwynCtrl.1"), &error));
    EXPECT_EQ(error, QStringLiteral("OXWYN.OxwynCtrl.1 is not registered"));
}

TEST_F(PageHostTest, TakesTheControlFileOnlyFromItsOwnFolder)
{
    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
    // the registry names a copy elsewhere
    const QString elsewhere = m_root.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // A real copy, so the refusal comes from its folder and not from a missing file.
    ASSERT_TRUE(QFile::copy(moduleFolder() + QStringLiteral("/Oxwyn.so"), elsewhere + QStringLiteral("/Oxwyn.so")));
    win::Registry r;
    ASSERT_TRUE(r.edit([&](win::Registry& reg) {
        // The unnamed value holds the server's path. The class id must match the control's own, or
        // the lookup would still find the original file and creation would succeed.
        reg.setValue(u"CLSID\\{CD72A6B6-C53B-4021-8136-EA703868CCDA}\\InprocServer32", u"",
                     (elsewhere + QStringLiteral("/Oxwyn.so")).toStdU16String());
        return true;
    }));
    PageHost host;
    QString error;
    EXPECT_FALSE(host.createControl(QStringLiteral("OXWYN.OxwynCtrl.1"), &error));
    // This ending, unlike "is not registered", shows that the lookup worked and the load was
    // refused.
    EXPECT_TRUE(error.endsWith(QStringLiteral("cannot be loaded"))) << qPrintable(error);
}
