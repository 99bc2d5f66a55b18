// The system log page: paging from the newest page, line numbers from the oldest record, the reply records read
// within their size, Refresh, the page's keys, and the export of the log to the stick by a typed name.
#include "setupfixture.h"
#include "bridgespy.h"

#include "app/tlog.h"
#include "dvr/jobrecords.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrth.h"
#include "setup/tsetupslog.h"
#include "toolkit/tbutton.h"
#include "toolkit/tlistview.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tstatuswnd.h"
#include "toolkit/tedit.h"
#include "toolkit/tvkeyboard.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

namespace
{

LogPageInfo logPage(int page, int count, const char* when = "2013/05/07 09:15:02")
{
    LogPageInfo p{};
    p.page = page;
    p.count = count;
    for (int i = 0; i < 100; ++i) {
        qstrncpy(p.time[i], when, sizeof p.time[i]);
        qsnprintf(p.text[i], sizeof p.text[i], "event %d", i);
    }
    return p;
}

class SetupSlogTest : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // the bridge's event log in this case's root
        g_api.log()->close();
        g_api.log()->open(TLog::kSystemLog);
    }
    TSetupSlog* page() { return SetupFixture::page<TSetupSlog>(Btn_System_Slog); }
    QStringList lines() { return page()->m_list->m_items; }
    void writeLog(int n)
    {
        for (int i = 0; i < n; ++i) g_api.log()->log_write(LOG_LOGIN, QByteArray::number(i).constData(), nullptr);
    }
    // The export name keyboard after Export, with the main window's answers that the stick was found and mounted.
    TVKeyboard* exportKeyboard()
    {
        page()->m_export->click();
        settle();
        frame()->reply(Act_DetectExtSd, 0, nullptr);
        settle();
        frame()->reply(Act_OpenExtSd, 0, nullptr);
        settle();
        auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard);
        return kb->isVisible() ? kb : nullptr;
    }
    // Whether the bridge reported `text` as a status text since the spy's last clear.
    static bool reported(const BridgeSpy& spy, const QString& text)
    {
        for (const QList<QVariant>& a : spy)
            if (a[0].toInt() == SIG_STATUS_TEXT && a[5].toString() == text) return true;
        return false;
    }
};

TEST_F(SetupSlogTest, PagesFromTheNewestAndNumbersFromTheOldest)
{
    openPage(Btn_System_Slog);
    TSetupSlog* p = page();
    p->m_linesPerPage = 26;
    takeRequests();

    // 5000 records at 26 lines: 193 pages, the newest asked first
    PageCounts counts{5000, 193, 26};
    p->setPages(&counts);
    ASSERT_EQ(takeRequests(), (std::vector<Req>{{Act_LogPage, 192, 0}}));
    EXPECT_EQ(p->m_pages, 193);
    LogPageInfo last = logPage(192, 8);
    p->fillList(&last);
    ASSERT_EQ(lines().size(), 8);
    EXPECT_EQ(lines().front(), "04993:[2013/05/07 09:15:02] event 0");
    EXPECT_EQ(lines().back(), "05000:[2013/05/07 09:15:02] event 7");
    EXPECT_EQ(p->m_page, 192);

    // the page buttons and the slider by where the list stands
    struct Case {
        const char* name;
        int page, button, slider;
        std::vector<Req> sent;
    };
    const Case cases[] = {
        {"FirstAsksPageZero", 100, 0, 0, {{Act_LogPage, 0, 0}}},
        {"PreviousOnPageZeroSendsNothing", 0, 1, 0, {}},
        {"PreviousGoesBackOne", 5, 1, 0, {{Act_LogPage, 4, 0}}},
        {"NextOnTheLastSendsNothing", 192, 2, 0, {}},
        {"NextGoesOnOne", 5, 2, 0, {{Act_LogPage, 6, 0}}},
        {"LastAsksTheNewest", 0, 3, 0, {{Act_LogPage, 192, 0}}},
        {"SliderAsksItsPage", 0, 4, 77, {{Act_LogPage, 77, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->m_pages = 193;
        p->m_page = c.page;
        p->sl_fromlist(c.button, c.slider);
        EXPECT_EQ(takeRequests(), c.sent);
    }

    // empty and broken records: nothing asked, nothing read past the record
    struct Bad {
        const char* name;
        PageCounts counts;
    };
    for (const Bad& b : {Bad{"EmptyLog", {0, 0, 26}}, Bad{"NegativePages", {10, -3, 26}}}) {
        SCOPED_TRACE(b.name);
        p->setPages(&b.counts);
        EXPECT_TRUE(takeRequests().empty());
        EXPECT_EQ(p->m_pages, 0);
    }
    for (int count : {-1, 0, 1000}) {
        SCOPED_TRACE(count);
        LogPageInfo info = logPage(3, count);
        std::memset(info.text[0], 'x', sizeof info.text[0]); // no NUL in the text
        p->fillList(&info);
        EXPECT_LE(lines().size(), qMin(100, p->m_list->maxLine()));
        if (count > 0) {
            EXPECT_EQ(lines().front(), "00079:[2013/05/07 09:15:02] " + QString(64, 'x'));
        }
    }
    p->setPages(nullptr);
    p->fillList(nullptr);
}

TEST_F(SetupSlogTest, ShowsTheNewestPageOfTheLogAndRefreshReloads)
{
    const int before = g_api.log()->count();
    writeLog(40);
    openPage(Btn_System_Slog);
    TSetupSlog* p = page();
    const int lpp = p->m_list->maxLine();
    ASSERT_GT(lpp, 0);
    ASSERT_LT(lpp, 40);
    // the page's answer comes before the spy sees the request it answers
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_LogPage, Act_LogInit}));
    EXPECT_EQ(p->m_count, before + 40);
    EXPECT_EQ(p->m_page, p->m_pages - 1);
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_TRUE(lines().back().startsWith(QString::asprintf("%05d:[", before + 40))) << lines().back().toStdString();
    EXPECT_TRUE(lines().back().endsWith("[39]")) << lines().back().toStdString();

    // new events, then Refresh: the newest page again
    writeLog(lpp);
    p->m_refresh->click();
    settle();
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_LogPage, Act_LogRefresh}));
    EXPECT_EQ(p->m_count, before + 40 + lpp);
    EXPECT_TRUE(lines().back().startsWith(QString::asprintf("%05d:[", before + 40 + lpp)));
    // the first page by the list's button
    p->m_list->m_btnFirst->click();
    settle();
    EXPECT_EQ(p->m_page, 0);
    EXPECT_TRUE(lines().front().startsWith("00001:["));

    // a capacity outside 1-99 asks no page
    for (int capacity : {0, -1, 100}) {
        SCOPED_TRACE(capacity);
        takeRequests();
        emit p->sg_action(Act_LogInit, capacity, 0);
        settle();
        EXPECT_EQ(takeCodes(), (std::vector<int>{Act_LogInit}));
        EXPECT_EQ(p->m_pages, 0);
    }
}

