// Draws the skin image "img_res.png" and writes the atlas table the program is built with, so that the picture and
// the table always agree. Usage: skingen <png path> <header path>
#include "skinbands.h"
#include "skinkeys.h"
#include "skinpalette.h"

#include "paint/skincolors.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <zlib.h>

namespace
{

// Art colours: those shared with the PC skin in paint/skincolors.h, the program's own below (its theme colours are in
// skinpalette.h).
using namespace skincolors;
const QColor kFocus = kAmber;
const QColor kDisabledField(0x63, 0x70, 0x82);     // theme colour 36, a disabled field's ground
const QColor kDisabledFieldLine(0x7E, 0x8D, 0xA1); // theme colour 35, its outline
const QColor kSymbolDim(0x7E, 0x8A, 0x99);
const QColor kWhite(0xF4, 0xF6, 0xF9);
const QColor kCyan(0x3F, 0xC1, 0xD9);
const QColor kKey(0x30, 0x3A, 0x48);
const QColor kKeyBorder(0x44, 0x51, 0x63);

enum Frame { Normal = 0, Active = 1, Selected = 2, Disabled = 3 };

using Draw = std::function<void(QPainter&, const QRectF&, int frame)>;

struct Item {
    int id;
    int frames;
    int w, h; // one frame
    Draw draw;
    int x = -1, y = -1; // fixed place in the image, or -1
};

std::vector<Item> g_items;

void add(int id, int frames, int w, int h, Draw draw, int x = -1, int y = -1)
{
    g_items.push_back({id, frames, w, h, std::move(draw), x, y});
}

QColor rgb(unsigned v)
{
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// ---- shapes --------------------------------------------------------------------------------------------------

void roundFill(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& line = QColor(),
               qreal width = 1)
{
    p.save();
    if (line.isValid()) {
        p.setPen(QPen(line, width));
        const qreal h = width / 2;
        p.setBrush(fill);
        p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, radius, radius);
    }
    p.restore();
}

void polygon(QPainter& p, const QVector<QPointF>& pts, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pts.data(), pts.size());
    p.restore();
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal w)
{
    p.save();
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// A square area of side s centred in r.
QRectF square(const QRectF& r, qreal s)
{
    return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

// ---- symbols, drawn into a square box -----------------------------------------------------------------------

void symPlay(QPainter& p, const QRectF& b, const QColor& c)
{
    polygon(p,
            {b.topLeft() + QPointF(b.width() * 0.22, 0), b.bottomLeft() + QPointF(b.width() * 0.22, 0),
             QPointF(b.right() - b.width() * 0.08, b.center().y())},
            c);
}

void symTriangleLeft(QPainter& p, const QRectF& b, const QColor& c)
{
    polygon(p, {QPointF(b.right(), b.top()), QPointF(b.right(), b.bottom()), QPointF(b.left(), b.center().y())}, c);
}

void symTriangleRight(QPainter& p, const QRectF& b, const QColor& c)
{
    polygon(p, {QPointF(b.left(), b.top()), QPointF(b.left(), b.bottom()), QPointF(b.right(), b.center().y())}, c);
}

void symTriangleUp(QPainter& p, const QRectF& b, const QColor& c)
{
    polygon(p, {QPointF(b.left(), b.bottom()), QPointF(b.right(), b.bottom()), QPointF(b.center().x(), b.top())}, c);
}

void symTriangleDown(QPainter& p, const QRectF& b, const QColor& c)
{
    polygon(p, {QPointF(b.left(), b.top()), QPointF(b.right(), b.top()), QPointF(b.center().x(), b.bottom())}, c);
}

// dir 0 up, 1 down, 2 left, 3 right
void symTriangle(QPainter& p, const QRectF& b, const QColor& c, int dir)
{
    using Sym = void (*)(QPainter&, const QRectF&, const QColor&);
    static const Sym kBy[4] = {symTriangleUp, symTriangleDown, symTriangleLeft, symTriangleRight};
    kBy[dir](p, b, c);
}

void symPause(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal w = b.width() * 0.3;
    p.fillRect(QRectF(b.left() + b.width() * 0.1, b.top(), w, b.height()), c);
    p.fillRect(QRectF(b.right() - b.width() * 0.1 - w, b.top(), w, b.height()), c);
}

void symStop(QPainter& p, const QRectF& b, const QColor& c)
{
    roundFill(p, b.adjusted(b.width() * 0.08, b.height() * 0.08, -b.width() * 0.08, -b.height() * 0.08), 1.5, c);
}

void symDoubleLeft(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal h = b.width() / 2;
    symTriangleLeft(p, QRectF(b.left(), b.top(), h, b.height()), c);
    symTriangleLeft(p, QRectF(b.left() + h, b.top(), h, b.height()), c);
}

void symDoubleRight(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal h = b.width() / 2;
    symTriangleRight(p, QRectF(b.left(), b.top(), h, b.height()), c);
    symTriangleRight(p, QRectF(b.left() + h, b.top(), h, b.height()), c);
}

// Slow play: a bar and a triangle.
void symSlowLeft(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal bar = b.width() * 0.2;
    symTriangleLeft(p, QRectF(b.left(), b.top(), b.width() - bar * 1.7, b.height()), c);
    p.fillRect(QRectF(b.right() - bar, b.top(), bar, b.height()), c);
}

void symSlowRight(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal bar = b.width() * 0.2;
    p.fillRect(QRectF(b.left(), b.top(), bar, b.height()), c);
    symTriangleRight(p, QRectF(b.left() + bar * 1.7, b.top(), b.width() - bar * 1.7, b.height()), c);
}

void symChevron(QPainter& p, const QRectF& b, const QColor& c, int dir, qreal width)
{
    // dir 0 up, 1 down, 2 left, 3 right
    QPainterPath path;
    const qreal l = b.left(), r = b.right(), t = b.top(), bt = b.bottom(), cx = b.center().x(), cy = b.center().y();
    switch (dir) {
    case 0:
        path.moveTo(l, bt - b.height() * 0.25);
        path.lineTo(cx, t + b.height() * 0.25);
        path.lineTo(r, bt - b.height() * 0.25);
        break;
    case 1:
        path.moveTo(l, t + b.height() * 0.25);
        path.lineTo(cx, bt - b.height() * 0.25);
        path.lineTo(r, t + b.height() * 0.25);
        break;
    case 2:
        path.moveTo(r - b.width() * 0.25, t);
        path.lineTo(l + b.width() * 0.25, cy);
        path.lineTo(r - b.width() * 0.25, bt);
        break;
    default:
        path.moveTo(l + b.width() * 0.25, t);
        path.lineTo(r - b.width() * 0.25, cy);
        path.lineTo(l + b.width() * 0.25, bt);
        break;
    }
    strokePath(p, path, c, width);
}

void symCalendar(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF body = b.adjusted(1, 2.5, -1, -1);
    roundFill(p, body, 2, Qt::transparent, c, 1.6);
    p.fillRect(QRectF(body.left(), body.top(), body.width(), body.height() * 0.28), c);
    p.fillRect(QRectF(body.left() + body.width() * 0.25, b.top(), 1.6, 3.5), c);
    p.fillRect(QRectF(body.right() - body.width() * 0.25 - 1.6, b.top(), 1.6, 3.5), c);
    const qreal cw = body.width() / 4, ch = (body.height() * 0.72) / 3;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            p.fillRect(QRectF(body.left() + cw * (k + 0.7), body.top() + body.height() * 0.28 + ch * (r + 0.55), 2, 2),
                       c);
}

void symClock(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF r = b.adjusted(1, 1, -1, -1);
    p.save();
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    QPainterPath hands;
    hands.moveTo(r.center().x(), r.top() + r.height() * 0.22);
    hands.lineTo(r.center());
    hands.lineTo(r.right() - r.width() * 0.25, r.center().y() + r.height() * 0.1);
    p.restore();
    strokePath(p, hands, c, 1.6);
}

void symDisk(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF body = b.adjusted(1, 3, -1, -3);
    roundFill(p, body, 2.5, Qt::transparent, c, 1.6);
    p.fillRect(QRectF(body.left() + 3, body.bottom() - 4.5, body.width() * 0.45, 1.6), c);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(body.right() - 4, body.bottom() - 3.7), 1.5, 1.5);
    p.restore();
}

void symLock(QPainter& p, const QRectF& b, const QColor& c, bool closed)
{
    const QRectF body(b.left() + b.width() * 0.15, b.top() + b.height() * 0.45, b.width() * 0.7, b.height() * 0.52);
    roundFill(p, body, 2, c);
    QPainterPath shackle;
    const qreal sw = body.width() * 0.6, sx = body.center().x() - sw / 2;
    const qreal top = b.top() + 1.5;
    shackle.moveTo(sx, body.top());
    shackle.lineTo(sx, top + sw / 2);
    shackle.arcTo(QRectF(sx, top, sw, sw), 180, -180);
    shackle.lineTo(sx + sw, closed ? body.top() : top + sw * 0.7);
    if (!closed) {
        QTransform t;
        t.translate(sw * 0.55, -1.5);
        shackle = t.map(shackle);
    }
    strokePath(p, shackle, c, 1.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kWindowDeep);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - 0.5), 1.4, 1.4);
    p.restore();
}

