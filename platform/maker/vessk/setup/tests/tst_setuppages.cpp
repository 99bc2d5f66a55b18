// The remote setup pages: the configuration text as the recorder reads it back, the records of its replies, the
// session's refusals, and the pages end to end against the simulated recorder with its main window.
#include "vessk/setuppages.h"

#include "conftext.h"
#include "setuprecords.h"
#include "setupsession.h"
#include "setupwindow.h"

#include "mainfixture.h"
#include "mainpeer.h"
#include "setupthpeer.h"

#include "app/initext.h"
#include "dvr/dvrrecords.h"
#include "dvr/tdvrapi-dal/netpack.h"
#include "main/tsetupth.h"
#include "root/dvrpath.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{

// ---- the configuration text ----

struct ValueCase {
    // Becomes the ending of the test's name, so it holds only letters and digits and is not
    // repeated in the table.
    const char* name;
    const char* value;
};

// Each row holds characters that an ini writer may have to quote or escape. HexAfterEscape puts
// the hex digits 1, 2, a and b right behind the byte e9: an escape written without a clear end
// would swallow them on reading. The literal is split in two for the same reason, since C++ would
// otherwise take the digits into \xe9.
const ValueCase kValues[] = {
    {"Plain", "admin"},
    {"Empty", ""},
    {"Blanks", "a b  c"},
    {"LeadingAndTrailingBlank", " x "},
    {"Comma", "a,b"},
    {"Semicolon", "x;y"},
    {"Equals", "k=v"},
    {"Quote", "say \"hi\""},
    {"Backslash", "c:\\dvr\\x"},
    {"At", "@home"},
    {"Latin1", "caf\xe9 12"},
    {"HexAfterEscape", "\xe9"
                       "12ab"},
};

class ConfValueTest : public testing::TestWithParam<ValueCase>
{
};

