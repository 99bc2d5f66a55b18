// The display end of a floor, done the simplest way: each decoded YUY2 picture converted to RGB and scaled into its
// cell of a 1024 x 768 screen picture (libyuv, bilinear, as the renderer does), then the cell's texts laid over it
// (the clock and the camera's name, white on a shadow, each drawn once into a picture of its own when it changes)
// and its outline, in the thread that decoded it: what a pane's cell shows of each picture.
// The cells are those the panes lay out in a 1024 x 768 window for 16 cameras, four a row.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <libyuv/convert_argb.h>
#include <libyuv/scale_argb.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

class ScreenFloor
{
public:
    // `name`: the cells' names, the cell's number after it ("CAM" gives "CAM1" ... "CAM16")
    ScreenFloor(int cellWidth, int cellHeight, const QString& name)
        : m_cellWidth(cellWidth), m_cellHeight(cellHeight), m_screen(1024, 768, QImage::Format_RGB32)
    {
        m_font.setPixelSize(9);
        m_font.setBold(true);
        for (int c = 0; c < 16; ++c) m_names.push_back(textPicture(name + QString::number(c + 1)));
    }

    void show(int cell, const void* yuy2, int width, int height)
    {
        m_argb.resize(size_t(width) * height * 4);
        libyuv::YUY2ToARGB(static_cast<const uint8_t*>(yuy2), width * 2, m_argb.data(), width * 4, width, height);
        const QRect area((cell % 4) * m_cellWidth, (cell / 4 % 4) * m_cellHeight, m_cellWidth, m_cellHeight);
        const int stride = int(m_screen.bytesPerLine());
        libyuv::ARGBScale(m_argb.data(), width * 4, width, height, m_screen.scanLine(area.y()) + area.x() * 4, stride,
                          area.width(), area.height(), libyuv::kFilterBilinear);
        char clock[32];
        const time_t now = time(nullptr);
        tm t;
        localtime_r(&now, &t);
        strftime(clock, sizeof clock, "%Y.%m.%d %H:%M:%S", &t);
        if (std::strcmp(clock, m_clockText) != 0) {
            std::strcpy(m_clockText, clock);
            m_clock = textPicture(QString::fromLatin1(clock));
        }
        const QImage& name = m_names[size_t(cell % 16)];
        QPainter p(&m_screen);
        p.drawImage(area.x() + 4, area.y() + 3, m_clock);
        p.drawImage(area.x() + 4, area.bottom() - 3 - name.height(), name);
        const QColor edge(0x2B, 0x34, 0x41);
        p.fillRect(QRect(area.x(), area.y(), area.width(), 1), edge);
        p.fillRect(QRect(area.x(), area.bottom(), area.width(), 1), edge);
        p.fillRect(QRect(area.x(), area.y() + 1, 1, area.height() - 2), edge);
        p.fillRect(QRect(area.right(), area.y() + 1, 1, area.height() - 2), edge);
    }

private:
    QImage textPicture(const QString& text) const
    {
        const QFontMetrics metrics(m_font);
        QImage out(metrics.horizontalAdvance(text) + 1, metrics.height() + 1, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setFont(m_font);
        p.setPen(Qt::black);
        p.drawText(1, metrics.ascent() + 1, text);
        p.setPen(Qt::white);
        p.drawText(0, metrics.ascent(), text);
        return out;
    }

    const int m_cellWidth, m_cellHeight;
    QFont m_font;
    std::vector<QImage> m_names;
    QImage m_clock;
    char m_clockText[32] = {};
    std::vector<uint8_t> m_argb;
    QImage m_screen;
};
