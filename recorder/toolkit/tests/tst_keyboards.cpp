/*
 * Plays the user of the two on-screen keyboards: mouse clicks on drawn keys and key events sent to
 * the window, followed by checks of the entry line, the focus position and the answer signal. The
 * fixture fills the global object table with settings, texts, skin and message window before it
 * builds the keyboards, and collects the answers of both in one list. Letters are clicked by
 * position, so the same key name gives a Latin letter or a jamo depending on the mode that Shift
 * has reached. Focus rows run from 0, the entry line, through the key rows 1 to 4, to 5, the
 * buttons.
 */
#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include "sandbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

namespace
{

using Answer = std::pair<int, QString>;

void sendKey(QWidget* w, int key)
{
    // The events go straight to the given window rather than to the focused control, so the
    // window's own key handling is what gets tested. Processing events afterwards delivers
    // anything that the handler posted.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
    QCoreApplication::processEvents();
}

// Both keyboards over a sandbox with settings, texts and the skin, as the main window builds them.
class KeyboardTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        DeviceRecord dev{};
        dev.videos = 16;
        config = std::make_unique<TConfig>(QStringLiteral("/dvr/t.conf"), &dev);
        strings = std::make_unique<TString>();
        res = std::make_unique<TRes>();
        res->load(QStringLiteral(DVR_SKIN_PNG));
        // The table is filled before any window is built, because the windows may look up
        // settings, texts and pictures through it.
        g_obj.config = config.get();
        g_obj.string = strings.get();
        g_obj.res = res.get();
        msg = std::make_unique<TMsgWnd>(nullptr, 1, TRes::size(1));
        msg->init(nullptr);
        g_obj.msgWnd = msg.get();
        kbd = std::make_unique<TVKeyboard>(nullptr, 2, TRes::size(2));
        kbd->createKeys();
        num = std::make_unique<TVKeyNumboard>(nullptr, 3, TRes::size(3));
        num->createKeys();
        // The visibility is noted inside the signal handler: a check after the signal could not
        // tell whether the window was hidden before or after it answered.
        QObject::connect(kbd.get(), &TVKeyboard::sg_reply, [this](int idx, const QString& t) {
            answers.push_back({idx, t});
            visibleAtAnswer = kbd->isVisible();
        });
        QObject::connect(num.get(), &TVKeyNumboard::sg_reply, [this](int idx, const QString& t) {
            answers.push_back({idx, t});
            visibleAtAnswer = num->isVisible();
        });
        setLanguage("English");
    }
    void TearDown() override
    {
        // The windows are destroyed while the table is still filled. It is then cleared before the
        // fixture's members free the settings, texts and skin that it points to.
        num.reset();
        kbd.reset();
        msg.reset();
        g_obj = AppObjects();
        SandboxTest::TearDown();
    }

    void setLanguage(const char* name)
    {
        // The name is written directly into the settings. Clearing the whole field and copying at
        // most its size less one keeps it terminated and leaves no rest of a longer name.
        auto* osd = props::section<IDX_PROP_OSD>(config.get(), 0);
        std::memset(osd->lang, 0, sizeof osd->lang);
        std::strncpy(osd->lang, name, sizeof osd->lang - 1);
    }
    void show(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }
    void clickAt(QWidget* w, const QRect& r) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, r.center()); }
    // Position of a key by its lower-case caption; '<' backspace, '^' Shift, '_' Space.
    static std::pair<int, int> keyOf(char c)
    {
        // The strings mirror the four key rows of 14, 13, 12 and 11 keys, so the index in a string
        // is the column: 'r' is at row 1, column 4.
        static const char* const rows[4] = {"`1234567890-=\\", "<qwertyuiop[]", "^asdfghjkl;'", "_zxcvbnm,./"};
        for (int r = 0; r < 4; ++r)
            if (const char* p = std::strchr(rows[r], c)) return {r, int(p - rows[r])};
        // A fatal assertion needs a function without a return value, so the failure is recorded
        // here and the top left key is returned instead.
        ADD_FAILURE() << "no key " << c;
        return {0, 0};
    }
    // Clicks the keys of a text of key names with the mouse.
    void type(const char* keys)
    {
        for (const char* k = keys; *k; ++k) {
            const auto [r, c] = keyOf(*k);
            clickAt(kbd.get(), kbd->keyRect(r, c));
        }
    }
    QString entry() const { return kbd->m_edit->text(); }

    std::unique_ptr<TConfig> config;
    std::unique_ptr<TString> strings;
    std::unique_ptr<TRes> res;
    std::unique_ptr<TMsgWnd> msg;
    std::unique_ptr<TVKeyboard> kbd;
    std::unique_ptr<TVKeyNumboard> num;
    std::vector<Answer> answers;
    bool visibleAtAnswer = true;
};

} // namespace

