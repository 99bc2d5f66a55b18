/*
 * Decodes one channel's video and audio and converts its pictures, making the decoder and the
 * scaler only when first needed. The creating and decoding calls get their entry points through
 * CodecEntries, while the matching delete functions are stored at creation so that release() can
 * run without them. decodeFrame joins the steps: drop a decoder of another format, create one,
 * decode, then describe the picture and remember the format. These members take no lock
 * themselves; a caller that shares the record holds `lock` around them.
 */
#include "connector/channelcodec.h"

void ChannelCodec::release()
{
    deleteDecoder();
    if (scaler && scalerDelete) scalerDelete(scaler);
    scaler = nullptr;
}

void ChannelCodec::deleteDecoder()
{
    if (decoder && decoderDelete) decoderDelete(decoder);
    decoder = nullptr;
}

bool ChannelCodec::createDecoder(const CodecEntries& e)
{
    if (decoder) return true;
    // Without a delete entry no decoder is made, as it could not be let go later.
    if (!e.create || !e.destroy) return false;
    decoder = e.create();
    decoderDelete = e.destroy;
    return decoder != nullptr;
}

bool ChannelCodec::createScaler(const CodecEntries& e)
{
    if (scaler) return true;
    if (!e.scalerCreate || !e.scalerDelete) return false;
    scaler = e.scalerCreate();
    scalerDelete = e.scalerDelete;
    return scaler != nullptr;
}

bool ChannelCodec::decodeVideo(const CodecEntries& e, const Tessaro::VideoFrameHeader& h, const void* data,
                               const void*& picture, int32_t& width, int32_t& height, uint32_t& format)
{
    picture = nullptr;
    if (!decoder || !e.decodeVideo) return false;
    VideoDecodeParams p{};
    p.compress = h.compress;
    p.width = h.width;
    p.height = h.height;
    p.length = h.length;
    p.data = data;
    // The wanted format goes in and the actual one is read back after the call, together with the
    // size, so the results come from `p` and not from the header.
    p.format = FOURCC_YUY2;
    if (e.decodeVideo(decoder, &p) != 0) return false;
    width = p.width;
    height = p.height;
    format = p.format;
    picture = p.picture;
    return true;
}

void ChannelCodec::fillBitmapInfo(int32_t width, int32_t height, uint32_t format)
{
    bitmapInfo = {};
    bitmapInfo.biSize = sizeof(BITMAPINFOHEADER);
    bitmapInfo.biWidth = width;
    bitmapInfo.biHeight = height;
    bitmapInfo.biPlanes = 1;
    bitmapInfo.biBitCount = 16;
    bitmapInfo.biCompression = format;
    // Two bytes per pixel, as in YUY2: 640 x 480 gives 614400 bytes.
    bitmapInfo.biSizeImage = DWORD(width) * DWORD(height) * 2;
}

bool ChannelCodec::decodeFrame(const CodecEntries& e, const Tessaro::VideoFrameHeader& h, const void* data,
                               const void*& picture)
{
    picture = nullptr;
    if (decoder && formatDiffers(h)) deleteDecoder();
    bool created = false;
    if (!decoder) {
        if (!createDecoder(e)) return false;
        created = true;
    }
    int32_t w = 0, hh = 0;
    uint32_t format = 0;
    if (!decodeVideo(e, h, data, picture, w, hh, format)) return false;
    // Only a successful decode is remembered. After a failed first one the old format stays, so a
    // next frame that differs from it gets a new decoder.
    if (created) {
        fillBitmapInfo(w, hh, format);
        rememberFormat(h);
    }
    return true;
}

const void* ChannelCodec::scalePicture(const CodecEntries& e, const Tessaro::PictureDescriptor& picture)
{
    if (!createScaler(e) || !e.scale) return nullptr;
    ScaleDesc source{};
    source.fourcc = FOURCC_IYUV;
    source.width = picture.width;
    source.height = picture.height;
    for (int i = 0; i < 3; ++i) {
        source.plane[i] = picture.plane[i];
        source.stride[i] = picture.stride[i];
    }
    ScaleDesc target{};
    target.fourcc = FOURCC_YUY2;
    target.width = picture.width;
    target.height = picture.height;
    // The target's planes start null and the scaler supplies the picture, so a null first plane
    // counts as a failure even when the call succeeded.
    if (e.scale(scaler, &source, &target, 2) != 0 || !target.plane[0]) return nullptr;
    if (bitmapInfo.biWidth == 0) {
        fillBitmapInfo(picture.width, picture.height, FOURCC_YUY2);
        lastCompress = int32_t(FOURCC_YUY2);
        lastWidth = picture.width;
        lastHeight = picture.height;
    }
    return target.plane[0];
}

bool ChannelCodec::decodeAudio(const CodecEntries& e, const Tessaro::AudioFrameHeader& h, const void* data,
                               AudioDecodeParams& out)
{
    if (!createDecoder(e) || !e.decodeAudio) return false;
    out = AudioDecodeParams{};
    out.format = h.format;
    out.rate = h.rate;
    out.channels = h.channels;
    out.bits = h.bits;
    out.length = h.length;
    out.data = data;
    return e.decodeAudio(decoder, &out) == 0 && out.outFormat;
}

void releaseCodecs(const CodecList& codecs)
{
    for (const std::shared_ptr<ChannelCodec>& c : codecs) {
        // One codec is locked at a time; a decode or hand-over in progress finishes before its
        // decoder is deleted.
        std::lock_guard<std::mutex> l(c->lock);
        c->release();
    }
}
