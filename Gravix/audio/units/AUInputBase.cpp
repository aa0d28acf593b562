/*
 * Runs a unit that gets its sound from a source it makes itself, through an installed creator or
 * else CreateSource. ConnectSource makes and prepares the source and installs its render callback,
 * DoRender pulls the sound, and DisconnectSource takes both down again. The methods here that
 * exchange the source take mPropertyGuard first, and DoRender holds it for the whole pull, so the
 * two cannot overlap. The limited unit at the end adds the source's length as a parameter.
 */
#include "Gravix/audio/units/AUInputBase.h"

#include <cstring>

#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/sources/AULimitedSource.h"

using platform::AudioFormat;
using platform::AudioUnitElement;
using platform::AudioUnitPropertyID;
using platform::AudioUnitScope;
using platform::kAudioUnitProperty_RenderQuality;
using platform::kAudioUnitScopeInput;
using platform::kAudioUnitScopeOutput;
using platform::kNoError;

Status AUInputBase::Initialize() {
    const Status status = AUBase::Initialize();
    if (status == kNoError) {
        // A source already made through the property is kept, since ConnectSource returns at once
        // when there is one. Its failure is dropped, so the unit still counts as initialized.
        const CAGuard::Locker locker(mPropertyGuard);
        (void)ConnectSource();
    }
    return status;
}

void AUInputBase::Cleanup() {
    {
        // The source goes while the unit is still set up, and the guard is released before the
        // base cleans up.
        const CAGuard::Locker locker(mPropertyGuard);
        DisconnectSource();
    }
    AUBase::Cleanup();
}

void AUInputBase::Reset() {
    AUBase::Reset();
    const CAGuard::Locker locker(mPropertyGuard);
    if (mSource) mSource->Reset();
}

Status AUInputBase::GetPropertyInfo(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                                    std::uint32_t& outSize, bool& outWritable) {
    switch (id) {
        case kAudioUnitProperty_RenderQuality:
            outSize = sizeof(std::uint32_t);
            outWritable = true;
            return kNoError;
        case kAUInputProperty_SourceCreator:
            if (scope == kAudioUnitScopeInput) {
                outSize = sizeof(AUSourceCreatorInfo);
                outWritable = true;
            }
            return kNoError;
        default:
            return AUBase::GetPropertyInfo(id, scope, element, outSize, outWritable);
    }
}

Status AUInputBase::GetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element, void* outData) {
    if (!outData) return platform::kParameterError;
    switch (id) {
        case kAudioUnitProperty_RenderQuality:
            std::memcpy(outData, &mQuality, sizeof mQuality);
            return kNoError;
        case kAUInputProperty_SourceCreator:
            if (scope == kAudioUnitScopeInput) {
                const AUSourceCreatorInfo info{mSourceCreator, mCreatorRefCon};
                std::memcpy(outData, &info, sizeof info);
            }
            return kNoError;
        default:
            return AUBase::GetProperty(id, scope, element, outData);
    }
}

Status AUInputBase::SetProperty(AudioUnitPropertyID id, AudioUnitScope scope, AudioUnitElement element,
                                const void* data, std::uint32_t size) {
    switch (id) {
        case kAudioUnitProperty_RenderQuality: {
            if (!data || size < sizeof mQuality) return platform::kParameterError;
            // The converter is made anew for a quality, so this waits for a render that runs.
            const CAGuard::Locker locker(mPropertyGuard);
            // The quality is kept even without a source, and ConnectSource hands it to the next
            // one.
            std::memcpy(&mQuality, data, sizeof mQuality);
            return CatchStatus([&] {
                if (mSource) mSource->SetQuality(mQuality);
            });
        }
        case kAUInputProperty_SourceCreator: {
            if (!data || size < sizeof(AUSourceCreatorInfo)) return platform::kParameterError;
            AUSourceCreatorInfo info;
            std::memcpy(&info, data, sizeof info);
            const CAGuard::Locker locker(mPropertyGuard);
            // The old source has to go first, because ConnectSource does nothing while there is
            // one. If the new creator fails, the old source does not come back and the caller gets
            // the failure. A null creator falls back to CreateSource.
            DisconnectSource();
            mSourceCreator = info.creator;
            mCreatorRefCon = info.refCon;
            return ConnectSource();
        }
        default:
            return AUBase::SetProperty(id, scope, element, data, size);
    }
}

Status AUInputBase::SetInputConnection(AudioUnitElement /*element*/, platform::AUBase* /*source*/) {
    return platform::kAudioPropertyNotWritable;
}

