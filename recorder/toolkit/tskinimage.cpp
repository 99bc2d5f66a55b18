#include "toolkit/tskinimage.h"

#include "skin/skinbands.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <zlib.h>

// The pixels and their owners: the skin object and every view handed out.
struct TSkinImage::Buffer {
    std::atomic<int> refs{1};
    void* map = nullptr; // anonymous mapping of a banded skin: pages never written take no memory
    size_t mapSize = 0;
    QImage whole; // or the image of a file decoded whole
    std::atomic<qint64> decoded{0};

    static void release(void* info)
    {
        auto* b = static_cast<Buffer*>(info);
        if (b->refs.fetch_sub(1) != 1) return;
        if (b->map) munmap(b->map, b->mapSize);
        delete b;
    }
};

namespace
{

quint32 be32(const uchar* p)
{
    return qFromBigEndian<quint32>(p);
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of one row of 4-byte pixels in place; `above` is the row before, zeros for none.
bool unfilter(int filter, uchar* row, const uchar* above, int bytes)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (int i = 4; i < bytes; ++i) row[i] = uchar(row[i] + row[i - 4]);
        return true;
    case 2:
        for (int i = 0; i < bytes; ++i) row[i] = uchar(row[i] + above[i]);
        return true;
    case 3:
        for (int i = 0; i < 4; ++i) row[i] = uchar(row[i] + above[i] / 2);
        for (int i = 4; i < bytes; ++i) row[i] = uchar(row[i] + (row[i - 4] + above[i]) / 2);
        return true;
    case 4:
        for (int i = 0; i < 4; ++i) row[i] = uchar(row[i] + above[i]);
        for (int i = 4; i < bytes; ++i) row[i] = uchar(row[i] + paeth(row[i - 4], above[i], above[i - 4]));
        return true;
    default:
        return false;
    }
}

bool hasTransparency(const QImage& view)
{
    for (int y = 0; y < view.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(view.constScanLine(y));
        for (int x = 0; x < view.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}

} // namespace

TSkinImage::~TSkinImage()
{
    stopAhead();
    if (m_buffer) Buffer::release(m_buffer);
}

bool TSkinImage::open(const QString& path, const std::vector<QRect>& pictures)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray file = f.readAll();
    f.close();
    if (openBanded(file, pictures)) return true;
    return openWhole(path);
}