TEST_F(KeyboardTest, HangulComposesAndTakesItBackJamoByJamo)
{
    setLanguage("Korean");
    kbd->setText(QStringLiteral("ab"));
    show(kbd.get());
    // Under Korean, Shift goes from lower case through upper case to Hangul, so two clicks are
    // needed.
    type("^^");
    ASSERT_EQ(kbd->m_mode, TVKeyboard::Mode_Hangul);
    struct Step {
        const char* keys; // key names, or a digit shortcut after '#'
        const char* entry;
    };
    // With "k" the final consonant of 각 moves over to open the next syllable, giving 가가. Backspace
    // takes the open syllable apart by one jamo at a time, but 가, already finished, goes in one
    // step. A space or a dash ends the composition. The shortcut 1 types ㅃ, which the following
    // vowel joins, while 6 adds nothing.
    const Step steps[] = {
        {"r", "abㄱ"},      {"k", "ab가"},       {"r", "ab각"},      {"k", "ab가가"},     {"<", "ab가ㄱ"},
        {"<", "ab가"},      {"<", "ab"},         {"<", "a"},         {"rkr", "a각"},      {"_", "a각 "},
        {"dk-", "a각 아-"}, {"#1", "a각 아-ㅃ"}, {"k", "a각 아-빠"}, {"#6", "a각 아-빠"}, {"[", "a각 아-빠["},
    };
    for (const Step& s : steps) {
        // A digit character has the same code as its Qt key, so it can be sent as it is.
        if (s.keys[0] == '#')
            sendKey(kbd.get(), s.keys[1]);
        else
            type(s.keys);
        EXPECT_EQ(entry(), QString::fromUtf8(s.entry)) << s.keys;
    }
    // the captions are the jamo's EUC-KR codes, drawn through the codec
    EXPECT_STREQ(kbd->m_keys[0][1].caption, "\xA4\xB3");
    EXPECT_EQ(kbd->captionText(kbd->m_keys[0][1]), QString::fromUtf8("ㅃ"));
}

TEST_F(KeyboardTest, ShiftCyclesByInterfaceLanguage)
{
    struct Case {
        const char* lang;
        int modes[4];
    };
    // Each list holds the mode expected after each of four Shift clicks, starting from 0. Korean
    // has three modes and returns to 1 on the fourth; an unknown language cycles like English.
    const Case cases[] = {{"English", {1, 0, 1, 0}}, {"Korean", {1, 2, 0, 1}}, {"Klingon", {1, 0, 1, 0}}};
    for (const Case& c : cases) {
        setLanguage(c.lang);
        kbd->m_mode = 0;
        show(kbd.get());
        for (int m : c.modes) {
            type("^");
            EXPECT_EQ(kbd->m_mode, m) << c.lang;
        }
        kbd->hideWnd();
    }
    // Shift leaves the syllable under composition in the text as it stands
    setLanguage("Korean");
    // Setting the mode directly skips the Shift handling, so the captions have to be loaded
    // explicitly to match it.
    kbd->m_mode = 2;
    kbd->loadCaptions();
    kbd->setText(QString());
    show(kbd.get());
    // Shift leads from Hangul to lower case, so the last key gives a Latin letter and not another
    // jamo.
    type("rk^a");
    EXPECT_EQ(entry(), QString::fromUtf8("가a"));
    // upper case types the shifted symbol of a digit shortcut
    type("^");
    ASSERT_EQ(kbd->m_mode, 1);
    sendKey(kbd.get(), Qt::Key_1);
    EXPECT_EQ(entry(), QString::fromUtf8("가a!"));
}

