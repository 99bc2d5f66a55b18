/*
 * Checks the date, user, storage and smart sections of the settings record from INI text to memory
 * and back, and that no password appears in the messages. Each test works through a TProperty on
 * /dvr/s.conf and looks at m_data, at the captured messages or at a second reader of the file. The
 * DEVICES values matter: the camera count sets the length of the rights texts, the user count
 * limits the entries written, and tzone supplies the default time zone.
 */
#include "root/dvrpath.h"
#include "dvrfixture.h"
#include "msgcapture.h"
#include "app/tproperty.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace
{

class SystemSectionsTest : public DvrFixture
{
protected:
    std::unique_ptr<TProperty> load(const QByteArray& groups, int videos = 4, int users = 8, int alarmouts = 7)
    {
        return loadSettings(QByteArray("[DEVICES]\ntzone=GMT+09:00 Seoul\nvideos=") + QByteArray::number(videos) +
                                "\nusers=" + QByteArray::number(users) +
                                "\nalarmouts=" + QByteArray::number(alarmouts) + "\n" + groups,
                            "/dvr/s.conf");
    }
};

TEST_F(SystemSectionsTest, NewFileGivesTheDefaults)
{
    auto p = load("");
    const SettingsRecord& r = p->m_data;
    EXPECT_STREQ(r.datetime.tz, "GMT+09:00 Seoul");
    EXPECT_STRNE(r.datetime.server, "");
    EXPECT_EQ(r.datetime.dst, 0);
    EXPECT_EQ(r.datetime.check, 0);
    EXPECT_EQ(r.user.autolock, 10);
    const UserEntry& admin = r.user.users[0];
    EXPECT_STREQ(admin.name, "admin");
    EXPECT_STREQ(admin.password, DVR_ADMIN_PASSWORD);
    EXPECT_EQ(admin.setup + admin.search + admin.backup + admin.ptz + admin.network, 5);
    // All 20 cameras are on for the first user, although the device has only 4.
    EXPECT_EQ(std::count(admin.camlocal, admin.camlocal + 20, 1), 20);
    EXPECT_EQ(std::count(admin.camnet, admin.camnet + 20, 1), 20);
    for (int u = 1; u < 8; ++u) EXPECT_STREQ(r.user.users[u].name, "") << u;
    EXPECT_EQ(r.storage.overwrite, 1);
    EXPECT_EQ(r.storage.mirror, 0);
    EXPECT_EQ(r.storage.autodelete, 0);
    EXPECT_EQ(r.smart.on, 0);
    EXPECT_EQ(r.smart.heat, 9);
    EXPECT_EQ(r.smart.alarm, 5); // the pop-up row
}

TEST_F(SystemSectionsTest, CameraRights)
{
    // The first user's camera rights read as on whatever the file says, here 0000 and an empty
    // text. User 1 gets what is stored, and the short text 10 leaves cameras 2 and 3 off.
    auto p = load("[USER]\ncamlocal00=0000\ncamnet00=\ncamlocal01=10\ncamnet01=0110\n");
    const UserEntry* u = p->m_data.user.users;
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(u[0].camlocal[c], 1) << c;
        EXPECT_EQ(u[0].camnet[c], 1) << c;
    }
    const uint8_t local1[4] = {1, 0, 0, 0}, net1[4] = {0, 1, 1, 0};
    EXPECT_EQ(std::memcmp(u[1].camlocal, local1, 4), 0);
    EXPECT_EQ(std::memcmp(u[1].camnet, net1, 4), 0);
}

TEST_F(SystemSectionsTest, UserNameIsCutAtAWholeCharacter)
{
    // 14 bytes of ASCII then a 3-byte character: the 15-byte field keeps the ASCII only
    const QByteArray name = QByteArray(14, 'u') + "\xea\xb0\x80" + "xyz";
    writeFile("/dvr/s.conf", "[DEVICES]\nvideos=4\nusers=8\n");
    {
        // The block ends before the TProperty is built, because the QSettings destructor writes
        // pending values to the file.
        QSettings w(rootPath("/dvr/s.conf"), QSettings::IniFormat);
        // fromLatin1 makes one character of each byte, so the three bytes of the last character
        // are stored singly and the reader has to find the character boundary itself.
        w.setValue("USER/id01", QString::fromLatin1(name));
        w.setValue("USER/id02", QString(20, 'v'));
    }
    TProperty p(dvrPath("/dvr/s.conf"), nullptr);
    EXPECT_EQ(QByteArray(p.m_data.user.users[1].name), QByteArray(14, 'u'));
    EXPECT_EQ(QByteArray(p.m_data.user.users[2].name), QByteArray(15, 'v'));
}

