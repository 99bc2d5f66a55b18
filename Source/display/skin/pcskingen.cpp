// Draws the PC suite's skin into the PC output folder: the ini files beside the libraries (positions, sizes, colours
// and texts the panes read) and each library's bitmaps by resource id ("res/<library>/<id>.png"), the cursors, the
// displays' idle picture and the animated logo "ciLogo.gif". A flat dark theme, the recorder's colours; symbols
// only, no words in the pictures. Usage: pcskingen <output folder>
#include "paint/fills.h"
#include "paint/skincolors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace
{

// the recorder's skin colours, and the PC suite's own
using namespace skincolors;
// displayIni repeats this colour in decimal as 30, 36, 45, so change both together if the displays
// are to match the column boxes.
const QColor kPanel(0x1E, 0x24, 0x2D);
const QColor kPurple(0xB0, 0x7C, 0xF0);

// Root folder for savePng and saveText, which add the slash themselves; main must set it before
// anything is written.
QString g_out;

// rel may name folders that do not exist yet: the folder part of the joined path is created first,
// as QImage::save makes none.
bool savePng(const QString& rel, const QImage& img)
{
    const QString path = g_out + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "PNG");
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed write
// leaves an earlier ini intact and commit returns false. The folder must exist already, which main
// sees to.
bool saveText(const QString& name, const QString& text)
{
    QSaveFile f(g_out + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(text.toUtf8());
    return f.commit();
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// ---- symbols in a box ----------------------------------------------------------------------------------------

using Symbol = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// Saves and restores the painter because symbols call this between their own steps and all frames
// of a strip share one painter.
void poly(QPainter& p, std::initializer_list<QPointF> pts, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF pg(pts);
    p.drawPolygon(pg);
    p.restore();
}

// NoBrush keeps closed shapes such as the magnifier's lens hollow, whatever brush the caller had
// set.
void stroke(QPainter& p, const QPainterPath& path, const QColor& c, qreal w)
{
    p.save();
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// Turns fractions of the box into painter coordinates, so a symbol scales with its button. In a
// box at 40, 20 with sides of 80, the fractions 0.5 and 0.1 give 80, 28.
QPointF at(const QRectF& b, qreal fx, qreal fy)
{
    return QPointF(b.left() + b.width() * fx, b.top() + b.height() * fy);
}

// dir is captured by value, so the symbol can be kept in a button table after this call ends.
// cursor counts on this numbering when it loops over its four arrow heads.
Symbol arrow(int dir) // 0 up, 1 down, 2 left, 3 right
{
    return [dir](QPainter& p, const QRectF& b, const QColor& c) {
        switch (dir) {
        case 0:
            poly(p, {at(b, 0.5, 0.15), at(b, 0.9, 0.75), at(b, 0.1, 0.75)}, c);
            break;
        case 1:
            poly(p, {at(b, 0.5, 0.85), at(b, 0.9, 0.25), at(b, 0.1, 0.25)}, c);
            break;
        case 2:
            poly(p, {at(b, 0.15, 0.5), at(b, 0.75, 0.1), at(b, 0.75, 0.9)}, c);
            break;
        default:
            poly(p, {at(b, 0.85, 0.5), at(b, 0.25, 0.1), at(b, 0.25, 0.9)}, c);
            break;
        }
    };
}

Symbol magnifier(int sign) // 0 none, 1 plus, -1 minus
{
    return [sign](QPainter& p, const QRectF& b, const QColor& c) {
        QPainterPath path;
        const QRectF lens(at(b, 0.12, 0.12), at(b, 0.68, 0.68));
        path.addEllipse(lens);
        // The rim crosses the diagonal near 0.60, as the centre is 0.4 and the radius 0.28, so the
        // handle starts just outside it and the stroke width closes the gap.
        path.moveTo(at(b, 0.62, 0.62));
        path.lineTo(at(b, 0.9, 0.9));
        // The lower limit keeps lines visible in small boxes: the zoom cursors' box of 14 would
        // give 1.4 and gets 1.5, while a 40 by 30 button has a box of 18.6 and gets 1.86.
        stroke(p, path, c, std::max(1.5, b.width() * 0.1));
        if (sign != 0) {
            QPainterPath s;
            s.moveTo(lens.center() - QPointF(lens.width() * 0.25, 0));
            s.lineTo(lens.center() + QPointF(lens.width() * 0.25, 0));
            if (sign > 0) {
                s.moveTo(lens.center() - QPointF(0, lens.height() * 0.25));
                s.lineTo(lens.center() + QPointF(0, lens.height() * 0.25));
            }
            stroke(p, s, c, std::max(1.2, b.width() * 0.08));
        }
    };
}

void camera(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(at(b, 0.08, 0.3), at(b, 0.92, 0.85)), 2, 2);
    body.addRect(QRectF(at(b, 0.32, 0.18), at(b, 0.58, 0.32)));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    // The lens is painted over the body and not cut out, so the order matters. Taking 0.28 off
    // each side leaves a centre 44% as wide as the lens.
    p.setBrush(kWindowDeep);
    const QRectF lens(at(b, 0.34, 0.4), at(b, 0.66, 0.76));
    p.drawEllipse(lens);
    p.setBrush(c);
    p.drawEllipse(
        lens.adjusted(lens.width() * 0.28, lens.height() * 0.28, -lens.width() * 0.28, -lens.height() * 0.28));
    p.restore();
}

void printer(QPainter& p, const QRectF& b, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(at(b, 0.28, 0.1), at(b, 0.72, 0.34)));
    p.drawRoundedRect(QRectF(at(b, 0.08, 0.34), at(b, 0.92, 0.72)), 2, 2);
    p.drawRect(QRectF(at(b, 0.28, 0.6), at(b, 0.72, 0.9)));
    p.setBrush(kWindowDeep);
    p.drawRect(QRectF(at(b, 0.33, 0.66), at(b, 0.67, 0.84)));
    p.restore();
}

void pauseBars(QPainter& p, const QRectF& b, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(at(b, 0.24, 0.18), at(b, 0.42, 0.82)));
    p.drawRect(QRectF(at(b, 0.58, 0.18), at(b, 0.76, 0.82)));
    p.restore();
}

void cycle(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath arc;
    const QRectF r(at(b, 0.18, 0.18), at(b, 0.82, 0.82));
    // Qt counts arc angles anticlockwise from three o'clock. The arc runs from 60 over 250 degrees
    // to 310, leaving a gap on the right, and the triangle below sits on the end at 60. Without
    // arcMoveTo, arcTo would draw a line to the start.
    arc.arcMoveTo(r, 60);
    arc.arcTo(r, 60, 250);
    stroke(p, arc, c, std::max(1.5, b.width() * 0.1));
    poly(p, {at(b, 0.62, 0.05), at(b, 0.9, 0.26), at(b, 0.58, 0.38)}, c);
}

void fullscreen(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath path;
    const qreal a = 0.14, z = 0.86, l = 0.22;
    // Each entry is a corner and the direction from it into the box, which gives one bracket with
    // arms of 0.22. At the top right the path runs 0.64, 0.14 to 0.86, 0.14 to 0.86, 0.36.
    for (auto [x, y, dx, dy] : {std::tuple{a, a, 1, 1}, {z, a, -1, 1}, {a, z, 1, -1}, {z, z, -1, -1}}) {
        path.moveTo(at(b, x + dx * l, y));
        path.lineTo(at(b, x, y));
        path.lineTo(at(b, x, y + dy * l));
    }
    stroke(p, path, c, std::max(1.5, b.width() * 0.1));
}

void power(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath path;
    const QRectF r(at(b, 0.18, 0.2), at(b, 0.82, 0.84));
    // From 125 the arc sweeps 290 degrees to 415, that is 55, which leaves a 70 degree gap centred
    // on the top for the upright bar.
    path.arcMoveTo(r, 125);
    path.arcTo(r, 125, 290);
    path.moveTo(at(b, 0.5, 0.1));
    path.lineTo(at(b, 0.5, 0.5));
    stroke(p, path, c, std::max(1.5, b.width() * 0.1));
}

void gear(QPainter& p, const QRectF& b, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle, one tooth turned eight times by 45 degrees makes the ring. A
    // tooth reaches from 0.44 to 0.24 of the width from the centre, so the disc of radius 0.3
    // covers its inner end.
    p.translate(b.center());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal r = b.width() * 0.3;
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-b.width() * 0.07, -r - b.width() * 0.14, b.width() * 0.14, b.width() * 0.2));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setBrush(kWindowDeep);
    p.drawEllipse(QPointF(0, 0), r * 0.42, r * 0.42);
    p.restore();
}

