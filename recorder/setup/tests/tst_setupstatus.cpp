// The network status page: the device's MAC, counts and client list as shown, Refresh replacing the list, the reply
// record read within its 50 texts and 64 bytes, and the page's keys.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "setup/tsetupstatus.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QLabel>
#include <QTest>

#include <cstring>

namespace
{

NetClient client(int kind, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    NetClient n{};
    n.kind = kind;
    n.ip[0] = a, n.ip[1] = b, n.ip[2] = c, n.ip[3] = d;
    return n;
}

class SetupStatusTest : public SetupFixture
{
protected:
    // This accessor hides the fixture's page template of the same name, so the call must name
    // SetupFixture; an unqualified page<...> would find only this function and not compile.
    TSetupStatus* page() { return SetupFixture::page<TSetupStatus>(Btn_Network_Status); }
    QStringList list()
    {
        QStringList out;
        for (int i = 0; i < page()->m_list->count(); ++i) out << page()->m_list->itemText(i);
        return out;
    }
    QStringList counts()
    {
        return {page()->m_counts[0]->text(), page()->m_counts[1]->text(), page()->m_counts[2]->text()};
    }
};

// The cases run on one open page, each after the one before, so rows or counts left over from an
// earlier answer would show up in the next case.
TEST_F(SetupStatusTest, ShowsTheDeviceStateAndRefreshReplacesIt)
{
    struct Case {
        const char* name;
        int count;
        std::vector<NetClient> clients;
        QStringList counts;
        QStringList list; // empty: only the size is checked
        int size;
    };
    std::vector<NetClient> sixty;
    for (int i = 0; i < 60; ++i) sixty.push_back(client(2, 10, 0, 1, uint8_t(i)));
    // Kinds 1, 2 and 3 are counted in the first, second and third text. Kind 7 is counted in none
    // of them but still gets a row, marked "Else". With 60 clients the count stops at 50 like the
    // list.
    const Case cases[] = {
        {"NoClients", 0, {}, {"0", "0", "0"}, {}, 0},
        {"TwoWatchingOneInSetup",
         3,
         {client(1, 192, 168, 0, 10), client(1, 192, 168, 0, 11), client(3, 10, 0, 0, 2)},
         {"2", "0", "1"},
         {"192.168.0.10(Watch)", "192.168.0.11(Watch)", "10.0.0.2(Setup)"},
         3},
        {"OneLeftAnOtherKind", 1, {client(7, 172, 16, 0, 1)}, {"0", "0", "0"}, {"172.16.0.1(Else)"}, 1},
        {"SixtyShowFifty", 60, sixty, {"0", "50", "0"}, {}, 50},
    };
    // the page asks once it is shown
    dalsim::setClients(0, {});
    openPage(Btn_Network_Status);
    // A filled MAC text means the answer to the page's own first request has arrived. Without this
    // wait that answer could come in during the first case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page()->m_mac->text().isEmpty(); }, 2000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dalsim::setClients(c.count, c.clients);
        // Drops the requests recorded so far, so that the codes read below come from the click on
        // Refresh alone.
        takeRequests();
        page()->m_refresh->click();
        settle();
        EXPECT_EQ(takeCodes(), std::vector<int>{Act_InfoNet});
        EXPECT_EQ(page()->m_mac->text().count(':'), 5);
        EXPECT_EQ(counts(), c.counts);
        EXPECT_EQ(page()->m_list->count(), c.size);
        if (!c.list.isEmpty()) {
            EXPECT_EQ(list(), c.list);
        }
    }
}

TEST_F(SetupStatusTest, RecordIsReadWithinItsSizes)
{
    openSetup(23);
    page(); // built and hidden: it takes the answers
    NetStatusInfo info{};
    std::memset(info.mac, 'a', sizeof info.mac); // no NUL
    info.counts[0] = 1;
    for (int i = 0; i < 50; ++i) std::memset(info.client[i], 'x', sizeof info.client[i]);
    struct Case {
        const char* name;
        int clients;
        int shown;
    };
    // The count in the record is held between 0 and 50: 60 and 1 << 30 both give 50 rows, and -4
    // gives none. "Two" has to stay last, because the check after the loop expects its two rows.
    for (const Case& c :
         {Case{"Sixty", 60, 50}, Case{"Huge", 1 << 30, 50}, Case{"Negative", -4, 0}, Case{"Two", 2, 2}}) {
        SCOPED_TRACE(c.name);
        info.clients = c.clients;
        // routed while the page is hidden
        frame()->reply(Act_InfoNet, 0, &info);
        EXPECT_FALSE(page()->isVisible());
        EXPECT_EQ(page()->m_list->count(), c.shown);
        // The field has no terminator, so exactly 64 characters prove that reading stopped at the
        // end of the field and did not run on into the counts.
        EXPECT_EQ(page()->m_mac->text(), QString(64, 'a'));
        if (c.shown) {
            EXPECT_EQ(page()->m_list->itemText(0), QString(64, 'x'));
        }
    }
    // An update without a record leaves the list as it was.
    page()->initSet(nullptr);
    EXPECT_EQ(page()->m_list->count(), 2);
}

TEST_F(SetupStatusTest, KeysReachTheListAndRefresh)
{
    openPage(Btn_Network_Status);
    settle();
    ASSERT_EQ(page()->keymap().size(), 15u);
    EXPECT_FALSE(pageState(*page()).btnApply()->isVisible());
    EXPECT_FALSE(pageState(*page()).btnDefault()->isVisible());
    frame()->button(Btn_Network_Status)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(page()->m_list->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(page()->m_refresh->hasFocus());
    takeRequests();
    key(Qt::Key_Enter);
    EXPECT_EQ(takeCodes(), std::vector<int>{Act_InfoNet});
    // With the focus on the page itself and on none of its widgets, the jog key to the left enters
    // at Refresh and Up enters at the list.
    page()->setFocus();
    key(JOG_LEFT_KEY);
    EXPECT_TRUE(page()->m_refresh->hasFocus());
    page()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(page()->m_list->hasFocus());
    // the frame's OK leads to Refresh, not to the hidden Apply
    for (const KeymapEntry& e : page()->keymap())
        if (e.widget == frame()->button(Btn_Ok)) {
            EXPECT_EQ(e.right, page()->m_refresh);
        }
}

} // namespace
