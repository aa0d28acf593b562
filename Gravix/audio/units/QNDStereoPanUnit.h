#pragma once

#include "platform/audio/AudioUnit.h"

// Places a sound between left (0) and right (1) by turning the far channel down. It glides to a new place, so that
// moving a sound does not click.
class QNDStereoPanUnit : public platform::AudioUnit {
public:
    static constexpr float kCentre = 0.5F;

    void SetPan(float pan) { mPan = std::clamp(pan, 0.0F, 1.0F); }
    float GetPan() const { return mPan; }
    void Reset() override;

protected:
    platform::Status DoRender(platform::AudioSlice& slice) override;

private:
    std::atomic<float> mPan = kCentre;
    float mLeftGain = 1;
    float mRightGain = 1;
};
