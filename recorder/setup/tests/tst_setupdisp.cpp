// The Display page: the resolution switched at once and taken back unless confirmed, Default without a question,
// the dwell and the 4:3 mode reaching the device only through Apply, and the round trip from a hand-written file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_display.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupdisp.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QSettings>
#include <QTimer>

namespace
{

// The page sends a resolution as soon as it is chosen, and only then asks. The tests therefore
// watch three places: the requests through sent(), the edit copy through edisp(), and the live
// copy, which changes only when setup is applied or closed with OK. Dwell and ratio take the
// simpler path, from widget to edit copy to Apply. calls() shows what reached the simulated
// device.
class SetupDispTest : public SetupFixture
{
protected:
    TSetupDisp* disp() { return page<TSetupDisp>(Btn_Display_Disp); }
    TCombo* res() { return disp()->combo(TSetupDisp::RowRes); }
    TCombo* dwell() { return disp()->combo(TSetupDisp::RowDwell); }
    TButton* ratio() { return qobject_cast<TButton*>(pageState(*disp()).rowCtls()[TSetupDisp::RowRatio]); }
    DisplayProp& edisp() { return edit<DisplayProp>(IDX_PROP_DISPLAY); }
    // The resolutions sent with 43, in order; other requests are dropped.
    std::vector<int> sent()
    {
        // The list of requests is emptied on each call, so a result covers only what went out
        // since the last one.
        std::vector<int> out;
        for (const Req& r : takeRequests())
            if (r.code == Act_VgaReso) out.push_back(r.val1);
        return out;
    }
    static std::vector<std::string> calls(const char* fn)
    {
        // Each entry is the argument text of one call of fn, such as "0, 2".
        std::vector<std::string> out;
        for (const dalsim::Call& c : dalsim::takeJournal())
            if (c.fn == fn) out.push_back(c.args);
        return out;
    }
};

TEST_F(SetupDispTest, ANewResolutionIsSentBeforeTheQuestionAndTakenBackUnlessConfirmed)
{
    // The ways a pending question can end. CloseOk is the menu's OK, which closes setup with the
    // question unanswered and must not count as a confirmation.
    enum How { Ok, Cancel, TimeOut, OtherPage, CloseOk };
    struct Case {
        const char* name;
        How how;
        // Taking the change back sends the previous index twice, hence {0, 0}; confirming sends
        // nothing more.
        std::vector<int> after; // 43s after the question
        int res;                // edit copy afterwards
    };
    for (const Case& c :
         {Case{"ok", Ok, {}, 2}, Case{"cancel", Cancel, {0, 0}, 0}, Case{"time-out", TimeOut, {0, 0}, 0},
          Case{"page hidden", OtherPage, {0, 0}, 0}, Case{"setup closed", CloseOk, {0, 0}, 0}}) {
        SCOPED_TRACE(c.name);
        openPage(Btn_Display_Disp);
        takeRequests();
        // the question's window is not open when 43 goes out
        bool questionAtSend = true;
        auto conn = QObject::connect(frame(), &TSetupWnd::sg_request, [&](int code, int, int) {
            if (code == Act_VgaReso) questionAtSend = msg()->isVisible();
        });
        res()->setCurrentIndex(2);
        // The lambda refers to a local of this pass, so the connection must not outlive it.
        QObject::disconnect(conn);
        EXPECT_FALSE(questionAtSend);
        EXPECT_EQ(sent(), std::vector<int>{2});
        ASSERT_TRUE(disp()->asking());
        EXPECT_TRUE(msg()->isVisible());
        EXPECT_EQ(msg()->m_text, "Are You Sure?");
        EXPECT_EQ(msg()->focusWidget(), msg()->m_btnCancel);
        EXPECT_EQ(msg()->m_focus, msg()->m_btnCancel);
        EXPECT_TRUE(disp()->confirmTimer()->isActive());
        EXPECT_EQ(disp()->confirmTimer()->interval(), 15000);
        // The edit copy holds the new index while the question is open, so every way out other
        // than OK has to restore it.
        EXPECT_EQ(edisp().res, 2);
        switch (c.how) {
        case Ok:
            answerQuestion(0);
            break;
        case Cancel:
            answerQuestion(1);
            break;
        case TimeOut:
            // The timer's slot is called directly instead of waiting the 15 seconds.
            disp()->sl_checkReso();
            break;
        case OtherPage:
            clickMenu(Btn_Display_Spot);
            break;
        case CloseOk:
            clickMenu(Btn_Ok);
            break;
        }
        EXPECT_EQ(sent(), c.after);
        EXPECT_FALSE(msg()->isVisible());
        EXPECT_FALSE(disp()->asking());
        EXPECT_FALSE(disp()->confirmTimer()->isActive());
        EXPECT_EQ(edisp().res, c.res);
        EXPECT_EQ(res()->currentIndex(), c.res);
        // a late time-out does nothing
        disp()->sl_checkReso();
        EXPECT_TRUE(sent().empty());
        // The menu's OK has already closed setup in the last case; in the others Cancel still has
        // to do it.
        if (frame()->isVisible()) clickMenu(Btn_Cancel);
        waitRun();
        // All five cases come to 0 here. Confirming changes only the edit copy, which Cancel then
        // discards, and closing with OK saves the index already taken back.
        EXPECT_EQ(live<DisplayProp>(IDX_PROP_DISPLAY).res, c.how == CloseOk ? c.res : 0);
        takeRequests();
    }
}

TEST_F(SetupDispTest, ASecondChangeKeepsTheUnconfirmedIndexAsPrevious)
{
    openPage(Btn_Display_Disp);
    takeRequests();
    res()->setCurrentIndex(1);
    // The timer is cut to 100 ms so that a restart shows: the second change must bring back the
    // full 15000.
    disp()->confirmTimer()->start(100); // part of the time gone
    res()->setCurrentIndex(2);
    EXPECT_EQ(disp()->previousRes(), 1);
    EXPECT_EQ(disp()->confirmTimer()->interval(), 15000);
    EXPECT_GT(disp()->confirmTimer()->remainingTime(), 14000);
    answerQuestion(1);
    // The first two are the changes, the last two the return to index 1. That index was never
    // confirmed either, but the second change made it the previous one.
    EXPECT_EQ(sent(), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(edisp().res, 1);
    EXPECT_EQ(disp()->askFlag(), 1);
    // an answer to another window's question leaves the page alone
    msg()->setButtons(3);
    msg()->setText("other");
    msg()->show();
    answerQuestion(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(edisp().res, 1);
}

TEST_F(SetupDispTest, DefaultSwitchesToTheFirstResolutionWithoutAQuestion)
{
    // The values are device, resolution, dwell and ratio, each different from what Default sets
    // (1, 0, 1, 0). They are written before the page opens so that it loads them.
    edisp() = DisplayProp{0, 2, 4, 1};
    openPage(Btn_Display_Disp);
    EXPECT_EQ(res()->currentIndex(), 2);
    EXPECT_EQ(dwell()->currentIndex(), 4);
    EXPECT_TRUE(ratio()->isChecked());
    takeRequests();
    pageState(*disp()).btnDefault()->click();
    settle();
    // Default sends the first resolution once and leaves no question open.
    EXPECT_EQ(sent(), std::vector<int>{0});
    EXPECT_FALSE(msg()->isVisible());
    EXPECT_EQ(edisp().device, 1);
    EXPECT_EQ(edisp().res, 0);
    EXPECT_EQ(edisp().seqdur, 1);
    EXPECT_EQ(edisp().ratio, 0);
    EXPECT_FALSE(ratio()->isChecked());
    // the next change asks again
    res()->setCurrentIndex(1);
    EXPECT_TRUE(disp()->asking());
    // Answering closes the question before the test ends.
    answerQuestion(0);
}

TEST_F(SetupDispTest, DwellAloneSavesTheSectionAndPushesNothing)
{
    openPage(Btn_Display_Disp);
    dwell()->setCurrentIndex(3);
    // Two clicks bring the ratio back to 0, so the dwell is the only change left for Apply.
    ratio()->click();
    EXPECT_EQ(edisp().ratio, 1);
    ratio()->click();
    EXPECT_EQ(edisp().ratio, 0);
    EXPECT_TRUE(sent().empty());
    dalsim::clearJournal();
    pageState(*disp()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(live<DisplayProp>(IDX_PROP_DISPLAY).seqdur, 3);
    // The resolution did not change, so Apply must not set it on the device again.
    EXPECT_TRUE(calls("DalVoutSetVgaRes").empty());
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("DISPLAY/seqdur").toInt(), 3);
}

TEST_F(SetupDispTest, KeyMapAndFallbacks)
{
    openPage(Btn_Display_Disp);
    ASSERT_EQ(disp()->keymap().size(), 16u);
    frame()->button(Btn_Display_Disp)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(res()->hasFocus());
    // Down passes from the resolution over the dwell to the ratio.
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(ratio()->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Up});
    EXPECT_TRUE(ratio()->hasFocus()); // Default's Up
    // The page itself has the focus here, so the fallbacks decide: Down goes to the first row and
    // jog right to the last.
    disp()->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(res()->hasFocus());
    disp()->setFocus();
    key(JOG_RIGHT_KEY);
    EXPECT_TRUE(ratio()->hasFocus());
}

TEST_F(SetupDispTest, AResolutionIsKeptWhileTheBoardHasIt)
{
    // outputs is how many resolutions the board reports, res the text in the file and read the
    // index that must result. An index has to lie below outputs: with 6, "5" is kept while "6"
    // becomes 0, as does a negative one.
    struct Case {
        int outputs;
        const char* res;
        int read;
    };
    for (const Case& c : {Case{6, "5", 5}, Case{6, "6", 0}, Case{3, "2", 2}, Case{3, "3", 0}, Case{6, "-1", 0}}) {
        SCOPED_TRACE(std::to_string(c.outputs) + " " + c.res);
        dalsim::Caps caps = dalsim::caps();
        caps.outputs.clear();
        // Only the number of entries matters to the cases. The sizes just have to differ, from 640
        // x 480 to 1440 x 1080 for six.
        for (int i = 0; i < c.outputs; ++i) caps.outputs.push_back(dalsim::OutputRes{640 + 160 * i, 480 + 120 * i});
        ASSERT_TRUE(setCaps(caps));
        // the settings as the next start reads them
        const auto p = loadSettings(QByteArray("[DISPLAY]\nres=") + c.res + "\n", "/dvr/r.conf");
        EXPECT_EQ(p->m_data.display.res, c.read);
    }
}

class SetupDispFileTest : public SetupDispTest
{
protected:
    QByteArray confText() const override { return "[DISPLAY]\ndevice=1\nres=1\nseqdur=3\nratio=1\n"; }
};

TEST_F(SetupDispFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    EXPECT_EQ(live<DisplayProp>(IDX_PROP_DISPLAY).res, 1);
    openPage(Btn_Display_Disp);
    EXPECT_EQ(res()->currentIndex(), 1);
    EXPECT_EQ(dwell()->currentIndex(), 3);
    EXPECT_TRUE(ratio()->isChecked());
    // The journal is cleared before the choice and not before Apply, because the resolution
    // already goes to the device when it is chosen.
    dalsim::clearJournal();
    res()->setCurrentIndex(2);
    answerQuestion(0);
    EXPECT_EQ(calls("DalVoutSetVgaRes"), std::vector<std::string>{"0, 2"});
    ratio()->click();
    pageState(*disp()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(live<DisplayProp>(IDX_PROP_DISPLAY).res, 2);
    // Unlike an Apply with only the dwell changed, this one carries a new resolution and pushes
    // it.
    EXPECT_FALSE(calls("DalVoutSetVgaRes").empty());
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("DISPLAY/res").toInt(), 2);
    EXPECT_EQ(file.value("DISPLAY/ratio").toInt(), 0);
    EXPECT_EQ(file.value("DISPLAY/seqdur").toInt(), 3);
    EXPECT_EQ(fileKeys("DISPLAY"), (QStringList{"device", "ratio", "res", "seqdur"}));
}

} // namespace
