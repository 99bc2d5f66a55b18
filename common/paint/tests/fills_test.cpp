// The fills give the pixels the pens give: each case drawn both ways into images of the same ground.
#include "paint/fills.h"

#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

const QColor kInk(200, 40, 90);

QImage drawn(const std::function<void(QPainter&)>& draw)
{
    // The shapes below stay clear of the image's edges even after the shift, so a pixel too many
    // on any side shows in the comparison instead of being clipped.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(10, 20, 30));
    QPainter p(&img);
    p.translate(3, 2); // as a child widget's painter is
    draw(p);
    return img;
}

struct FillCase {
    const char* name;
    std::function<void(QPainter&)> pen, fill;
};

// Cap and join are spelled out because the pixels depend on them: fills::line reproduces the
// square cap, and rectOutline the corners a bevelled join leaves open.
QPen pen(int width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

std::function<void(QPainter&)> penLine(int x1, int y1, int x2, int y2, int width)
{
    // Captured by value, since the arguments are gone by the time the test draws.
    return [=](QPainter& p) {
        p.setPen(pen(width));
        p.drawLine(x1, y1, x2, y2);
    };
}

std::function<void(QPainter&)> fillLine(int x1, int y1, int x2, int y2, int width)
{
    return [=](QPainter& p) { fills::line(p, x1, y1, x2, y2, kInk, width); };
}

std::function<void(QPainter&)> penRect(const QRect& r, int width)
{
    return [=](QPainter& p) {
        p.setPen(pen(width));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    };
}

std::function<void(QPainter&)> plainRect(const QRect& r, int width, bool filled)
{
    // The brush lives inside the lambda because only its address is passed on; without filled, a
    // null pointer leaves the ground inside the frame untouched.
    return [=](QPainter& p) {
        const QBrush inside(QColor(5, 150, 60));
        qDrawPlainRect(&p, r, kInk, width, filled ? &inside : nullptr);
    };
}

std::function<void(QPainter&)> fillFrame(const QRect& r, int width, bool filled)
{
    return [=](QPainter& p) {
        const QBrush inside(QColor(5, 150, 60));
        fills::frame(p, r, kInk, width, filled ? &inside : nullptr);
    };
}

std::function<void(QPainter&)> fillOutline(const QRect& r, int width)
{
    return [=](QPainter& p) { fills::rectOutline(p, r, kInk, width); };
}

class FillsTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillsTest, FillsThePixelsThePenDraws)
{
    const QImage byPen = drawn(GetParam().pen), byFill = drawn(GetParam().fill);
    // Two blank images would be equal too, so a case whose pen leaves no mark fails here.
    ASSERT_NE(byPen, drawn([](QPainter&) {})) << "the case draws nothing";
    EXPECT_EQ(byFill, byPen);
}

// PlainRectThin and PlainRectFour reach the frame's solid branch: at width 2 the two sides need 4
// pixels, over the 3 and exactly the 4 there are. PenRectTwoSmall grows from 7 by 5 to 9 by 7 and
// so still takes the path with open corners.
const FillCase kCases[] = {
    {"Horizontal", penLine(2, 5, 20, 5, 1), fillLine(2, 5, 20, 5, 1)},
    {"HorizontalBackwards", penLine(20, 5, 2, 5, 1), fillLine(20, 5, 2, 5, 1)},
    {"Vertical", penLine(7, 1, 7, 22, 1), fillLine(7, 1, 7, 22, 1)},
    {"OnePixel", penLine(7, 7, 7, 7, 1), fillLine(7, 7, 7, 7, 1)},
    {"HorizontalTwoWide", penLine(2, 5, 20, 5, 2), fillLine(2, 5, 20, 5, 2)},
    {"VerticalTwoWide", penLine(9, 3, 9, 20, 2), fillLine(9, 3, 9, 20, 2)},
    {"VerticalTwoWideUp", penLine(9, 20, 9, 3, 2), fillLine(9, 20, 9, 3, 2)},
    {"PlainRectOne", plainRect(QRect(1, 2, 20, 15), 1, false), fillFrame(QRect(1, 2, 20, 15), 1, false)},
    {"PlainRectTwo", plainRect(QRect(1, 2, 20, 15), 2, false), fillFrame(QRect(1, 2, 20, 15), 2, false)},
    {"PlainRectTwoFilled", plainRect(QRect(0, 0, 25, 18), 2, true), fillFrame(QRect(0, 0, 25, 18), 2, true)},
    {"PlainRectThin", plainRect(QRect(4, 4, 3, 10), 2, false), fillFrame(QRect(4, 4, 3, 10), 2, false)},
    {"PlainRectFour", plainRect(QRect(4, 4, 4, 10), 2, false), fillFrame(QRect(4, 4, 4, 10), 2, false)},
    {"PenRectOne", penRect(QRect(2, 3, 17, 11), 1), fillOutline(QRect(2, 3, 17, 11), 1)},
    {"PenRectTwo", penRect(QRect(QPoint(1, 1), QPoint(30, 20)), 2),
     fillOutline(QRect(QPoint(1, 1), QPoint(30, 20)), 2)},
    {"PenRectTwoSmall", penRect(QRect(2, 2, 7, 5), 2), fillOutline(QRect(2, 2, 7, 5), 2)},
};
// The names must be unique and made of letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Shapes, FillsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

} // namespace