// A PNG of 8-bit RGBA rows, not interlaced, with the band index chunk; anything else is left to openWhole.
bool TSkinImage::openBanded(const QByteArray& file, const std::vector<QRect>& pictures)
{
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype n = file.size();
    if (n < 8 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    int w = 0, h = 0;
    std::vector<std::pair<qsizetype, qsizetype>> idat;
    const uchar* index = nullptr;
    quint32 indexSize = 0;
    for (qsizetype at = 8; at + 12 <= n;) {
        const quint32 len = be32(p + at);
        if (len > quint32(n - at - 12)) return false;
        const uchar* type = p + at + 4;
        const uchar* data = p + at + 8;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len != 13 || crc32(0, type, len + 4) != be32(data + len)) return false;
            w = int(be32(data));
            h = int(be32(data + 4));
            // 8-bit RGBA, deflate, adaptive filters, not interlaced
            if (std::memcmp(data + 8, "\x08\x06\x00\x00\x00", 5) != 0) return false;
        } else if (std::memcmp(type, skin::kBandChunk, 4) == 0) {
            if (crc32(0, type, len + 4) != be32(data + len)) return false;
            index = data;
            indexSize = len;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.emplace_back(at + 8, qsizetype(len));
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + qsizetype(len);
    }
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || !index || indexSize < 16 || idat.empty()) return false;
    const int rows = int(be32(index + 4)), bands = int(be32(index + 8));
    const quint32 earlyRows = be32(index + 12);
    if (be32(index) != skin::kBandVersion || rows < 1 || bands != (h + rows - 1) / rows ||
        indexSize != 16 + 4 * quint32(bands) || earlyRows > quint32(h))
        return false;

    m_file = file;
    if (idat.size() == 1) {
        m_stream = reinterpret_cast<const uchar*>(m_file.constData()) + idat[0].first;
        m_streamSize = idat[0].second;
    } else {
        for (const auto& [at, len] : idat) m_joined.append(file.constData() + at, int(len));
        m_stream = reinterpret_cast<const uchar*>(m_joined.constData());
        m_streamSize = m_joined.size();
    }
    m_bandStart.resize(size_t(bands) + 1);
    for (int b = 0; b < bands; ++b) {
        const quint32 start = be32(index + 16 + 4 * b);
        if (start >= quint32(m_streamSize) || (b > 0 && start <= m_bandStart[size_t(b - 1)])) {
            m_bandStart.clear();
            return false;
        }
        m_bandStart[size_t(b)] = start;
    }
    m_bandStart[size_t(bands)] = quint32(m_streamSize);

    const size_t mapSize = size_t(w) * size_t(h) * 4;
    void* map = mmap(nullptr, mapSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) {
        m_bandStart.clear();
        return false;
    }
    m_buffer = new Buffer;
    m_buffer->map = map;
    m_buffer->mapSize = mapSize;
    m_bits = static_cast<uchar*>(map);
    m_stride = qsizetype(w) * 4;
    m_size = QSize(w, h);
    // the skin always holds transparent pixels, so a pixmap of it is premultiplied
    m_format = QImage::Format_ARGB32_Premultiplied;
    m_bandRows = rows;
    m_bands = bands;
    m_bandState.reset(new std::atomic<int>[size_t(bands)]);
    for (int b = 0; b < bands; ++b) m_bandState[size_t(b)] = Todo;
    m_bandSpans.assign(size_t(bands), {});
    const QRect whole(QPoint(0, 0), m_size);
    for (const QRect& picture : pictures) {
        const QRect r = picture.intersected(whole);
        if (r.isEmpty()) continue;
        for (int b = r.top() / rows; b <= r.bottom() / rows; ++b)
            m_bandSpans[size_t(b)].emplace_back(r.left(), r.right() + 1);
    }
    for (auto& spans : m_bandSpans) {
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& s : spans) {
            if (!merged.empty() && s.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, s.second);
            else
                merged.push_back(s);
        }
        spans = std::move(merged);
    }
    startAhead(int(earlyRows));
    return true;
}

// Decoded whole, as a pixmap of the file would be; the pixmap goes before the image is touched, so nothing is copied.
bool TSkinImage::openWhole(const QString& path)
{
    QImage img;
    {
        const QPixmap pixmap(path);
        img = pixmap.toImage();
    }
    if (img.isNull()) return false;
    m_buffer = new Buffer;
    m_buffer->decoded = img.sizeInBytes();
    m_buffer->whole = std::move(img); // the only owner: bits() below does not copy
    m_bits = m_buffer->whole.bits();
    m_stride = m_buffer->whole.bytesPerLine();
    m_size = m_buffer->whole.size();
    m_format = m_buffer->whole.format();
    return true;
}

int TSkinImage::replaceWhite()
{
    int count = 0;
    if (m_format == QImage::Format_RGB32) {
        for (int y = 0; y < m_size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_bits + y * m_stride);
            for (int x = 0; x < m_size.width(); ++x)
                if (line[x] == 0xFFFFFFFFu) {
                    line[x] = 0xFFF0F0F0u;
                    ++count;
                }
        }
    } else if (m_format == QImage::Format_RGB16) {
        for (int y = 0; y < m_size.height(); ++y) {
            auto* line = reinterpret_cast<quint16*>(m_bits + y * m_stride);
            for (int x = 0; x < m_size.width(); ++x)
                if (line[x] == 0xFFFF) line[x] = 0xF7FF;
        }
    }
    return count;
}

qint64 TSkinImage::decodedBytes() const
{
    return m_buffer ? m_buffer->decoded.load() : 0;
}

QImage TSkinImage::view(const QRect& rect)
{
    decode(rect);
    return makeView(rect, true);
}

QImage TSkinImage::pendingView(const QRect& rect)
{
    return makeView(rect, false);
}

QImage TSkinImage::makeView(const QRect& rect, bool dropAlpha)
{
    const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (!m_buffer || r.isEmpty()) return QImage();
    const int depth = QImage::toPixelFormat(m_format).bitsPerPixel() / 8;
    const uchar* at = m_bits + r.top() * m_stride + r.left() * depth;
    QImage::Format format = m_format;
    if (dropAlpha && format == QImage::Format_ARGB32_Premultiplied &&
        !hasTransparency(QImage(at, r.width(), r.height(), int(m_stride), format)))
        format = QImage::Format_RGB32; // the same bytes, read without alpha
    m_buffer->refs.fetch_add(1);
    return QImage(at, r.width(), r.height(), int(m_stride), format, &Buffer::release, m_buffer);
}

