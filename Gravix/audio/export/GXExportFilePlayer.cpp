/*
 * Picks the rate at which a sound file is rendered for export and fades the rendered slices in and
 * out with one volume curve, built on the first slice that needs it.
 */
#include "Gravix/audio/export/GXExportFilePlayer.h"

#include <cmath>

int GXExportFilePlayer::GetChainSampleRate(const platform::AudioFormat& input) const {
    const int lower = std::min(input.sampleRate, platform::kOutputSampleRate);
    const int higher = std::max(input.sampleRate, platform::kOutputSampleRate);
    // 22050 divides 44100 and is kept, while 48000 leaves 3900 and becomes 44100; a rate of 0
    // fails the first test before it could be a divisor.
    return lower > 0 && higher % lower == 0 ? lower : platform::kOutputSampleRate;
}

void GXExportFilePlayer::ChainPostRender(platform::AudioSlice& slice) {
    GXExportPlayer::ChainPostRender(slice);
    if (slice.silent || (mFadeIn == 0 && mFadeOut == 1)) return;
    // The curve is not rebuilt, so both positions must be final by now: from 0 to 1000 with
    // fractions 0.25 and 0.75 it rises until 250 and falls from 750.
    if (!std::exchange(mCurveReady, true)) {
        mVolumeCurve.ResetRange();
        const std::int64_t start = GetStartPosition();
        const std::int64_t end = GetEndPosition();
        const double span = static_cast<double>(end - start);
        const auto fadeInEnd = start + static_cast<std::int64_t>(span * mFadeIn);
        const auto fadeOutStart = start + static_cast<std::int64_t>(span * mFadeOut);
        if (start != fadeInEnd) mVolumeCurve.AddRange(start, fadeInEnd, 0, 1);
        mVolumeCurve.AddRange(fadeInEnd, fadeOutStart, 1, 1);
        if (fadeOutStart != end) mVolumeCurve.AddRange(fadeOutStart, end, 1, 0);
    }
    const float gain = mVolumeCurve.ConvertRawToDB(GetPosition() - slice.Frames());
    for (const std::span<float> channel : {slice.left, slice.right})
        for (float& sample : channel) sample *= gain;
}
