/*
 * Checks how the network sections of the settings record are read from INI text, mended, defaulted
 * and written back. Each test joins a fixed DEVICES group with its own groups, lets load() turn
 * them into a TProperty, and then looks at m_data or at the keys that write() left in /dvr/n.conf.
 * The counts in DEVICES decide how many camera and sensor entries the other sections use. The
 * round trip builds a second TProperty on the same path, so its comparison goes through the file
 * and not through memory.
 */
#include "app/caps.h"
#include "root/dvrpath.h"
#include "app/gobj.h"
#include "app/tstring.h"
#include "dvrfixture.h"
#include "app/tproperty.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace
{

// Later expectations lean on these counts: with 16 videos netctrl entry 16 stays zero and
// NETEMAIL/motion is 16 digits long, and with 4 sensors NETEMAIL/sensor has 4.
const char kDevices[] = "[DEVICES]\nvideos=16\nsensors=4\ntxtin=1\nusers=8\nalarmouts=7\n";

class NetworkSectionsTest : public DvrFixture
{
protected:
    // A record read from a file holding the DEVICES group and then `groups`.
    std::unique_ptr<TProperty> load(const QByteArray& groups) { return loadSettings(kDevices + groups, "/dvr/n.conf"); }
};

TEST_F(NetworkSectionsTest, NewFileGivesTheDefaults)
{
    auto p = load("");
    const SettingsRecord& r = p->m_data;
    EXPECT_STREQ(r.netaddr.name, "DVR 1");
    EXPECT_EQ(r.netaddr.dhcp, 1);
    EXPECT_STREQ(r.netaddr.mask, "255.255.255.0");
    EXPECT_STRNE(r.netaddr.dns, "");
    EXPECT_EQ(r.netport.watch, 8000);
    EXPECT_EQ(r.netport.search, 8000);
    EXPECT_EQ(r.netport.setup, 8000);
    EXPECT_EQ(r.netport.web, 80);
    EXPECT_EQ(r.netport.upnp, 0);
    EXPECT_EQ(r.email.on, 0);
    EXPECT_EQ(r.email.port, 25);
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(r.netctrl.on[c], 1) << c;
        EXPECT_EQ(r.netctrl.entry[c].reserved1, 1) << c;
        EXPECT_EQ(r.netctrl.entry[c].res + r.netctrl.entry[c].fps + r.netctrl.entry[c].quality, 0) << c;
    }
    EXPECT_EQ(r.netctrl.on[16], 0); // cameras above the video count keep the cleared record
    EXPECT_STREQ(r.ddns.type, "None");
    EXPECT_EQ(r.ddns.dur, 3);
}

// key is both the INI key to store and the choice of the field to compare; stored is an int so
// that a negative port can be written too.
struct PortCase {
    const char* name;
    const char* key;
    int stored;
    int read;
};

class PortMendingTest : public NetworkSectionsTest, public testing::WithParamInterface<PortCase>
{
};

TEST_P(PortMendingTest, OutOfRangePortsAreMended)
{
    const PortCase& c = GetParam();
    auto p = load(QByteArray("[NETPORT]\n") + c.key + "=" + QByteArray::number(c.stored) + "\n");
    const NetPortProp& n = p->m_data.netport;
    // Keys other than watch and setup end at the web port, so a case for another port needs its
    // own branch here.
    const int got = !std::strcmp(c.key, "watch") ? n.watch : !std::strcmp(c.key, "setup") ? n.setup : n.web;
    EXPECT_EQ(got, c.read);
}

// watch keeps 9999 but turns 7999, 10000 and -1 into 8000. web also accepts 80 and mends 443 to
// 80, while setup turns 80 into 8000.
const PortCase kPortCases[] = {
    {"Watch7999", "watch", 7999, 8000}, {"Watch10000", "watch", 10000, 8000}, {"Watch9999", "watch", 9999, 9999},
    {"Web80", "web", 80, 80},           {"Web8500", "web", 8500, 8500},       {"Web443", "web", 443, 80},
    {"Setup80", "setup", 80, 8000},     {"WatchNegative", "watch", -1, 8000},
};
// The case name becomes part of the test name, so it must be unique and use only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Ports, PortMendingTest, testing::ValuesIn(kPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkSectionsTest, EmailDurationAndFlagLists)
{
    // Durations 4 and -1 both read as 0, while WriteReadsBackUnchanged keeps 2.
    for (const char* dur : {"4", "-1"}) {
        auto p = load(QByteArray("[NETEMAIL]\ndur=") + dur + "\nmotion=1010\nsensor=111111\nvloss=2\n");
        const EmailProp& e = p->m_data.email;
        EXPECT_EQ(e.dur, 0) << dur;
        EXPECT_EQ(e.motion[0], 1);
        EXPECT_EQ(e.motion[1], 0);
        EXPECT_EQ(e.motion[2], 1);
        for (int c = 3; c < 20; ++c) EXPECT_EQ(e.motion[c], 0) << c;
        // four sensor inputs: the rest of the text is not used
        EXPECT_EQ(std::count(e.sensor, e.sensor + 20, 1), 4);
        EXPECT_EQ(e.vloss[0], 0);
    }
}