void reboot(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath arc;
    const QRectF r(at(b, 0.16, 0.16), at(b, 0.84, 0.84));
    arc.arcMoveTo(r, 100);
    arc.arcTo(r, 100, 300);
    stroke(p, arc, c, std::max(1.5, b.width() * 0.1));
    poly(p, {at(b, 0.28, 0.02), at(b, 0.52, 0.18), at(b, 0.26, 0.32)}, c);
}

void star(QPainter& p, const QRectF& b, const QColor& c)
{
    QPolygonF pg;
    // Ten points alternate between the radii 0.44 and 0.2, 36 degrees apart, starting straight up.
    // The sine is subtracted because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal a = M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2 ? 0.2 : 0.44) * b.width();
        pg << QPointF(b.center().x() + r * std::cos(a), b.center().y() - r * std::sin(a));
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pg);
    p.restore();
}

void liveDot(QPainter& p, const QRectF& b, const QColor& c)
{
    camera(p, b, c);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(at(b, 0.72, 0.02), at(b, 0.96, 0.26)));
    p.restore();
}

void disk(QPainter& p, const QRectF& b, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(at(b, 0.14, 0.12), at(b, 0.86, 0.88)), 2, 2);
    p.setBrush(kWindowDeep);
    p.drawRect(QRectF(at(b, 0.3, 0.12), at(b, 0.7, 0.38)));
    p.drawRect(QRectF(at(b, 0.26, 0.56), at(b, 0.74, 0.8)));
    p.restore();
}

// handAngle is in radians, clockwise from twelve, which is why x takes the sine and y the negative
// cosine: M_PI / 2 points to three o'clock. The other hand is fixed at twelve.
void clockFace(QPainter& p, const QRectF& b, const QColor& c, qreal handAngle)
{
    QPainterPath path;
    path.addEllipse(QRectF(at(b, 0.12, 0.12), at(b, 0.88, 0.88)));
    path.moveTo(b.center());
    path.lineTo(b.center() + QPointF(0, -b.height() * 0.26));
    path.moveTo(b.center());
    path.lineTo(b.center() + QPointF(b.width() * 0.26 * std::sin(handAngle), -b.height() * 0.26 * std::cos(handAngle)));
    stroke(p, path, c, std::max(1.2, b.width() * 0.08));
}

// a division grid of n cells in the layout the pane uses
void grid(QPainter& p, const QRectF& b, const QColor& c, int n)
{
    // 20 is the one count with fewer rows than columns, 5 by 4. The overrides for 6 and 8 set a
    // unit grid of 3 or 4 a side for the mixed cell sizes below.
    int cols = n <= 1 ? 1 : n <= 4 ? 2 : n <= 9 ? 3 : n <= 16 ? 4 : 5;
    int rows = n == 20 ? 4 : cols;
    if (n == 6) cols = rows = 3;
    if (n == 8) cols = rows = 4;
    const QRectF area(at(b, 0.08, 0.12), at(b, 0.92, 0.88));
    const qreal cw = area.width() / cols, ch = area.height() / rows;
    p.save();
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    if (n == 6 || n == 8) {
        // One large cell takes all but the last column and row, and small cells fill those. 6 is 1
        // large, 2 at the right and 3 along the bottom; 8 is 1, 3 and 4. The bottom row owns the
        // corner, so the right column stops one short.
        p.drawRect(QRectF(area.topLeft(), QSizeF(cw * (cols - 1), ch * (rows - 1))));
        for (int i = 0; i < rows - 1; ++i)
            p.drawRect(QRectF(area.left() + cw * (cols - 1), area.top() + ch * i, cw, ch));
        for (int i = 0; i < cols; ++i) p.drawRect(QRectF(area.left() + cw * i, area.top() + ch * (rows - 1), cw, ch));
    } else {
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < cols; ++k) p.drawRect(QRectF(area.left() + cw * k, area.top() + ch * r, cw, ch));
    }
    p.restore();
}

