/*
 * Converts the pictures handed to the renderer, paints them with texts, marks and frame, and turns
 * Qt input into window messages. Entry points store raw pixels in the shared state under its lock;
 * paintEvent takes the same lock and converts them, directly into the window's buffer where
 * possible and otherwise into a kept cell. Texts are rendered into small cached images and rebuilt
 * only when the records or the window size change. Input events and messages sent to the handle
 * both pass through windowProc, where the hook comes before the window's own answers.
 */
#include "skelvraview.h"

#include "paint/fills.h"
#include "skelvra/fontfaces.h"
#include "skelvrafonts.h"
#include "skelvramsg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale_argb.h>

namespace
{

// fromRgba keeps the alpha byte; the QColor constructor that takes a QRgb would make the colour
// opaque.
QColor argb(uint32_t v)
{
    return QColor::fromRgba(v);
}

// Trusts neither the length nor the terminator alone: the length is held to 0..260 and the text
// ends at the first NUL before it. Length 10 with a NUL at index 4 gives four characters.
QString recordText(const TextRecord& r)
{
    int n = std::clamp(r.length, 0, kTextRecordChars);
    int z = 0;
    while (z < n && r.text[z] != 0) ++z;
    return QString::fromUtf16(r.text, z);
}

// Each coordinate is cut to 16 bits, so a drag that leaves the window at x = -5 arrives as 0xFFFB
// and reads as -5 again when taken as a signed word.
LPARAM pointParam(const QPoint& p)
{
    return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
}

// Builds the Windows flags for held buttons and modifiers; the left button with Shift gives 0x0001
// | 0x0004 = 0x0005.
WPARAM keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    WPARAM w = 0;
    if (buttons & Qt::LeftButton) w |= 0x0001;
    if (buttons & Qt::RightButton) w |= 0x0002;
    if (mods & Qt::ShiftModifier) w |= 0x0004;
    if (mods & Qt::ControlModifier) w |= 0x0008;
    if (buttons & Qt::MiddleButton) w |= 0x0010;
    return w;
}

// Qt key -> virtual-key code, for the keys a pane can act on
WPARAM virtualKey(int key)
{
    // Qt's codes for digits and letters are the ASCII ones, which virtual keys share: A is 0x41 in
    // both.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    // Function keys run in sequence in both sets, so F5 becomes 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 0x70 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_Tab:
        return 0x09;
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    default:
        // Zero stands for a key without a mapping, and the key handlers then send nothing.
        return 0;
    }
}

// Draws the text with its shadow; returns a rectangle holding every pixel it drew.
QRect drawText(QPainter& p, const QRect& area, const TextRecord& r)
{
    if (r.enable == 0) return QRect();
    const QString text = recordText(r);
    if (text.isEmpty()) return QRect();
    // The font size follows the height of the whole window, not of the inset box used for placing.
    p.setFont(skelvraFont(r.fontId, area.height()));
    int align = Qt::AlignTop | Qt::AlignLeft;
    switch (r.position) {
    case 2:
        align = Qt::AlignTop | Qt::AlignRight;
        break;
    case 5:
        align = Qt::AlignCenter;
        break;
    case 8:
        align = Qt::AlignBottom | Qt::AlignLeft;
        break;
    case 10:
        align = Qt::AlignBottom | Qt::AlignRight;
        break;
    default:
        break;
    }
    const QRect box = area.adjusted(4, 3, -4, -3);
    QRect shadow, drawn;
    p.setPen(argb(r.shadow));
    // The shadow goes first, one point right and down, so the text covers it. Both calls report
    // the bounds of what they laid out, and their union is returned.
    p.drawText(box.translated(1, 1), align, text, &shadow);
    p.setPen(argb(r.colour));
    p.drawText(box, align, text, &drawn);
    // glyphs may reach a little past their advance, and smoothing a pixel further
    return (shadow | drawn).adjusted(-4, -4, 4, 4);
}

