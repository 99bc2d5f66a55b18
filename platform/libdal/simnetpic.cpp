// Pictures and sound of the simulated network service: RGB drawn here, JPEG through libjpeg; G.711 mu-law.
#include "libdal/simnetpic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace dal
{

namespace
{

// 5 x 7 glyphs, one byte a row, bit 4 the leftmost pixel.
struct Glyph {
    char c;
    uint8_t rows[7];
};
const Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Returns null for a character without a glyph. Canvas::text then leaves that cell blank but still
// advances by one cell.
const Glyph* glyphOf(char c)
{
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

struct Canvas {
    int w, h;
    std::vector<uint8_t> rgb;
    // The rectangle is clipped to the canvas, so callers may pass one that lies partly or wholly
    // outside it.
    void fill(int x, int y, int cw, int ch, uint8_t r, uint8_t g, uint8_t b)
    {
        for (int yy = std::max(0, y); yy < std::min(h, y + ch); ++yy)
            for (int xx = std::max(0, x); xx < std::min(w, x + cw); ++xx) {
                uint8_t* p = &rgb[(size_t(yy) * size_t(w) + size_t(xx)) * 3];
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
    }
    // Text in the digit font, `scale` pixels a dot, white on a dark box.
    void text(int x, int y, int scale, const std::string& s)
    {
        // A character takes a cell of 6 x 7 dots, five of glyph and one of gap, and the box adds a
        // dot above, below and to the left; the last gap makes the right margin. Two characters at
        // scale 12 give a box of 156 x 108 pixels.
        fill(x - scale, y - scale, int(s.size()) * 6 * scale + scale, 9 * scale, 16, 16, 16);
        for (size_t i = 0; i < s.size(); ++i) {
            const Glyph* g = glyphOf(s[i]);
            if (!g) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row] & (0x10 >> col))
                        fill(x + (int(i) * 6 + col) * scale, y + row * scale, scale, scale, 240, 240, 240);
        }
    }
};

std::vector<uint8_t> encodeJpeg(const Canvas& c, int quality)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The standard libjpeg error handler ends the process on a fatal error, so the canvas must
    // have a width and height that libjpeg accepts.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself and may move it as it grows. The
    // pointer and size are final after jpeg_finish_compress, and the buffer is then ours to free.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(c.w);
    cinfo.image_height = JDIMENSION(c.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&c.rgb[size_t(cinfo.next_scanline) * size_t(c.w) * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    free(mem);
    return out;
}

// G.711 mu-law of a 16-bit sample.
uint8_t muLaw(int sample)
{
    const int kBias = 0x84, kClip = 32635;
    const int sign = sample < 0 ? 0x80 : 0;
    // Clipping before the bias keeps s within 32767, so bit 14 is the highest it can have, and the
    // bias makes sure that bit 7 or a higher one is set. The exponent is the position of the top
    // bit above bit 7. For 8000, s is 8132, the exponent 5 and the mantissa 15, which gives 0x5F,
    // inverted 0xA0.
    int s = std::min(std::abs(sample), kClip) + kBias;
    int exponent = 7;
    for (int mask = 0x4000; !(s & mask) && exponent > 0; mask >>= 1) --exponent;
    const int mantissa = s >> (exponent + 3) & 0x0F;
    return uint8_t(~(sign | exponent << 4 | mantissa));
}

} // namespace

std::vector<Sound> netToneLoop(int camera)
{
    const int per = kSoundRate * kSoundPacketMs / 1000;
    // Every pitch is a multiple of 100 Hz, so the 0.8 seconds of tone hold whole cycles, 320 of
    // them at 400 Hz. The tone thus starts and ends at zero and the loop repeats without a click.
    // Cameras 32 apart share a pitch.
    const double pitch = 400.0 + 100.0 * (camera % 32);
    const int toneSamples = kSoundRate * 8 / 10;
    std::vector<Sound> loop;
    for (int at = 0; at < kSoundRate; at += per) {
        std::vector<uint8_t> packet(static_cast<size_t>(per));
        for (int i = 0; i < per; ++i) {
            const int n = at + i;
            const double v = n < toneSamples ? 8000.0 * std::sin(2 * M_PI * pitch * n / kSoundRate) : 0.0;
            packet[size_t(i)] = muLaw(int(std::lround(v)));
        }
        loop.push_back(std::make_shared<const std::vector<uint8_t>>(std::move(packet)));
    }
    return loop;
}

void netPictureSize(int res, int& width, int& height)
{
    width = res == 0 ? 704 : 352;
    height = res == 0 ? 480 : 240;
}

int netJpegQuality(int quality)
{
    return quality >= 3 ? 85 : quality == 2 ? 70 : 55;
}

Jpeg netPicture(int camera, int width, int height, int quality, int frame, const std::string& clock)
{
    Canvas c{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    // a colour per camera, a darker band that moves with the frame
    const uint8_t r = uint8_t(60 + camera * 37 % 150), g = uint8_t(60 + camera * 71 % 150),
                  b = uint8_t(60 + camera * 113 % 150);
    c.fill(0, 0, width, height, r, g, b);
    const int band = width / 8;
    // The band has eight positions, 88 pixels apart at a width of 704, and frame 8 is back at the
    // left edge. A loop of eight pictures therefore repeats without a jump.
    c.fill(frame * band % width, 0, band, height, uint8_t(r / 2), uint8_t(g / 2), uint8_t(b / 2));
    // the number and the time in the middle of the picture: its corners and its top and bottom rows are where the
    // PC prints its own texts over it
    const int scale = width >= 704 ? 2 : 1;
    char num[16];
    std::snprintf(num, sizeof num, "%02d", (camera + 1) % 100);
    // At a width of 704 a number dot is 12 pixels and a clock dot 4. With a clock text the block
    // is 84 + 16 + 28 = 128 pixels high, so in a height of 480 it starts at 176 and the clock line
    // at 276.
    const int numberDot = 6 * scale, clockDot = 2 * scale;
    const int numberWidth = 2 * 6 * numberDot, clockWidth = int(clock.size()) * 6 * clockDot;
    const int blockHeight = 7 * numberDot + (clock.empty() ? 0 : 4 * clockDot + 7 * clockDot);
    const int top = (height - blockHeight) / 2;
    c.text((width - numberWidth) / 2, top, numberDot, num);
    if (!clock.empty()) c.text((width - clockWidth) / 2, top + 7 * numberDot + 4 * clockDot, clockDot, clock);
    return std::make_shared<const std::vector<uint8_t>>(encodeJpeg(c, quality));
}

} // namespace dal
