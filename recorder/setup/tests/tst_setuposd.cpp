// The page protocol on the OSD page (loading, Default, Escape, key map, pop-ups) and the OSD page's own rules, with
// the round trip from a hand-written file through the page and Apply to the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/optionlists.h"
#include "app/props_display.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetuposd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tslider.h"

#include <QAbstractItemView>
#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// These tests drive the real OSD page through the setup frame. A test puts values in the edit copy
// or the settings file, opens setup, works the controls and then compares three things: the
// controls, the edit copy and the requests the page has queued. Apply carries the edit copy on to
// the live properties and the saved file, while Cancel drops it. Both finish in a run of their
// own, so waitRun() comes before a check of their result or another openSetup().
class SetupOsdTest : public SetupFixture
{
protected:
    TSetupOsd* osd() { return page<TSetupOsd>(Btn_Display_Osd); }
    // The row must be one that holds a combo box, because the cast gives null for another kind of
    // control and the callers use the result unchecked.
    TCombo* combo(int row) { return qobject_cast<TCombo*>(pageState(*osd()).rowCtls()[row]); }
    TSlider* slider() { return qobject_cast<TSlider*>(pageState(*osd()).rowCtls()[TSetupOsd::RowAlpha]); }
    TButton* check() { return qobject_cast<TButton*>(pageState(*osd()).rowCtls()[TSetupOsd::RowOsd]); }
    OsdProp& eosd() { return edit<OsdProp>(IDX_PROP_OSD); }
    InfoProp& einfo() { return edit<InfoProp>(IDX_PROP_INFO); }
    // Returns the alpha values in the order they were sent. It drains the request queue, so
    // requests with other codes are lost and a second call reports just what came in between.
    std::vector<int> alphas()
    {
        std::vector<int> out;
        for (const Req& r : takeRequests())
            if (r.code == Act_OsdAlpha) out.push_back(r.val1);
        return out;
    }
};

TEST_F(SetupOsdTest, LoadingWritesNothingAndAnUnknownLanguageShowsEnglish)
{
    // A name that is not in the language list, to show that the fallback choice stays on the
    // screen and is not written back.
    std::strcpy(eosd().lang, "Klingon");
    eosd().alpha = 9; // outside the slider
    einfo().on = 0;
    einfo().autoHide = 1;
    openSetup(3);
    EXPECT_EQ(combo(TSetupOsd::RowLang)->currentIndex(), 2);
    // The slider stops at 7 for a stored 9. The property must still hold 9 below, so moving the
    // slider during loading must not run the code that stores a user's change.
    EXPECT_EQ(slider()->value(), 7);
    EXPECT_EQ(combo(TSetupOsd::RowInfobar)->currentIndex(), 0);
    EXPECT_STREQ(eosd().lang, "Klingon");
    EXPECT_EQ(eosd().alpha, 9);
    // Loading must not send an alpha either, although the slider was just set.
    EXPECT_TRUE(takeRequests().empty());
    // picking a language stores its name
    combo(TSetupOsd::RowLang)->setCurrentIndex(8);
    EXPECT_STREQ(eosd().lang, g_obj.string->languageName(8).toUtf8().constData());
}

TEST_F(SetupOsdTest, InformationBarChoiceSetsThePair)
{
    struct Case {
        int index, on, autoHide;
    };
    openSetup(3);
    // Each index differs from the one before it, which matters because a combo box signals a
    // change of index and not the setting of the same one.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 1, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(c.index);
        combo(TSetupOsd::RowInfobar)->setCurrentIndex(c.index);
        EXPECT_EQ(einfo().on, c.on);
        EXPECT_EQ(einfo().autoHide, c.autoHide);
        EXPECT_EQ(TSetupOsd::infobarIndex(c.on, c.autoHide), c.index);
    }
    // both set reads as Auto hide; an index above 2 counts as Hide always
    EXPECT_EQ(TSetupOsd::infobarIndex(1, 1), 0);
    // Both start at 1, so a sum of 0 shows that the call has written both of them.
    int on = 1, autoHide = 1;
    TSetupOsd::infobarFields(7, on, autoHide);
    EXPECT_EQ(on + autoHide, 0);
}

