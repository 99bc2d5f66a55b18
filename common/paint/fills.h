#pragma once

// Lines along an axis and rectangle frames of whole pixels, filled as the rectangles of their pixels: the same
// pixels as a QPen of one or two pixels draws them without antialiasing, at a small part of the stroker's cost.
// They follow the painter's transformation as the pen would; any thread that owns the painter.

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace fills
{

// The pixels of drawLine(x1, y1, x2, y2) with a square-capped pen of `width` (1 or 2) pixels, for a line along an
// axis (x1 == x2 or y1 == y2).
inline void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour, int width = 1)
{
    // a pen two pixels wide covers the pixel before the line and the line's own, and as much beyond each end
    const int grow = width >= 2 ? 1 : 0;
    const QRect r(QPoint(std::min(x1, x2) - grow, std::min(y1, y2) - grow), QPoint(std::max(x1, x2), std::max(y1, y2)));
    p.fillRect(r, colour);
}

// A frame `width` pixels wide inside `outer`, the pixels of qDrawPlainRect(p, outer, colour, width); `inside`, when
// given, fills what the frame encloses as qDrawPlainRect's fill does.
inline void frame(QPainter& p, const QRect& outer, const QColor& colour, int width = 1, const QBrush* inside = nullptr)
{
    if (outer.width() <= 0 || outer.height() <= 0 || width <= 0) return;
    const int w = outer.width(), h = outer.height();
    if (2 * width >= w || 2 * width >= h) {
        // the frame meets itself: nothing is left inside it
        p.fillRect(outer, colour);
        return;
    }
    const int x = outer.x(), y = outer.y();
    p.fillRect(QRect(x, y, w, width), colour);
    p.fillRect(QRect(x, y + h - width, w, width), colour);
    p.fillRect(QRect(x, y + width, width, h - 2 * width), colour);
    p.fillRect(QRect(x + w - width, y + width, width, h - 2 * width), colour);
    if (inside) p.fillRect(outer.adjusted(width, width, -width, -width), *inside);
}

// The pixels of drawRect(r) with a pen of `width` (1 or 2) pixels, Qt's default (bevelled) joins and no brush.
inline void rectOutline(QPainter& p, const QRect& r, const QColor& colour, int width = 1)
{
    // the pen runs along the edges from x to x + width (a pixel wider than the rectangle)
    if (width < 2) {
        frame(p, QRect(r.x(), r.y(), r.width() + 1, r.height() + 1), colour, 1);
        return;
    }
    // two pixels of pen also cover the pixels before the edges; its bevelled joins leave the outer pixel of the two
    // left corners
    const QRect o(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2);
    if (o.width() <= 4 || o.height() <= 4) {
        frame(p, o, colour, 2);
        return;
    }
    const int x = o.x(), y = o.y(), w = o.width(), h = o.height();
    p.fillRect(QRect(x + 1, y, w - 1, 1), colour);
    p.fillRect(QRect(x, y + 1, w, 1), colour);
    p.fillRect(QRect(x, y + h - 2, w, 1), colour);
    p.fillRect(QRect(x + 1, y + h - 1, w - 1, 1), colour);
    p.fillRect(QRect(x, y + 2, 2, h - 4), colour);
    p.fillRect(QRect(x + w - 2, y + 2, 2, h - 4), colour);
}

} // namespace fills