TEST_F(SystemSectionsTest, OnlyTheDevicesUsersAreWritten)
{
    // With a user count of 4, the entries 0 to 3 are written and id04 must not appear.
    auto p = load("[USER]\nautolock=7\n", 4, 4);
    EXPECT_EQ(p->m_data.user.autolock, 7);
    p->write(IDX_PROP_USER);
    QSettings file(dvrPath("/dvr/s.conf"), QSettings::IniFormat);
    EXPECT_TRUE(file.contains("USER/id03"));
    EXPECT_FALSE(file.contains("USER/id04"));
    EXPECT_EQ(file.value("USER/camlocal00").toString(), QString("1111"));
}

struct RangeCase {
    const char* name;
    const char* group;
    const char* key;
    int stored;
    int read;
};

class SystemRangeTest : public SystemSectionsTest, public testing::WithParamInterface<RangeCase>
{
};

TEST_P(SystemRangeTest, OutOfRangeValuesAreMended)
{
    const RangeCase& c = GetParam();
    auto p = load(QByteArray("[") + c.group + "]\n" + c.key + "=" + QByteArray::number(c.stored) + "\n");
    const SettingsRecord& r = p->m_data;
    // The loop compares only the names listed here, so a case with a new key needs a row in this
    // table.
    const std::pair<const char*, int> fields[] = {{"check", r.datetime.check},    {"alarm", r.smart.alarm},
                                                  {"day", r.smart.day},           {"time", r.smart.time},
                                                  {"errorcnt", r.smart.errorcnt}, {"heat", r.smart.heat}};
    for (auto [key, value] : fields) {
        if (!std::strcmp(key, c.key)) {
            EXPECT_EQ(value, c.read);
        }
    }
}

// Mending does not always give the default: heat 13 reads as 0 although the default is 9, while an
// alarm outside 0 to 5 falls back to its default 5. Alarm 5 and heat 12 are the highest values
// kept.
const RangeCase kRangeCases[] = {
    {"Check6", "DATETIME", "check", 6, 0},    {"CheckNegative", "DATETIME", "check", -1, 0},
    {"Alarm6", "SMART", "alarm", 6, 5},       {"AlarmNegative", "SMART", "alarm", -1, 5},
    {"Alarm5", "SMART", "alarm", 5, 5},       {"Alarm0", "SMART", "alarm", 0, 0},
    {"Day7", "SMART", "day", 7, 0},           {"Time6", "SMART", "time", 6, 0},
    {"Errorcnt7", "SMART", "errorcnt", 7, 0}, {"Heat13", "SMART", "heat", 13, 0},
    {"Heat12", "SMART", "heat", 12, 12},
};
INSTANTIATE_TEST_SUITE_P(Ranges, SystemRangeTest, testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSectionsTest, WriteReadsBackUnchanged)
{
    auto p = load("");
    SettingsRecord& r = p->m_data;
    std::strcpy(r.datetime.tz, "GMT-05:00 Eastern");
    r.datetime.dst = 1;
    r.datetime.check = 3;
    // A negative difference shows that the sign survives the text form.
    r.datetime.diff = -3600;
    // User 0 would not do for the camera flags below, as its rights are read as on in any case.
    UserEntry& u = r.user.users[2];
    std::strcpy(u.name, "guard");
    std::strcpy(u.password, "pw2");
    u.search = u.ptz = 1;
    u.camlocal[1] = u.camnet[3] = 1;
    r.storage = {1, 0, 7};
    r.smart = {1, 3, 2, 4, 11, 2};
    // The copy is taken before the write, so the reloaded sections are held against the values as
    // set here.
    const SettingsRecord before = r;
    p->write(-1);

    TProperty back(dvrPath("/dvr/s.conf"), nullptr);
    EXPECT_EQ(std::memcmp(&back.m_data.datetime, &before.datetime, sizeof before.datetime), 0);
    EXPECT_EQ(std::memcmp(&back.m_data.user, &before.user, sizeof before.user), 0);
    EXPECT_EQ(std::memcmp(&back.m_data.storage, &before.storage, sizeof before.storage), 0);
    EXPECT_EQ(std::memcmp(&back.m_data.smart, &before.smart, sizeof before.smart), 0);
}

TEST_F(SystemSectionsTest, PasswordsNeverReachTheDiagnosticOutput)
{
    // The capture has to exist before load(), so that messages from reading, writing and resetting
    // are all collected.
    MsgCapture log;
    auto p = load("[USER]\npw01=hunter2\n[NETEMAIL]\npw=mailpw\n[NETDDNS]\npw=ddnspw\n[NETADDR]\nppppw=ppppw1\n");
    p->write(-1);
    p->setdefault(-1);
    // The administrator password belongs in the list because the defaults put it into user 0. The
    // other texts differ from one another, so a failure message shows which section it came from.
    for (const QString& m : log.debug + log.warnings)
        for (const char* secret : {"hunter2", "mailpw", "ddnspw", "ppppw1", DVR_ADMIN_PASSWORD})
            EXPECT_FALSE(m.contains(secret)) << m.toStdString();
}

} // namespace
