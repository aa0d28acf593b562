#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"

// One input bus of a mixer. Owners set the pan or the volume and then apply it.
class AUMixerWrapperBase : public AUUnitWrapper {
public:
    using AUUnitWrapper::AUUnitWrapper;

    virtual void ApplyPan() = 0;
    virtual void ApplyVolume() = 0;

    std::uint32_t mBus = 0;
    // From 0 (left) to 1 (right).
    float mPan = 0;
    // 1 for unity gain.
    float mVolume = 0;
};