TEST_F(SetupOsdTest, EachSliderStepSendsOneAlpha)
{
    eosd().alpha = 4;
    openSetup(3);
    slider()->setFocus();
    // Without this Enter the arrows would move the focus instead of the value, as the key map test
    // shows when Down leaves the slider.
    key(Qt::Key_Enter); // the edit lock
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left});
    // From 4 the keys give 5, 6 and 5 again. A step back counts like a step forward, and no step
    // is merged with the next.
    EXPECT_EQ(alphas(), (std::vector<int>{5, 6, 5}));
    EXPECT_EQ(eosd().alpha, 5);
    EXPECT_TRUE(slider()->hasFocus());
}

TEST_F(SetupOsdTest, DefaultReloadsThroughTheSlotsAndSendsTheAlpha)
{
    struct Case {
        int alpha;
        std::vector<int> sent;
    };
    // Default sends the alpha once by itself, and moving the slider sends it through the slot as
    // well. From 4 the slider moves to 7, which makes two requests; at 7 it does not move, so one
    // is left.
    for (const Case& c : {Case{4, {7, 7}}, Case{7, {7}}}) {
        SCOPED_TRACE(c.alpha);
        openSetup(3);
        // These values go into the edit copy while another page is shown, so the OSD page has to
        // be left and shown again to load them.
        eosd().alpha = c.alpha;
        edit<DtformProp>(IDX_PROP_DTFORM).date = 2;
        eosd().osdOn = 0;
        std::strcpy(eosd().lang, "Deutsch");
        clickMenu(Btn_Display_Spot);
        clickMenu(Btn_Display_Osd);
        // Drops what opening and switching pages has queued, so that the list below holds
        // Default's requests alone.
        takeRequests();
        pageState(*osd()).btnDefault()->click();
        EXPECT_EQ(alphas(), c.sent);
        EXPECT_EQ(combo(TSetupOsd::RowDate)->currentIndex(), 0);
        EXPECT_EQ(combo(TSetupOsd::RowLang)->currentText(), "English");
        EXPECT_TRUE(check()->isChecked());
        EXPECT_EQ(combo(TSetupOsd::RowInfobar)->currentIndex(), 1);
        EXPECT_EQ(combo(TSetupOsd::RowHdd)->currentIndex(), 0);
        // the edit copy only: CANCEL brings the live values back
        EXPECT_EQ(eosd().osdOn, 1);
        clickMenu(Btn_Cancel);
        waitRun();
        // The edit copy matches the live one again after Cancel. This also gives the next case a
        // fresh start.
        EXPECT_EQ(eosd().alpha, live<OsdProp>(IDX_PROP_OSD).alpha);
    }
}