void symSpeaker(QPainter& p, const QRectF& b, const QColor& c, bool on)
{
    const qreal cy = b.center().y();
    polygon(p,
            {QPointF(b.left() + 1, cy - 3), QPointF(b.left() + 5, cy - 3), QPointF(b.left() + 10, cy - 7.5),
             QPointF(b.left() + 10, cy + 7.5), QPointF(b.left() + 5, cy + 3), QPointF(b.left() + 1, cy + 3)},
            c);
    if (on) {
        QPainterPath w1, w2;
        w1.arcMoveTo(QRectF(b.left() + 7, cy - 4, 8, 8), 50);
        w1.arcTo(QRectF(b.left() + 7, cy - 4, 8, 8), 50, -100);
        w2.arcMoveTo(QRectF(b.left() + 6, cy - 7.5, 13, 15), 50);
        w2.arcTo(QRectF(b.left() + 6, cy - 7.5, 13, 15), 50, -100);
        strokePath(p, w1, c, 1.6);
        strokePath(p, w2, c, 1.6);
    } else {
        QPainterPath x;
        x.moveTo(b.left() + 12.5, cy - 3);
        x.lineTo(b.left() + 18, cy + 3);
        x.moveTo(b.left() + 18, cy - 3);
        x.lineTo(b.left() + 12.5, cy + 3);
        strokePath(p, x, c, 1.6);
    }
}

void symGrid(QPainter& p, const QRectF& b, const QColor& c, int cols, int rows)
{
    const qreal g = 1.5;
    const qreal cw = (b.width() - g * (cols - 1)) / cols, ch = (b.height() - g * (rows - 1)) / rows;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) p.fillRect(QRectF(b.left() + k * (cw + g), b.top() + r * (ch + g), cw, ch), c);
}

void symCycle(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF r = b.adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath a1, a2;
    a1.arcMoveTo(r, 110);
    a1.arcTo(r, 110, 140);
    a2.arcMoveTo(r, 290);
    a2.arcTo(r, 290, 140);
    strokePath(p, a1, c, 1.8);
    strokePath(p, a2, c, 1.8);
    const QPointF e1 = a1.currentPosition(), e2 = a2.currentPosition();
    polygon(p, {e1 + QPointF(-3, -1.5), e1 + QPointF(3, -1.5), e1 + QPointF(0, 3)}, c);
    polygon(p, {e2 + QPointF(-3, 1.5), e2 + QPointF(3, 1.5), e2 + QPointF(0, -3)}, c);
}

void symSchedule(QPainter& p, const QRectF& b, const QColor& c)
{
    symCalendar(p, QRectF(b.left(), b.top(), b.width() * 0.8, b.height() * 0.8), c);
    const QRectF clock(b.right() - b.width() * 0.5, b.bottom() - b.height() * 0.5, b.width() * 0.5, b.height() * 0.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kWindowDeep);
    p.drawEllipse(clock.adjusted(-1, -1, 1, 1));
    p.restore();
    symClock(p, clock.adjusted(-1, -1, 1, 1), c);
}

void symNetwork(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF top(b.center().x() - 3.5, b.top() + 1, 7, 6);
    const QRectF l(b.left() + 1, b.bottom() - 6, 7, 6), r(b.right() - 8, b.bottom() - 6, 7, 6);
    QPainterPath lines;
    lines.moveTo(top.center().x(), top.bottom());
    lines.lineTo(top.center().x(), b.center().y() + 1);
    lines.moveTo(l.center().x(), l.top());
    lines.lineTo(l.center().x(), b.center().y() + 1);
    lines.lineTo(r.center().x(), b.center().y() + 1);
    lines.lineTo(r.center().x(), r.top());
    strokePath(p, lines, c, 1.5);
    roundFill(p, top, 1.2, c);
    roundFill(p, l, 1.2, c);
    roundFill(p, r, 1.2, c);
}

void symCamera(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF body(b.left(), b.top() + b.height() * 0.25, b.width() * 0.68, b.height() * 0.5);
    roundFill(p, body, 2, c);
    polygon(p,
            {QPointF(body.right() + 1, body.center().y()), QPointF(b.right(), body.top()),
             QPointF(b.right(), body.bottom())},
            c);
}

void symMonitor(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF screen(b.left(), b.top() + b.height() * 0.08, b.width(), b.height() * 0.62);
    roundFill(p, screen, 3, Qt::transparent, c, b.width() * 0.07);
    p.fillRect(QRectF(b.center().x() - b.width() * 0.05, screen.bottom(), b.width() * 0.1, b.height() * 0.16), c);
    roundFill(p,
              QRectF(b.left() + b.width() * 0.25, b.bottom() - b.height() * 0.12, b.width() * 0.5, b.height() * 0.08),
              1, c);
}

void symRecord(QPainter& p, const QRectF& b, const QColor& ring, const QColor& dot)
{
    p.save();
    p.setPen(QPen(ring, b.width() * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(b.adjusted(b.width() * 0.05, b.width() * 0.05, -b.width() * 0.05, -b.width() * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(b.center(), b.width() * 0.24, b.width() * 0.24);
    p.restore();
}

void symHddBig(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF body = b.adjusted(0, b.height() * 0.18, 0, -b.height() * 0.18);
    roundFill(p, body, 4, Qt::transparent, c, b.width() * 0.07);
    p.save();
    p.setPen(QPen(c, b.width() * 0.06));
    p.drawLine(QPointF(body.left(), body.center().y() + body.height() * 0.1),
               QPointF(body.right(), body.center().y() + body.height() * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(body.right() - body.width() * 0.15, body.bottom() - body.height() * 0.22), 2.2, 2.2);
    p.drawEllipse(QPointF(body.right() - body.width() * 0.3, body.bottom() - body.height() * 0.22), 2.2, 2.2);
    p.restore();
}

void symGlobe(QPainter& p, const QRectF& b, const QColor& c)
{
    const qreal w = b.width() * 0.07;
    p.save();
    p.setPen(QPen(c, w));
    p.setBrush(Qt::NoBrush);
    const QRectF r = b.adjusted(w, w, -w, -w);
    p.drawEllipse(r);
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.22, r.top(), r.width() * 0.44, r.height()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.27),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.27));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.27),
               QPointF(r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.27));
    p.restore();
}