// digits as seven-segment strokes (numbers, not words)
void digits(QPainter& p, const QRectF& b, const QColor& c, int value)
{
    // One mask per digit, indexed by the digit's value; bit i turns on the line that seg adds for
    // i. value must not be negative, as a minus sign has no digit value to index with.
    static const int kSeg[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const QString s = QString::number(value);
    // The size follows the box height alone. A 38 by 26 channel button passes a height of 24, so
    // digits are 13.4 high and 7.0 wide with gaps of 3.1, and 20 takes 17.1 of the 37 pixels.
    const qreal dh = b.height() * 0.56, dw = dh * 0.52, gap = dw * 0.45;
    const qreal total = s.size() * dw + (s.size() - 1) * gap;
    qreal x = b.center().x() - total / 2;
    const qreal y = b.center().y() - dh / 2;
    for (QChar ch : s) {
        const int m = kSeg[ch.digitValue()];
        QPainterPath path;
        const QPointF a(x, y), bb(x + dw, y), cc(x + dw, y + dh / 2), d(x + dw, y + dh), e(x, y + dh), f(x, y + dh / 2);
        auto seg = [&](int bit, QPointF p1, QPointF p2) {
            if (m & (1 << bit)) {
                path.moveTo(p1);
                path.lineTo(p2);
            }
        };
        seg(0, a, bb);
        seg(1, bb, cc);
        seg(2, cc, d);
        seg(3, d, e);
        seg(4, e, f);
        seg(5, f, a);
        seg(6, f, cc);
        stroke(p, path, c, std::max(1.4, dh * 0.13));
        x += dw + gap;
    }
}

// ---- button strips -------------------------------------------------------------------------------------------

// 7 frames: normal, pressed, hover, toggled, toggled and pressed, toggled and hover, disabled
QImage strip7(int w, int h, const Symbol& sym)
{
    // Frame f starts at x f * w, which presetSkin and the mode indicators rely on when they cut
    // out single frames. A symbol must leave the shared painter's transform as it found it, or the
    // later frames shift.
    QImage img = blank(w * 7, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 7; ++f) {
        // The half pixel offset puts the 1 pixel pen on pixel centres, so the border stays sharp
        // and does not spill into the next frame.
        const QRectF r(f * w + 0.5, 0.5, w - 1, h - 1);
        QColor face = kFace, line = kFaceBorder, symbol = kSymbol;
        switch (f) {
        case 1:
            face = kAccentDeep;
            line = kAccentLine;
            break;
        case 2:
            face = kFaceHover;
            line = kAccentLine;
            break;
        case 3:
            face = kAccent;
            line = kAccentLine;
            symbol = Qt::white;
            break;
        case 4:
            face = kAccentDeep;
            line = kAccentLine;
            symbol = Qt::white;
            break;
        case 5:
            face = kAccent.lighter(115);
            line = Qt::white;
            symbol = Qt::white;
            break;
        case 6:
            face = kDisabledFace;
            line = kDisabledLine;
            symbol = kSymbolOff;
            break;
        default:
            break;
        }
        p.setPen(QPen(line, 1));
        p.setBrush(face);
        p.drawRoundedRect(r, 4, 4);
        // The symbol box is square and follows the shorter side: an 80 by 30 button gets 18.6. In
        // the two pressed frames it moves down one pixel, so the button seems to sink.
        const qreal s = std::min(w, h) * 0.62;
        const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2 + (f == 1 || f == 4 ? 1 : 0), s, s);
        sym(p, box, symbol);
    }
    return img;
}

// 12 frames of a channel button: 0-2 state 0-2, 3-5 selected in state 0-2, 6 disabled, 10 and 11 states 4 and 5
QImage strip12(int w, int h, int channel)
{
    QImage img = blank(w * 12, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 12; ++f) {
        const QRectF r(f * w + 0.5, 0.5, w - 1, h - 1);
        // mark starts as an invalid colour, for which the isValid test below skips the bar. Frames
        // 4 and 5 repeat the marks of 1 and 2 on the selected face; frames 7 to 9 have no case and
        // look like frame 0.
        QColor face = kFace, line = kFaceBorder, symbol = kSymbol, mark;
        switch (f) {
        case 1:
            mark = kGreen;
            break;
        case 2:
            mark = kRed;
            break;
        case 3:
            face = kAccent;
            line = kAccentLine;
            symbol = Qt::white;
            break;
        case 4:
            face = kAccent;
            line = kAccentLine;
            symbol = Qt::white;
            mark = kGreen;
            break;
        case 5:
            face = kAccent;
            line = kAccentLine;
            symbol = Qt::white;
            mark = kRed;
            break;
        case 6:
            face = kDisabledFace;
            line = kDisabledLine;
            symbol = kSymbolOff;
            break;
        case 10:
            mark = kAmber;
            line = kAmber;
            break;
        case 11:
            mark = kPurple;
            line = kPurple;
            break;
        default:
            break;
        }
        p.setPen(QPen(line, 1));
        p.setBrush(face);
        p.drawRoundedRect(r, 3, 3);
        if (mark.isValid()) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            // The bar is 3 high and ends one pixel above the bottom of r. The digits get a box
            // whose centre is 1.5 pixels higher to make room for it.
            p.drawRect(QRectF(r.left() + 3, r.bottom() - 4, r.width() - 6, 3));
        }
        digits(p, r.adjusted(0, -1, 0, -2), symbol, channel);
    }
    return img;
}

QImage channelStrip7(int w, int h, int channel)
{
    return strip7(w, h, [channel](QPainter& p, const QRectF& b, const QColor& c) {
        digits(p, b.adjusted(-b.width() * 0.3, 0, b.width() * 0.3, 0), c, channel);
    });
}

// ---- frame pieces ----------------------------------------------------------------------------------------------

QImage filled(int w, int h, const QColor& c, const QColor& line = QColor(), Qt::Edges edges = {})
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    if (line.isValid()) {
        QPainter p(&img);
        if (edges & Qt::TopEdge) fills::line(p, 0, 0, w - 1, 0, line);
        if (edges & Qt::BottomEdge) fills::line(p, 0, h - 1, w - 1, h - 1, line);
        if (edges & Qt::LeftEdge) fills::line(p, 0, 0, 0, h - 1, line);
        if (edges & Qt::RightEdge) fills::line(p, w - 1, 0, w - 1, h - 1, line);
    }
    return img;
}

// a rounded box w wide, with rightMargin pixels of the window colour at its right
QImage panel(int w, int h, int rightMargin = 0)
{
    // The window colour goes in first, because the new image's pixels are undefined and the box
    // leaves the margin and the rounded corners uncovered.
    QImage img(w + rightMargin, h, QImage::Format_RGB32);
    img.fill(kWindow);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    return img;
}

// The panes draw their column boxes flush with the right edge; the box keeps this margin from it, and the controls
// in it start at X 176 and end by X 12, six pixels inside the box on each side.
constexpr int kColumnBox = 176;
// Together with kColumnBox this makes pictures 182 wide. searchSkin writes the same sum as the
// calendar's X, so the calendar follows when either value changes.
constexpr int kColumnMargin = 6;