TEST_F(NetworkSectionsTest, NetControlValues)
{
    EncoderCaps caps{};
    // The limits are taken from the board, so 5 and 3 are expected below only if it has that many
    // resolutions and frame rates, and 0 otherwise.
    fetchCaps(nullptr, &caps, nullptr);
    // The numbers stand for on, res, quality and fps, in that order. data01 ends after the first
    // and leaves the others at 0; data02 is empty and takes the default, which is on.
    auto p = load("[NETCONTROL]\ndata00=01 05 07 03\ndata01=00\ndata02=\n");
    const NetCtrlProp& n = p->m_data.netctrl;
    EXPECT_EQ(n.on[0], 1);
    EXPECT_EQ(n.entry[0].res, 5 < caps.num_nridx ? 5 : 0);
    EXPECT_EQ(n.entry[0].quality, 0); // 7 is out of range
    EXPECT_EQ(n.entry[0].fps, 3 < caps.num_fidx ? 3 : 0);
    EXPECT_EQ(n.on[1], 0);
    EXPECT_EQ(n.entry[1].res + n.entry[1].quality + n.entry[1].fps, 0);
    EXPECT_EQ(n.on[2], 1);
    EXPECT_EQ(n.entry[2].reserved1, 1);
}

TEST_F(NetworkSectionsTest, WriteReadsBackUnchanged)
{
    auto p = load("");
    SettingsRecord& r = p->m_data;
    std::strcpy(r.netaddr.name, "Front door");
    std::strcpy(r.netaddr.ppppw, "secret");
    r.netaddr.dhcp = 0;
    // Values must lie in the ranges that reading keeps, or they would come back mended and differ.
    r.netport = {8100, 8200, 8300, 9000, 1};
    r.email.on = 1;
    r.email.dur = 2;
    std::strcpy(r.email.server, "smtp.example.com");
    r.email.sensor[3] = 1;
    r.email.txtin[0] = 1;
    r.email.imageOn = 1;
    r.netctrl.on[4] = 0;
    r.netctrl.entry[4].quality = 2;
    std::strcpy(r.ddns.type, "DynDNS");
    std::strcpy(r.ddns.domain, "dvr.example.com");
    r.ddns.serverport = 80;
    std::strcpy(r.ddns.mac, "00:11:22:33:44:55");
    const SettingsRecord before = r;
    // Relies on the network ids being consecutive; a section added between them would be written
    // here but needs its own comparison below.
    for (int id = IDX_PROP_NETADDR; id <= IDX_PROP_DDNS; ++id) p->write(id);

    TProperty back(dvrPath("/dvr/n.conf"), nullptr);
    const SettingsRecord& got = back.m_data;
    // memcmp also covers the bytes behind each string's terminator, so reading must leave the same
    // bytes there.
    EXPECT_EQ(std::memcmp(&got.netaddr, &before.netaddr, sizeof before.netaddr), 0);
    EXPECT_EQ(std::memcmp(&got.netport, &before.netport, sizeof before.netport), 0);
    EXPECT_EQ(std::memcmp(&got.email, &before.email, sizeof before.email), 0);
    EXPECT_EQ(std::memcmp(&got.netctrl, &before.netctrl, sizeof before.netctrl), 0);
    EXPECT_EQ(std::memcmp(&got.ddns, &before.ddns, sizeof before.ddns), 0);
}

TEST_F(NetworkSectionsTest, WrittenKeys)
{
    auto p = load("");
    p->write(-1);
    QSettings file(dvrPath("/dvr/n.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETPORT/web").toInt(), 80);
    EXPECT_EQ(file.value("NETEMAIL/motion").toString(), QString(16, '0'));
    EXPECT_EQ(file.value("NETEMAIL/sensor").toString(), QString("0000"));
    EXPECT_EQ(file.value("NETCONTROL/data15").toString(), QString("01 00 00 00"));
    EXPECT_FALSE(file.contains("NETCONTROL/data16"));
    EXPECT_EQ(file.value("NETDDNS/dur").toInt(), 3);
}

TEST_F(NetworkSectionsTest, DdnsResetKeepsTheMacInTheRecord)
{
    auto p = load("[NETDDNS]\ntype=DynDNS\nmac=00:11:22:33:44:55\n");
    EXPECT_STREQ(p->m_data.ddns.type, "DynDNS");
    p->setdefault(IDX_PROP_DDNS);
    EXPECT_STREQ(p->m_data.ddns.mac, "00:11:22:33:44:55");
    EXPECT_STREQ(p->m_data.ddns.type, "None");
    // The second QSettings looks at the file, so the reset has to be flushed first.
    p->sync();
    QSettings file(dvrPath("/dvr/n.conf"), QSettings::IniFormat);
    // QString() equals both an absent key and an empty value; either way the MAC stays in the
    // record only.
    EXPECT_EQ(file.value("NETDDNS/mac").toString(), QString());
}

TEST_F(NetworkSectionsTest, LongServerNameIsCut)
{
    auto p = load("[NETEMAIL]\nserver=" + QByteArray(70, 's') + "\n");
    EXPECT_EQ(QByteArray(p->m_data.email.server), QByteArray(63, 's'));
}

TEST_F(NetworkSectionsTest, DdnsDefaultTypeInALanguageWithoutLatinLetters)
{
    texts().setLanguage("Korean", "");
    const QString none = texts().text(43);
    auto p = load("");
    // English is restored before the assertion, because ASSERT_NE leaves the test at once and the
    // language is shared through texts().
    texts().setLanguage("English", "Korean");
    ASSERT_NE(none, QString("None")) << "the Korean translation is not installed";
    // one "?" for each character that Latin-1 cannot hold
    EXPECT_EQ(QByteArray(p->m_data.ddns.type), QByteArray(none.size(), '?'));
}

} // namespace
