/*
 * Drives the bridge against a simulated device layer: a test edits a settings record or sets a
 * simulated answer, calls the bridge or fires a layer callback, then checks what came out. Results
 * are read in three places: the notices caught by a signal spy, the layer's journal and state, and
 * the bridge's own state. The shared fixture starts the layer at a fixed time and registers both
 * callbacks, so whatever the layer reports comes back through the bridge. Settings exist as an
 * edit copy and a live copy, and a test has to fill the one its call reads. Service answers arrive
 * after the call returns, so those tests wait before they read the notices. Remote-setup tests
 * send raw packets and check replies by byte offset.
 */
#include "dvr/tdvrapi.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "app/tlog.h"
#include "dvrfixture.h"

#include "dvr/tdvrapi-dal/netpack.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "msgcapture.h"
#include "root/dvrpath.h"
#include "sandbox.h"

#include "libdal/dalsim.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace
{

// Fits in 32 bits with room for the offsets added below, as the time server callbacks take an
// int32_t and the notices carry an int.
const int64_t kNow = 1330837567; // 2012-03-04 05:06:07 UTC

// N is deduced from the array itself, so the limit is the field's real size: longer text is cut to
// N - 1 characters plus the NUL. A plain pointer does not compile here.
template <size_t N> void setField(char (&f)[N], const char* text)
{
    std::snprintf(f, N, "%s", text);
}

// The members stand in the order of the signal's arguments, because notices() fills them by
// position.
struct Notice {
    int type, val1, val2, rs;
    QString str, strm;
};

class NetTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        dalsim::setClock(kNow);
        startLayer();
        DeviceRecord dev = testDevice(16);
        // Expectations below rest on this number: the user push is counted as eight DalSetUserInfo
        // calls and the account file starts with "usrss = 8".
        dev.users = 8;
        cfg = &config(dev);
        api = &bridge();
        // The bridge is handed over as the callbacks' context, so it has to exist before either
        // registration.
        DalNeseSetCb(TDVRAPI::CbNese, api);
        DalNetSetCb(TDVRAPI::CbNet, api);
        // Created last, so signals sent during the set-up are not recorded and a test can compare
        // plain counts from zero.
        spy = std::make_unique<QSignalSpy>(api, &TDVRAPI::sg_dvrNotify);
    }
    void TearDown() override
    {
        dalsim::reset(); // no answer reaches the bridge after this
        spy.reset();
        DvrFixture::TearDown();
    }

    // The second argument of getproperty picks the copy: 0 is the one being edited, 1 the one in
    // force. The cast is unchecked, so S must be the record type that belongs to idx.
    template <typename S> S& edit(int idx) { return *static_cast<S*>(cfg->getproperty(idx, 0)); }
    template <typename S> S& live(int idx) { return *static_cast<S*>(cfg->getproperty(idx, 1)); }

    std::vector<Notice> notices() const
    {
        // Copies the spy's records in the order they were emitted; a notice sent later does not
        // show up in a list already taken.
        std::vector<Notice> out;
        for (const QList<QVariant>& a : *spy)
            out.push_back({a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toString(), a[5].toString()});
        return out;
    }
    std::vector<Notice> noticesOf(int type) const
    {
        // Filtering keeps the order, so the first element is the oldest notice of that type.
        std::vector<Notice> out;
        for (const Notice& n : notices())
            if (n.type == type) out.push_back(n);
        return out;
    }

    TConfig* cfg = nullptr;
    TDVRAPI* api = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

// ---- Time server and clock ----

struct NtpCase {
    const char* name;
    int offset;
    bool notifies;
};

// Both sides of the limit in both directions: a difference of 3 seconds is still silent, 4 is
// reported.
const NtpCase kNtp[] = {
    {"ThreeAheadSilent", 3, false},
    {"ThreeBehindSilent", -3, false},
    {"FourAheadNotifies", 4, true},
    {"FourBehindNotifies", -4, true},
};

class NtpUpdateTest : public NetTest, public testing::WithParamInterface<NtpCase>
{
};

