#pragma once

#include "win/records.h"

#include <QImage>

#include <cstring>
#include <vector>

// A picture as a 32-bit bottom-up bitmap, the way the displays are handed a decoded frame.
inline std::vector<uint8_t> bottomUpPicture(const QImage& img, BITMAPINFOHEADER* h)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    *h = BITMAPINFOHEADER{};
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = rgb.width();
    h->biHeight = rgb.height();
    h->biPlanes = 1;
    h->biBitCount = 32;
    h->biCompression = BI_RGB;
    std::vector<uint8_t> px(static_cast<size_t>(rgb.width()) * rgb.height() * 4);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(px.data() + static_cast<size_t>(rgb.height() - 1 - y) * rgb.width() * 4, rgb.constScanLine(y),
                    static_cast<size_t>(rgb.width()) * 4);
    return px;
}
