// Brantle's JPEG and G.711 decoding and Kescale's IYUV conversion, through their exports as the connectors bind
// them.
#include "maker/brantle.h"
#include "maker/brantlejpeg.h"
#include "maker/kescale.h"
#include "win/records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>

namespace
{

// Binds library exports at run time and drives them through the parameter blocks of their headers.
// A failed lookup gives a null pointer, so a pointer has to be checked before it is called. JPEG
// input is encoded on the spot; colour output is compared byte for byte with a second decoding
// done by plainYuy2, grey output within a tolerance. Returned pictures and samples lie in buffers
// of the decoder or scaler, so each test reads them before its next call on that handle.
template <typename F> F entry(const char* file, const char* name)
{
    // The handle is not closed, which keeps the library mapped and the returned pointers callable.
    void* lib = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

// a 16 x 8 picture: left half dark, right half bright
std::vector<uint8_t> jpeg()
{
    const int w = 16, h = 8;
    std::vector<uint8_t> gray(w * h);
    // The step at x = 8 falls on the border of two 8 x 8 JPEG blocks, so each block is flat and
    // survives compression nearly unchanged.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) gray[size_t(y * w + x)] = x < w / 2 ? 16 : 235;
    // One component makes a greyscale JPEG, which the decoder reads by scanlines, filling in 128
    // for the chroma.
    return encodeJpeg(gray, w, h, 1, 95);
}

struct Brantle : testing::Test {
    BrantleCreateFn create = entry<BrantleCreateFn>(BRANTLE_SO, "BrantleCreate");
    BrantleDeleteFn destroy = entry<BrantleDeleteFn>(BRANTLE_SO, "BrantleDelete");
    BrantleDecodeVideoFn video = entry<BrantleDecodeVideoFn>(BRANTLE_SO, "BrantleDecodeVideo");
    BrantleDecodeAudioFn audio = entry<BrantleDecodeAudioFn>(BRANTLE_SO, "BrantleDecodeAudio");
};

} // namespace

TEST_F(Brantle, JpegToYuy2)
{
    ASSERT_TRUE(create && destroy && video);
    void* d = create();
    const std::vector<uint8_t> data = jpeg();
    VideoDecodeParams p{};
    p.compress = kBrantleJpeg;
    p.length = int32_t(data.size());
    p.data = data.data();
    p.format = kFourccYUY2;
    ASSERT_EQ(video(d, &p), 0);
    EXPECT_EQ(p.width, 16);
    EXPECT_EQ(p.height, 8);
    EXPECT_EQ(p.format, kFourccYUY2);
    ASSERT_TRUE(p.picture);
    const auto* px = static_cast<const uint8_t*>(p.picture);
    EXPECT_NEAR(px[0], 16, 4);       // Y of the first pixel
    EXPECT_NEAR(px[1], 128, 4);      // U: no colour
    EXPECT_NEAR(px[2 * 15], 235, 4); // Y of the last pixel of the row
    // V of the first pair in the last row: 7 rows of 32 bytes, then byte 3.
    EXPECT_NEAR(px[16 * 2 * 7 + 3], 128, 4);

    // faults of the data are failures, never crashes; the decoder keeps working
    struct Bad {
        int32_t compress;
        size_t cut;
    } bad[] = {{kBrantleJpeg, 20}, {kBrantleJpeg, 2}, {0x12345678, data.size()}};
    // A cut file fails in libjpeg's header read, since no image follows; the unknown codec code is
    // refused before the data is looked at.
    for (const Bad& b : bad) {
        // The copy carries the picture pointer of the successful call, so the null check below
        // shows that a failing call clears it.
        VideoDecodeParams q = p;
        q.compress = b.compress;
        q.length = int32_t(b.cut);
        q.format = kFourccYUY2;
        EXPECT_NE(video(d, &q), 0) << b.cut;
        EXPECT_FALSE(q.picture);
    }
    // A JPEG must start with the bytes FF D8, so this fails at the first marker.
    std::vector<uint8_t> garbage(200, 0xFF);
    VideoDecodeParams g{};
    g.compress = kBrantleJpeg;
    g.length = int32_t(garbage.size());
    g.data = garbage.data();
    g.format = kFourccYUY2;
    EXPECT_NE(video(d, &g), 0);
    p.format = kFourccYUY2;
    // The same handle decodes again because a failed decode aborts the libjpeg object back to its
    // idle state.
    EXPECT_EQ(video(d, &p), 0);
    destroy(d);
}

// YUY2 the plain way: libjpeg's YCbCr rows (chroma upsampled) with each pixel pair's chroma averaged
std::vector<uint8_t> plainYuy2(const std::vector<uint8_t>& data, int& width, int& height)
{
    // Needs a valid JPEG: the standard error handler ends the process on a fatal error.
    jpeg_decompress_struct j{};
    jpeg_error_mgr err{};
    j.err = jpeg_std_error(&err);
    jpeg_create_decompress(&j);
    jpeg_mem_src(&j, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&j, TRUE);
    j.out_color_space = JCS_YCbCr;
    // Must be the decoder's own DCT method, or the bytes could differ by rounding.
    j.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&j);
    // YUY2 holds whole pairs, so a width of 37 becomes 36; the row buffer still needs all 37
    // pixels because libjpeg writes the full row.
    width = int(j.output_width) & ~1;
    height = int(j.output_height);
    std::vector<uint8_t> row(size_t(j.output_width) * 3), out;
    JSAMPROW rows[1] = {row.data()};
    while (j.output_scanline < j.output_height) {
        jpeg_read_scanlines(&j, rows, 1);
        for (int x = 0; x < width; x += 2) {
            const uint8_t* in = &row[size_t(x) * 3];
            out.insert(out.end(), {in[0], uint8_t((in[1] + in[4] + 1) >> 1), in[3], uint8_t((in[2] + in[5] + 1) >> 1)});
        }
    }
    jpeg_finish_decompress(&j);
    jpeg_destroy_decompress(&j);
    return out;
}

