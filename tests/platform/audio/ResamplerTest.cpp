/*
 * Feeds a resampler through Put and drains it through Get, first with settings that must be
 * refused and then with a steady stereo stream. Samples are interleaved, and Get reports how many
 * it wrote.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/audio/Resampler.h"

namespace {

TEST(Resampler, RatesOrChannelsItCannotConvertAreRefusedWithoutAFilter) {
    // Each row has one unusable value among good ones, so a refusal can be put down to that value.
    const struct {
        int channels;
        int fromRate;
        int toRate;
    } cases[] = {{0, 22050, 44100}, {9, 22050, 44100}, {1, 0, 44100}, {2, 22050, 0}, {1, -8000, 44100}};
    for (const auto& each : cases) {
        platform::Resampler resampler(each.channels, each.fromRate, each.toRate);
        EXPECT_FALSE(resampler.IsValid()) << each.channels << " " << each.fromRate << " " << each.toRate;
        const std::vector<float> samples(64, 0.5F);
        EXPECT_FALSE(resampler.Put(samples));
        std::vector<float> out(64);
        EXPECT_EQ(resampler.Get(out), 0U);
        resampler.Clear();
    }
}

// The filter is made by the first piece put in, on whichever thread renders.
TEST(Resampler, DoublesTheRateOfASteadyStreamOnceItIsFed) {
    platform::Resampler resampler(2, 22050, 44100);
    EXPECT_TRUE(resampler.IsValid());
    // Clearing must also work before the first piece, when there is no filter yet.
    resampler.Clear();
    const std::vector<float> piece(resampler.PieceFrames() * 2, 0.5F);
    std::vector<float> out;
    for (int pieces = 0; pieces < 8; ++pieces) {
        ASSERT_TRUE(resampler.Put(piece));
        // Twice the room that doubling needs, so the buffer's size never limits what Get returns.
        std::vector<float> got(4 * piece.size());
        got.resize(resampler.Get(got));
        out.insert(out.end(), got.begin(), got.end());
    }
    EXPECT_TRUE(resampler.IsValid());
    // It holds back less than one piece.
    EXPECT_GE(out.size(), 2 * 7 * piece.size());
    EXPECT_LE(out.size(), 2 * 8 * piece.size());
    EXPECT_NEAR(out[out.size() / 2], 0.5F, 0.01F);
}

}  // namespace
