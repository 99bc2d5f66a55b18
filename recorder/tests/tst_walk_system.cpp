// The system log and configuration pages as a user reaches them: from the live screen into the System category by
// the board's keys, the log paged and exported to the USB stick by keys, the configuration page's questions and
// its file chooser opened and cancelled, and setup left again.
#include "walk.h"

#include "libdal/dalsim.h"

#include "app/gobj.h"
#include "dvr/setupacts.h"
#include "main/tmain.h"
#include "setup/tsetupconfig.h"
#include "setup/tsetupslog.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tlistview.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeypad.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{

bool shown(Walk& w, QWidget* x)
{
    return w.read<bool>([&] { return x && x->isVisible(); });
}

TEST(WalkSystem, LogPagedAndExportedToTheStickByKeys)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_System_Slog));
        auto* slog = w.setupPage<TSetupSlog>(Btn_System_Slog);
        ASSERT_TRUE(w.waitFor([&] { return !slog->m_list->m_items.isEmpty(); }));
        // the start-up and the log-in are the newest lines, numbered up to the record count
        const int count = w.read<int>([&] { return slog->m_count; });
        EXPECT_TRUE(w.read<QString>([&] {
                         return slog->m_list->m_items.back();
                     }).startsWith(QString::asprintf("%05d:[", count)));
        w.key(QStringLiteral("RIGHT"));
        EXPECT_EQ(w.focused(), slog->m_list);
        w.keys(QStringLiteral("DOWN RIGHT"));
        EXPECT_EQ(w.focused(), slog->m_export);
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return g_obj.keyboard->isVisible(); }));
        w.pressPadOk();
        EXPECT_TRUE(w.waitNotice());
        // on the stick, which the export unmounts again
        const QDir stick(QString::fromStdString(dalsim::mediumDir("USB1")));
        auto written = [&] { return stick.entryList({QStringLiteral("*_log.txt")}, QDir::Files); };
        EXPECT_TRUE(w.waitFor([&] { return !written().isEmpty(); }));
        EXPECT_EQ(written().size(), 1) << written().join(',').toStdString();
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkSystem, ConfigurationQuestionsAndChooserCancelledByKeys)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_System_Config));
        auto* conf = w.setupPage<TSetupConfig>(Btn_System_Config);
        EXPECT_EQ(w.read<QString>([&] { return conf->m_version->text(); }).count(QLatin1Char('.')), 3);
        w.key(QStringLiteral("RIGHT"));
        EXPECT_EQ(w.focused(), conf->m_btn[TSetupConfig::BtnUpgrade]);
        // Default asks; EXIT cancels the question and nothing is reset
        w.keys(QStringLiteral("DOWN DOWN DOWN"));
        EXPECT_EQ(w.focused(), conf->m_btn[TSetupConfig::BtnDefault]);
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(shown(w, g_obj.msgWnd));
        w.key(QStringLiteral("EXIT"));
        EXPECT_FALSE(shown(w, g_obj.msgWnd));
        // Upgrade opens the chooser on the stick's firmware files; EXIT closes it
        w.keys(QStringLiteral("UP UP UP"));
        EXPECT_EQ(w.focused(), conf->m_btn[TSetupConfig::BtnUpgrade]);
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return g_obj.fileWnd->isVisible(); }));
        EXPECT_EQ(w.read<QString>([] { return static_cast<TFileWnd*>(g_obj.fileWnd)->m_filter; }), "*.fwr");
        w.key(QStringLiteral("EXIT"));
        EXPECT_FALSE(shown(w, g_obj.fileWnd));
        EXPECT_FALSE(shown(w, g_obj.msgWnd));
        w.waitNotice();
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