QImage columnPanel(int h)
{
    return panel(kColumnBox, h, kColumnMargin);
}

// the logo: a lens in rings; phase 0-2 lights the recording dot differently
QImage logo(int w, int h, int phase)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kWindow);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // For 150 by 61 the lens is 49 across at 8, 6 and the dot is centred at 53, 12. The bars start
    // at x 67 with widths of 73, 55 and 37.
    const QRectF lens(8, 6, h - 12, h - 12);
    p.setPen(QPen(kAccentLine, 3));
    p.setBrush(kWindowDeep);
    p.drawEllipse(lens);
    p.setPen(QPen(kAccent, 2));
    p.drawEllipse(lens.adjusted(8, 8, -8, -8));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentLine);
    p.drawEllipse(lens.center(), 5, 5);
    const QColor dot = phase == 0 ? kRed : phase == 1 ? kRed.darker(150) : kRed.darker(250);
    p.setBrush(dot);
    p.drawEllipse(QPointF(lens.right() - 4, lens.top() + 6), 4, 4);
    // three bars as the brand mark
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? kAccent : kFaceBorder);
        p.drawRoundedRect(QRectF(h + 6, 14 + i * 12, w - h - 16 - i * 18, 7), 3, 3);
    }
    return img;
}

QImage idlePicture()
{
    QImage img = blank(160, 120);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    camera(p, QRectF(40, 20, 80, 80), QColor(0x5E, 0x69, 0x77));
    return img;
}

QImage cursor(int id)
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = Qt::black, fill = Qt::white;
    // The black stroke is 2 pixels wider and must come first, which leaves a 1 pixel rim on each
    // side of the white line. The rim keeps the cursor visible on light and dark pictures.
    auto outlined = [&](const QPainterPath& path, qreal w) {
        stroke(p, path, outline, w + 2);
        stroke(p, path, fill, w);
    };
    switch (id) {
    case 13000: { // the tool: a cross with arrow heads
        QPainterPath path;
        path.moveTo(16, 3);
        path.lineTo(16, 29);
        path.moveTo(3, 16);
        path.lineTo(29, 16);
        outlined(path, 2);
        for (int d = 0; d < 4; ++d) {
            QRectF b = d == 0   ? QRectF(10, 0, 12, 8)
                       : d == 1 ? QRectF(10, 24, 12, 8)
                       : d == 2 ? QRectF(0, 10, 8, 12)
                                : QRectF(24, 10, 8, 12);
            arrow(d)(p, b, fill);
        }
        break;
    }
    case 13003: { // refused: a crossed circle
        QPainterPath path;
        path.addEllipse(QRectF(6, 6, 20, 20));
        path.moveTo(9, 23);
        path.lineTo(23, 9);
        stroke(p, path, outline, 5);
        stroke(p, path, kRed, 3);
        break;
    }
    case 13008: { // a pointing hand, drawn as a plain arrow with a dot
        poly(p,
             {QPointF(2, 2), QPointF(2, 24), QPointF(8, 18), QPointF(13, 28), QPointF(17, 26), QPointF(12, 16),
              QPointF(20, 16)},
             outline);
        poly(p,
             {QPointF(4, 6), QPointF(4, 20), QPointF(8, 15), QPointF(13, 25), QPointF(15, 24), QPointF(10, 14),
              QPointF(16, 14)},
             fill);
        break;
    }
    default: { // 13001, 13002, 13004-13007: direction arrows for the pan-tilt-zoom tool
        static const std::map<int, int> kDir = {{13004, 0}, {13005, 1}, {13006, 2}, {13007, 3}, {13001, 0}, {13002, 1}};
        // An id outside the map falls back to the up arrow. 13001 and 13002 reuse the up and down
        // arrows, and the magnifier tells them from 13004 and 13005.
        const int dir = kDir.count(id) ? kDir.at(id) : 0;
        arrow(dir)(p, QRectF(3, 3, 26, 26), outline);
        arrow(dir)(p, QRectF(6, 6, 20, 20), fill);
        if (id == 13001 || id == 13002) magnifier(id == 13001 ? 1 : -1)(p, QRectF(16, 16, 14, 14), fill);
        break;
    }
    }
    return img;
}

// ---- GIF writing (uncompressed LZW: a clear code before the table grows) ----------------------------------------

QByteArray gifFrames(const std::vector<QImage>& frames, int delay)
{
    // frames must not be empty, and all must have the size of the first, because its width and
    // height are written for each frame and drive the pixel loop.
    const int w = frames.front().width(), h = frames.front().height();
    // one palette of 256 colours for every frame: 6x6x6 cube plus greys
    QVector<QRgb> palette;
    // Steps of 51 give each channel six levels from 0 to 255, 216 entries in all. The padding
    // below completes the 256 entries the header announces; with fewer, a reader would take later
    // bytes for colours.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette << qRgb(r * 51, g * 51, b * 51);
    while (palette.size() < 256) palette << qRgb(0, 0, 0);
    QByteArray d("GIF89a");
    auto u16 = [&](int v) {
        d.append(static_cast<char>(v & 0xFF));
        d.append(static_cast<char>(v >> 8));
    };
    u16(w);
    u16(h);
    d.append(static_cast<char>(0xF7)); // global table of 256
    d.append('\0');
    d.append('\0');
    for (QRgb c : palette) {
        d.append(static_cast<char>(qRed(c)));
        d.append(static_cast<char>(qGreen(c)));
        d.append(static_cast<char>(qBlue(c)));
    }
    // The length is passed because the block holds zero bytes, where append would otherwise stop:
    // 3 bytes of introducer and size, 11 of identifier and 5 of loop data.
    d.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const QImage& frame : frames) {
        // ThresholdDither takes the nearest palette colour, so unchanged areas get the same index
        // in every frame and do not flicker.
        const QImage img = frame.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
        d.append("\x21\xF9\x04", 3);
        d.append(static_cast<char>(1 << 2)); // keep
        u16(delay);
        d.append('\0');
        d.append('\0');
        d.append('\x2C');
        u16(0);
        u16(0);
        u16(w);
        u16(h);
        d.append('\0');
        d.append('\x08'); // code size 8: 9-bit codes
        QByteArray bits;
        uint32_t acc = 0;
        int nbits = 0;
        // Packs 9-bit codes lowest bit first. The opening 256 yields one byte 0x00 and leaves a
        // single 1 bit in acc, so the next code is shifted by 1. At most 7 bits wait between
        // calls.
        auto code = [&](int c) {
            acc |= static_cast<uint32_t>(c) << nbits;
            nbits += 9;
            while (nbits >= 8) {
                bits.append(static_cast<char>(acc & 0xFF));
                acc >>= 8;
                nbits -= 8;
            }
        };
        int sinceClear = 0;
        code(256);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A decoder adds a table entry for each code but the first after a clear, so 254
                // codes fill 258 to 510. Once 511 is filled it would read 10-bit codes; clearing
                // here keeps every code at 9 bits, and pixels can be written as plain palette
                // indices.
                if (sinceClear == 254) {
                    code(256);
                    sinceClear = 0;
                }
                code(img.pixelIndex(x, y));
                ++sinceClear;
            }
        code(257);
        if (nbits > 0) bits.append(static_cast<char>(acc & 0xFF));
        // A block's length byte allows at most 255. A 150 by 61 frame has 9150 pixel codes, 37
        // clears and one end code; 9188 codes of 9 bits make 10337 bytes, so forty blocks of 255
        // and one of 137. The zero after the loop closes the chain.
        for (int i = 0; i < bits.size(); i += 255) {
            const QByteArray chunk = bits.mid(i, 255);
            d.append(static_cast<char>(chunk.size()));
            d.append(chunk);
        }
        d.append('\0');
    }
    d.append('\x3B');
    return d;
}

