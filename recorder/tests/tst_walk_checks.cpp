// Check boxes of two dialogs by keys from the real start-up, on the desktop window as make run shows it: the PTZ
// set-up's tour box and the search options' position box, each changed, kept by OK, opened again, and left.
#include "walk.h"
#include "mainpeer.h"

#include "searchpeer.h"

#include "app/props_alarm.h"
#include "app/props_display.h"
#include "main/tmain.h"
#include "main/tptzsetup.h"
#include "search/tsearchopt.h"
#include "search/tsearchwnd.h"
#include "toolkit/tbutton.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace
{

Walk::Options onTheDesktop()
{
    Walk::Options o;
    o.deviceIni = QStringLiteral("compose=1\n");
    return o;
}

// The shown top-level window of class W, null for none.
template <class W> W* shown(Walk& w)
{
    return w.read<W*>([] {
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<W*>(x); s && s->isVisible()) return s;
        return static_cast<W*>(nullptr);
    });
}

bool checked(Walk& w, QWidget* box)
{
    return w.read<bool>([&] {
        auto* b = qobject_cast<TButton*>(box);
        return b && b->isChecked();
    });
}

// ENTER on a check box that shows `was`: it turns over, and the desktop window shows the change as the TV does
void toggleSeenOnTheDesktop(Walk& w, QWidget* box, bool was)
{
    EXPECT_EQ(checked(w, box), was);
    const QRect place = w.read<QRect>([&] { return QRect(box->mapToGlobal(QPoint()), box->size()); });
    const QImage before = w.desktopLikeTheTv(place);
    ASSERT_FALSE(before.isNull());
    w.key(QStringLiteral("ENTER"));
    w.waitNotice();
    EXPECT_EQ(checked(w, box), !was);
    const QImage after = w.desktopLikeTheTv(place);
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(after, before);
}

TEST(WalkPtzSetup, TourKeptByOkAndTakenBackByCancel)
{
    Walk walk(onTheDesktop());
    walk.run([&](Walk& w) {
        w.logInByKeys();
        w.key(QStringLiteral("PTZ"));
        w.waitNotice();
        const bool before = w.section<IDX_PROP_PRESET>().cam[0].tourOn != 0;
        // the dialog opens on OK; down to the pan speed, the dwell time, right to the tour box
        w.key(QStringLiteral("MENU"));
        w.waitNotice();
        ASSERT_NE(shown<TPtzsetup>(w), nullptr);
        EXPECT_EQ(w.focusedName(), QStringLiteral("TButton 22"));
        w.keys(QStringLiteral("DOWN DOWN RIGHT"));
        ASSERT_EQ(w.focusedName(), QStringLiteral("TButton 4"));
        QWidget* tour = w.focused();
        toggleSeenOnTheDesktop(w, tour, before);
        // back up to OK
        w.keys(QStringLiteral("LEFT UP UP"));
        ASSERT_EQ(w.focusedName(), QStringLiteral("TButton 22"));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_EQ(shown<TPtzsetup>(w), nullptr);
        EXPECT_EQ(w.section<IDX_PROP_PRESET>().cam[0].tourOn != 0, !before);

        // MENU again: the dialog shows, its box as OK kept it
        auto reopen = [&] {
            w.key(QStringLiteral("MENU"));
            w.waitNotice();
            return shown<TPtzsetup>(w) != nullptr && checked(w, tour) == !before;
        };
        // again: the box shows what OK kept; changed and cancelled, it stays so
        ASSERT_TRUE(reopen());
        w.keys(QStringLiteral("DOWN DOWN RIGHT ENTER"));
        w.waitNotice();
        EXPECT_EQ(checked(w, tour), before);
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_EQ(shown<TPtzsetup>(w), nullptr);
        EXPECT_EQ(w.section<IDX_PROP_PRESET>().cam[0].tourOn != 0, !before);
        ASSERT_TRUE(reopen());

        // and out to the live screen
        w.keys(QStringLiteral("EXIT EXIT"));
        w.waitNotice();
        EXPECT_EQ(shown<TPtzsetup>(w), nullptr);
        EXPECT_TRUE(w.windowsOverLive().isEmpty());
    });
    EXPECT_TRUE(walk.ok());
}

// Search, Option (right of Refresh below the mode list): the dialog opens on the mode list; four down is "show POS"
TEST(WalkSearchOptions, PositionBoxKeptByOkAndShownAgain)
{
    Walk walk(onTheDesktop());
    walk.run([&](Walk& w) {
        w.logInByKeys();
        w.key(QStringLiteral("SEARCH"));
        w.waitNotice();
        auto* s = w.read<TSearchWnd*>([&] { return static_cast<TSearchWnd*>(mainState(w.main()).wnd()[Wnd_Search]); });
        ASSERT_TRUE(w.waitFor([&] { return s->isVisible(); }, 2400));
        w.waitNotice();
        QWidget* option =
            w.read<QWidget*>([&] { return static_cast<QWidget*>(searchState(*s).btn()[TSearchWnd::Btn_Option]); });
        w.keys(QStringLiteral("DOWN RIGHT"));
        ASSERT_EQ(w.focused(), option) << qPrintable(w.focusedName());
        const bool before = w.section<IDX_PROP_SEARCHOPT>().pos > 0;
        for (int round = 0; round < 2; ++round) {
            w.key(QStringLiteral("ENTER"));
            w.waitNotice();
            TSearchOpt* opt = shown<TSearchOpt>(w);
            ASSERT_NE(opt, nullptr);
            w.keys(QStringLiteral("DOWN DOWN DOWN DOWN"));
            QWidget* box = w.focused();
            ASSERT_EQ(box, w.read<QWidget*>([&] { return static_cast<QWidget*>(opt->m_btn[TSearchOpt::Btn_ShowPos]); }))
                << qPrintable(w.focusedName());
            // the box shows what the last OK kept
            const bool on = round == 0 ? before : !before;
            toggleSeenOnTheDesktop(w, box, on);
            // down past "deinterlace" to OK
            w.keys(QStringLiteral("DOWN DOWN ENTER"));
            w.waitNotice();
            EXPECT_EQ(shown<TSearchOpt>(w), nullptr);
            EXPECT_EQ(w.section<IDX_PROP_SEARCHOPT>().pos > 0, !on);
            ASSERT_EQ(w.focused(), option) << qPrintable(w.focusedName());
        }
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_TRUE(w.windowsOverLive().isEmpty());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
