// Our stand-in for the maker's codec library: decoders are created and deleted; decoding itself is not here yet
// and reports failure.
#include "maker/brantle.h"
#include "maker/brantlesim.h"

#include <atomic>

#define BRANTLE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
struct Decoder {
    int frames = 0;
};
std::atomic<int> g_creates{0};
std::atomic<int> g_deletes{0};
std::atomic<int> g_decodes{0};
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

BRANTLE_EXPORT int BrantleDecodeVideo(BrantleHandle handle, VideoDecodeParams*)
{
    ++g_decodes;
    return handle ? -1 : -2;
}

BRANTLE_EXPORT int BrantleDecodeAudio(BrantleHandle handle, AudioDecodeParams*)
{
    ++g_decodes;
    return handle ? -1 : -2;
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
