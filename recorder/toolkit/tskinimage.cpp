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
    // Starts at one for the TSkinImage itself; makeView adds one for each view it hands out.
    std::atomic<int> refs{1};
    void* map = nullptr; // anonymous mapping of a banded skin: pages never written take no memory
    size_t mapSize = 0;
    QImage whole; // or the image of a file decoded whole
    // Atomic because bands may finish on several threads at once.
    std::atomic<qint64> decoded{0};

    // Serves both as the cleanup function QImage calls when the last copy of a view goes and as
    // the destructor's own way out. fetch_sub returns the count before the subtraction, so the
    // caller that sees 1 was the last owner and frees the pixels.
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

// PNG and the band index store numbers high byte first; reading through a byte pointer also works
// where the number is not aligned.
quint32 be32(const uchar* p)
{
    return qFromBigEndian<quint32>(p);
}

// Predicts a byte from its left (a), upper (b) and upper left (c) neighbours, taking the one
// nearest to a + b - c, with ties going to a, then b. With a=10, b=20, c=15 the estimate is 15,
// the distances are 5, 5 and 0, and c is chosen.
int paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of one row of 4-byte pixels in place; `above` is the row before, zeros for none.
bool unfilter(int filter, uchar* row, const uchar* above, int bytes)
{
    // Sums wrap modulo 256 through the uchar cast. The first four bytes have no pixel to their
    // left, which counts as zero, so filters 3 and 4 handle them apart; for filter 4 the
    // prediction then comes down to the byte above. The rows must run left to right, because each
    // byte builds on one already restored four places earlier.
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

quint16 be16(const uchar* p)
{
    return qFromBigEndian<quint16>(p);
}

// Reads the view as 32-bit pixels, so it may only be given such formats. It stops at the first
// pixel that is not opaque; only a fully opaque area costs a complete scan.
bool hasTransparency(const QImage& view)
{
    for (int y = 0; y < view.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(view.constScanLine(y));
        for (int x = 0; x < view.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}

// How the table's format code is held; false for a code it does not know.
bool qtFormat(int code, QImage::Format& format)
{
    switch (code) {
    case skin::Premultiplied:
        format = QImage::Format_ARGB32_Premultiplied;
        return true;
    case skin::Rgb888:
        format = QImage::Format_RGB888;
        return true;
    case skin::Indexed:
        format = QImage::Format_Indexed8;
        return true;
    default:
        return false;
    }
}

int bytesPerPixel(QImage::Format format)
{
    return QImage::toPixelFormat(format).bitsPerPixel() / 8;
}

// An image over pixels owned elsewhere. Read-only, but for an indexed one: giving a read-only image its colour
// table copies it (nothing paints on skin pictures).
QImage imageOver(const uchar* at, int w, int h, int stride, QImage::Format format, const QVector<QRgb>& palette,
                 QImageCleanupFunction release, void* owner)
{
    // An empty palette means the format is not indexed, and the const pointer makes QImage treat
    // the pixels as read-only.
    if (palette.isEmpty()) return QImage(at, w, h, stride, format, release, owner);
    QImage image(const_cast<uchar*>(at), w, h, stride, format, release, owner);
    image.setColorTable(palette);
    return image;
}

// Pixels of one row of RGBA into a picture's row in its format; false for a colour its palette lacks.
bool storeRow(const uchar* rgba, int width, QImage::Format format, const QVector<QRgb>& palette, uchar* out)
{
    // The indexed case needs a palette that is not empty and ascending; readPictures refuses a
    // table that breaks either rule.
    switch (format) {
    case QImage::Format_RGB888:
        for (int x = 0; x < width; ++x, rgba += 4, out += 3) {
            out[0] = rgba[0];
            out[1] = rgba[1];
            out[2] = rgba[2];
        }
        return true;
    case QImage::Format_Indexed8: {
        // runs of one colour are the rule
        QRgb last = palette.front();
        uchar index = 0;
        bool ok = true;
        for (int x = 0; x < width; ++x, rgba += 4) {
            const QRgb c = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
            if (c != last) {
                // The search runs only when the colour changes. The position found is the pixel's
                // index and has to fit a byte. A colour that is missing leaves its pixel as it was
                // and the row goes on, so one bad pixel does not lose the rest.
                const auto at = std::lower_bound(palette.cbegin(), palette.cend(), c);
                if (at == palette.cend() || *at != c) {
                    ok = false;
                    continue;
                }
                last = c;
                index = uchar(at - palette.cbegin());
            }
            out[x] = index;
        }
        return ok;
    }
    default: {
        auto* argb = reinterpret_cast<QRgb*>(out);
        for (int x = 0; x < width; ++x, rgba += 4) {
            const QRgb c = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
            // Opaque pixels are stored unchanged and fully transparent ones become plain zero
            // whatever colour they carried; only the ones between need the multiplication. Red 255
            // at alpha 128, for example, is stored as red 128.
            argb[x] = rgba[3] == 255 ? c : rgba[3] == 0 ? 0 : qPremultiply(c);
        }
        return true;
    }
    }
}

} // namespace

TSkinImage::~TSkinImage()
{
    // The threads write through m_bits and use the band tables, so they have to end before the
    // buffer may be unmapped and the members destroyed.
    stopAhead();
    if (m_buffer) Buffer::release(m_buffer);
}

bool TSkinImage::open(const QString& path, const std::vector<QRect>& pictures)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray file = f.readAll();
    f.close();
    // A banded attempt that returns false leaves no size and no band table behind, so openWhole
    // starts from a clean state.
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
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes beside
    // the data. The 13-byte IHDR at 8 puts the next chunk at 33. The loop condition keeps n - at -
    // 12 from going negative before the length is compared with it.
    for (qsizetype at = 8; at + 12 <= n;) {
        const quint32 len = be32(p + at);
        if (len > quint32(n - at - 12)) return false;
        const uchar* type = p + at + 4;
        const uchar* data = p + at + 8;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // The CRC of a chunk covers its type as well as its data, which is why it starts at
            // type and runs for len + 4 bytes.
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
    // The band count must be the height divided by the rows of a band, rounded up: 1000 rows in
    // bands of 64 make 16, the last with 40 rows. The 20 bytes are the four leading numbers and
    // the picture count that follows the band starts, so readPictures can read that count
    // unchecked.
    if (be32(index) != skin::kBandVersion || rows < 1 || bands != (h + rows - 1) / rows ||
        indexSize < 20 + 4 * quint32(bands) || earlyRows > quint32(h))
        return false;
    // Undoes what was set so far. A band table left filled would make the other methods take a
    // file decoded whole for a banded one.
    const auto fail = [this] {
        m_size = QSize();
        m_pictures.clear();
        m_bandStart.clear();
        m_file.clear();
        m_joined.clear();
        return false;
    };
    // Has to be set before readPictures, which clips and checks against m_size.
    m_size = QSize(w, h);
    if (!readPictures(index + 16 + 4 * bands, index + indexSize, pictures)) return fail();

    m_file = file;
    // A single chunk is read in place from m_file, which therefore has to stay unmodified as long
    // as bands may be decoded. Several chunks are joined first, since a band may run across their
    // border.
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
        // Starts must rise strictly and lie inside the stream, so each band has at least one byte
        // of input.
        if (start >= quint32(m_streamSize) || (b > 0 && start <= m_bandStart[size_t(b - 1)])) return fail();
        m_bandStart[size_t(b)] = start;
    }
    // One entry more than there are bands, so that the end of the last band is found like that of
    // the others, as the start of the next.
    m_bandStart[size_t(bands)] = quint32(m_streamSize);

    size_t mapSize = 0;
    // Pictures are packed one after the other. Strides are multiples of 4, so each offset is too,
    // and 32-bit pixels stay aligned.
    for (Picture& pic : m_pictures) {
        pic.offset = mapSize;
        mapSize += size_t(pic.stride) * size_t(pic.rect.height());
    }
    // mmap refuses a length of zero, which would occur when no picture is asked for. Anonymous
    // pages read as zero, so pixels not decoded yet are zero.
    void* map = mmap(nullptr, std::max<size_t>(mapSize, 1), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return fail();
    m_buffer = new Buffer;
    m_buffer->map = map;
    m_buffer->mapSize = std::max<size_t>(mapSize, 1);
    m_bits = static_cast<uchar*>(map);
    // the skin always holds transparent pixels, so a pixmap of it is premultiplied
    m_format = QImage::Format_ARGB32_Premultiplied;
    m_bandRows = rows;
    m_bands = bands;
    m_bandState.reset(new std::atomic<int>[size_t(bands)]);
    for (int b = 0; b < bands; ++b) m_bandState[size_t(b)] = Todo;
    m_bandPictures.assign(size_t(bands), {});
    // A picture is listed in each band it touches: with 64 rows to a band, rows 100 to 149 fall in
    // bands 1 and 2.
    for (size_t i = 0; i < m_pictures.size(); ++i)
        for (int b = m_pictures[i].rect.top() / rows; b <= m_pictures[i].rect.bottom() / rows; ++b)
            m_bandPictures[size_t(b)].push_back(int(i));
    // Comes last because the threads read the tables filled above without a lock; from here on
    // these must not change.
    startAhead(int(earlyRows));
    return true;
}

// The pictures asked for, each with the format and palette the file's table gives it (premultiplied ARGB where the
// table has none), in the order they lie in the image; false for a damaged table.
bool TSkinImage::readPictures(const uchar* table, const uchar* end, const std::vector<QRect>& pictures)
{
    struct Entry {
        QRect rect;
        QImage::Format format;
        QVector<QRgb> palette;
    };
    std::vector<Entry> entries;
    const QRect whole(QPoint(0, 0), m_size);
    const quint32 count = be32(table);
    table += 4;
    for (quint32 i = 0; i < count; ++i) {
        // An entry has 11 fixed bytes: four 16-bit numbers for the rectangle, one byte of format
        // and a 16-bit colour count, followed by 4 bytes a colour. Checking at each entry also
        // ends the loop early when the count is larger than the table.
        if (end - table < 11) return false;
        Entry e{QRect(be16(table), be16(table + 2), be16(table + 4), be16(table + 6)), {}, {}};
        const bool known = qtFormat(table[8], e.format);
        const int colours = be16(table + 9);
        table += 11;
        // Colours must be present exactly when the format is indexed, as imageOver tells the two
        // apart by the palette alone.
        if (!known || !whole.contains(e.rect) || (e.format == QImage::Format_Indexed8) != (colours > 0) ||
            colours > skin::kMaxPalette || end - table < 4 * colours)
            return false;
        e.palette.resize(colours);
        for (int c = 0; c < colours; ++c, table += 4) {
            e.palette[c] = qRgba(table[0], table[1], table[2], table[3]);
            // ascending: looked up by halves
            if (c > 0 && e.palette[c] <= e.palette[c - 1]) return false;
        }
        entries.push_back(std::move(e));
    }
    if (table != end) return false;

    m_pictures.clear();
    for (const QRect& asked : pictures) {
        // Clipped before the search, so a picture reaching over the edge matches an entry only by
        // its clipped rectangle.
        const QRect r = asked.intersected(whole);
        if (r.isEmpty()) continue;
        Picture pic;
        pic.rect = r;
        for (const Entry& e : entries)
            if (e.rect == r) {
                pic.format = e.format;
                pic.palette = e.palette;
                break;
            }
        // Rounds the row up to a multiple of 4 bytes: 101 pixels of 3 bytes are 303, stored in
        // 304.
        pic.stride = (r.width() * bytesPerPixel(pic.format) + 3) & ~3;
        m_pictures.push_back(std::move(pic));
    }
    // Offsets and the band lists are derived from this order afterwards, the lists by position, so
    // sorting later would break them.
    std::stable_sort(m_pictures.begin(), m_pictures.end(), [](const Picture& a, const Picture& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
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
    // A banded image has the premultiplied format and passes through unchanged with a count of 0.
    // The pixels are altered in the shared buffer, so views already handed out show the change as
    // well.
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
            // 0xF7FF lowers the 5-bit red from 31 to 30 and leaves green and blue full, the
            // smallest step away from white in red.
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

// Leaves out the scan for transparency, so a view of a file decoded whole keeps the format of the
// image.
QImage TSkinImage::pendingView(const QRect& rect)
{
    return makeView(rect, false);
}

const TSkinImage::Picture* TSkinImage::pictureOf(const QRect& rect) const
{
    const Picture* within = nullptr;
    for (const Picture& pic : m_pictures) {
        // An exact match wins over a larger picture that also contains the area, even when the
        // larger one comes first. An area that no single picture contains gives null, since its
        // rows would not lie together in the buffer.
        if (pic.rect == rect) return &pic;
        if (!within && pic.rect.contains(rect)) within = &pic;
    }
    return within;
}

QImage TSkinImage::makeView(const QRect& rect, bool dropAlpha)
{
    const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
    if (!m_buffer || r.isEmpty()) return QImage();
    if (!m_bandStart.empty()) {
        const Picture* pic = pictureOf(r);
        if (!pic) return QImage();
        // The position is counted from the picture's corner, not the image's. For a 24-bit picture
        // at (200,100) with stride 240, an area at (210,103) starts 3 * 240 + 10 * 3 = 750 bytes
        // after the picture's offset.
        const uchar* at = m_bits + pic->offset + size_t(r.top() - pic->rect.top()) * size_t(pic->stride) +
                          size_t(r.left() - pic->rect.left()) * size_t(bytesPerPixel(pic->format));
        // The view's share is taken before the image exists, because its cleanup gives one back.
        m_buffer->refs.fetch_add(1);
        return imageOver(at, r.width(), r.height(), pic->stride, pic->format, pic->palette, &Buffer::release,
                         m_buffer);
    }
    const uchar* at = m_bits + r.top() * m_stride + r.left() * bytesPerPixel(m_format);
    QImage::Format format = m_format;
    if (dropAlpha && format == QImage::Format_ARGB32_Premultiplied &&
        !hasTransparency(QImage(at, r.width(), r.height(), int(m_stride), format)))
        format = QImage::Format_RGB32; // the same bytes, read without alpha
    m_buffer->refs.fetch_add(1);
    return QImage(at, r.width(), r.height(), int(m_stride), format, &Buffer::release, m_buffer);
}

QImage TSkinImage::subView(const QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    // With less than a byte a pixel, an area may begin in the middle of a byte, which no pointer
    // can express.
    if (image.depth() % 8 != 0 || r.isEmpty()) return image.copy(rect);
    const uchar* at = image.constBits() + r.top() * image.bytesPerLine() + r.left() * (image.depth() / 8);
    // The heap copy of the QImage shares its pixels and holds them until the cleanup deletes it
    // with the last copy of the result.
    return imageOver(
        at, r.width(), r.height(), image.bytesPerLine(), image.format(), image.colorTable(),
        [](void* keep) { delete static_cast<QImage*>(keep); }, new QImage(image));
}

bool TSkinImage::decoded(const QRect& rect) const
{
    const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
    // True for an area outside the image too: there is nothing to wait for.
    if (m_bandStart.empty() || r.isEmpty()) return true;
    // The acquire load pairs with the release store in claim, so a caller that sees Done also sees
    // the pixels another thread wrote.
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
        // Either the band is ready, or this thread takes and decodes it here; only a band that
        // another thread holds leads to the wait below.
        if (m_bandState[size_t(b)].load(std::memory_order_acquire) == Done || claim(b)) continue;
        // a thread of the start is at it
        std::unique_lock<std::mutex> lock(m_doneMutex);
        m_bandDone.wait(lock, [&] { return m_bandState[size_t(b)].load(std::memory_order_acquire) == Done; });
    }
}

bool TSkinImage::claim(int band)
{
    int todo = Todo;
    // The exchange succeeds for one thread only, so no two threads write the same band's pixels.
    if (!m_bandState[size_t(band)].compare_exchange_strong(todo, Busy)) return false;
    // A band that fails still becomes Done; otherwise those waiting for it would never wake. Its
    // rows not reached keep their zeros.
    if (!decodeBand(band)) qWarning("skin: band %d of the image does not decode", band);
    {
        // Storing under the mutex keeps the change from falling between a waiter's test and its
        // sleep, where the notification would be missed.
        std::lock_guard<std::mutex> lock(m_doneMutex);
        m_bandState[size_t(band)].store(Done, std::memory_order_release);
    }
    m_bandDone.notify_all();
    return true;
}

void TSkinImage::startAhead(int rows)
{
    // Rounded up to full bands: 200 rows at 64 to a band make 4.
    m_aheadBands = std::min(m_bands, (rows + m_bandRows - 1) / m_bandRows);
    // One core is left to the caller. hardware_concurrency may return 0 when unknown, which gives
    // -1 and no threads; the bands are then decoded when asked for.
    const int threads = std::min(3, int(std::thread::hardware_concurrency()) - 1);
    for (int t = 0; t < threads && m_aheadBands > 0; ++t)
        m_ahead.emplace_back([this] {
            // The counter hands out each band number once. A band that a view has claimed
            // meanwhile is skipped, as claim returns false at once.
            for (int b; !m_stop.load() && (b = m_nextAhead.fetch_add(1)) < m_aheadBands;) claim(b);
        });
}

void TSkinImage::stopAhead()
{
    m_stop = true;
    // A thread looks at m_stop only between bands, so the join may last as long as the band it is
    // decoding.
    for (std::thread& t : m_ahead) t.join();
    m_ahead.clear();
}

bool TSkinImage::decodeBand(int band)
{
    const auto& pictures = m_bandPictures[size_t(band)];
    // No picture has rows here, so the band counts as done without being inflated.
    if (pictures.empty()) return true;
    const int w = m_size.width(), bytes = w * 4;
    const int top = band * m_bandRows, rows = std::min(m_bandRows, m_size.height() - top);
    // Two rows, each with its leading filter byte, take turns as the current one and the one
    // above.
    std::vector<uchar> raw(size_t(bytes + 1) * 2, 0);
    uchar* cur = raw.data();
    uchar* above = raw.data() + bytes + 1;
    z_stream z{};
    // Negative window bits select raw deflate without header or checksum. Each band begins with a
    // fresh state, so its data must start on a byte and not refer back to earlier bands.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(m_stream + m_bandStart[size_t(band)]);
    z.avail_in = uInt(m_bandStart[size_t(band) + 1] - m_bandStart[size_t(band)]);
    bool ok = true;
    for (int y = top; y < top + rows && ok; ++y) {
        z.next_out = cur;
        z.avail_out = uInt(bytes + 1);
        // inflate may return with the row only partly filled, hence the loop. The end of the
        // stream or lack of input changes r and ends it; the row is good only if no room is left.
        int r = Z_OK;
        while (z.avail_out > 0 && r == Z_OK) r = inflate(&z, Z_SYNC_FLUSH);
        // the band's first row never looks above it, which stays zero
        if (z.avail_out > 0 || !unfilter(cur[0], cur + 1, above + 1, bytes)) {
            ok = false;
            break;
        }
        for (int i : pictures) {
            const Picture& pic = m_pictures[size_t(i)];
            if (y < pic.rect.top() || y > pic.rect.bottom()) continue;
            uchar* out = m_bits + pic.offset + size_t(y - pic.rect.top()) * size_t(pic.stride);
            // storeRow stands before the && so that the remaining pictures of this row are still
            // written after one has failed.
            ok = storeRow(cur + 1 + 4 * pic.rect.left(), pic.rect.width(), pic.format, pic.palette, out) && ok;
        }
        // The restored row becomes the one above for the next, whose filters work on restored
        // bytes.
        std::swap(cur, above);
    }
    inflateEnd(&z);
    for (int i : pictures) {
        const Picture& pic = m_pictures[size_t(i)];
        // Counts the rows the picture and the band share: band rows 64 to 127 and picture rows 100
        // to 149 give 128 - 100 = 28.
        const int inBand = std::min(top + rows, pic.rect.bottom() + 1) - std::max(top, pic.rect.top());
        m_buffer->decoded += qint64(pic.rect.width()) * bytesPerPixel(pic.format) * inBand;
    }
    return ok;
}
