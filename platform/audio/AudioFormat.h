#pragma once

// How samples are stored, and the form in which they travel between audio units.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kOutputSampleRate = 44100;
inline constexpr std::size_t kSliceFrames = 512;

// Interleaved linear PCM. Integers are signed, except those of 8 bits.
struct AudioFormat {
    int sampleRate = kOutputSampleRate;
    int channels = 2;
    int bits = 32;
    bool isFloat = true;
    bool isBigEndian = false;

    std::size_t BytesPerFrame() const { return static_cast<std::size_t>(channels) * (bits / 8); }
    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

// A view of at most kSliceFrames stereo frames for a unit to fill.
struct AudioSlice {
    std::int64_t time = 0;  // Of the first frame, on the timeline of the unit that is asked.
    std::span<float> left;
    std::span<float> right;
    bool silent = false;  // Set by a unit that had nothing to play.

    std::int64_t Frames() const { return std::ssize(left); }
    AudioSlice Part(std::int64_t first, std::int64_t count) const {
        return {time + first, left.subspan(first, count), right.subspan(first, count)};
    }
    AudioSlice From(std::int64_t first) const { return Part(first, Frames() - first); }
    void Silence() {
        std::ranges::fill(left, 0.0F);
        std::ranges::fill(right, 0.0F);
        silent = true;
    }
};

struct SliceBuffer {
    std::array<float, kSliceFrames> left{};
    std::array<float, kSliceFrames> right{};

    AudioSlice Slice(std::int64_t time = 0, std::size_t frames = kSliceFrames) {
        return {time, {left.data(), frames}, {right.data(), frames}};
    }
};

}  // namespace platform
