#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

// A short straight fade, applied in place. Fading in, the frame at curve position p gets p / length of its level;
// fading out, (length - 1 - p) / length, so that the last frame of a fade-out is silent.
class AUFader {
public:
    enum FadeType : std::uint32_t { kFadeIn = 0, kFadeOut = 1 };

    // The fade's length in frames.
    void Allocate(const platform::AudioFormat& format, std::int64_t frames);
    std::int64_t GetFadeFrames() const { return std::ssize(mCurve); }
    // Fades the first `count` frames of the list, which lie at curve positions from `offset` on; frames past the end
    // of the curve are left alone.
    void Fade(platform::AudioSlice& list, std::int64_t count, std::int64_t offset, FadeType type) const;

private:
    std::vector<float> mCurve;  // Fading in.
};
