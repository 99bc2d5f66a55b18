// Firmware upgrade from the backup medium and over the network, with real gzip tar firmware files.
#include "dvr/bridgecalls.h"
#include "dvr/tdvrapi.h"
#include "dvr/tdvrth.h"

#include "app/tlog.h"
#include "dvrfixture.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <map>

#include <sys/stat.h>

namespace
{

struct Notice {
    // One spied sg_dvrNotify signal, cut down to its arguments 0, 1, 4 and 5.
    int type, val1;
    QString str, strm;
};

// Upgrades run for real on the worker thread, from a file the test puts under /backup, or start
// from a network callback of the simulated layer. The outcome is read from the spied signals, the
// files under /dvr, the log and the state of the layer.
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
        // Created last, so signals raised while the fixture is set up do not count in the tests.
        spy = std::make_unique<QSignalSpy>(api, &TDVRAPI::sg_dvrNotify);
    }
    void TearDown() override
    {
        dalsim::reset();
        // The spy listens to the bridge and therefore goes before the base fixture is taken down.
        spy.reset();
        DvrFixture::TearDown();
    }

    // A firmware file: a gzip tar holding `member` with a script body.
    QByteArray makeFirmware(const QString& member = QStringLiteral("./upgrade"))
    {
        // The bytes are read back before the temporary folder vanishes at the end. A tar records
        // the file time, so two calls may give different bytes; a test that compares contents
        // keeps the result of one call.
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("upgrade")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho installing\n");
        script.close();
        if (member != QLatin1String("./upgrade")) QFile::rename(script.fileName(), dir.filePath(member));
        const QString out = dir.filePath(QStringLiteral("fw.tgz"));
        QProcess tar;
        // With -C the archive stores exactly the name passed in member, "./upgrade" or "./other",
        // without the path of the temporary folder.
        tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), out, QStringLiteral("-C"), dir.path(), member});
        EXPECT_TRUE(tar.waitForFinished(10000));
        EXPECT_EQ(tar.exitCode(), 0);
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // A gzip stream that passes the check but holds no tar.
    static QByteArray gzipOfText()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("notes.txt"));
        QFile f(plain);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an archive\n");
        f.close();
        QProcess gz;
        // gzip replaces notes.txt by notes.txt.gz; -n leaves name and time out of the header, so
        // the stream is the same on each run.
        gz.start(QStringLiteral("gzip"), {QStringLiteral("-n"), plain});
        EXPECT_TRUE(gz.waitForFinished(10000));
        QFile out(plain + QStringLiteral(".gz"));
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        return out.readAll();
    }
    // The set a earlier upgrade installed.
    void writeOldSet()
    {
        writeFile("/dvr/fwr", "old firmware");
        writeFile("/dvr/upgrade", "old installer");
    }
    void expectOldSetAndNoTemps()
    {
        EXPECT_EQ(readFile("/dvr/fwr"), "old firmware");
        EXPECT_EQ(readFile("/dvr/upgrade"), "old installer");
        // The old set is written without a version file, so one found here would come from the
        // failed upgrade.
        EXPECT_FALSE(QFile::exists(rootPath("/dvr/fwr_ver")));
        for (const char* tmp : {"/dvr/fwr.tmp", "/dvr/upgrade.tmp", "/dvr/fwr_ver.tmp"})
            EXPECT_FALSE(QFileInfo::exists(rootPath(tmp))) << tmp;
    }
    static QByteArray corrupt(QByteArray data)
    {
        // XOR with a value other than zero changes the byte whatever it was, and the length stays
        // the same. The data must not be empty, as the middle byte has to exist.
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
        // Only SIG_STATUS_TEXT counts; the text that comes with SIG_STATUS_SHOW is not in this
        // list.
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
        // The spy must exist before the start, or the end of a short job would go unseen.
        QSignalSpy done(api->worker(), &QThread::finished);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_EQ(api->upgradeExtSd(name), 0);
        // the job may end before the wait begins
        ASSERT_TRUE(done.count() > 0 || done.wait(30000));
        // Signals the worker sent from its thread are queued for this one and reach the spy's data
        // only once events are processed.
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

// The version is what follows the last hash, less a closing ".fwr". With no hash at all the output
// is not written; with a hash at the very end it is written as an empty text.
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
    // The preset makes an untouched buffer distinguishable from one that was set to an empty
    // version.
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
    // After the hash come 97 nines and ".fwr", 101 characters. Cut to 99 they end in ".f", which
    // is no longer the extension and therefore stays.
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
    // An older version line is in place, so the check below proves that it was replaced.
    writeFile("/dvr/fwr_ver", "old\n");
    // Recording runs beforehand, otherwise finding it stopped afterwards would prove nothing.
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
    // The order matters: the shutdown is announced first, and hiding the status box is the last
    // signal of the run.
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
    // One check in all, made on the temporary copy. Checking the file on the medium instead would
    // leave open whether the copied bytes are the ones that passed.
    EXPECT_EQ(checks, 1);
}