// What the pages write is what the recorder's own reading gives back.
TEST_P(ConfValueTest, RecorderReadsBackTheEditedValue)
{
    // Latin-1 turns the byte e9 into one character. Read as UTF-8 it would be an invalid sequence,
    // and the case would compare a replacement character instead.
    const QString value = QString::fromLatin1(GetParam().value);
    vessk::ConfText conf;
    conf.parse("[USER]\nid00=admin\npw00=1111\n\n[OSD]\nalpha=3\n");
    // The edited key has a key behind it in its own group and another group after that, so an edit
    // that spills past its line shows up.
    ASSERT_TRUE(conf.set(QStringLiteral("USER"), QStringLiteral("id00"), value));
    EXPECT_EQ(conf.value(QStringLiteral("USER"), QStringLiteral("id00")), value);

    IniText ini;
    ini.parse(conf.text());
    const QVariant* got = ini.find(QStringLiteral("USER"), QStringLiteral("id00"));
    ASSERT_NE(got, nullptr);
    // toString() of a QVariant holding a list of two strings is empty, so "a,b" split at its comma
    // fails here instead of passing unnoticed.
    EXPECT_EQ(got->toString(), value);
    // the rest stays as it was
    EXPECT_EQ(ini.find(QStringLiteral("OSD"), QStringLiteral("alpha"))->toString(), QStringLiteral("3"));

    // and the pages read the recorder's own writing as the value
    IniText written;
    // The opposite direction: the text now comes from IniText alone, with its own choice of quotes
    // and escapes, and ConfText has to undo them.
    written.set(QStringLiteral("USER"), QStringLiteral("id00"), value);
    vessk::ConfText again;
    again.parse(written.text());
    EXPECT_EQ(again.value(QStringLiteral("USER"), QStringLiteral("id00")), value);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfValueTest, testing::ValuesIn(kValues),
                         [](const testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

TEST(ConfText, UneditedTextComesBackByteForByteAndRefusesLineBreaks)
{
    // Mixes quoted and plain values with a percent-encoded key. %5B and %5D are the square
    // brackets, so the last line is found below as s[0].channel, while text() still gives back the
    // encoded spelling.
    const QByteArray text = "[CAMERA]\nname00=\"Gate, North\"\nname01=Yard\n\n[NETDDNS]\nid=me\npw=\"se;cret\"\n"
                            "s%5B0%5D.channel=2\n";
    vessk::ConfText conf;
    conf.parse(text);
    EXPECT_EQ(conf.text(), text);
    EXPECT_EQ(conf.groups(), QStringList({QStringLiteral("CAMERA"), QStringLiteral("NETDDNS")}));
    EXPECT_EQ(conf.value(QStringLiteral("CAMERA"), QStringLiteral("name00")), QStringLiteral("Gate, North"));
    EXPECT_EQ(conf.value(QStringLiteral("NETDDNS"), QStringLiteral("pw")), QStringLiteral("se;cret"));
    EXPECT_EQ(conf.number(QStringLiteral("NETDDNS"), QStringLiteral("s[0].channel"), -1), 2);

    // Three reasons for a refusal: a line break, a character outside Latin-1 (U+263A) and a key
    // the text does not have. set() edits existing keys and adds none. The comparison after them
    // shows that a refused edit leaves no trace.
    EXPECT_FALSE(conf.set(QStringLiteral("CAMERA"), QStringLiteral("name01"), QStringLiteral("a\nb")));
    EXPECT_FALSE(conf.set(QStringLiteral("CAMERA"), QStringLiteral("name01"), QString(QChar(0x263A))));
    EXPECT_FALSE(conf.set(QStringLiteral("CAMERA"), QStringLiteral("missing"), QStringLiteral("x")));
    EXPECT_EQ(conf.text(), text);

    ASSERT_TRUE(conf.set(QStringLiteral("CAMERA"), QStringLiteral("name01"), QStringLiteral("Back door")));
    // The blank inside the value needs no quotes, and the quoted lines around it keep theirs: an
    // edit rewrites its own line and nothing else.
    EXPECT_EQ(conf.text(), QByteArray(text).replace("name01=Yard", "name01=Back door"));
}

TEST(ConfText, PasswordKeysAreSecret)
{
    // A bare "pw", "pw" with digits, a name ending in "pw" and names containing "pass" all count.
    // The second list holds the near misses: "pwr" begins with the same two letters but goes on
    // with another one, so a plain prefix test would mask too much.
    for (const char* key : {"pw", "pw00", "pw07", "ppppw", "password", "smtppass"})
        EXPECT_TRUE(vessk::ConfText::isSecret(QLatin1String(key))) << key;
    for (const char* key : {"id00", "pwr", "power", "upnp", "port", "name00"})
        EXPECT_FALSE(vessk::ConfText::isSecret(QLatin1String(key))) << key;
}

// ---- the records of the replies ----

std::vector<uint8_t> infoReply(uint32_t type, netpack::Image image, const void* record, size_t size)
{
    // Builds a reply as four bytes of type, high byte first, then the record. Type 64 gives 00 00
    // 00 40.
    std::vector<uint8_t> r(4 + size);
    r[0] = uint8_t(type >> 24);
    r[1] = uint8_t(type >> 16);
    r[2] = uint8_t(type >> 8);
    r[3] = uint8_t(type);
    std::memcpy(r.data() + 4, record, size);
    // Converts the copy in place, behind the type bytes. The caller's record stays in host form,
    // so one record can serve several replies.
    netpack::toWire(image, r.data() + 4, size);
    return r;
}

TEST(SetupRecords, InformationRecordsAsTheRecorderSendsThem)
{
    // Zeroed first, so the client slot left unset below is an empty string and not stack rubbish.
    NetStatusInfo net{};
    std::strcpy(net.mac, "00:1A:2B:3C:4D:5E");
    net.counts[0] = 2;
    net.counts[1] = 1;
    net.counts[2] = 1;
    // Three slots are counted although the middle one is empty. The reader keeps that gap: the
    // list has three entries with an empty one at index 1.
    net.clients = 3;
    std::strcpy(net.client[0], "127.0.0.1(Watch)");
    std::strcpy(net.client[2], "10.0.0.9(Setup)");
    vessk::NetStatus n;
    ASSERT_TRUE(vessk::readNetStatus(infoReply(64, netpack::Image::NetStatus, &net, sizeof net), n));
    EXPECT_EQ(n.mac, QStringLiteral("00:1A:2B:3C:4D:5E"));
    EXPECT_EQ(n.live, 2);
    EXPECT_EQ(n.search, 1);
    EXPECT_EQ(n.setup, 1);
    EXPECT_EQ(n.clients,
              QStringList({QStringLiteral("127.0.0.1(Watch)"), QString(), QStringLiteral("10.0.0.9(Setup)")}));

    StrgInfo s{};
    s.usage = 42.5;
    std::strcpy(s.disk[0].text, "Recording");
    s.disk[0].usedMb = 1000;
    s.disk[0].totalMb = 4000;
    // Slots 1 and 2 stay blank. Unlike the clients, blank disks are dropped, so two disks come
    // back and disks[1] is the record's slot 3.
    std::strcpy(s.disk[3].text, "Not formatted");
    std::strcpy(s.type, "Recording");
    s.usedMb = 1000;
    s.totalMb = 4000;
    s.mirror = 1;
    vessk::StorageStatus st;
    ASSERT_TRUE(vessk::readStorage(infoReply(66, netpack::Image::StrgInfo, &s, sizeof s), st));
    // 42.5 is exact in binary, so the comparison does not depend on rounding.
    EXPECT_DOUBLE_EQ(st.usage, 42.5);
    ASSERT_EQ(st.disks.size(), 2u);
    EXPECT_EQ(st.disks[0].text, QStringLiteral("Recording"));
    EXPECT_EQ(st.disks[0].usedMb, 1000);
    EXPECT_EQ(st.disks[0].totalMb, 4000);
    EXPECT_EQ(st.disks[1].text, QStringLiteral("Not formatted"));
    EXPECT_EQ(st.type, QStringLiteral("Recording"));
    EXPECT_EQ(st.totalMb, 4000);
    EXPECT_TRUE(st.mirror);

    // a short reply, or the answer to another question, is no record
    auto shortNet = infoReply(64, netpack::Image::NetStatus, &net, sizeof net);
    // One byte less than the whole record is enough for a refusal; no partial record is read.
    shortNet.pop_back();
    EXPECT_FALSE(vessk::readNetStatus(shortNet, n));
    EXPECT_FALSE(vessk::readStorage(infoReply(64, netpack::Image::NetStatus, &net, sizeof net), st));
    vessk::LayoutState l;
    EXPECT_FALSE(vessk::readLayout({0, 0, 0, 2, 0, 0, 0}, l));
}

TEST(SetupRecords, LayoutsAreTheOnesTheLiveViewHas)
{
    ASSERT_EQ(DalInit(), 0);
    for (const vessk::SplitLayout& l : vessk::splitLayouts()) {
        // Puts the layout's code into a failure message, as the checks in the loop look alike for
        // each layout.
        SCOPED_TRACE(l.code);
        EXPECT_EQ(DalVoutNumCell(l.code), l.cells);
        EXPECT_EQ(DalVoutNumBigCell(l.code), l.big);
        EXPECT_EQ(int(vessk::layoutCells(l).size()), l.cells);
    }
    DalExit();
    // a 16-camera recorder offers up to the 16 split; 4 cameras up to the quad
    EXPECT_EQ(vessk::offeredLayouts(16).back().code, 8);
    EXPECT_EQ(vessk::offeredLayouts(4).back().code, 2);
    // The quad shows 4 cameras a page, so 16 cameras need 16 / 4 = 4 pages; the 16 split needs
    // one.
    EXPECT_EQ(vessk::layoutPages(*vessk::splitLayout(2), 16), 4);
    EXPECT_EQ(vessk::layoutPages(*vessk::splitLayout(8), 16), 1);
}

// ---- end to end against the simulated recorder ----

// What the setup handle reported, from any thread.
struct Notes {
    // Guards the list, since the callback may add to it while the test thread polls count() or
    // last().
    std::mutex lock;
    std::vector<std::pair<int, int>> list;
    void add(int type, int value)
    {
        std::lock_guard<std::mutex> l(lock);
        list.emplace_back(type, value);
    }
    int count(int type)
    {
        std::lock_guard<std::mutex> l(lock);
        int n = 0;
        for (auto& [t, v] : list) n += t == type;
        return n;
    }
    int last(int type)
    {
        // Searches from the newest entry back, so a repeated notice gives its latest value.
        std::lock_guard<std::mutex> l(lock);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->first == type) return it->second;
        // No case expects this value, so a notice that never came fails the comparison instead of
        // passing as a 0.
        return 1234;
    }
};

// Runs the pages against a recorder in the same process: real accounts and a real port on one
// side, a host widget and the noted callbacks on the other. SetUp has to finish before login() is
// used, because the port is known only then.
class RemoteSetup : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        // the network service, then the recorder's packet handling and its accounts
        writeFile(QStringLiteral("/dvr/dalsim.ini"), "cameras=16\nnet=on\nnet_port=0\n");
        // The restart comes after the ini is written, so that the start sees the network settings.
        // With net_port=0 the port is not fixed, and the one in use is asked for afterwards.
        DalStop();
        ASSERT_EQ(DalStart(), 0);
        port = dalsim::netPort();
        ASSERT_GT(port, 0);
        DalNetSetCb(TDVRAPI::CbNet, &g_api);
        // The two accounts differ in the lowest bit of the fourth argument (31 against 30). The
        // viewer is the one the NoSetupRight case expects to be refused after a correct password.
        DalSetUserInfo(0, "admin", "s3cret", 31, 0xFFFF, 0xFFFF);
        DalSetUserInfo(1, "viewer", "look", 30, 0xFFFF, 0xFFFF);
        setupthState(*m_main->setupth()).startDelayMs() = 1;
        // the working copy the recorder offers under its model's name
        g_obj.config->save(-1);
        writeFile(QStringLiteral("/tmp/Q7-SIM-16.conf"), readFile(QStringLiteral("/tmp/t.conf")));
        host.resize(800, 600);
    }
    void TearDown() override
    {
        // Closes the session while the recorder and the host widget still exist.
        pages.reset();
        // an apply run the case started steps through the GUI thread until its end
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return mainState(*m_main).afterApply().empty() && !m_main->setupth()->isRunning(); }, 20000));
        // Blocks this thread, so it must follow the wait above: a run that still needs steps on
        // the GUI thread could not end while that thread is stuck here.
        m_main->setupth()->wait();
        DalStop();
        MainFixture::TearDown();
    }

    std::unique_ptr<vessk::SetupPages> make()
    {
        return vessk::SetupPages::create([this](int type, int value) { notes.add(type, value); });
    }
    vessk::Login login(const char* user = "admin", const char* password = "s3cret") const
    {
        return vessk::Login{"127.0.0.1", port, user, password};
    }
    // Logs in, hands over the window and connects; waits for the configuration.
    vessk::SetupWindow* open()
    {
        pages = make();
        EXPECT_EQ(pages->login(login()), 0);
        // The window must be known before connect(), which fills it. Its order against login() is
        // free: the refusal cases call the two the other way round.
        EXPECT_EQ(pages->setWindow(&host), 0);
        EXPECT_EQ(pages->connect(), 0) << pages->reason();
        // A 0 from connect() is not yet the loaded configuration. Cases that touch the fields need
        // this notice first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return notes.count(0x40001) > 0; }, 10000));
        EXPECT_EQ(notes.last(0x40001), 4); // the pages' count
        return host.findChild<vessk::SetupWindow*>();
    }
    template <typename T> T* child(const char* name) { return host.findChild<T*>(QLatin1String(name)); }

    int port = 0;
    QWidget host;
    Notes notes;
    // Declared last and so destroyed first: its callback writes to notes, and its window lives
    // inside host.
    std::unique_ptr<vessk::SetupPages> pages;
};

