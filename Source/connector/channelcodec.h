#pragma once

// The outside codec and scaler entry points a connector decodes through, and the decoding state of one channel
// record. A record's state is shared (by handle) with the frame queue bound to it, so a queue never points into a
// vector of records that may grow or be replaced.

#include "maker/brantle.h"
#include "maker/kescale.h"
#include "velnor/velnor.h"
#include "win/records.h"

#include <memory>
#include <mutex>
#include <vector>

struct CodecEntries {
    BrantleCreateFn create = nullptr;
    BrantleDeleteFn destroy = nullptr;
    BrantleDecodeVideoFn decodeVideo = nullptr;
    BrantleDecodeAudioFn decodeAudio = nullptr;
    KescaleCreateFn scalerCreate = nullptr;
    KescaleDeleteFn scalerDelete = nullptr;
    KescaleScaleFn scale = nullptr;
};

// The decoder and scaler of one channel and what the last picture looked like. Its lock is held from a decode to
// the hand-over of the picture, which the decoder owns.
struct ChannelCodec {
    ChannelCodec() = default;
    ChannelCodec(const ChannelCodec&) = delete;
    ChannelCodec& operator=(const ChannelCodec&) = delete;
    ~ChannelCodec() { release(); }

    // deletes the decoder and the scaler; the caller holds `lock` or is the only user
    void release();
    // a new decoder through `e` (the entries are kept for the deletion); false when none can be made
    bool createDecoder(const CodecEntries& e);
    bool createScaler(const CodecEntries& e);
    void deleteDecoder();
    // true when the decoder was made for another format than this header's
    bool formatDiffers(const Tessaro::VideoFrameHeader& h) const
    {
        return lastCompress != h.compress || lastWidth != h.width || lastHeight != h.height;
    }
    void rememberFormat(const Tessaro::VideoFrameHeader& h)
    {
        lastCompress = h.compress;
        lastWidth = h.width;
        lastHeight = h.height;
    }
    // decodes one frame to YUY2: false when the codec failed; the picture may still be null
    bool decodeVideo(const CodecEntries& e, const Tessaro::VideoFrameHeader& h, const void* data, const void*& picture,
                     int32_t& width, int32_t& height, uint32_t& format);
    void fillBitmapInfo(int32_t width, int32_t height, uint32_t format);
    // One video frame decoded, a new decoder made first when there is none or the format changed (the picture
    // description is filled for a new one): false when no decoder could be made or the codec failed.
    bool decodeFrame(const CodecEntries& e, const Tessaro::VideoFrameHeader& h, const void* data, const void*& picture);
    // A decoded IYUV picture converted to YUY2 (the picture description filled at the first): the scaler's
    // picture, null when there is no scaler or it failed.
    const void* scalePicture(const CodecEntries& e, const Tessaro::PictureDescriptor& picture);
    // One audio packet decoded to PCM into `out`, the decoder made first: false when none could be made, the codec
    // failed or it gave no format.
    bool decodeAudio(const CodecEntries& e, const Tessaro::AudioFrameHeader& h, const void* data,
                     AudioDecodeParams& out);

    std::mutex lock;
    void* decoder = nullptr;
    void* scaler = nullptr;
    BrantleDeleteFn decoderDelete = nullptr;
    KescaleDeleteFn scalerDelete = nullptr;
    BITMAPINFOHEADER bitmapInfo{};
    int32_t lastWidth = 0;
    int32_t lastHeight = 0;
    int32_t lastCompress = 0;
};

// Releases each codec under its own lock. Called without the connector's table lock: a codec's lock is held while a
// picture is handed to the pane, which may call back into the tables.
using CodecList = std::vector<std::shared_ptr<ChannelCodec>>;
void releaseCodecs(const CodecList& codecs);
