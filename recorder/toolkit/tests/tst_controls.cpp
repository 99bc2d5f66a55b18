/*
 * Drives buttons, a slider, a combo box and the text, date and time fields inside a real window,
 * and checks the signals, painted pixels, focus and lock state that follow. Each test builds its
 * controls as children of the fixture's window, which deletes them, and calls activate before
 * anything that depends on focus. Lock tests call isLock directly, as a window would before
 * handling a key itself: zero means that the key is still free, nonzero that the control used it.
 */
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tdate.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"
#include "toolkit/ttime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// An active window with the fixed test font, so that caption widths are reproducible.
class ControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        QApplication::setFont(f);
        wnd = std::make_unique<TDefWnd>(nullptr, 0, QSize(400, 300));
    }
    void TearDown() override
    {
        // The window and its child controls are destroyed before the application font is put back,
        // so no live control sees that font change.
        wnd.reset();
        QApplication::setFont(m_font);
    }
    void activate()
    {
        wnd->show();
        QApplication::setActiveWindow(wnd.get());
        // Activating a window can hand the focus to one of its controls. Clearing it lets each
        // test start with no control focused.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    }
    std::unique_ptr<TDefWnd> wnd;
    QFont m_font;
};

// A four-frame face whose frames are plain red, green, blue and grey, with a yellow On image.
QPixmap faces(int w, int h, bool on)
{
    QPixmap pm(4 * w, h);
    QPainter p(&pm);
    const QColor c[4] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
    // Frame f of the On image is yellow darkened by 100 + 20 * f, so frame 0 is plain yellow and
    // frame 3 is darker(160), the colour expected of a disabled button that is on.
    for (int f = 0; f < 4; ++f) p.fillRect(f * w, 0, w, h, on ? QColor(Qt::yellow).darker(100 + 20 * f) : c[f]);
    return pm;
}

QRgb shown(QWidget* w)
{
    // grab renders the widget at once, so no paint event has to be awaited. The faces are plain
    // colours, so one pixel near the corner identifies the frame.
    return w->grab().toImage().pixel(1, 1);
}

QRgb rgb(const QColor& c)
{
    return c.rgb();
}

} // namespace

TEST_F(ControlTest, CaptionStretchTable)
{
    auto* b = new TButton(wnd.get(), nullptr, QString(), 0, Qt::white, 4);
    const QFontMetrics fm(QApplication::font());
    // The application font's own stretch is the reference for a caption that fits; it need not be
    // 100.
    const int unstretched = QApplication::font().stretch();
    const QString longText = QStringLiteral("A much longer caption than fits");
    const int tw = fm.horizontalAdvance(longText);
    ASSERT_GT(tw, 100);
    ASSERT_LT(tw, 360); // fits a 400-pixel button
    // the button width whose 90 % (the caption's room) is `room` pixels
    auto widthFor = [](int room) {
        // Finds the smallest width that gives the room after truncation. For a room of 90 it stops
        // at 100, because 99 * 0.9 truncates to 89.
        int w = 1;
        while (int(w * 0.9) < room) ++w;
        return w;
    };
    // The cases run in order on one button, so each also checks that the stretch left by the case
    // before is not carried over.
    struct Case {
        const char* name;
        const char* text;
        int room; // pixels of room for the caption
        int stretch;
    };
    // the room as a share of the long caption's width decides the stretch, in steps of 5 %; a later caption that
    // fits is drawn unstretched again
    const Case cases[] = {
        {"ShortFits", "OK", 90, unstretched},
        {"NoRoomToSpare", "A much longer caption than fits", tw, 100},
        {"NineteenTwentieths", "A much longer caption than fits", (19 * tw + 19) / 20, 95},
        {"ThreeQuarters", "A much longer caption than fits", (3 * tw + 3) / 4, 75},
        {"LaterShortFitsAgain", "CANCEL", 90, unstretched},
        {"Half", "A much longer caption than fits", (tw + 1) / 2, 50},
    };
    // The button is not shown, so Qt holds back its resize event; it is setCaption, called after
    // the resize, that has to fit the text to the new width. The added 19, 3 and 1 in the rooms
    // round the division up: a caption of 200 pixels gets rooms of 190, 150 and 100, hence 95, 75
    // and 50 %.
    for (const Case& c : cases) {
        b->resize(widthFor(c.room), 25);
        b->setCaption(QString::fromLatin1(c.text));
        EXPECT_EQ(b->font().stretch(), c.stretch) << c.name;
        EXPECT_EQ(b->text(), QString::fromLatin1(c.text)) << c.name;
    }
    // a resize fits the (half-stretched) caption again
    b->resize(400, 25);
    // The event is sent by hand because Qt delivers none to a hidden widget. A width of 400 leaves
    // 360 pixels, which the assertion above made wide enough for the caption.
    QResizeEvent re(QSize(400, 25), QSize(100, 25));
    QApplication::sendEvent(b, &re);
    EXPECT_EQ(b->font().stretch(), QApplication::font().stretch());
}

