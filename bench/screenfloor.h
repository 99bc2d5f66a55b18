// The display end of a floor, done the simplest way: each decoded YUY2 picture converted to RGB and scaled into its
// cell of a 1024 x 768 screen picture (libyuv, bilinear, as the renderer does), in the thread that decoded it.
// The cells are those the panes lay out in a 1024 x 768 window for 16 cameras, four a row.
#pragma once

#include <libyuv/convert_argb.h>
#include <libyuv/scale_argb.h>

#include <cstdint>
#include <vector>

class ScreenFloor
{
public:
    ScreenFloor(int cellWidth, int cellHeight) : m_cellWidth(cellWidth), m_cellHeight(cellHeight) {}

    void show(int cell, const void* yuy2, int width, int height)
    {
        m_argb.resize(size_t(width) * height * 4);
        libyuv::YUY2ToARGB(static_cast<const uint8_t*>(yuy2), width * 2, m_argb.data(), width * 4, width, height);
        const int x = (cell % 4) * m_cellWidth, y = (cell / 4 % 4) * m_cellHeight;
        uint8_t* at = m_screen.data() + (size_t(y) * kWidth + x) * 4;
        libyuv::ARGBScale(m_argb.data(), width * 4, width, height, at, kWidth * 4, m_cellWidth, m_cellHeight,
                          libyuv::kFilterBilinear);
    }

private:
    static constexpr int kWidth = 1024, kHeight = 768;
    const int m_cellWidth, m_cellHeight;
    std::vector<uint8_t> m_argb;
    std::vector<uint8_t> m_screen = std::vector<uint8_t>(size_t(kWidth) * kHeight * 4);
};