// the smallest rectangle holding every pixel of a premultiplied image within `within` that is not transparent
QRect coveredPixels(const QImage& img, const QRect& within)
{
    // Scans each row inwards from both ends and widens the bounds. Pixels in columns 3 to 7 of row
    // 2 and 5 to 9 of row 4 give the rectangle from (3,2) to (9,4). An image without drawn pixels
    // gives an empty rectangle.
    if (within.isEmpty()) return QRect();
    const int w = within.right() + 1;
    int left = w, right = -1, top = -1, bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x = within.left();
        while (x < w && line[x] == 0) ++x;
        // A blank row is skipped here, which also guarantees that the scan from the right finds a
        // pixel to stop at.
        if (x == w) continue;
        int last = w - 1;
        while (line[last] == 0) --last;
        left = std::min(left, x);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// one mark per indicator bit, in a row at the top left under the date
void drawMarks(QPainter& p, const QRect& area, DWORD status)
{
    struct Mark {
        DWORD bit;
        QColor colour;
    };
    // The table order is the order on screen; a bit that is not set leaves no gap.
    static const Mark kMarks[] = {{0x01, QColor(0xE5, 0x48, 0x4D)},
                                  {0x02, QColor(0xF5, 0xA5, 0x24)},
                                  {0x04, QColor(0x4C, 0xC3, 0x7A)},
                                  {0x10, QColor(0x3F, 0xC1, 0xD9)},
                                  {0x08, QColor(0xB0, 0x7C, 0xF0)}};
    // In a 240-line window a mark is 10 wide and the row starts 26 below the top. Status 0x05 puts
    // its two marks at x 5 and 19.
    const int d = std::max(6, area.height() / 24);
    int x = area.left() + 5;
    const int y = area.top() + d * 2 + 6;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Mark& m : kMarks) {
        if (!(status & m.bit)) continue;
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(m.colour);
        p.drawEllipse(QRect(x, y, d, d));
        x += d + 4;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    if (status & 0x20) { // emergency: a red frame
        p.setPen(QPen(QColor(0xE5, 0x48, 0x4D), 3));
        p.setBrush(Qt::NoBrush);
        // The outline is one wider than the rectangle and the pen reaches one pixel to each side,
        // so in a window 100 wide the lines centre on 1 and 98 and cover 0 to 99 without being
        // cut.
        p.drawRect(area.adjusted(1, 1, -2, -2));
    }
}

} // namespace

// Serves both as the check for supported formats and as the size of the buffer. YUY2 rows hold
// whole pixel pairs, so width 5 takes 12 bytes; RGB rows are padded to four bytes, so width 5 at
// 24 bits takes 16. The 8192 limit on each side keeps the largest product, 268435456, within an
// int.
int skelvraPictureBytes(const BITMAPINFOHEADER& h)
{
    const int w = h.biWidth;
    const int rows = std::abs(h.biHeight);
    if (w <= 0 || rows <= 0 || w > 8192 || rows > 8192) return 0;
    if (h.biCompression == FOURCC_YUY2 && h.biBitCount == 16) return ((w + 1) / 2) * 4 * rows;
    if (h.biCompression == BI_RGB && (h.biBitCount == 24 || h.biBitCount == 32))
        return ((w * h.biBitCount + 31) / 32) * 4 * rows;
    return 0;
}