void symGear(QPainter& p, const QRectF& b, const QColor& c)
{
    const QPointF o = b.center();
    const qreal ro = b.width() * 0.48, ri = b.width() * 0.36;
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = (i / qreal(teeth * 4)) * 2 * M_PI;
        const qreal rad = (i % 4 == 1 || i % 4 == 2) ? ro : ri;
        const QPointF pt(o.x() + rad * std::cos(a), o.y() + rad * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(o, b.width() * 0.15, b.width() * 0.15);
    gear.setFillRule(Qt::OddEvenFill);
    fillPath(p, gear, c);
}

void symBell(QPainter& p, const QRectF& b, const QColor& c)
{
    QPainterPath bell;
    const qreal l = b.left() + b.width() * 0.18, r = b.right() - b.width() * 0.18;
    bell.moveTo(b.left() + 1, b.bottom() - b.height() * 0.2);
    bell.lineTo(l, b.bottom() - b.height() * 0.32);
    bell.lineTo(l, b.top() + b.height() * 0.45);
    bell.arcTo(QRectF(l, b.top() + 1, r - l, (r - l)), 180, -180);
    bell.lineTo(r, b.bottom() - b.height() * 0.32);
    bell.lineTo(b.right() - 1, b.bottom() - b.height() * 0.2);
    bell.closeSubpath();
    fillPath(p, bell, c);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(b.center().x(), b.bottom() - b.height() * 0.1), b.width() * 0.12, b.width() * 0.12);
    p.restore();
}

void symMotion(QPainter& p, const QRectF& b, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(b.left() + b.width() * 0.3, b.center().y()), b.width() * 0.17, b.width() * 0.17);
    p.restore();
    for (int i = 0; i < 2; ++i) {
        QPainterPath arc;
        const qreal s = b.width() * (0.55 + 0.4 * i);
        const QRectF r(b.left() + b.width() * 0.3 - s / 2, b.center().y() - s / 2, s, s);
        arc.arcMoveTo(r, 50);
        arc.arcTo(r, 50, -100);
        strokePath(p, arc, c, b.width() * 0.11);
    }
}

void symReceipt(QPainter& p, const QRectF& b, const QColor& c)
{
    const QRectF body = b.adjusted(b.width() * 0.15, 0.5, -b.width() * 0.15, -0.5);
    roundFill(p, body, 1.5, c);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(body.left() + 2, body.top() + 3 + i * 3.2, body.width() - 4, 1.4), kWindowDeep);
}

void symCameraOff(QPainter& p, const QRectF& b, const QColor& c)
{
    symCamera(p, b.adjusted(0, 1, 0, -1), c);
    QPainterPath slash;
    slash.moveTo(b.left() + 1, b.bottom() - 1);
    slash.lineTo(b.right() - 1, b.top() + 1);
    strokePath(p, slash, kWindowDeep, 3.2);
    strokePath(p, slash, c, 1.5);
}

void symPlusMinus(QPainter& p, const QRectF& b, const QColor& c, bool plus)
{
    const qreal t = 2.4;
    p.fillRect(QRectF(b.left(), b.center().y() - t / 2, b.width(), t), c);
    if (plus) p.fillRect(QRectF(b.center().x() - t / 2, b.top(), t, b.height()), c);
}

void symCheck(QPainter& p, const QRectF& b, const QColor& c, qreal w)
{
    QPainterPath path;
    path.moveTo(b.left() + b.width() * 0.18, b.top() + b.height() * 0.52);
    path.lineTo(b.left() + b.width() * 0.42, b.top() + b.height() * 0.75);
    path.lineTo(b.right() - b.width() * 0.15, b.top() + b.height() * 0.25);
    strokePath(p, path, c, w);
}

// ---- faces ---------------------------------------------------------------------------------------------------

// The common button face: normal, active (focused), selected (pressed), disabled; "on" marks the current item.
void face(QPainter& p, const QRectF& r, int frame, bool on, qreal radius = 4)
{
    switch (frame) {
    case Normal:
        roundFill(p, r, radius, on ? kAccent : kFace, on ? kAccentLine : kFaceBorder);
        break;
    case Active:
        roundFill(p, r, radius, on ? kAccent : kFaceHover);
        roundFill(p, r, radius, Qt::transparent, kFocus, 2);
        break;
    case Selected:
        roundFill(p, r, radius, kAccentDeep, kAccentLine);
        break;
    default:
        roundFill(p, r, radius, on ? QColor(0x2A, 0x3A, 0x4D) : kDisabledFace, kDisabledLine);
        break;
    }
}

// A face that may be cut on the right by a narrower button: lines only at the top and bottom.
void stripFace(QPainter& p, const QRectF& r, int frame, bool on)
{
    QColor fill = on ? kAccent : kFace;
    QColor line = on ? kAccentLine : kFaceBorder;
    if (frame == Active) {
        fill = on ? kAccent : kFaceHover;
        line = kFocus;
    } else if (frame == Selected) {
        fill = kAccentDeep;
        line = kAccentLine;
    } else if (frame == Disabled) {
        fill = on ? QColor(0x2A, 0x3A, 0x4D) : kDisabledFace;
        line = kDisabledLine;
    }
    p.fillRect(r, fill);
    const qreal lw = frame == Active ? 2 : 1;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), lw), line);
    p.fillRect(QRectF(r.left(), r.bottom() - lw, r.width(), lw), line);
    p.fillRect(QRectF(r.left(), r.top(), lw, r.height()), line);
}

QColor symbolColor(int frame, const QColor& base)
{
    if (frame == Disabled) return kSymbolOff;
    if (frame == Active) return base.lighter(120);
    if (frame == Selected) return kWhite;
    return base;
}

// A 4-frame icon: the symbol on a transparent ground, a soft tile behind it while active or pressed.
void iconFrames(QPainter& p, const QRectF& r, int frame,
                const std::function<void(QPainter&, const QRectF&, QColor)>& sym, const QColor& base,
                bool disabledLooksNormal, qreal pad = 2)
{
    if (frame == Active) roundFill(p, r, 3, QColor(0x3A, 0x47, 0x58), kFocus, 1.2);
    if (frame == Selected) roundFill(p, r, 3, kAccentDeep);
    const int f = (frame == Disabled && disabledLooksNormal) ? Normal : frame;
    sym(p, r.adjusted(pad, pad, -pad, -pad), symbolColor(f, base));
}

// ---- window backgrounds ----------------------------------------------------------------------------------------

void panel(QPainter& p, const QRectF& r, int titleH, const QColor& ground = kWindow)
{
    p.fillRect(r, ground);
    if (titleH > 0) {
        p.fillRect(QRectF(r.left(), r.top(), r.width(), titleH), kTitle);
        p.fillRect(QRectF(r.left(), r.top() + titleH, r.width(), 1), kBorder);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), kAccent);
    }
    p.save();
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void field(QPainter& p, const QRectF& r)
{
    roundFill(p, r, 3, kWindowDeep, kBorder);
}

void key(QPainter& p, const QRectF& r)
{
    roundFill(p, r, 3, kKey, kKeyBorder);
}

// ---- the items ---------------------------------------------------------------------------------------------------

void swatch(int id, int colorId)
{
    const QColor c = rgb(skin::kColor[colorId]);
    add(id, 1, 20, 20, [c](QPainter& p, const QRectF& r, int) { p.fillRect(r, c); });
}

using Sym = std::function<void(QPainter&, const QRectF&, QColor)>;