TEST_F(SetupOsdTest, KeysFollowTheKeyMapAndEscapeClosesSetup)
{
    openSetup(3);
    // An added or removed key map entry stops the test here, before the focus steps below fail in
    // ways that are harder to read.
    ASSERT_EQ(osd()->keymap().size(), 20u);
    // from the category down the page-button column, right into the page, and along its rows
    keys({Qt::Key_Down, Qt::Key_Right});
    EXPECT_TRUE(combo(TSetupOsd::RowDate)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(slider()->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(check()->hasFocus());
    // Enter works the focused control: the check button toggles
    key(Qt::Key_Enter);
    EXPECT_EQ(eosd().osdOn, 0);
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*osd()).btnApply()->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(pageState(*osd()).btnDefault()->hasFocus());
    // Default's Up is the information-bar row, Apply's the disk-usage row
    key(Qt::Key_Up);
    EXPECT_TRUE(combo(TSetupOsd::RowInfobar)->hasFocus());
    // no control in focus: an arrow gives the fallback, the OSD check button
    osd()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(check()->hasFocus());
    // an open list takes the keys
    combo(TSetupOsd::RowDate)->setFocus();
    combo(TSetupOsd::RowDate)->showPopup();
    ASSERT_TRUE(combo(TSetupOsd::RowDate)->view()->isVisible());
    key(Qt::Key_Down);
    // Passes while the list is open, or when it has closed with the focus still on its row. It
    // fails if Down closed the list and went on to another row.
    EXPECT_TRUE(combo(TSetupOsd::RowDate)->view()->isVisible() || combo(TSetupOsd::RowDate)->hasFocus());
    combo(TSetupOsd::RowDate)->hidePopup();
    // Clears the queue so that the comparison after Escape proves exactly one request, the cancel.
    takeRequests();
    combo(TSetupOsd::RowDate)->setFocus();
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

TEST_F(SetupOsdTest, LanguageChangeRefillsTheListsKeepingTheChoice)
{
    openSetup(3);
    combo(TSetupOsd::RowTime)->setCurrentIndex(1);
    clickMenu(Btn_Cancel);
    waitRun();
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the page has handled the event, so the texts can be checked at
    // once. The language itself stays as it is; the event just makes the page fill its lists and
    // captions again.
    QCoreApplication::sendEvent(osd(), &change);
    EXPECT_EQ(combo(TSetupOsd::RowTime)->itemText(1), TConfig::getdata(IDX_DATA_DTFORM_TIME).value(1));
    EXPECT_EQ(pageState(*osd()).btnApply()->m_caption, TString::uiText(89));
}

class SetupOsdFileTest : public SetupOsdTest
{
protected:
    QByteArray confText() const override
    {
        // The info bar's autoHide field is stored under the key "auto". With both values 0 the
        // page must show index 2, Hide always.
        return "[OSD]\nlang=Deutsch\nalpha=5\nosdOn=1\ndeintOn=1\nhdddisp=1\n"
               "[DTFORM]\ndate=1\ntime=1\n"
               "[INFOBAR]\non=0\nauto=0\n";
    }
};

TEST_F(SetupOsdFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openSetup(3);
    EXPECT_EQ(combo(TSetupOsd::RowLang)->currentText(), "Deutsch");
    EXPECT_EQ(slider()->value(), 5);
    EXPECT_EQ(combo(TSetupOsd::RowDate)->currentIndex(), 1);
    EXPECT_EQ(combo(TSetupOsd::RowTime)->currentIndex(), 1);
    EXPECT_EQ(combo(TSetupOsd::RowInfobar)->currentIndex(), 2);
    EXPECT_EQ(combo(TSetupOsd::RowHdd)->currentIndex(), 1);
    EXPECT_TRUE(check()->isChecked());

    // Each control is moved away from its loaded value, so a value that was merely carried over
    // cannot pass for a saved one: date 1 to 2, info bar 2 to 0, alpha 5 to 3, OSD on to off.
    combo(TSetupOsd::RowDate)->setCurrentIndex(2);
    combo(TSetupOsd::RowInfobar)->setCurrentIndex(0);
    slider()->setValue(3);
    check()->click();
    // Forgets the device calls made so far, so that the journal check below speaks for Apply.
    dalsim::clearJournal();
    pageState(*osd()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(live<OsdProp>(IDX_PROP_OSD).alpha, 3);
    EXPECT_EQ(live<OsdProp>(IDX_PROP_OSD).osdOn, 0);
    EXPECT_FALSE(dalsim::takeJournal().empty());
    // Opened after waitRun(), when Apply has written the file.
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("OSD/alpha").toInt(), 3);
    EXPECT_EQ(file.value("OSD/osdOn").toInt(), 0);
    // The language was not touched on the page and must survive the rewrite of its section.
    EXPECT_EQ(file.value("OSD/lang").toString(), "Deutsch");
    EXPECT_EQ(file.value("DTFORM/date").toInt(), 2);
    EXPECT_EQ(file.value("INFOBAR/auto").toInt(), 1);
    EXPECT_EQ(file.value("INFOBAR/on").toInt(), 0);
    // The exact list also catches a stray key, such as the field name autoHide written beside
    // "auto".
    EXPECT_EQ(fileKeys("INFOBAR"), (QStringList{"auto", "on"}));
    // the page stays shown after Apply
    EXPECT_TRUE(osd()->isVisible());
}

} // namespace