// Writes size.height() rows of opaque 32-bit pixels, dstStride bytes apart; the caller provides
// that room and at least the bytes skelvraPictureBytes counts as the source. Returns false before
// touching dst when an argument does not fit.
bool skelvraConvert(const BITMAPINFOHEADER& h, const void* pixels, uint8_t* dst, int dstStride, QSize size)
{
    if (!pixels || !dst || size.isEmpty() || size.width() > 8192 || size.height() > 8192 || !skelvraPictureBytes(h))
        return false;
    const int w = h.biWidth;
    const int rows = std::abs(h.biHeight);
    // a bottom-up picture is turned over on the way: libyuv reads a negative height from the last row up
    const int flipped = h.biCompression == BI_RGB && h.biHeight > 0 ? -rows : rows;
    const auto* src = static_cast<const uint8_t*>(pixels);
    // Must follow the same row rules as skelvraPictureBytes, or rows would be read from the wrong
    // offsets and past the end.
    const int srcStride = h.biCompression == FOURCC_YUY2 ? ((w + 1) / 2) * 4 : ((w * h.biBitCount + 31) / 32) * 4;
    // libyuv's ARGB is B, G, R, A in memory: QImage's RGB32 on this little-endian machine
    const bool scaled = size != QSize(w, rows);
    if (h.biBitCount == 32) {
        if (scaled)
            libyuv::ARGBScale(src, srcStride, w, flipped, dst, dstStride, size.width(), size.height(),
                              libyuv::kFilterBilinear);
        else
            libyuv::ARGBCopy(src, srcStride, dst, dstStride, w, flipped);
        // the fourth byte of a 32-bit bitmap is not alpha
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
            // The target may be a premultiplied ARGB screen buffer, where a zero alpha byte would
            // not be a valid opaque pixel.
            for (int x = 0; x < size.width(); ++x) line[x] |= 0xFF000000u;
        }
        return true;
    }
    // YUY2 and 24-bit: to ARGB at the picture's size, then scaled when the window has another
    thread_local std::vector<uint8_t> scratch;
    uint8_t* argb = dst;
    int argbStride = dstStride;
    // At equal size the conversion writes straight into dst. Otherwise it goes through the scratch
    // buffer, which each thread keeps between calls so that a picture does not cost an allocation.
    if (scaled) {
        scratch.resize(static_cast<size_t>(w) * rows * 4);
        argb = scratch.data();
        argbStride = w * 4;
    }
    if (h.biCompression == FOURCC_YUY2)
        libyuv::YUY2ToARGB(src, srcStride, argb, argbStride, w, rows);
    else
        libyuv::RGB24ToARGB(src, srcStride, argb, argbStride, w, flipped);
    // The height is positive here because the scratch picture has already been turned upright.
    if (scaled)
        libyuv::ARGBScale(argb, argbStride, w, rows, dst, dstStride, size.width(), size.height(),
                          libyuv::kFilterBilinear);
    return true;
}

// Takes over the old image's memory when size and format match and nothing else shares it; writing
// to a shared image would make Qt copy it first. A null image is returned on failure.
QImage skelvraToImage(const BITMAPINFOHEADER& h, const void* pixels, QSize size, QImage reuse)
{
    if (size.isEmpty() || size.width() > 8192 || size.height() > 8192 || !skelvraPictureBytes(h)) return QImage();
    QImage out = reuse.size() == size && reuse.format() == QImage::Format_RGB32 && reuse.isDetached()
                     ? std::move(reuse)
                     : QImage(size, QImage::Format_RGB32);
    if (out.isNull() || !skelvraConvert(h, pixels, out.bits(), static_cast<int>(out.bytesPerLine()), size))
        return QImage();
    return out;
}

SkelvraView::SkelvraView(QWidget* parent, std::shared_ptr<SkelvraState> state)
    : QWidget(parent), m_state(std::move(state)),
      m_window(this, [this](UINT m, WPARAM w, LPARAM l) { return windowProc(m, w, l); })
{
    // Qt no longer erases the background, so paintEvent has to cover every pixel of the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and the hook would miss
    // plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

// The hook runs without the state's lock, so it may call the entry points, which take that lock. A
// nonzero answer is returned to the sender and the window does nothing more.
LRESULT SkelvraView::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_state->hook) {
        HookMessage msg{m_state->context, m_state->hwnd, FALSE, message, wParam, lParam};
        if (LRESULT r = m_state->hook(&msg)) return r;
    }
    return ownMessage(message, wParam, lParam);
}

LRESULT SkelvraView::ownMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UM_DISPLAY_SELECT: {
        QMutexLocker lock(&m_state->lock);
        m_state->selected = lParam != 0;
        // Only schedules a paint, so it can be called while the lock is held; paintEvent takes the
        // lock later.
        update();
        return 1;
    }
    case SKV_WHEEL_PTZ: {
        QMutexLocker lock(&m_state->lock);
        return m_state->wheelPtz;
    }
    case SKV_WHEEL_ENABLE: {
        QMutexLocker lock(&m_state->lock);
        return m_state->wheelEnable;
    }
    case UM_DISPLAY_SAVE:
        return saveJpeg(reinterpret_cast<const char16_t*>(lParam)) ? 1 : 0;
    case UM_DISPLAY_PRINT:
        // Only the low word is the size code: 0x10002 prints with code 2.
        return print(static_cast<int>(wParam & 0xFFFF), reinterpret_cast<const char16_t*>(lParam));
    case skvmsg::kSetCursor:
        // Reached only when the hook did not answer, so a cursor chosen by the hook stays.
        setCursor(Qt::ArrowCursor);
        return 1;
    default:
        return 0;
    }
}

