/*
 * Reads the settings file once, when the object is built, and answers lookups from the parsed
 * text, so later edits of the file go unseen. A missing or unreadable file is parsed as empty
 * text, which leaves lookups to their fallbacks or to false.
 */
#include "libdal/simini.h"

#include "libdal/simstorage.h"

#include "app/initext.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dal
{

namespace
{

constexpr qint64 kMaxFileBytes = 1 << 20;

QByteArray readSettings(const QString& file)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO, which the regular-file test then drops.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return {};
    QByteArray data;
    struct stat st {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileBytes) {
        data.resize(int(st.st_size));
        qint64 got = 0;
        // A read may return less than asked, so it repeats until the size is reached or the file
        // ends early.
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        data.truncate(int(got));
    }
    ::close(fd);
    return data;
}

} // namespace

SimIni::SimIni() : m_ini(std::make_unique<IniText>())
{
    m_ini->parse(readSettings(settingsFile()));
}

SimIni::~SimIni() = default;

QVariant SimIni::value(const QString& group, const QString& key, const QVariant& fallback) const
{
    const QVariant* v = m_ini->find(group, key);
    return v ? *v : fallback;
}

int SimIni::number(const QString& group, const QString& key, int fallback, int lo, int hi) const
{
    bool ok = false;
    const int n = value(group, key).toInt(&ok);
    // Out-of-range numbers are not clamped: with 1 to 16 allowed and fallback 4, a stored 20 gives
    // 4.
    return ok && n >= lo && n <= hi ? n : fallback;
}

bool SimIni::hasAny(const QString& group, std::initializer_list<const char*> keys) const
{
    for (const char* k : keys)
        if (m_ini->find(group, QLatin1String(k))) return true;
    return false;
}

} // namespace dal
