/*
 * Splits a GIF into single-frame GIFs, has Qt decode them and plays them on a worker thread, which
 * composes them on one canvas that paintEvent draws. Load or LoadFromMemory fills m_frames;
 * ShowPicture then draws a lone frame directly or starts run(), which renders, waits and disposes
 * frame by frame. m_frames and m_current are used by the worker without the lock, so the window
 * thread may change them only after Stop has joined it, as Unload does.
 */
#include "display/cpictureex.h"

#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <chrono>

namespace
{

// Little-endian: the bytes 0x2C 0x01 give 300. The casts keep bytes from 0x80 up from turning
// negative, and the caller must have checked that at + 1 lies in the buffer.
int u16(const QByteArray& d, int at)
{
    return static_cast<uint8_t>(d[at]) | (static_cast<uint8_t>(d[at + 1]) << 8);
}

// the end of a run of sub-blocks starting at pos (after its terminator), -1 when it runs past the buffer
int skipSubBlocks(const QByteArray& d, int pos)
{
    while (pos < d.size()) {
        const int len = static_cast<uint8_t>(d[pos]);
        ++pos;
        if (len == 0) return pos;
        pos += len;
    }
    return -1;
}

} // namespace

CPictureEx::CPictureEx(QWidget* parent) : QWidget(parent)
{
    m_background = palette().color(QPalette::Button);
}

CPictureEx::~CPictureEx()
{
    // Joins the worker before the members it uses go away; destroying a joinable std::thread would
    // end the process.
    Unload();
}

// Each image block is joined with the file's header, its global colour table and the control block
// before it into a complete one-frame GIF for Qt. A cut-off block ends the walk but the images
// found before it are kept, and a frame Qt cannot decode is left out.
std::vector<CPictureEx::Frame> CPictureEx::parseGif(const QByteArray& d, QSize* screen)
{
    std::vector<Frame> frames;
    if (d.size() < 13 || !d.startsWith("GIF") || (d.mid(3, 3) != "87a" && d.mid(3, 3) != "89a")) return frames;
    const QSize logical(u16(d, 6), u16(d, 8));
    if (screen) *screen = logical;
    const uint8_t packed = static_cast<uint8_t>(d[10]);
    int pos = 13;
    // Bit 7 says a table follows and the low three bits give its size: 0xF7 means 3 * 256 = 768
    // bytes, so the blocks start at 13 + 768 = 781.
    const int tableLen = (packed & 0x80) ? 3 * (1 << ((packed & 7) + 1)) : 0;
    pos += tableLen;
    if (pos > d.size()) return frames;
    const QByteArray head = d.left(13 + tableLen);

    struct Raw {
        QByteArray control, image;
        QRect rect;
        int delay, disposal;
    };
    std::vector<Raw> raws;
    QByteArray control;
    int delay = 0, disposal = 0;
    while (pos < d.size()) {
        const uint8_t tag = static_cast<uint8_t>(d[pos]);
        if (tag == 0x3B) break;
        if (tag == 0x21) {
            if (pos + 2 > d.size()) break;
            const uint8_t label = static_cast<uint8_t>(d[pos + 1]);
            const int end = skipSubBlocks(d, pos + 2);
            if (end < 0) break;
            // With eight bytes in the block, the flags at pos + 3 and the delay at pos + 4 and pos
            // + 5 are within the buffer.
            if (label == 0xF9 && end - pos >= 8) {
                control = d.mid(pos, end - pos);
                disposal = (static_cast<uint8_t>(d[pos + 3]) >> 2) & 7;
                delay = u16(d, pos + 4);
            }
            pos = end;
            continue;
        }
        if (tag == 0x2C) {
            if (pos + 10 > d.size()) break;
            const QRect rect(u16(d, pos + 1), u16(d, pos + 3), u16(d, pos + 5), u16(d, pos + 7));
            const uint8_t ip = static_cast<uint8_t>(d[pos + 9]);
            int p = pos + 10 + ((ip & 0x80) ? 3 * (1 << ((ip & 7) + 1)) : 0);
            if (p + 1 > d.size()) break;
            const int end = skipSubBlocks(d, p + 1); // after the LZW code size byte
            if (end < 0) break;
            raws.push_back({control, d.mid(pos, end - pos), rect, delay, disposal});
            // A control block counts for the next image only, so an image without one gets delay 0
            // and disposal 0.
            control.clear();
            delay = disposal = 0;
            pos = end;
            continue;
        }
        break; // an unknown block ends the walk
    }
    // A lone image is decoded from the whole buffer and placed at 0,0 with the size Qt gives it,
    // not with its block's rectangle.
    if (raws.size() == 1) {
        Frame f;
        f.image = QImage::fromData(d, "GIF");
        if (f.image.isNull()) return frames;
        f.rect = QRect(QPoint(0, 0), f.image.size());
        f.delay = raws[0].delay;
        f.disposal = raws[0].disposal;
        frames.push_back(f);
        return frames;
    }
    for (const Raw& r : raws) {
        const QByteArray single = head + r.control + r.image + QByteArray(1, '\x3B');
        Frame f;
        f.image = QImage::fromData(single, "GIF");
        if (f.image.isNull()) continue;
        f.image = f.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Qt places the frame on the whole logical screen; keep only its own rectangle
        if (f.image.size() == logical && logical != r.rect.size()) f.image = f.image.copy(r.rect);
        f.rect = r.rect;
        f.delay = r.delay;
        f.disposal = r.disposal;
        frames.push_back(f);
    }
    return frames;
}