TEST_P(NtpUpdateTest, NotifiesOnlyBeyondThreeSeconds)
{
    const NtpCase& c = GetParam();
    // The callback gets a pointer to a 32-bit time, so the sum is narrowed before its address is
    // passed.
    const int32_t server = int32_t(kNow + c.offset);
    ASSERT_TRUE(dalsim::fireNese(CBT_NESE_NTP_UPDATE, &server, nullptr));
    const auto n = noticesOf(SIG_NTP_TIMECHANGE);
    ASSERT_EQ(n.size(), c.notifies ? 1u : 0u);
    if (c.notifies) {
        EXPECT_EQ(n[0].val1, server);
        // The difference is reported without its sign: a server 4 seconds behind also gives 4.
        EXPECT_EQ(n[0].val2, 4);
    }
    // Counts notices of every type, so a silent case must not send anything else either.
    EXPECT_EQ(spy->count(), c.notifies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, NtpUpdateTest, testing::ValuesIn(kNtp),
                         [](const testing::TestParamInfo<NtpCase>& i) { return std::string(i.param.name); });

TEST_F(NetTest, SetTimeMovesTheDeviceClockOnlyFromTwoSeconds)
{
    // One second either way leaves the clock alone, while -2 moves it by the full -2 and not just
    // by the part beyond the limit.
    const struct {
        int diff;
        int64_t moved;
    } cases[] = {{1, 0}, {-1, 0}, {0, 0}, {-2, -2}, {2, 2}, {3600, 3600}};
    for (const auto& c : cases) {
        // Put back for each case, otherwise the moves would add up from one case to the next.
        dalsim::setClock(kNow);
        api->setTime(c.diff);
        EXPECT_EQ(dalsim::clock(), kNow + c.moved) << c.diff;
    }
}

TEST_F(NetTest, NtpTestEndsWithItsAnswer)
{
    dalsim::setNtpOffset(10);
    setField(edit<DateTimeProp>(IDX_PROP_DT).server, "pool.ntp.example");
    EXPECT_EQ(api->syncNtp(), 1);
    // The answer comes after syncNtp has returned; without this wait the lists below could still
    // be empty.
    dalsim::waitServiceAnswers();
    const auto change = noticesOf(SIG_NTP_TESTCHANGE);
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0].val1, int(kNow + 10));
    const auto text = noticesOf(SIG_STATUS_TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].str, "NTP Sync");
    EXPECT_EQ(text[0].strm, "Success");
    // at(0) throws on an empty list, so a missing hide notice fails the test instead of reading
    // past the end.
    EXPECT_EQ(noticesOf(SIG_STATUS_HIDE).at(0).val1, 2000);
    // The count has to come back to 0, because a test still counted as open makes the next one
    // answer busy.
    EXPECT_EQ(bridgeState(*api).jobs().nTest, 0);
}

TEST_F(NetTest, RtcLineParse)
{
    // The result is the seconds field of the clock time, 12 from 10:11:12, and not the fraction
    // that follows the year. A line that cannot be read gives 0.
    EXPECT_EQ(bridge::parseRtcLine("Fri Mar  2 10:11:12 2012  -0.123456 seconds"), 12);
    EXPECT_EQ(bridge::parseRtcLine("Fri Mar  2 10:11:59 2012  -0.5 seconds\n"), 59);
    EXPECT_EQ(bridge::parseRtcLine("Fri Mar  2 10:11:12 2012"), 0);       // no "seconds"
    EXPECT_EQ(bridge::parseRtcLine("hwclock: cannot access seconds"), 0); // no time
    EXPECT_EQ(bridge::parseRtcLine(""), 0);
}

// ---- Tests of the services ----

TEST_F(NetTest, SecondTestWhileOneRunsIsBusy)
{
    dalsim::setServiceAnswer(dalsim::Service::Ntp, true, 60 * 1000); // the first test stays open
    ASSERT_EQ(api->syncNtp(), 1);
    // Drops the notices of the first test, so the list below holds only the refusal.
    spy->clear();
    EXPECT_EQ(api->testDdns(), 0);
    const auto n = notices();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].type, SIG_STATUS_SHOW);
    EXPECT_EQ(n[0].str, "DDNS Test");
    EXPECT_EQ(n[0].strm, "DVR Busy!!");
    // Still 1: the refused test neither raises the count nor ends the one that is running.
    EXPECT_EQ(bridgeState(*api).jobs().nTest, 1);
    EXPECT_TRUE(dalsim::journalNames("DalNeseTestDdns").empty());
}

