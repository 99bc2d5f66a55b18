// Firmware upgrade from the backup medium and over the network, with real gzip tar firmware files.
#include "dvr/tdvrapi.h"
#include "dvr/tdvrth.h"

#include "app/tlog.h"
#include "dvrfixture.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>

namespace
{

struct Notice {
    int type, val1;
    QString str, strm;
};

class FirmwareTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        config();
        startLayer();
        api = &bridge();
        api->worker()->setHoldTime(0);
        DalNetSetCb(TDVRAPI::CbNet, api);
        QDir().mkpath(rootPath("/backup"));
        spy = std::make_unique<QSignalSpy>(api, &TDVRAPI::sg_dvrNotify);
    }
    void TearDown() override
    {
        dalsim::reset();
        spy.reset();
        DvrFixture::TearDown();
    }

    // A firmware file: a gzip tar holding `member` with a script body.
    QByteArray makeFirmware(const QString& member = QStringLiteral("./upgrade"))
    {
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("upgrade")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho installing\n");
        script.close();
        if (member != QLatin1String("./upgrade")) QFile::rename(script.fileName(), dir.filePath(member));
        const QString out = dir.filePath(QStringLiteral("fw.tgz"));
        QProcess tar;
        tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), out, QStringLiteral("-C"), dir.path(), member});
        EXPECT_TRUE(tar.waitForFinished(10000));
        EXPECT_EQ(tar.exitCode(), 0);
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static QByteArray corrupt(QByteArray data)
    {
        data[data.size() / 2] = char(data[data.size() / 2] ^ 0x5a);
        return data;
    }
    std::vector<Notice> notices()
    {
        std::vector<Notice> out;
        for (const QList<QVariant>& a : *spy)
            out.push_back({a[0].toInt(), a[1].toInt(), a[4].toString(), a[5].toString()});
        return out;
    }
    QStringList statusTexts()
    {
        QStringList out;
        for (const Notice& n : notices())
            if (n.type == SIG_STATUS_TEXT) out << n.strm;
        return out;
    }
    QList<int> codes()
    {
        QList<int> out;
        for (const Notice& n : notices()) out << n.type;
        return out;
    }
    void runUpgrade(const char* name)
    {
        QSignalSpy done(api->worker(), &QThread::finished);
        ASSERT_EQ(api->upgradeExtSd(name), 0);
        ASSERT_TRUE(done.wait(30000));
        QCoreApplication::processEvents();
    }
    // The newest log record.
    LogRecord lastLog() { return api->log()->lastrecord(); }

    TDVRAPI* api = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

// ---- Version of a file name ----

struct VersionCase {
    const char* name;
    const char* file;
    const char* version;
};

const VersionCase kVersions[] = {
    {"LastHashWins", "a#b#1.2.3.4.fwr", "1.2.3.4"},
    {"NoHashKeepsThePreset", "1.0.2.1.fwr", "0.0.0.0"},
    {"NoExtension", "x#2.0", "2.0"},
    {"TrailingHash", "name#", ""},
    {"EmptyName", "", "0.0.0.0"},
};

class VersionTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionTest, TextAfterTheLastHash)
{
    char out[256] = "0.0.0.0";
    TDVRAPI::fwrVersion(GetParam().file, out, sizeof out);
    EXPECT_STREQ(out, GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Names, VersionTest, testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionLimits, CutToNinetyNineThenToTheCaller)
{
    // ".fwr" beyond the 99th character is not seen
    const std::string longName = "a#" + std::string(97, '9') + ".fwr";
    char out[256] = "";
    TDVRAPI::fwrVersion(longName.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), std::string(97, '9') + ".f");
    char small[4] = "";
    TDVRAPI::fwrVersion("a#1.2.3.4.fwr", small, sizeof small);
    EXPECT_STREQ(small, "1.2");
}

// ---- Upgrade from the backup medium ----

