// The Storage page: slot and total texts and their Format and Run enabling, the mirroring test over slot pairs, the
// questions and what OK and CANCEL send, a format carried out by the device, and the STORAGE section from a file to
// the device layer and back to the file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_system.h"
#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupstrg.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QLabel>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace
{

// Clears the whole field first and copies at most its size less one byte, so the text stays
// terminated however long the name is. The sizes are in MB.
void setName(StrgDisk& d, const QString& name, int used = 0, int total = 0)
{
    std::memset(d.text, 0, sizeof d.text);
    const QByteArray b = name.toUtf8();
    std::memcpy(d.text, b.constData(), std::min<size_t>(size_t(b.size()), sizeof d.text - 1));
    d.usedMb = used;
    d.totalMb = total;
}

// Every slot "No HDD", the summary "No HDD", mirroring off.
StrgInfo emptyInfo()
{
    StrgInfo s{};
    for (StrgDisk& d : s.disk) setName(d, TString::uiText(195));
    // The plain copy has no bound, so the text must fit the type field together with its
    // terminator.
    std::strcpy(s.type, TString::uiText(195).toUtf8().constData());
    return s;
}

// The slot count goes into the device record through the virtual slotCount(), so a derived fixture
// gets another board by overriding that one function.
class SetupStrgTest : public SetupFixture
{
protected:
    void device(DeviceRecord& d) const override { d.storage = slotCount(); }
    virtual int slotCount() const { return 16; }
    TSetupStrg* page() { return SetupFixture::page<TSetupStrg>(Btn_System_Strg); }
    // Opens the page and lets its own disk list (66, answered by the main window) arrive.
    void show()
    {
        openPage(Btn_System_Strg);
        // Polls until the page's own request for the disk list has been recorded, then lets the
        // answer settle. A test that put in its record with initSet() earlier could have it
        // overwritten by the late answer.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto codes = takeCodes();
                return std::find(codes.begin(), codes.end(), int(Act_InfoStrg)) != codes.end();
            },
            5000));
        settle();
    }
    QString label(int slot) { return page()->m_slotLabel[size_t(slot)]->text(); }
    // Takes a slot number or one of the button ids BtnTotal and BtnRun, since those buttons sit in
    // the same array.
    bool formatOn(int id) { return page()->m_format[size_t(id)]->isEnabled(); }
    StorageProp& estorage() { return edit<StorageProp>(IDX_PROP_STORAGE); }
};