// ---- the live pane ---------------------------------------------------------------------------------------------

struct Button {
    const char* name; // image ini key prefix; also the string ini key
    int bitmap;
    int w, h;
    int x, y; // X from the right; Y from the top or the bottom as the pane reads it
    Symbol symbol;
    const char* tip; // tool-tip (string ini)
};

QString g_liveRes = QStringLiteral("res/Oxwyn.Live.Display");
QString g_searchRes = QStringLiteral("res/Oxwyn.Search.Display");

// The two sizes must equal the CONTROL_CX and CONTROL_CY the caller writes to its ini: 188 and 113
// for live, 188 and 150 for search.
void frameBitmaps(const QString& res, int rightWidth, int bottomHeight)
{
    savePng(res + "/13015.png", filled(5, 10, kWindow));
    savePng(res + "/13016.png", filled(4, 10, kWindow));
    savePng(res + "/13017.png", filled(rightWidth, 10, kWindow));
    savePng(res + "/13013.png", filled(5, 4, kWindow));
    savePng(res + "/13014.png", filled(rightWidth, 4, kWindow, kBorder, Qt::LeftEdge));
    savePng(res + "/13010.png", filled(5, bottomHeight, kWindow));
    savePng(res + "/13011.png", filled(4, bottomHeight, kWindow, kBorder, Qt::TopEdge));
    savePng(res + "/13012.png", filled(rightWidth, bottomHeight, kWindow, kBorder, Qt::LeftEdge));
}

// Returns the pane's positions and appends its tool-tips to strings, while the bitmaps go straight
// to disk.
QString liveSkin(QString& strings)
{
    const QString res = g_liveRes;
    // X is measured from the right edge to a button's left side. The 80 wide buttons at 176 and 92
    // cover 176 to 96 and 92 to 12, a gap of 4, which the 40 wide pan and tilt buttons keep as
    // well.
    std::vector<Button> buttons = {
        {"LIVE_MAIN_LIVE", 13052, 80, 30, 176, 156, liveDot, "Live"},
        {"LIVE_MAIN_SEARCH", 13053, 80, 30, 92, 156, magnifier(0), "Search"},
        {"LIVE_MAIN_SETUP", 13054, 80, 30, 176, 192, gear, "Remote setup"},
        {"LIVE_MAIN_REBOOT", 13055, 80, 30, 92, 192, reboot, "Reboot"},
        {"LIVE_MAIN_TILT_UP", 13042, 40, 36, 114, 236, arrow(0), "Tilt up"},
        {"LIVE_MAIN_PAN_LEFT", 13044, 40, 36, 158, 276, arrow(2), "Pan left"},
        {"LIVE_MAIN_PTZPRESET", 13041, 40, 36, 114, 276, star, "Preset"},
        {"LIVE_MAIN_PAN_RIGHT", 13045, 40, 36, 70, 276, arrow(3), "Pan right"},
        {"LIVE_MAIN_TILT_DOWN", 13043, 40, 36, 114, 316, arrow(1), "Tilt down"},
        {"LIVE_MAIN_ZOOM_WIDE", 13046, 40, 30, 158, 360, magnifier(-1), "Zoom wide"},
        {"LIVE_MAIN_ZOOM_TELE", 13047, 40, 30, 70, 360, magnifier(1), "Zoom tele"},
        {"LIVE_MAIN_PAUSE", 13040, 40, 32, 176, 410, pauseBars, "Pause"},
        {"LIVE_MAIN_SAVE", 13039, 40, 32, 132, 410, camera, "Snapshot"},
        {"LIVE_MAIN_PRINT", 13034, 40, 32, 88, 410, printer, "Print"},
        {"LIVE_MAIN_SWITCH", 13020, 40, 32, 176, 450, cycle, "Auto switching"},
        {"LIVE_MAIN_FULLSCREEN", 13021, 40, 32, 132, 450, fullscreen, "Full screen"},
        {"LIVE_MAIN_EXIT", 13022, 40, 32, 176, 60, power, "Log out"},
    };
    QString ini;
    QTextStream s(&ini);
    s << "[LIVE_MAIN_POSITION]\n";
    s << "LIVE_MAIN_CX=1024\nLIVE_MAIN_CY=768\nLIVE_MAIN_CONTROL_CX=188\nLIVE_MAIN_CONTROL_CY=113\n";
    s << "LIVE_MAIN_CONTROL_BG_Y=146\nLIVE_MAIN_TIME_BG_Y=10\nLIVE_SCREEN_X=5\nLIVE_SCREEN_Y=10\n";
    // The 150 by 61 size must match the calls of logo below and in main.
    s << "LIVE_MAIN_CI_X=176\nLIVE_MAIN_CI_Y=80\nLIVE_MAIN_CI_CX=150\nLIVE_MAIN_CI_CY=61\n";
    s << "LIVE_MAIN_VERSION_X=176\nLIVE_MAIN_VERSION_Y=744\n";
    s << "LIVE_MAIN_DISPLAY_DATE_X=162\nLIVE_MAIN_DISPLAY_DATE_Y=20\n";
    s << "LIVE_MAIN_DISPLAY_TIME_X=138\nLIVE_MAIN_DISPLAY_TIME_Y=44\n";
    s << "LIVE_MAIN_DISPLAY_PLAYTIME_X=172\nLIVE_MAIN_DISPLAY_PLAYTIME_Y=30\n";
    // toUpper raises the hex digits but also the prefix, so the replace turns 0X back into 0x and
    // the entry reads 0x810881A9.
    s << "LIVE_DIVISION="
      << QStringLiteral("0x%1").arg(0x810881A9u, 8, 16, QLatin1Char('0')).toUpper().replace("0X", "0x") << "\n";
    QTextStream t(&strings);
    t << "[LIVE_MAIN_STRING]\n";
    for (const Button& b : buttons) {
        savePng(res + QStringLiteral("/%1.png").arg(b.bitmap), strip7(b.w, b.h, b.symbol));
        s << b.name << "_X=" << b.x << "\n" << b.name << "_Y=" << b.y << "\n";
        t << b.name << "=" << b.tip << "\n";
    }
    // division buttons from the bottom, four a row
    const int divisions[] = {1, 4, 6, 8, 9, 16, 20};
    int k = 0;
    for (int n : divisions) {
        // The bitmap id comes from the cell count and the place from k. 9 is the fifth entry, k 4:
        // picture 13209, X 176 and Y 170 - 36 = 134. The X step of 42 is the width of 38 plus a
        // gap of 4.
        savePng(res + QStringLiteral("/%1.png").arg(13200 + n),
                strip7(38, 30, [n](QPainter& p, const QRectF& b, const QColor& c) { grid(p, b, c, n); }));
        s << "LIVE_DIVISION_" << n << "_X=" << 176 - (k % 4) * 42 << "\n";
        s << "LIVE_DIVISION_" << n << "_Y=" << 170 - (k / 4) * 36 << "\n";
        t << "LIVE_DIVISION_" << n << "=" << n << (n == 1 ? " screen" : " screens") << "\n";
        ++k;
    }
    // channel buttons along the bottom, from the left; twenty end left of the control column at the smallest width
    t << "\n[CHANNEL]\n";
    for (int c = 1; c <= 20; ++c) {
        savePng(res + QStringLiteral("/%1.png").arg(13100 + c), strip12(38, 26, c));
        // The last button starts at 8 + 19 * 40 = 768 and ends at 806, short of the control
        // column, which begins at 1024 - 188 = 836.
        s << "LIVE_CHANNEL_" << c << "_X=" << 8 + (c - 1) * 40 << "\n";
        s << "LIVE_CHANNEL_" << c << "_Y=" << 96 << "\n";
        t << "CHANNEL_" << c << "=Camera " << c << "\n";
    }
    s << "\n[SEARCH_MAIN_IMAGE]\nSEARCH_MAIN_DISPLAY_LOGO=" << g_liveRes << "/idle.png\n";
    savePng(res + "/idle.png", idlePicture());
    frameBitmaps(res, 188, 113);
    savePng(res + "/13049.png", columnPanel(60));
    // The controls from the Live button down run from Y 156 to 450 + 32 = 482, or 326 rows; a
    // further row of buttons needs a taller box.
    savePng(res + "/13048.png", columnPanel(340));
    savePng(res + "/13050.png", filled(240, 113, kWindow, kBorder, Qt::TopEdge));
    savePng(res + "/13051.png", filled(40, 113, kWindow, kBorder, Qt::TopEdge));
    savePng(res + "/12037.png", logo(150, 61, 0));
    for (int id = 13000; id <= 13008; ++id) savePng(res + QStringLiteral("/%1.png").arg(id), cursor(id));
    return ini;
}

