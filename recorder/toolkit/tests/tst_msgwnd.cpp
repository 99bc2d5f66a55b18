/*
 * Checks the message box, the status window and the black background through their members,
 * signals and pixels. The message box needs the loaded skin, which its fixture publishes in g_obj
 * before the box is created and withdraws after it is gone. A box hides first and then sends its
 * answer, 0 for OK and 1 for cancel, so that a caller may open it again from the answer. The
 * status window runs pending events itself while it is shown, and must not do so again from within
 * them.
 */
#include "app/gobj.h"
#include "toolkit/tbackgrnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tstatuswnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class MsgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        res = std::make_unique<TRes>();
        res->load(QStringLiteral(DVR_SKIN_PNG));
        g_obj.res = res.get();
        msg = std::make_unique<TMsgWnd>(nullptr, 1, TRes::size(1));
        msg->init(nullptr);
    }
    void TearDown() override
    {
        // The box goes first, while the skin it was built with is still published.
        msg.reset();
        g_obj.res = nullptr;
    }
    void show()
    {
        msg->show();
        // The box must be the active window, or hasFocus() on its buttons would stay false.
        QApplication::setActiveWindow(msg.get());
    }
    std::unique_ptr<TRes> res;
    std::unique_ptr<TMsgWnd> msg;
};

} // namespace

TEST_F(MsgTest, AnswersAfterHidingAndEscapeIsCancel)
{
    struct Case {
        const char* name;
        int buttons;
        int key; // 0: click OK
        int answer;
    };
    // Escape answers 1 even when only OK is shown, so a caller has to expect a cancel from a box
    // without a Cancel button.
    const Case cases[] = {{"ClickOk", 3, 0, 0},
                          {"EscapeBoth", 3, Qt::Key_Escape, 1},
                          {"EscapeOkOnly", 1, Qt::Key_Escape, 1},
                          {"EnterOnOk", 1, Qt::Key_Enter, 0}};
    for (const Case& c : cases) {
        msg->setButtons(c.buttons);
        show();
        QList<int> answers;
        // Starts as true, so the check fails if the answer never comes.
        bool visibleAtAnswer = true;
        auto conn = QObject::connect(msg.get(), &TMsgWnd::sg_request, [&](int a) {
            answers << a;
            visibleAtAnswer = msg->isVisible();
        });
        if (c.key == 0) {
            QTest::mouseClick(msg->m_btnOk, Qt::LeftButton);
        } else {
            QTest::keyPress(msg.get(), Qt::Key(c.key));
            QTest::keyRelease(msg.get(), Qt::Key(c.key));
            // The answer has to be there once press, release and pending events are through; the
            // test leaves open which of them brings it.
            QCoreApplication::processEvents();
        }
        // The lambda refers to variables of this loop pass, so it must not outlive it.
        QObject::disconnect(conn);
        EXPECT_EQ(answers, QList<int>({c.answer})) << c.name;
        EXPECT_FALSE(visibleAtAnswer) << c.name;
        EXPECT_FALSE(msg->isVisible()) << c.name;
    }
}

TEST_F(MsgTest, CallerMayShowTheBoxAgainFromItsAnswer)
{
    msg->setButtons(3);
    show();
    int answers = 0;
    QObject::connect(msg.get(), &TMsgWnd::sg_request, [&](int) {
        if (++answers == 1) {
            msg->setText(QStringLiteral("again"));
            // Works only because the box has already hidden and cleared itself before it answers;
            // hiding afterwards would take away the new text and the window again.
            msg->show();
        }
    });
    msg->sl_btnclicked(1, 0);
    EXPECT_TRUE(msg->isVisible());
    EXPECT_EQ(msg->m_text, QStringLiteral("again"));
    msg->sl_btnclicked(5, 0); // other ids do nothing
    EXPECT_TRUE(msg->isVisible());
    EXPECT_EQ(answers, 1);
}

TEST_F(MsgTest, TextsAreClearedOnHideAndLinesReplaceText)
{
    msg->setTitle(QStringLiteral("Warning"));
    msg->setText(QStringLiteral("Invalid Data"));
    show();
    msg->hideWnd();
    EXPECT_TRUE(msg->m_title.isEmpty());
    EXPECT_TRUE(msg->m_text.isEmpty());
    // Lines and text replace each other, so setting one empties the other and only one of them is
    // left to show.
    msg->setLines({"a", "b", "c", "d"});
    EXPECT_TRUE(msg->m_text.isEmpty());
    msg->setText(QStringLiteral("t"));
    EXPECT_TRUE(msg->m_lines.isEmpty());
}