TEST_F(NetTest, EmailTestWithMailOffFailsAtOnce)
{
    edit<EmailProp>(IDX_PROP_EMAIL).on = 0;
    // Set by hand: with it, the failure text is expected in testResults as well as in the notice.
    bridgeState(*api).jobs().nTestNet = 1;
    // Returns 1 although the test fails at once; 0 is what a call gets while another test is open.
    // The outcome itself is told by the notices.
    EXPECT_EQ(api->testEmail(), 1);
    const auto n = notices();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].type, SIG_STATUS_SHOW);
    EXPECT_EQ(n[0].strm, "Please wait...");
    EXPECT_EQ(n[1].type, SIG_STATUS_TEXT);
    EXPECT_EQ(n[1].str, "E-mail Test");
    EXPECT_EQ(n[1].strm, "Failed!! Invalid Setting!!");
    EXPECT_EQ(n[2].type, SIG_STATUS_HIDE);
    EXPECT_EQ(bridgeState(*api).jobs().nTest, 0);
    EXPECT_EQ(bridgeState(*api).jobs().testResults, QStringList{"Failed!! Invalid Setting!!"});
    // The mail switch is checked before the layer is touched, so the settings are not even handed
    // over.
    EXPECT_TRUE(dalsim::journalNames("DalNeseSetEmail").empty());
}

TEST_F(NetTest, EmailTestSendsTheEditedRecordAndReportsTheAnswer)
{
    EmailProp& e = edit<EmailProp>(IDX_PROP_EMAIL);
    e.on = 1;
    setField(e.server, "smtp.example");
    setField(e.pw, "mail-secret");
    dalsim::setServiceAnswer(dalsim::Service::Email, false, 10);
    // Has to exist before the call, since it can only collect lines logged while it is in place.
    MsgCapture msgs;
    EXPECT_EQ(api->testEmail(), 1);
    dalsim::waitServiceAnswers();
    const auto text = noticesOf(SIG_STATUS_TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].strm, "Failed");
    EXPECT_EQ(dalsim::journalNames("DalNeseTestEmail").size(), 1u);
    for (const QString& line : msgs.debug) EXPECT_FALSE(line.contains("mail-secret")) << line.toStdString();
}

TEST_F(NetTest, UpnpTestAnswerBecomesTheStateText)
{
    NetPortProp& p = edit<NetPortProp>(IDX_PROP_NETPORT);
    p.watch = 8000, p.search = 8001, p.setup = 8002, p.web = 80;
    EXPECT_EQ(api->testUpnp(), 1);
    dalsim::waitServiceAnswers();
    const auto upnp = noticesOf(SIG_NET_UPNP);
    ASSERT_EQ(upnp.size(), 1u);
    EXPECT_EQ(upnp[0].val1, 1);
    EXPECT_EQ(upnp[0].str, "UPNP Test");
    // The address comes from the simulated service, and the time is kNow written out as a date,
    // which is why the clock is fixed in the set-up.
    EXPECT_EQ(upnp[0].strm, "Success [203.0.113.10] [2012/03/04 05:06:07]");
    // One answer sends two notices with the same text, one for the UPnP state and one for the
    // status box.
    EXPECT_EQ(noticesOf(SIG_STATUS_TEXT).at(0).strm, upnp[0].strm);
}

// ---- Pushes, accounts and queries ----

TEST_F(NetTest, UserSlotsArePushedWithRightsAndMasks)
{
    UserProp& u = live<UserProp>(IDX_PROP_USER);
    // Wipes all slots first, so that slot 1 is empty whatever the record held before.
    u = UserProp{};
    setField(u.users[0].name, "admin");
    setField(u.users[0].password, "1234");
    u.users[0].setup = u.users[0].network = 1;
    u.users[0].camlocal[0] = u.users[0].camlocal[17] = 1; // 17 is beyond the 16 cameras
    u.users[0].camnet[2] = 1;
    api->userSetdevice();
    const dalsim::UserSlot a = dalsim::user(0), empty = dalsim::user(1);
    EXPECT_EQ(a.id, "admin");
    EXPECT_EQ(a.password, "1234");
    // Setup gives 1 and network gives 16, together 17.
    EXPECT_EQ(a.rights, 1 | 16);
    EXPECT_EQ(a.localMask, 1u);
    // Bit n stands for camera n: camnet[2] gives 1 << 2 = 4. Entry 17 of the local list left no
    // bit in the mask above, as the device has only 16 cameras.
    EXPECT_EQ(a.netMask, 4u);
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.rights, 0);
    // Empty slots are pushed too, all eight, so an account removed from the record is also blanked
    // in the device.
    EXPECT_EQ(dalsim::journalNames("DalSetUserInfo").size(), 8u);
    for (const dalsim::Call& c : dalsim::journal()) EXPECT_EQ(c.args.find("1234"), std::string::npos);
}

class WebAccountTest : public NetTest
{
protected:
    QByteArray written()
    {
        api->writeWebAccount();
        return readFile("/var/volatile/web_account.txt");
    }
};