// The preset dialog's buttons: looks "<caption>U", "D" and "F" (up, down, focus), 32 x 28, and its background.
void presetSkin()
{
    const QString res = g_liveRes;
    std::vector<std::pair<QString, Symbol>> looks;
    for (int d = 0; d <= 9; ++d)
        looks.emplace_back(QStringLiteral("PRE%1").arg(d), [d](QPainter& p, const QRectF& b, const QColor& c) {
            digits(p, b.adjusted(-b.width() * 0.3, 0, b.width() * 0.3, 0), c, d);
        });
    looks.emplace_back(QStringLiteral("PRESETCLEAR"), [](QPainter& p, const QRectF& b, const QColor& c) {
        star(p, b, c);
        QPainterPath x;
        x.moveTo(at(b, 0.62, 0.62));
        x.lineTo(at(b, 0.98, 0.98));
        x.moveTo(at(b, 0.98, 0.62));
        x.lineTo(at(b, 0.62, 0.98));
        stroke(p, x, kRed, 1.6);
    });
    looks.emplace_back(QStringLiteral("CLEARALL"), [](QPainter& p, const QRectF& b, const QColor& c) {
        QPainterPath x;
        x.moveTo(at(b, 0.2, 0.2));
        x.lineTo(at(b, 0.8, 0.8));
        x.moveTo(at(b, 0.8, 0.2));
        x.lineTo(at(b, 0.2, 0.8));
        stroke(p, x, c, 2.2);
    });
    looks.emplace_back(QStringLiteral("PRESETGO"), [](QPainter& p, const QRectF& b, const QColor& c) {
        // The arrow takes the left half of the box and the star 0.45 to 1.05 of its width,
        // slightly past the box but still within the button face.
        arrow(3)(p, QRectF(b.left(), b.top() + b.height() * 0.25, b.width() * 0.5, b.height() * 0.5), c);
        star(p, QRectF(b.left() + b.width() * 0.45, b.top() + b.height() * 0.2, b.width() * 0.6, b.height() * 0.6), c);
    });
    looks.emplace_back(QStringLiteral("PRESETTOUR_N"), cycle);
    looks.emplace_back(QStringLiteral("PRESETTOUR_A"),
                       [](QPainter& p, const QRectF& b, const QColor&) { cycle(p, b, kGreen); });
    looks.emplace_back(QStringLiteral("PRESETS"), [](QPainter& p, const QRectF& b, const QColor& c) {
        star(p, b, c);
        QPainterPath plus;
        plus.moveTo(at(b, 0.8, 0.58));
        plus.lineTo(at(b, 0.8, 1.0));
        plus.moveTo(at(b, 0.59, 0.79));
        plus.lineTo(at(b, 1.01, 0.79));
        stroke(p, plus, kGreen, 1.6);
    });
    for (const auto& [caption, symbol] : looks) {
        const QImage strip = strip7(32, 28, symbol);
        // Only the first three of the seven frames are used: x 0 is normal, 32 pressed and 64
        // hover, which serves as the focus look. Caption PRE5 gives PRE5U, PRE5D and PRE5F.
        savePng(res + QLatin1Char('/') + caption + QStringLiteral("U.png"), strip.copy(0, 0, 32, 28));
        savePng(res + QLatin1Char('/') + caption + QStringLiteral("D.png"), strip.copy(32, 0, 32, 28));
        savePng(res + QLatin1Char('/') + caption + QStringLiteral("F.png"), strip.copy(64, 0, 32, 28));
    }
    QImage bg = panel(120, 201);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&bg);
        p.setPen(QPen(kBorder, 1));
        p.setBrush(kWindowDeep);
        p.drawRoundedRect(QRectF(14.5, 24.5, 91, 19), 3, 3); // under the number's edit
    }
    savePng(res + QStringLiteral("/13301.png"), bg);
}

