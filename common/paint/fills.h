#pragma once

// Lines along an axis and rectangle frames of whole pixels, filled as the rectangles of their pixels: the same
// pixels as a QPen of one or two pixels draws them without antialiasing, at a small part of the stroker's cost.
// They follow the painter's transformation as the pen would; any thread that owns the painter.

#include <QColor>
#include <QRect>

class QBrush;
class QPainter;

namespace fills
{

// The pixels of drawLine(x1, y1, x2, y2) with a square-capped pen of `width` (1 or 2) pixels, for a line along an
// axis (x1 == x2 or y1 == y2).
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour, int width = 1);
// A frame `width` pixels wide inside `outer`, the pixels of qDrawPlainRect(p, outer, colour, width); `inside`, when
// given, fills what the frame encloses as qDrawPlainRect's fill does.
void frame(QPainter& p, const QRect& outer, const QColor& colour, int width = 1, const QBrush* inside = nullptr);
// The pixels of drawRect(r) with a pen of `width` (1 or 2) pixels, Qt's default (bevelled) joins and no brush.
void rectOutline(QPainter& p, const QRect& r, const QColor& colour, int width = 1);

} // namespace fills