TEST_F(KeyboardTest, HangulModeEndsWhenTheInterfaceIsNoLongerKorean)
{
    setLanguage("Korean");
    show(kbd.get());
    type("^^");
    ASSERT_EQ(kbd->m_mode, 2);
    // The keyboard is closed through its Cancel button while still in Hangul mode. The language
    // changes while it is hidden, so the next showing has to correct both the mode and the
    // captions.
    kbd->sl_btnclicked(1, 0);
    setLanguage("English");
    show(kbd.get());
    EXPECT_EQ(kbd->m_mode, 0);
    EXPECT_STREQ(kbd->m_keys[0][1].caption, "1");
}

TEST_F(KeyboardTest, FullEntryDropsTheSyllableThatDoesNotFit)
{
    setLanguage("Korean");
    // Three characters leave room for exactly one syllable after "ab".
    kbd->setMaxLength(3);
    kbd->setText(QStringLiteral("ab"));
    kbd->m_mode = 2;
    kbd->loadCaptions();
    show(kbd.get());
    type("rkr");
    EXPECT_EQ(entry(), QString::fromUtf8("ab각"));
    type("k"); // 각 splits into 가 + 가: one syllable too many
    EXPECT_EQ(entry(), QString::fromUtf8("ab가"));
    // The syllable that remains counts as finished, so one backspace removes all of it and not
    // just its vowel.
    type("<");
    EXPECT_EQ(entry(), QStringLiteral("ab"));
}

TEST_F(KeyboardTest, MacModeJoinsSixPairsWithColons)
{
    kbd->setText(QString());
    kbd->setMacMode(1);
    show(kbd.get());
    const char digits[] = "0a1b2c3d4e5f";
    for (const char* d = digits; *d; ++d) {
        // Digits arrive as key events and letters as mouse clicks, so both ways of typing have to
        // count towards the same pairs.
        if (*d >= '0' && *d <= '9')
            sendKey(kbd.get(), *d);
        else
            type(std::string(1, *d).c_str());
    }
    EXPECT_EQ(entry(), QStringLiteral("0a:1b:2c:3d:4e:5f"));
    // Twelve digits and five colons: nothing follows the last pair.
    EXPECT_EQ(entry().size(), 17);
    kbd->sl_btnclicked(0, 0);
    // hiding ends MAC mode
    kbd->setText(QString());
    show(kbd.get());
    sendKey(kbd.get(), Qt::Key_1);
    sendKey(kbd.get(), Qt::Key_2);
    EXPECT_EQ(entry(), QStringLiteral("12"));
}

