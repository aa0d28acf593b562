/*
 * Builds sounds as big-endian bytes in the engine's format and collects what is heard while the
 * test clock moves. MonoSound fills a SoundRecipe from a function of the frame number, which
 * SteadySound and Tone supply, and Build lays the recipe out as bytes. Listen returns the sound of
 * a stretch of time, and Peak measures samples.
 */
#pragma once

// Making sounds in the engine's format, and listening on the test clock.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Speaker.h"
#include "platform/base/BigEndian.h"
#include "platform/base/FourCC.h"
#include "platform/system/Clock.h"

namespace test {

// Build writes these fields as they stand, without checking them against `data`, which must
// already be encoded to match.
struct SoundRecipe {
    platform::Bytes data;
    std::uint32_t frames = 0;
    int rate = 44100;
    int bits = 16;
    int channels = 1;
    int encoding = 0;
    int loopCount = 0;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
    platform::Bytes chunks{};  // Those before the data.

    platform::Bytes Build() const {
        platform::Bytes sound;
        platform::BigEndianWriter out(sound);
        out.U32("GRVX"_cc);
        // Counts what follows this field: 4 bytes for "WAVE", the chunks, and the 28 and the data
        // counted below.
        out.U32(32 + chunks.size() + data.size());
        out.U32("WAVE"_cc);
        out.Write(chunks);
        out.U32("Data"_cc);
        // Unlike the size above, this one includes its own tag and size: 8 bytes, and 20 for the
        // fields up to `loopEnd`.
        out.U32(28 + data.size());
        out.U16(rate);
        out.U32(frames);
        out.U8(bits);
        out.U8(channels);
        out.U16(encoding);
        out.U16(loopCount);
        out.U32(loopStart);
        out.U32(loopEnd);
        out.Write(data);
        return sound;
    }
};

// 16-bit mono; `level` gives each frame's, from -1 to 1.
template <typename Level>
SoundRecipe MonoSound(std::uint32_t frames, int rate, Level level) {
    SoundRecipe recipe{.frames = frames, .rate = rate};
    platform::BigEndianWriter out(recipe.data);
    // A level of 0.25 is written as 8192.
    for (std::uint32_t i = 0; i < frames; ++i) out.U16(std::lround(level(i) * 32768));
    return recipe;
}

inline SoundRecipe SteadySound(std::uint32_t frames, double level = 0.25) {
    return MonoSound(frames, 44100, [level](int) { return level; });
}

inline double ToneAt(double frame, int rate) {
    return 0.5 * std::sin(2 * std::numbers::pi * 440 * frame / rate);
}

inline SoundRecipe Tone(std::uint32_t frames, int rate) {
    return MonoSound(frames, rate, [rate](int i) { return ToneAt(i, rate); });
}

// Moves the test clock on by that many slices of 512 frames.
inline platform::HeardSound Listen(int slices) {
    // Throws away what was heard earlier, so the result covers these slices alone.
    platform::TakeHeardSound();
    // 512 frames at 44100 Hz last 11,609.98 microseconds, rounded up here.
    platform::AdvanceTestClock(platform::Duration(11610 * slices));
    return platform::TakeHeardSound();
}

// The sign is dropped, so a trough counts like a crest; no samples give 0.
inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace test
