// Our stand-in for the maker's codec library: decodes the recorder's JPEG pictures to YUY2 (libjpeg-turbo) and
// G.711 audio (A-law, mu-law) to 16-bit PCM. Each decoder owns its output buffers.
#include "maker/brantle.h"
#include "maker/brantlesim.h"
#include "win/records.h"

#include <cstdio>

#include <jpeglib.h>
#include <libyuv/planar_functions.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <vector>

#define BRANTLE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

std::atomic<int> g_creates{0};
std::atomic<int> g_deletes{0};
std::atomic<int> g_decodes{0};

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

void jpegFail(j_common_ptr info)
{
    longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void jpegQuiet(j_common_ptr) {}

struct Decoder {
    Decoder()
    {
        jpeg.err = jpeg_std_error(&error.mgr);
        error.mgr.error_exit = jpegFail;
        error.mgr.output_message = jpegQuiet;
        jpeg_create_decompress(&jpeg);
    }
    ~Decoder() { jpeg_destroy_decompress(&jpeg); }

    jpeg_decompress_struct jpeg{};
    JpegError error{};
    std::vector<uint8_t> row;     // one decoded YCbCr row
    std::vector<uint8_t> picture; // YUY2
    std::vector<uint8_t> planes;  // Y, Cb and Cr as the IDCT leaves them (4:2:0 pictures)
    std::vector<uint16_t> sums;   // a chroma row's column sums, an edge column at each end
    std::vector<uint8_t> uv;      // a YUY2 row's U, then its V
    std::vector<int16_t> pcm;
    WAVEFORMATEX format{};
};

// 2 x 2 subsampled colour: decoding to YCbCr would upsample the chroma (libjpeg's triangle filter), interleave
// the three planes and leave YUY2's pair average to us. The raw planes are made YUY2 here in one pass, giving the
// same bytes: each pixel pair's chroma is the average of the two upsampled values.
bool raw420(const jpeg_decompress_struct& j)
{
    const jpeg_component_info* c = j.comp_info;
    return j.num_components == 3 && j.jpeg_color_space == JCS_YCbCr && c[0].h_samp_factor == 2 &&
           c[0].v_samp_factor == 2 && c[1].h_samp_factor == 1 && c[1].v_samp_factor == 1 &&
           c[2].h_samp_factor == 1 && c[2].v_samp_factor == 1 && c[1].downsampled_width > 2 &&
           j.scale_num == j.scale_denom;
}

// One chroma row of YUY2 (`pairs` values) from two rows of `width` downsampled samples: the nearer row `a` counts
// three times and the next nearest `b` once (above for an even output row, below for an odd one, the edge row at
// the picture's edges); the horizontal filter does the same with columns.
void chromaRow(const uint8_t* a, const uint8_t* b, int width, int pairs, uint16_t* sums, uint8_t* out)
{
    for (int k = 0; k < width; ++k) sums[k + 1] = uint16_t(a[k] * 3 + b[k]);
    sums[0] = sums[1];
    sums[width + 1] = sums[width];
    for (int k = 0; k < pairs; ++k) {
        const unsigned left = (sums[k + 1] * 3u + sums[k] + 8) >> 4;
        const unsigned right = (sums[k + 1] * 3u + sums[k + 2] + 7) >> 4;
        out[k] = uint8_t((left + right + 1) >> 1);
    }
}

// Decodes a picture raw420 accepts into d.picture (jpeg_start_decompress not yet called). The planes are read a
// row of MCUs (16 rows) at a time into a ring of two (Y) and three (chroma) such rows: a row's output needs the
// last chroma row of the one before and the first of the one after.
bool decodeRaw420(Decoder& d, int& width, int& height)
{
    jpeg_decompress_struct& j = d.jpeg;
    j.raw_data_out = TRUE;
    j.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&j);
    width = int(j.output_width);
    height = int(j.output_height);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        jpeg_abort_decompress(&j);
        return false;
    }
    constexpr int kYRows = 2 * DCTSIZE, kCRows = DCTSIZE;
    const jpeg_component_info* c = j.comp_info;
    const size_t yStride = size_t(c[0].width_in_blocks) * DCTSIZE;
    const size_t cStride = size_t(c[1].width_in_blocks) * DCTSIZE;
    const size_t ySlot = yStride * kYRows, cSlot = cStride * kCRows;
    d.planes.resize(2 * ySlot + 2 * 3 * cSlot);
    uint8_t* const yRing = d.planes.data();
    uint8_t* const cRing[2] = {yRing + 2 * ySlot, yRing + 2 * ySlot + 3 * cSlot};
    const auto yRow = [&](int y) { return yRing + size_t((y / kYRows) % 2) * ySlot + size_t(y % kYRows) * yStride; };
    const auto cRow = [&](int p, int r) {
        return cRing[p] + size_t((r / kCRows) % 3) * cSlot + size_t(r % kCRows) * cStride;
    };
    const int even = width & ~1, pairs = even / 2;
    const int cWidth = int(c[1].downsampled_width), cHeight = int(c[1].downsampled_height);
    d.picture.resize(size_t(even) * height * 2);
    d.sums.resize(size_t(cWidth) + 2);
    d.uv.resize(size_t(pairs) * 2);
    uint8_t* u = d.uv.data();
    uint8_t* v = u + pairs;
    const auto emit = [&](int mcu) {
        for (int y = mcu * kYRows; y < std::min(height, (mcu + 1) * kYRows); ++y) {
            const int near = y >> 1;
            const int next = (y & 1) ? std::min(near + 1, cHeight - 1) : std::max(near - 1, 0);
            chromaRow(cRow(0, near), cRow(0, next), cWidth, pairs, d.sums.data(), u);
            chromaRow(cRow(1, near), cRow(1, next), cWidth, pairs, d.sums.data(), v);
            libyuv::I422ToYUY2(yRow(y), 0, u, 0, v, 0, d.picture.data() + size_t(y) * even * 2, 0, even, 1);
        }
    };
    JSAMPROW ys[kYRows], cbs[kCRows], crs[kCRows];
    JSAMPARRAY rows[3] = {ys, cbs, crs};
    const int mcus = int(j.total_iMCU_rows);
    for (int mcu = 0; mcu < mcus; ++mcu) {
        for (int r = 0; r < kYRows; ++r) ys[r] = yRow(mcu * kYRows + r);
        for (int r = 0; r < kCRows; ++r) {
            cbs[r] = cRow(0, mcu * kCRows + r);
            crs[r] = cRow(1, mcu * kCRows + r);
        }
        if (jpeg_read_raw_data(&j, rows, kYRows) == 0) {
            jpeg_abort_decompress(&j);
            return false;
        }
        if (mcu > 0) emit(mcu - 1);
    }
    jpeg_finish_decompress(&j);
    emit(mcus - 1);
    width = even;
    return true;
}