TEST_F(RemoteSetup, RefusalsSayWhyAndNeverThePassword)
{
    struct Case {
        const char* name;
        vessk::Login login;
        // login() checks the form of the data only, so a wrong password still gives 0 here and
        // fails in connect(). If login() refuses, connect() has nothing to work with and returns
        // ErrState.
        int login_result;
        int connect_result;
        const char* why;
    } cases[] = {
        {"NoAddress", {"", port, "admin", "s3cret"}, vessk::ErrArgument, vessk::ErrState, "address"},
        {"PortOutOfRange", {"127.0.0.1", 70000, "admin", "s3cret"}, vessk::ErrArgument, vessk::ErrState, "70000"},
        {"WrongPassword", login("admin", "wrong-pw"), 0, vessk::ErrLogin, "admin"},
        {"UnknownUser", login("nobody", "s3cret"), 0, vessk::ErrLogin, "nobody"},
        {"NoSetupRight", login("viewer", "look"), 0, vessk::ErrRight, "setup right"},
        {"NobodyListening", {"127.0.0.1", 1, "admin", "s3cret"}, 0, vessk::ErrConnect, "cannot connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = make();
        EXPECT_EQ(p->setWindow(&host), 0);
        EXPECT_EQ(p->login(c.login), c.login_result);
        // the reason of the first step that failed
        const std::string why = p->reason();
        EXPECT_EQ(p->connect(), c.connect_result);
        // Where login() failed, the text saved before connect() is searched, since connect() then
        // fails for a reason of its own.
        EXPECT_NE((c.login_result ? why : p->reason()).find(c.why), std::string::npos) << why << p->reason();
        EXPECT_EQ(p->reason().find(c.login.password), std::string::npos);
        EXPECT_FALSE(p->connected());
        EXPECT_EQ(host.findChild<vessk::SetupWindow*>(), nullptr);
    }
    EXPECT_EQ(make()->setWindow(nullptr), vessk::ErrArgument);
    // Refusals are told by return value and reason() alone; the callback stays silent until a
    // session exists.
    EXPECT_TRUE(notes.list.empty());
}

TEST_F(RemoteSetup, LayoutChangeIsReadBackAndShownInTheLiveView)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(notes.count(0x10001), 1);
    EXPECT_TRUE(pages->connected());
    // the 16-camera recorder offers the layouts up to its 16 split
    EXPECT_TRUE(child<QToolButton>("layout8")->isVisibleTo(w));
    EXPECT_FALSE(child<QToolButton>("layout9")->isVisibleTo(w));

    child<QToolButton>("layout2")->click();
    child<QSpinBox>("layoutPage")->setValue(3);
    child<QPushButton>("layoutShow")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QLabel>("layoutNow")->text() == "4 split, page 3"; }, 10000))
        << child<QLabel>("layoutNow")->text().toStdString();
    // the recorder's live view: the quad of its third page
    const dalsim::Output out = dalsim::output(0);
    EXPECT_EQ(out.layout, 2);
    // Pages count from 1 in the window and from 0 in the recorder's record. Page 3 of the quad is
    // page 2 there, and its cells begin at camera 2 * 4 = 8.
    EXPECT_EQ(std::vector<int>(out.chain.begin(), out.chain.begin() + 4), (std::vector<int>{8, 9, 10, 11}));
    NetReply r{};
    // Asks the recorder directly, past the window, so the check does not rest on the label the
    // window wrote itself.
    ASSERT_TRUE(dalsim::fireRemoteSetup(0x620, {}, &r));
    vessk::LayoutState now;
    ASSERT_TRUE(vessk::readLayout(std::vector<uint8_t>(r.buf, r.buf + r.len), now));
    EXPECT_EQ(now.layout, 2);
    EXPECT_EQ(now.page, 2);
}