TEST_F(WebAccountTest, LinesForFullAndEmptySlotsOwnerOnly)
{
    UserProp& u = live<UserProp>(IDX_PROP_USER);
    u = UserProp{};
    setField(u.users[0].name, "admin");
    setField(u.users[0].password, "1234");
    u.users[0].network = 1;
    // Cameras 0, 1 and 3 give 1 + 2 + 8 = 11; the covert switch on camera 1 then takes out its 2,
    // which leaves the 9 expected below.
    u.users[0].camnet[0] = u.users[0].camnet[1] = u.users[0].camnet[3] = 1;
    live<CameraProp>(IDX_PROP_CAM).cam[1].covertOn = 1;
    setField(u.users[2].name, "guest");
    u.users[2].camnet[0] = 1; // no Network right: mask 0
    // a slot emptied of its name keeps its password and rights in the record: no nameless account
    setField(u.users[5].password, "5555");
    u.users[5].network = 1;
    u.users[5].camnet[0] = 1;
    // A file that already exists must be replaced as a whole, not appended to, and must still end
    // up with the owner-only mode checked below.
    writeFile("/var/volatile/web_account.txt", "old contents\n");
    const QByteArray text = written();
    EXPECT_TRUE(text.startsWith("usrss = 8\nid0 = admin\npwd0 = 1234\ncamera0 = 9\nid1 = \npwd1 = \ncamera1 = 0\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("id2 = guest\npwd2 = \ncamera2 = 0\n"));
    EXPECT_TRUE(text.contains("id5 = \npwd5 = \ncamera5 = 0\n"));
    EXPECT_FALSE(text.contains("5555"));
    EXPECT_TRUE(text.endsWith("id7 = \npwd7 = \ncamera7 = 0\n"));
    EXPECT_FALSE(text.contains("old contents"));
    struct stat st {
    };
    ASSERT_EQ(stat(QFile::encodeName(rootPath("/var/volatile/web_account.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(WebAccountTest, LineBreakInASlotIsRefused)
{
    UserProp& u = live<UserProp>(IDX_PROP_USER);
    u = UserProp{};
    setField(u.users[1].name, "eve");
    // Written as it stands, this password would start a new line that reads as an entry for id0,
    // so the slot is left out whole rather than cut.
    setField(u.users[1].password, "x\nid0 = root");
    setField(u.users[3].name, "a\rb");
    const QByteArray text = written();
    EXPECT_FALSE(text.contains("eve"));
    EXPECT_FALSE(text.contains("root"));
    EXPECT_FALSE(text.contains("id1 ="));
    EXPECT_FALSE(text.contains("id3 ="));
    EXPECT_TRUE(text.contains("id2 = \npwd2 = \ncamera2 = 0\n"));
    // One head line plus three lines for each of the six slots that remain, 19 in all; the two
    // refused slots do not leave even empty entries.
    EXPECT_EQ(text.count('\n'), 1 + 6 * 3);
}

TEST_F(NetTest, ClientListKindsAndMoreThanFiftyClients)
{
    std::vector<NetClient> clients(60);
    // Kinds run 1, 2, 3, 4 and start again, so client 2 is kind 3 (Setup) and client 49 is kind 49
    // % 4 + 1 = 2 (Search).
    for (int k = 0; k < 60; ++k) clients[k] = {k % 4 + 1, 0, {10, 0, 0, uint8_t(k)}};
    dalsim::setClients(60, clients);
    ASSERT_EQ(api->getClientInfo(), 0);
    const NetStatusInfo& s = bridgeState(*api).net().netStatus;
    EXPECT_STREQ(s.mac, "00:1c:a0:51:00:01");
    EXPECT_EQ(s.clients, 50);
    EXPECT_STREQ(s.client[0], "10.0.0.0(Watch)");
    EXPECT_STREQ(s.client[2], "10.0.0.2(Setup)");
    EXPECT_STREQ(s.client[3], "10.0.0.3(Else)");
    EXPECT_STREQ(s.client[49], "10.0.0.49(Search)");
    // Counts are indexed by kind - 1. Kind 3 falls on clients 2, 6, 10 and so on up to 46, which
    // makes 12; clients 50 to 59 are not counted.
    EXPECT_EQ(s.counts[2], 12); // kind 3 among the 50 entries the layer holds
}

TEST_F(NetTest, AddressPushAndAppVersion)
{
    NetAddrProp& a = live<NetAddrProp>(IDX_PROP_NETADDR);
    a.dhcp = 0;
    setField(a.ip, "10.1.2.3");
    setField(a.name, "Shop");
    api->addrSetdevice();
    const NetAddr now = dalsim::address();
    EXPECT_EQ(now.ip[0], 10);
    EXPECT_EQ(now.ip[3], 3);
    const auto calls = dalsim::journal();
    // The last journal entry has to be this call, so the device name is pushed after the address.
    EXPECT_EQ(calls.back().fn, "DalSetAppInfo");
    // The journal keeps arguments as text, names in quotes and numbers in decimal, hence the
    // conversion of the hexadecimal value.
    EXPECT_EQ(calls.back().args, "\"Shop\", " + std::to_string(0x01000201));
}

TEST_F(NetTest, CableAndAddressChangesReachTheWindows)
{
    ASSERT_TRUE(dalsim::setCable(false));
    EXPECT_EQ(api->log()->lastrecord().type, LOG_CABLE_DISCONNECTED);
    NetAddr addr = dalsim::address();
    addr.ip[3] = 77;
    ASSERT_TRUE(dalsim::changeAddress(addr));
    const auto n = notices();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].type, SIG_NET_CABLE);
    EXPECT_EQ(n[0].val1, 0);
    EXPECT_EQ(n[1].type, SIG_NET_ADDR);
    EXPECT_STREQ(bridgeState(*api).net().dhcpInfo.addr, "192.168.0.77");
    // The notices were copied above, so plugging the cable in again does not disturb the count of
    // two.
    ASSERT_TRUE(dalsim::setCable(true));
    EXPECT_EQ(api->log()->lastrecord().type, LOG_CABLE_CONNECTED);
}

// A PC's refused log-in, as the network service reports it, goes to the event log with the user and the address.
TEST_F(NetTest, RefusedNetworkLogInIsLogged)
{
    // The lowest byte of the number is the first part of the address: 0x7f, 0, 0, 1 reads as
    // 127.0.0.1.
    ASSERT_TRUE(dalsim::fireNet(CBT_NET_LOGIN_FAIL, "adm?n", nullptr, 0x0100007f));
    const LogRecord rec = api->log()->lastrecord();
    EXPECT_EQ(rec.type, LOG_NET_CONNECT);
    EXPECT_STREQ(rec.text, "adm?n");
    EXPECT_STREQ(rec.contents, "LogIn failed 127.0.0.1");
}

TEST_F(NetTest, MasterPasswordCheck)
{
    EXPECT_TRUE(api->checkMasterPwd(dalsim::masterPassword().c_str()));
    EXPECT_FALSE(api->checkMasterPwd("wrong"));
    EXPECT_FALSE(api->checkMasterPwd(nullptr));
}

// ---- Status texts ----

TEST_F(NetTest, DdnsAndUpnpStatusTexts)
{
    QString text;
    DdnsResult d{};
    d.year = 2012, d.month = 3, d.day = 4, d.hour = 5, d.minute = 6, d.second = 7;
    dalsim::setDdnsResult(d);
    api->checkDdns(text);
    EXPECT_EQ(text, "Success [2012/03/04 05:06:07]");
    // a result the service has not dated yet
    dalsim::setDdnsResult(DdnsResult{});
    api->checkDdns(text);
    // With no date set, the date part is left out altogether and only a zero time is shown.
    EXPECT_EQ(text, "Success [00:00:00]");

    UpnpResult u{};
    u.result = -1;
    // ok[0] is still 0, so the failure is put down to this port and the text names 8000.
    u.port[0] = 8000;
    u.year = 2012, u.month = 3, u.day = 4, u.hour = 5, u.minute = 6, u.second = 7;
    std::strcpy(u.address, "1.2.3.4");
    dalsim::setUpnpResult(u);
    api->checkUpnp(text);
    EXPECT_EQ(text, "Failed  [Port 8000] [2012/03/04 05:06:07]");

    // With the port marked good, the same failed result names the address instead.
    u.ok[0] = 1;
    dalsim::setUpnpResult(u);
    api->checkUpnp(text);
    EXPECT_EQ(text, "Failed  [IP 1.2.3.4] [2012/03/04 05:06:07]");
}

TEST_F(NetTest, DiskStatusTexts)
{
    DiskCheck c{};
    c.disk = 0;
    c.disks[0] = {1, 1, {}};
    // The first value says a disk is there, the second whether it is good: {1, 1} gives Good and
    // {1, 0} gives Bad. Slots are numbered from 1 in the text.
    c.disks[1] = {1, 0, {}};
    EXPECT_EQ(bridge::diskText(c), "OK! (1:Good 2:Bad )");
    c = DiskCheck{};
    c.disk = -1;
    EXPECT_EQ(bridge::diskText(c), "1:None ");
    // With disk at -1, a slot with status 1 is reported as not formatted and empty slots are
    // skipped; "1:None" above appears only when no slot has a disk.
    c.disks[0].status = c.disks[2].status = 1;
    EXPECT_EQ(bridge::diskText(c), "1:Not Format 3:Not Format ");
    EXPECT_EQ(api->scanBd(), "Please wait");
}

// ---- Remote-setup packets ----

std::vector<uint8_t> be32s(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> out;
    // Highest byte first whatever the host's own order: 0x155 becomes 00 00 01 55.
    for (uint32_t w : words)
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(w >> s));
    return out;
}

uint32_t be32at(const NetReply& r, int at)
{
    // at counts bytes, not words: the second word of a reply is at 4.
    return netpack::readBe32(r.buf + at);
}

class PacketTest : public NetTest
{
protected:
    // length is handed over apart from the payload, so a packet can claim 4096 bytes while it
    // delivers 4. The packets that claim nothing special pass -1.
    NetReply send(int cmd, const std::vector<uint8_t>& payload, long length = -1)
    {
        NetReply r;
        EXPECT_TRUE(dalsim::fireRemoteSetup(cmd, payload, &r, length));
        return r;
    }
};

TEST_F(PacketTest, IgnoredPacketsSendNothing)
{
    const ColorProp before = edit<ColorProp>(IDX_PROP_COLOR);
    // A set packet starts with three words: type, camera, value. {39, 1} lacks the value, and type
    // 38 has its three words but no colour image behind them.
    struct {
        const char* name;
        int cmd;
        std::vector<uint8_t> payload;
        long length;
    } cases[] = {
        {"RunShorterThanItsValues", 0x613, be32s({39, 1}), -1},
        {"RunShorterThanItsColors", 0x613, be32s({38, 0, 0}), -1},
        {"InfoWithoutType", 0x614, {0, 0}, -1},
        {"SilentCode", 0x605, be32s({1, 2, 3}), -1},
        {"BelowTheRange", 0x5ff, {}, -1},
        {"OkWithoutPath", 0x610, {}, -1},
        {"HeadClaimsMoreThanDelivered", 0x614, be32s({58}), 4096},
    };
    for (const auto& c : cases) {
        const NetReply r = send(c.cmd, c.payload, c.length);
        EXPECT_EQ(r.len, 0u) << c.name;
    }
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(std::memcmp(&before, &edit<ColorProp>(IDX_PROP_COLOR), sizeof before), 0);
}

TEST_F(PacketTest, CapsNamesTheWorkingCopy)
{
    const NetReply r = send(0x600, {});
    const std::string text(reinterpret_cast<const char*>(r.buf));
    EXPECT_EQ(text, "dll:/tmp/kolvi.dll conf:/tmp/Q7-SIM-16.conf img:/dvr/img_res.png log:/dvr/SYSTEM.log");
    // The length counts the closing NUL, so the peer can use the bytes as a string directly.
    EXPECT_EQ(r.len, text.size() + 1);
}

TEST_F(PacketTest, InfoRepliesCarryTheirRecordBigEndian)
{
    NetReply r = send(0x614, be32s({50}));
    // A type without a record is answered with the type word alone, unlike a packet too short to
    // hold a type, which gets no reply.
    EXPECT_EQ(r.len, 4u);
    EXPECT_EQ(be32at(r, 0), 50u);

    dalsim::setClients(2, {{3, 0, {10, 0, 0, 5}}, {1, 0, {10, 0, 0, 6}}});
    r = send(0x614, be32s({64}));
    ASSERT_EQ(r.len, 4u + sizeof(NetStatusInfo));
    EXPECT_EQ(be32at(r, 0), 64u);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.buf + 4), "00:1c:a0:51:00:01");
    // The record starts at 4, behind the type word: 64 bytes of MAC text, then the counts as
    // big-endian words, then the client texts from byte 80.
    EXPECT_EQ(be32at(r, 4 + 64), 1u);      // live viewers
    EXPECT_EQ(be32at(r, 4 + 64 + 8), 1u);  // remote setups
    EXPECT_EQ(be32at(r, 4 + 64 + 12), 2u); // clients
    EXPECT_STREQ(reinterpret_cast<const char*>(r.buf + 4 + 80), "10.0.0.5(Setup)");

    r = send(0x614, be32s({58}));
    ASSERT_EQ(r.len, 4u + 192u);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.buf + 4), "192.168.0.100");
}

