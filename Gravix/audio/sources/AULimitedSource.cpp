/*
 * Reads sound data of a known length through a converter into the slices that a unit renders.
 * Prepare has to come first, as it makes the provider and then the converter that reads from it;
 * until then Fill only sets the silence flag. The render callback gets the source back from its
 * reference value and hands over to Fill.
 */
#include "Gravix/audio/sources/AULimitedSource.h"

#include "Gravix/audio/foundation/AUBufferListUtils.h"

AUSourceBase::AUSourceBase(platform::AUBase* unit) : mUnit(unit) {
    if (!unit) throw CAException(kMissingObjectError);
    // The unit's output format is read only here, so a source has to be made again once that
    // format changes.
    ThrowIfError(
        unit->GetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeOutput, 0, &mUnitFormat));
}

Status AUSourceBase::RenderCallback(void* refCon, platform::AudioUnitRenderActionFlags* ioActionFlags,
                                    platform::AudioSlice& ioData) {
    if (!refCon || !ioActionFlags) return kMissingObjectError;
    return static_cast<AUSourceBase*>(refCon)->Fill(*ioActionFlags, ioData);
}

void AULimitedSource::Prepare() {
    AUSourceBase::Prepare();
    mProvider = CreateDataProvider();
    if (!mProvider) throw CAException(platform::kAudioFormatNotSupported);
    mDataFormat = mProvider->GetFormat();
    mConverter = AUFormatConverterBase::Create(*mProvider, mUnitFormat.sampleRate, mConverterQuality);
    if (!mConverter) throw CAException(platform::kAudioFormatNotSupported);
}

float AULimitedSource::GetFrameCount() const {
    return mProvider ? static_cast<float>(mProvider->GetFrameCount()) : 0.0F;
}

// The converter takes its quality when it is made, so a new quality makes it anew.
void AULimitedSource::SetQuality(std::uint32_t quality) {
    // Before Prepare a new quality is dropped, not kept, so it has to be set afterwards.
    if (!mConverter || quality == mConverterQuality) return;
    // The old converter stays until the new one exists, so a failure leaves the source playing at
    // its old quality.
    auto converter = AUFormatConverterBase::Create(*mProvider, mUnitFormat.sampleRate, quality);
    if (!converter) throw CAException(platform::kAudioFormatNotSupported);
    mConverter = std::move(converter);
    mConverterQuality = quality;
}

void AULimitedSource::Reset() {
    if (mConverter) mConverter->Reset();
}

Status AULimitedSource::Fill(platform::AudioUnitRenderActionFlags& ioActionFlags, platform::AudioSlice& ioData) {
    if (!mConverter) {
        ioActionFlags |= platform::kAudioUnitRenderActionOutputIsSilence;
        return kNoError;
    }
    std::int64_t produced = 0;
    const Status status = mConverter->FillBufferList(ioData, produced);
    // With 512 frames asked for and 200 delivered, frames 200 to 511 are silenced here.
    if (produced < ioData.Frames()) {
        platform::AudioSlice rest = ioData.From(produced);
        AUBufferListUtils::SilenceBuffer(rest);
    }
    ioData.silent = false;
    // The end of the data is silence, not an error; a failure stays one even when it brought no frames.
    if (status == platform::kEndOfFileError || produced == 0)
        ioActionFlags |= platform::kAudioUnitRenderActionOutputIsSilence;
    return status == platform::kEndOfFileError ? kNoError : status;
}