TEST_F(RemoteSetup, ColourChangeReachesTheLivePreviewAndOkKeepsIt)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->openPage(QStringLiteral("colour"), 3);
    auto* bright = child<QSlider>("colour0");
    auto* hue = child<QSlider>("colour3");
    EXPECT_EQ(bright->value(), 50);
    // A value set in code emits the same change signal as a drag. Two sliders are moved without a
    // wait between them, so neither value may displace the other on its way.
    bright->setValue(72);
    hue->setValue(31);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return dalsim::camera(3).brightness == 72 && dalsim::camera(3).hue == 31; }, 10000));
    // The neighbour still has the -1 of a camera that no preview has touched.
    EXPECT_EQ(dalsim::camera(2).brightness, -1);
    EXPECT_TRUE(child<QPushButton>("apply")->isEnabled());
    // The edit is already in the configuration text before OK, in the order brightness, contrast,
    // saturation, hue; the two untouched values keep their 50.
    EXPECT_EQ(w->configuration().value(QStringLiteral("COLOR"), QStringLiteral("data03")),
              QStringLiteral("72 50 50 31"));

    // OK sends the settings with the colours; the recorder applies them and the session ends
    child<QPushButton>("ok")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count(0x10002) == 1; }, 10000));
    EXPECT_EQ(notes.last(0x10002), 0);
    EXPECT_FALSE(pages->connected());
    // The session may end before the recorder has finished applying, so the stored colours are
    // waited for separately.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const ColorEntry& e = prop<ColorProp>(IDX_PROP_COLOR, 1).entry[3];
            return e.brightness == 72 && e.hue == 31;
        },
        10000));
}