// Converts from the raw bytes at the picture's own size, not from the cell scaled to the window.
// The result is an independent image, so the lock is free again before the slow saving or printing
// starts.
QImage SkelvraView::keptPicture()
{
    QMutexLocker lock(&m_state->lock);
    const BITMAPINFOHEADER& h = m_state->header;
    return m_state->raw.isEmpty() ? QImage()
                                  : skelvraToImage(h, m_state->raw.constData(), QSize(h.biWidth, std::abs(h.biHeight)));
}

bool SkelvraView::saveJpeg(const char16_t* path)
{
    if (!path || !*path) return false;
    const QImage picture = keptPicture();
    if (picture.isNull()) return false;
    return picture.save(QString::fromUtf16(path), "JPG", 90);
}

LRESULT SkelvraView::print(int sizeCode, const char16_t* name)
{
    const QImage picture = keptPicture();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || picture.isNull()) return 0;
    QPrinter printer(info);
    if (name) printer.setDocName(QString::fromUtf16(name));
    QPainter p;
    if (!p.begin(&printer)) return 0;
    const QRect page = p.viewport();
    QSize size = picture.size();
    // Code 1 turns 640x480 into 320x240 and code 2 takes the page's size; any other code keeps the
    // original size. The result is then limited to the page.
    if (sizeCode == 1) size /= 2;
    if (sizeCode == 2) size = page.size();
    p.drawImage(QRect(page.topLeft(), size.boundedTo(page.size())), picture);
    p.end();
    return 1;
}

void SkelvraView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect();
    // Held for the whole paint, so picture, texts and status belong together and the raw buffer
    // cannot be swapped out during conversion. Entry points that need the state wait meanwhile.
    QMutexLocker lock(&m_state->lock);
    const DWORD status = m_state->status;
    m_state->paintedDraw = m_state->drawCount;
    // This status bit hides the picture behind a plain fill; texts, marks and frame are still
    // drawn below.
    if (status & 0x40) {
        p.fillRect(area, QColor(0x1A, 0x1F, 0x27));
    } else if (!m_state->raw.isEmpty() && drawOnScreen(p)) {
        // a new picture went straight to the screen
    } else if (!m_state->raw.isEmpty()) {
        // otherwise each picture is converted and scaled to the window once, when it is first painted (here,
        // beside the callers' threads), and again only when the window changes
        const qreal ratio = devicePixelRatioF();
        // The cell is measured in device pixels: a 320x240 window at ratio 1.5 needs 480x360.
        const QSize cell = (QSizeF(area.size()) * ratio).toSize();
        if (m_state->cell.size() != cell || m_state->cellDraw != m_state->drawCount) {
            // The old cell is moved in so that its memory can be used again; the ratio is set
            // afterwards because a fresh image starts at 1.
            m_state->cell = skelvraToImage(m_state->header, m_state->raw.constData(), cell, std::move(m_state->cell));
            m_state->cell.setDevicePixelRatio(ratio);
            m_state->cellDraw = m_state->drawCount;
        }
        p.drawImage(area.topLeft(), m_state->cell);
    } else if (!m_state->background.isNull()) {
        p.fillRect(area, QColor(0x12, 0x16, 0x1C));
        // The background fits into 60 percent of the window and is never enlarged. In a 1000x500
        // window the limit is 600x300, so an 800x800 image is drawn at 300x300 and a 200x200 image
        // keeps its size.
        const QSize s = m_state->background.size().scaled(area.size() * 0.6, Qt::KeepAspectRatio);
        const QSize fit = s.width() > m_state->background.width() ? m_state->background.size() : s;
        p.drawImage(QRect(area.center() - QPoint(fit.width() / 2, fit.height() / 2), fit), m_state->background);
    } else {
        p.fillRect(area, QColor(0x12, 0x16, 0x1C));
    }
    // Texts, marks and frame go on top of whichever base was painted, so they come after it.
    drawTexts(p, area);
    drawMarks(p, area, status);
    fills::frame(p, area, m_state->selected ? QColor(0x2F, 0x7B, 0xD0) : QColor(0x2B, 0x34, 0x41),
                 m_state->selected ? 2 : 1);
}