// Swatches: every theme colour from its swatch image.
void addSwatches()
{
    for (int c = 0; c < 38; ++c) {
        const int id = skin::kSwatchOfColor[c];
        bool seen = false;
        for (const Item& i : g_items) seen = seen || i.id == id;
        if (!seen) swatch(id, c);
    }
    for (Item& i : g_items)
        if (i.id == 20) {
            i.x = 365;
            i.y = 0;
        }
}

// The common push button, the two chevrons and the information bar.
void addButtonsAndBar()
{
    add(
        19, 4, 85, 25, [](QPainter& p, const QRectF& r, int f) { face(p, r, f, false); }, 0, 0);
    for (int id : {21, 22}) {
        add(id, 4, 12, 20, [id](QPainter& p, const QRectF& r, int f) {
            if (f == Active) roundFill(p, r, 2, kFaceHover, kFocus, 1.2);
            if (f == Selected) roundFill(p, r, 2, kAccentDeep);
            const QColor c = f == Disabled ? kSymbolOff : f == Normal ? kSymbol : kWhite;
            symChevron(p, r.adjusted(1, 4, -1, -4), c, id == 21 ? 2 : 3, 2.2);
        });
    }
    add(
        23, 1, 640, 32,
        [](QPainter& p, const QRectF& r, int) {
            roundFill(p, r, 6, QColor(0x16, 0x1B, 0x22, 235), QColor(0x3C, 0x47, 0x57), 1);
            // thin separators between the groups of the bar
            for (int x : {352, 416, 516, 619}) p.fillRect(QRectF(r.left() + x, r.top() + 8, 1, 16), kBorder);
        },
        0, 45);
}

// Information-bar icons (the bar shows most of them disabled, so the disabled frame looks like the normal one).
void addInfoIcons()
{
    struct InfoIcon {
        int id;
        Sym sym;
        QColor color;
    };
    const InfoIcon info[] = {
        {25, [](QPainter& p, const QRectF& b, QColor c) { symCalendar(p, b, c); }, kSymbol},
        {26, [](QPainter& p, const QRectF& b, QColor c) { symClock(p, b, c); }, kSymbol},
        {27, [](QPainter& p, const QRectF& b, QColor c) { symDisk(p, b, c); }, kGreen},
        {28, [](QPainter& p, const QRectF& b, QColor c) { symDisk(p, b, c); }, kSymbolDim},
        {29, [](QPainter& p, const QRectF& b, QColor c) { symLock(p, b, c, true); }, kAmber},
        {30, [](QPainter& p, const QRectF& b, QColor c) { symLock(p, b, c, false); }, kSymbolDim},
        {31, [](QPainter& p, const QRectF& b, QColor c) { symSchedule(p, b, c); }, kAccentLine},
        {32, [](QPainter& p, const QRectF& b, QColor c) { symSchedule(p, b, c); }, kSymbolDim},
        {33, [](QPainter& p, const QRectF& b, QColor c) { symSpeaker(p, b, c, true); }, kGreen},
        {34, [](QPainter& p, const QRectF& b, QColor c) { symSpeaker(p, b, c, false); }, kSymbolDim},
        {35, [](QPainter& p, const QRectF& b, QColor c) { symGrid(p, b.adjusted(1, 1, -1, -1), c, 2, 2); }, kSymbol},
        {36, [](QPainter& p, const QRectF& b, QColor c) { symCycle(p, b, c); }, kAccentLine},
        {37, [](QPainter& p, const QRectF& b, QColor c) { symCycle(p, b, c); }, kSymbolDim},
        {153, [](QPainter& p, const QRectF& b, QColor c) { symNetwork(p, b, c); }, kGreen},
        {154, [](QPainter& p, const QRectF& b, QColor c) { symNetwork(p, b, c); }, kSymbolDim},
    };
    for (const InfoIcon& i : info) {
        add(i.id, 4, 20, 20,
            [i](QPainter& p, const QRectF& r, int f) { iconFrames(p, r, f, i.sym, i.color, true, 1); });
    }
}

