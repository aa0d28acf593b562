/*
 * Runs the lowest-quality rate conversion over floats held in memory and compares the result with
 * values worked out beforehand: length, position, midpoints, pitch, seeks and seams. Every test
 * hands a FloatProvider to Convert, which makes a new converter for that call and pulls slices
 * until one is refused. Only the left channel is kept.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "Gravix/audio/foundation/AUFormatConverterBase.h"

namespace {

// Mono host-order floats held in memory.
class FloatProvider : public AULimitedDataProvider {
public:
    FloatProvider(std::vector<float> samples, int rate) : mSamples(std::move(samples)) {
        PostConstructor({.sampleRate = rate, .channels = 1}, std::ssize(mSamples));
    }

    Status ReadFrames(std::int64_t position, MutableByteSpan destination) override {
        // The position counts frames and the size counts bytes; with one float a frame, the
        // position is also the index.
        std::memcpy(destination.data(), &mSamples[position], destination.size());
        return kNoError;
    }

private:
    std::vector<float> mSamples;
};

// The cheapest conversion, cut into slices of `sliceFrames` from `start`.
std::vector<float> Convert(FloatProvider& provider, int rate, std::int64_t start = 0, std::int64_t sliceFrames = 512) {
    const auto converter = AUFormatConverterBase::Create(provider, rate, kLowestRenderQuality);
    std::vector<float> heard;
    std::vector<float> left(sliceFrames);
    std::vector<float> right(sliceFrames);
    for (std::int64_t time = start;; time += sliceFrames) {
        std::int64_t produced = 0;
        // The end of the sound and a failure both end the loop, so a failure shows only as too
        // short a result.
        if (converter->FillBufferList({time, left, right}, produced) != kNoError) break;
        heard.insert(heard.end(), left.begin(), left.begin() + produced);
    }
    return heard;
}

std::vector<float> Ramp(int frames) {
    std::vector<float> ramp(frames);
    for (int i = 0; i < frames; ++i) ramp[i] = static_cast<float>(i) / 100;
    return ramp;
}

TEST(CheapestConversion, ARampStaysAStraightLineAtEveryRatio) {
    struct Case {
        int from;
        int to;
    };
    for (const auto [from, to] : {Case{22050, 44100}, Case{11025, 44100}, Case{48000, 44100}, Case{8000, 44100}}) {
        FloatProvider ramp(Ramp(3000), from);
        const std::vector<float> heard = Convert(ramp, to);
        // The length rounds down: 3000 frames from 48000 Hz give 2756.25, so 2756.
        ASSERT_EQ(std::ssize(heard), std::int64_t{3000} * to / from) << from;
        // Frame t lies at t * from / to in the source; the held last frame ends the ramp.
        for (std::size_t t = 0; t < heard.size(); ++t) {
            const double expected = std::min(static_cast<double>(t) * from / to, 2999.0) / 100;
            ASSERT_NEAR(heard[t], expected, 1e-4) << from << " at " << t;
        }
    }
}

TEST(CheapestConversion, HalvesOfAFrameAreTheMeanOfTheirNeighbours) {
    FloatProvider steps({0, 1, -1, 0.5F}, 22050);
    // Slices of 3, 3 and 2 frames. Frame 5 is (-1 + 0.5) / 2 = -0.25; frame 7, past the last
    // source frame, holds 0.5.
    EXPECT_THAT(Convert(steps, 44100, 0, 3), testing::ElementsAre(0, 0.5F, 1, 0, -1, -0.25F, 0.5F, 0.5F));
}

TEST(CheapestConversion, KeepsATonesPitch) {
    constexpr int kFrom = 22050;
    constexpr double kHertz = 441;
    std::vector<float> tone(kFrom);
    for (int i = 0; i < kFrom; ++i) tone[i] = static_cast<float>(std::sin(2 * std::numbers::pi * kHertz * i / kFrom));
    FloatProvider source(std::move(tone), kFrom);
    const std::vector<float> heard = Convert(source, 44100);
    // 441 Hz rises through zero 441 times a second: once every 100 frames at 44100 Hz.
    std::vector<std::size_t> rises;
    for (std::size_t i = 1; i < heard.size(); ++i)
        if (heard[i - 1] < 0 && heard[i] >= 0) rises.push_back(i);
    // The rise at frame 0 has no negative sample before it, so 440 are found, at 100, 200 and on
    // to 44000.
    ASSERT_EQ(rises.size(), 440U);
    EXPECT_NEAR(static_cast<double>(rises.back() - rises.front()) / (rises.size() - 1), 100, 0.01);
}

TEST(CheapestConversion, ASeekGivesWhatPlayingThroughGave) {
    FloatProvider ramp(Ramp(3000), 22050);
    const std::vector<float> whole = Convert(ramp, 44100);
    // Frame 1001 lies at 500.5 in the source, so the seek starts between two source frames.
    const std::vector<float> fromMiddle = Convert(ramp, 44100, 1001, 77);
    EXPECT_TRUE(std::equal(fromMiddle.begin(), fromMiddle.end(), whole.begin() + 1001));
    EXPECT_EQ(fromMiddle.size(), whole.size() - 1001);
}

TEST(CheapestConversion, ALoopOfASteadySoundHasNoDropAtItsSeam) {
    FloatProvider steady(std::vector<float>(1000, 0.5F), 22050);
    std::vector<float> heard;
    // Every pass uses a new converter and gives 2000 frames. A last frame blended with silence
    // would give 0.25 at each seam.
    for (int pass = 0; pass < 3; ++pass) std::ranges::copy(Convert(steady, 44100), std::back_inserter(heard));
    ASSERT_EQ(heard.size(), 6000U);
    EXPECT_THAT(heard, testing::Each(0.5F));
}

}  // namespace