// Skips the cell by converting straight into the buffer the painter draws on. The caller holds the
// lock and has checked that there is a picture. False means nothing was written, and the caller
// then takes the path through the cell.
bool SkelvraView::drawOnScreen(QPainter& p)
{
    // only a picture not shown yet: a repaint of the same one (an expose, a new text or mark) copies the kept cell
    if (m_state->cellDraw == m_state->drawCount || m_state->onScreenDraw == m_state->drawCount) return false;
    QPaintEngine* engine = p.paintEngine();
    // Direct writing needs a buffer in memory and one pixel per point.
    if (!engine || engine->type() != QPaintEngine::Raster || devicePixelRatioF() != 1) return false;
    auto* screen = dynamic_cast<QImage*>(engine->paintDevice());
    if (!screen || screen->devicePixelRatio() != 1 ||
        (screen->format() != QImage::Format_RGB32 && screen->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // Only a shift by whole pixels can be turned into a memory address; scaling, rotation or a
    // fractional offset needs the painter.
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const QRect onScreen(QPoint(int(t.dx()), int(t.dy())), size());
    // the whole window is painted and nothing lies over it
    const QRegion clip = engine->systemClip();
    // Raw writes ignore the painter's clipping, so each pixel of the window must lie inside the
    // clip, or widgets over it would be painted over. A clip of one rectangle takes the quick
    // test; an empty clip fails the other one.
    const bool whole =
        clip.rectCount() == 1 ? clip.boundingRect().contains(onScreen) : (QRegion(onScreen) - clip).isEmpty();
    if (!screen->rect().contains(onScreen) || !whole) return false;
    const int stride = static_cast<int>(screen->bytesPerLine());
    // Four bytes per pixel: a window at (100,50) in a buffer with stride 7680 starts at byte 50 *
    // 7680 + 400 = 384400.
    uint8_t* at = screen->bits() + static_cast<size_t>(onScreen.top()) * stride + onScreen.left() * 4;
    if (!skelvraConvert(m_state->header, m_state->raw.constData(), at, stride, onScreen.size())) return false;
    // Set only after success, so the next repaint of this picture fills the cell and later ones
    // copy from it.
    m_state->onScreenDraw = m_state->drawCount;
    return true;
}

// The caller holds the state's lock. The records are compared byte by byte with those last
// rendered, so a new picture with unchanged texts only draws the cached pieces.
void SkelvraView::drawTexts(QPainter& p, const QRect& area)
{
    const int count = m_state->textCount;
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(area.size()) * ratio).toSize();
    if (count != m_pieceCount || size != m_pieceSize ||
        std::memcmp(m_pieceTexts, m_state->texts, sizeof(TextRecord) * static_cast<size_t>(count)) != 0) {
        m_pieceCount = count;
        m_pieceSize = size;
        std::memcpy(m_pieceTexts, m_state->texts, sizeof(TextRecord) * static_cast<size_t>(count));
        m_textPieces.clear();
        QImage& layer = m_textLayer;
        for (int i = 0; i < count; ++i) {
            if (m_pieceTexts[i].enable == 0 || m_pieceTexts[i].length <= 0) continue;
            // One layer serves all texts and is kept between calls. It has to be fully transparent
            // before each text, or coveredPixels would pick up remains of an earlier one.
            if (layer.size() != size || layer.devicePixelRatio() != ratio) {
                layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
                layer.setDevicePixelRatio(ratio);
                layer.fill(Qt::transparent);
            }
            QRect drawn;
            {
                // The painter ends with this block, before the layer's pixels are read and
                // cleared.
                QPainter q(&layer);
                drawn = drawText(q, area, m_pieceTexts[i]);
            }
            // only where it drew: the rest of the layer is still transparent (drawn is in the window's points, the
            // layer in pixels)
            const QRect within = QRectF(QPointF(drawn.topLeft()) * ratio, QSizeF(drawn.size()) * ratio)
                                     .toAlignedRect()
                                     .adjusted(-1, -1, 1, 1) &
                                 layer.rect();
            const QRect used = coveredPixels(layer, within);
            if (!used.isEmpty()) {
                // Copies just the covered part, so a short date does not cost a blend of the whole
                // window at each paint.
                QImage piece = layer.copy(used);
                piece.setDevicePixelRatio(ratio);
                m_textPieces.push_back({std::move(piece), used.topLeft()});
            }
            // transparent again for the next text
            for (int y = within.top(); y <= within.bottom(); ++y)
                std::memset(layer.scanLine(y) + within.left() * 4, 0, static_cast<size_t>(within.width()) * 4);
        }
    }
    // Piece positions are in device pixels and are divided back to points: 30 at ratio 1.5 is
    // drawn at 20.
    for (const TextPiece& t : m_textPieces) p.drawImage(QPointF(area.topLeft()) + QPointF(t.at) / ratio, t.image);
}

// On a press, buttons() already includes the button that went down, so its flag is set in the
// message. Buttons other than left, right and middle are dropped.
void SkelvraView::mousePressEvent(QMouseEvent* e)
{
    const WPARAM flags = keyFlags(e->buttons(), e->modifiers());
    switch (e->button()) {
    case Qt::LeftButton:
        windowProc(skvmsg::kLButtonDown, flags, pointParam(e->pos()));
        break;
    case Qt::RightButton:
        windowProc(skvmsg::kRButtonDown, flags, pointParam(e->pos()));
        break;
    case Qt::MiddleButton:
        windowProc(skvmsg::kMButtonDown, flags, pointParam(e->pos()));
        break;
    default:
        break;
    }
}

void SkelvraView::mouseReleaseEvent(QMouseEvent* e)
{
    // On a release, buttons() no longer includes the button let go, so the flags show only those
    // still held.
    const WPARAM flags = keyFlags(e->buttons(), e->modifiers());
    switch (e->button()) {
    case Qt::LeftButton:
        windowProc(skvmsg::kLButtonUp, flags, pointParam(e->pos()));
        break;
    case Qt::RightButton:
        windowProc(skvmsg::kRButtonUp, flags, pointParam(e->pos()));
        break;
    case Qt::MiddleButton:
        windowProc(skvmsg::kMButtonUp, flags, pointParam(e->pos()));
        break;
    default:
        break;
    }
}

// Qt delivers a double click in place of the second press. For the right and middle buttons it is
// passed on as an ordinary press, so that each release still has its press.
void SkelvraView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        windowProc(skvmsg::kLButtonDblClk, keyFlags(e->buttons(), e->modifiers()), pointParam(e->pos()));
    else
        mousePressEvent(e);
}