TEST_F(KeyboardTest, FocusWalksTheGrid)
{
    show(kbd.get());
    struct Case {
        int col, row, key, toCol, toRow;
    };
    // Up and down keep the column, cut to the length of the row reached: column 13 becomes 12,
    // then 11. Going down from the last key row always lands on OK. Left and right wrap within a
    // row, while the jog dial runs through the rows in reading order, so (13,1) leads to (0,2) and
    // (0,0) back to Cancel at (1,5).
    const Case cases[] = {
        {0, 0, Qt::Key_Up, 0, 5},    {0, 0, Qt::Key_Down, 0, 1},   {7, 4, Qt::Key_Down, 0, 5},
        {1, 4, Qt::Key_Down, 0, 5},  {1, 5, Qt::Key_Down, 0, 0},   {0, 5, Qt::Key_Down, 0, 0},
        {1, 5, Qt::Key_Up, 1, 4},    {0, 1, Qt::Key_Left, 13, 1},  {13, 1, Qt::Key_Right, 0, 1},
        {13, 1, Qt::Key_Up, 0, 0},   {13, 1, Qt::Key_Down, 12, 2}, {12, 2, Qt::Key_Down, 11, 3},
        {0, 5, Qt::Key_Left, 1, 5},  {13, 1, JOG_RIGHT_KEY, 0, 2}, {0, 0, JOG_LEFT_KEY, 1, 5},
        {1, 5, JOG_RIGHT_KEY, 0, 0}, {0, 1, JOG_LEFT_KEY, 0, 0},   {10, 4, JOG_RIGHT_KEY, 0, 5},
        {0, 2, JOG_LEFT_KEY, 13, 1},
    };
    for (const Case& c : cases) {
        // The position is set directly, so each case starts from its own place whatever the one
        // before did.
        kbd->m_focusCol = c.col;
        kbd->m_focusRow = c.row;
        sendKey(kbd.get(), c.key);
        const QString where = QStringLiteral("(%1,%2) key %3").arg(c.col).arg(c.row).arg(c.key, 0, 16);
        EXPECT_EQ(kbd->m_focusCol, c.toCol) << qPrintable(where);
        EXPECT_EQ(kbd->m_focusRow, c.toRow) << qPrintable(where);
        const bool onKey = c.toRow >= 1 && c.toRow <= 4;
        // keyRect counts key rows from 0, one less than the focus row. On the entry line and the
        // buttons there must be no frame at all.
        EXPECT_EQ(kbd->m_focusRect, onKey ? kbd->keyRect(c.toRow - 1, c.toCol) : QRect()) << qPrintable(where);
        // Only the buttons take the real input focus. While a key is framed, the entry line keeps
        // it, which leaves the text cursor there.
        if (c.toRow == 5)
            EXPECT_TRUE((c.toCol ? kbd->m_btnCancel : kbd->m_btnOk)->hasFocus()) << qPrintable(where);
        else
            EXPECT_TRUE(kbd->m_edit->hasFocus()) << qPrintable(where);
        if (c.toRow < 5) {
            EXPECT_EQ(g_obj.focusMode, onKey ? 1 : 0) << qPrintable(where);
        }
    }
    // a digit shortcut puts the frame on its key, from where the arrows go on
    sendKey(kbd.get(), Qt::Key_5);
    // Column 0 holds the back quote, so digit 5 sits in column 5.
    EXPECT_EQ(kbd->m_focusRect, kbd->keyRect(0, 5));
    sendKey(kbd.get(), Qt::Key_Right);
    EXPECT_EQ(kbd->m_focusRect, kbd->keyRect(0, 6));
    // a click beside the keys removes the frame and keeps the position
    QTest::mouseClick(kbd.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 220));
    EXPECT_FALSE(kbd->m_focusRect.isValid());
    sendKey(kbd.get(), Qt::Key_Right);
    EXPECT_EQ(kbd->m_focusRect, kbd->keyRect(0, 7));
    // Enter on a framed key types it
    sendKey(kbd.get(), Qt::Key_Enter);
    // The 5 comes from the shortcut and the 7 from Enter on the framed key; moving the frame has
    // typed nothing.
    EXPECT_EQ(entry(), QStringLiteral("57"));
}