// Playback buttons.
void addPlaybackButtons()
{
    const Sym play[] = {
        [](QPainter& p, const QRectF& b, QColor c) { symDoubleLeft(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) {
            symTriangleLeft(p, b.adjusted(b.width() * 0.2, 0, -b.width() * 0.05, 0), c);
        },
        [](QPainter& p, const QRectF& b, QColor c) { symSlowLeft(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symPause(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symSlowRight(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symPlay(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symDoubleRight(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symStop(p, b, c); },
    };
    for (int k = 0; k < 8; ++k) {
        Sym s = play[k];
        add(38 + k, 4, 15, 17, [s](QPainter& p, const QRectF& r, int f) {
            iconFrames(
                p, r, f, [s](QPainter& q, const QRectF& b, QColor c) { s(q, square(b, 9.5), c); }, kSymbol, false, 1);
        });
    }
}

// Setup categories: On (open) and Off images of Display, Record, Device, Network and System.
void addSetupCategories()
{
    const Sym category[] = {
        [](QPainter& p, const QRectF& b, QColor c) { symMonitor(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symRecord(p, b, c, kRed); },
        [](QPainter& p, const QRectF& b, QColor c) { symHddBig(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symGlobe(p, b, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symGear(p, b, c); },
    };
    for (int k = 0; k < 5; ++k) {
        for (int on = 1; on >= 0; --on) {
            Sym s = category[k];
            add(46 + 2 * k + (1 - on), 4, 160, 60, [s, on](QPainter& p, const QRectF& r, int f) {
                QColor fill = on ? QColor(0x2A, 0x34, 0x42) : QColor(0x1C, 0x22, 0x2A);
                if (f == Active) fill = QColor(0x33, 0x3F, 0x4F);
                if (f == Selected) fill = kAccentDeep;
                if (f == Disabled) fill = QColor(0x1A, 0x1E, 0x24);
                p.fillRect(r, fill);
                p.fillRect(QRectF(r.right() - 1, r.top() + 10, 1, r.height() - 20), kBorder);
                if (on) p.fillRect(QRectF(r.left(), r.bottom() - 4, r.width(), 4), kAccentLine);
                if (f == Active) p.fillRect(QRectF(r.left(), r.bottom() - 4, r.width(), 4), kFocus);
                const QColor c = f == Disabled ? kSymbolOff : (on || f != Normal) ? kWhite : kSymbolDim;
                s(p, QRectF(r.left() + 16, r.center().y() - 16, 32, 32), c);
            });
        }
    }
}

// The setup frame: its page buttons, four backgrounds, and the mask of its rounded outline.
void addSetupFrame()
{
    // page buttons (shown 110 wide): On and Off
    for (int on = 1; on >= 0; --on) {
        add(58 - on, 4, 240, 30, [on](QPainter& p, const QRectF& r, int f) {
            const QRectF b(r.left(), r.top(), 110, r.height());
            QColor fill = on ? QColor(0x2A, 0x4A, 0x72) : QColor(0x27, 0x2F, 0x3A);
            if (f == Active) fill = on ? QColor(0x30, 0x55, 0x82) : kFaceHover;
            if (f == Selected) fill = kAccentDeep;
            if (f == Disabled) fill = kDisabledFace;
            roundFill(p, b, 3, fill);
            if (on) roundFill(p, QRectF(b.left(), b.top() + 4, 3, b.height() - 8), 1.5, kAccentLine);
            if (f == Active) roundFill(p, b, 3, Qt::transparent, kFocus, 2);
        });
    }
    add(
        60, 4, 800, 600,
        [](QPainter& p, const QRectF& r, int) {
            roundFill(p, r, 10, kWindowDeep, kBorder);
            p.fillRect(QRectF(r.left() + 1, r.top() + 60, r.width() - 2, 1), kBorder);
            p.fillRect(QRectF(r.left() + 4, r.top() + 66, 114, r.height() - 72), QColor(0x1F, 0x25, 0x2E));
        },
        0, 4222);
    add(61, 1, 800, 600, [](QPainter& p, const QRectF& r, int) { roundFill(p, r, 10, Qt::black); });
    add(62, 1, 680, 525, [](QPainter& p, const QRectF& r, int) {
        p.fillRect(r, kWindow);
        p.save();
        p.setPen(QPen(kBorder, 1));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
    });
}

// Tab buttons and camera buttons (cut narrower by their windows): On and Off.
// (65 On, 66 Off; 84 Off, 85 On)
void addTabButtons()
{
    for (const auto& [id, on] : {std::pair<int, bool>{65, true}, {66, false}, {84, false}, {85, true}})
        add(id, 4, 90, 25, [on = on](QPainter& p, const QRectF& r, int f) { stripFace(p, r, f, on); });
}

// Check boxes: 68 off, 69 on, and the event marks: 70 sensor (a dot), 71 motion (a double chevron), 69 all
// three (the tick), 179 text input (three lines); colour and glyph tell them apart on a TV.
void addCheckBoxes()
{
    enum Glyph { Tick, Dot, Chevrons, Lines };
    auto checkBox = [](QColor mark, Glyph glyph = Tick) {
        return [mark, glyph](QPainter& p, const QRectF& r, int f) {
            const QRectF b = r.adjusted(1, 1, -1, -1);
            const bool off = !mark.isValid();
            QColor fill = off ? kWindowDeep : mark;
            QColor line = off ? kSymbolDim : mark.lighter(130);
            if (f == Selected) fill = off ? kAccentDeep : mark.darker(130);
            // disabled: the grey of a disabled field, so that it reads as one and still shows on the dark panel
            if (f == Disabled) {
                fill = kDisabledField;
                line = kDisabledFieldLine;
            }
            roundFill(p, b, 3, fill, f == Active ? kFocus : line, f == Active ? 2 : 1.2);
            if (off) return;
            const QColor ink = f == Disabled ? kWindowDeep : kWhite;
            const QRectF g = b.adjusted(1.5, 1.5, -1.5, -1.5);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            switch (glyph) {
            case Tick:
                symCheck(p, g, ink, 2);
                break;
            case Dot:
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                p.drawEllipse(g.center(), g.width() * 0.3, g.height() * 0.3);
                break;
            case Chevrons: {
                p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                const qreal h = g.height() * 0.32, w = g.width() * 0.22, cy = g.center().y();
                for (qreal x : {g.left() + g.width() * 0.22, g.left() + g.width() * 0.52}) {
                    const QPointF pts[3] = {{x, cy - h}, {x + w, cy}, {x, cy + h}};
                    p.drawPolyline(pts, 3);
                }
                break;
            }
            case Lines:
                p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
                for (int i = 0; i < 3; ++i) {
                    const qreal y = g.top() + g.height() * (0.22 + 0.28 * i);
                    p.drawLine(QPointF(g.left() + g.width() * 0.15, y),
                               QPointF(g.right() - g.width() * (i == 2 ? 0.4 : 0.15), y));
                }
                break;
            }
            p.restore();
        };
    };
    add(68, 4, 16, 16, checkBox(QColor()));
    add(69, 4, 16, 16, checkBox(kAccent));
    add(70, 4, 16, 16, checkBox(QColor(0x2E, 0x9E, 0x5B), Dot));
    add(71, 4, 16, 16, checkBox(QColor(0xD9, 0x7B, 0x1E), Chevrons));
    add(179, 4, 16, 16, checkBox(QColor(0xC8, 0x3A, 0x3F), Lines));
}

// Direction pad: neutral, then highlighted and pressed of Up, Down, Left and Right.
void addDirectionPad()
{
    auto pad = [](int dir, int look) {
        return [dir, look](QPainter& p, const QRectF& r, int) {
            const QPointF o = r.center();
            const qreal R = r.width() / 2 - 1;
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(kBorder, 1.5));
            p.setBrush(kFace);
            p.drawEllipse(o, R, R);
            // wedges: up, down, left, right
            const int startAngle[4] = {45, 225, 135, 315};
            for (int d = 0; d < 4; ++d) {
                if (d != dir || look == 0) continue;
                QPainterPath wedge;
                wedge.moveTo(o);
                wedge.arcTo(QRectF(o.x() - R, o.y() - R, 2 * R, 2 * R), startAngle[d], 90);
                wedge.closeSubpath();
                fillPath(p, wedge, look == 2 ? kAccent : QColor(0x4E, 0x60, 0x78));
            }
            p.setPen(QPen(kBorder, 1));
            p.drawLine(QPointF(o.x() - R * 0.7, o.y() - R * 0.7), QPointF(o.x() + R * 0.7, o.y() + R * 0.7));
            p.drawLine(QPointF(o.x() - R * 0.7, o.y() + R * 0.7), QPointF(o.x() + R * 0.7, o.y() - R * 0.7));
            p.setBrush(kWindowDeep);
            p.drawEllipse(o, R * 0.3, R * 0.3);
            p.restore();
            const qreal s = 11, off = R * 0.62;
            const QRectF boxes[4] = {QRectF(o.x() - s / 2, o.y() - off - s / 2, s, s * 0.8),
                                     QRectF(o.x() - s / 2, o.y() + off - s * 0.3, s, s * 0.8),
                                     QRectF(o.x() - off - s / 2, o.y() - s / 2, s * 0.8, s),
                                     QRectF(o.x() + off - s * 0.3, o.y() - s / 2, s * 0.8, s)};
            for (int d = 0; d < 4; ++d) symTriangle(p, boxes[d], (d == dir && look > 0) ? kWhite : kSymbolDim, d);
        };
    };
    add(72, 1, 72, 72, pad(-1, 0));
    add(73, 4, 72, 72, pad(0, 1), 72, 1495);
    for (int d = 0; d < 4; ++d)
        for (int look = 1; look <= 2; ++look) {
            const int id = 73 + 2 * d + (look - 1);
            if (id != 73) add(id, 1, 72, 72, pad(d, look));
        }
}

// Window backgrounds (title bands carry no text: the windows write it).
void addWindows()
{
    add(81, 1, 800, 440, [](QPainter& p, const QRectF& r, int) { panel(p, r, 40); });
    add(
        86, 1, 488, 140,
        [](QPainter& p, const QRectF& r, int) {
            panel(p, r, 44);
            p.fillRect(QRectF(r.left() + 1, r.top() + 100, r.width() - 2, r.height() - 101), kWindowDeep);
            p.fillRect(QRectF(r.left() + 1, r.top() + 100, r.width() - 2, 1), kBorder);
        },
        0, 2007);
    add(89, 1, 488, 108, [](QPainter& p, const QRectF& r, int) {
        panel(p, r, 0);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), kAccent);
        p.fillRect(QRectF(r.left() + 24, r.top() + 34, r.width() - 48, 1), kBorder);
    });
    add(92, 1, 320, 140, [](QPainter& p, const QRectF& r, int) {
        panel(p, r, 30);
        field(p, QRectF(r.left() + 82, r.top() + 51, 155, 25));
    });
    add(95, 1, 386, 238, [](QPainter& p, const QRectF& r, int) {
        panel(p, r, 32);
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < skin::kKeyboardRowKeys[row]; ++c)
                key(p, QRectF(skin::keyboardKey(row, c)).translated(r.topLeft()));
    });
    add(98, 1, 218, 250, [](QPainter& p, const QRectF& r, int) {
        panel(p, r, 32);
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 3; ++c) key(p, QRectF(skin::numboardKey(row, c)).translated(r.topLeft()));
    });
    add(101, 1, 144, 312, [](QPainter& p, const QRectF& r, int) {
        panel(p, r, 32);
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 3; ++c) key(p, QRectF(9 + 44 * c, 79 + 31 * row, 38, 24).translated(r.topLeft()));
        key(p, QRectF(9, 172, 126, 24).translated(r.topLeft()));
    });
    add(104, 4, 130, 24, [](QPainter& p, const QRectF& r, int f) { face(p, r, f, false); });
    // up, down, left, right: each triangle nudged one pixel towards its point
    const QPointF arrowNudge[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int d = 0; d < 4; ++d) {
        const QPointF nudge = arrowNudge[d];
        add(106 + d, 1, 24, 24, [d, nudge](QPainter& p, const QRectF& r, int) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x16, 0x1B, 0x22, 200));
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
            p.restore();
            symTriangle(p, square(r, 10).translated(nudge), kWhite, d);
        });
    }
    // Lens buttons: minus on the left of a row, plus on the right; the remote-key set is tinted.
    struct Lens {
        int id;
        bool plus;
        bool remote;
    };
    const Lens lens[] = {{110, false, true}, {111, true, false}, {112, false, true},  {113, false, false},
                         {114, true, true},  {115, true, false}, {116, false, false}, {117, false, false},
                         {118, true, true},  {119, true, false}};
    for (const Lens& l : lens) {
        add(l.id, 1, 44, 24, [l](QPainter& p, const QRectF& r, int) {
            roundFill(p, r, 4, l.remote ? QColor(0x23, 0x3E, 0x5E) : kFace, l.remote ? kAccentLine : kFaceBorder);
            symPlusMinus(p, square(r, 11), kWhite, l.plus);
        });
    }
    add(120, 1, 643, 250, [](QPainter& p, const QRectF& r, int) { panel(p, r, 32); });
    add(123, 1, 380, 300, [](QPainter& p, const QRectF& r, int) { panel(p, r, 30); });
    add(126, 1, 440, 200, [](QPainter& p, const QRectF& r, int) { panel(p, r, 32); });
}