// colour pictures (2 x 2 subsampled chroma, the encoder's default) give the plain way's bytes at every size, the
// edges and a last odd column included
TEST_F(Brantle, ColourJpegToYuy2AsThePlainWay)
{
    ASSERT_TRUE(create && destroy && video);
    void* d = create();
    // Chroma is half the width, rounded up, and the raw plane path needs more than 2 samples:
    // width 5 gives 3 and takes it, widths 4 and 2 fall back to scanlines. Heights such as 17 and
    // 481 leave one line in the last 16-line MCU row. One decoder serves all sizes, so its buffers
    // both grow and shrink.
    const struct {
        int w, h;
    } sizes[] = {{352, 240}, {37, 23}, {6, 3}, {5, 17}, {4, 4}, {2, 2}, {720, 481}};
    for (const auto& size : sizes) {
        std::vector<uint8_t> rgb(size_t(size.w) * size.h * 3);
        for (int y = 0; y < size.h; ++y)
            for (int x = 0; x < size.w; ++x) {
                uint8_t* px = &rgb[(size_t(y) * size.w + x) * 3];
                px[0] = uint8_t(x * 7 + y * 3);
                // Cells 3 wide and 5 high don't line up with the 2 x 2 chroma samples, so a wrong
                // neighbour row or column in the filter changes the bytes.
                px[1] = ((x / 3 + y / 5) & 1) ? 230 : 20; // sharp chroma edges
                px[2] = uint8_t(255 - y * 11 + x);
            }
        const std::vector<uint8_t> data = encodeJpeg(rgb, size.w, size.h, 3, 80);
        int w = 0, h = 0;
        const std::vector<uint8_t> want = plainYuy2(data, w, h);
        VideoDecodeParams p{};
        p.compress = kBrantleJpeg;
        p.length = int32_t(data.size());
        p.data = data.data();
        p.format = kFourccYUY2;
        ASSERT_EQ(video(d, &p), 0) << size.w << "x" << size.h;
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        const auto* px = static_cast<const uint8_t*>(p.picture);
        EXPECT_EQ(std::vector<uint8_t>(px, px + want.size()), want) << size.w << "x" << size.h;
    }
    destroy(d);
}