// Decodes into d.picture; false on any fault of the data.
bool decodeJpeg(Decoder& d, const uint8_t* data, size_t length, int& width, int& height)
{
    jpeg_decompress_struct& j = d.jpeg;
    if (setjmp(d.error.jump)) {
        jpeg_abort_decompress(&j);
        return false;
    }
    jpeg_mem_src(&j, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&j, TRUE) != JPEG_HEADER_OK) {
        jpeg_abort_decompress(&j);
        return false;
    }
    if (raw420(j)) return decodeRaw420(d, width, height);
    const bool gray = j.jpeg_color_space == JCS_GRAYSCALE;
    j.out_color_space = gray ? JCS_GRAYSCALE : JCS_YCbCr;
    j.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&j);
    width = int(j.output_width);
    height = int(j.output_height);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || j.output_components != (gray ? 1 : 3)) {
        jpeg_abort_decompress(&j);
        return false;
    }
    const int even = width & ~1;
    d.row.resize(size_t(width) * 3);
    d.picture.resize(size_t(even) * height * 2);
    JSAMPROW rows[1] = {d.row.data()};
    for (int y = 0; y < height; ++y) {
        jpeg_read_scanlines(&j, rows, 1);
        const uint8_t* in = d.row.data();
        uint8_t* out = d.picture.data() + size_t(y) * even * 2;
        if (gray) {
            for (int x = 0; x < even; ++x, out += 2) {
                out[0] = in[x];
                out[1] = 128;
            }
            continue;
        }
        for (int x = 0; x < even; x += 2, in += 6, out += 4) {
            out[0] = in[0];
            out[1] = uint8_t((in[1] + in[4] + 1) >> 1);
            out[2] = in[3];
            out[3] = uint8_t((in[2] + in[5] + 1) >> 1);
        }
    }
    jpeg_finish_decompress(&j);
    width = even;
    return true;
}