void SkelvraView::mouseMoveEvent(QMouseEvent* e)
{
    // The cursor question goes out before the move, which lets the hook choose a cursor for the
    // move that follows.
    windowProc(skvmsg::kSetCursor, 0, 1);
    windowProc(skvmsg::kMouseMove, keyFlags(e->buttons(), e->modifiers()), pointParam(e->pos()));
}

void SkelvraView::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    // The signed delta travels in the high word: -120 becomes 0xFF88 there, and the held keys fill
    // the low word.
    const WPARAM w = (static_cast<WPARAM>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16) |
                     keyFlags(e->buttons(), e->modifiers());
    // Unlike the other mouse messages, the wheel carries the position in screen coordinates.
    windowProc(skvmsg::kMouseWheel, w, pointParam(e->globalPosition().toPoint()));
    // Accepting the event keeps Qt from offering it to the parent widget as well.
    e->accept();
}

void SkelvraView::leaveEvent(QEvent*)
{
    windowProc(skvmsg::kMouseLeave, 0, 0);
}

void SkelvraView::keyPressEvent(QKeyEvent* e)
{
    // Keys that virtualKey does not know end here without a message.
    if (WPARAM vk = virtualKey(e->key())) windowProc(skvmsg::kKeyDown, vk, 1);
}

void SkelvraView::keyReleaseEvent(QKeyEvent* e)
{
    // Uses the same mapping as the press, so the hook sees matching codes for both.
    if (WPARAM vk = virtualKey(e->key())) windowProc(skvmsg::kKeyUp, vk, 1);
}