bool TSkinImage::decoded(const QRect& rect) const
{
    const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (m_bandStart.empty() || r.isEmpty()) return true;
    for (int b = r.top() / m_bandRows; b <= r.bottom() / m_bandRows && b < m_bands; ++b)
        if (m_bandState[size_t(b)].load(std::memory_order_acquire) != Done) return false;
    return true;
}

void TSkinImage::decode(const QRect& rect)
{
    const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (!m_bandStart.empty() && !r.isEmpty()) decodeRows(r.top(), r.bottom());
}

void TSkinImage::decodeRows(int top, int bottom)
{
    for (int b = top / m_bandRows; b <= bottom / m_bandRows && b < m_bands; ++b) {
        if (m_bandState[size_t(b)].load(std::memory_order_acquire) == Done || claim(b)) continue;
        // a thread of the start is at it
        std::unique_lock<std::mutex> lock(m_doneMutex);
        m_bandDone.wait(lock, [&] { return m_bandState[size_t(b)].load(std::memory_order_acquire) == Done; });
    }
}

bool TSkinImage::claim(int band)
{
    int todo = Todo;
    if (!m_bandState[size_t(band)].compare_exchange_strong(todo, Busy)) return false;
    if (!decodeBand(band)) qWarning("skin: band %d of the image does not decode", band);
    {
        std::lock_guard<std::mutex> lock(m_doneMutex);
        m_bandState[size_t(band)].store(Done, std::memory_order_release);
    }
    m_bandDone.notify_all();
    return true;
}

void TSkinImage::startAhead(int rows)
{
    m_aheadBands = std::min(m_bands, (rows + m_bandRows - 1) / m_bandRows);
    const int threads = std::min(3, int(std::thread::hardware_concurrency()) - 1);
    for (int t = 0; t < threads && m_aheadBands > 0; ++t)
        m_ahead.emplace_back([this] {
            for (int b; !m_stop.load() && (b = m_nextAhead.fetch_add(1)) < m_aheadBands;) claim(b);
        });
}

void TSkinImage::stopAhead()
{
    m_stop = true;
    for (std::thread& t : m_ahead) t.join();
    m_ahead.clear();
}

bool TSkinImage::decodeBand(int band)
{
    const auto& spans = m_bandSpans[size_t(band)];
    if (spans.empty()) return true;
    const int w = m_size.width(), bytes = w * 4;
    const int top = band * m_bandRows, rows = std::min(m_bandRows, m_size.height() - top);
    std::vector<uchar> raw(size_t(bytes + 1) * 2, 0);
    uchar* cur = raw.data();
    uchar* above = raw.data() + bytes + 1;
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(m_stream + m_bandStart[size_t(band)]);
    z.avail_in = uInt(m_bandStart[size_t(band) + 1] - m_bandStart[size_t(band)]);
    bool ok = true;
    for (int y = 0; y < rows && ok; ++y) {
        z.next_out = cur;
        z.avail_out = uInt(bytes + 1);
        int r = Z_OK;
        while (z.avail_out > 0 && r == Z_OK) r = inflate(&z, Z_SYNC_FLUSH);
        // the band's first row never looks above it, which stays zero
        if (z.avail_out > 0 || !unfilter(cur[0], cur + 1, above + 1, bytes)) {
            ok = false;
            break;
        }
        auto* out = reinterpret_cast<QRgb*>(m_bits + (top + y) * m_stride);
        const uchar* px = cur + 1;
        for (const auto& [x0, x1] : spans)
            for (int x = x0; x < x1; ++x) {
                const uchar* s = px + 4 * x;
                const QRgb argb = qRgba(s[0], s[1], s[2], s[3]);
                out[x] = s[3] == 255 ? argb : s[3] == 0 ? 0 : qPremultiply(argb);
            }
        std::swap(cur, above);
    }
    inflateEnd(&z);
    for (const auto& [x0, x1] : spans) m_buffer->decoded += qint64(x1 - x0) * 4 * rows;
    return ok;
}