// Feeds hand-made records straight into initSet(), so the texts and the enabling depend only on
// the record and not on the simulated disks.
TEST_F(SetupStrgTest, SlotAndTotalTextsAndTheirButtons)
{
    show();
    const QString hdd = TString::uiText(100), notFormat = TString::uiText(104);
    StrgInfo s = emptyInfo();
    // Sizes are shown in GB of 1024 MB with at most one decimal: 512 MB gives 0.5, and 768 MB,
    // which is 0.75, appears as 0.7. Whole values such as 1024 MB lose the decimal.
    setName(s.disk[0], hdd, 512, 768);
    setName(s.disk[1], hdd, 1024, 2048);
    setName(s.disk[2], notFormat, 0, 1907);
    setName(s.disk[4], TString::uiText(105) + " (DVD-RW)");
    struct Case {
        const char* name;
        QString type;
        int used, total;
        QString totalText;
        bool format16, run;
    };
    // A formatted total shows used and total size, 1536 / 1024 = 1.5 and 3072 / 1024 = 3. An
    // unformatted one shows the total size only and can be formatted but not run. With no disk
    // there is only the text, and both buttons are off.
    const Case cases[] = {
        {"Formatted", hdd, 1536, 3072, hdd + " 1.5/3 GB", true, true},
        {"NoneFormatted", notFormat, 0, 2048, notFormat + " 2 GB", true, false},
        {"NoDisk", TString::uiText(195), 0, 0, TString::uiText(195), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::strcpy(s.type, c.type.toUtf8().constData());
        s.usedMb = c.used;
        s.totalMb = c.total;
        page()->initSet(&s);
        EXPECT_EQ(page()->m_total->text(), c.totalText);
        EXPECT_EQ(formatOn(TSetupStrg::BtnTotal), c.format16);
        EXPECT_EQ(formatOn(TSetupStrg::BtnRun), c.run);
    }
    // The disks were the same in all three cases, so the slot labels are checked once after the
    // loop. Only formatted disks show sizes here; slot 2 has 1907 MB but shows just its state.
    EXPECT_EQ(label(0), "0.5/0.7 GB");
    EXPECT_EQ(label(1), "1/2 GB");
    EXPECT_EQ(label(2), notFormat);
    EXPECT_EQ(label(3), TString::uiText(195));
    EXPECT_EQ(label(4), TString::uiText(105) + " (DVD-RW)");
    EXPECT_TRUE(formatOn(0) && formatOn(1) && formatOn(2));
    // Neither the empty slot nor the DVD drive can be formatted; both have a total of 0.
    EXPECT_FALSE(formatOn(3) || formatOn(4));

    // mirroring on: the second disk of every pair keeps Format off whatever its state
    for (int i = 0; i < 16; ++i) setName(s.disk[i], i % 2 ? notFormat : hdd, 0, 1000);
    s.mirror = 1;
    page()->initSet(&s);
    // The odd slots hold unformatted disks, the state that had Format enabled in slot 2 above, so
    // here it is mirroring that turns them off.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(formatOn(i), i % 2 == 0) << i;
    EXPECT_TRUE(page()->m_mirror->isChecked());
}

TEST_F(SetupStrgTest, MirroringNeedsPairsOfAlikeDisks)
{
    show();
    struct Case {
        const char* name;
        int first, second;
        bool possible;
    };
    // The second disk of a pair may be up to 50 MB smaller than the first: 1000 - 950 = 50 passes
    // and 1000 - 949 = 51 does not. A larger second disk is accepted, a pair with one disk missing
    // is not, and a wholly empty pair does no harm.
    const Case cases[] = {
        {"SecondFiftySmaller", 1000, 950, true},
        {"SecondFiftyOneSmaller", 1000, 949, false},
        {"SecondLarger", 1000, 2000, true},
        {"NoSecond", 1000, 0, false},
        {"NoFirst", 0, 1000, false},
        {"BothEmpty", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slots 4 to 15 stay empty, and since empty pairs pass, the result hangs on slots 2 and 3
        // alone.
        StrgInfo s = emptyInfo();
        // the pair under test in slots 2 and 3; slots 0 and 1 an alike pair
        setName(s.disk[0], TString::uiText(100), 0, 1000);
        setName(s.disk[1], TString::uiText(100), 0, 1000);
        setName(s.disk[2], TString::uiText(100), 0, c.first);
        setName(s.disk[3], TString::uiText(100), 0, c.second);
        page()->initSet(&s);
        // The check button and the static test must agree, as the one shows the user what the
        // other decides.
        EXPECT_EQ(page()->m_mirror->isEnabled(), c.possible);
        EXPECT_EQ(TSetupStrg::mirrorPossible(s, 16), c.possible);
    }
}

TEST_F(SetupStrgTest, QuestionsSendOnlyAfterOk)
{
    show();
    using Reqs = std::vector<Req>;
    struct Case {
        const char* name;
        int button;
        int answer;
        Reqs sent;
        int title;
    };
    // Answer 0 is OK and 1 is CANCEL. The format request carries the slot number, -1 for the total
    // button, or -2 with a 1 when mirroring is being switched on. A cancelled question must send
    // nothing.
    const Case cases[] = {
        {"SlotOk", 5, 0, Reqs{{Act_StrgFormat, 5, 0}}, 103},
        {"SlotCancel", 5, 1, Reqs{}, 103},
        {"TotalOk", TSetupStrg::BtnTotal, 0, Reqs{{Act_StrgFormat, -1, 0}}, 103},
        {"RunOk", TSetupStrg::BtnRun, 0, Reqs{{Act_StrgCheck, 0, 0}}, 289},
        {"RunCancel", TSetupStrg::BtnRun, 1, Reqs{}, 289},
        {"MirroringOk", TSetupStrg::BtnMirror, 0, Reqs{{Act_StrgFormat, -2, 1}}, 103},
        {"MirroringCancel", TSetupStrg::BtnMirror, 1, Reqs{}, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // every slot present and not formatted: all buttons usable, mirroring off
        StrgInfo s = emptyInfo();
        // Equal sizes in every slot make all pairs alike, which keeps the mirroring button
        // enabled.
        for (StrgDisk& d : s.disk) setName(d, TString::uiText(104), 0, 1000);
        // The summary must say formatted although the disks do not, because Run is disabled for an
        // unformatted total.
        std::strcpy(s.type, TString::uiText(100).toUtf8().constData());
        // The fresh record has mirror at 0, which also takes back the check left by an earlier
        // mirroring case.
        page()->initSet(&s);
        takeRequests();
        // The mirroring button is a member of its own, so its id must not be used as an index into
        // the Format buttons.
        TButton* b = c.button == TSetupStrg::BtnMirror ? page()->m_mirror : page()->m_format[size_t(c.button)];
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
        ASSERT_TRUE(msg()->isVisible());
        EXPECT_EQ(msg()->m_title, TString::uiText(c.title));
        answerQuestion(c.answer);
        EXPECT_EQ(takeRequests(), c.sent);
        // a cancelled mirroring change puts the check back
        if (c.button == TSetupStrg::BtnMirror) {
            EXPECT_EQ(page()->m_mirror->isChecked(), c.answer == 0);
        }
        // A confirmed format may still be working on the simulated disks; waiting here keeps its
        // result out of the next case.
        dalsim::waitDiskJobs();
        settle();
    }
}

TEST_F(SetupStrgTest, FormattingASlotListsItAsARecordingDisk)
{
    dalsim::Disk d;
    d.type = 1;
    d.model = "SIM-2T";
    // The LL suffix makes the product 64 bits wide; 2,000,000,000,000 would overflow an int.
    d.size = 2000LL * 1000 * 1000 * 1000;
    // The disk has to be in place before the page is shown, since the page asks for its list at
    // that moment.
    dalsim::setDisk(1, d);
    show();
    EXPECT_EQ(label(1), TString::uiText(104));
    ASSERT_TRUE(formatOn(1));
    QTest::mouseClick(page()->m_format[1], Qt::LeftButton);
    settle();
    answerQuestion(0);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_StrgFormat, 1, 0}}));
    // The format runs as a disk job, so the flag can be read only once the job has ended.
    dalsim::waitDiskJobs();
    settle();
    EXPECT_TRUE(dalsim::disk(1).formatted);
    // the next showing lists the disk with its sizes
    clickMenu(Btn_System_Smart);
    clickMenu(Btn_System_Strg);
    // The new list arrives some time after the page is shown, so the test waits for the label to
    // leave "not formatted" instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label(1) != TString::uiText(104); }, 5000));
    EXPECT_TRUE(label(1).endsWith(" GB")) << label(1).toStdString();
    // The shift by 20 turns bytes into MB: 2,000,000,000,000 >> 20 is 1907348, with nothing used
    // yet.
    EXPECT_EQ(label(1), TSetupStrg::gbText(0, int((2000LL * 1000 * 1000 * 1000) >> 20)));
}