TEST_F(RemoteSetup, ConfigurationChangeIsAppliedWithPasswordsMasked)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->openPage(QStringLiteral("config"));
    auto* pw = child<QLineEdit>("conf:USER/pw00");
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    auto* name = child<QLineEdit>("conf:CAMERA/name01");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->echoMode(), QLineEdit::Normal);
    name->setFocus();
    // Selects the old name so that typing replaces it. The comma in the new one takes a value that
    // needs quoting through the whole upload.
    name->selectAll();
    QTest::keyClicks(name, "Loading bay, east");
    child<QPushButton>("apply")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QString::fromLatin1(prop<CameraProp>(IDX_PROP_CAM, 1).cam[1].name) == "Loading bay, east"; },
        10000));
    // the uploaded copy is gone; the session goes on
    EXPECT_TRUE(QDir(QString::fromStdString(dalsim::uploadDir())).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(pages->connected());
    EXPECT_EQ(notes.count(0x10002), 0);
    // Nothing is left to send after a successful apply, so the button is off again until the next
    // edit.
    EXPECT_FALSE(child<QPushButton>("apply")->isEnabled());
}

TEST_F(RemoteSetup, InformationShowsTheRecordersNetworkAndStorage)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->openPage(QStringLiteral("info"));
    // "-" is the label's text until an answer has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QLabel>("infoMac")->text() != "-"; }, 10000));
    // this session is one of the recorder's clients
    EXPECT_TRUE(QTest::qWaitFor([&] { return child<QListWidget>("infoClients")->count() > 0; }, 10000));
    EXPECT_TRUE(child<QListWidget>("infoClients")->item(0)->text().contains("(Setup)"));
    // the storage comes in an answer of its own
    EXPECT_TRUE(QTest::qWaitFor([&] { return child<QLabel>("infoStorage")->text() != "-"; }, 10000));
}