TEST_F(PacketTest, ColorOfACameraBeyondTheBoardIsNotWritten)
{
    const ColorProp before = edit<ColorProp>(IDX_PROP_COLOR);
    send(0x613, be32s({39, 25, 77}));
    EXPECT_EQ(std::memcmp(&before, &edit<ColorProp>(IDX_PROP_COLOR), sizeof before), 0);
    send(0x613, be32s({41, 3, 0x155}));
    // One byte is stored per value, so 0x155 keeps only its low byte, 0x55.
    EXPECT_EQ(edit<ColorProp>(IDX_PROP_COLOR).entry[3].saturation, 0x55);
    send(0x613, be32s({52, 1, 2}));
    const auto n = noticesOf(SIG_NET_RS_SET);
    // Also the packet for camera 25 is announced, though nothing was written for it. val1 carries
    // the camera and rs the type.
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].val1, 25);
    EXPECT_EQ(n[0].rs, 39);
    EXPECT_EQ(n[2].rs, 52);
}

TEST_F(PacketTest, TestSettingsArriveInHostOrder)
{
    std::vector<uint8_t> p = be32s({59, 7, 8});
    // The ports take two bytes each, high byte first: 0x1f40 is 8000 and 0x0050 is 80. The last
    // four bytes are the UPnP flag as one word.
    const std::vector<uint8_t> ports = {0x1f, 0x40, 0x1f, 0x41, 0x1f, 0x42, 0x00, 0x50, 0, 0, 0, 1};
    p.insert(p.end(), ports.begin(), ports.end());
    const NetReply r = send(0x615, p);
    EXPECT_EQ(r.len, 4u);
    EXPECT_EQ(be32at(r, 0), 1u);
    const NetPortProp& np = edit<NetPortProp>(IDX_PROP_NETPORT);
    EXPECT_EQ(np.watch, 8000);
    EXPECT_EQ(np.setup, 8002);
    EXPECT_EQ(np.web, 80);
    EXPECT_EQ(np.upnp, 1);
    const auto n = noticesOf(SIG_NET_RS_TEST);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].val1, 7);
    EXPECT_EQ(n[0].rs, 59);
}