namespace
{

// One button kind with the state set before the click and the number of signals that a single
// press and release must give.
struct KindCase {
    const char* name;
    int kind;
    int state;
    int pressed, released, clicked; // counts for one mouse click
};

const KindCase kKinds[] = {
    {"Plain", 0, 2, 0, 0, 1},      {"NegativeIsPlain", -1, 2, 0, 0, 1}, {"Skin", 4, 1, 0, 0, 1},
    {"SkinNormal", 1, 2, 0, 0, 1}, {"Toggle", 5, 2, 0, 0, 1},           {"Hold", 6, 2, 1, 1, 1},
};

class ButtonKindTest : public ControlTest, public testing::WithParamInterface<KindCase>
{
};

} // namespace

TEST_P(ButtonKindTest, SignalsOfOneClick)
{
    const KindCase& c = GetParam();
    QPixmap pm = faces(40, 20, false);
    std::unique_ptr<QIcon> icon(TRes::makeIcon(&pm, 4, 0));
    auto* b = new TButton(wnd.get(), icon.get(), QString(), 7, Qt::white, c.kind);
    b->setGeometry(10, 10, 40, 20);
    b->setState(c.state);
    // A negative kind is stored as 0, so NegativeIsPlain has to behave exactly like Plain.
    EXPECT_EQ(b->m_kind, c.kind < 0 ? 0 : c.kind);
    activate();
    QSignalSpy clicked(b, &TButton::sg_clicked);
    QSignalSpy pressed(b, &TButton::sg_pressed);
    QSignalSpy released(b, &TButton::sg_released);
    // The spies count each signal separately and cannot tell which came first; this shared list
    // records the order across the three.
    QStringList order;
    QObject::connect(b, &TButton::sg_pressed, [&] { order << "pressed"; });
    QObject::connect(b, &TButton::sg_released, [&] { order << "released"; });
    QObject::connect(b, &TButton::sg_clicked, [&] { order << "clicked"; });
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), c.pressed);
    // No kind reports a click on the press alone, not even the hold button, which has already sent
    // sg_pressed by now.
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(released.count(), c.released);
    // An assertion rather than an expectation, because the next lines index the first recorded
    // signal. Its arguments are the button's id and its state.
    ASSERT_EQ(clicked.count(), c.clicked);
    EXPECT_EQ(clicked[0][0].toInt(), 7);
    EXPECT_EQ(clicked[0][1].toInt(), c.state);
    if (c.kind == 6) {
        EXPECT_EQ(order, QStringList({"pressed", "released", "clicked"}));
    }
    // Only the toggle kind, 5, keeps a checked state after the click.
    EXPECT_EQ(b->isChecked(), c.kind == 5);
    EXPECT_EQ(b->m_look, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonKindTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(ControlTest, FaceFollowsLookStateAndEnabled)
{
    QPixmap off = faces(40, 20, false), on = faces(40, 20, true);
    // One icon carries both images: the On faces go in with a last argument of 1 and the Off faces
    // with 0. State 1 later picks the yellow set and state 2 the coloured one.
    std::unique_ptr<QIcon> icon(TRes::makeIcon(&on, 4, 1));
    TRes::addIcon(icon.get(), &off, 4, 0);
    auto* skin = new TButton(wnd.get(), icon.get(), QString(), 0, Qt::white, 4);
    auto* hold = new TButton(wnd.get(), icon.get(), QString(), 1, Qt::white, 6);
    auto* toggle = new TButton(wnd.get(), icon.get(), QString(), 2, Qt::white, 5);
    skin->setGeometry(0, 0, 40, 20);
    hold->setGeometry(0, 30, 40, 20);
    toggle->setGeometry(0, 60, 40, 20);
    activate();

    // The four frames stand for normal, focused, pressed and disabled, in that order, so red,
    // green, blue and grey tell which one was drawn.
    EXPECT_EQ(shown(skin), rgb(QColor(Qt::red)));
    skin->setFocus();
    EXPECT_EQ(shown(skin), rgb(QColor(Qt::green)));
    skin->setDown(true);
    EXPECT_EQ(shown(skin), rgb(QColor(Qt::blue)));
    skin->clearFocus(); // focus out also releases
    EXPECT_FALSE(skin->isDown());
    EXPECT_EQ(shown(skin), rgb(QColor(Qt::red)));
    skin->setState(1);
    EXPECT_EQ(shown(skin), rgb(QColor(Qt::yellow)));
    // disabled: the disabled frame faded into what lies under the button, so that it cannot pass for an enabled
    // face
    const QRgb under = wnd->grab(QRect(100, 100, 1, 1)).toImage().pixel(0, 0);
    const auto dimmed = [&](QRgb shownColour, const QColor& frame) {
        // The expected colour is four tenths of the frame and six tenths of the background: a
        // channel of 255 over 200 gives (1020 + 1200) / 10 = 222. The tolerance of 2 per channel
        // absorbs rounding in the painting.
        const auto faded = [&](int f, int u) { return (f * 4 + u * 6) / 10; };
        const QRgb want = qRgb(faded(frame.red(), qRed(under)), faded(frame.green(), qGreen(under)),
                               faded(frame.blue(), qBlue(under)));
        return std::abs(qRed(shownColour) - qRed(want)) <= 2 && std::abs(qGreen(shownColour) - qGreen(want)) <= 2 &&
               std::abs(qBlue(shownColour) - qBlue(want)) <= 2;
    };
    skin->setEnabled(false);
    EXPECT_TRUE(dimmed(shown(skin), QColor(Qt::yellow).darker(160)));
    skin->setState(2);
    EXPECT_TRUE(dimmed(shown(skin), QColor(Qt::gray)));

    // a hold button always shows its first Off frame
    hold->setFocus();
    hold->setEnabled(false);
    EXPECT_TRUE(dimmed(shown(hold), QColor(Qt::red)));
    // a toggle shows On while checked
    toggle->setChecked(true);
    // Disabling the focused hold button lets Qt pass the focus on, possibly to the toggle. Moving
    // it to the window makes sure that the toggle shows its unfocused frame.
    wnd->setFocus();
    EXPECT_EQ(shown(toggle), rgb(QColor(Qt::yellow)));
    // a disabled check box shows its disabled frame as drawn: dimmed on top it would vanish into the panel
    toggle->setEnabled(false);
    EXPECT_EQ(shown(toggle), rgb(QColor(Qt::yellow).darker(160)));
    toggle->setChecked(false);
    EXPECT_EQ(shown(toggle), rgb(QColor(Qt::gray)));
}

TEST_F(ControlTest, MouseEnterTakesTheFocusAndLeaveGivesItUp)
{
    auto* b = new TButton(wnd.get(), nullptr, QStringLiteral("x"), 0, Qt::white, 4);
    b->setGeometry(0, 0, 40, 20);
    activate();
    // Enter and leave events are sent directly, so the result does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(b, &enter);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->m_look, 1);
    // Pressing first shows that leaving also releases the button, not only that it gives up the
    // focus.
    b->setDown(true);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_FALSE(b->hasFocus());
    EXPECT_FALSE(b->isDown());
    EXPECT_EQ(b->m_look, 0);
}

TEST_F(ControlTest, SliderLock)
{
    auto* s = new TSlider(wnd.get(), 4);
    s->setGeometry(0, 0, 200, 20);
    s->setRange(0, 10);
    s->setValue(5);
    activate();
    QSignalSpy values(s, &TSlider::sg_valueChanged);
    EXPECT_EQ(s->isLock(Qt::Key_Enter), 0); // not focused
    s->setFocus();
    // A key, the value isLock must return for it, and the lock and slider value afterwards.
    struct Step {
        int key, result, lock, value;
    };
    // Unlocked, the right arrow is refused and the value stays 5. Return locks; then both the
    // arrows and the jog dial move the value by one, and an unrelated key is swallowed without
    // effect. Enter ends the lock but returns 0, whereas Escape ends it and returns 1.
    const Step steps[] = {
        {Qt::Key_Right, 0, 0, 5}, {Qt::Key_Return, 1, 1, 5}, {Qt::Key_Right, 1, 1, 6}, {JOG_RIGHT_KEY, 1, 1, 7},
        {JOG_LEFT_KEY, 1, 1, 6},  {Qt::Key_A, 1, 1, 6},      {Qt::Key_Enter, 0, 0, 6}, {Qt::Key_A, 0, 0, 6},
        {Qt::Key_Enter, 1, 1, 6}, {Qt::Key_Escape, 1, 0, 6}, {Qt::Key_Left, 0, 0, 6},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(s->isLock(st.key), st.result) << st.key;
        // Lets any events that the call posted arrive before the value is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(s->m_lock, st.lock) << st.key;
        EXPECT_EQ(s->value(), st.value) << st.key;
    }
    EXPECT_EQ(values.last()[0].toInt(), 4);
    // Enter locks the slider once more, so that the loss of focus has a lock to end.
    s->isLock(Qt::Key_Enter);
    s->clearFocus();
    EXPECT_EQ(s->m_lock, 0);
}

TEST_F(ControlTest, ComboPopupKeys)
{
    auto* c = new TCombo(wnd.get(), 9);
    for (int i = 0; i < 5; ++i) c->addItem(QString::number(i));
    c->setGeometry(0, 0, 100, 24);
    activate();
    QSignalSpy changes(c, &TCombo::sg_changeIndex);
    // With the list closed the key is not used and the selection stays, which leaves the arrow to
    // the window.
    EXPECT_EQ(c->popupKey(Qt::Key_Down), 0);
    EXPECT_EQ(c->currentIndex(), 0);
    c->showPopup();
    ASSERT_TRUE(c->view()->isVisible());
    EXPECT_EQ(c->popupKey(JOG_RIGHT_KEY), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->view()->currentIndex().row(), 1);
    // The items are 0 to 4, so there is no entry for a 5 to select, and the next jog step goes
    // from row 1 to row 2.
    EXPECT_EQ(c->popupKey(Qt::Key_5), 1); // forwarded unchanged, reported as used
    QCoreApplication::processEvents();
    EXPECT_EQ(c->popupKey(JOG_RIGHT_KEY), 1);
    QCoreApplication::processEvents();
    // Enter takes the highlighted row and closes the list. Only the last signal is checked: the
    // combo's id 9 and the new index 2.
    EXPECT_EQ(c->popupKey(Qt::Key_Enter), 1);
    EXPECT_FALSE(c->view()->isVisible());
    EXPECT_EQ(c->currentIndex(), 2);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last()[0].toInt(), 9);
    EXPECT_EQ(changes.last()[1].toInt(), 2);
}

