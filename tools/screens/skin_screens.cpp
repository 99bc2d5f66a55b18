// The skin image: contact sheets of every image id with its size and frames written beside it, and the swatches.
#include "gallery.h"

#include "app/gobj.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QPainter>

namespace
{

// Small pictures are shown twice their size, big ones scaled down to fit the cell.
QImage view(const QPixmap& pm)
{
    // ARGB32 keeps the alpha channel, so the checker drawn under a picture shows through its
    // transparent parts.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    // Both limits must hold: a 100 x 30 picture becomes 200 x 60, while one of 150 x 30 is
    // returned as it is. The fast scaling repeats pixels instead of blending them, so edges stay
    // sharp.
    if (img.width() <= 140 && img.height() <= 40)
        return img.scaled(img.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (img.width() > 620 || img.height() > 240)
        return img.scaled(620, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

// Fills r with one grey, then lays 8 px squares of a darker one over it; odd rows start 8 px
// further right, which makes the pattern. Each square is cut to r so that none spills over the
// edge.
void drawChecker(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0x3A, 0x3F, 0x46));
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left() + ((y - r.top()) / 8 % 2) * 8; x < r.right(); x += 16)
            p.fillRect(QRect(x, y, 8, 8).intersected(r), QColor(0x32, 0x36, 0x3C));
}

// Works in two passes over the ids first to last, both included: the first flows the cells into
// lines and records their places, the second paints them. The image is created in between, since
// its height depends on how many lines were needed.
void contactSheet(Gallery& g, const QString& name, int first, int last)
{
    const int width = 1600, margin = 20, labelW = 120, gap = 16;
    struct Cell {
        int id;
        QImage img;
        QRect at;
    };
    std::vector<Cell> cells;
    int x = margin, y = margin + 44, lineH = 0;
    for (int id = first; id <= last; ++id) {
        const QImage img = view(*g_obj.res->pixmap(id));
        const int w = labelW + img.width() + gap;
        // The widest cell takes 120 + 620 + 16 = 756 px, so two of them end at 20 + 1512 = 1532
        // and a third goes to the next line.
        if (x + w > width - margin) {
            x = margin;
            y += lineH + gap;
            lineH = 0;
        }
        // The minimum height of 48 keeps room for the three label lines beside a flat picture.
        cells.push_back({id, img, QRect(x, y, w - gap, std::max(img.height(), 48))});
        x += w;
        lineH = std::max(lineH, std::max(img.height(), 48));
    }
    QImage sheet(width, y + lineH + margin, QImage::Format_ARGB32);
    sheet.fill(QColor(0x14, 0x18, 0x1E));
    QPainter p(&sheet);
    QFont title = QApplication::font();
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xF2, 0xF4, 0xF7));
    p.drawText(QRect(margin, margin, width, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Skin image ids %1 - %2").arg(first).arg(last));
    QFont idFont = QApplication::font();
    idFont.setPixelSize(18);
    idFont.setBold(true);
    QFont small = QApplication::font();
    small.setPixelSize(11);
    for (const Cell& c : cells) {
        // The atlas rectangle spans all frames side by side, so its width is divided to give the
        // size of one frame. The "x4" and the dividing lines below take a picture with more than
        // one frame to have four.
        const QRect a = TRes::atlasRect(c.id);
        const int frames = TRes::frames(c.id);
        p.setFont(idFont);
        p.setPen(QColor(0xF5, 0xA5, 0x24));
        p.drawText(QRect(c.at.left(), c.at.top(), labelW - 8, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(c.id));
        p.setFont(small);
        p.setPen(QColor(0xAE, 0xB9, 0xC6));
        p.drawText(QRect(c.at.left(), c.at.top() + 22, labelW - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 x %2%3")
                       .arg(a.width() / frames)
                       .arg(a.height())
                       .arg(frames > 1 ? QStringLiteral(" x4") : QString()));
        p.drawText(QRect(c.at.left(), c.at.top() + 36, labelW - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("at %1,%2").arg(a.x()).arg(a.y()));
        const QRect imgRect(c.at.left() + labelW, c.at.top(), c.img.width(), c.img.height());
        drawChecker(p, imgRect);
        p.drawImage(imgRect.topLeft(), c.img);
        if (frames > 1) {
            p.setPen(QColor(255, 255, 255, 50));
            for (int f = 1; f < 4; ++f) {
                // The lines follow the scaled picture, not the atlas: at a width of 280 they fall
                // at 70, 140 and 210.
                const int fx = imgRect.left() + f * c.img.width() / 4;
                p.drawLine(fx, imgRect.top(), fx, imgRect.bottom());
            }
        }
    }
    p.end();
    g.save(name, sheet);
}

void swatches(Gallery& g)
{
    const int cols = 8, cellW = 190, cellH = 64, margin = 20;
    QImage img(margin * 2 + cols * cellW, margin * 2 + 44 + 5 * cellH, QImage::Format_ARGB32);
    img.fill(QColor(0x14, 0x18, 0x1E));
    QPainter p(&img);
    QFont f = QApplication::font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xF2, 0xF4, 0xF7));
    p.drawText(QRect(margin, margin, img.width(), 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Theme colours 0 - 38"));
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    for (int c = 0; c < 39; ++c) {
        // Colour 38, the last, lands in column 6 of row 4, so the five rows in the image height
        // are just enough; more than 40 colours need another row there.
        const QRect cell(margin + (c % cols) * cellW, margin + 44 + (c / cols) * cellH, cellW - 10, cellH - 10);
        p.fillRect(QRect(cell.left(), cell.top(), 44, 44), g_obj.res->color(c));
        p.setPen(QColor(0x44, 0x51, 0x63));
        p.drawRect(QRect(cell.left(), cell.top(), 43, 43));
        p.setPen(QColor(0xE8, 0xEC, 0xF1));
        p.drawText(QRect(cell.left() + 52, cell.top(), cellW - 60, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("colour %1").arg(c));
        p.setPen(QColor(0x9A, 0xA7, 0xB6));
        p.drawText(QRect(cell.left() + 52, cell.top() + 22, cellW - 60, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   g_obj.res->color(c).name().toUpper());
    }
    p.end();
    g.save(QStringLiteral("skin_colours"), img);
}

// The whole skin image at half size, every picture outlined with its id written beside it.
void wholeSkin(Gallery& g)
{
    QImage skin(QStringLiteral(DVR_SKIN_PNG));
    if (skin.isNull()) return;
    const qreal k = 0.5;
    const int margin = 16;
    QImage sheet(int(skin.width() * k) + 2 * margin, int(skin.height() * k) + 2 * margin, QImage::Format_ARGB32);
    sheet.fill(QColor(0x0E, 0x11, 0x15));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // With the origin moved by the margin, atlas coordinates need only the factor k below.
    p.translate(margin, margin);
    drawChecker(p, QRect(0, 0, int(skin.width() * k), int(skin.height() * k)));
    p.drawImage(QRectF(0, 0, skin.width() * k, skin.height() * k), skin);
    QFont f = QApplication::font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (int id = 19; id <= 184; ++id) {
        const QRect a = TRes::atlasRect(id);
        const QRectF r(a.x() * k, a.y() * k, a.width() * k, a.height() * k);
        p.setPen(QPen(QColor(0xF5, 0xA5, 0x24, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        const QString label = QString::number(id);
        // The badge grows with the digits: 22 px for id 19, 29 px for id 184.
        const QRectF badge(r.left(), r.top(), 8 + 7 * label.size(), 14);
        p.fillRect(badge, QColor(0, 0, 0, 190));
        p.setPen(QColor(0xF5, 0xA5, 0x24));
        p.drawText(badge, Qt::AlignCenter, label);
    }
    p.end();
    g.save(QStringLiteral("skin_contact_sheet"), sheet);
}

} // namespace

// The four ranges join without gap or overlap and together cover the same ids, 19 to 184, as the
// loop in wholeSkin; a change to the id range has to be made in both places.
void skinScreens(Gallery& g)
{
    wholeSkin(g);
    contactSheet(g, QStringLiteral("skin_sheet_1"), 19, 59);
    contactSheet(g, QStringLiteral("skin_sheet_2"), 60, 104);
    contactSheet(g, QStringLiteral("skin_sheet_3"), 105, 144);
    contactSheet(g, QStringLiteral("skin_sheet_4"), 145, 184);
    swatches(g);
}