// On-screen icons of the live view (16 x 16, over video): odd ids in colour, even ids muted.
void addOsdIcons()
{
    const Sym osd[] = {
        [](QPainter& p, const QRectF& b, QColor c) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(square(b, 10));
            p.restore();
        },
        [](QPainter& p, const QRectF& b, QColor c) { symRecord(p, square(b, 13), c, c); },
        [](QPainter& p, const QRectF& b, QColor c) { symBell(p, square(b, 12), c); },
        [](QPainter& p, const QRectF& b, QColor c) { symMotion(p, square(b, 13), c); },
        [](QPainter& p, const QRectF& b, QColor c) { symReceipt(p, square(b, 13), c); },
        [](QPainter& p, const QRectF& b, QColor c) { symCameraOff(p, square(b, 13), c); },
    };
    const QColor osdColor[] = {kRed, QColor(0xF2, 0x6B, 0x3A), kAmber, kGreen, kCyan, QColor(0xB0, 0xB8, 0xC4)};
    for (int k = 0; k < 6; ++k) {
        for (int muted = 0; muted <= 1; ++muted) {
            Sym s = osd[k];
            const QColor c = muted ? kSymbolDim : osdColor[k];
            add(129 + 2 * k + muted, 1, 16, 16, [s, c](QPainter& p, const QRectF& r, int) {
                roundFill(p, r, 3, QColor(0x10, 0x14, 0x1A, 170));
                s(p, r, c);
            });
        }
    }
}

// The live view's panels and bars.
void addLiveBackgrounds()
{
    add(141, 1, 620, 440, [](QPainter& p, const QRectF& r, int) { panel(p, r, 48); });
    add(
        144, 1, 1920, 1080,
        [](QPainter& p, const QRectF& r, int) {
            p.fillRect(r, QColor(0x12, 0x16, 0x1C));
            p.fillRect(QRectF(r.left(), r.top(), 206, r.height()), kWindowDeep);
            p.fillRect(QRectF(r.left() + 206, r.top(), 1, r.height()), kBorder);
        },
        0, 4891);
    add(145, 1, 1004, 32, [](QPainter& p, const QRectF& r, int) {
        roundFill(p, r, 6, QColor(0x16, 0x1B, 0x22, 235), kBorder);
        p.fillRect(QRectF(r.left() + 486, r.top() + 6, 1, 20), kBorder);
    });
    add(147, 1, 398, 32,
        [](QPainter& p, const QRectF& r, int) { roundFill(p, r, 6, QColor(0x16, 0x1B, 0x22, 235), kBorder); });
}

// Split layouts (34 x 21): cells of each layout as (x, y, w, h) on a 60 x 60 grid, drawn pixel-aligned.
void addSplitLayouts()
{
    struct Cell {
        int x, y, w, h;
    };
    auto uniform = [](int cols, int rows) {
        std::vector<Cell> v;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) v.push_back({c * 60 / cols, r * 60 / rows, 60 / cols, 60 / rows});
        return v;
    };
    // one big cell of span x span in an n x n grid at (bx, by), the rest single
    auto big = [](int n, int span, int bx, int by) {
        const int s = 60 / n;
        std::vector<Cell> v{{bx * s, by * s, span * s, span * s}};
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (r < by || r >= by + span || c < bx || c >= bx + span) v.push_back({c * s, r * s, s, s});
        return v;
    };
    std::vector<Cell> ten = {{0, 0, 30, 30}, {30, 0, 30, 30}};
    for (int c = 0; c < 4; ++c) {
        ten.push_back({c * 15, 30, 15, 15});
        ten.push_back({c * 15, 45, 15, 15});
    }
    const std::vector<Cell> pip = {{0, 0, 60, 60}, {38, 6, 16, 16}};
    // (Off id, layout): 155 single, 173 quad, 157 1+5, 175 1+7, 159 13 with a centre cell, 161 16, 163 10, 177 20,
    // 165 nine, 167 1+12, 169 picture in picture, 171 six
    const std::pair<int, std::vector<Cell>> layouts[] = {
        {155, uniform(1, 1)},
        {173, uniform(2, 2)},
        {157, big(3, 2, 0, 0)},
        {175, big(4, 3, 0, 0)},
        {159, big(4, 2, 1, 1)},
        {161, uniform(4, 4)},
        {163, ten},
        {177, uniform(5, 4)},
        {165, uniform(3, 3)},
        {167, big(4, 2, 0, 0)},
        {169, pip},
        {171, uniform(3, 2)},
    };
    for (const auto& [offId, cells] : layouts) {
        for (int on = 0; on <= 1; ++on) {
            const std::vector<Cell> cl = cells;
            add(offId + on, 4, 34, 21, [cl, on](QPainter& p, const QRectF& r, int f) {
                face(p, r, f, on, 3);
                const int x0 = int(r.left()) + 5, y0 = int(r.top()) + 3, w = 24, h = 15;
                const QColor cell = f == Disabled           ? kSymbolOff
                                    : (on || f == Selected) ? kWhite
                                                            : QColor(0xB8, 0xC2, 0xCE);
                p.save();
                p.setRenderHint(QPainter::Antialiasing, false);
                std::vector<QRect> drawn;
                for (const Cell& c : cl) {
                    const int l = x0 + c.x * w / 60, t = y0 + c.y * h / 60;
                    const int rr = x0 + (c.x + c.w) * w / 60, b = y0 + (c.y + c.h) * h / 60;
                    const QRect cr(l, t, std::max(1, rr - l - 1), std::max(1, b - t - 1));
                    // a cell over another (picture in picture) gets a dark rim
                    for (const QRect& d : drawn)
                        if (d.intersects(cr)) p.fillRect(cr.adjusted(-1, -1, 1, 1), kWindowDeep);
                    p.fillRect(cr, cell);
                    drawn.push_back(cr);
                }
                p.restore();
            });
        }
    }
}

