#pragma once

#include <memory>

#include "Gravix/additions/CAGuard.h"
#include "Gravix/audio/sources/AUSourceBase.h"
#include "Gravix/audio/units/AUParameterNameTracker.h"

// Makes the source of an input unit, given the creator's reference value and the unit. Null leaves the unit silent.
using AUSourceCreator = AUSourceBase* (*)(void* refCon, platform::AUBase* unit);
struct AUSourceCreatorInfo {
    AUSourceCreator creator = nullptr;
    void* refCon = nullptr;
};
// AUSourceCreatorInfo, of the input scope. Setting it makes the new source at once.
inline constexpr platform::AudioUnitPropertyID kAUInputProperty_SourceCreator = 64000;

// A unit without an audio input of its own: it makes a source and passes what the source delivers straight on. The
// source is never exchanged in the middle of a render.
class AUInputBase : public platform::AUBase {
public:
    ~AUInputBase() override { DisconnectSource(); }

    // Makes the source when there is none yet; a source that fails leaves the unit silent.
    [[nodiscard]] platform::Status Initialize() override;
    void Cleanup() override;
    void Reset() override;
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;
    // Nothing may be connected to the input.
    [[nodiscard]] platform::Status SetInputConnection(platform::AudioUnitElement element,
                                                      platform::AUBase* source) override;

protected:
    [[nodiscard]] platform::Status DoRender(platform::AudioSlice& slice) override;
    bool StreamFormatWritable(platform::AudioUnitScope scope, platform::AudioUnitElement element) override;
    // The input scope's is the source's own.
    platform::AudioFormat GetStreamFormat(platform::AudioUnitScope scope, platform::AudioUnitElement element) override;
    // A source is made anew for the new format.
    [[nodiscard]] platform::Status ChangeStreamFormat(platform::AudioUnitScope scope,
                                                      platform::AudioUnitElement element,
                                                      const platform::AudioFormat& oldFormat,
                                                      const platform::AudioFormat& newFormat) override;

    virtual std::unique_ptr<AUSourceBase> CreateSource() { return nullptr; }
    // After a new source, or none, was prepared.
    virtual void AttachSource(AUSourceBase* /*source*/) {}

    // A failure is the answer, and leaves the unit without a source.
    [[nodiscard]] platform::Status ConnectSource();
    void DisconnectSource();

    CAGuard mPropertyGuard{"AUInputBase::mPropertyGuard"};
    AUSourceCreator mSourceCreator = nullptr;
    void* mCreatorRefCon = nullptr;

private:
    std::unique_ptr<AUSourceBase> mSource;
    platform::AudioFormat mInputFormat;
    std::uint32_t mQuality = kHighestRenderQuality;
};

// An input unit whose source has a known length, which it tells as its read-only parameter "Duration".
class AULimitedInput : public AUInputBase, public AUParameterNameTracker {
public:
    // Of the global scope, in frames at the unit's rate.
    static constexpr platform::AudioUnitParameterID kLimitedInputParam_Duration = 0;

    [[nodiscard]] platform::Status GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                                platform::AudioUnitElement element, float& value) const override;
    [[nodiscard]] platform::Status GetParameterInfo(platform::AudioUnitScope scope, platform::AudioUnitParameterID id,
                                                    platform::AudioUnitParameterInfo& outInfo) override;

protected:
    void AttachSource(AUSourceBase* source) override;
    std::string CopyParameterName(platform::AudioUnitParameterID id) override;

private:
    std::atomic<float> mDuration = 0;
};
