// The configuration file's bytes for a fixed story of settings, compared with fixture files made by the first
// version of the settings layer: the file's text must not change under a new reader or writer.
#include "app/caps.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "root/dvrpath.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace
{

const QString kConf = QStringLiteral("/dvr/Q7-FIX.conf");

// Fixture text; with DVR_WRITE_FIXTURES set the fixture is written from this build instead.
QByteArray fixture(const char* name, const QByteArray& made)
{
    // the fixtures sit beside this source file
    const QString file =
        QFileInfo(QStringLiteral(__FILE__)).path() + QStringLiteral("/fixtures/") + QLatin1String(name);
    if (qEnvironmentVariableIsSet("DVR_WRITE_FIXTURES")) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(made);
        return made;
    }
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing fixture");
}

void setText(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

class ConfigFixtureTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        makeDeviceRecord(&m_dev);
        std::strcpy(m_dev.model, "FIX");
        std::strcpy(m_dev.tzone, "GMT+09:00 Seoul");
    }
    std::unique_ptr<TConfig> start()
    {
        auto c = std::make_unique<TConfig>(kConf, &m_dev);
        c->save(-1);
        c->reload(QString());
        return c;
    }
    // The edits a user makes on the setup pages, texts that need quoting and escapes among them.
    static void edit(TConfig& c)
    {
        auto* cam = props::section<IDX_PROP_CAM>(&c, 0);
        setText(cam->cam[0].name, sizeof cam->cam[0].name, "Gate, north");
        setText(cam->cam[1].name, sizeof cam->cam[1].name, " lobby \"A\" ");
        setText(cam->cam[2].name, sizeof cam->cam[2].name, "\xec\xa3\xbc\xec\xb0\xa8\xec\x9e\xa5 1");
        setText(cam->cam[3].name, sizeof cam->cam[3].name, "@back\\door;=x");
        cam->cam[4].disableOn = 1;
        c.apply(IDX_PROP_CAM);
        auto* user = props::section<IDX_PROP_USER>(&c, 0);
        setText(user->users[1].name, sizeof user->users[1].name, "guard");
        setText(user->users[1].password, sizeof user->users[1].password, "p@ss,w0rd");
        user->users[1].camlocal[3] = 1;
        c.apply(IDX_PROP_USER);
        auto* dt = props::section<IDX_PROP_DTFORM>(&c, 0);
        dt->date = 2;
        dt->time = 1;
        c.apply(IDX_PROP_DTFORM);
        auto* preset = props::section<IDX_PROP_PRESET>(&c, 0);
        preset->cam[0].dur = 3;
        setText(preset->cam[0].preset[1].name, sizeof preset->cam[0].preset[1].name, "door");
        c.apply(IDX_PROP_PRESET);
        auto* so = props::section<IDX_PROP_SEARCHOPT>(&c, 0);
        std::memset(so, 1, sizeof *so);
        c.apply(IDX_PROP_SEARCHOPT);
    }
    QByteArray conf() const { return readFile(kConf); }

    DeviceRecord m_dev{};
};

TEST_F(ConfigFixtureTest, FirstStartAndEditsGiveTheFixtureText)
{
    auto c = start();
    EXPECT_EQ(conf(), fixture("first-start.conf", conf()));
    edit(*c);
    EXPECT_EQ(conf(), fixture("first-start-edited.conf", conf()));
}

TEST_F(ConfigFixtureTest, RestartOnAWrittenFileGivesTheFixtureText)
{
    {
        auto c = start();
        edit(*c);
    }
    auto c = start();
    EXPECT_EQ(conf(), fixture("restart.conf", conf()));
    auto* cam = props::section<IDX_PROP_CAM>(c.get(), 0);
    setText(cam->cam[5].name, sizeof cam->cam[5].name, "yard");
    c->apply(IDX_PROP_CAM);
    c->save(IDX_PROP_AVCCAPS);
    EXPECT_EQ(conf(), fixture("restart-edited.conf", conf()));
}

// A hand-made file: groups out of order, an unknown group kept through saves, a stale key in a known group, a
// group that is written only by id, comments and quoting the writer would not make.
TEST_F(ConfigFixtureTest, HandMadeFileIsRewrittenAsBefore)
{
    writeFile(kConf, "; made by hand\n"
                     "[USER]\n"
                     "id01 = \"night guard\"\n"
                     "pw01=abc ; comment\n"
                     "stale=1\n"
                     "\n"
                     "[ZZEXTRA]\n"
                     "list=a, b ,\"c,d\"\n"
                     "at=@@home\n"
                     "esc=tab\\there\\x41\n"
                     "[CAMERA]\n"
                     "name03=Side\n"
                     "[DEVICES]\n"
                     "model=FIX\n"
                     "[PRESET]\n"
                     "dur00=2\n"
                     "[CAMERA]\n"
                     "name04=Back\n");
    auto c = start();
    EXPECT_EQ(conf(), fixture("hand-made.conf", conf()));
    edit(*c);
    EXPECT_EQ(conf(), fixture("hand-made-edited.conf", conf()));
}

} // namespace