TEST_F(SetupStrgTest, OverwriteDefaultAndKeys)
{
    show();
    // Sets a known start value, so that the first click must turn it to 0 and the second back to
    // 1.
    estorage().overwrite = 1;
    QTest::mouseClick(page()->m_overwrite, Qt::LeftButton);
    EXPECT_EQ(estorage().overwrite, 0);
    EXPECT_FALSE(page()->m_overwrite->isChecked());
    QTest::mouseClick(page()->m_overwrite, Qt::LeftButton);
    EXPECT_EQ(estorage().overwrite, 1);
    // A third click leaves overwrite off and the next line moves auto-delete away from 0, so
    // Default has both values to restore.
    QTest::mouseClick(page()->m_overwrite, Qt::LeftButton);
    page()->m_autoDelete->setCurrentIndex(4);
    EXPECT_EQ(estorage().autodelete, 4);
    QTest::mouseClick(pageState(*page()).btnDefault(), Qt::LeftButton);
    EXPECT_EQ(estorage().overwrite, 1);
    EXPECT_EQ(estorage().autodelete, 0);
    EXPECT_TRUE(page()->m_overwrite->isChecked());

    ASSERT_EQ(page()->keymap().size(), 37u);
    // from slot 9 of the middle column: Left to slot 3, Right to slot 15, Down to Format 16
    const auto entry = [&](QWidget* w) {
        for (const KeymapEntry& e : page()->keymap())
            if (e.widget == w) return e;
        // A widget missing from the key map gives an empty entry, so the comparisons below fail
        // instead of reading something invalid.
        return KeymapEntry{};
    };
    const KeymapEntry nine = entry(page()->m_format[9]);
    EXPECT_EQ(nine.left, page()->m_format[3]);
    EXPECT_EQ(nine.right, page()->m_format[15]);
    EXPECT_EQ(nine.down, page()->m_format[TSetupStrg::BtnTotal]);
    // The columns differ in length: Right from slot 0 already lands on slot 4, while slot 9 goes
    // left to slot 3. Right from slot 15 leaves the page for its menu button.
    EXPECT_EQ(entry(page()->m_format[0]).right, page()->m_format[4]);
    EXPECT_EQ(entry(page()->m_format[15]).right, frame()->button(Btn_System_Strg));
    EXPECT_EQ(entry(page()->m_autoDelete).down, pageState(*page()).btnApply());
    EXPECT_EQ(entry(pageState(*page()).btnApply()).up, page()->m_autoDelete);
    EXPECT_EQ(entry(pageState(*page()).btnDefault()).right, frame()->menuKeymap()[10][0]);
}

