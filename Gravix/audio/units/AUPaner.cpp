/*
 * Pans stereo sound by turning one channel down and leaving the other at full level. SetPan works
 * out the channel and its gain and fills a table of gains in between; the next Process runs
 * through that table once and then holds the fixed gain. SetRampLength has to size the table
 * beforehand for a change to glide. Frames that stay at full level are not written, so the output
 * must already hold the input there.
 */
#include "Gravix/audio/units/AUPaner.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFramesPerGain = 2;

// Any value but kLeft gives the right channel, so callers sort out kNone and kBoth first.
std::span<float> Channel(const platform::AudioSlice& slice, std::uint32_t channel) {
    return channel == AUPaner::kLeft ? slice.left : slice.right;
}

// Each gain of `table` is held for its frames; `from` and `to` may be the same buffer.
void Scale(std::span<const float> from, std::span<float> to, std::span<const float> table) {
    // The table's length decides how many frames are written; both buffers may be longer.
    for (std::size_t i = 0; i < table.size(); ++i) to[i] = from[i] * table[i];
}

// `count` gains from `start` towards `end` in equal steps, each held for two frames.
void Ramp(std::span<float> table, float start, float end) {
    // At least one step, so a table of under two frames does not divide by zero. For 16 frames
    // from 1 to 0 there are 8 steps of -0.125: 1, 1, 0.875, 0.875, down to 0.125. The end itself
    // is left to the fixed gain that follows.
    const std::size_t steps = std::max<std::size_t>(table.size() / kFramesPerGain, 1);
    const float step = (end - start) / static_cast<float>(steps);
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = start + step * static_cast<float>(i / kFramesPerGain);
}

}  // namespace

// Slices here always keep their channels apart.
std::unique_ptr<AUPaner> AUPaner::Create(const platform::AudioFormat& format) {
    if (!format.isFloat || format.bits != 32 || format.isBigEndian || format.channels != 2) return nullptr;
    return std::make_unique<AUNonInterleavedScalarPaner>();
}

void AUPaner::SetPan(float value) {
    const std::uint32_t oldChannel = mChannel;
    const float oldGain = mGain;
    mPan = value;
    std::uint32_t channel = kNone;
    float gain = 1;
    // 0.5 is the middle. 0.25 turns the right channel down to 2 * 0.25 = 0.5, and 0.75 the left to
    // 2 * (1 - 0.75) = 0.5; 0 and 1 mute a channel.
    if (value < 0.5F) {
        channel = kRight;
        gain = 2 * value;
    } else if (value > 0.5F) {
        channel = kLeft;
        gain = 2 * (1 - value);
    }
    // Picks the channel whose gain has to glide: the same one if its gain changed, the old one on
    // its way back to full level, or the new one when coming from the middle. Only a change of
    // sides needs both.
    if (channel == oldChannel)
        mRampState = gain != oldGain ? channel : kNone;
    else if (channel == kNone)
        mRampState = oldChannel;
    else
        mRampState = oldChannel == kNone ? channel : kBoth;
    mGain = gain;
    mChannel = channel;
    if (mRampState != kNone) PrepareRamp(oldChannel, oldGain, gain);
    if (channel != kNone) SetStaticGain();
}

void AUPaner::SetRampLength(std::uint32_t frames) {
    std::uint32_t length = 0;
    switch (mQuality) {
        case 0:
            length = 16;
            break;
        case 32:
            length = 64;
            break;
        case 64:
            length = 128;
            break;
        case 96:
            length = 256;
            break;
        case 127:
            length = 512;
            break;
        default:
            break;
    }
    // Whole groups of eight frames: quality 64 with 100 frames gives 100 / 8 * 8 = 96. A quality
    // without a case gives 0, and so no ramp.
    length = std::min(length, frames) / 8 * 8;
    if (length == mRampFrames) return;
    mRampFrames = length;
    mRampTable.assign(length, 1.0F);
}

// The gains run from the old gain to the new one; a ramp to the other side passes through the middle first.
void AUPaner::PrepareRamp(std::uint32_t /*oldChannel*/, float oldGain, float newGain) {
    const std::span<float> table(mRampTable);
    if (mRampState == kBoth) {
        // From 0.25 to 0.75, the right channel rises from 0.5 to 1 in the first half, then the
        // left falls from 1 to 0.5 in the second.
        Ramp(table.first(table.size() / 2), oldGain, 1);
        Ramp(table.subspan(table.size() / 2), 1, newGain);
    } else {
        Ramp(table, oldGain, newGain);
    }
}

std::uint32_t AUPaner::ApplyRamp(const platform::AudioSlice& input, platform::AudioSlice& output,
                                 std::uint32_t frames) {
    if (mRampState == kNone) return 0;
    const std::uint32_t n = std::min(frames, mRampFrames) / 8 * 8;
    const std::span<const float> table(mRampTable);
    if (mRampState == kBoth) {
        const std::uint32_t old = mChannel == kLeft ? kRight : kLeft;
        const std::uint32_t half = n / 2;
        Scale(Channel(input, old).first(half), Channel(output, old), table.first(half));
        // The new channel's gains start at the middle of the table, where PrepareRamp put them,
        // even when a short slice makes `half` smaller than that.
        Scale(Channel(input, mChannel).subspan(half, n - half), Channel(output, mChannel).subspan(half),
              table.subspan(table.size() / 2, n - half));
    } else {
        Scale(Channel(input, mRampState).first(n), Channel(output, mRampState), table.first(n));
    }
    // A ramp is used up by one slice, however short; the next one starts at the fixed gain.
    mRampState = kNone;
    return n;
}

void AUNonInterleavedScalarPaner::Process(const platform::AudioSlice& input, platform::AudioSlice& output,
                                          std::uint32_t frames) {
    const std::uint32_t done = ApplyRamp(input, output, frames);
    if (mChannel == kNone) return;
    // The fixed gain takes over right after the ramped frames, so no frame is scaled twice when
    // input and output share a buffer.
    const std::span<const float> from = Channel(input, mChannel).subspan(done, frames - done);
    const std::span<float> to = Channel(output, mChannel).subspan(done);
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i] * mGain;
}
