/*
 * Tests the log and codec binders with simulated libraries copied into a sandbox's module folder.
 * The binders are used in two ways: inside a test module that is loaded and freed, which drives
 * the load and unload steps, and as local objects, which drives constructor and destructor.
 * Results are read from the log file and from counters the simulated libraries export. Which
 * libraries a test installs, and when, decides what a binder finds.
 */
#include "binders/ccodeclibrary.h"
#include "maker/brantlesim.h"
#include "maker/pendrelsim.h"
#include "pcsandbox.h"
#include "win/clock.h"
#include "win/loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

using LogFn = void (*)();
using BoundFn = int (*)();

class Binders : public PcSandbox
{
protected:
    QString logPath() const { return homePath() + QStringLiteral("/.local/share/") + QLatin1String(kPendrelLogFile); }
    // A missing file gives an empty list, just like an empty one. The newline after the last line
    // leaves an empty piece in the split, which is removed so that the size is the number of
    // lines.
    QStringList logLines() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
    // Loads the library once more only to reach its counters, and gives that reference back. The
    // numbers go out by reference because ASSERT macros need a void function; when one fails, it
    // leaves only this helper and the caller goes on.
    void pendrelCounts(int& inits, int& terms, int& lines)
    {
        HMODULE p = LoadLibraryW(modulePath(QStringLiteral("Pendrel.dll")).c_str());
        ASSERT_NE(p, nullptr);
        auto counts = reinterpret_cast<PendrelSimCountsFn>(GetProcAddress(p, kPendrelSimCounts));
        ASSERT_NE(counts, nullptr);
        counts(&inits, &terms, &lines);
        FreeLibrary(p);
    }
};

} // namespace

// Only the test module is installed, so its binders and the local one find no log library.
// Loading, logging and freeing must still work, and not even the log folder may appear.
TEST_F(Binders, WithoutTheLibraryNothingIsWrittenAndNothingFails)
{
    ASSERT_TRUE(installFile(QStringLiteral(BINDER_TESTMODULE), QStringLiteral("BinderTestModule.so")));
    HMODULE m = LoadLibraryW(modulePath(QStringLiteral("BinderTestModule.dll")).c_str());
    ASSERT_NE(m, nullptr);
    auto log = reinterpret_cast<LogFn>(GetProcAddress(m, "BinderTest_Log"));
    auto bound = reinterpret_cast<BoundFn>(GetProcAddress(m, "BinderTest_Bound"));
    ASSERT_TRUE(log && bound);
    EXPECT_EQ(bound(), 0);
    log();
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_FALSE(QFileInfo::exists(homePath() + QStringLiteral("/.local/share/Pendrel")));

    CLogLibrary local;
    EXPECT_FALSE(local.isBound());
    Log(local, u"Oxwyn.AXCtrl", LOG_ERROR, u"no library %d", 1);
    EXPECT_FALSE(QFileInfo::exists(logPath()));
}

TEST_F(Binders, TwoBindersInOneFileInitAndTermTwice)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Brantle.so")));
    ASSERT_TRUE(installFile(QStringLiteral(BINDER_TESTMODULE), QStringLiteral("BinderTestModule.so")));
    HMODULE m = LoadLibraryW(modulePath(QStringLiteral("BinderTestModule.dll")).c_str());
    ASSERT_NE(m, nullptr);
    int inits = 0, terms = 0, lines = 0;
    pendrelCounts(inits, terms, lines);
    // One load of the module gives two inits, because it holds two log binders and each
    // initialises the library for itself.
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(terms, 0);
    auto bound = reinterpret_cast<BoundFn>(GetProcAddress(m, "BinderTest_Bound"));
    EXPECT_EQ(bound(), 7);
    reinterpret_cast<LogFn>(GetProcAddress(m, "BinderTest_Log"))();
    ASSERT_TRUE(FreeLibrary(m));
    // Freeing the module ran its unload steps, one terminate per binder. The counters still hold
    // the earlier values, so the simulated library keeps its state between being freed and loaded
    // again.
    pendrelCounts(inits, terms, lines);
    EXPECT_EQ(terms, 2);
    EXPECT_EQ(lines, 2);
    const QStringList written = logLines();
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[0].endsWith(QStringLiteral("[BinderTest] 0 (0) main 1"))) << written[0].toStdString();
    EXPECT_TRUE(written[1].endsWith(QStringLiteral("[BinderTest] 6 (0) pane two"))) << written[1].toStdString();
    // Called through the pointer fetched before the free, so the test relies on the module's code
    // staying mapped. The result falls from 7 to 0 because the unload steps cleared the tables.
    EXPECT_EQ(bound(), 0);
    // loaded again, the file binds again
    m = LoadLibraryW(modulePath(QStringLiteral("BinderTestModule.dll")).c_str());
    EXPECT_EQ(bound(), 7);
    pendrelCounts(inits, terms, lines);
    // The count goes on from 2: the second load runs the load steps, and the two binders
    // initialise once more each.
    EXPECT_EQ(inits, 4);
    FreeLibrary(m);
}

