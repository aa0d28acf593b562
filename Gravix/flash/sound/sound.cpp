/*
 * Plays one stretch of a sound in step with its movie's timeline. The constructor cuts the format
 * down to the in and out points. Then update() works out from the frames gone by how far the sound
 * should have got and starts a new player there, which pulls its samples through read().
 */
#include "Gravix/flash/sound/sound.h"

#include "Gravix/flash/player/movie.h"
#include "Gravix/flash/tags/tagDefineSound.h"

namespace swf {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

sound::sound(const movie& instance, const tagDefineSound& definition, const soundReference& info)
    : mInstance(&instance),
      mStartFrame(instance.getCurrentFrame()),
      mSoundId(info.soundId),
      mLoopCount(info.loopCount),
      mFormat(definition.format),
      mCodec(definition.makeCodec()) {
    // A header may promise days of sound in a few bytes.
    mFormat.sampleCount = std::min(mFormat.sampleCount, mCodec->framesHeld());
    // Scales a point from kPointRate to the sound's own rate, no further than its last frame.
    const auto frameOf = [this](std::uint32_t point) {
        return std::min<std::uint32_t>(fixedMul(point, fixedDiv(mFormat.rate, soundReference::kPointRate)),
                                       mFormat.sampleCount);
    };
    const std::uint32_t outFrame = info.outPoint != 0 ? frameOf(info.outPoint) : mFormat.sampleCount;
    // An in point after the out point gives an empty sound, which update() reports as finished,
    // rather than a count that wraps.
    mInFrame = std::min(frameOf(info.inPoint), outFrame);
    mFormat.sampleCount = outFrame - mInFrame;
    // The codec's output is 16-bit, however the samples are stored.
    mFormat.bits = 16;
}

void sound::read(std::size_t frameOffset, std::span<std::int16_t> samples) {
    mCodec->decode(mInFrame + frameOffset, samples);
}

Status sound::update() {
    const int duration = fixedMul(mFormat.sampleCount, fixedDiv(kMillisecondsPerSecond, mFormat.rate));
    // A zero duration must leave here, since it is a divisor below.
    if (!mInstance || !getHost() || duration == 0 || mInstance->getCurrentFrame() < mStartFrame) return kFinished;
    const double frames = mInstance->getCurrentFrame() - mStartFrame;
    const int elapsed =
        fixedMul(fixedDiv(frames * kFixedOne, mInstance->getData().effectiveFrameRate()), kMillisecondsPerSecond);
    // The loop count is of repeats after the first playing: with 500 ms and a count of 2, the
    // sound is still going at 1200 ms, 200 ms into its last round, and over at 1500.
    if (const int loopsLeft = mLoopCount - elapsed / duration; loopsLeft < 0) return kFinished;

    // The old player goes first, because both would read through the same codec, which keeps its
    // place.
    stopOutput();
    mOutput = getHost()->createWavePlayer(*this);
    if (mOutput && mOutput->play(elapsed % duration, mLoopCount) != kNoError) stopOutput();
    return kNoError;
}

void sound::forget(const movie& instance) {
    if (mInstance == &instance) mInstance = nullptr;
}

}  // namespace swf
