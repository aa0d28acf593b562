#pragma once

#include "platform/audio/AUBase.h"

// Places a sound between left (0) and right (1) by turning the far channel down. It glides to a new place, so that
// moving a sound does not click.
class QNDStereoPanUnit : public platform::AUBase {
public:
    static constexpr float kCentre = 0.5F;
    // Of the global scope.
    static constexpr platform::AudioUnitParameterID kStereoPanParam_Pan = 0;

    platform::Status SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                  platform::AudioUnitElement element, float value) override {
        if (id != kStereoPanParam_Pan || scope != platform::kAudioUnitScopeGlobal || element != 0)
            return platform::kAudioInvalidParameter;
        mPan = std::clamp(value, 0.0F, 1.0F);
        return platform::kNoError;
    }
    platform::Status GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                  platform::AudioUnitElement element, float& value) const override {
        if (id != kStereoPanParam_Pan || scope != platform::kAudioUnitScopeGlobal || element != 0)
            return platform::kAudioInvalidParameter;
        value = mPan;
        return platform::kNoError;
    }
    void Reset() override;

protected:
    platform::Status DoRender(platform::AudioSlice& slice) override;

private:
    std::atomic<float> mPan = kCentre;
    float mLeftGain = 1;
    float mRightGain = 1;
};