// Images are taken as they come and then held to the ranges the settings file is read with: applied and saved,
// the next start reads them back and writes the same file.
TEST_F(PacketTest, ImagesMeetTheRangesOfTheFile)
{
    std::vector<uint8_t> color = be32s({38, 0, 0});
    // The image starts at byte 12, behind the three head words, and must be as long as the record.
    color.resize(12 + sizeof(ColorProp), 0xFF); // 255 in every byte
    send(0x613, color);
    std::vector<uint8_t> audio = be32s({45, 0, 0});
    for (size_t i = 0; i < sizeof(AudioProp) / 4; ++i) {
        const std::vector<uint8_t> min = be32s({0x80000000u}); // -2147483648 in every channel
        audio.insert(audio.end(), min.begin(), min.end());
    }
    send(0x613, audio);
    std::vector<uint8_t> ports = be32s({59, 0, 0});
    ports.resize(12 + sizeof(NetPortProp), 0);
    send(0x615, ports);
    std::vector<uint8_t> ptz = be32s({51, 0, 0});
    ptz.resize(12 + sizeof(PtzProp), 0x7F);
    send(0x613, ptz);

    // The 255 sent does not stay: brightness ends at 50, and likewise the watch port sent as 0
    // ends at 8000.
    EXPECT_EQ(edit<ColorProp>(IDX_PROP_COLOR).entry[0].brightness, 50);
    EXPECT_EQ(edit<AudioProp>(IDX_PROP_AUDIO).out, 1);
    EXPECT_EQ(edit<NetPortProp>(IDX_PROP_NETPORT).watch, 8000);
    EXPECT_EQ(edit<PtzProp>(IDX_PROP_PTZ).cam[0].addr, 0);
    for (int idx : {IDX_PROP_COLOR, IDX_PROP_AUDIO, IDX_PROP_NETPORT, IDX_PROP_PTZ})
        cfg->apply(idx, nullptr, nullptr, 0);
    cfg->save(-1);
    // Read before the second object is built, because that one writes to the same path.
    const QByteArray saved = readFile("/dvr/t.conf");
    TProperty next(dvrPath(QStringLiteral("/dvr/t.conf")), nullptr);
    next.write(-1);
    EXPECT_EQ(readFile("/dvr/t.conf"), saved);
}

