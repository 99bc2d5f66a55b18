// Broken and hostile settings files, a missing working folder, stray files, and the INI text read as QSettings
// reads it.
#include "app/initext.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/wholefile.h"
#include "root/dvrpath.h"
#include "msgcapture.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kConf = QStringLiteral("/dvr/Q7-M1.conf");
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QByteArray fixture(const char* name)
{
    QFile f(QFileInfo(QStringLiteral(__FILE__)).path() + QStringLiteral("/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QFile::Permissions modeOf(const QString& host)
{
    return QFileInfo(host).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

class HostileConfigTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        std::strcpy(m_dev.model, "M1");
        std::strcpy(m_dev.oem, "Q7");
        m_dev.version = 1021;
        m_dev.videos = 16;
        m_dev.sensors = 16;
        m_dev.alarmouts = 5;
        m_dev.users = 8;
    }
    std::unique_ptr<TConfig> start()
    {
        auto c = std::make_unique<TConfig>(kConf, &m_dev);
        c->save(-1);
        return c;
    }
    template <typename T> T* live(TConfig& c, int idx) { return static_cast<T*>(c.getproperty(idx, 1)); }
    template <typename T> T* edit(TConfig& c, int idx) { return static_cast<T*>(c.getproperty(idx, 0)); }

    DeviceRecord m_dev{};
};

// A value the INI layer would decode into an object: nine bytes that claim 0x7fffffff list entries. It reads as
// the key's fallback, at start-up and at import, and the next save writes a clean file.
TEST_F(HostileConfigTest, VariantValueReadsAsTheFallback)
{
    writeFile(kConf, fixture("variant-list-claim.conf"));
    auto c = start();
    EXPECT_EQ(live<DtformProp>(*c, IDX_PROP_DTFORM)->date, 0);
    EXPECT_EQ(live<DtformProp>(*c, IDX_PROP_DTFORM)->time, 1);
    EXPECT_FALSE(readFile(kConf).contains("@Variant"));
    EXPECT_FALSE(readFile("/tmp/Q7-M1.conf").contains("@Variant"));

    writeFile("/backup/import.conf", fixture("variant-list-claim.conf"));
    EXPECT_EQ(c->reload(QStringLiteral("/backup/import.conf")), 0);
    EXPECT_EQ(edit<DtformProp>(*c, IDX_PROP_DTFORM)->date, 0);
    EXPECT_EQ(edit<DtformProp>(*c, IDX_PROP_DTFORM)->time, 1);
}

// A list nested 200,000 deep (it overflowed the stack of QVariant's reader), and the other typed forms.
TEST_F(HostileConfigTest, EveryTypedFormReadsAsTheFallback)
{
    QByteArray nested = "@Variant(";
    for (int i = 0; i < 200000; ++i) nested += "\\0\\0\\0\\t\\0\\0\\0\\0\\x1";
    nested += ")";
    const QByteArray forms[] = {nested,        "@ByteArray(1)",  "@Rect(1 2 3 4)", "@Size(1 2)",
                                "@Point(1 2)", "@DateTime(\\0)", "@Invalid()",     "1, @Variant(\\0)"};
    for (const QByteArray& form : forms) {
        writeFile(kConf, "[DEVICES]\nmodel=M1\nvideos=16\n[DTFORM]\ndate=" + form + "\n[USER]\nid01=" + form +
                             "\n[DISPLAY]\nres=" + form + "\n");
        auto c = start();
        EXPECT_EQ(live<DtformProp>(*c, IDX_PROP_DTFORM)->date, 0) << form.left(20).constData();
        EXPECT_STREQ(live<UserProp>(*c, IDX_PROP_USER)->users[1].name, "") << form.left(20).constData();
        EXPECT_FALSE(readFile(kConf).contains("@")) << form.left(20).constData();
    }
}

// "@@" keeps a text that starts with "@"; "@String(...)" is a text too.
TEST_F(HostileConfigTest, TextsThatStartWithAtSurvive)
{
    writeFile(kConf, "[DEVICES]\nmodel=M1\nvideos=16\n[USER]\nid01=@@night\nid02=@String(day)\n");
    auto c = start();
    EXPECT_STREQ(live<UserProp>(*c, IDX_PROP_USER)->users[1].name, "@night");
    EXPECT_STREQ(live<UserProp>(*c, IDX_PROP_USER)->users[2].name, "day");
    EXPECT_TRUE(readFile(kConf).contains("id01=@@night\n"));
}

// Extreme counts in DEVICES reach no arithmetic unbounded (the build's UndefinedBehaviorSanitizer aborts on a
// signed overflow): at import and when a file is read without a device record.
TEST_F(HostileConfigTest, ExtremeCountsAreBoundedBeforeArithmetic)
{
    auto c = start();
    writeFile("/backup/import.conf", fixture("alarmouts-min.conf"));
    EXPECT_EQ(c->reload(QStringLiteral("/backup/import.conf")), 0);
    EXPECT_EQ(edit<DeviceRecord>(*c, IDX_PROP_DEVICES)->alarmouts, INT32_MIN);
    EXPECT_EQ(edit<SmartProp>(*c, IDX_PROP_SMART)->alarm, -2); // no output rows: the pop-up row of none

    for (const char* n : {"-2147483648", "2147483647"}) {
        writeFile("/dvr/x.conf", QByteArray("[DEVICES]\nalarmouts=") + n + "\nsensors=" + n + "\nusers=" + n +
                                     "\nvideos=" + n + "\naudios=" + n + "\n");
        TProperty p(dvrPath("/dvr/x.conf"), nullptr);
        p.write(-1);
        EXPECT_EQ(p.m_data.devices.alarmouts, QByteArray(n).toInt());
    }
}

// Every number of a whole saved file set to an end of the integer range: the start reads each key within its
// range, so the save writes no such value but where any number is a setting (the masks, the clock's difference,
// a password), and the next start reads the file back unchanged.
TEST_F(HostileConfigTest, ExtremeValuesInEveryKeyAreBoundedWhenRead)
{
    for (const char* text : {"-2147483648", "2147483647"}) {
        const QByteArray extreme(text);
        SCOPED_TRACE(extreme.constData());
        writeFile(kConf, QByteArray());
        start();
        QByteArray hostile;
        for (const QByteArray& line : readFile(kConf).split('\n')) {
            const int eq = line.indexOf('=');
            bool number = false;
            if (eq > 0) line.mid(eq + 1).toLongLong(&number);
            hostile += (number ? line.left(eq + 1) + extreme : line) + '\n';
        }
        writeFile(kConf, hostile);
        start();
        const QByteArray saved = readFile(kConf);
        for (const QByteArray& line : saved.split('\n')) {
            if (!line.endsWith("=" + extreme)) continue;
            const bool free = line.startsWith("mask") || line.startsWith("diff=") || line.startsWith("pw");
            EXPECT_TRUE(free) << line.constData();
        }
        start();
        EXPECT_EQ(readFile(kConf), saved);
    }
}

// A file offered for import is read only when it is a plain file of a settings file's size: a link (to a device,
// or anywhere), a FIFO (which would block the reader for good) and a file past the limit read as nothing, and the
// import is refused.
TEST_F(HostileConfigTest, ImportReadsOnlyAPlainFileOfBoundedSize)
{
    auto c = start();
    const QByteArray good = readFile(kConf);
    writeFile("/backup/plain.conf", good);
    EXPECT_EQ(c->reload(QStringLiteral("/backup/plain.conf")), 0);

    writeFile("/tmp/elsewhere.conf", good);
    ASSERT_TRUE(QFile::link(rootPath("/tmp/elsewhere.conf"), rootPath("/backup/link.conf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rootPath("/backup/fifo.conf")).constData(), 0600), 0);
    QByteArray big = good + "\n[PAD]\n";
    big += QByteArray(int(kMaxSettingsFileBytes) - big.size() + 1, 'x');
    writeFile("/backup/big.conf", big);
    for (const char* name : {"link.conf", "fifo.conf", "big.conf"}) {
        EXPECT_EQ(c->reload(QStringLiteral("/backup/") + QLatin1String(name)), -1) << name;
        EXPECT_TRUE(readWhole(rootPath(QStringLiteral("/backup/") + QLatin1String(name))).isEmpty()) << name;
    }
    // a whole settings file is far below the limit
    EXPECT_LT(good.size() * 8, kMaxSettingsFileBytes);
}

// No "/tmp": the folder is made and the user's settings are kept.
TEST_F(HostileConfigTest, MissingTmpFolderIsMade)
{
    writeFile(kConf, "[DEVICES]\nmodel=M1\nvideos=16\n[DTFORM]\ndate=2\n");
    ASSERT_TRUE(QDir(rootPath("/tmp")).removeRecursively());
    auto c = start();
    EXPECT_EQ(live<DtformProp>(*c, IDX_PROP_DTFORM)->date, 2);
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
    EXPECT_TRUE(readFile(kConf).contains("date=2\n"));
}

// A working copy that cannot be made is an error: the configuration file is not replaced by defaults, the live
// copy holds its settings, and saving resumes once a working copy can be written.
TEST_F(HostileConfigTest, NoWorkingCopyNoSave)
{
    writeFile(kConf, "[DEVICES]\nmodel=M1\nvideos=16\n[DTFORM]\ndate=2\n[USER]\nid01=guard\n");
    const QByteArray before = readFile(kConf);
    ASSERT_TRUE(QDir(rootPath("/tmp")).removeRecursively());
    writeFile("/tmp", "not a folder");
    MsgCapture log;
    auto c = start();
    EXPECT_EQ(readFile(kConf), before);
    EXPECT_EQ(live<DtformProp>(*c, IDX_PROP_DTFORM)->date, 2);
    EXPECT_STREQ(live<UserProp>(*c, IDX_PROP_USER)->users[1].name, "guard");
    EXPECT_EQ(log.warnings.size(), 1);

    QFile::remove(rootPath("/tmp"));
    c->reload(QString());
    edit<DtformProp>(*c, IDX_PROP_DTFORM)->time = 1;
    c->apply(IDX_PROP_DTFORM);
    const QByteArray after = readFile(kConf);
    EXPECT_TRUE(after.contains("date=2\n"));
    EXPECT_TRUE(after.contains("time=1\n"));
    EXPECT_TRUE(after.contains("id01=guard\n"));
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
}

// A working copy left readable by others, or a link in its place, is replaced by an owner-only file; the link's
// target is not touched.
TEST_F(HostileConfigTest, WorkingCopyIsOwnerOnlyOnEveryPath)
{
    writeFile("/tmp/Q7-M1.conf", "[DTFORM]\ndate=1\n");
    QFile::setPermissions(rootPath("/tmp/Q7-M1.conf"), QFile::Permissions(0x6644));
    auto c = start();
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
    c.reset();

    writeFile("/dvr/target.txt", "keep");
    QFile::remove(rootPath("/tmp/Q7-M1.conf"));
    ASSERT_TRUE(QFile::link(rootPath("/dvr/target.txt"), rootPath("/tmp/Q7-M1.conf")));
    c = start();
    EXPECT_EQ(readFile("/dvr/target.txt"), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(rootPath("/tmp/Q7-M1.conf")).isSymLink());
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
    EXPECT_EQ(modeOf(rootPath(kConf)), kOwnerOnly);
}

// Start-up, edits, import and exit leave the current folder as they found it (the edit copy has no file).
TEST_F(HostileConfigTest, CurrentFolderStaysEmpty)
{
    QTemporaryDir cwd;
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    {
        auto c = start();
        c->reload(QString());
        c->setdefault(-1);
        edit<DtformProp>(*c, IDX_PROP_DTFORM)->date = 2;
        c->apply(IDX_PROP_DTFORM);
        c->revert(IDX_PROP_USER);
        c->reload(kConf);
        TLog log(TLog::kSystemLog);
        log.log_write(LOG_LOGIN, "admin", nullptr);
    }
    QDir::setCurrent(old);
    EXPECT_TRUE(
        QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(rootPath("/dvr")).entryList(QDir::Files | QDir::Hidden), (QStringList{"Q7-M1.conf", "SYSTEM.log"}));
}

// The reader gives what QSettings gives for the forms a file may hold: quoting, escapes, lists, comments,
// continued lines, duplicate keys and groups.
struct ReadCase {
    const char* name;
    const char* line;
};
const ReadCase kReadCases[] = {
    {"Plain", "v=abc"},
    {"Spaces", "v =  a b  "},
    {"Quoted", "v=\" a,b \""},
    {"Escapes", "v=\\t\\x41\\x4a\\101\\\"\\\\z"},
    {"LongHex", "v=\\x123456789abcdefg"},
    {"List", "v=a, b ,c"},
    {"Comment", "v=abc ; note"},
    {"Continued", "v=ab\\\ncd"},
    {"QuotedLines", "v=\"a\nb\""},
    {"CrLf", "v=ab\r\nw=1"},
    {"Latin1", "v=\xe3\x81\x82"},
    {"AtAt", "v=@@x"},
    {"AtOnly", "v=@x"},
    {"EmptyValue", "v="},
    {"Duplicate", "v=1\nv=2"},
    {"EscapedKey", "%76=1"},
    {"NoEquals", "junk\nv=1"},
    {"TrailingEscape", "v=a\\"},
};

class IniReadTest : public SandboxTest, public testing::WithParamInterface<ReadCase>
{
};

TEST_P(IniReadTest, AsQSettingsReadsIt)
{
    const QByteArray text = QByteArray("[G]\n") + GetParam().line + "\n[H]\nx=1\n[G]\nlast=1\n";
    writeFile("/dvr/q.ini", text);
    QSettings qt(rootPath("/dvr/q.ini"), QSettings::IniFormat);
    IniText ours;
    ours.parse(text);
    for (const QString& key : qt.allKeys()) {
        const QString group = key.section(QLatin1Char('/'), 0, 0);
        const QVariant* v = ours.find(group, key.section(QLatin1Char('/'), 1));
        ASSERT_NE(v, nullptr) << qPrintable(key);
        EXPECT_EQ(v->toString(), qt.value(key).toString()) << qPrintable(key);
        EXPECT_EQ(v->toStringList(), qt.value(key).toStringList()) << qPrintable(key);
    }
    // what we write QSettings writes
    writeFile("/dvr/w.ini", "");
    {
        QSettings w(rootPath("/dvr/w.ini"), QSettings::IniFormat);
        for (const QString& key : qt.allKeys()) w.setValue(key, qt.value(key));
    }
    EXPECT_EQ(ours.text(), readFile("/dvr/w.ini"));
}

INSTANTIATE_TEST_SUITE_P(Forms, IniReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

// The event log never writes through a link or into anything but a plain file: the thing is moved aside untouched
// and a fresh log starts in its place.
TEST_F(HostileConfigTest, EventLogRefusesALink)
{
    QByteArray target(200, 'x');
    writeFile("/dvr/other.dat", target);
    ASSERT_TRUE(QFile::link(rootPath("/dvr/other.dat"), rootPath("/dvr/SYSTEM.log")));
    MsgCapture msgs;
    {
        TLog log(TLog::kSystemLog);
        log.log_write(LOG_LOGIN, "admin", nullptr);
        EXPECT_EQ(log.count(), 1);
    }
    EXPECT_EQ(readFile("/dvr/other.dat"), target);
    EXPECT_FALSE(QFileInfo(rootPath("/dvr/SYSTEM.log")).isSymLink());
    EXPECT_EQ(QFileInfo(rootPath("/dvr/SYSTEM.log")).size(), 2 * TLog::RecordSize);
    EXPECT_TRUE(QFileInfo(rootPath("/dvr/SYSTEM.log.bad")).isSymLink());
    EXPECT_FALSE(msgs.warnings.isEmpty());

    QFile::remove(rootPath("/dvr/SYSTEM.log"));
    QFile::remove(rootPath("/dvr/SYSTEM.log.bad"));
    QDir(rootPath("/dvr")).mkdir("SYSTEM.log"); // not a plain file either
    TLog log(TLog::kSystemLog);
    EXPECT_TRUE(QFileInfo(rootPath("/dvr/SYSTEM.log")).isFile());
    EXPECT_TRUE(QFileInfo(rootPath("/dvr/SYSTEM.log.bad")).isDir());
}

} // namespace
