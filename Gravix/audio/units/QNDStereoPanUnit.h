#pragma once

#include "Gravix/audio/units/AUPaner.h"
#include "Gravix/audio/units/AUParameterNameTracker.h"

// Places a sound between left (0) and right (1) by turning the far channel down. It glides to a new place, so that
// moving a sound does not click.
class QNDStereoPanUnit : public platform::AUEffectBase, public AUParameterNameTracker {
public:
    static constexpr float kCentre = 0.5F;
    // Of the global scope.
    static constexpr platform::AudioUnitParameterID kStereoPanParam_Pan = 0;

    [[nodiscard]] platform::Status SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                                platform::AudioUnitElement element, float value) override;
    [[nodiscard]] platform::Status GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                                platform::AudioUnitElement element, float& value) const override;
    [[nodiscard]] platform::Status GetParameterInfo(platform::AudioUnitScope scope, platform::AudioUnitParameterID id,
                                                    platform::AudioUnitParameterInfo& outInfo) override;
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;

    // A processor is made for the format, when it is a stereo one.
    [[nodiscard]] platform::Status Initialize() override;
    void Cleanup() override;
    // Back to the middle at once, as a new sound starts there.
    void Reset() override;

protected:
    // Every format is accepted.
    bool ValidFormat(platform::AudioUnitScope /*scope*/, platform::AudioUnitElement /*element*/,
                     const platform::AudioFormat& /*format*/) override {
        return true;
    }
    [[nodiscard]] platform::Status ProcessBufferLists(platform::AudioUnitRenderActionFlags& ioActionFlags,
                                                      const platform::AudioSlice& inBuffer,
                                                      platform::AudioSlice& outBuffer, std::uint32_t frames) override;
    [[nodiscard]] platform::Status ChangeStreamFormat(platform::AudioUnitScope scope,
                                                      platform::AudioUnitElement element,
                                                      const platform::AudioFormat& oldFormat,
                                                      const platform::AudioFormat& newFormat) override;
    std::string CopyParameterName(platform::AudioUnitParameterID id) override;

private:
    std::unique_ptr<AUPaner> mPaner;
    // The shortest ramp: there is no vector unit to pay for a longer one.
    std::uint32_t mQuality = 0;
    std::atomic<float> mPanValue = kCentre;
};