TEST_F(PacketTest, TestTwiceAndTheResultQueue)
{
    dalsim::setServiceAnswer(dalsim::Service::Ntp, true, 60 * 1000);
    std::vector<uint8_t> dt = be32s({65, 0, 0});
    dt.resize(12 + 140);
    // The server name lies 64 bytes into the image. Its 16 characters are copied without a NUL;
    // the zeros from resize end it.
    std::memcpy(dt.data() + 12 + 64, "pool.ntp.example", 16);
    EXPECT_EQ(be32at(send(0x615, dt), 0), 1u);
    EXPECT_EQ(api->syncNtp(), 1); // the main window starts the test the peer asked for
    // The same packet is turned down with 0 while the first test is open.
    EXPECT_EQ(be32at(send(0x615, dt), 0), 0u);

    NetReply r = send(0x616, {});
    // A single zero byte means the test is still running. After the result has been fetched, the
    // reply is empty instead.
    EXPECT_EQ(r.len, 1u);
    EXPECT_EQ(r.buf[0], 0);
    const int32_t server = int32_t(kNow);
    ASSERT_TRUE(dalsim::fireNese(CBT_NESE_NTP_OK, &server, nullptr));
    r = send(0x616, {});
    EXPECT_EQ(r.len, 8u);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.buf), "Success");
    r = send(0x616, {});
    EXPECT_EQ(r.len, 0u);
    // texts queued while the peer did not ask come back oldest first
    api->queueTestResult(QStringLiteral("first"));
    api->queueTestResult(QStringLiteral("second"));
    // The temporary reply lives until the comparison is done, so the pointer into its buffer stays
    // valid that long.
    EXPECT_STREQ(reinterpret_cast<const char*>(send(0x616, {}).buf), "first");
    EXPECT_STREQ(reinterpret_cast<const char*>(send(0x616, {}).buf), "second");
    EXPECT_EQ(send(0x616, {}).len, 0u);
}