Status AUInputBase::DoRender(platform::AudioSlice& slice) {
    const CAGuard::Locker locker(mPropertyGuard);
    // ThrowIfError turns a returned code into an exception, so CatchStatus gives one status for
    // both kinds of failure. Having no source counts as success.
    const Status status = mSource ? CatchStatus([&] { ThrowIfError(PullInput(slice)); }) : kNoError;
    // A failed pull may have left part of the slice filled, so all of it is overwritten.
    if (!mSource || status != kNoError) AUBufferListUtils::SilenceBuffer(slice);
    return status;
}

bool AUInputBase::StreamFormatWritable(AudioUnitScope scope, AudioUnitElement /*element*/) {
    return scope == kAudioUnitScopeOutput;
}

AudioFormat AUInputBase::GetStreamFormat(AudioUnitScope scope, AudioUnitElement element) {
    return scope == kAudioUnitScopeInput ? mInputFormat : AUBase::GetStreamFormat(scope, element);
}

Status AUInputBase::ChangeStreamFormat(AudioUnitScope scope, AudioUnitElement element, const AudioFormat& oldFormat,
                                       const AudioFormat& newFormat) {
    if (!StreamFormatWritable(scope, element)) return platform::kAudioInvalidScope;
    const CAGuard::Locker locker(mPropertyGuard);
    // Only a unit that had a source gets one back; a format set before that does not make one
    // early.
    const bool hadSource = mSource != nullptr;
    DisconnectSource();
    const Status status = AUBase::ChangeStreamFormat(scope, element, oldFormat, newFormat);
    // This has to follow the change, as a source reads the unit's format when it is made. It also
    // runs when the base refuses the new format, so the unit gets a source for the format it still
    // has.
    if (hadSource) (void)ConnectSource();
    return status;
}

Status AUInputBase::ConnectSource() {
    if (mSource) return kNoError;
    const Status status = CatchStatus([&] {
        std::unique_ptr<AUSourceBase> source(mSourceCreator ? mSourceCreator(mCreatorRefCon, this)
                                                            : CreateSource().release());
        if (source) {
            // Prepare comes before SetQuality, since a limited source ignores a quality until it
            // has a converter.
            source->Prepare();
            source->SetQuality(mQuality);
        }
        // Called while the local pointer still owns the source: if this throws, the source is
        // freed and no callback points to it.
        AttachSource(source.get());
        mSource = std::move(source);
        if (!mSource) return;
        // The callback carries a bare pointer, so it is installed only once mSource owns the
        // source.
        SetInputCallback({&AUSourceBase::RenderCallback, mSource.get()});
        mInputFormat = mSource->GetFormat();
    });
    // Matters for a failure after mSource was set; before that there is nothing to take down.
    if (status != kNoError) DisconnectSource();
    return status;
}

void AUInputBase::DisconnectSource() {
    if (!mSource) return;
    // The callback is cleared before the source it points to is destroyed.
    SetInputCallback({});
    mSource.reset();
}

Status AULimitedInput::GetParameter(platform::AudioUnitParameterID id, AudioUnitScope scope, AudioUnitElement element,
                                    float& value) const {
    if (id != kLimitedInputParam_Duration || scope != platform::kAudioUnitScopeGlobal || element != 0)
        return platform::kAudioInvalidParameter;
    // The value is atomic, so it can be read without the guard while another thread attaches a
    // source.
    value = mDuration;
    return kNoError;
}

Status AULimitedInput::GetParameterInfo(AudioUnitScope /*scope*/, platform::AudioUnitParameterID id,
                                        platform::AudioUnitParameterInfo& outInfo) {
    outInfo.flags = platform::kAudioUnitParameterFlag_IsReadable | platform::kAudioUnitParameterFlag_IsGlobalMeta;
    if (id == kLimitedInputParam_Duration) {
        CopyParameterCName(id, outInfo);
        outInfo.unit = platform::kAudioUnitParameterUnit_SampleFrames;
        outInfo.minValue = 0;
        // The upper bound is the present length, so this answer changes with the source.
        outInfo.maxValue = mDuration;
        outInfo.defaultValue = 0;
    }
    return kNoError;
}

// The length at the unit's rate.
void AULimitedInput::AttachSource(AUSourceBase* source) {
    const auto* limited = dynamic_cast<AULimitedSource*>(source);
    if (!limited) return;
    const double unitRate = GetStreamFormat(kAudioUnitScopeOutput, 0).sampleRate;
    // 22050 frames of data at 22050 Hz in a unit at 44100 Hz give 22050 * 44100 / 22050 = 44100
    // frames.
    mDuration = static_cast<float>(limited->GetFrameCount() * unitRate / limited->GetFormat().sampleRate);
}

std::string AULimitedInput::CopyParameterName(platform::AudioUnitParameterID id) {
    return id == kLimitedInputParam_Duration ? "Duration" : AUParameterNameTracker::CopyParameterName(id);
}