QString searchSkin(QString& strings)
{
    const QString res = g_searchRes;
    struct SButton {
        const char* name;
        int bitmap, w, h, x, y;
        Symbol symbol;
        const char* tip;
    };
    // the right column: five columns 31 wide, 33 apart, from X 176; rows from the top in the two boxes (the first at
    // y 10, the second at y 150), rows from the bottom under the calendar
    auto col = [](int i) { return 176 - 33 * i; };
    // col gives X 176, 143, 110, 77 and 44, so buttons of 31 leave gaps of 2 and the last one ends
    // at 13. The speed row uses only the outer columns, as the speed itself goes between them.
    const std::vector<SButton> buttons = {
        {"SEARCH_MAIN_EXIT", 13024, 40, 32, 176, 18, power, "Log out"},
        {"SEARCH_MAIN_SEARCH", 13046, 120, 32, 132, 18, magnifier(0), "Search"},
        {"SEARCH_MAIN_PREVFRAME", 13036, 31, 32, col(0), 300, arrow(2), "Previous frame"},
        {"SEARCH_MAIN_REVERSE", 13035, 31, 32, col(1), 300, arrow(2), "Reverse play"},
        {"SEARCH_MAIN_PAUSE", 13031, 31, 32, col(2), 300, pauseBars, "Pause"},
        {"SEARCH_MAIN_PLAY", 13032, 31, 32, col(3), 300, arrow(3), "Play"},
        {"SEARCH_MAIN_NEXTFRAME", 13025, 31, 32, col(4), 300, arrow(3), "Next frame"},
        {"SEARCH_MAIN_SPEED_LEFT", 13027, 31, 30, col(0), 338, arrow(2), "Slower"},
        {"SEARCH_MAIN_SPEED_RIGHT", 13037, 31, 30, col(4), 338, arrow(3), "Faster"},
        {"SEARCH_MAIN_POWERSEARCH", 13033, 31, 32, col(0), 374, magnifier(1), "Power search"},
        {"SEARCH_MAIN_PRINT", 13034, 31, 32, col(2), 374, printer, "Print"},
        {"SEARCH_MAIN_PANORAMA", 13030, 31, 32, col(4), 374, fullscreen, "Panorama"},
        {"SEARCH_MAIN_HOUR", 13026, 31, 26, col(0), 100,
         [](QPainter& p, const QRectF& b, const QColor& c) { clockFace(p, b, c, M_PI / 2); }, "Hour"},
        {"SEARCH_MAIN_MINUTE", 13028, 31, 26, col(1), 100,
         [](QPainter& p, const QRectF& b, const QColor& c) { clockFace(p, b, c, M_PI); }, "Minute"},
        {"SEARCH_MAIN_SECOND", 13038, 31, 26, col(2), 100,
         [](QPainter& p, const QRectF& b, const QColor& c) { clockFace(p, b, c, 1.5 * M_PI); }, "Second"},
        {"SEARCH_MAIN_TIMESEARCH", 13023, 31, 26, col(4), 100,
         [](QPainter& p, const QRectF& b, const QColor& c) { clockFace(p, b, c, 0.5); }, "Time search"},
        {"SEARCH_MAIN_MODECHANGE", 13029, 31, 30, col(0), 62, cycle, "Mode"},
        {"SEARCH_MAIN_SAVE", 13039, 31, 30, col(4), 62, disk, "Save"},
    };
    QString ini;
    QTextStream s(&ini);
    s << "[SEARCH_MAIN_POSITION]\n";
    s << "SEARCH_MAIN_CX=1024\nSEARCH_MAIN_CY=768\nSEARCH_MAIN_CONTROL_CX=188\nSEARCH_MAIN_CONTROL_CY=150\n";
    s << "SEARCH_SCREEN_X=5\nSEARCH_SCREEN_Y=10\n";
    // the mode indicator beside the mode button, the speed between the speed buttons
    s << "SEARCH_MAIN_MODE_X=" << col(1) << "\nSEARCH_MAIN_MODE_Y=62\n";
    s << "SEARCH_MAIN_SPEED_X=122\nSEARCH_MAIN_SPEED_Y=345\n";
    s << "SEARCH_MAIN_DISPLAY_DATE_X=172\nSEARCH_MAIN_DISPLAY_DATE_Y=62\n";
    s << "SEARCH_MAIN_DISPLAY_TIME_X=148\nSEARCH_MAIN_DISPLAY_TIME_Y=90\n";
    s << "SEARCH_MAIN_DISPLAY_PLAYTIME_X=172\nSEARCH_MAIN_DISPLAY_PLAYTIME_Y=26\n";
    // the calendar as wide as the boxes, above the time lists
    s << "SEARCH_MAIN_CALANDER_X=" << kColumnBox + kColumnMargin << "\nSEARCH_MAIN_CALANDER_Y=292\n";
    s << "SEARCH_MAIN_CALANDER_CX=" << kColumnBox << "\nSEARCH_MAIN_CALANDER_CY=150\n";
    // Three lists of 52 with gaps of 4 cover 176 to 124, 120 to 68 and 64 to 12.
    s << "SEARCH_MAIN_SELECT_HOUR_X=176\nSEARCH_MAIN_SELECT_MINUTE_X=120\nSEARCH_MAIN_SELECT_SECOND_X=64\n";
    s << "SEARCH_MAIN_SELECT_Y=136\nSEARCH_MAIN_SELECT_CX=52\nSEARCH_MAIN_SELECT_CY=200\n";
    // the time line and its vertical scroll bar (16) span the video area, from x 5 to the right column (188)
    s << "SEARCH_MAIN_TIMELINE_X=5\nSEARCH_MAIN_TIMELINE_Y=146\nSEARCH_MAIN_TIMELINE_CX=" << 188 + 16 + 5 << "\n";
    s << "SEARCH_MAIN_TIMELINE_CY=136\n";
    s << "SEARCH_DIVISION=0x81088109\n";
    QTextStream t(&strings);
    t << "\n[SEARCH_MAIN_STRING]\n";
    for (const SButton& b : buttons) {
        savePng(res + QStringLiteral("/%1.png").arg(b.bitmap), strip7(b.w, b.h, b.symbol));
        s << b.name << "_X=" << b.x << "\n" << b.name << "_Y=" << b.y << "\n";
        t << b.name << "=" << b.tip << "\n";
    }
    // the division buttons in one row, the channel buttons five a row above them
    int k = 0;
    // The five counts fill the five columns exactly; a sixth would start at X 11, outside the span
    // of the controls.
    for (int n : {1, 4, 9, 16, 20}) {
        savePng(res + QStringLiteral("/%1.png").arg(13200 + n),
                strip7(31, 28, [n](QPainter& p, const QRectF& b, const QColor& c) { grid(p, b, c, n); }));
        s << "SEARCH_DIVISION_" << n << "_X=" << col(k) << "\nSEARCH_DIVISION_" << n << "_Y=" << 266 << "\n";
        ++k;
    }
    for (int c = 1; c <= 20; ++c) {
        savePng(res + QStringLiteral("/%1.png").arg(13100 + c), channelStrip7(31, 24, c));
        // Channel 7 gets column 1, X 143, and row 1, Y 158 + 26 = 184. The last row starts at 236
        // and is 24 high, so it ends at 260, above the division buttons at 266.
        s << "search_channel_" << c << "_x=" << col((c - 1) % 5) << "\n";
        s << "search_channel_" << c << "_y=" << 158 + ((c - 1) / 5) * 26 << "\n";
    }
    frameBitmaps(res, 188, 150);
    // the log-out, search and clock box; the channel, division and play box
    savePng(res + "/13045.png", columnPanel(110));
    // From Y 150 the box reaches 414 and holds the rows from 158 to 374 + 32 = 406, with 8 to
    // spare at both ends.
    savePng(res + "/13044.png", columnPanel(264));
    // mode indicators: 255 thumbnails, 254 event list, 1 time search, 2 event search
    auto mode = [](const Symbol& sym) { return strip7(31, 30, sym).copy(0, 0, 31, 30); };
    // mode draws a whole strip of 217 by 30 and keeps only frame 0, since an indicator needs no
    // pressed or hover look.
    savePng(res + "/13019.png", mode([](QPainter& p, const QRectF& b, const QColor& c) { grid(p, b, c, 9); }));
    savePng(res + "/13009.png", mode(star));
    savePng(res + "/13020.png", mode([](QPainter& p, const QRectF& b, const QColor& c) { clockFace(p, b, c, 0.5); }));
    savePng(res + "/13022.png", mode(magnifier(0)));
    savePng(res + "/idle.png", idlePicture());
    for (int id = 13000; id <= 13008; ++id) savePng(res + QStringLiteral("/%1.png").arg(id), cursor(id));
    return ini;
}

