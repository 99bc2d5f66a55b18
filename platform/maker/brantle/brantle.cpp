// Our stand-in for the maker's codec library: decodes the recorder's JPEG pictures to YUY2 (libjpeg-turbo) and
// G.711 audio (A-law, mu-law) to 16-bit PCM. Each decoder owns its output buffers.
#include "maker/brantle.h"
#include "maker/brantlesim.h"
#include "win/records.h"

#include <cstdio>

#include <jpeglib.h>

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
    std::vector<int16_t> pcm;
    WAVEFORMATEX format{};
};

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
