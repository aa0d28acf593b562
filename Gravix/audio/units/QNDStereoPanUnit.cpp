#include "Gravix/audio/units/QNDStereoPanUnit.h"

namespace {

constexpr std::size_t kRampFrames = 16;
constexpr std::size_t kFramesPerStep = 2;

// Moves `gain` to `target` over the frames from `first` to `last`.
void ApplyGain(std::span<float> samples, float& gain, float target, std::size_t first, std::size_t last) {
    if (gain == 1 && target == 1) return;
    const std::size_t rampEnd = std::min(last, samples.size());
    for (std::size_t i = 0; i < rampEnd; ++i) {
        const std::size_t done = i < first ? 0 : (i - first) / kFramesPerStep * kFramesPerStep;
        samples[i] *= gain + (target - gain) * static_cast<float>(done) / static_cast<float>(last - first);
    }
    for (float& sample : samples.subspan(rampEnd)) sample *= target;
    gain = target;
}

}  // namespace

void QNDStereoPanUnit::Reset() {
    mPan = kCentre;
    mLeftGain = mRightGain = 1;
}

platform::Status QNDStereoPanUnit::DoRender(platform::AudioSlice& slice) {
    const platform::Status status = PullInput(slice);
    if (slice.silent) return status;
    const float pan = mPan;
    const float left = std::min(1.0F, 2 * (1 - pan));
    const float right = std::min(1.0F, 2 * pan);
    // A sound that changes sides passes through the middle: one channel comes up before the other goes down.
    const bool changesSides = left != mLeftGain && right != mRightGain;
    const auto apply = [changesSides](std::span<float> samples, float& gain, float target) {
        const bool rises = target > gain;
        ApplyGain(samples, gain, target, changesSides && !rises ? kRampFrames / 2 : 0,
                  changesSides && rises ? kRampFrames / 2 : kRampFrames);
    };
    apply(slice.left, mLeftGain, left);
    apply(slice.right, mRightGain, right);
    return status;
}