TEST_F(KeyboardTest, EnterOnTheEntryLineLocksItUntilEscape)
{
    kbd->setText(QStringLiteral("abc"));
    show(kbd.get());
    sendKey(kbd.get(), Qt::Key_Down); // OK -> entry line
    ASSERT_EQ(kbd->m_focusRow, 0);
    sendKey(kbd.get(), Qt::Key_Enter);
    ASSERT_EQ(kbd->m_edit->m_lock, 1);
    const int cursor = kbd->m_edit->cursorPosition();
    // While locked, the entry line uses up all of these, including the jog dial, which moves
    // neither the text cursor nor the focus. Only the plain arrows move the cursor.
    for (int key : {int(Qt::Key_5), int(Qt::Key_Enter), int(Qt::Key_Down), int(JOG_RIGHT_KEY)}) sendKey(kbd.get(), key);
    EXPECT_EQ(entry(), QStringLiteral("abc"));
    EXPECT_EQ(kbd->m_focusRow, 0);
    sendKey(kbd.get(), Qt::Key_Left);
    EXPECT_EQ(kbd->m_edit->cursorPosition(), cursor - 1);
    sendKey(kbd.get(), Qt::Key_Escape); // ends the lock, not the keyboard
    EXPECT_EQ(kbd->m_edit->m_lock, 0);
    EXPECT_TRUE(kbd->isVisible());
    EXPECT_TRUE(answers.empty());
}

TEST_F(KeyboardTest, AnswersOnceAfterHidingAndReopensOnOk)
{
    // A way of closing the keyboard and the index it must answer with: 0 for OK, 1 for both Cancel
    // and Escape.
    struct Case {
        const char* name;
        int how; // 0 Escape, 1 click Cancel, 2 click OK
        int idx;
    };
    const Case cases[] = {{"Escape", 0, 1}, {"Cancel", 1, 1}, {"OK", 2, 0}};
    for (const Case& c : cases) {
        answers.clear();
        kbd->setText(QStringLiteral("cam"));
        show(kbd.get());
        EXPECT_EQ(kbd->m_focusRow, 5) << c.name;
        EXPECT_TRUE(kbd->m_btnOk->hasFocus()) << c.name;
        // Shift leads to upper case, where the 1 key gives an exclamation mark. The changed text
        // must be in the answer even when the entry is cancelled.
        type("^1");
        if (c.how == 0)
            sendKey(kbd.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(c.how == 1 ? kbd->m_btnCancel : kbd->m_btnOk, Qt::LeftButton);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0], Answer(c.idx, QStringLiteral("cam!"))) << c.name;
        EXPECT_FALSE(visibleAtAnswer) << c.name;
        // the line is emptied once answered: the next caller never sees this one's text
        EXPECT_TRUE(entry().isEmpty()) << c.name;
        // the mode of the last use stays: the next Shift goes back to lower case
        EXPECT_EQ(kbd->m_mode, 1) << c.name;
        // The mode outlives the closing, so it is reset here. Otherwise the next case's Shift
        // would lead back to lower case and type "1" instead of "!".
        kbd->m_mode = 0;
        kbd->loadCaptions();
    }
}

TEST_F(KeyboardTest, KeypadAddsTheDotsOfAnAddress)
{
    struct Case {
        int ip;
        const char* keys; // digits and '.', '<' backspace
        const char* entry;
    };
    const Case cases[] = {
        {1, "192", "192."}, {1, "10.", "10."}, {1, "1921681001", "192.168.100.1"},
        {1, "192<", "192"}, {0, "1.2", "12"},  {0, "80<8", "88"},
    };
    for (const Case& c : cases) {
        num->setIpMode(c.ip);
        num->setText(QString());
        show(num.get());
        for (const char* k = c.keys; *k; ++k) {
            if (*k >= '0' && *k <= '9') {
                sendKey(num.get(), *k);
            } else {
                // The dot and backspace are at the two ends of the keypad's bottom row, on either
                // side of column 1.
                const int col = *k == '.' ? 0 : 2;
                clickAt(num.get(), num->m_keys[3][col].rect());
            }
        }
        EXPECT_EQ(num->m_edit->text(), QString::fromLatin1(c.entry)) << c.keys;
        num->sl_btnclicked(1, 0);
    }
}