// The file list's window, and the list paging: first, last, previous, next (vertical).
void addListPaging()
{
    add(180, 1, 600, 449, [](QPainter& p, const QRectF& r, int) { panel(p, r, 32); });
    const int pageDir[4] = {0, 3, 1, 2}; // 181 first, 182 last, 183 previous, 184 next
    for (int k = 0; k < 4; ++k) {
        const int kind = pageDir[k];
        add(
            181 + k, 4, 23, 23,
            [kind](QPainter& p, const QRectF& r, int f) {
                face(p, r, f, false, 3);
                const QColor c = f == Disabled ? kSymbolOff : f == Normal ? kSymbol : kWhite;
                const QRectF b = square(r, 9);
                const bool up = kind == 0 || kind == 1;
                const bool bar = kind == 0 || kind == 3;
                const QRectF tri =
                    bar ? (up ? b.adjusted(0, 2.5, 0, 0) : b.adjusted(0, 0, 0, -2.5)) : b.adjusted(0, 1, 0, -1);
                symTriangle(p, tri, c, up ? 0 : 1);
                if (bar)
                    p.fillRect(up ? QRectF(b.left(), b.top(), b.width(), 1.8)
                                  : QRectF(b.left(), b.bottom() - 1.8, b.width(), 1.8),
                               c);
            },
            k == 0 ? 500 : -1, k == 0 ? 2412 : -1);
    }
}

void buildItems()
{
    addSwatches();
    addButtonsAndBar();
    addInfoIcons();
    addPlaybackButtons();
    addSetupCategories();
    addSetupFrame();
    addTabButtons();
    addCheckBoxes();
    addDirectionPad();
    addWindows();
    addOsdIcons();
    addLiveBackgrounds();
    addSplitLayouts();
    addListPaging();
}

// ---- placing -----------------------------------------------------------------------------------------------------

const int kWidth = 3200;
const int kGap = 1;
const int kPaintGap = 4;

bool collides(const QRect& r, const std::vector<QRect>& taken)
{
    for (const QRect& t : taken)
        if (r.adjusted(-kPaintGap, -kPaintGap, kPaintGap, kPaintGap).intersects(t)) return true;
    return false;
}

// Where the pictures are painted: fixed items in their places, the others on shelves, tallest first, around them,
// 4 pixels apart. Antialiased edges depend on where a picture is painted, so this canvas fixes each picture's look;
// the image itself holds them packed (place).
int paintPlaces(std::vector<QRect>& rects)
{
    rects.assign(g_items.size(), QRect());
    std::vector<QRect> taken;
    for (size_t i = 0; i < g_items.size(); ++i) {
        const Item& it = g_items[i];
        if (it.x < 0) continue;
        rects[i] = QRect(it.x, it.y, it.w * it.frames, it.h);
        taken.push_back(rects[i]);
    }
    std::vector<size_t> order;
    for (size_t i = 0; i < g_items.size(); ++i)
        if (g_items[i].x < 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) { return g_items[a].h > g_items[b].h; });
    int shelfY = 0, shelfH = 0, x = 0;
    int bottom = 0;
    for (size_t i : order) {
        const Item& it = g_items[i];
        const int w = it.w * it.frames, h = it.h;
        for (;;) {
            if (x + w > kWidth) {
                shelfY += shelfH + kPaintGap;
                shelfH = 0;
                x = 0;
                continue;
            }
            QRect r(x, shelfY, w, h);
            if (collides(r, taken)) {
                x += 8;
                continue;
            }
            rects[i] = r;
            taken.push_back(r);
            x += w + kPaintGap;
            shelfH = std::max(shelfH, h);
            break;
        }
    }
    for (const QRect& r : taken) bottom = std::max(bottom, r.bottom() + 1);
    return bottom;
}

// Fixed items keep their places. The others are packed bottom-left on a skyline from the top down, around the
// fixed ones: the swatches first (the colours are read at start), then what start-up asks for, then what windows
// opened later draw, so that a start decodes only the first bands of the image.
int place(std::vector<QRect>& rects, int& earlyRows)
{
    rects.assign(g_items.size(), QRect());
    std::vector<QRect> fixed;
    for (size_t i = 0; i < g_items.size(); ++i) {
        const Item& it = g_items[i];
        if (it.x < 0) continue;
        rects[i] = QRect(it.x, it.y, it.w * it.frames, it.h);
        fixed.push_back(rects[i]);
    }
    const auto isSwatch = [](int id) {
        for (int c = 0; c < 38; ++c)
            if (skin::kSwatchOfColor[c] == id) return true;
        return false;
    };
    // what only windows opened later draw (setup frame and pages, search, backup, upgrade, the dialogs, selectors
    // and keypads): those windows are built at start-up but take these pictures when first drawn
    const auto later = [](const Item& it) {
        for (int id : {46, 47, 48, 49, 50, 51, 52,  53,  54,  55,  57,  58,  61,  62,
                       81, 86, 89, 92, 95, 98, 101, 120, 123, 126, 141, 145, 147, 180})
            if (it.id == id) return true;
        return false;
    };
    std::vector<size_t> order;
    for (size_t i = 0; i < g_items.size(); ++i)
        if (g_items[i].x < 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Item& x = g_items[a];
        const Item& y = g_items[b];
        const int gx = isSwatch(x.id) ? 0 : later(x) ? 2 : 1, gy = isSwatch(y.id) ? 0 : later(y) ? 2 : 1;
        if (gx != gy) return gx < gy;
        return x.h > y.h;
    });
    // the fixed pictures of the first rows close the skyline above them
    std::vector<int> sky(kWidth, 0);
    for (const QRect& r : fixed)
        if (r.top() < 100)
            for (int x = std::max(0, r.left() - kGap); x <= std::min(kWidth - 1, r.right() + kGap); ++x)
                sky[size_t(x)] = std::max(sky[size_t(x)], r.bottom() + 1 + kGap);
    for (size_t i : order) {
        const Item& it = g_items[i];
        const int w = it.w * it.frames, h = it.h;
        QRect best;
        for (int x = 0; x + w <= kWidth; ++x) {
            // candidates: the left edge and every step of the skyline
            if (x > 0 && sky[size_t(x)] == sky[size_t(x - 1)]) continue;
            int y = *std::max_element(sky.begin() + x, sky.begin() + x + w);
            QRect r(x, y, w, h);
            for (bool moved = true; moved;) {
                moved = false;
                for (const QRect& f : fixed)
                    if (r.adjusted(-kGap, -kGap, kGap, kGap).intersects(f)) {
                        r.moveTop(f.bottom() + 1 + kGap);
                        moved = true;
                    }
            }
            if (best.isNull() || r.top() < best.top()) best = r;
        }
        rects[i] = best;
        fixed.push_back(best);
        for (int x = best.left(); x <= std::min(kWidth - 1, best.right() + kGap); ++x)
            sky[size_t(x)] = std::max(sky[size_t(x)], best.bottom() + 1 + kGap);
    }
    int bottom = 0;
    earlyRows = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        bottom = std::max(bottom, rects[i].bottom() + 1);
        if (g_items[i].x < 0 && !later(g_items[i])) earlyRows = std::max(earlyRows, rects[i].bottom() + 1);
    }
    return bottom;
}

// ---- writing -----------------------------------------------------------------------------------------------------