bool CPictureEx::Load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    if (data.isEmpty()) return false;
    return LoadFromMemory(data);
}

bool CPictureEx::LoadFromMemory(const QByteArray& data)
{
    // The old picture is stopped and dropped first, so a failed load leaves the control empty.
    Unload();
    QSize screen;
    std::vector<Frame> frames = parseGif(data, &screen);
    if (frames.empty()) {
        // A GIF without a usable frame fails here; only other data is tried as a still picture.
        if (data.startsWith("GIF")) return false;
        Frame f;
        f.image = QImage::fromData(data);
        if (f.image.isNull()) return false;
        f.rect = QRect(QPoint(0, 0), f.image.size());
        frames.push_back(f);
        screen = f.image.size();
    }
    // A logical screen with a zero side would give a null canvas, so the first frame's size is
    // used instead.
    if (screen.isEmpty()) screen = frames.front().image.size();
    m_frames = std::move(frames);
    m_size = screen;
    m_current = 0;
    m_background = palette().color(QPalette::Button);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_canvas = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_canvas.fill(m_background);
    }
    resize(m_size);
    return true;
}

bool CPictureEx::ShowPicture()
{
    if (m_frames.empty()) return false;
    if (m_frames.size() == 1) {
        render(0);
        update();
        return true;
    }
    // A running animation goes on as it is; assigning to a joinable std::thread would end the
    // process.
    if (m_thread.joinable()) return true;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void CPictureEx::render(int index)
{
    const Frame& f = m_frames[index];
    std::lock_guard<std::mutex> lock(m_lock);
    // Disposal 3 puts back what was there before, so the area is saved before the frame covers it.
    if (f.disposal == 3) m_saved = m_canvas.copy(f.rect);
    QPainter p(&m_canvas);
    p.drawImage(f.rect.topLeft(), f.image);
}

void CPictureEx::dispose(int index)
{
    const Frame& f = m_frames[index];
    std::lock_guard<std::mutex> lock(m_lock);
    QPainter p(&m_canvas);
    if (f.disposal == 2) {
        // Source mode replaces the pixels, alpha included; the default mode would let the old
        // frame show through wherever the new pixels are transparent.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(f.rect, m_background);
    } else if (f.disposal == 3 && !m_saved.isNull()) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(f.rect.topLeft(), m_saved);
    }
}

void CPictureEx::run()
{
    QPointer<CPictureEx> self(this);
    // QWidget::update belongs to the window thread, so the worker queues it there; self is tested
    // again when the call runs, as the widget may be gone by then.
    auto repaint = [self] {
        QMetaObject::invokeMethod(
            self,
            [self] {
                if (self) self->update();
            },
            Qt::QueuedConnection);
    };
    // A restart goes on at m_current, whose frame may still be on the canvas from before Stop, so
    // its disposal comes first.
    dispose(m_current);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_stop) return;
        }
        render(m_current);
        repaint();
        const int wait = frameWaitMs(m_frames[m_current].delay);
        {
            std::unique_lock<std::mutex> lock(m_lock);
            // The wait tests m_stop under the lock before it sleeps, so a Stop since the check
            // above is not missed, and a long delay is cut short.
            if (m_wake.wait_for(lock, std::chrono::milliseconds(wait), [this] { return m_stop; })) return;
        }
        dispose(m_current);
        // With three frames m_current goes 0, 1, 2 and back to 0; the cleared canvas keeps one
        // round's leftovers out of the next.
        if (++m_current >= static_cast<int>(m_frames.size())) {
            m_current = 0;
            std::lock_guard<std::mutex> lock(m_lock);
            m_canvas.fill(m_background);
        }
    }
}

void CPictureEx::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    // The lock is released by now: the worker needs it to see m_stop, so joining while holding it
    // would never return.
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_lock);
    m_stop = false;
}

void CPictureEx::Unload()
{
    Stop();
    m_frames.clear();
    m_size = QSize();
    m_current = 0;
    std::lock_guard<std::mutex> lock(m_lock);
    m_canvas = QImage();
    m_saved = QImage();
}

QImage CPictureEx::canvas() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The pixels are copied while the lock is held, so the caller's image does not share data with
    // the one the worker paints.
    return m_canvas.copy();
}

void CPictureEx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_canvas.isNull()) p.drawImage(0, 0, m_canvas);
}
