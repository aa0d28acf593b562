#pragma once

#include "platform/audio/AUBase.h"

namespace platform {

// Adds up its input buses. Volume and pan, parameters of the input scope by bus, may be set from any thread at any
// time; the rest needs the output lock.
class StereoMixer : public AUBase {
public:
    static constexpr int kBusCount = 64;
    // May exceed 1.
    static constexpr AudioUnitParameterID kStereoMixerParam_Volume = 0;
    // From 0 (left) to 1 (right). The far side is turned down; the middle leaves both alone.
    static constexpr AudioUnitParameterID kStereoMixerParam_Pan = 1;

    // Null disconnects, which a unit may ask for from inside its own pull.
    void Connect(int bus, AUBase* source) { mBuses.at(bus).source = source; }
    [[nodiscard]] Status SetInputConnection(AudioUnitElement element, AUBase* source) override {
        if (element >= kBusCount) return kAudioInvalidElement;
        Connect(static_cast<int>(element), source);
        return kNoError;
    }
    AudioUnitElement GetElementCount(AudioUnitScope scope) const override {
        return scope == kAudioUnitScopeInput ? kBusCount : 1;
    }
    [[nodiscard]] Status SetParameter(AudioUnitParameterID id, AudioUnitScope scope, AudioUnitElement element,
                                      float value) override;
    [[nodiscard]] Status GetParameter(AudioUnitParameterID id, AudioUnitScope scope, AudioUnitElement element,
                                      float& value) const override;
    // The last frames of a sound that is leaving its bus. They are heard at the start of the next slice.
    void AddTail(int bus, const AudioSlice& tail);

protected:
    [[nodiscard]] Status DoRender(AudioSlice& slice) override;

private:
    struct Bus {
        AUBase* source = nullptr;
        std::atomic<float> volume = 1;
        std::atomic<float> pan = 0.5F;

        void Mix(const AudioSlice& from, const AudioSlice& into) const;
    };

    std::array<Bus, kBusCount> mBuses;
    SliceBuffer mScratch;
    SliceBuffer mTails;
};

}  // namespace platform
