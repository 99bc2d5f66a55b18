#include "app/initext.h"
#include "app/tproperty.h"

#include "root/dvrpath.h"
#include "sandbox.h"

#include <QSettings>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QByteArray kText = "[A]\na=1\nb=x\n\n[B]\nc=2\nd=old\n\n[C]\ne=3\n";

// The text of `ini` after group B is written anew with `keys`, each way: removed then set, and rewritten.
struct BothWays {
    QByteArray removed, rewritten;
};

BothWays writeB(const QList<QPair<QString, QVariant>>& keys)
{
    IniText a, b;
    a.parse(kText);
    b.parse(kText);
    b.text(); // every group's text as the last save wrote it
    a.remove(QStringLiteral("B"), QString());
    b.beginRewrite(QStringLiteral("B"));
    for (const auto& [k, v] : keys) {
        a.set(QStringLiteral("B"), k, v);
        b.set(QStringLiteral("B"), k, v);
    }
    b.endRewrite();
    return {a.text(), b.text()};
}

TEST(IniTextRewrite, GivesTheTextOfRemovingAndSettingAgain)
{
    const struct {
        const char* name;
        QList<QPair<QString, QVariant>> keys;
        QByteArray expected;
    } cases[] = {
        // the file's "2" is a text, the write gives a number: the same text either way
        {"same keys and values", {{"c", 2}, {"d", QStringLiteral("old")}}, kText},
        {"a value changed", {{"c", 2}, {"d", QStringLiteral("new")}}, "[A]\na=1\nb=x\n\n[B]\nc=2\nd=new\n\n[C]\ne=3\n"},
        {"a key not set again", {{"c", 2}}, "[A]\na=1\nb=x\n\n[B]\nc=2\n\n[C]\ne=3\n"},
        {"a new key",
         {{"c", 2}, {"d", QStringLiteral("old")}, {"cc", 7}},
         "[A]\na=1\nb=x\n\n[B]\nc=2\ncc=7\nd=old\n\n[C]\ne=3\n"},
        {"nothing set: the group goes", {}, "[A]\na=1\nb=x\n\n[C]\ne=3\n"},
        {"the read text set again", {{"c", QStringLiteral("2")}, {"d", QStringLiteral("old")}}, kText},
        {"a list",
         {{"c", QStringList{"p", "q"}}, {"d", QStringLiteral("old")}},
         "[A]\na=1\nb=x\n\n[B]\nc=p, q\nd=old\n\n[C]\ne=3\n"},
    };
    for (const auto& c : cases) {
        const BothWays got = writeB(c.keys);
        EXPECT_EQ(got.rewritten, got.removed) << c.name;
        EXPECT_EQ(got.rewritten, c.expected) << c.name;
    }
}

TEST(IniTextRewrite, OldKeysReadAsMissingUntilSetAgain)
{
    IniText ini;
    ini.parse(kText);
    ini.beginRewrite(QStringLiteral("B"));
    EXPECT_EQ(ini.find(QStringLiteral("B"), QStringLiteral("c")), nullptr);
    EXPECT_EQ(ini.find(QString(), QStringLiteral("B/d")), nullptr);
    ASSERT_NE(ini.find(QStringLiteral("A"), QStringLiteral("a")), nullptr); // other groups are untouched
    ini.set(QStringLiteral("B"), QStringLiteral("c"), 5);
    ASSERT_NE(ini.find(QStringLiteral("B"), QStringLiteral("c")), nullptr);
    EXPECT_EQ(ini.find(QStringLiteral("B"), QStringLiteral("c"))->toInt(), 5);
    // a second rewrite ends the first
    ini.beginRewrite(QStringLiteral("C"));
    EXPECT_EQ(ini.find(QStringLiteral("B"), QStringLiteral("d")), nullptr);
    ini.set(QStringLiteral("C"), QStringLiteral("e"), 3);
    EXPECT_EQ(ini.text(), "[A]\na=1\nb=x\n\n[B]\nc=5\n\n[C]\ne=3\n");
}

class PropertySyncTest : public SandboxTest
{
};

// A removal leaves the text QSettings leaves when it removes the same key from the same file.
TEST_F(PropertySyncTest, RemovalsAsQSettingsMakesThem)
{
    const QByteArray text = "[General]\nB=0\nBx=1\n\n[A]\na=1\n\n[B]\nc=2\nsub\\d=3\nsub\\e\\f=4\nsubway=5\n";
    for (const char* key : {"B", "B/sub", "B/c", "A", "A/a", "Bx", "missing"}) {
        writeFile(QStringLiteral("/tmp/r.conf"), text);
        {
            QSettings s(dvrPath(QStringLiteral("/tmp/r.conf")), QSettings::IniFormat);
            s.remove(QLatin1String(key));
        }
        IniText ini;
        ini.parse(text);
        ini.remove(QString(), QLatin1String(key));
        EXPECT_EQ(ini.text(), readFile(QStringLiteral("/tmp/r.conf"))) << key;
    }
}

// A sync of an unchanged text leaves the file alone, unless the file is no longer the one the last sync wrote.
TEST_F(PropertySyncTest, UnchangedTextIsWrittenOnlyWhenTheFileChanged)
{
    const QString file = dvrPath(QStringLiteral("/tmp/w.conf"));
    TProperty p(file, kText, nullptr);
    ASSERT_TRUE(p.write(-1));
    const QByteArray written = readFile(QStringLiteral("/tmp/w.conf"));
    ASSERT_FALSE(written.isEmpty());
    struct stat before {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);

    ASSERT_TRUE(p.write(-1));
    struct stat after {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // not replaced

    writeFile(QStringLiteral("/tmp/w.conf"), "[A]\nchanged=1\n");
    ASSERT_TRUE(p.sync());
    EXPECT_EQ(readFile(QStringLiteral("/tmp/w.conf")), written);

    ::unlink(QFile::encodeName(file).constData());
    ASSERT_TRUE(p.sync());
    EXPECT_EQ(readFile(QStringLiteral("/tmp/w.conf")), written);
}

} // namespace