TEST_F(ControlTest, EditFields)
{
    auto* click = new TEdit(wnd.get(), 3, 1);
    auto* edit = new TEdit(wnd.get(), 4, 0);
    click->setGeometry(0, 0, 100, 24);
    edit->setGeometry(0, 30, 100, 24);
    activate();
    QSignalSpy clicks(click, &TEdit::sg_clicked);
    QTest::mouseClick(click, Qt::LeftButton);
    QTest::keyClick(click, Qt::Key_Return);
    // The right click must add nothing: the two reports come from the left click and from Return.
    QTest::mouseClick(click, Qt::RightButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 3);
    EXPECT_TRUE(click->isReadOnly());

    edit->setMaxLength(14);
    edit->setFocus();
    // Twenty letters are typed, but the line edit itself stops at 14. The direct call to the slot
    // below is what reaches the branch that cuts a longer text.
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefghijklmn"));
    EXPECT_EQ(edit->cursorPosition(), 14);
    edit->sl_textChanged(QStringLiteral("01234567890123456789"));
    EXPECT_EQ(edit->text(), QStringLiteral("01234567890123"));
    EXPECT_EQ(edit->cursorPosition(), 14);

    // the cursor lock of the keyboards' entry line
    EXPECT_EQ(edit->isLock(Qt::Key_Left), 0);
    // Return reaches the field's own key handler, which sets the lock. From then on isLock moves
    // the cursor from 14 to 13 and swallows the letter.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->m_lock, 1);
    EXPECT_EQ(edit->isLock(Qt::Key_Left), 1);
    EXPECT_EQ(edit->cursorPosition(), 13);
    EXPECT_EQ(edit->isLock(Qt::Key_A), 1);
    EXPECT_EQ(edit->isLock(Qt::Key_Escape), 1);
    EXPECT_EQ(edit->m_lock, 0);

    // the cursor comes back where it was, or at the end when asked
    edit->setCursorPosition(3);
    click->setFocus();
    edit->setFocus();
    EXPECT_EQ(edit->cursorPosition(), 3);
    edit->setEditMode(1);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    click->setEditMode(0);
    EXPECT_FALSE(click->isReadOnly());
    EXPECT_EQ(click->m_clickOnly, 0);
}