TEST_F(MsgTest, ButtonModes)
{
    struct Case {
        int mode;
        bool ok, cancel;
        QPoint okAt, cancelAt;
    };
    const int W = 488, H = 140;
    // One button is centred at (488 - 85) / 2 = 201. Two leave 24 pixels around the middle, at 147
    // and 256. The top is 140 - 25 - 8 = 107. The mode is not a bit mask, as 7 shows no button.
    const Case cases[] = {{1, true, false, {(W - 85) / 2, H - 25 - 8}, {}},
                          {2, false, true, {}, {(W - 85) / 2, H - 25 - 8}},
                          {3, true, true, {W / 2 - 12 - 85, H - 33}, {W / 2 + 12, H - 33}},
                          {0, false, false, {}, {}},
                          {7, false, false, {}, {}}};
    // A button of a hidden box reports itself as not visible, so the box is shown before the modes
    // are tried.
    show();
    for (const Case& c : cases) {
        msg->setButtons(c.mode);
        EXPECT_EQ(msg->m_btnOk->isVisible(), c.ok) << c.mode;
        EXPECT_EQ(msg->m_btnCancel->isVisible(), c.cancel) << c.mode;
        if (c.ok) {
            EXPECT_EQ(msg->m_btnOk->pos(), c.okAt) << c.mode;
        }
        if (c.cancel) {
            EXPECT_EQ(msg->m_btnCancel->pos(), c.cancelAt) << c.mode;
        }
    }
    // with no button only Escape closes it
    QSignalSpy spy(msg.get(), &TMsgWnd::sg_request);
    QTest::keyClick(msg.get(), Qt::Key_Escape);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1);
}

TEST_F(MsgTest, ArrowsMoveBetweenOkAndCancelAndShowFocusesOk)
{
    msg->setButtons(3);
    show();
    EXPECT_TRUE(msg->m_btnOk->hasFocus());
    EXPECT_EQ(msg->m_btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(msg->m_btnCancel->text(), QStringLiteral("CANCEL"));
    QTest::keyClick(msg.get(), Qt::Key_Right);
    EXPECT_TRUE(msg->m_btnCancel->hasFocus());
    // Up does not move between the two buttons, which stand side by side.
    QTest::keyClick(msg.get(), Qt::Key_Up);
    EXPECT_TRUE(msg->m_btnCancel->hasFocus());
    // Jog right from Cancel comes round to OK, and the press alone is enough.
    QKeyEvent jog(QEvent::KeyPress, JOG_RIGHT_KEY, Qt::NoModifier);
    QApplication::sendEvent(msg.get(), &jog);
    EXPECT_TRUE(msg->m_btnOk->hasFocus());
}

TEST(StatusWnd, SetLinesRunsPendingEventsOnlyWhileShown)
{
    TStatusWnd status(nullptr, 9, QSize(488, 108));
    int delivered = 0;
    // A zero timer fires only when events are processed, so the counter tells whether setLines()
    // has run them.
    QTimer::singleShot(0, &status, [&] { ++delivered; });
    status.setLines({"one"});
    EXPECT_EQ(delivered, 0); // hidden: no event loop
    status.show();
    status.setLines({"one", "two"});
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(status.m_lines.size(), 2);
    status.setTitle(QStringLiteral("t"));
    status.setText(QStringLiteral("x"));
    status.hideWnd();
    EXPECT_TRUE(status.m_title.isEmpty());
    EXPECT_TRUE(status.m_text.isEmpty());
    EXPECT_TRUE(status.m_lines.isEmpty());
}

TEST(StatusWnd, PendingEventsMayHideOrCallAgainWithoutRecursion)
{
    TStatusWnd status(nullptr, 9, QSize(488, 108));
    status.show();
    int nested = 0;
    QTimer::singleShot(0, &status, [&] {
        ++nested;
        // a second update from inside the pending events does not run the loop again
        QTimer::singleShot(0, &status, [&] { ++nested; });
        // Called while the outer setLines() is still processing events. The inner timer therefore
        // stays pending, and nested is 1 when the outer call returns although the window was
        // hidden meanwhile.
        status.setLines({"inner"});
        status.hideWnd();
    });
    status.setLines({"outer"});
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(status.isVisible());
    // Delivers the inner timer that the nested update left waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(nested, 2);
    // the window can be shown and updated again afterwards
    status.show();
    QTimer::singleShot(0, &status, [&] { ++nested; });
    // The guard against nesting has to be released when the outer call ends, or this update would
    // no longer run events.
    status.setLines({"again"});
    EXPECT_EQ(nested, 3);
}

TEST(Backgrnd, PaintsBlack)
{
    TBackgrnd bg(nullptr, 0, QSize(64, 36));
    EXPECT_EQ(bg.m_rect, QRect(0, 0, 64, 36));
    const QImage img = bg.grab().toImage();
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    // The far corner is the last pixel of 64 by 36, so the fill reaches the whole area.
    EXPECT_EQ(img.pixel(63, 35), qRgb(0, 0, 0));
}
