/*
 * Starts a real helper tool from the sandbox's module folder and judges the launcher by its result
 * and by the report the tool leaves there. The tool writes its report before it announces ready,
 * so after a Ready result the file can be read without waiting. The refusal case relies on the
 * opposite: no report means that nothing ran.
 */
#include "win/launcher.h"
#include "pcsandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

class Launcher : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        // Installed without an extension, although most cases ask for "KZTool.exe"; the launcher
        // has to map that name.
        ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("KZTool")));
    }
    QStringList report() const
    {
        QStringList lines = QString::fromUtf8(readModuleFile(QStringLiteral("report.txt"))).split(QLatin1Char('\n'));
        // Drops the empty piece after the last newline. An empty argument survives, since its line
        // is still "arg:".
        lines.removeAll(QString());
        return lines;
    }
};

} // namespace

TEST_F(Launcher, ArgumentsStayWholeAndTheSecretGoesOnlyToStandardInput)
{
    // Blanks, a backslash and an empty string would expose any splitting, path rewriting or
    // dropping of arguments.
    const std::vector<std::u16string> args{u"/ip=10.0.0.1", u"/user=my user", u"C:\\a b/c", u""};
    win::LaunchOptions options;
    options.secret = u"pa ss/wörd";
    ASSERT_EQ(win::launchTool(modulePath(QStringLiteral("KZTool.exe")), args, options), win::LaunchResult::Ready);
    EXPECT_EQ(report(), (QStringList{QStringLiteral("arg:/ip=10.0.0.1"), QStringLiteral("arg:/user=my user"),
                                     QStringLiteral("arg:C:\\a b/c"), QStringLiteral("arg:"),
                                     QStringLiteral("secret:pa ss/wörd")}));
}

TEST_F(Launcher, EmptySecretWritesNothing)
{
    ASSERT_EQ(win::launchTool(modulePath(QStringLiteral("KZTool")), {u"/setup=true"}), win::LaunchResult::Ready);
    EXPECT_EQ(report(), (QStringList{QStringLiteral("arg:/setup=true"), QStringLiteral("secret:")}));
}

TEST_F(Launcher, NoReadyLineWithinTheLimitStillStarts)
{
    win::LaunchOptions options;
    // The silent tool stays busy for about 500 × 20 ms = 10 s, so 200 ms runs out long before it
    // ends.
    options.readyTimeoutMs = 200;
    EXPECT_EQ(win::launchTool(modulePath(QStringLiteral("KZTool.exe")), {u"--silent"}, options),
              win::LaunchResult::Started);
}

TEST_F(Launcher, OnlyFullPathsInTheCallersFolderStart)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(QStringLiteral(WIN_TESTTOOL), elsewhere.path() + QStringLiteral("/KZTool")));
    const std::u16string outside = (elsewhere.path() + QStringLiteral("/KZTool.exe")).toStdU16String();
    // The outside path names a real copy, so it is refused for its folder and not for being
    // absent.
    for (const std::u16string& path : {std::u16string(u"KZTool.exe"), std::u16string(u".\\KZTool.exe"), outside,
                                       modulePath(QStringLiteral("Missing.exe"))})
        EXPECT_EQ(win::launchTool(path, {}), win::LaunchResult::NotStarted);
    EXPECT_FALSE(QFile::exists(moduleFolder() + QStringLiteral("/report.txt")));
    EXPECT_FALSE(QFile::exists(elsewhere.path() + QStringLiteral("/report.txt")));
}