TEST_F(Brantle, G711ToPcm)
{
    ASSERT_TRUE(audio);
    void* d = create();
    // Mu-law 0x00 inverts to 0xFF: (15 * 8 + 132) << 7 is 32256, less the bias 132 is 32124,
    // negative as the inverted sign bit is set. A-law 0xAA becomes 0xFF after the XOR with 0x55:
    // (240 + 264) << 6 is 32256, positive as there a set bit means plus.
    struct Case {
        int32_t format;
        uint8_t in;
        int16_t out;
    } cases[] = {{kBrantleMuLaw, 0xFF, 0},    {kBrantleMuLaw, 0x00, -32124}, {kBrantleMuLaw, 0x80, 32124},
                 {kBrantleALaw, 0xD5, 8},     {kBrantleALaw, 0x55, -8},      {kBrantleALaw, 0xAA, 32256},
                 {kBrantleALaw, 0x2A, -32256}};
    for (const Case& c : cases) {
        AudioDecodeParams p{};
        p.format = c.format;
        p.rate = 8000;
        p.channels = 1;
        p.bits = 8;
        p.length = 1;
        p.data = &c.in;
        ASSERT_EQ(audio(d, &p), 0);
        ASSERT_EQ(p.pcmLength, 2u);
        EXPECT_EQ(*static_cast<const int16_t*>(p.pcm), c.out) << c.format << " " << int(c.in);
        // 8000 samples of 2 bytes on one channel.
        EXPECT_EQ(p.outFormat->nAvgBytesPerSec, 16000u);
        EXPECT_EQ(p.outFormat->wBitsPerSample, 16);
    }
    AudioDecodeParams bad{};
    // Code 1 is neither A-law nor mu-law; the other values would pass.
    bad.format = 1;
    bad.rate = 8000;
    bad.channels = 1;
    bad.length = 1;
    const uint8_t b = 0;
    bad.data = &b;
    EXPECT_NE(audio(d, &bad), 0);
    destroy(d);
}

TEST(Kescale, IyuvToYuy2)
{
    auto create = entry<KescaleCreateFn>(KESCALE_SO, "KescaleCreate");
    auto destroy = entry<KescaleDeleteFn>(KESCALE_SO, "KescaleDelete");
    auto scale = entry<KescaleScaleFn>(KESCALE_SO, "KescaleScale");
    ASSERT_TRUE(create && destroy && scale);
    void* s = create();
    const uint8_t y[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    const uint8_t u[2] = {100, 101}, v[2] = {200, 201};
    ScaleDesc src{kFourccIYUV, 4, 2, {&y[0][0], u, v}, {4, 2, 2}};
    ScaleDesc dst{kFourccYUY2, 4, 2, {}, {}};
    ASSERT_EQ(scale(s, &src, &dst, 2), 0);
    const std::vector<uint8_t> out(dst.plane[0], dst.plane[0] + 16);
    // Both luma rows carry the same chroma, as 4:2:0 has one chroma row for two picture rows.
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 100, 2, 200, 3, 101, 4, 201, 5, 100, 6, 200, 7, 101, 8, 201}));
    EXPECT_EQ(dst.stride[0], 8);

    // The target keeps its YUY2 code after the good call, so each refusal below comes from the one
    // changed argument: an odd width, a luma stride below the width, another mode.
    ScaleDesc odd = src;
    odd.width = 3;
    EXPECT_NE(scale(s, &odd, &dst, 2), 0);
    ScaleDesc narrow = src;
    narrow.stride[0] = 2;
    EXPECT_NE(scale(s, &narrow, &dst, 2), 0);
    EXPECT_NE(scale(s, &src, &dst, 1), 0);
    destroy(s);
}