TEST_F(KeyboardTest, KeypadOkChecksTheEntry)
{
    struct Case {
        int ip;
        const char* text;
        bool valid;
    };
    // An address needs exactly four groups, none empty and none above 255. A plain number needs at
    // least one character and digits only; eight digits still pass.
    const Case cases[] = {
        {1, "192.168.0.255", true}, {1, "192.168.0.256", false},
        {1, "192.168.0", false},    {1, "1..2.3", false},
        {1, "1.2.3.4.5", false},    {1, "", false},
        {0, "8080", true},          {0, "", false},
        {0, "12a", false},          {0, "99999999", true},
    };
    for (const Case& c : cases) {
        answers.clear();
        num->setIpMode(c.ip);
        num->setText(QString::fromLatin1(c.text));
        show(num.get());
        QTest::mouseClick(num->m_btnOk, Qt::LeftButton);
        if (c.valid) {
            EXPECT_EQ(answers, std::vector<Answer>({{0, QString::fromLatin1(c.text)}})) << c.text;
            EXPECT_FALSE(num->isVisible()) << c.text;
            EXPECT_FALSE(msg->isVisible()) << c.text;
        } else {
            EXPECT_TRUE(answers.empty()) << c.text;
            EXPECT_TRUE(num->isVisible()) << c.text;
            EXPECT_TRUE(msg->isVisible()) << c.text;
            EXPECT_EQ(msg->m_title, QStringLiteral("Warning")) << c.text;
            EXPECT_EQ(msg->m_text, QStringLiteral("Invalid Data!!")) << c.text;
            // After the message is closed, Cancel answers with the same invalid text: the failed
            // OK has not changed the entry, and cancelling does not check it.
            msg->sl_btnclicked(0, 0);
            num->sl_btnclicked(1, 0);
            EXPECT_EQ(answers, std::vector<Answer>({{1, QString::fromLatin1(c.text)}})) << c.text;
        }
    }
}

TEST_F(KeyboardTest, KeypadFocusKeepsTheColumnOntoTheButtons)
{
    show(num.get());
    struct Case {
        int col, row, key, toCol, toRow;
    };
    // Unlike the large keyboard, the keypad keeps the column on the way down to its buttons:
    // column 1 leads to Cancel. Column 2 has no button beneath it and goes to OK. Going back up
    // from Cancel returns to column 1.
    const Case cases[] = {
        {1, 4, Qt::Key_Down, 1, 5},  {0, 4, Qt::Key_Down, 0, 5}, {2, 4, Qt::Key_Down, 0, 5}, {2, 1, Qt::Key_Up, 0, 0},
        {0, 0, Qt::Key_Down, 0, 1},  {0, 0, Qt::Key_Up, 0, 5},   {1, 5, Qt::Key_Down, 0, 0}, {1, 5, Qt::Key_Up, 1, 4},
        {2, 2, JOG_RIGHT_KEY, 0, 3}, {0, 0, JOG_LEFT_KEY, 1, 5}, {0, 1, Qt::Key_Left, 2, 1},
    };
    for (const Case& c : cases) {
        num->m_focusCol = c.col;
        num->m_focusRow = c.row;
        sendKey(num.get(), c.key);
        EXPECT_EQ(num->m_focusCol, c.toCol) << c.col << "," << c.row << " " << c.key;
        EXPECT_EQ(num->m_focusRow, c.toRow) << c.col << "," << c.row << " " << c.key;
    }
    sendKey(num.get(), Qt::Key_5);
    // Three digits to a row put 5 in the middle of the second row, and the arrow goes on from
    // there to 6.
    EXPECT_EQ(num->m_focusRect, num->m_keys[1][1].rect());
    sendKey(num.get(), Qt::Key_Right);
    EXPECT_EQ(num->m_focusRect, num->m_keys[1][2].rect());
    sendKey(num.get(), Qt::Key_Escape);
    // The single answer holds only the 5, so none of the focus moves typed a digit or closed the
    // keypad.
    EXPECT_EQ(answers, std::vector<Answer>({{1, QStringLiteral("5")}}));
}