TEST_F(Binders, LogCallsWriteOneOwnerOnlyLineEach)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    // A clock set by hand stands still, so the time at the start of the line can be worked out
    // below.
    ManualClock clock;
    win::setClock(&clock);
    {
        CLogLibrary log;
        ASSERT_TRUE(log.isBound());
        // Comes out as "[Oxwyn.Search.Link] 3 (0) SetEnableDecode = true (1234)": source, level,
        // code in brackets, then the text. Log always passes code 0; LogEx below passes 87.
        Log(log, u"Oxwyn.Search.Link", LOG_NOTICE, u"SetEnableDecode = %s (%d)", u"true", 1234);
        LogEx(log, u"Lock", LOG_ERROR, 87, u"InitializeCriticalSectionAndSpinCount failed");
        LogA(log, "KZRemoteModule", LOG_INFO, "vessk %s", "started");
        // The argument holds line breaks and something that looks like the start of another entry.
        // Each break must become a space, so the text stays within its own line and the file has
        // four lines, not six.
        Log(log, u"Oxwyn.AXCtrl", LOG_DETAIL, u"user %s", u"a\nb\r[Oxwyn.AXCtrl] 0 forged");
    }
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4);
    // Converted to local time like the log's own stamp. The comparison ends at the colon after the
    // minutes and leaves the seconds out.
    const SYSTEMTIME t = win::unixToLocalSystemTime(clock.utcMs() / 1000);
    EXPECT_TRUE(lines[0].startsWith(
        QString::asprintf("%04d-%02d-%02d %02d:%02d:", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[Oxwyn.Search.Link] 3 (0) SetEnableDecode = true (1234)")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("[Lock] 2 (87) InitializeCriticalSectionAndSpinCount failed")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("[KZRemoteModule] 0 (0) vessk started")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("user a b [Oxwyn.AXCtrl] 0 forged")));
    const auto perms = QFileInfo(logPath()).permissions();
    EXPECT_EQ(perms &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              0);
}

TEST_F(Binders, TheLogFolderIsMadeWithTheFoldersAboveIt)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    const QString data = homePath() + QStringLiteral("/new/user/data");
    // Set before the binder is made, so the library sees the new place from its start. None of the
    // three folders "new", "user" and "data" exists yet.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    {
        CLogLibrary log;
        ASSERT_TRUE(log.isBound());
        Log(log, u"Oxwyn.AXCtrl", LOG_INFO, u"first line");
    }
    QFile f(data + QLatin1Char('/') + QLatin1String(kPendrelLogFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Oxwyn.AXCtrl] 0 (0) first line"));
    // Checks the topmost of the new folders, not the last: every level made on the way has to be
    // closed to others, and the upper ones are easily forgotten.
    EXPECT_EQ(QFileInfo(homePath() + QStringLiteral("/new")).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              0);
}

TEST_F(Binders, CodecTableBindsFiveEntriesOrLogsTheMissingLibraryOnce)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    {
        CLogLibrary log;
        // The log binder is declared first because the codec binder already logs in its
        // constructor; as locals they also go in reverse order, so the log outlives its user.
        CCodecLibrary missing(log, u"Oxwyn.Live.Display");
        EXPECT_FALSE(missing.isBound());
        EXPECT_EQ(missing.BrantleCreate, nullptr);
        EXPECT_EQ(missing.BrantleDecodeVideo, nullptr);
    }
    QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("[Oxwyn.Live.Display] 2 (0) Brantle.dll LoadLibrary failed")));

    // The codec library appears only now. A new binder looks for it afresh, so the earlier failure
    // must not stick.
    ASSERT_TRUE(installFromPc(QStringLiteral("Brantle.so")));
    CLogLibrary log;
    CCodecLibrary codec(log, u"Oxwyn.Live.Link");
    ASSERT_TRUE(codec.isBound());
    ASSERT_TRUE(codec.BrantleCreate && codec.BrantleDelete && codec.BrantleDecodeVideo && codec.BrantleDecodeAudio &&
                codec.BrantleEncodeVideo);
    BrantleHandle h = codec.BrantleCreate();
    ASSERT_NE(h, nullptr);
    codec.BrantleDelete(h);
    // The counter function is not in the binder's table, so it is fetched by name from the same
    // loaded library that served the create and delete above.
    auto counts = reinterpret_cast<BrantleSimCountsFn>(GetProcAddress(codec.m_module, kBrantleSimCounts));
    int creates = 0, deletes = 0, decodes = 0;
    counts(&creates, &deletes, &decodes);
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(deletes, 1);
    // Still the one line from the missing library: a successful bind writes nothing.
    EXPECT_EQ(logLines().size(), 1);
}