void putBE(QByteArray& out, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void putChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    putBE(png, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    png += body;
    putBE(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// One filtered row: None, Sub or Up (the quick ones to undo), whichever gives the smallest sum of magnitudes; the
// first row of a band (`first`) does not look at the row above.
QByteArray filterRow(const uchar* row, const uchar* above, int bytes, bool first)
{
    QByteArray best;
    long bestSum = -1;
    for (int f = 0; f < 3; ++f) {
        if (first && f >= 2) break;
        QByteArray out(bytes + 1, '\0');
        out[0] = char(f);
        long sum = 0;
        for (int i = 0; i < bytes; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0;
            int v = row[i];
            if (f == 1) v -= a;
            if (f == 2) v -= b;
            const uchar o = uchar(v & 0xFF);
            out[i + 1] = char(o);
            sum += o < 128 ? o : 256 - o;
        }
        if (bestSum < 0 || sum < bestSum) {
            bestSum = sum;
            best = out;
        }
    }
    return best;
}

// The smallest format that keeps a picture's pixels as they are, and its palette (ascending) when indexed.
skin::PictureFormat pictureFormat(const QImage& image, const QRect& r, std::vector<QRgb>& palette)
{
    palette.clear();
    bool opaque = true;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            opaque = opaque && qAlpha(line[x]) == 255;
            if (palette.size() > size_t(skin::kMaxPalette)) continue;
            const auto at = std::lower_bound(palette.begin(), palette.end(), line[x]);
            if (at == palette.end() || *at != line[x]) palette.insert(at, line[x]);
        }
    }
    if (palette.size() <= size_t(skin::kMaxPalette)) return skin::Indexed;
    palette.clear();
    return opaque ? skin::Rgb888 : skin::Premultiplied;
}

// The picture table of the band index (skinbands.h).
QByteArray pictureTable(const QImage& image, const std::vector<QRect>& rects)
{
    QByteArray table;
    const auto put16 = [&](int v) {
        table.append(char((v >> 8) & 0xFF));
        table.append(char(v & 0xFF));
    };
    putBE(table, quint32(rects.size()));
    std::vector<QRgb> palette;
    for (const QRect& r : rects) {
        for (int v : {r.x(), r.y(), r.width(), r.height()}) put16(v);
        table.append(char(pictureFormat(image, r, palette)));
        put16(int(palette.size()));
        for (QRgb c : palette) {
            const char rgba[4] = {char(qRed(c)), char(qGreen(c)), char(qBlue(c)), char(qAlpha(c))};
            table.append(rgba, 4);
        }
    }
    return table;
}

// The image as an 8-bit RGBA PNG whose bands inflate on their own (skinbands.h), with its pictures' table.
bool writeBandedPng(const QImage& image, int earlyRows, const std::vector<QRect>& rects, QByteArray& png)
{
    const int w = image.width(), h = image.height(), bytes = w * 4;
    const int bands = (h + skin::kBandRows - 1) / skin::kBandRows;
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    QByteArray stream, offsets;
    std::vector<uchar> rgba(static_cast<size_t>(bytes)), above(static_cast<size_t>(bytes));
    const auto deflateSome = [&](const QByteArray& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        do {
            char buf[65536];
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            deflate(&z, flush);
            stream.append(buf, int(sizeof buf - z.avail_out));
        } while (z.avail_out == 0 || z.avail_in > 0);
    };
    for (int y = 0; y < h; ++y) {
        const bool first = y % skin::kBandRows == 0;
        if (first) {
            // a full flush leaves the stream byte-aligned and independent of what came before
            if (y > 0) deflateSome(QByteArray(), Z_FULL_FLUSH);
            putBE(offsets, quint32(y == 0 ? 2 : stream.size()));
        }
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            rgba[size_t(4 * x)] = uchar(qRed(line[x]));
            rgba[size_t(4 * x + 1)] = uchar(qGreen(line[x]));
            rgba[size_t(4 * x + 2)] = uchar(qBlue(line[x]));
            rgba[size_t(4 * x + 3)] = uchar(qAlpha(line[x]));
        }
        deflateSome(filterRow(rgba.data(), y == 0 ? nullptr : above.data(), bytes, first), Z_NO_FLUSH);
        std::swap(rgba, above);
    }
    deflateSome(QByteArray(), Z_FINISH);
    deflateEnd(&z);

    png = QByteArray("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    putBE(ihdr, quint32(w));
    putBE(ihdr, quint32(h));
    ihdr += QByteArray("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, deflate, adaptive filters, not interlaced
    putChunk(png, "IHDR", ihdr);
    QByteArray index;
    putBE(index, skin::kBandVersion);
    putBE(index, quint32(skin::kBandRows));
    putBE(index, quint32(bands));
    putBE(index, quint32(earlyRows));
    putChunk(png, skin::kBandChunk, index + offsets + pictureTable(image, rects));
    putChunk(png, "IDAT", stream);
    putChunk(png, "IEND", QByteArray());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: skingen <png> <header>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    buildItems();
    std::sort(g_items.begin(), g_items.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
    if (g_items.size() != 166) {
        fprintf(stderr, "skingen: %zu images instead of 166\n", g_items.size());
        return 1;
    }
    for (int id = 19; id <= 184; ++id) {
        if (g_items[size_t(id - 19)].id != id) {
            fprintf(stderr, "skingen: image %d missing or twice\n", id);
            return 1;
        }
    }
    std::vector<QRect> painted, rects;
    QImage canvas(kWidth, paintPlaces(painted), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < g_items.size(); ++i) {
        const Item& it = g_items[i];
        for (int f = 0; f < it.frames; ++f) {
            const QRect frame(painted[i].x() + f * it.w, painted[i].y(), it.w, it.h);
            p.save();
            p.setClipRect(frame);
            it.draw(p, QRectF(frame), f);
            p.restore();
        }
    }
    p.end();
    int earlyRows = 0;
    QImage image(kWidth, place(rects, earlyRows), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (size_t i = 0; i < g_items.size(); ++i)
        for (int y = 0; y < rects[i].height(); ++y)
            std::memcpy(image.scanLine(rects[i].y() + y) + rects[i].x() * 4,
                        canvas.constScanLine(painted[i].y() + y) + painted[i].x() * 4, size_t(rects[i].width()) * 4);

    QByteArray bytes;
    QSaveFile png(QString::fromLocal8Bit(argv[1]));
    if (!writeBandedPng(image, earlyRows, rects, bytes) || !png.open(QIODevice::WriteOnly) ||
        png.write(bytes) != bytes.size() || !png.commit()) {
        fprintf(stderr, "skingen: cannot write %s\n", argv[1]);
        return 1;
    }

    QByteArray h;
    h += "// Generated by skingen together with img_res.png; do not edit.\n#pragma once\n\n";
    h += "namespace skin {\n\n";
    h += "// x, y, w, h of image ids 19..184, big-endian 16-bit signed integers.\n";
    h += "constexpr unsigned char kAtlas[166 * 8] = {\n";
    for (size_t i = 0; i < g_items.size(); ++i) {
        const QRect& r = rects[i];
        const int v[4] = {r.x(), r.y(), r.width(), r.height()};
        h += "   ";
        for (int k : v)
            h += QByteArray(" 0x") + QByteArray::number((k >> 8) & 0xFF, 16).rightJustified(2, '0') + ", 0x" +
                 QByteArray::number(k & 0xFF, 16).rightJustified(2, '0') + ",";
        h += " // " + QByteArray::number(g_items[i].id) + "\n";
    }
    h += "};\n\n// Frames of image ids 19..184 (1 or 4).\nconstexpr unsigned char kFrames[166] = {";
    for (size_t i = 0; i < g_items.size(); ++i)
        h += (i % 32 == 0 ? "\n    " : " ") + QByteArray::number(g_items[i].frames) + ",";
    h += "\n};\n\n} // namespace skin\n";
    QSaveFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly) || header.write(h) != h.size() || !header.commit()) {
        fprintf(stderr, "skingen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