TEST_F(FirmwareTest, GoodFirmwareIsInstalledAndEndsTheRun)
{
    const QByteArray fw = makeFirmware();
    writeFile("/backup/dvr#1.2.3.4.fwr", fw);
    writeFile("/dvr/fwr_ver", "old\n");
    DalEncrStart();
    runUpgrade("dvr#1.2.3.4.fwr");
    EXPECT_EQ(statusTexts(), QStringList({"Copy Files", "Checking Checksum", "Checksum Ok"}));
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 1);
    EXPECT_EQ(readFile("/dvr/fwr"), fw);
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/fwr.tmp")));
    EXPECT_EQ(readFile("/dvr/fwr_ver"), "1.2.3.4\n");
    EXPECT_EQ(readFile("/dvr/upgrade"), "#!/bin/sh\necho installing\n");
    // recording stays stopped; the watchdog is armed and the program is told to end
    EXPECT_FALSE(dalsim::recording());
    EXPECT_EQ(lastLog().type, LOG_SYSTEM_UPGRADE);
    EXPECT_EQ(codes().mid(codes().size() - 2), QList<int>({SIG_SHUTDOWN, SIG_STATUS_HIDE}));
    EXPECT_TRUE(dalsim::watchdog().on);
    EXPECT_EQ(dalsim::watchdog().timeout, 30);
    // the copy is what was checked
    int checks = 0;
    for (const dalsim::Call& c : dalsim::journal()) {
        if (c.fn != "DalCheckValidFwr") continue;
        ++checks;
        EXPECT_NE(c.args.find("/dvr/fwr.tmp"), std::string::npos) << c.args;
    }
    EXPECT_EQ(checks, 1);
}

struct RejectCase {
    const char* name;
    bool corrupt;
    const char* member;
    const char* last; // last status text
    bool mismatchLogged;
};

const RejectCase kRejects[] = {
    {"ChecksumFails", true, "./upgrade", "Checksum Mismatch", true},
    {"UnpackFails", false, "./other", "Failed", false},
};

class RejectTest : public FirmwareTest, public testing::WithParamInterface<RejectCase>
{
};