namespace
{

// One step of one section. The start and expected values use a fixed date or time format, whatever
// display format is under test; sectionIndex counts the display format's sections from 0.
struct StepCase {
    const char* name;
    bool date;
    const char* format;
    const char* start;
    int sectionIndex;
    int key;
    const char* expected;
};

// A month or year step keeps the day where it can and otherwise takes the month's last day: 31
// January becomes 29 February in 2024 and 28 in 2023. Time steps carry into the larger sections
// and wrap at midnight, so one minute after 23:59:00 is 00:00:00. Stepping AM/PM adds twelve
// hours, from 09 to 21.
const StepCase kSteps[] = {
    {"DayUpEndOfJanuary", true, "yyyy/MM/dd", "2024/01/31", 2, Qt::Key_Up, "2024/02/01"},
    {"MonthUpEndOfJanuary", true, "yyyy/MM/dd", "2024/01/31", 1, Qt::Key_Up, "2024/02/29"},
    {"MonthUpEndOfJanuaryCommonYear", true, "yyyy/MM/dd", "2023/01/31", 1, Qt::Key_Up, "2023/02/28"},
    {"YearDownLeapDay", true, "yyyy/MM/dd", "2024/02/29", 0, Qt::Key_Down, "2023/02/28"},
    {"DigitsChangeNothing", true, "yyyy/MM/dd", "2024/01/31", 2, Qt::Key_5, "2024/01/31"},
    {"HourDownPastMidnight", false, "HH:mm:ss", "00:30:00", 0, Qt::Key_Down, "23:30:00"},
    {"MinuteUpWraps", false, "HH:mm:ss", "23:59:00", 1, Qt::Key_Up, "00:00:00"},
    {"SecondDown", false, "HH:mm:ss", "10:00:00", 2, Qt::Key_Down, "09:59:59"},
    {"AmPmUp", false, "AP hh:mm:ss", "09:00:00", 0, Qt::Key_Up, "21:00:00"},
};

class StepTest : public ControlTest, public testing::WithParamInterface<StepCase>
{
};

// The test framework finds this function through the argument's type and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(StepTest, LockedSectionSteps)
{
    const StepCase& c = GetParam();
    QDateTimeEdit* field;
    if (c.date) {
        auto* d = new TDate(wnd.get());
        d->setDisplayFormat(QString::fromLatin1(c.format));
        d->setDate(QDate::fromString(QString::fromLatin1(c.start), QStringLiteral("yyyy/MM/dd")));
        field = d;
    } else {
        auto* t = new TTime(wnd.get());
        t->setDisplayFormat(QString::fromLatin1(c.format));
        t->setTime(QTime::fromString(QString::fromLatin1(c.start), QStringLiteral("HH:mm:ss")));
        field = t;
    }
    field->setGeometry(0, 0, 150, 24);
    activate();
    // The field accepts changes only while locked: Enter below clears the read-only flag together
    // with setting the lock.
    EXPECT_TRUE(field->isReadOnly());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Enter); // locks
    EXPECT_FALSE(field->isReadOnly());
    field->setCurrentSectionIndex(c.sectionIndex);
    // Remembered because changing the date or time must not move the selection to another section,
    // or the next key would step the wrong one.
    const QDateTimeEdit::Section section = field->currentSection();
    int used;
    // isLock is not part of the common base class, so the field is cast back to its type; the same
    // flag chose that type above.
    if (c.date)
        used = static_cast<TDate*>(field)->isLock(c.key);
    else
        used = static_cast<TTime*>(field)->isLock(c.key);
    EXPECT_EQ(used, 1);
    const QString got = c.date ? field->date().toString(QStringLiteral("yyyy/MM/dd"))
                               : field->time().toString(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(got, QString::fromLatin1(c.expected));
    EXPECT_EQ(field->currentSection(), section);
    // typed keys never reach the editor
    QTest::keyClick(field, Qt::Key_7);
    const QString after = c.date ? field->date().toString(QStringLiteral("yyyy/MM/dd"))
                                 : field->time().toString(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(after, got);
}

INSTANTIATE_TEST_SUITE_P(Sections, StepTest, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

TEST_F(ControlTest, DateSectionMovesWrapAndLockEnds)
{
    auto* d = new TDate(wnd.get());
    d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    d->setGeometry(0, 0, 150, 24);
    auto* other = new TEdit(wnd.get(), 0, 0);
    other->setGeometry(0, 40, 100, 24);
    activate();
    d->setFocus();
    EXPECT_EQ(d->isLock(Qt::Key_Left), 0); // not locked: the window moves the focus
    // Space locks as well as Enter does.
    QTest::keyClick(d, Qt::Key_Space);
    EXPECT_EQ(d->m_lock, 1);
    d->setCurrentSectionIndex(0);
    // Moving left from the first section wraps to the last, from 0 to 2, and the jog dial wraps
    // forward from 2 to 0.
    EXPECT_EQ(d->isLock(Qt::Key_Left), 1);
    EXPECT_EQ(d->currentSectionIndex(), 2);
    EXPECT_EQ(d->isLock(JOG_RIGHT_KEY), 1);
    EXPECT_EQ(d->currentSectionIndex(), 0);
    // Tab is refused even while locked, and the lock stays on: the Escape that follows is still
    // reported as used.
    EXPECT_EQ(d->isLock(Qt::Key_Tab), 0);
    EXPECT_EQ(d->isLock(Qt::Key_Escape), 1);
    EXPECT_EQ(d->m_lock, 0);
    EXPECT_TRUE(d->isReadOnly());
    // The lock is set again so that moving the focus to another field can be seen to end it and
    // make the date read-only once more.
    d->setLock(1);
    other->setFocus();
    EXPECT_EQ(d->m_lock, 0);
    EXPECT_TRUE(d->isReadOnly());
}