QString displayIni()
{
    // The literals join into one text, so each needs its own line end. color_bg, time_color_bg,
    // search_channel and cal_bck all repeat kPanel as 30, 36, 45.
    return QStringLiteral("[TIMER]\n"
                          "date_font_h=16\ntime_font_h=18\nplay_time_font_h=14\n"
                          "color_bg_r=30\ncolor_bg_g=36\ncolor_bg_b=45\n"
                          "date_color_txt_r=216\ndate_color_txt_g=222\ndate_color_txt_b=230\n"
                          "time_color_txt_r=106\ntime_color_txt_g=168\ntime_color_txt_b=238\n"
                          "time_color_bg_r=30\ntime_color_bg_g=36\ntime_color_bg_b=45\n"
                          "\n[COLOR]\n"
                          "search_channel_r=30\nsearch_channel_g=36\nsearch_channel_b=45\n"
                          "search_channel_name_r=232\nsearch_channel_name_g=236\nsearch_channel_name_b=241\n"
                          "cal_reg_r=216\ncal_reg_g=222\ncal_reg_b=230\n"
                          "cal_blr_r=94\ncal_blr_g=105\ncal_blr_b=119\n"
                          "cal_mrk_r=245\ncal_mrk_g=165\ncal_mrk_b=36\n"
                          "cal_sel_r=47\ncal_sel_g=123\ncal_sel_b=208\n"
                          "cal_sat_r=106\ncal_sat_g=168\ncal_sat_b=238\n"
                          "cal_sun_r=229\ncal_sun_g=72\ncal_sun_b=77\n"
                          "cal_bck_r=30\ncal_bck_g=36\ncal_bck_b=45\n"
                          "cal_title_r=43\ncal_title_g=52\ncal_title_b=65\n"
                          "cal_title_Text_r=232\ncal_title_Text_g=236\ncal_title_Text_b=241\n"
                          "search_calander_font_size=7\n");
}

QString configIni()
{
    return QStringLiteral("[SERVER]\nServerType=2\nHomePage=\n\n[Option]\nSwtichingTime=10\n\n[LOG]\n\n[OPTION]\n\n"
                          "[Embedded Option]\n\n[SPEED]\n");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Checked after app is built, because QGuiApplication takes its own options out of argc and
    // argv. The exit code is 2 without a folder and 1 when an ini or the GIF cannot be written.
    if (argc < 2) return 2;
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    QString strings;
    // Both calls also fill strings, so this must run before Oxwyn.String.ini is saved.
    const QString image = liveSkin(strings) + QLatin1Char('\n') + searchSkin(strings);
    presetSkin();
    // The chain stops at the first file that fails, and the later ones are then not tried. The
    // same image text goes out under two names.
    bool ok = saveText(QStringLiteral("Oxwyn.Image.ini"), image) &&
              saveText(QStringLiteral("Oxwyn.Image.q7c.ini"), image) &&
              saveText(QStringLiteral("Oxwyn.String.ini"), strings) &&
              saveText(QStringLiteral("Oxwyn.Display.ini"), displayIni()) &&
              saveText(QStringLiteral("Oxwyn.Config.ini"), configIni());
    // The order 0, 1, 2, 1 lets the dot fade and brighten again without a jump when the GIF starts
    // over. The delay of 40 below is in hundredths of a second, so one round takes 4 * 0.4 = 1.6
    // seconds.
    std::vector<QImage> frames = {logo(150, 61, 0), logo(150, 61, 1), logo(150, 61, 2), logo(150, 61, 1)};
    QFile gif(g_out + QStringLiteral("/ciLogo.gif"));
    ok = ok && gif.open(QIODevice::WriteOnly) && gif.write(gifFrames(frames, 40)) > 0;
    return ok ? 0 : 1;
}
