/*
 * Computes a rising ramp once and multiplies both channels by it, read backwards for a fade-out.
 * Fade keeps no position, so a fade across several slices needs the caller to advance `offset`.
 */
#include "Gravix/audio/foundation/AUFader.h"

#include <algorithm>

void AUFader::Allocate(const platform::AudioFormat& /*format*/, std::int64_t frames) {
    mCurve.resize(std::max<std::int64_t>(frames, 0));
    for (std::int64_t i = 0; i < std::ssize(mCurve); ++i)
        mCurve[i] = static_cast<float>(i) / static_cast<float>(frames);
}

void AUFader::Fade(platform::AudioSlice& list, std::int64_t count, std::int64_t offset, FadeType type) const {
    const std::int64_t length = GetFadeFrames();
    const std::int64_t last = std::min({count, list.Frames(), length - offset});
    // A negative offset leaves the frames before the curve alone: at -3, frame 3 gets position 0.
    for (std::int64_t i = std::max<std::int64_t>(0, -offset); i < last; ++i) {
        const std::int64_t position = offset + i;
        const float gain = mCurve[type == kFadeIn ? position : length - 1 - position];
        list.left[i] *= gain;
        list.right[i] *= gain;
    }
}
