// The simulated firmware side of the device layer: the check of a firmware file (a gzip stream whose CRC-32 and
// length trailer must match what it inflates to), the board's gigabit answer and firmware sent by a PC.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simptzfwr.h"

#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <zlib.h>

namespace
{

using dal::core;

// Atomic because it is read and written without g_syncLock, which guards the hook alone.
std::atomic<bool> g_gigabit{false};

std::mutex g_syncLock; // guards g_syncHook
std::function<void(const std::string&)> g_syncHook;

// True when the file is one complete gzip stream whose trailer (CRC-32 and size) agrees with its contents.
bool gzipIntact(const QString& hostPath)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and check the trailer itself,
    // so inflate reports Z_STREAM_END only once the CRC-32 and length have matched.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    unsigned char in[16384];
    unsigned char out[65536];
    int r = Z_OK;
    bool tail = false;
    // An empty or cut-off file leaves the loop through the read with r still Z_OK, and so counts
    // as not intact.
    while (r != Z_STREAM_END) {
        const qint64 n = f.read(reinterpret_cast<char*>(in), sizeof in);
        if (n <= 0) break;
        z.next_in = in;
        z.avail_in = uInt(n);
        do {
            // Each round overwrites the same output buffer, since the inflated bytes are needed
            // for the checksum and not kept.
            z.next_out = out;
            z.avail_out = sizeof out;
            r = inflate(&z, Z_NO_FLUSH);
        } while (r == Z_OK && z.avail_in > 0);
        if (r != Z_OK && r != Z_STREAM_END) break;
        // Catches extra bytes in the chunk that holds the end of the stream; the atEnd() test
        // below catches them when the stream ends exactly on a chunk boundary.
        if (r == Z_STREAM_END && z.avail_in > 0) tail = true;
    }
    inflateEnd(&z);
    // one stream, nothing after it
    return r == Z_STREAM_END && !tail && f.atEnd();
}

std::string versionText(int version)
{
    if (version <= 0) return "0.0.0.0";
    const std::string digits = std::to_string(version);
    std::string out;
    for (char c : digits) {
        if (!out.empty()) out += '.';
        out += c;
    }
    return out;
}

} // namespace

extern "C" {

int DalCheckValidFwr(const char* path, int* valid)
{
    core().record(__func__, dal::args(path, static_cast<const void*>(valid)));
    // The verdict goes out through `valid` alone: a null, empty, unreadable or damaged path stores
    // 0, and the call still returns 0.
    if (valid) *valid = path && *path && gzipIntact(QFile::decodeName(path)) ? 1 : 0;
    return 0;
}

} // extern "C"

namespace dal
{

void resetFwr()
{
    g_gigabit = false;
    std::lock_guard<std::mutex> lock(g_syncLock);
    g_syncHook = nullptr;
}

int syncFile(const char* buf, int size)
{
    if (!buf || size <= 0) return -1;
    // `buf` needs no terminating NUL within `size`; the path ends at the first NUL or after `size`
    // bytes.
    const std::string path(buf, strnlen(buf, size_t(size)));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0) return -1;
    // The hook is copied under the lock and called after it is released, so it may itself call
    // setSyncHook() without deadlock. It runs only after a successful fsync.
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard<std::mutex> lock(g_syncLock);
        hook = g_syncHook;
    }
    if (hook) hook(path);
    return 0;
}

bool gigabitEnabled()
{
    return g_gigabit;
}

} // namespace dal

namespace dalsim
{

void setGigabit(bool on)
{
    g_gigabit = on;
}

void setSyncHook(std::function<void(const std::string& path)> hook)
{
    std::lock_guard<std::mutex> lock(g_syncLock);
    g_syncHook = std::move(hook);
}

FirmwareDelivery sendFirmware(const std::string& name, const std::vector<uint8_t>& bytes, int version)
{
    FirmwareDelivery d;
    d.path = std::string(DalNetUploadDir()) + "/" + name;
    const std::string host = uploadDir() + "/" + name;
    // A negative start result is a refusal, and nothing is written to the upload folder then.
    if (!fireNet(CBT_NET_FU_START, nullptr, nullptr, version, &d.startResult)) return d;
    d.started = d.startResult >= 0;
    if (!d.started) return d;
    QFile f(QFile::decodeName(host.c_str()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        return d;
    // Closing flushes QFile's buffer; gzipIntact() opens the file again by name and could
    // otherwise see it incomplete.
    f.close();
    d.valid = gzipIntact(f.fileName());
    char text[512];
    std::snprintf(text, sizeof text, "fname:%s size:%d ver:%s", d.path.c_str(), int(bytes.size()),
                  versionText(version).c_str());
    // The end event is sent for a damaged file too, with 0 in place of 1.
    d.ended = fireNet(CBT_NET_FU_END, text, nullptr, d.valid ? 1 : 0);
    return d;
}

bool stopFirmware()
{
    return fireNet(CBT_NET_FU_STOP, nullptr, nullptr, 0);
}

} // namespace dalsim