TEST_F(PacketTest, UploadsOutsideTheFolderAreNeitherLoadedNorRemoved)
{
    const std::string dir = DalNetUploadDir();
    dalsim::uploadDir();
    writeFile("/tmp/victim.conf", "keep");
    writeFile(QString::fromStdString(dir + "/up.conf"), "[DEVICES]\n");
    // Four forms that are refused: a step up, another folder, a "/./" inside the path, although it
    // leads to the uploaded file itself, and the folder without a file name.
    const std::string outside[] = {dir + "/../victim.conf", "/tmp/victim.conf", dir + "/./up.conf", dir + "/"};
    for (const std::string& p : outside) {
        std::vector<uint8_t> payload(p.begin(), p.end());
        payload.push_back(0);
        send(0x610, payload);
    }
    EXPECT_EQ(readFile("/tmp/victim.conf"), "keep");
    EXPECT_TRUE(QFile::exists(rootPath(QString::fromStdString(dir + "/up.conf"))));
    // Each refused path is still announced, so the count is four although no file was touched.
    EXPECT_EQ(noticesOf(SIG_NET_SETUP).size(), 4u);

    std::vector<uint8_t> apply = be32s({23});
    const std::string inside = dir + "/up.conf";
    apply.insert(apply.end(), inside.begin(), inside.end());
    send(0x612, apply); // no NUL: the path ends with the payload
    // A path inside the folder is taken, and the uploaded file is gone afterwards.
    EXPECT_FALSE(QFile::exists(rootPath(QString::fromStdString(inside))));
    EXPECT_EQ(noticesOf(SIG_NET_SETUP).back().rs, 23);
}

} // namespace

// PacketTest can be used here although its unnamed namespace is closed, as such names stay visible
// to the end of the same source file.
TEST_F(PacketTest, LayoutSetThenGetAndCameraPushesReachTheDevice)
{
    send(0x621, be32s({2, 1}));
    NetReply r = send(0x620, {});
    ASSERT_EQ(r.len, 8u);
    EXPECT_EQ(be32at(r, 0), 2u);
    EXPECT_EQ(be32at(r, 4), 1u);
    EXPECT_EQ(dalsim::output(0).layout, 2);

    send(0x613, be32s({49, 3, 0}));
    // Only the camera named in the second word changes: camera 3 has its trace on and camera 2
    // stays at 0.
    EXPECT_EQ(dalsim::camera(3).mdTrace, 1);
    EXPECT_EQ(dalsim::camera(2).mdTrace, 0);
}