struct RejectCase {
    const char* name;
    bool corrupt;
    const char* member; // null: a gzip that holds no tar
    const char* last;   // last status text
    // True when the newest log record must be the mismatch itself, false when it must be the one
    // of the system upgrade.
    bool mismatchLogged;
};

// The first file is stopped by the checksum. The other two pass it and fail when the installer is
// to be unpacked, so they end with the general "Failed".
const RejectCase kRejects[] = {
    {"ChecksumFails", true, "./upgrade", "Checksum Mismatch", true},
    {"TarWithoutTheInstaller", false, "./other", "Failed", false},
    {"GzipThatIsNoTar", false, nullptr, "Failed", false},
};

class RejectTest : public FirmwareTest, public testing::WithParamInterface<RejectCase>
{
};

TEST_P(RejectTest, RestartsRecordingAndLeavesNoUpgrade)
{
    const RejectCase& c = GetParam();
    QByteArray fw = c.member ? makeFirmware(QString::fromLatin1(c.member)) : gzipOfText();
    if (c.corrupt) fw = corrupt(fw);
    writeFile("/backup/dvr#2.0.fwr", fw);
    writeOldSet();
    bridgeState(*api).jobs().fUpgrade = 1; // an earlier pending upgrade does not survive a failed one
    runUpgrade("dvr#2.0.fwr");
    EXPECT_EQ(statusTexts().last(), c.last);
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    expectOldSetAndNoTemps(); // the installed set is not touched by a file that fails
    EXPECT_TRUE(dalsim::recording());
    EXPECT_FALSE(codes().contains(SIG_SHUTDOWN));
    EXPECT_EQ(codes().last(), SIG_STATUS_HIDE);
    const LogRecord last = lastLog();
    // A checksum mismatch is logged under LOG_NET_UPGRADE, for a file from the medium as well.
    if (c.mismatchLogged) {
        EXPECT_EQ(last.type, LOG_NET_UPGRADE);
        EXPECT_STREQ(last.contents, "Checksum Mismatch");
    } else {
        EXPECT_EQ(last.type, LOG_SYSTEM_UPGRADE);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectTest, testing::ValuesIn(kRejects),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a regular file of the medium is copied; a refused copy leaves nothing behind.
struct MediumCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything. They return void
    // because the ASSERT macros need that.
    void (*make)(const QString& path, const QByteArray& firmware);
};

// The link leads to good firmware, so only its being a link can be the reason for the refusal. A
// FIFO without a writer blocks an ordinary open for reading; the file type has to be settled
// without waiting on it, or the worker would hang.
const MediumCase kMediumFiles[] = {
    {"LinkToAFirmwareElsewhere",
     [](const QString& path, const QByteArray& fw) {
         const QString target = QFileInfo(path).dir().filePath(QStringLiteral("../elsewhere.bin"));
         QFile t(target);
         ASSERT_TRUE(t.open(QIODevice::WriteOnly));
         t.write(fw);
         t.close();
         ASSERT_TRUE(QFile::link(target, path));
     }},
    {"Folder", [](const QString& path, const QByteArray&) { ASSERT_TRUE(QDir().mkpath(path + "/inside")); }},
    {"Fifo",
     [](const QString& path, const QByteArray&) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
};

class MediumFileTest : public FirmwareTest, public testing::WithParamInterface<MediumCase>
{
};

TEST_P(MediumFileTest, RefusedWithoutACopyLeft)
{
    writeOldSet();
    GetParam().make(rootPath("/backup/dvr#3.0.fwr"), makeFirmware());
    runUpgrade("dvr#3.0.fwr");
    // No "Checking Checksum" in between: the file is turned down while copying.
    EXPECT_EQ(statusTexts(), QStringList({"Copy Files", "Failed"}));
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    expectOldSetAndNoTemps();
}

INSTANTIATE_TEST_SUITE_P(Cases, MediumFileTest, testing::ValuesIn(kMediumFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// What /dvr holds, file by file (folders by their files).
using Tree = std::map<QString, QByteArray>;

Tree treeOf(const QString& dir)
{
    Tree t;
    // Hidden and system entries are included so that no leftover escapes. Only files are listed;
    // an empty folder does not show in the tree.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // Keys are relative to dir, which lets a tree be compared and written back. A file that
        // cannot be opened gets a marker instead of passing as empty.
        t[QDir(dir).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return t;
}

void restoreTree(const QString& dir, const Tree& t)
{
    // Everything goes first, so files that are not in the tree do not survive from the state
    // before.
    QDir(dir).removeRecursively();
    for (const auto& [name, data] : t) {
        const QString path = QDir(dir).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
}

TEST_F(FirmwareTest, ACutAtAnyStepLeavesTheOldSetOrTheNewOneWhole)
{
    const QByteArray fw = makeFirmware();
    const QByteArray installer = "#!/bin/sh\necho installing\n";
    writeFile("/backup/dvr#1.2.3.4.fwr", fw);
    writeOldSet();
    writeFile("/dvr/fwr_ver", "1.0.0.0\n");
    const QString dir = rootPath("/dvr");
    // every flush is a step: what the disk holds then is what a power cut there leaves
    std::vector<Tree> cuts;
    // The hook copies the whole folder at each flush. The list is filled during the run and read
    // only after the worker has finished.
    dalsim::setSyncHook([&](const std::string&) { cuts.push_back(treeOf(dir)); });
    runUpgrade("dvr#1.2.3.4.fwr");
    // The hook must be gone before the loop: a flush made while settling would add to cuts, and
    // the reference held to the current element could become invalid.
    dalsim::setSyncHook(nullptr);
    ASSERT_EQ(bridgeState(*api).jobs().fUpgrade, 1);
    ASSERT_GE(cuts.size(), 5u);
    // The state after a complete run, used below to tell leftovers from files that a finished
    // upgrade has as well.
    const Tree done = treeOf(dir);

    int olds = 0, news = 0;
    for (size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "cut after flush " << i);
        const Tree& cut = cuts[i];
        // the version line goes before anything else and comes back only with the whole new set
        if (cut.count("fwr_ver")) {
            EXPECT_EQ(cut.at("fwr_ver"), "1.2.3.4\n");
            EXPECT_EQ(cut.at("fwr"), fw);
            EXPECT_EQ(cut.at("upgrade"), installer);
        }
        // the next start settles what the cut left
        restoreTree(dir, cut);
        ASSERT_TRUE(bridge::settleFirmware());
        const Tree after = treeOf(dir);
        // Only the three files of the set are compared, and a missing one counts as a difference
        // too.
        Tree installed;
        for (const char* name : {"fwr", "upgrade", "fwr_ver"})
            if (after.count(name)) installed[name] = after.at(name);
        const Tree oldSet{{"fwr", "old firmware"}, {"upgrade", "old installer"}};
        const Tree newSet{{"fwr", fw}, {"upgrade", installer}, {"fwr_ver", "1.2.3.4\n"}};
        if (installed == oldSet)
            ++olds;
        else if (installed == newSet)
            ++news;
        else
            ADD_FAILURE() << "a mixed set";
        for (const auto& [name, data] : after)
            EXPECT_TRUE(name == "fwr" || name == "upgrade" || name == "fwr_ver" || done.count(name))
                << name.toStdString() << " left behind";
    }
    // Both outcomes must occur. If each cut ended in the same set, the snapshots would not have
    // covered the moment of the switch.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    restoreTree(dir, done);
}

TEST_F(FirmwareTest, AStopBeforeTheNewSetIsCompleteKeepsTheOldOne)
{
    writeFile("/backup/dvr#1.2.3.4.fwr", makeFirmware());
    writeOldSet();
    TDvrTh* worker = api->worker();
    int flushes = 0;
    dalsim::setSyncHook([&](const std::string&) {
        // The count is tied to the order of flushes in the upgrade; with a flush added or removed
        // ahead of this point, the 2 has to move along.
        if (++flushes == 2) worker->requestInterruption(); // the installer is unpacked, the version not yet written
    });
    runUpgrade("dvr#1.2.3.4.fwr");
    dalsim::setSyncHook(nullptr);
    EXPECT_EQ(statusTexts().last(), "Failed");
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    expectOldSetAndNoTemps();
}

TEST_F(FirmwareTest, MissingFileAndNamesOutsideTheMediumFail)
{
    runUpgrade("gone#1.0.fwr");
    EXPECT_EQ(statusTexts(), QStringList({"Copy Files", "Failed"}));
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    EXPECT_TRUE(dalsim::recording());
    spy->clear();
    // Real firmware at the place the name leads to, so the refusal comes from the name and not
    // from a missing or bad file.
    writeFile("/dvr/x#1.0.fwr", makeFirmware());
    // Refused in the call itself: it returns -1, the "Failed" text is there at once and the worker
    // is never started.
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
    // Whether a DalCmd call is expected in the journal.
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
    // Neither 0 nor -1, so a callback that leaves the result unset fails the comparison.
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
            // Kept in one named object, because begin and end must belong to the same array.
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
    // The version 1021 given to the delivery comes out in dotted form.
    EXPECT_EQ(n.back().strm, "1.0.2.1");
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 1);
    // Valid firmware stays where it was received, and the signal names that path.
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
    // The status box is hidden before the end is reported, and val1 0 in the end signal marks the
    // failure.
    EXPECT_EQ(n[n.size() - 2].type, SIG_STATUS_HIDE);
    EXPECT_EQ(n.back().type, SIG_FU_END);
    EXPECT_EQ(n.back().val1, 0);
    EXPECT_EQ(bridgeState(*api).jobs().fUpgrade, 0);
    EXPECT_FALSE(QFile::exists(rootPath(QString::fromStdString(d.path))));
}

TEST_F(FirmwareTest, NetworkNamedFileOutsideTheUploadFolderStays)
{
    writeFile("/dvr/keep.bin", "keep");
    // A rejected delivery has its file removed, so the named path must not reach beyond the upload
    // folder. The second text begins with that folder and climbs out again through "..": comparing
    // only the start of the path would let it through.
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
    // Nothing else follows: a stop is reported as SIG_FU_FAILED, with neither SIG_FU_END nor
    // SIG_STATUS_HIDE.
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].type, SIG_STATUS_TEXT);
    EXPECT_EQ(n[0].str, "Upgrade");
    EXPECT_EQ(n[0].strm, "Stop By User");
    EXPECT_EQ(n[1].type, SIG_FU_FAILED);
}

} // namespace