// Reports more slots than the page has room for.
class SetupStrgWideTest : public SetupStrgTest
{
protected:
    int slotCount() const override { return 20; }
};

TEST_F(SetupStrgWideTest, MoreThanSixteenSlotsShowSixteen)
{
    show();
    StrgInfo s = emptyInfo();
    for (StrgDisk& d : s.disk) setName(d, TString::uiText(100), 1024, 2048);
    page()->initSet(&s);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(label(i), "1/2 GB") << i;
    // The static count is capped as well, so code that loops over it stays within the 16 slots
    // shown.
    EXPECT_EQ(TSetupStrg::slotCount(), 16);
}

// Starts from a settings file whose auto-delete index, 3, differs from both the default 0 and the
// value chosen in the test.
class SetupStrgFileTest : public SetupStrgTest
{
protected:
    QByteArray confText() const override { return "[STORAGE]\noverwrite=1\nmirror=0\nautodelete=3\n"; }
};

TEST_F(SetupStrgFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    show();
    EXPECT_TRUE(page()->m_overwrite->isChecked());
    EXPECT_EQ(page()->m_autoDelete->currentIndex(), 3);
    page()->m_autoDelete->setCurrentIndex(7); // 1 week
    // Empties the journal just before Apply, so that the call searched for below can only come
    // from this Apply.
    dalsim::clearJournal();
    QTest::mouseClick(pageState(*page()).btnApply(), Qt::LeftButton);
    EXPECT_EQ(takeCodes(), std::vector<int>{Btn_System_Strg});
    // Apply only sends a request; the live record, the device layer and the file are read after
    // the work it starts has finished.
    waitRun();
    EXPECT_EQ(live<StorageProp>(IDX_PROP_STORAGE).autodelete, 7);
    // Index 7 stands for one week, handed over in seconds: 7 * 24 * 3600 = 604800. The record and
    // the file keep the index.
    EXPECT_EQ(dalsim::autoDelete(), 604800);
    bool pushed = false;
    for (const dalsim::Call& c : dalsim::takeJournal()) pushed |= c.fn == "DalEncrSetAd" && c.args == "604800";
    EXPECT_TRUE(pushed);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("STORAGE/autodelete").toInt(), 7);
    EXPECT_EQ(file.value("STORAGE/overwrite").toInt(), 1);

    // overwrite off hands -1
    QTest::mouseClick(page()->m_overwrite, Qt::LeftButton);
    QTest::mouseClick(pageState(*page()).btnApply(), Qt::LeftButton);
    waitRun();
    // The combo still stands at one week, so the -1 comes from overwrite being off and not from
    // the chosen period.
    EXPECT_EQ(dalsim::autoDelete(), -1);
    QSettings again(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(again.value("STORAGE/overwrite").toInt(), 0);
}

} // namespace

namespace
{

class SetupStrgFourTest : public SetupStrgTest
{
protected:
    int slotCount() const override { return 4; }
};

// Every record, including those beyond the board's four slots, describes a disk that could be
// formatted. Slots 4 to 15 must still stay blank and disabled, so the board's slot count outweighs
// what the record says.
TEST_F(SetupStrgFourTest, SlotsTheRecorderLacksCannotBeFormatted)
{
    show();
    StrgInfo s = emptyInfo();
    for (StrgDisk& d : s.disk) setName(d, TString::uiText(104), 0, 1000);
    page()->initSet(&s);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(formatOn(i), i < 4) << i;
        EXPECT_EQ(label(i).isEmpty(), i >= 4) << i;
    }
}

} // namespace