TEST_F(RemoteSetup, RecorderGoingAwayEndsTheSessionWithAnError)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    DalStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count(0x10002) == 1; }, 10000));
    EXPECT_EQ(notes.last(0x10002), vessk::ErrLost);
    EXPECT_FALSE(pages->reason().empty());
    EXPECT_FALSE(pages->connected());
    // The window outlives its session: w is still valid here and tells the user about the loss.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->statusText().startsWith("Disconnected"); }, 5000));
}

TEST_F(RemoteSetup, CancelEndsTheSessionAndTheRecorderDropsThePreview)
{
    vessk::SetupWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->openPage(QStringLiteral("colour"), 0);
    child<QSlider>("colour1")->setValue(90);
    // The preview has to reach the camera before Cancel, or there would be no change to take back.
    ASSERT_TRUE(QTest::qWaitFor([] { return dalsim::camera(0).contrast == 90; }, 10000));
    child<QPushButton>("cancel")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count(0x10002) == 1; }, 10000));
    EXPECT_EQ(notes.last(0x10002), 0);
    // the cancel run puts the saved colour back on the camera
    EXPECT_TRUE(QTest::qWaitFor([] { return dalsim::camera(0).contrast == 50; }, 10000));
    // The stored colour was 50 throughout: a preview changes the camera, not the settings.
    EXPECT_EQ(prop<ColorProp>(IDX_PROP_COLOR, 1).entry[0].contrast, 50);
}

} // namespace