TEST_P(RejectTest, RestartsRecordingAndLeavesNoUpgrade)
{
    const RejectCase& c = GetParam();
    QByteArray fw = makeFirmware(QString::fromLatin1(c.member));
    if (c.corrupt) fw = corrupt(fw);
    writeFile("/backup/dvr#2.0.fwr", fw);
    bridgeState(*api).jobs().fUpgrade = 1; // an earlier pending upgrade does not survive a failed one
    runUpgrade("dvr#2.0.fwr");
    EXPECT_EQ(statusTexts().last(), c.last);
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/upgrade")));
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/fwr_ver")));
    EXPECT_TRUE(dalsim::recording());
    EXPECT_FALSE(codes().contains(SIG_SHUTDOWN));
    EXPECT_EQ(codes().last(), SIG_STATUS_HIDE);
    const LogRecord last = lastLog();
    if (c.mismatchLogged) {
        EXPECT_EQ(last.type, LOG_NET_UPGRADE);
        EXPECT_STREQ(last.contents, "Checksum Mismatch");
    } else {
        EXPECT_EQ(last.type, LOG_SYSTEM_UPGRADE);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectTest, testing::ValuesIn(kRejects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareTest, MissingFileAndNamesOutsideTheMediumFail)
{
    runUpgrade("gone#1.0.fwr");
    EXPECT_EQ(statusTexts(), QStringList({"Copy Files", "Failed"}));
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    EXPECT_TRUE(dalsim::recording());
    spy->clear();
    writeFile("/dvr/x#1.0.fwr", makeFirmware());
    EXPECT_EQ(api->upgradeExtSd("../dvr/x#1.0.fwr"), -1);
    EXPECT_EQ(statusTexts(), QStringList({"Failed"}));
    EXPECT_FALSE(api->worker()->isRunning());
}

// ---- Upgrade over the network ----

struct OfferCase {
    const char* name;
    bool gigabit;
    int version;
    int result;
    bool asksBoard;
};

const OfferCase kOffers[] = {
    {"OldOnGigabitRefused", true, 1019, -1, true},
    {"CurrentOnGigabitAccepted", true, 1020, 0, true},
    {"NoVersionNotAsked", true, 0, 0, false},
    {"OldWithoutGigabitAccepted", false, 1000, 0, true},
};

class OfferTest : public FirmwareTest, public testing::WithParamInterface<OfferCase>
{
};

TEST_P(OfferTest, VersionAndGigabitRules)
{
    const OfferCase& c = GetParam();
    dalsim::setGigabit(c.gigabit);
    int r = 99;
    ASSERT_TRUE(dalsim::fireNet(CBT_NET_FU_START, nullptr, nullptr, c.version, &r));
    QCoreApplication::processEvents();
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(dalsim::journalNames("DalCmd").size(), c.asksBoard ? 1u : 0u);
    const auto n = notices();
    ASSERT_EQ(n.size(), 2u);
    if (c.result < 0) {
        EXPECT_EQ(n[0].type, SIG_STATUS_SHOW);
        EXPECT_EQ(n[0].strm, "Under version 1.0.2.0 not permitted!!");
        EXPECT_EQ(n[1].type, SIG_STATUS_HIDE);
        EXPECT_EQ(n[1].val1, 3000);
    } else {
        EXPECT_EQ(n[0].type, SIG_FU_START);
        EXPECT_EQ(n[1].type, SIG_STATUS_SHOW);
        EXPECT_EQ(n[1].str, "Upgrade");
        EXPECT_EQ(n[1].strm, "Downloading");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareTest, NetworkFirmwareValidSetsTheUpgrade)
{
    const dalsim::FirmwareDelivery d = dalsim::sendFirmware(
        "net.fwr",
        [&] {
            const QByteArray b = makeFirmware();
            return std::vector<uint8_t>(b.begin(), b.end());
        }(),
        1021);
    ASSERT_TRUE(d.started && d.ended && d.valid);
    QCoreApplication::processEvents();
    const auto n = notices();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back().type, SIG_FU_END);
    EXPECT_EQ(n.back().val1, 1);
    EXPECT_EQ(n.back().str.toStdString(), d.path);
    EXPECT_EQ(n.back().strm, "1.0.2.1");
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 1);
    EXPECT_TRUE(QFile::exists(rootPath(QString::fromStdString(d.path))));
}

TEST_F(FirmwareTest, NetworkFirmwareInvalidIsRemoved)
{
    const QByteArray bad = corrupt(makeFirmware());
    const dalsim::FirmwareDelivery d =
        dalsim::sendFirmware("net.fwr", std::vector<uint8_t>(bad.begin(), bad.end()), 1021);
    ASSERT_TRUE(d.started && d.ended);
    EXPECT_FALSE(d.valid);
    QCoreApplication::processEvents();
    const auto n = notices();
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2].type, SIG_STATUS_HIDE);
    EXPECT_EQ(n.back().type, SIG_FU_END);
    EXPECT_EQ(n.back().val1, 0);
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    EXPECT_FALSE(QFile::exists(rootPath(QString::fromStdString(d.path))));
}

TEST_F(FirmwareTest, NetworkNamedFileOutsideTheUploadFolderStays)
{
    writeFile("/dvr/keep.bin", "keep");
    for (const char* text :
         {"fname:/dvr/keep.bin size:4 ver:1.0.2.1", "fname:/tmp/rsupload/../../dvr/keep.bin size:4 ver:1"}) {
        ASSERT_TRUE(dalsim::fireNet(CBT_NET_FU_END, text, nullptr, 0));
        EXPECT_EQ(readFile("/dvr/keep.bin"), "keep") << text;
    }
    // a text that does not match the pattern: failure, nothing named
    spy->clear();
    ASSERT_TRUE(dalsim::fireNet(CBT_NET_FU_END, "garbage", nullptr, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(codes(), QList<int>({SIG_STATUS_HIDE, SIG_FU_END}));
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
}

TEST_F(FirmwareTest, StopByThePc)
{
    ASSERT_TRUE(dalsim::stopFirmware());
    QCoreApplication::processEvents();
    const auto n = notices();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].type, SIG_STATUS_TEXT);
    EXPECT_EQ(n[0].str, "Upgrade");
    EXPECT_EQ(n[0].strm, "Stop By User");
    EXPECT_EQ(n[1].type, SIG_FU_FAILED);
}

} // namespace
