/*
 * Renders widgets, and the walk's screen, into pictures and writes them as PNG files to one
 * folder. shot and grabState show a widget, let the caller set its state between two runs of the
 * event queue, grab it and hide it; shot saves the result, while grabState returns it so that a
 * caller can collect tiles for sheet. A path enters m_written only after its write succeeded.
 * shoot records a name as missed when its condition is not met, yet still saves the picture. A
 * QApplication must exist first, since focus, fonts and events come from it.
 */
#include "gallery.h"

#include "walk.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

// absolute: a module may change the current folder (the PC live pane runs in its program folder)
Gallery::Gallery(const QString& outDir) : m_dir(QDir(outDir).absolutePath())
{
    QDir().mkpath(m_dir);
}

void Gallery::save(const QString& name, const QImage& image)
{
    const QString path = m_dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // QImage takes the format from the suffix added above. A null image also fails here and is
    // left out of m_written.
    if (!image.save(path)) {
        qWarning("screens: cannot write %s", qPrintable(path));
        return;
    }
    m_written << path;
}

void Gallery::miss(const QString& name)
{
    qWarning("screens: %s does not show the state it is named for", qPrintable(name));
    m_missed << name;
}

void shoot(Gallery& g, Walk& w, const QString& name, const std::function<bool()>& ready)
{
    // An empty `ready` skips the wait, so the picture is taken as the screen stands.
    if (ready && !w.waitFor(ready)) g.miss(name);
    g.save(name, w.tv());
}

std::function<bool()> focusOn(QWidget* control)
{
    // The pointer is only compared, never followed. With a null control the test holds while
    // nothing has the focus.
    return [control] { return QApplication::focusWidget() == control; };
}

void settle(int rounds)
{
    // A round handles what is pending and returns without waiting for timers that are not yet due;
    // later rounds pick up events that earlier ones posted.
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

void Gallery::shot(const QString& name, QWidget* w, const std::function<void()>& prepare, bool overVideo)
{
    w->show();
    // Qt reports a focus widget only inside the active window, so `prepare` could not show a focus
    // without this.
    QApplication::setActiveWindow(w);
    settle(3);
    if (prepare) prepare();
    settle(3);
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (overVideo) {
        QImage screen = videoPlane(QSize(1280, 720));
        QPainter p(&screen);
        // Centres by halving the spare space: a window 460 wide starts at x = (1280 - 460) / 2 =
        // 410. A larger one gets a negative offset and is cropped on both sides.
        p.drawImage((1280 - img.width()) / 2, (720 - img.height()) / 2, img);
        p.end();
        img = screen;
    }
    w->hide();
    save(name, img);
}

QImage Gallery::grabState(QWidget* host, QWidget* control, const std::function<void()>& prepare)
{
    host->show();
    QApplication::setActiveWindow(host);
    // Drops a focus left from an earlier grab, so the control looks focused only if `prepare`
    // makes it so.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    settle(3);
    if (prepare) prepare();
    settle(3);
    // geometry() is relative to the parent, so the control has to be a direct child of host. The 4
    // pixels around it keep a frame drawn just outside.
    const QRect r = control->geometry().adjusted(-4, -4, 4, 4);
    QImage img = host->grab(r).toImage().convertToFormat(QImage::Format_ARGB32);
    host->hide();
    return img;
}

void Gallery::sheet(const QString& name, const QString& title, const std::vector<Row>& rows, int width)
{
    const int margin = 24, gap = 18, titleH = 56, rowTitleH = 28, captionH = 22;
    // one layout pass places the row titles and the tiles and gives the height
    struct Placed {
        // Points into `rows`, which stays unchanged until the drawing below is done.
        const Tile* tile;
        int x, y, w;
    };
    std::vector<int> titleY;
    std::vector<Placed> placed;
    int y = margin + titleH;
    for (const Row& row : rows) {
        titleY.push_back(y);
        y += rowTitleH;
        int x = margin, lineH = 0;
        for (const Tile& t : row.tiles) {
            const int tw = std::max(t.image.width(), 90);
            // At width 1280 the limit is 1256: tiles 300 wide start at 24, 342 and 660, and the
            // fourth would end at 1278, so it wraps. The `x > margin` test keeps a tile wider than
            // the sheet from leaving an empty line before it.
            if (x + tw > width - margin && x > margin) {
                y += lineH + gap;
                x = margin;
                lineH = 0;
            }
            placed.push_back({&t, x, y, tw});
            x += tw + gap;
            lineH = std::max(lineH, t.image.height() + captionH);
        }
        y += lineH + gap;
    }
    const int height = y + margin;

    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(QColor(0x14, 0x18, 0x1E));
    QPainter p(&img);
    QFont big = QApplication::font();
    big.setPixelSize(22);
    big.setBold(true);
    QFont small = QApplication::font();
    small.setPixelSize(12);
    QFont head = QApplication::font();
    head.setPixelSize(15);
    head.setBold(true);
    p.setFont(big);
    p.setPen(QColor(0xF2, 0xF4, 0xF7));
    p.drawText(QRect(margin, margin, width - 2 * margin, titleH - 16), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(head);
    p.setPen(QColor(0x9A, 0xA7, 0xB6));
    for (size_t i = 0; i < rows.size(); ++i)
        p.drawText(QRect(margin, titleY[i], width - 2 * margin, rowTitleH), Qt::AlignLeft | Qt::AlignVCenter,
                   rows[i].title);
    p.setFont(small);
    p.setPen(QColor(0xAE, 0xB9, 0xC6));
    for (const Placed& t : placed) {
        const QImage& image = t.tile->image;
        p.drawImage(t.x + (t.w - image.width()) / 2, t.y, image);
        // The caption box reaches half a gap past the tile on each side, so neighbouring captions
        // meet but do not overlap.
        p.drawText(QRect(t.x - gap / 2, t.y + image.height() + 2, t.w + gap, captionH - 4), Qt::AlignCenter,
                   t.tile->caption);
    }
    p.end();
    save(name, img);
}

QImage Gallery::videoPlane(const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32);
    QPainter p(&img);
    const int cols = 4, rows = 4;
    const QColor tints[] = {QColor(70, 90, 80), QColor(90, 80, 70), QColor(60, 75, 100), QColor(95, 95, 85)};
    QFont f = QApplication::font();
    f.setPixelSize(13);
    p.setFont(f);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRect cell(c * size.width() / cols, r * size.height() / rows, size.width() / cols,
                             size.height() / rows);
            // With four columns and four tints this comes down to c, so a column keeps one tint: r
            // = 1, c = 2 gives 6 % 4 = 2.
            const QColor base = tints[(r * cols + c) % 4];
            QLinearGradient g(cell.topLeft(), cell.bottomRight());
            g.setColorAt(0, base.lighter(150));
            g.setColorAt(0.6, base);
            g.setColorAt(1, base.darker(160));
            p.fillRect(cell, g);
            // a horizon and a few shapes so it reads as a picture
            p.fillRect(QRect(cell.left(), cell.top() + cell.height() * 2 / 3, cell.width(), cell.height() / 3),
                       base.darker(130));
            p.setPen(Qt::NoPen);
            p.setBrush(base.lighter(120));
            p.drawRect(QRect(cell.left() + cell.width() / 5, cell.top() + cell.height() / 3, cell.width() / 6,
                             cell.height() / 3));
            // Without this the outline below would be filled and cover the picture in the cell.
            p.setBrush(Qt::NoBrush);
            p.setPen(QColor(0, 0, 0, 160));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.setPen(QColor(240, 240, 240));
            p.drawText(cell.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("CAM %1").arg(r * cols + c + 1));
        }
    return img;
}
