#pragma once

#include "Gravix/additions/CAGuard.h"
#include "Gravix/audio/sources/AULimitedSource.h"
#include "platform/audio/AUBase.h"

// The start of a player's chain: it plays a source, converted to the chain's rate. A source is never exchanged in the
// middle of a render.
class FileInputUnit : public platform::AUBase {
public:
    // Null leaves the unit silent. Throws, keeping the old source, when the new one cannot be played.
    void SetSource(std::unique_ptr<AULimitedSource> source);
    void SetSampleRate(int sampleRate);
    // Passed to the source's converter; a source already set is prepared again.
    void SetRenderQuality(std::uint32_t quality);
    // The source's own format.
    platform::AudioFormat GetInputFormat() const;
    // In frames at the unit's rate.
    std::int64_t GetDuration() const;
    void Reset() override;

protected:
    Status DoRender(platform::AudioSlice& slice) override;

private:
    // Under the guard.
    void PrepareSource();

    mutable CAGuard mPropertyGuard{"AUInputBase::mPropertyGuard"};
    std::unique_ptr<AULimitedSource> mSource;
    int mSampleRate = platform::kOutputSampleRate;
    std::uint32_t mRenderQuality = kHighestRenderQuality;
};
