#include "app/tconfig.h"

#include "app/caps.h"
#include "root/dvrpath.h"
#include "app/textconv.h"
#include "app/wholefile.h"

#include <QDebug>
#include <QFile>
#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace
{

const char kSwapPath[] = "/dvr/config.tmp";

// Writes data into file from scratch, owner-only before any byte is written, flushed to the disk.
bool writeWhole(const QByteArray& file, const QByteArray& data)
{
    ::unlink(file.constData());
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// DEVICES model and camera count of an INI text, read as the DEVICES read routine reads them, without reading any
// other group.
void probeDevice(const QByteArray& text, char (&model)[32], int* videos)
{
    IniText ini;
    ini.parse(text);
    const QVariant* m = ini.find(QStringLiteral("DEVICES"), QStringLiteral("model"));
    const QByteArray name = (m ? m->toString() : QStringLiteral("None")).toLatin1();
    const int n = utf8PrefixLength(name.constData(), name.size(), int(sizeof model) - 1);
    std::memset(model, 0, sizeof model);
    std::memcpy(model, name.constData(), n);
    const QVariant* v = ini.find(QStringLiteral("DEVICES"), QStringLiteral("videos"));
    bool ok = false;
    *videos = v ? v->toInt(&ok) : 20;
    if (!ok) *videos = 20;
}

} // namespace

TConfig::TConfig(const QString& path, const DeviceRecord* device) : m_path(path)
{
    m_tmppath = QStringLiteral("/tmp/") + path.section(QLatin1Char('/'), -1);
    // The working copy starts as the configuration file's text (none: all defaults). When it cannot be written the
    // live copy still holds the file's settings, and no save replaces the file until a working copy is written.
    m_live = new TProperty(dvrPath(m_tmppath), readWhole(dvrPath(m_path)), device);
    if (!device) m_live->sync();
    m_edit = new TProperty(QString(), device);
}

TConfig::~TConfig()
{
    delete m_live;
    delete m_edit;
}

void* TConfig::getproperty(int idx, int live)
{
    return (live ? m_live : m_edit)->section(idx);
}

// Compares section idx of both copies, hands both out, then copies one over the other; true when they differed.
static bool exchange(TProperty* edit, TProperty* live, int idx, void* outEdit, void* outLive, bool toLive)
{
    const size_t size = TProperty::sectionSize(idx);
    const bool differ = std::memcmp(live->section(idx), edit->section(idx), size) != 0;
    if (outEdit) std::memcpy(outEdit, edit->section(idx), size);
    if (outLive) std::memcpy(outLive, live->section(idx), size);
    if (toLive)
        std::memcpy(live->section(idx), edit->section(idx), size);
    else
        std::memcpy(edit->section(idx), live->section(idx), size);
    return differ;
}

int TConfig::apply(int idx, void* outEdit, void* outLive, int bsave)
{
    if (idx < 1 || idx > IDX_PROP_SEARCHOPT) return 0;
    const bool differ = exchange(m_edit, m_live, idx, outEdit, outLive, true);
    if (differ && bsave) save(idx);
    return differ ? 1 : 0;
}

int TConfig::revert(int idx, void* outEdit, void* outLive)
{
    if (idx < 1 || idx > IDX_PROP_SEARCHOPT) return 0;
    return exchange(m_edit, m_live, idx, outEdit, outLive, false) ? 1 : 0;
}

void TConfig::save(int idx)
{
    if (!m_live->write(idx < 0 ? -1 : idx)) {
        qWarning("TConfig::save: cannot write %s; %s is left as it was", qPrintable(m_tmppath), qPrintable(m_path));
        return;
    }
    const QByteArray swap = QFile::encodeName(dvrPath(QLatin1String(kSwapPath)));
    if (!writeWhole(swap, m_live->fileText())) {
        qWarning("TConfig::save: cannot write %s; %s is left as it was", kSwapPath, qPrintable(m_path));
        ::unlink(swap.constData());
        return;
    }
    // rename(2) replaces the file in one step, so a reader sees the old file or the new one, never a part of either
    if (std::rename(swap.constData(), QFile::encodeName(dvrPath(m_path)).constData()) != 0) {
        qWarning("TConfig::save: cannot replace %s; it is left as it was", qPrintable(m_path));
        ::unlink(swap.constData());
    }
}
void TConfig::setdefault(int idx)
{
    m_edit->setdefault(idx);
}

void TConfig::mend(int idx)
{
    if (idx < 1 || idx > IDX_PROP_SEARCHOPT) return;
    m_edit->write(idx); // the edit copy has no file: this changes only its text in memory
    m_edit->read(idx);
}

// All sections of src into dst, but AVCCAPS: DEVICES with the live version kept, 1..30, PTZDRV, TIMEZONE.
static void copyAll(TProperty* dst, TProperty* src, int liveVersion)
{
    dst->m_data.devices = src->m_data.devices;
    dst->m_data.devices.version = liveVersion;
    for (int id = 1; id <= IDX_PROP_TIMEZONE; ++id)
        std::memcpy(dst->section(id), src->section(id), TProperty::sectionSize(id));
}

// path is a product path ("/backup/...", "/tmp/..."), under the root like every fixed path
int TConfig::reload(const QString& path)
{
    const DeviceRecord& live = m_live->m_data.devices;
    if (path.isEmpty()) {
        copyAll(m_edit, m_live, live.version);
        return 0;
    }
    return reloadText(readWhole(dvrPath(path)));
}

int TConfig::reloadText(const QByteArray& text)
{
    const DeviceRecord& live = m_live->m_data.devices;
    // a foreign file is refused before any of its sections is read: their sizes follow its own camera count
    char model[32];
    int videos = 0;
    probeDevice(text, model, &videos);
    if (std::strncmp(model, live.model, sizeof model) != 0 || videos != live.videos) {
        qDebug("TConfig::reload WARNING!! szmodel:%s videos:%d\n", model, videos);
        return -1;
    }
    TProperty imported(QString(), text, nullptr);
    copyAll(m_edit, &imported, live.version);
    return 0;
}

void TConfig::keepPasswords()
{
    SettingsRecord& edit = m_edit->m_data;
    const SettingsRecord& live = m_live->m_data;
    std::memcpy(edit.netaddr.ppppw, live.netaddr.ppppw, sizeof edit.netaddr.ppppw);
    std::memcpy(edit.email.pw, live.email.pw, sizeof edit.email.pw);
    std::memcpy(edit.ddns.pw, live.ddns.pw, sizeof edit.ddns.pw);
    for (int i = 0; i < 8; ++i) {
        UserEntry& e = edit.user.users[i];
        const UserEntry& own = live.user.users[i];
        if (i == 0 || std::strncmp(e.name, own.name, sizeof e.name) == 0) {
            std::memcpy(e.password, own.password, sizeof e.password);
            continue;
        }
        const UserEntry imported = e;
        e = UserEntry{};
        std::memcpy(e.name, imported.name, sizeof e.name);
    }
}

QByteArray TConfig::withoutPasswords(const QByteArray& text)
{
    IniText ini;
    ini.parse(text);
    const auto blank = [&ini](const QString& group, const QString& key) {
        if (ini.find(group, key)) ini.set(group, key, QString());
    };
    blank(QStringLiteral("NETADDR"), QStringLiteral("ppppw"));
    blank(QStringLiteral("NETEMAIL"), QStringLiteral("pw"));
    blank(QStringLiteral("NETDDNS"), QStringLiteral("pw"));
    for (int i = 0; i < 8; ++i) blank(QStringLiteral("USER"), TProperty::keyName("pw", i));
    return ini.text();
}

int TConfig::getmaxlength(int kind)
{
    return kind == 0 ? 14 : 0;
}

QString TConfig::getrecordloadtext(const RecordEntry* entries, int cam)
{
    const int n = int(getrecordload(entries, cam) * 10);
    if (n % 10 == 0) return QString::asprintf("%d", n / 10);
    return QString::asprintf("%d.%d", n / 10, n % 10);
}

QString TConfig::timetext(int h, int m, int s)
{
    const bool twelve = m_live->m_data.dtform.time == 1;
    return QTime(h, m, s).toString(twelve ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss"));
}

QString TConfig::datetext(int y, int m, int d)
{
    const int form = m_live->m_data.dtform.date;
    const QString format = form == 1   ? QStringLiteral("MM/dd/yyyy")
                           : form == 2 ? QStringLiteral("dd/MM/yyyy")
                                       : QStringLiteral("yyyy/MM/dd");
    return QDate(y, m, d).toString(format);
}
