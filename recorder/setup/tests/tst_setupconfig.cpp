// The configuration page: the version text, the upgrade, export, import and default flows with their questions and
// cancels, the replies taken only while an operation is under way, and the service codes typed on the page.
#include "setupfixture.h"

#include "dvr/setupacts.h"
#include "setup/tsetupconfig.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace
{

class SetupConfigTest : public SetupFixture
{
protected:
    TSetupConfig* page() { return SetupFixture::page<TSetupConfig>(Btn_System_Config); }
    TFileWnd* chooser() { return static_cast<TFileWnd*>(g_obj.fileWnd); }
    TVKeyboard* keyboard() { return static_cast<TVKeyboard*>(g_obj.keyboard); }
    void typeDigits(const QString& digits)
    {
        for (QChar d : digits) key(Qt::Key_0 + d.digitValue());
    }
};

TEST_F(SetupConfigTest, ShowsTheVersionWord)
{
    struct Case {
        int version;
        const char* text;
    };
    for (const Case& c : {Case{1021, "1.0.2.1"}, Case{1000, "1.0.0.0"}, Case{12345, "12.3.4.5"}}) {
        SCOPED_TRACE(c.version);
        edit<DeviceRecord>(IDX_PROP_DEVICES).version = c.version;
        openPage(Btn_System_Slog);
        openPage(Btn_System_Config);
        EXPECT_EQ(page()->m_version->text(), c.text);
    }
    EXPECT_EQ(page()->keymap().size(), 18u);
}

TEST_F(SetupConfigTest, RepliesOnlyWhileAStickOperationIsUnderWay)
{
    openPage(Btn_System_Config);
    struct Case {
        int reqId;
        bool mounts;
    };
    for (const Case& c : {Case{-1, false}, Case{3, false}, Case{0, true}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.reqId);
        page()->m_reqId = c.reqId;
        takeRequests();
        page()->openExtSd(nullptr);
        EXPECT_EQ(takeCodes(), c.mounts ? std::vector<int>{Act_OpenExtSd} : std::vector<int>{});
        if (c.mounts) continue;
        page()->chooseFile(nullptr);
        EXPECT_FALSE(chooser()->isVisible());
        EXPECT_FALSE(keyboard()->isVisible());
    }
}

TEST_F(SetupConfigTest, OperationsSendOnlyWhatTheUserConfirmed)
{
    enum Ask { None, Chooser, Keyboard };
    struct Case {
        const char* name;
        int button;
        Ask opens;
        QString title, filter; // of the chooser or keyboard
        QString answer;        // the chosen or typed name; empty: cancelled
        int question;          // title text of the question asked, 0 none
        int reply;             // answer to it
        std::vector<Req> sent;
        int textCode;
        QString textSent;
    };
    const Case cases[] = {
        {"ImportAtOnce",
         2,
         Chooser,
         "Configuration File import",
         "*.conf",
         "a.conf",
         0,
         0,
         {},
         Act_ConfImport,
         "a.conf"},
        {"ImportCancelled", 2, Chooser, "Configuration File import", "*.conf", "", 0, 0, {}, 0, ""},
        {"ImportControlCharRefused", 2, Chooser, "Configuration File import", "*.conf", "a\tb.conf", 0, 0, {}, 0, ""},
        {"UpgradeAsksFirst",
         0,
         Chooser,
         "Firmware File import",
         "*.fwr",
         "fw.fwr",
         167,
         0,
         {},
         Act_ConfUpgrade,
         "fw.fwr"},
        {"UpgradeCancelled", 0, Chooser, "Firmware File import", "*.fwr", "fw.fwr", 167, 1, {}, 0, ""},
        {"ExportPreset",
         1,
         Keyboard,
         "Configuration File export",
         "dvr.conf",
         "dvr.conf",
         0,
         0,
         {},
         Act_ConfExport,
         "dvr.conf"},
        {"ExportCancelled", 1, Keyboard, "Configuration File export", "dvr.conf", "", 0, 0, {}, 0, ""},
        {"DefaultCancelled", 3, None, "", "", "", 294, 1, {}, 0, ""},
        {"DefaultConfirmed", 3, None, "", "", "", 294, 0, {{Act_ConfDefault, 0, 0}}, 0, ""},
    };
    // the layer finds no stick: the main window's answers come from the case alone
    ASSERT_TRUE(dalsim::plugMedium("USB1", false));
    openPage(Btn_System_Config);
    QSignalSpy texts(frame(), &TSetupWnd::sg_requestText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeRequests();
        texts.clear();
        page()->m_btn[c.button]->click();
        settle();
        if (c.opens != None) {
            // the main window's answers: the stick found and mounted
            frame()->reply(Act_DetectExtSd, 0, nullptr);
            settle();
            frame()->reply(Act_OpenExtSd, 0, nullptr);
            settle();
        }
        if (c.opens == Chooser) {
            ASSERT_TRUE(chooser()->isVisible());
            EXPECT_EQ(takeCodes(), (std::vector<int>{Act_DetectExtSd, Act_OpenExtSd}));
            EXPECT_EQ(chooser()->m_title, c.title);
            EXPECT_EQ(chooser()->m_path, "/backup");
            EXPECT_EQ(chooser()->m_filter, c.filter);
            chooser()->hideWnd();
            if (!c.answer.isEmpty()) emit chooser()->sg_reply(c.answer);
            settle();
        } else if (c.opens == Keyboard) {
            ASSERT_TRUE(keyboard()->isVisible());
            EXPECT_EQ(takeCodes(), (std::vector<int>{Act_DetectExtSd, Act_OpenExtSd}));
            EXPECT_EQ(keyboard()->m_title, c.title);
            EXPECT_EQ(keyboard()->m_edit->text(), c.filter);
            answerKeyboard(c.answer, !c.answer.isEmpty());
        }
        if (c.question) {
            ASSERT_TRUE(msg()->isVisible());
            EXPECT_EQ(msg()->m_title, TString::uiText(c.question));
            EXPECT_EQ(msg()->m_text, TString::uiText(235) + "?");
            answerQuestion(c.reply);
        } else if (QString(c.name).contains("ControlChar")) {
            ASSERT_TRUE(msg()->isVisible());
            EXPECT_EQ(msg()->m_text, "Invalid Data!!");
            answerQuestion(0);
        } else {
            EXPECT_FALSE(msg()->isVisible());
        }
        EXPECT_EQ(takeRequests(), c.sent);
        if (c.textCode) {
            ASSERT_EQ(texts.size(), 1);
            EXPECT_EQ(texts[0][0].toInt(), c.textCode);
            EXPECT_EQ(texts[0][1].toString(), c.textSent);
        } else {
            EXPECT_EQ(texts.size(), 0);
        }
        waitRun();
    }
}

TEST_F(SetupConfigTest, ServiceCodesAskBeforeTheirAction)
{
    const QString format = TSetupConfig::serviceCode(0), logClear = TSetupConfig::serviceCode(1),
                  board = TSetupConfig::serviceCode(2), conf = TSetupConfig::serviceCode(3);
    struct Case {
        const char* name;
        QString before, code; // digits before, then the code (an arrow between them when `arrow`)
        bool arrow;
        int reply; // -1 no question expected
        std::vector<Req> sent;
        QString left; // the buffer afterwards
    };
    const Case cases[] = {
        {"NineDigitsWithoutACodeEmptyTheBuffer", "", "123456789", false, -1, {}, ""},
        {"ATenthDigitStartsAgain", "123456789", "1", false, -1, {}, "1"},
        {"OneStrayDigitThenTheCode", "9", logClear, false, 0, {{Act_ServiceLogClear, 0, 0}}, ""},
        {"TwoStrayDigitsHideTheCode", "99", logClear, false, -1, {}, logClear.right(1)},
        {"AnArrowBetweenDigitsEmptiesTheBuffer", format.left(4), format.mid(4), true, -1, {}, format.mid(4)},
        {"FormatCancelled", "", format, false, 1, {}, ""},
        {"ConfFileCancelled", "", conf, false, 1, {}, ""},
        {"BoardTestConfirmed", "", board, false, 0, {{Act_ServiceBoardTest, 0, 0}}, ""},
    };
    writeFile("/dvr/board_ok.txt", "ok");
    writeFile("/dvr/SYSTEM.log", "log");
    openPage(Btn_System_Config);
    // the trace of the page's keys
    static QStringList trace;
    trace.clear();
    const QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { trace << m; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page()->m_code.clear();
        takeRequests();
        typeDigits(c.before);
        if (c.arrow) key(Qt::Key_Down);
        typeDigits(c.code);
        EXPECT_EQ(msg()->isVisible(), c.reply >= 0);
        if (c.reply >= 0) {
            EXPECT_EQ(msg()->m_title, TString::uiText(205));
            answerQuestion(c.reply);
        }
        EXPECT_EQ(takeRequests(), c.sent);
        EXPECT_EQ(page()->m_code, c.left);
    }
    qInstallMessageHandler(old);
    for (const QString& code : {format, logClear, board, conf})
        for (const QString& line : trace) EXPECT_FALSE(line.contains(code)) << line.toStdString();
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        EXPECT_FALSE(trace.join('\n').contains(QString::asprintf("evtKeydown(%d)", k)));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/SYSTEM.log")));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/board_ok.txt")));
}

} // namespace
