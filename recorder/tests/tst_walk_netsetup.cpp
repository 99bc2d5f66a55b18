// The E-mail and network stream pages as a user reaches them: from the live screen by the board's keys into the
// Network category, through the page, its keyboards and dialog, and out again.
#include "walk.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "caps/devcaps.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "setup/tsetupemail.h"
#include "setup/tsetupemailevt.h"
#include "setup/tsetupnetctrl.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tmsgwnd.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

template <typename T> T& editSection(int idx)
{
    return *static_cast<T*>(g_obj.config->getproperty(idx, 0));
}

// From the live screen into setup, over to the Network category and down its page buttons to page `id`.
bool openNetworkPage(Walk& w, int id)
{
    w.keys(QStringLiteral("MENU ENTER ENTER"));
    w.waitNotice();
    w.keys(QStringLiteral("RIGHT RIGHT RIGHT ENTER"));
    w.key(QStringLiteral("DOWN"));
    for (int p = Btn_Network_Addr; p < id; ++p) w.key(QStringLiteral("DOWN"));
    w.key(QStringLiteral("ENTER"));
    return w.read<bool>([&] {
        TSetupPage* page = w.setupFrame()->builtPage(id);
        return page && page->isVisible();
    });
}

TEST(WalkNetSetup, EmailPageByKeysWithKeyboardAndEventDialog)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.logInByKeys();
        ASSERT_TRUE(openNetworkPage(w, Btn_Network_Email));
        auto email = [&] { return static_cast<TSetupEmail*>(w.setupFrame()->page(Btn_Network_Email)); };
        // into the page: E-mail On, switched on by Enter
        w.keys(QStringLiteral("RIGHT ENTER"));
        EXPECT_EQ(w.read<int>([] { return int(editSection<EmailProp>(IDX_PROP_EMAIL).on); }), 1);
        // down to the server, Enter opens the keyboard; digits of the USB keyboard press the keyboard's own keys
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        ASSERT_TRUE(w.read<bool>([] { return g_obj.keyboard->isVisible(); }));
        for (int k : {Qt::Key_2, Qt::Key_5}) w.type(k);
        w.type(Qt::Key_Return);
        EXPECT_FALSE(w.read<bool>([] { return g_obj.keyboard->isVisible(); }));
        EXPECT_EQ(w.read<QString>([] { return QString::fromUtf8(editSection<EmailProp>(IDX_PROP_EMAIL).server); }),
                  "25");
        // down the rows to the test button, right to Event Set
        for (int i = 0; i < 7; ++i) w.key(QStringLiteral("DOWN"));
        w.keys(QStringLiteral("RIGHT ENTER"));
        ASSERT_TRUE(w.read<bool>([&] { return email()->eventDialog()->isVisible(); }));
        // the first sensor checked by Enter, Up to OK, Enter keeps it
        w.keys(QStringLiteral("ENTER UP ENTER"));
        EXPECT_FALSE(w.read<bool>([&] { return email()->eventDialog()->isVisible(); }));
        EXPECT_EQ(w.read<int>([] { return int(editSection<EmailProp>(IDX_PROP_EMAIL).sensor[0]); }), 1);
        // EXIT leaves setup without applying
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_FALSE(w.read<bool>([&] { return w.setupFrame()->isVisible(); }));
        EXPECT_EQ(w.read<int>([] { return int(editSection<EmailProp>(IDX_PROP_EMAIL).on); }), 0);
    });
    EXPECT_TRUE(walk.ok());
}

// The simulated encoder with a 60 fps rate after its own six: one camera at 60 fps fills a group past its capacity.
int fastEncoder(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    const int r = TDVRAPI::getCaps(board, enc, vout);
    if (enc && enc->num_fidx == 6) {
        enc->fidx2fps[6] = 60;
        enc->num_fidx = 7;
    }
    return r;
}

TEST(WalkNetSetup, StreamPageAppliesWithinBudgetAndRefusesOverIt)
{
    installCapsFetch(&fastEncoder);
    Walk walk;
    walk.run([](Walk& w) {
        w.logInByKeys();
        ASSERT_TRUE(openNetworkPage(w, Btn_Network_NetCtrl));
        auto ctrl = [&] { return static_cast<TSetupNetCtrl*>(w.setupFrame()->page(Btn_Network_NetCtrl)); };
        auto liveRes = [] { return int(props::section<IDX_PROP_NETCTRL>(1)->entry[0].res); };
        EXPECT_EQ(w.read<QString>([&] { return ctrl()->totalText(); }), "120/120/120/120 (120)");
        // into the camera row, down to the frame-rate list: 60 fps at full size is over the group's capacity
        w.keys(QStringLiteral("RIGHT DOWN DOWN DOWN ENTER"));
        for (int i = 0; i < 6; ++i) w.key(QStringLiteral("DOWN"));
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(w.read<int>([] { return int(editSection<NetCtrlProp>(IDX_PROP_NETCTRL).entry[0].fps); }), 6);
        EXPECT_EQ(w.read<QString>([&] { return ctrl()->totalText(); }), "150/120/120/120 (120)");
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
        ASSERT_TRUE(w.read<bool>([&] { return msg->isVisible(); }));
        EXPECT_EQ(w.read<QString>([&] { return msg->m_text; }), "Maximum FPS is 120");
        w.key(QStringLiteral("ENTER"));
        EXPECT_FALSE(w.read<bool>([&] { return msg->isVisible(); }));
        // back up to the resolution list: a quarter-size stream fits, and Apply goes
        w.keys(QStringLiteral("UP UP UP UP ENTER DOWN ENTER"));
        EXPECT_EQ(w.read<int>([] { return int(editSection<NetCtrlProp>(IDX_PROP_NETCTRL).entry[0].res); }), 1);
        EXPECT_EQ(w.read<QString>([&] { return ctrl()->totalText(); }), "105/120/120/120 (120)");
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN ENTER"));
        w.waitNotice();
        EXPECT_EQ(w.read<int>(liveRes), 1);
        // EXIT (the frame's CANCEL) is never refused
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_FALSE(w.read<bool>([&] { return w.setupFrame()->isVisible(); }));
    });
    installCapsFetch(&TDVRAPI::getCaps);
    EXPECT_TRUE(walk.ok());
}

} // namespace
