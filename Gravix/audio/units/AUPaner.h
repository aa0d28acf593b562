#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AUBase.h"

// Turns one channel of a stereo sound down (a balance law), gliding to each new setting over a short ramp. Made for
// one stream format; the render thread only.
class AUPaner {
public:
    static constexpr std::uint32_t kLeft = 0;
    static constexpr std::uint32_t kRight = 1;
    static constexpr std::uint32_t kBoth = 2;  // Of a ramp: the old side comes up, then the new one goes down.
    static constexpr std::uint32_t kNone = 3;

    // None for a format that is not two channels of floats.
    static std::unique_ptr<AUPaner> Create(const platform::AudioFormat& format);
    static void Dispose(std::unique_ptr<AUPaner>& paner) { paner.reset(); }

    AUPaner(const AUPaner&) = delete;
    AUPaner& operator=(const AUPaner&) = delete;
    virtual ~AUPaner() = default;

    // From 0 (left) to 1 (right).
    void SetPan(float value);
    // The ramp for a render quality, cut to the frames of a slice.
    virtual void SetRampLength(std::uint32_t frames);
    virtual void Process(const platform::AudioSlice& input, platform::AudioSlice& output, std::uint32_t frames) = 0;

    float mPan = 0.5F;
    float mGain = 1;
    std::uint32_t mChannel = kNone;
    std::uint32_t mRampState = kNone;
    // Of the ramp length; none until the first slice.
    std::uint32_t mQuality = kUnsetQuality;

protected:
    static constexpr std::uint32_t kUnsetQuality = ~0U;

    AUPaner() = default;
    // The gain that stays on mChannel after the ramp.
    virtual void SetStaticGain() {}
    virtual void PrepareRamp(std::uint32_t oldChannel, float oldGain, float newGain);
    // The ramp's part of the slice; answers the frames it covered.
    std::uint32_t ApplyRamp(const platform::AudioSlice& input, platform::AudioSlice& output, std::uint32_t frames);

    std::vector<float> mRampTable;
    std::uint32_t mRampFrames = 0;
};

// Channels in buffers of their own, a sample at a time.
class AUNonInterleavedScalarPaner : public AUPaner {
public:
    void Process(const platform::AudioSlice& input, platform::AudioSlice& output, std::uint32_t frames) override;
};