int16_t alaw(uint8_t v)
{
    v ^= 0x55;
    int t = (v & 0x0F) << 4;
    const int seg = (v & 0x70) >> 4;
    if (seg == 0)
        t += 8;
    else if (seg == 1)
        t += 0x108;
    else
        t = (t + 0x108) << (seg - 1);
    return int16_t((v & 0x80) ? t : -t);
}

int16_t mulaw(uint8_t v)
{
    v = uint8_t(~v);
    int t = ((v & 0x0F) << 3) + 0x84;
    t <<= (v & 0x70) >> 4;
    return int16_t((v & 0x80) ? (0x84 - t) : (t - 0x84));
}

} // namespace

BRANTLE_EXPORT BrantleHandle BrantleCreate()
{
    ++g_creates;
    return new Decoder;
}

BRANTLE_EXPORT void BrantleDelete(BrantleHandle handle)
{
    if (!handle) return;
    ++g_deletes;
    delete static_cast<Decoder*>(handle);
}

BRANTLE_EXPORT int BrantleDecodeVideo(BrantleHandle handle, VideoDecodeParams* p)
{
    ++g_decodes;
    if (!handle || !p) return -2;
    p->picture = nullptr;
    if (p->compress != kBrantleJpeg || !p->data || p->length <= 0 || p->format != kFourccYUY2) return -1;
    auto& d = *static_cast<Decoder*>(handle);
    int w = 0, h = 0;
    if (!decodeJpeg(d, static_cast<const uint8_t*>(p->data), size_t(p->length), w, h)) return -1;
    p->width = w;
    p->height = h;
    p->format = kFourccYUY2;
    p->picture = d.picture.data();
    return 0;
}

BRANTLE_EXPORT int BrantleDecodeAudio(BrantleHandle handle, AudioDecodeParams* p)
{
    ++g_decodes;
    if (!handle || !p) return -2;
    p->outFormat = nullptr;
    p->pcm = nullptr;
    p->pcmLength = 0;
    const bool a = p->format == kBrantleALaw, mu = p->format == kBrantleMuLaw;
    if ((!a && !mu) || !p->data || p->length <= 0 || p->channels < 1 || p->channels > 2 || p->rate <= 0 ||
        p->rate > 192000)
        return -1;
    auto& d = *static_cast<Decoder*>(handle);
    const auto* in = static_cast<const uint8_t*>(p->data);
    d.pcm.resize(size_t(p->length));
    for (int i = 0; i < p->length; ++i) d.pcm[size_t(i)] = a ? alaw(in[i]) : mulaw(in[i]);
    d.format = {};
    d.format.wFormatTag = WAVE_FORMAT_PCM;
    d.format.nChannels = WORD(p->channels);
    d.format.nSamplesPerSec = DWORD(p->rate);
    d.format.wBitsPerSample = 16;
    d.format.nBlockAlign = WORD(2 * p->channels);
    d.format.nAvgBytesPerSec = DWORD(p->rate) * d.format.nBlockAlign;
    p->outFormat = &d.format;
    p->pcm = d.pcm.data();
    p->pcmLength = uint32_t(d.pcm.size() * sizeof(int16_t));
    return 0;
}

BRANTLE_EXPORT int BrantleEncodeVideo(BrantleHandle, VideoEncodeParams*)
{
    return -1;
}

BRANTLE_EXPORT void BrantleSim_Counts(int* creates, int* deletes, int* decodes)
{
    if (creates) *creates = g_creates.load();
    if (deletes) *deletes = g_deletes.load();
    if (decodes) *decodes = g_decodes.load();
}
