/*
 * Checks the two list lookups on made-up records, then the fetch with and without a function
 * installed. The installed fetch is global to the process, so the last test sets it to null before
 * it starts and again when it ends.
 */
#include "caps/devcaps.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Fills every slot whatever the counts say, so a lookup that ignores the count returns a telling
// number: with 6 rates, index 6 would give 106 instead of 100.
EncoderCaps encoder(int numFidx, int numRridx)
{
    EncoderCaps enc{};
    enc.num_fidx = numFidx;
    for (int i = 0; i < 60; ++i) enc.fidx2fps[i] = 100 + i;
    enc.num_rridx = numRridx;
    for (int i = 0; i < 8; ++i) enc.rridx[i].ratio = 0.5 + i;
    return enc;
}

// An index outside the list, at either end or past the 60 entries a record holds, counts the first rate.
TEST(DevCaps, FrameRateOutsideTheListIsTheFirst)
{
    struct Case {
        int numFidx, fidx;
        double fps;
    } const cases[] = {
        {6, 0, 100}, {6, 5, 105}, {6, 6, 100}, {6, -1, 100}, {6, 255, 100}, {70, 59, 159}, {70, 60, 100}, {0, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(frameRateAt(encoder(c.numFidx, 0), c.fidx), c.fps) << c.numFidx << " " << c.fidx;
}

// Slot 0 weighs 0.5, so the fallback of 1.0 cannot be mistaken for the first entry.
TEST(DevCaps, ResolutionOutsideTheListWeighsOne)
{
    struct Case {
        int numRridx, res;
        double weight;
    } const cases[] = {{3, 0, 0.5}, {3, 2, 2.5}, {3, 3, 1.0}, {3, -1, 1.0}, {12, 7, 7.5}, {12, 8, 1.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(resolutionWeight(encoder(0, c.numRridx), c.res), c.weight) << c.numRridx << " " << c.res;
}

int g_calls = 0;
int fakeFetch(BoardCaps*, EncoderCaps* enc, VoutCaps*)
{
    ++g_calls;
    if (enc) enc->num_fidx = 7;
    return 0;
}

TEST(DevCaps, ReadsThroughTheInstalledFetchAndZeroesWithoutOne)
{
    installCapsFetch(nullptr);
    BoardCaps board;
    // Set to all ones first, so a zero read afterwards proves that the fetch cleared the record.
    std::memset(&board, 0xff, sizeof board);
    EncoderCaps enc = encoder(6, 3);
    EXPECT_EQ(fetchCaps(&board, &enc, nullptr), -1);
    EXPECT_EQ(board.videos, 0);
    EXPECT_EQ(enc.num_fidx, 0);
    EXPECT_EQ(enc.fidx2fps[0], 0.0);

    installCapsFetch(&fakeFetch);
    EXPECT_EQ(encoderCaps().num_fidx, 7);
    EXPECT_EQ(g_calls, 1);
    installCapsFetch(nullptr);
}

} // namespace
