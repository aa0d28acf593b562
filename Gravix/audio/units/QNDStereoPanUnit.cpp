#include "Gravix/audio/units/QNDStereoPanUnit.h"

#include <cstring>

using platform::kNoError;
using platform::Status;

namespace {

bool IsPan(platform::AudioUnitParameterID id, platform::AudioUnitScope scope, platform::AudioUnitElement element) {
    return id == QNDStereoPanUnit::kStereoPanParam_Pan && scope == platform::kAudioUnitScopeGlobal && element == 0;
}

}  // namespace

Status QNDStereoPanUnit::SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                      platform::AudioUnitElement element, float value) {
    if (!IsPan(id, scope, element)) return platform::kAudioInvalidParameter;
    mPanValue = std::clamp(value, 0.0F, 1.0F);
    return kNoError;
}

Status QNDStereoPanUnit::GetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                                      platform::AudioUnitElement element, float& value) const {
    if (!IsPan(id, scope, element)) return platform::kAudioInvalidParameter;
    value = mPanValue;
    return kNoError;
}

Status QNDStereoPanUnit::GetParameterInfo(platform::AudioUnitScope scope, platform::AudioUnitParameterID id,
                                          platform::AudioUnitParameterInfo& outInfo) {
    if (!IsPan(id, scope, 0)) return platform::kAudioInvalidParameter;
    CopyParameterCName(id, outInfo);
    outInfo.unit = platform::kAudioUnitParameterUnit_Pan;
    outInfo.minValue = 0;
    outInfo.maxValue = 1;
    outInfo.defaultValue = kCentre;
    outInfo.flags = platform::kAudioUnitParameterFlag_IsReadable | platform::kAudioUnitParameterFlag_IsWritable;
    return kNoError;
}

std::string QNDStereoPanUnit::CopyParameterName(platform::AudioUnitParameterID id) {
    return id == kStereoPanParam_Pan ? "Pan" : AUParameterNameTracker::CopyParameterName(id);
}

Status QNDStereoPanUnit::GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                         platform::AudioUnitElement element, std::uint32_t& outSize,
                                         bool& outWritable) {
    if (id != platform::kAudioUnitProperty_RenderQuality && id != platform::kAudioUnitProperty_InPlaceProcessing)
        return AUEffectBase::GetPropertyInfo(id, scope, element, outSize, outWritable);
    outSize = sizeof(std::uint32_t);
    outWritable = id == platform::kAudioUnitProperty_RenderQuality;
    return kNoError;
}

Status QNDStereoPanUnit::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                     platform::AudioUnitElement element, void* outData) {
    if (id != platform::kAudioUnitProperty_RenderQuality && id != platform::kAudioUnitProperty_InPlaceProcessing)
        return AUEffectBase::GetProperty(id, scope, element, outData);
    if (!outData) return platform::kParameterError;
    const std::uint32_t value = id == platform::kAudioUnitProperty_RenderQuality ? mQuality : 1;
    std::memcpy(outData, &value, sizeof value);
    return kNoError;
}

Status QNDStereoPanUnit::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                     platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    if (id == platform::kAudioUnitProperty_InPlaceProcessing) return platform::kAudioPropertyNotWritable;
    if (id != platform::kAudioUnitProperty_RenderQuality)
        return AUEffectBase::SetProperty(id, scope, element, data, size);
    if (!data || size < sizeof mQuality) return platform::kParameterError;
    std::memcpy(&mQuality, data, sizeof mQuality);
    return kNoError;
}

Status QNDStereoPanUnit::Initialize() {
    const Status status = AUEffectBase::Initialize();
    if (!mPaner) mPaner = AUPaner::Create(GetStreamFormat(platform::kAudioUnitScopeGlobal, 0));
    return status;
}

void QNDStereoPanUnit::Cleanup() {
    AUEffectBase::Cleanup();
    AUPaner::Dispose(mPaner);
}

void QNDStereoPanUnit::Reset() {
    AUEffectBase::Reset();
    mPanValue = kCentre;
    if (mPaner) mPaner = AUPaner::Create(GetStreamFormat(platform::kAudioUnitScopeGlobal, 0));
}

Status QNDStereoPanUnit::ChangeStreamFormat(platform::AudioUnitScope scope, platform::AudioUnitElement element,
                                            const platform::AudioFormat& oldFormat,
                                            const platform::AudioFormat& newFormat) {
    const Status status = AUEffectBase::ChangeStreamFormat(scope, element, oldFormat, newFormat);
    if (status == kNoError) {
        AUPaner::Dispose(mPaner);
        mPaner = AUPaner::Create(newFormat);
    }
    return status;
}

// In place: a channel that is not turned down is not touched, and the middle costs nothing.
Status QNDStereoPanUnit::ProcessBufferLists(platform::AudioUnitRenderActionFlags& ioActionFlags,
                                            const platform::AudioSlice& inBuffer, platform::AudioSlice& outBuffer,
                                            std::uint32_t frames) {
    if ((ioActionFlags & platform::kAudioUnitRenderActionOutputIsSilence) || !mPaner) return kNoError;
    if (mPaner->mQuality != mQuality) {
        mPaner->mQuality = mQuality;
        mPaner->SetRampLength(frames);
    }
    const float pan = mPanValue;
    if (pan != mPaner->mPan) mPaner->SetPan(pan);
    if (mPaner->mChannel == AUPaner::kNone && mPaner->mRampState == AUPaner::kNone) return kNoError;
    mPaner->Process(inBuffer, outBuffer, frames);
    return kNoError;
}
