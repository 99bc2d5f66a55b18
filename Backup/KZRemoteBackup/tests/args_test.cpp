// The command line, its defaults and the text ini's place.
#include "KZRemoteBackup/ckzremotebackupapp.h"
#include "KZRemoteBackup/kzlog.h"

#include <gtest/gtest.h>

#include <QMutex>

namespace
{

// One command line and the values it must parse to. The rows below fill the members by position,
// so a change of order here has to be made there too.
struct ArgCase {
    const char* name;
    QStringList args;
    const char* ip;
    int port;
    const char* user;
    int tch;
    int64_t st, et;
    bool setup;
};

// The rows pin down one rule: the text is split at slash, equals sign and blank, and the tokens
// are then taken in pairs of key and value. "/user=a=b" gives user, a, b: user becomes a, and b is
// left over. "/user=John Smith" "/tch=2" pairs user with John and Smith with tch, so the 2 is left
// over and tch stays 0. The names become part of the test names, so they must be unique and
// without blanks.
const ArgCase kArgCases[] = {
    {"Empty", {}, "localhost", 0, "", 0, 0, 0, false},
    {"BackupLine",
     {"/name=10.0.0.5", "/ip=10.0.0.5", "/port=5000", "/user=admin", "/tch=4", "/st=1765958400", "/et=1765962000"},
     "10.0.0.5",
     5000,
     "admin",
     4,
     1765958400,
     1765962000,
     false},
    {"SetupLine", {"/ip=10.0.0.5", "/port=80", "/user=admin", "/setup=true"}, "10.0.0.5", 80, "admin", 0, 0, 0, true},
    {"SetupFalseStillSetup", {"/setup=false"}, "localhost", 0, "", 0, 0, 0, true},
    {"TrailingKeyWithoutValueEnds", {"/ip=1.2.3.4", "/port=9", "/user"}, "1.2.3.4", 9, "", 0, 0, 0, false},
    // an empty value is no token: the key takes the next token, and the last one is left without a value
    {"EmptyValueTakesTheNextToken", {"/ip=1.2.3.4", "/tch=", "/port=9"}, "1.2.3.4", 0, "", 0, 0, 0, false},
    {"UnknownKeySkipped", {"/colour=red", "/port=7"}, "localhost", 7, "", 0, 0, 0, false},
    {"SlashEqualsAndBlankEndAValue", {"/ip=h/port=5", "/user=a=b"}, "h", 5, "a", 0, 0, 0, false},
    {"BlankInAValue", {"/user=John Smith", "/tch=2"}, "localhost", 0, "John", 0, 0, 0, false},
    {"AStrayWordPairsWithTheNextToken", {"stray", "/port=3"}, "localhost", 0, "", 0, 0, 0, false},
    {"OneTextInOneArgument", {"/ip=10.0.0.5 /port=80 /tch=4"}, "10.0.0.5", 80, "", 4, 0, 0, false},
    {"KeysWithCase", {"/IP=9.9.9.9", "/Port=3"}, "localhost", 0, "", 0, 0, 0, false},
    {"NumberPrefixAndNegative", {"/port=80x", "/st=-5"}, "localhost", 80, "", 0, -5, 0, false},
    {"PasswordNeverFromTheLine", {"/passwd=secret", "/port=1"}, "localhost", 1, "", 0, 0, 0, false},
};

class Args : public testing::TestWithParam<ArgCase>
{
};

QMutex g_lock;
QStringList g_lines;
// Log lines may come from any thread, hence the lock. KzLogHook is a plain function pointer, so a
// capturing lambda could not be used and the lines go to a global.
void hook(int, const QString& line)
{
    QMutexLocker l(&g_lock);
    g_lines << line;
}

} // namespace

TEST_P(Args, ParsesTheLine)
{
    const ArgCase& c = GetParam();
    // The list is global and still holds the lines of the test before.
    g_lines.clear();
    setKzLogHook(hook);
    const RemoteBackupArgs a = parseCommandLine(c.args);
    setKzLogHook(nullptr);
    EXPECT_EQ(a.ip, QString::fromUtf8(c.ip));
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.user, QString::fromUtf8(c.user));
    EXPECT_EQ(a.tch, c.tch);
    EXPECT_EQ(a.st, c.st);
    EXPECT_EQ(a.et, c.et);
    EXPECT_EQ(a.setup, c.setup);
    // Holds for every row, including the one that passes /passwd: that key is not accepted from
    // the line.
    EXPECT_TRUE(a.passwd.isEmpty());
    // The line for an unknown key must not carry its value, or a password typed there would end up
    // in the log.
    for (const QString& l : g_lines) EXPECT_FALSE(l.contains(QLatin1String("secret"))) << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(KZRemoteBackup, Args, testing::ValuesIn(kArgCases),
                         [](const testing::TestParamInfo<ArgCase>& i) { return std::string(i.param.name); });

TEST(KZRemoteBackupArgs, UnknownKeyIsLogged)
{
    g_lines.clear();
    setKzLogHook(hook);
    parseCommandLine({QStringLiteral("/colour=red")});
    setKzLogHook(nullptr);
    // Asserted, not just expected, because the next line would index an empty list.
    ASSERT_EQ(g_lines.size(), 1);
    EXPECT_TRUE(g_lines[0].contains(QLatin1String("colour")));
}

TEST(KZRemoteBackupArgs, TimeDefaultsAreTodaysWholeDay)
{
    // A fixed time in place of the clock, so the expected dates stay constant.
    const QDateTime now(QDate(2026, 12, 18), QTime(7, 30, 0), Qt::LocalTime);
    RemoteBackupArgs a = parseCommandLine({"/ip=1.2.3.4", "/port=9", "/user=admin", "/tch=4"});
    // The line gave no times, so both are 0, which counts as not given: the start becomes midnight
    // of now's date and the end 23:59:59.
    applyTimeDefaults(a, now);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(a.st), QDateTime(QDate(2026, 12, 18), QTime(0, 0, 0)));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(a.et), QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59)));

    // an end of 0 follows the given start's date
    RemoteBackupArgs b;
    b.st = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)).toSecsSinceEpoch();
    // now lies in December, so an end taken from it would miss the March date expected below.
    applyTimeDefaults(b, now);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(b.et), QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));

    // given values stay
    RemoteBackupArgs c;
    // Seconds after the epoch: far from today, yet not 0, so neither may be replaced.
    c.st = 100;
    c.et = 200;
    applyTimeDefaults(c, now);
    EXPECT_EQ(c.st, 100);
    EXPECT_EQ(c.et, 200);
}

TEST(KZRemoteBackupArgs, TextIniLiesOneFolderAboveTheProgram)
{
    // The last folder, pc, is dropped and the ini name joined to what remains, /opt/build.
    EXPECT_EQ(textIniPath(QStringLiteral("/opt/build/pc")), QStringLiteral("/opt/build/playback.string.ini"));
}
