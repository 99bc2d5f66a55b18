/*
 * Keeps one process-wide fetch pointer in an atomic and sends capability reads through it, while
 * the two lookups work only on the record they are given and fetch nothing.
 */
#include "caps/devcaps.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>

namespace
{
std::atomic<CapsFetch> g_fetch{nullptr};
}

void installCapsFetch(CapsFetch fetch)
{
    g_fetch.store(fetch);
}

int fetchCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    // Loaded once into a local, so a null installed by another thread between the test and the
    // call cannot be what gets called.
    if (const CapsFetch fetch = g_fetch.load()) return fetch(board, enc, vout);
    if (board) std::memset(board, 0, sizeof *board);
    if (enc) std::memset(enc, 0, sizeof *enc);
    if (vout) std::memset(vout, 0, sizeof *vout);
    return -1;
}

EncoderCaps encoderCaps()
{
    EncoderCaps enc{};
    fetchCaps(nullptr, &enc, nullptr);
    return enc;
}

double frameRateAt(const EncoderCaps& enc, int fidx)
{
    // The record's own count is capped by the array size: 70 claimed rates still end at index 59.
    const int count = std::min(int(enc.num_fidx), int(std::size(enc.fidx2fps)));
    return enc.fidx2fps[fidx >= 0 && fidx < count ? fidx : 0];
}

double resolutionWeight(const EncoderCaps& enc, int res)
{
    const int count = std::min(int(enc.num_rridx), int(std::size(enc.rridx)));
    return res >= 0 && res < count ? enc.rridx[res].ratio : 1.0;
}
