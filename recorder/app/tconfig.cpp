#include "app/tconfig.h"

#include "app/caps.h"
#include "root/dvrpath.h"
#include "app/textconv.h"

#include <QDebug>
#include <QFile>
#include <QDate>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const char kSwapPath[] = "/dvr/config.tmp";

// Makes sure the file exists and is owner-only; QSettings keeps the mode of a file it rewrites.
void makeOwnerOnly(const QString& file)
{
    QFile f(file);
    if (!f.exists() && !f.open(QIODevice::WriteOnly)) qWarning("TConfig: cannot create %s", qPrintable(file));
    f.close();
    f.setPermissions(kOwnerOnly);
}

// Writes data into file from scratch, owner-only, flushed to the disk.
bool writeWhole(const QString& file, const QByteArray& data)
{
    QFile::remove(file);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    // set before any byte is written: the file holds passwords
    if (!f.setPermissions(kOwnerOnly)) return false;
    if (f.write(data) != data.size() || !f.flush()) return false;
    return ::fsync(f.handle()) == 0;
}

// DEVICES model and camera count of an INI file, read as the DEVICES read routine reads them, without touching any
// other group.
void probeDevice(const QString& file, char (&model)[32], int* videos)
{
    QSettings ini(file, QSettings::IniFormat);
    const QByteArray text = ini.value(QStringLiteral("DEVICES/model"), QStringLiteral("None")).toString().toLatin1();
    const int n = utf8PrefixLength(text.constData(), text.size(), int(sizeof model) - 1);
    std::memset(model, 0, sizeof model);
    std::memcpy(model, text.constData(), n);
    bool ok = false;
    *videos = ini.value(QStringLiteral("DEVICES/videos"), 20).toInt(&ok);
    if (!ok) *videos = 20;
}

// Identity of a file's content on the disk: QSettings writes a new file and renames it over the old one.
struct FileStamp {
    bool exists = false;
    ino_t inode = 0;
    timespec mtime{};
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && inode == o.inode && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileStamp fileStamp(const QString& file)
{
    FileStamp s;
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.mtime = st.st_mtim;
    return s;
}

} // namespace

TConfig::TConfig(const QString& path, const DeviceRecord* device) : m_path(path)
{
    m_tmppath = QStringLiteral("/tmp/") + path.section(QLatin1Char('/'), -1);
    const QString tmp = dvrPath(m_tmppath);
    QFile::remove(tmp);
    QFile::copy(dvrPath(m_path), tmp); // a missing configuration file leaves an empty working file: all defaults
    makeOwnerOnly(tmp);
    m_live = new TProperty(tmp, device);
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
    const QString tmpFile = dvrPath(m_tmppath);
    const FileStamp before = fileStamp(tmpFile);
    m_live->write(idx < 0 ? -1 : idx);
    // QSettings keeps its first error for good: once it is set, a write counts as done when it replaced the file
    if (m_live->status() != QSettings::NoError && fileStamp(tmpFile) == before) {
        qWarning("TConfig::save: cannot write %s; %s is left as it was", qPrintable(m_tmppath), qPrintable(m_path));
        return;
    }
    QFile tmp(tmpFile);
    if (!tmp.open(QIODevice::ReadOnly)) {
        qWarning("TConfig::save: cannot read %s; %s is left as it was", qPrintable(m_tmppath), qPrintable(m_path));
        return;
    }
    const QByteArray data = tmp.readAll();
    tmp.close();

    const QString swap = dvrPath(QLatin1String(kSwapPath));
    if (!writeWhole(swap, data)) {
        qWarning("TConfig::save: cannot write %s; %s is left as it was", kSwapPath, qPrintable(m_path));
        QFile::remove(swap);
        return;
    }
    // QFile::rename refuses to replace a file; rename(2) replaces it in one step, so a reader sees the old file or
    // the new one, never a part of either
    if (std::rename(QFile::encodeName(swap).constData(), QFile::encodeName(dvrPath(m_path)).constData()) != 0) {
        qWarning("TConfig::save: cannot replace %s; it is left as it was", qPrintable(m_path));
        QFile::remove(swap);
    }
}

void TConfig::setdefault(int idx)
{
    m_edit->setdefault(idx);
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
    // a foreign file is refused before any of its sections is read: their sizes follow its own camera count
    char model[32];
    int videos = 0;
    const QString file = dvrPath(path);
    probeDevice(file, model, &videos);
    if (std::strncmp(model, live.model, sizeof model) != 0 || videos != live.videos) {
        qDebug("TConfig::reload WARNING!! szmodel:%s videos:%d\n", model, videos);
        return -1;
    }
    TProperty imported(file, nullptr);
    copyAll(m_edit, &imported, live.version);
    return 0;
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