TEST_F(SetupSlogTest, KeysMoveBetweenTheListAndTheButtons)
{
    writeLog(3);
    openPage(Btn_System_Slog);
    TSetupSlog* p = page();
    EXPECT_EQ(p->keymap().size(), 17u);
    p->m_refresh->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(p->m_export->hasFocus());
    key(Qt::Key_Left);
    EXPECT_TRUE(p->m_refresh->hasFocus());
    takeRequests();
    key(Qt::Key_Enter);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_LogPage, Act_LogRefresh}));
    key(Qt::Key_Escape);
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

TEST_F(SetupSlogTest, ExportsTheLogUnderTheTypedName)
{
    writeLog(5);
    writeFile("/backup/taken.txt", "keep");
    // the layer finds no stick: the main window's answers come from the case alone
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    // a former user of the keyboard left it a short length
    static_cast<TVKeyboard*>(g_obj.keyboard)->setMaxLength(15);
    openPage(Btn_System_Slog);
    QSignalSpy sent(frame(), &TSetupWnd::sg_requestText);
    BridgeSpy notes(&g_api);
    takeRequests();
    const QString accented = QString(150, QChar(0xE9)); // 300 bytes in UTF-8

    struct Case {
        const char* name;
        QString typed; // empty: the preset
        bool ok;
        QString sentName; // "" nothing sent; "*" the preset
        QString file;     // written on the stick
        QString lastStatus;
    };
    const Case cases[] = {
        {"PresetName", QString(), true, "*", "*", "Success"},
        {"Cancelled", "kept.txt", false, "", "", ""},
        {"TakenName", "taken.txt", true, "taken.txt", "", "Failed! Same File Exist"},
        {"LineBreakRefused", "a\nb.txt", true, "", "", ""},
        {"LongNameCutOnACharacter", accented, true, QString(127, QChar(0xE9)), QString(127, QChar(0xE9)), "Success"},
        {"ClimbingNameRefused", "../x.txt", true, "../x.txt", "", "Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        notes.clear();
        TVKeyboard* kb = exportKeyboard();
        ASSERT_TRUE(kb);
        EXPECT_EQ(takeCodes(), (std::vector<int>{Act_DetectExtSd, Act_OpenExtSd}));
        const QString preset = kb->m_edit->text();
        EXPECT_TRUE(QRegularExpression("^\\d{14}_log\\.txt$").match(preset).hasMatch()) << preset.toStdString();
        const QDateTime at = QDateTime::fromString(preset.left(14), QStringLiteral("yyyyMMddhhmmss"));
        EXPECT_LE(qAbs(at.secsTo(QDateTime::currentDateTime())), 5);
        // the stick in again for the export itself
        ASSERT_TRUE(dalsim::plugMedium("USB1", true));
        answerKeyboard(c.typed.isEmpty() ? preset : c.typed, c.ok);
        const QString name = c.sentName == "*" ? preset : c.sentName;
        if (name.isEmpty()) {
            EXPECT_EQ(sent.size(), 0);
        } else {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0][0].toInt(), Act_LogExport);
            EXPECT_EQ(sent[0][1].toString(), name);
            EXPECT_LE(sent[0][1].toString().toUtf8().size(), 255);
            ASSERT_TRUE(QTest::qWaitFor([&] { return reported(notes, c.lastStatus); }, 5000)) << [&] {
                std::string all;
                for (const QList<QVariant>& a : notes)
                    all += a[0].toString().toStdString() + ":" + a[5].toString().toStdString() + "|";
                return all;
            }();
            ASSERT_TRUE(g_api.worker()->wait(5000));
        }
        const QString file = c.file == "*" ? preset : c.file;
        if (!file.isEmpty()) {
            EXPECT_TRUE(QFile::exists(rootPath("/backup/" + file)));
        }
        if (c.typed == "a\nb.txt") {
            EXPECT_TRUE(msg()->isVisible());
            answerQuestion(0);
        }
        EXPECT_EQ(readFile("/backup/taken.txt"), "keep");
        EXPECT_FALSE(QFile::exists(rootPath("/x.txt")));
        m_main->sl_hideStatus();
        ASSERT_TRUE(dalsim::plugMedium("USB1", false));
        settle();
    }
}

} // namespace
