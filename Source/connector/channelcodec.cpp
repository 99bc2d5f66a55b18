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
    bitmapInfo.biSizeImage = DWORD(width) * DWORD(height) * 2;
}

void releaseCodecs(const CodecList& codecs)
{
    for (const std::shared_ptr<ChannelCodec>& c : codecs) {
        std::lock_guard<std::mutex> l(c->lock);
        c->release();
    }
}
